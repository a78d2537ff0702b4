# Precompiled standard headers. The game is many small files and most of each
# file's compile time went to parsing the same standard headers again; each
# target that compiles many files parses them once instead.
#
# gcc precompiles only targets built without optimising (UNOPTIMISED, the
# tests): with a precompiled header it no longer treats the standard library
# as a system header and, from -O1 on, reports that library's own false alarms,
# which -Werror makes fatal. clang precompiles every target it is given.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns it off.
#
#     tt2_precompile(<target> [UNOPTIMISED] [more headers...])
set(TT2_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <utility> <vector>)

function(tt2_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UNOPTIMISED" "" "")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR arg_UNOPTIMISED)
        target_precompile_headers(${target} PRIVATE ${TT2_PRECOMPILED_HEADERS}
                                  ${arg_UNPARSED_ARGUMENTS})
    endif()
endfunction()
