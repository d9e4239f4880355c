# Writes the game's version text into a C++ file at every build: the project's version, with the
# commit the source tree is at where it is a git checkout (or the one TRUCK_COMMIT names, for a build
# from a source archive). The file changes only when the text does, so an unchanged tree rebuilds nothing.
#   cmake -DVERSION=1.0.0 -DSOURCE=<tree> -DCOMMIT=<given or empty> -DOUT=<file.cpp> -P WriteVersion.cmake
set(commit "${COMMIT}")
if(commit STREQUAL "")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE}" rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
                    ERROR_QUIET RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      set(commit "")
    endif()
  endif()
endif()
set(text "${VERSION}")
if(commit MATCHES "^[0-9a-f]+$")
  set(text "${VERSION} (commit ${commit})")
endif()
set(content "// Made by cmake/WriteVersion.cmake at build time.\nextern const char truckgameVersion[];\nconst char truckgameVersion[] = \"${text}\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()
