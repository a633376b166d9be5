// The number theory of exact roots: primality, factoring and the square-free
// part of an integer.
//
// Factoring is bounded: every search has a budget of steps, and a factor it
// cannot split in time is kept whole. The results stay exact either way;
// only a square factor hidden in such a cofactor stays under the root.
#pragma once

#include "numeri.h"

#include <cstdint>
#include <vector>

namespace algebra {

// Miller-Rabin with the bases that decide every n below 2^64.
bool primo64(std::uint64_t n);

// floor(sqrt(n)) for n >= 0.
Intero radiceintera(const Intero &n);

// floor(n^(1/k)) for n >= 0, k >= 1.
Intero radicekesima(const Intero &n, unsigned k);

// base^esponente, one of the factors of a factorisation.
struct Potenza {
    Intero base;
    unsigned esponente = 1;
};

// n > 0 as a product of powers of distinct bases in increasing order. Each
// base is prime, except a cofactor left unsplit: found by trial division
// below 2^16, perfect powers and Pollard-Brent with a budget (completely
// below 2^64; below 2^128, factors up to about 2^30; beyond 2^128, after the
// trial division only perfect powers). 1 has no factor.
std::vector<Potenza> fattorizza(const Intero &n);

// n = k^2 r for n > 0, with r free of the square factors fattorizza finds.
struct Quadrato {
    Intero k;
    Intero r;
};
Quadrato quadratolibero(const Intero &n);

} // namespace algebra
