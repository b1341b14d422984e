# Runs RUN (a program and its leading arguments) on PATTERN and fails unless
# what it prints is EXPECTED's text.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${RUN} ${PATTERN} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                RESULT_VARIABLE result)
file(READ "${EXPECTED}" expected)
if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "${RUN} ${PATTERN} (exit ${result}) printed\n${output}${errors}\n"
                      "where ${EXPECTED} expects\n${expected}")
endif()
