// The numbers of a line: the digits of a number as typed and the exact value
// they write (the one place where the tree's numbers, kept as their digits,
// become fractions), and the limit on the size of what a line computes.
#pragma once

#include "numeri.h"

#include <cstddef>
#include <string>

namespace linguaggio {

// The exact value of a number's digits as typed: "1,5" is 3/2.
algebra::Razionale valorecifre(const std::string &cifre);

// Refuses at `colonna` a number past MASSIMECIFRECALCOLO digits in its
// numerator or denominator: the one limit on the size of what a line
// computes, an inequality or a student's answer alike.
void controllagrandezza(const algebra::Razionale &x, std::size_t colonna);

} // namespace linguaggio
