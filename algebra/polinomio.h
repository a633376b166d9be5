// Polynomials in x with exact rational coefficients.
//
// Canonical form: the coefficient vector has no leading zero (the zero
// polynomial has no coefficient at all); index i holds the coefficient of
// x^i. Boost's polynomial keeps that form through its arithmetic, but a
// coefficient written through operator[] must be followed by normalize().
#pragma once

#include "numeri.h"

#include <boost/math/tools/polynomial.hpp>

namespace algebra {

using Polinomio = boost::math::tools::polynomial<Razionale>;

} // namespace algebra
