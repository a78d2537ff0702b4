// One fuzzer: the libFuzzer entry points around the target named at build
// time (TT2_FUZZ_TARGET).
#include "fuzz/targets/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {
fuzz_targets::Body g_body = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fuzz_targets::Target* target = fuzz_targets::find(TT2_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", TT2_FUZZ_TARGET);
        std::exit(2);
    }
    g_body = target->body;
    fuzz_targets::silenceReports();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_body({data, size});
    return 0;
}
