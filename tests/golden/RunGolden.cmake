# Runs one console script headless and compares what it prints with the expected output.
#   cmake -DGAME=<truckgame> -DSCRIPT=<x.console> -DEXPECTED=<x.expected> -DSCENES=<scenes dir> -DWORK=<dir>
#         -P RunGolden.cmake
# Set -DUPDATE=1 to write the expected file from the actual output instead.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${GAME}" --headless --strict --seed 1 --data-dir "${WORK}/data" --scenes "${SCENES}" --exec "${SCRIPT}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(UPDATE)
  file(WRITE "${EXPECTED}" "${actual}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/actual.txt" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual.txt" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}\n${errors}")
endif()
# A strict run fails exactly when some command failed, which the expected output shows as error lines.
string(REGEX MATCH "(^|\n)error: " expectsErrors "${expected}")
if(expectsErrors)
  set(wanted 1)
else()
  set(wanted 0)
endif()
if(NOT status EQUAL wanted)
  message(FATAL_ERROR "the run ended with status ${status}, not ${wanted}:\n${errors}")
endif()
