# Runs COMMAND, and fails unless it exits with STATUS and its output matches PATTERN.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REPLACE "\r" "" output "${output}")
if(NOT status STREQUAL STATUS OR NOT output MATCHES "${PATTERN}")
    message(FATAL_ERROR "Expected status ${STATUS} and \"${PATTERN}\", got ${status} and:\n${output}")
endif()
