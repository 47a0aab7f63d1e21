# Runs scenario_check on the fixture CASE with a stale file left in the scenario's output folder, as an earlier run
# leaves it. stale_named writes no file, yet the stale file is the one its expected result names: the check must fail
# on the files. stale_extra writes the file its expected result names, beside a stale one: the check must pass.
# Variables: CHECK (scenario_check), PLANHOST, FIXTURES (this folder), CASE.
set(output ${FIXTURES}/out/${CASE})
file(REMOVE_RECURSE ${output})
if(CASE STREQUAL "stale_named")
  file(WRITE ${output}/sap/1234520261214100000.pdf "left by an earlier run")
else()
  file(WRITE ${output}/sap/old.pdf "left by an earlier run")
endif()
execute_process(COMMAND ${CHECK} ${PLANHOST} ${FIXTURES}/${CASE}.json ${FIXTURES}/${CASE}.expected.json ${output}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(CASE STREQUAL "stale_named")
  if(code EQUAL 0 OR NOT err MATCHES "first difference at \\$\\.files")
    message(FATAL_ERROR "a run that writes no file passed on a stale one (exit ${code}): ${err}")
  endif()
elseif(NOT code EQUAL 0)
  message(FATAL_ERROR "a correct run failed on a stale extra file (exit ${code}): ${err}")
endif()
