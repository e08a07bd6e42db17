# Runs the console program and checks its output byte for byte. With
# OUTPUT_FILE set, standard output goes to that file instead of a pipe.
if(DEFINED OUTPUT_FILE)
    execute_process(COMMAND ${APP} ${ARGS}
        RESULT_VARIABLE status
        OUTPUT_FILE ${OUTPUT_FILE}
        ERROR_VARIABLE err)
    file(READ ${OUTPUT_FILE} out)
else()
    execute_process(COMMAND ${APP} ${ARGS}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
if(NOT out STREQUAL "Hello World!\n")
    message(FATAL_ERROR "standard output was [${out}], expected [Hello World!\\n]")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "standard error was [${err}], expected nothing")
endif()
