# Runs one driver script and compares what it prints with the expected file.
execute_process(
  COMMAND "${DRIVER}" "${SCRIPT}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ "${EXPECTED}" expected)
if(NOT "${status}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "${SCRIPT}: exit status ${status}, expected ${EXIT}\n${errors}\n${actual}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE "${ACTUAL}" "${actual}")
  execute_process(COMMAND diff -u "${EXPECTED}" "${ACTUAL}")
  message(FATAL_ERROR "${SCRIPT}: output differs from ${EXPECTED} (actual output in ${ACTUAL})")
endif()
