# As a player would: a game played past its first year end leaves AUTOSAVE.VLX in the save
# directory (made by the game), the game started with --load opens it, and the simulator reads it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(answers "")
foreach(i RANGE 11)  # the newspaper, a report per airline, the messages
  string(APPEND answers "key space\nwait 20\n")
endforeach()
file(WRITE ${WORK}/year.txt "key 3\nenter\nenter\nenter\nkey g\nkey t\nkey space\nwait 3000\n${answers}shot january\n")
execute_process(COMMAND ${GAME} --headless --script year.txt --shots shots --seed 2 --assets ${ASSETS}
                        --save-dir saves/velantrix
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the year ended with status ${status}: ${err}")
endif()
if(NOT EXISTS ${WORK}/saves/velantrix/AUTOSAVE.VLX)
  message(FATAL_ERROR "no autosave in the save directory")
endif()
foreach(slot GAMEA GAMEB GAMEC AUTOSAVE)
  if(EXISTS ${WORK}/${slot}.VLX)
    message(FATAL_ERROR "${slot}.VLX written into the current directory")
  endif()
endforeach()
file(WRITE ${WORK}/look.txt "wait 5\nshot loaded\n")
execute_process(COMMAND ${GAME} --headless --script look.txt --shots shots --assets ${ASSETS}
                        --load saves/velantrix/AUTOSAVE.VLX --no-autosave
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/shots/loaded.png)
  message(FATAL_ERROR "the autosave did not start: status ${status}: ${err}")
endif()
execute_process(COMMAND ${SIM} --load saves/velantrix/AUTOSAVE.VLX --months 0
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT out MATCHES "^end January 1947 ")
  message(FATAL_ERROR "the autosave holds \"${out}\", not January 1947")
endif()
