# A recording rendered to a video (`--replay FILE --video OUT.mp4`) shows the frames the replay shows
# in the window: a few video frames against screenshots of the replay at the same recorded frames (the
# replay's own line at the foot of the window left out), each nearer to its own moment than to another.
# The run is a hand-written recording of serbest1 whose truck moves a little every frame of 1/60 s; at
# 30 pictures a second, video frame k is recorded frame 2k.
#   cmake -DGAME=<truckgame> -DCHECK=<videoframecheck> -DWORK=<dir> -P VideoFrames.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
find_program(XVFB_RUN xvfb-run REQUIRED)
# In a sanitizer build the window's system libraries (D-Bus under SDL) keep allocations past the
# exit that LeakSanitizer would report as the game's.
set(XVFB_RUN ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:detect_leaks=0" "${XVFB_RUN}")
# A display looked for from a number of its own: the window test may start its own at the same time.
set(screen -a -n 171 -s "-screen 0 1280x720x24")

set(recording "replay 1\nreplay seed 4\nreplay store empty\nload \"serbest1\"\n")
foreach(frame RANGE 1 120)
  math(EXPR tenths "${frame} * 3")
  string(APPEND recording "move Truck 0 0.6 ${tenths}e-1\nframe 0.0166666675\n")
endforeach()
file(WRITE "${WORK}/moving.replay" "${recording}")

execute_process(COMMAND ${XVFB_RUN} ${screen} "${GAME}" --replay "${WORK}/moving.replay" --video "${WORK}/moving.mp4"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT output MATCHES "video: [^\n]*moving.mp4 \\(61 frames at 30 a second, 1280x720")
  message(FATAL_ERROR "the video: status ${status}\n${output}\n${errors}")
endif()

foreach(frame 40 80 120)
  execute_process(COMMAND ${XVFB_RUN} ${screen} "${GAME}" --replay "${WORK}/moving.replay" --frames ${frame}
                          --screenshot "${WORK}/replay-${frame}.png"
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the replay's screenshot at frame ${frame}: status ${status}\n${output}\n${errors}")
  endif()
endforeach()

set(failures "")
foreach(pair "20;40;80" "40;80;40" "60;120;80")
  list(GET pair 0 picture)
  list(GET pair 1 same)
  list(GET pair 2 other)
  execute_process(COMMAND "${CHECK}" "${WORK}/moving.mp4" ${picture} "${WORK}/replay-${same}.png"
                          "${WORK}/replay-${other}.png" --ignore-bottom 48
                  OUTPUT_VARIABLE said RESULT_VARIABLE status)
  message(STATUS "${said}")
  if(NOT status EQUAL 0)
    set(failures "${failures}${said}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "video frames unlike the replay's:\n${failures}")
endif()
