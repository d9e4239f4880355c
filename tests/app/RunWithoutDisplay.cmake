# Starts the game as a player would on a machine without a display: with no options it plays the
# headless demo to its last line; with --screenshot it refuses in one line with exit status 2.
#   cmake -DGAME=<truckgame> -DWORK=<dir> -P RunWithoutDisplay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)

execute_process(COMMAND ${no_display} "${GAME}" OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]*\n$" last "${output}")
if(NOT status EQUAL 0 OR NOT last MATCHES "^demo: [0-9]+ pieces delivered, money -?[0-9]+, game time [0-9.]+ s, wall time [0-9.]+ s\n$")
  message(FATAL_ERROR "no options: status ${status}, last line '${last}'\n${errors}")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "no options: the demo wrote to standard error:\n${errors}")
endif()

execute_process(COMMAND ${no_display} "${GAME}" --frames 2 --screenshot "${WORK}/menu.png"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT errors MATCHES "^truckgame: [^\n]*display[^\n]*\n$" OR EXISTS "${WORK}/menu.png")
  message(FATAL_ERROR "--screenshot: status ${status}, errors '${errors}'")
endif()
