// The work one line may take. The costly steps of the exact algebra (a
// root narrowed, roots isolated, a polynomial factored) count what they do
// in multiplications of one 64-bit limb by another, and past the line's
// budget the line is refused by name. Work, not a clock: the same line is
// answered or refused alike on every machine, under a sanitizer or an
// emulator as on the user's own.
#pragma once

#include "numeri.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace algebra {

// A line's budget: about 40 ms of this program's arithmetic on a machine of
// today, well inside the 100 ms in which any line is answered.
constexpr std::uint64_t LAVOROPERRIGA = 25000000;

// Thrown by lavora past the line's budget.
struct Troppolavoro : std::runtime_error {
    Troppolavoro() : std::runtime_error("troppo lavoro per questa riga") {}
};

// While one lives, work counts against a budget of `budget` units (no more
// than what is left of an enclosing one, which is charged what this one
// spent). With none living, nothing is counted: the console's own
// calculations are bounded by their input's length.
class Budget {
  public:
    explicit Budget(std::uint64_t budget = LAVOROPERRIGA);
    ~Budget();
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;

  private:
    std::uint64_t restoprima;
    std::uint64_t iniziale;
    bool attivoprima;
};

// `unita` more units of work; throws Troppolavoro once past the budget.
void lavora(std::uint64_t unita);

// The size of |n| in 64-bit words, whatever the limb of this platform's
// build: the size a multiplication's cost is counted in.
inline std::uint64_t limbi(const Intero &n) {
    constexpr std::size_t byte = sizeof(boost::multiprecision::limb_type);
    return (n.backend().size() * byte + 7) / 8;
}

// The cost of multiplying a by b, in units.
inline std::uint64_t prodotto(const Intero &a, const Intero &b) {
    return limbi(a) * limbi(b);
}

} // namespace algebra
