# Runs the game on the headless platform from a script and checks that it ends cleanly and
# writes the frames the script asks for, and the sound of the run as a WAV file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/play.txt "# title, then the map with the game menu\nshot title\nkey 3\nenter\nenter\nenter\nshot menu\nkey space\nwait 20\nkey p\nshot planes\nquit\n")
execute_process(COMMAND ${GAME} --headless --script ${WORK}/play.txt --shots ${WORK} --seed 3 --assets ${ASSETS}
                        --audio ${WORK}/run.wav
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the headless game ended with status ${status}")
endif()
foreach(shot title menu planes)
  if(NOT EXISTS ${WORK}/${shot}.png)
    message(FATAL_ERROR "no ${shot}.png")
  endif()
endforeach()
file(SIZE ${WORK}/run.wav wav_bytes)
if(wav_bytes LESS 44)
  message(FATAL_ERROR "no sound file, or one without its header")
endif()
