// The solver's integer steps against the hardware: where long double is the
// x87 extended format (64-bit significand, and on Linux the x87 starts with
// 64-bit precision, rounding to nearest and every exception masked), the
// same formulas written with long double must give the same bits, payloads
// and signs of not-a-numbers included.
//
// DISEQUAZIONE_SEED replays the random triples of a run (each run prints its
// seed); DISEQUAZIONE_TRIPLES sets how many (default a million).
#include "bits.h"
#include "esteso.h"
#include "x87.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using x87::compare;
using x87::x87_extended;

class Differential : public testing::Test {
  protected:
    void SetUp() override {
        if (!x87_extended()) {
            // In CI a skipped judge would pass unseen: there it fails.
            if (std::getenv("CI") != nullptr) {
                FAIL() << "long double arithmetic does not round to 64 bits here, and CI must "
                          "not pass without this judge";
            }
            GTEST_SKIP() << "long double arithmetic does not round to 64 bits here";
        }
    }

    // Keeps the first few differences, counts them all.
    void expectsame(float a, float b, float c) {
        const std::string fault = compare(a, b, c);
        if (!fault.empty() && faults_++ < 10) {
            report_ += fault;
        }
    }

    void TearDown() override {
        EXPECT_EQ(faults_, 0) << report_;
    }

    long faults_ = 0;
    std::string report_;
};

const float INF = std::numeric_limits<float>::infinity();

// Values where rounding and the special cases live.
std::vector<float> edges() {
    std::vector<float> out = {0.0F,
                              -0.0F,
                              1.0F,
                              -1.0F,
                              0.1F,
                              0.2F,
                              0.3F,
                              0.6F,
                              2.0F,
                              4.0F,
                              0.5F,
                              3.0F,
                              0x1p-149F,
                              0x1p-140F,
                              0x1.8p-130F,
                              0x1p-126F,
                              0x1.fffffcp-127F,
                              0x1p-75F,
                              0x1p-64F,
                              0x1p64F,
                              0x1p63F,
                              0x1.000002p0F,
                              0x1.fffffep-1F,
                              3e38F,
                              0x1.fffffep127F,
                              1e19F,
                              1e-19F,
                              INF,
                              -INF,
                              frombits(0x7FC00000),
                              frombits(0xFFC00000),
                              frombits(0x7FA00001),
                              frombits(0xFFC12345)};
    const std::size_t count = out.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isnan(out[i]) && out[i] != 0) {
            out.push_back(-out[i]);
        }
    }
    return out;
}

TEST_F(Differential, EveryTripleOfEdgeValues) {
    const std::vector<float> values = edges();
    for (const float a : values) {
        for (const float b : values) {
            for (const float c : values) {
                expectsame(a, b, c);
            }
        }
    }
}

TEST_F(Differential, DiscriminantsThatTieOrCancelScaled) {
    // 0.1/0.2/0.1 and 0.3/0.6/0.3 lie next to a discriminant of 0; scaled by
    // powers of two the same rounding happens at every exponent, down into
    // the subnormals and up to overflow; scaled by other factors, near it.
    const float base[][3] = {{0.1F, 0.2F, 0.1F}, {0.3F, 0.6F, 0.3F}, {1, 2, 1},
                             {0.7F, 1.4F, 0.7F}, {3, 6, 3},          {1e-3F, 2e-3F, 1e-3F}};
    for (const auto &t : base) {
        for (int k = -160; k <= 160; ++k) {
            for (const float factor : {1.0F, 3.0F, 0.1F, 10.0F, 7.0F}) {
                const float s = std::ldexp(factor, k);
                expectsame(t[0] * s, t[1] * s, t[2] * s);
                expectsame(t[0], t[1] * s, t[2] * s * s);
                expectsame(t[0] * s, t[1], t[2] / s);
                expectsame(-t[0] * s, -t[1] * s, -t[2] * s);
            }
        }
    }
}

// Random coefficients as bit patterns, not uniform reals: every exponent,
// significands with few bits (where products come out next to a power of two
// and sums next to a halfway point), the special values, and triples built so
// that b^2 - 4ac lands a hair away from halfway between two single-precision
// values, where rounding to 64 bits first decides the answer.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : random_(seed) {}

    std::uint32_t any() {
        return static_cast<std::uint32_t>(random_());
    }

    int upto(int n) {
        return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
    }

    float coefficient() {
        const std::uint32_t sign = any() & 0x80000000U;
        switch (upto(6)) {
        case 0:
            return frombits(any());
        case 1: // moderate exponents, any significand
            return frombits(sign | static_cast<std::uint32_t>(100 + upto(55)) << 23 |
                            (any() & 0x7FFFFFU));
        case 2: { // sparse significand near 1 or 2
            const std::uint32_t low = any() & 0xFU;
            const std::uint32_t frazione = upto(2) == 0 ? low : 0x7FFFFFU - low;
            return frombits(sign | static_cast<std::uint32_t>(90 + upto(75)) << 23 | frazione);
        }
        case 3: // subnormal or tiny
            return frombits(sign | (any() & (upto(2) == 0 ? 0x7FFFFFU : 0x3FFFFFFU)));
        case 4: // huge
            return frombits(sign | 0x7E000000U | (any() & 0x1FFFFFFU));
        default: {
            const std::uint32_t specials[] = {0,           0x7F800000U, 0x7FC00000U, 0x7F7FFFFFU,
                                              0x00000001U, 0x3F800000U, 0x00800000U};
            return frombits(sign | specials[upto(7)]);
        }
        }
    }

    // a = 2^i (1 + s 2^-23) and c = +-2^j (1 - s 2^-23): 4ac = +-2^(i+j+2)
    // (1 - s^2 2^-46), a hair away from half the last place of a b^2 near
    // 2^(i+j+26).
    void neartie(float &a, float &b, float &c) {
        const int i = upto(120) - 60;
        const int j = upto(120) - 60;
        const auto s = static_cast<float>(1 + upto(8));
        a = std::ldexp(1.0F + s * 0x1p-23F, i);
        c = std::ldexp(1.0F - s * 0x1p-23F, j) * (upto(2) == 0 ? 1.0F : -1.0F);
        const int e = i + j + 26 + upto(3) - 1;
        const double u = 1 + static_cast<double>(any()) * 0x1p-32;
        b = static_cast<float>(std::sqrt(std::ldexp(u, e)));
        if (upto(2) == 0) {
            std::swap(a, c);
        }
    }

    // c next to b^2 / 4a: the discriminant cancels down to its last bits.
    void cancelling(float &a, float &b, float &c) {
        a = coefficient();
        b = coefficient();
        c = static_cast<float>(static_cast<double>(b) * b / (4.0 * a));
        for (int n = upto(3); n > 0; --n) {
            c = std::nextafter(c, upto(2) == 0 ? INF : -INF);
        }
    }

  private:
    std::mt19937_64 random_;
};

std::uint64_t seed() {
    const char *text = std::getenv("DISEQUAZIONE_SEED");
    if (text != nullptr && *text != '\0') {
        return std::strtoull(text, nullptr, 10);
    }
    return std::random_device{}();
}

long triples() {
    const char *text = std::getenv("DISEQUAZIONE_TRIPLES");
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : 1000000;
}

TEST_F(Differential, RandomTriples) {
    const std::uint64_t start = seed();
    const long count = triples();
    (void)std::fprintf(
        stderr, "random triples: seed %llu, %ld triples (replay with DISEQUAZIONE_SEED=%llu)\n",
        static_cast<unsigned long long>(start), count, static_cast<unsigned long long>(start));
    Draw draw(start);
    for (long n = 0; n < count; ++n) {
        float a = 0;
        float b = 0;
        float c = 0;
        switch (draw.upto(4)) {
        case 0:
            draw.neartie(a, b, c);
            break;
        case 1:
            draw.cancelling(a, b, c);
            break;
        default:
            a = draw.coefficient();
            b = draw.coefficient();
            c = draw.coefficient();
            break;
        }
        expectsame(a, b, c);
    }
    if (faults_ > 0) {
        report_ += "seed " + std::to_string(start) + "\n";
    }
}

} // namespace
