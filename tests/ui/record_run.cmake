# --record as a player uses it: a headless game recorded, then the recording played back by
# --headless --script with the seed its first lines name; the saved game and the last frame
# of both runs are the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/again)
file(WRITE ${WORK}/play.txt "key 3\nenter\nenter\nenter\nkey g\nkey t\nkey space\nwait 40\nkey r\nkey n\nkey n\nkey a\nkey y\nkey space\nmove 160 100\nwait 1500\nclick 40 195\nkey 1\nkey v\nkey 4\nkey y\nkey space\nkey space\nwait 33\nshot last\n")
execute_process(COMMAND ${GAME} --headless --script ${WORK}/play.txt --shots ${WORK}/first --assets ${ASSETS}
                        --seed 5 --save-dir ${WORK}/first --record ${WORK}/recorded.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the recorded game ended with status ${status}")
endif()
file(READ ${WORK}/recorded.txt recorded)
if(NOT recorded MATCHES "--seed 5")
  message(FATAL_ERROR "the recording does not name its seed:\n${recorded}")
endif()
# The picture to compare is taken where the first run took it: just before the window closed.
string(REPLACE "\nquit\n" "\nshot last\nquit\n" replay "${recorded}")
file(WRITE ${WORK}/replay.txt "${replay}")
execute_process(COMMAND ${GAME} --headless --script ${WORK}/replay.txt --shots ${WORK}/again --assets ${ASSETS}
                        --seed 5 --save-dir ${WORK}/again
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the played-back game ended with status ${status}")
endif()
foreach(file GAMEA.VLX last.png)
  file(SHA256 ${WORK}/first/${file} a)
  file(SHA256 ${WORK}/again/${file} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${file} differs between the recorded game and its playback")
  endif()
endforeach()
# A file that cannot be written is refused before the game starts.
execute_process(COMMAND ${GAME} --headless --script ${WORK}/play.txt --shots ${WORK}/first --assets ${ASSETS}
                        --record ${WORK}/no/such/dir/rec.txt
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "--record: cannot write")
  message(FATAL_ERROR "an unwritable --record gave status ${status}: ${err}")
endif()
