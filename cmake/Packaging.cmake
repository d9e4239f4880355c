# Installing the game and its Debian package.
#
# `cmake --install` puts the executable in bin/, the scenes (with their templates, models and the
# texts of each language) in share/truckgame/scenes, where the executable looks for them first
# (app/launch/GameFiles.h), and the desktop's menu entry, icons and AppStream metadata where the
# desktop finds them. CPack makes a Debian package of the same tree: its library dependencies come
# from dpkg-shlibdeps, the font the texts are drawn with is named beside them.

include(GNUInstallDirs)

set(TRUCK_APP_ID example.truckgame.TruckCargo)
install(TARGETS truckgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/scenes/" DESTINATION ${CMAKE_INSTALL_DATADIR}/truckgame/scenes)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${TRUCK_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${TRUCK_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon, drawn by scripts/make-icon.py: scalable, and the sizes of the icon theme.
find_program(TRUCK_PYTHON NAMES python3 REQUIRED)
set(icon_dir "${CMAKE_BINARY_DIR}/icons")
set(icon_sizes 256 128 64 48 32)
set(icon_args --svg "${icon_dir}/truckgame.svg")
set(icon_files "${icon_dir}/truckgame.svg")
foreach(size ${icon_sizes})
  list(APPEND icon_args --png ${size} "${icon_dir}/truckgame-${size}.png")
  list(APPEND icon_files "${icon_dir}/truckgame-${size}.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory "${icon_dir}"
                   COMMAND ${TRUCK_PYTHON} "${CMAKE_SOURCE_DIR}/scripts/make-icon.py" ${icon_args}
                   DEPENDS "${CMAKE_SOURCE_DIR}/scripts/make-icon.py"
                   COMMENT "Drawing the game's icon" VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})
install(FILES "${icon_dir}/truckgame.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${icon_sizes})
  install(FILES "${icon_dir}/truckgame-${size}.png" RENAME truckgame.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME truckgame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The truck game developers")
set(CPACK_PACKAGE_CONTACT "The truck game developers <truckgame@truckgame.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "truck-driving game with forklift cargo, parking and trailer levels")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "A single-player truck-driving game: carry cargo on a forklift platform to a target zone, follow\n"
       "checkpoint gates under a lap clock, pull a trailer, park or roam a free map, and fit the truck\n"
       "in a garage. Keyboard, gamepad, steering wheel and touch drive; English and Turkish.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://truckgame.example/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts' font is read at run time, not linked; store pages open through the desktop's opener,
# and SDL finds the OpenGL driver at run time too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libgl1, libgl1-mesa-dri")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)
