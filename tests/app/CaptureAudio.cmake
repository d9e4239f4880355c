# The run's sound written to a file: a console script captured as it runs, then its recording replayed
# with a capture of its own; the replay's sound is the recorded run's, sample for sample. A file that
# cannot be written is an error with status 2.
#   cmake -DGAME=<truckgame> -DSCRIPT=<console script> -DWORK=<dir> -P CaptureAudio.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)

execute_process(COMMAND ${no_display} "${GAME}" --headless --data-dir "${WORK}/data" --exec "${SCRIPT}"
                        --record "${WORK}/run.replay" --capture-audio "${WORK}/run.wav"
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/run.wav")
  message(FATAL_ERROR "the captured run failed with status ${status}\n${errors}")
endif()
file(SIZE "${WORK}/run.wav" size)
# 390 frames of 1/60 s: 6.5 s of 48 kHz stereo 16-bit, behind a 44-byte header.
if(NOT size EQUAL 1248044)
  message(FATAL_ERROR "the capture holds ${size} bytes, not 6.5 s of sound")
endif()

execute_process(COMMAND ${no_display} "${GAME}" --replay "${WORK}/run.replay" --strict
                        --capture-audio "${WORK}/replay.wav"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay failed with status ${status}\n${output}${errors}")
endif()
file(SHA256 "${WORK}/run.wav" recorded)
file(SHA256 "${WORK}/replay.wav" replayed)
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay's sound is not the recorded run's")
endif()

execute_process(COMMAND ${no_display} "${GAME}" --headless --exec "${SCRIPT}"
                        --capture-audio "${WORK}/no-such-folder/run.wav"
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT errors MATCHES "no-such-folder/run.wav")
  message(FATAL_ERROR "an unwritable capture: status ${status}, '${errors}'")
endif()
