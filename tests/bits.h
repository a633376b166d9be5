// A float's bits and back, for tests that name values by their encoding:
// payloads and signs of not-a-numbers, zeros and subnormals are exact there.
#pragma once

#include <cstdint>
#include <cstring>

inline std::uint32_t bits(float value) {
    std::uint32_t out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

inline float frombits(std::uint32_t value) {
    float out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}
