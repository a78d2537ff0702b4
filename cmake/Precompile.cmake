# Precompiled standard headers, for clang builds (the sanitizer build and the
# fuzzers). The game is many small files and most of each file's compile time
# went to parsing the same standard headers again; each target that compiles
# many files parses them once instead. gcc is left out: with a precompiled
# header it no longer treats the standard library as a system header and, at
# -O2 and above, reports that library's own false alarms, which -Werror makes
# fatal. -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns it off.
#
#     tt2_precompile(<target> [more headers...])
set(TT2_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <utility> <vector>)

function(tt2_precompile target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_precompile_headers(${target} PRIVATE ${TT2_PRECOMPILED_HEADERS} ${ARGN})
    endif()
endfunction()
