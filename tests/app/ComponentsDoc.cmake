# docs/components.md must be what the game prints now: the reference of its component types follows
# every change to them.
#   cmake -DGAME=<truckgame> -DCOMMITTED=<docs/components.md> -DWORK=<dir> -P ComponentsDoc.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${GAME}" --components-doc OUTPUT_VARIABLE made ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "truckgame --components-doc ended with status ${status}:\n${errors}")
endif()
file(READ "${COMMITTED}" committed)
if(NOT made STREQUAL committed)
  file(WRITE "${WORK}/made.md" "${made}")
  execute_process(COMMAND diff -u "${COMMITTED}" "${WORK}/made.md" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "docs/components.md differs from what the game prints; write it afresh with\n"
                      "  build/release/app/truckgame --components-doc > docs/components.md\n${difference}")
endif()
