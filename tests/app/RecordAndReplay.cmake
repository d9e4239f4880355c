# Records runs as a player or a bug report would make them and plays them back with the executable:
# a console script of the garage, and the autopilot demo; each replay must say every frame was as
# recorded and exit 0. A recording of another game's format is refused with status 2.
#   cmake -DGAME=<truckgame> -DSCRIPT=<console script> -DWORK=<dir> -P RecordAndReplay.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)

foreach(run script demo)
  if(run STREQUAL "script")
    set(record_args --headless --data-dir "${WORK}/data" --exec "${SCRIPT}")
  else()
    set(record_args --seed 3)
  endif()
  execute_process(COMMAND ${no_display} "${GAME}" ${record_args} --record "${WORK}/${run}.replay"
                  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/${run}.replay")
    message(FATAL_ERROR "${run}: recording failed with status ${status}\n${errors}")
  endif()
  execute_process(COMMAND ${no_display} "${GAME}" --replay "${WORK}/${run}.replay" --strict
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REGEX MATCH "[^\n]*\n$" last "${output}")
  if(NOT status EQUAL 0 OR NOT last MATCHES "^replay: [0-9]+ frames, every one as recorded\n$")
    message(FATAL_ERROR "${run}: replay status ${status}, last line '${last}'\n${errors}")
  endif()
endforeach()

file(WRITE "${WORK}/other.replay" "replay 99\n")
execute_process(COMMAND ${no_display} "${GAME}" --replay "${WORK}/other.replay"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT output MATCHES "^error: [^\n]*format 99")
  message(FATAL_ERROR "a foreign recording: status ${status}, output '${output}'")
endif()
