// Polynomials modulo a prime below 2^62: quick tests that settle most
// questions about integer polynomials without their growing coefficients.
// A property seen modulo a prime that does not divide the leading
// coefficients carries over: a gcd of degree 0 there means coprime, and no
// root there means no rational root.
#pragma once

#include "polinomiinteri.h"

#include <cstdint>
#include <vector>

namespace algebra {

using Modulare = std::vector<std::uint64_t>;

// p's coefficients modulo m, without leading zeros.
Modulare modulo(const PolinomioIntero &p, std::uint64_t m);

// The degree of gcd(a, b) modulo the prime m; -1 when both are 0.
int gradomcdmodulo(Modulare a, Modulare b, std::uint64_t m);

// The number of distinct roots of f modulo the prime m, for f of degree 1
// or more modulo m: the degree of gcd(x^m - x, f); with `quadrato`, of the
// roots in the field of m^2 elements, gcd(x^(m^2) - x, f), which counts the
// roots of f's factors of degree 1 and 2 modulo m.
int radicimodulo(const Modulare &f, std::uint64_t m, bool quadrato = false);

} // namespace algebra
