// Why an inequality that was read and reduced is not solved: in Italian,
// one line, for standard error.
#pragma once

#include "fratta.h"
#include "polinomiale.h"

#include <string>

// For a Risoluzione whose esito is not risolta.
std::string motivorifiuto(const polinomiale::Risoluzione &risoluzione, bool unicode);
std::string motivorifiuto(const fratta::Risoluzione &risoluzione, bool unicode);
