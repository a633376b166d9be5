// libFuzzer target for the solver's arithmetic: the input's bytes are
// coefficient bit patterns, three floats at a time, and the integer steps
// must give the same bits as long double arithmetic on the x87 for each
// triple. Built only where long double is the x87 format.
#include "x87.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool judge = x87::x87_extended();
    if (!judge) {
        (void)std::fprintf(stderr, "fuzz_solver: long double does not round to 64 bits here\n");
        std::abort();
    }
    for (std::size_t at = 0; at + 3 * sizeof(float) <= size; at += 3 * sizeof(float)) {
        float abc[3];
        std::memcpy(abc, data + at, sizeof abc);
        const std::string fault = x87::compare(abc[0], abc[1], abc[2]);
        if (!fault.empty()) {
            (void)std::fprintf(stderr, "fuzz_solver: %s", fault.c_str());
            std::abort();
        }
    }
    return 0;
}
