# Fails when the code and data of a program (text and data as `size` counts
# them, without debug information) exceed LIMIT bytes.
#     cmake -DSIZE_TOOL=size -DPROGRAM=<file> -DLIMIT=<bytes> -P CheckProgramSize.cmake
execute_process(COMMAND ${SIZE_TOOL} --format=berkeley ${PROGRAM} OUTPUT_VARIABLE out
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SIZE_TOOL} cannot read ${PROGRAM}")
endif()
# The second line holds text, data, bss, their sum in decimal and in hex.
string(REGEX MATCH "\n[ \t]*([0-9]+)[ \t]+([0-9]+)" row "${out}")
math(EXPR bytes "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
if(bytes GREATER LIMIT)
    message(FATAL_ERROR "${PROGRAM} holds ${bytes} bytes of code and data, more than ${LIMIT}: "
                        "does it embed files it never opens?")
endif()
message(STATUS "${PROGRAM}: ${bytes} bytes of code and data (at most ${LIMIT})")
