# Runs the executable into each fault a new user met from outside and checks its answer: the exit
# status and the one line that tells what is wrong (every run bounded in time: none may hang).
#   cmake -DGAME=<truckgame> -DTESTS=<tests folder> -DPYTHON=<python3> -DWORK=<dir> -P FaultRuns.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)
set(failures "")

# run(NAME STATUS PATTERN ARGS...): the game with ARGS must exit with STATUS and write a line matching
# PATTERN to standard error or output.
function(run name status pattern)
  execute_process(COMMAND ${no_display} "${GAME}" ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result STREQUAL "${status}" OR NOT "${errors}${output}" MATCHES "${pattern}")
    string(SUBSTRING "${errors}${output}" 0 2000 said)
    set(failures "${failures}\n${name}: status ${result} (wanted ${status}), said:\n${said}" PARENT_SCOPE)
  endif()
  set(said "${errors}${output}" PARENT_SCOPE)
endfunction()

run("unknown option" 2 "^truckgame: unknown option --bogus\n" --bogus)
run("missing scenes folder" 2 "^truckgame: the scenes folder '/nonexistent' does not exist\n$"
    --headless --scenes /nonexistent --frames 1)
foreach(strict "" --strict)
  run("no such scene ${strict}" 2 "^truckgame: no scene named 'Nope'; the scenes are: Main Menu, Selection, [^\n]*Shop\n$"
      --headless --data-dir "${WORK}/nope" --scene Nope --frames 1 ${strict})
endforeach()

# A video is made of a recording, in a window.
run("video without a recording" 2 "^truckgame: --video renders a recording: it goes with --replay FILE\n$"
    --video "${WORK}/clip.mp4")
run("video without a display" 2 "^truckgame: --video needs a window, and there is no display"
    --replay "${WORK}/none.replay" --video "${WORK}/clip.mp4")

# Recordings that cannot be played: one line, exit status 2.
run("replay of a folder" 2 "^error: cannot read the recording '${WORK}': is a folder, not a file\n$"
    --headless --replay "${WORK}")
execute_process(COMMAND mkfifo "${WORK}/pipe.replay")
run("replay of a pipe" 2 "^error: cannot read the recording '[^\n]*pipe.replay': is not a regular file\n$"
    --headless --replay "${WORK}/pipe.replay")
run("recording into a pipe" 2 "error: cannot write the recording '[^\n]*pipe.replay': a pipe with no reader"
    --headless --data-dir "${WORK}/pipe" --frames 2 --record "${WORK}/pipe.replay")
file(WRITE "${WORK}/huge.replay" "replay 1\n")
execute_process(COMMAND truncate -s 1G "${WORK}/huge.replay")
run("replay of 1 GiB" 2 "^error: cannot read the recording '[^\n]*huge.replay': larger than 64 MB\n$"
    --headless --replay "${WORK}/huge.replay")
file(REMOVE "${WORK}/huge.replay")
foreach(time nan inf -1)
  file(WRITE "${WORK}/frame.replay" "replay 1\nreplay seed 1\nreplay store empty\nframe 0.02\nframe ${time}\n")
  run("frame time ${time}" 2 "^error: frame.replay: line 5: a frame time must be from 0 to 10 seconds: 'frame ${time}'\n$"
      --headless --replay "${WORK}/frame.replay")
endforeach()

# A garage run recorded, its line ends made CRLF: it plays as recorded; edited to go another way, it
# says so (exit 1) and no check line is taken for a console command.
run("recording" 0 "" --headless --data-dir "${WORK}/garage" --exec "${TESTS}/golden/garage.console"
    --record "${WORK}/garage.replay")
file(READ "${WORK}/garage.replay" recorded)
string(REPLACE "\n" "\r\n" crlf "${recorded}")
file(WRITE "${WORK}/crlf.replay" "${crlf}")
run("CRLF recording" 0 "replay: [0-9]+ frames, every one as recorded\r?\n$" --headless --replay "${WORK}/crlf.replay")
string(REPLACE "\r\nstep 2\r\n" "\r\nmove Truck 5 0 5\r\nstep 2\r\n" other "${crlf}")
file(WRITE "${WORK}/crlf.replay" "${other}")
run("CRLF recording gone another way" 1 "from frame 1 not as recorded" --headless --replay "${WORK}/crlf.replay")
if(said MATCHES "no such command")
  set(failures "${failures}\nCRLF recording gone another way: lines were taken for console commands")
endif()

# A replay's data folder holding a player's store: refused, the store as it was.
file(MAKE_DIRECTORY "${WORK}/player")
execute_process(COMMAND ${no_display} "${GAME}" --headless --console --data-dir "${WORK}/player"
                INPUT_FILE "${TESTS}/app/player_store.console" OUTPUT_QUIET ERROR_QUIET)
file(SHA256 "${WORK}/player/prefs.sqlite" before)
run("replay into a player's store" 2 "^(truckgame|error): --data-dir '[^\n]*player' is not empty, and a replay never touches a store it did not make"
    --replay "${WORK}/garage.replay" --data-dir "${WORK}/player")
run("headless replay into a player's store" 2 "^error: --data-dir '[^\n]*player' is not empty"
    --headless --replay "${WORK}/garage.replay" --data-dir "${WORK}/player")
file(SHA256 "${WORK}/player/prefs.sqlite" after)
if(NOT before STREQUAL after)
  set(failures "${failures}\nreplay with --data-dir: the player's store changed")
endif()
run("replay into a new folder" 0 "every one as recorded" --headless --replay "${WORK}/garage.replay"
    --data-dir "${WORK}/replay-store")

# Recordings that cannot be written: refused at once, or stopped at the first failed write with one
# line and a failed run.
run("recording into /dev/full" 2 "error: cannot write the recording '/dev/full': not a regular file"
    --headless --data-dir "${WORK}/full" --frames 2 --record /dev/full)
execute_process(COMMAND ${no_display} sh -c "ulimit -f 8; exec \"$0\" \"$@\"" "${GAME}" --headless
                        --data-dir "${WORK}/full" --frames 3000 --record "${WORK}/full.replay"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
string(REGEX MATCHALL "recording: [^\n]*full.replay stopped at frame [0-9]+: File too large" told "${output}")
list(LENGTH told lines)
if(NOT result EQUAL 2 OR NOT lines EQUAL 1)
  set(failures "${failures}\nrecording onto a full disk: status ${result}, ${lines} lines: ${output}")
endif()

# The store held by another program at start, let go while the game runs: a guest run, told once on
# standard error and once in the log; the saved game keeps its 50,000 coins and no exhaust.
file(MAKE_DIRECTORY "${WORK}/locked")
execute_process(COMMAND ${no_display} "${GAME}" --headless --console --data-dir "${WORK}/locked"
                INPUT_FILE "${TESTS}/app/player_store.console" OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND "${PYTHON}" "${TESTS}/app/hold_store.py" "${WORK}/locked/prefs.sqlite"
                        "${TESTS}/app/guest_run.console"
                COMMAND ${no_display} sh -c "read locked && exec \"$0\" \"$@\"" "${GAME}" --headless --console
                        --data-dir "${WORK}/locked"
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
# (A CMake list splits at semicolons, which the lines hold.)
string(REPLACE ";" "," errors "${errors}")
string(REPLACE ";" "," output "${output}")
string(REGEX MATCHALL "error: preferences: [^\n]*" on_stderr "${errors}")
string(REGEX MATCHALL "log: error: preferences: [^\n]*" in_log "${output}")
list(LENGTH on_stderr stderr_lines)
list(LENGTH in_log log_lines)
if(NOT stderr_lines EQUAL 1 OR NOT log_lines EQUAL 1 OR NOT errors MATCHES "plays as a guest")
  set(failures "${failures}\nlocked store: ${stderr_lines} lines on standard error, ${log_lines} in the log:\n${errors}${output}")
endif()
execute_process(COMMAND ${no_display} "${GAME}" --headless --console --data-dir "${WORK}/locked"
                INPUT_FILE "${TESTS}/app/read_coins.console" OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT output MATCHES "prefs Coins: int 50000\nprefs 0Exhaust1: missing\n")
  set(failures "${failures}\nlocked store: the saved game after the guest run: ${output}${errors}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
