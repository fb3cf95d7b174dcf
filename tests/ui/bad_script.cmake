# A bad script line stops the run with its line number and status 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/bad.txt "key 3\n\n# fine so far\njump 4 5\n")
execute_process(COMMAND ${GAME} --headless --script ${WORK}/bad.txt --shots ${WORK} --assets ${ASSETS}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "status ${status}, expected 2")
endif()
if(NOT err MATCHES "line 4")
  message(FATAL_ERROR "the message does not name line 4: ${err}")
endif()
