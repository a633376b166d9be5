// A typed line solved as a class solves it, whatever its chapter: one
// inequality or a system of them (a double inequality among them), a
// fraction, an inequality with absolute values or with a radical of the
// unknown, one with a square root among its coefficients. The line's text
// is not here: a refusal points at its column, and the caller, which has
// the text, shows it.
#pragma once

#include "assoluti.h"
#include "esatto.h"
#include "irrazionale.h"
#include "linguaggio.h"
#include "radicalerisolto.h"
#include "radicali.h"
#include "sistema.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace esercizi {

// One inequality with a radical of the unknown: its systems as built, and
// solved.
struct Radicalerisolto {
    riscritture::Radicale lettura;
    RadicaleRisolto risolto;
};

// One inequality with absolute values of the unknown: its cases solved,
// and the signs of their arguments.
struct Assolutirisolti {
    Assoluti assoluti;
    Segni segni;
};

// A line read and solved: its inequalities, each one's solution, and the
// set of the line (the intersection of a system). One inequality with a
// square root among its coefficients is solved over p + q√d instead, one
// with a radical of the unknown by its systems, one with absolute values by
// its cases; none of them has parti.
struct Risolto {
    linguaggio::Sistema letto;
    std::optional<irrazionale::Risoluzione> irrazionale;
    std::optional<Radicalerisolto> radicale;
    std::optional<Assolutirisolti> assoluti;
    std::vector<sistema::Parte> parti;
    sistema::Risoluzione risoluzione; // a system's
    std::vector<esatto::Intervallo> insieme;
};

using RigaRisolta = std::variant<Risolto, linguaggio::Errore>;

// A line read and solved, or why it cannot be.
RigaRisolta risolviriga(std::string_view testo);

// The same for a line already read.
RigaRisolta risolviletta(linguaggio::Sistema letto);

} // namespace esercizi
