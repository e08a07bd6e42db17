# Runs the console program and checks its output byte for byte.
execute_process(COMMAND ${APP} ${ARGS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
if(NOT out STREQUAL "Hello World!\n")
    message(FATAL_ERROR "standard output was [${out}], expected [Hello World!\\n]")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "standard error was [${err}], expected nothing")
endif()
