// Factoring a polynomial with integer coefficients step by step, by the
// methods a class learns, in the order it tries them: the common factor,
// grouping, the notable products, the trinomial by sum and product, the
// substitution t = xⁿ, Ruffini's rule. Each step is a plain value: the
// polynomial it starts from, the factors it ends with, and what the method
// needs written beside them; each is checked by exact multiplication.
// The steps may stop short of fattorizza's factors (a quartic that is a
// product of two quadratics with irrational roots has no method here).
#pragma once

#include "fattorizzazione.h"
#include "numeri.h"
#include "polinomio.h"

#include <vector>

namespace algebra {

enum class Procedimento {
    raccoglimentototale,
    raccoglimentoparziale,
    differenzadiquadrati,
    quadratodibinomio,
    cubodibinomio,
    sommadicubi,
    differenzadicubi,
    trinomionotevole,
    sostituzione,
    ruffini,
};

// Ruffini's table for the division of a polynomial of degree n by
// x − radice: the rows as the class draws them, from the highest power.
struct TabellaRuffini {
    Razionale radice;
    std::vector<Intero> coefficienti; // n + 1, with 0 for a missing power
    std::vector<Intero> prodotti;     // n, under coefficienti[1…n]
    std::vector<Intero> quoziente;    // n; the remainder, 0, is not kept
};

struct Passo {
    Procedimento metodo = Procedimento::raccoglimentototale;
    Polinomio prima;
    // prima = costante · the product of dopo, each raised to its exponent.
    Razionale costante = 1;
    std::vector<Fattore> dopo;
    // Grouping (and the trinomial with a ≠ 1 once its middle term is
    // split): prima = gruppi[0]·comune + gruppi[1]·comune, the gruppi
    // monomials or constants.
    std::vector<Polinomio> gruppi;
    Polinomio comune;
    // The trinomial: the two integers with sum b and product a·c.
    std::vector<Intero> numeri;
    // The substitution t = x^indice: the trinomial in t and its factors
    // (polynomials in t).
    unsigned indice = 0;
    Polinomio trinomiot;
    std::vector<Polinomio> fattorit;
    // Ruffini's rule.
    TabellaRuffini ruffini;
};

// The steps that factor p (integer coefficients, degree at least 1), the
// first on p itself, each later one on a factor an earlier step left, in
// the order a class writes them (each factor taken as far as it goes
// before the next). `f` is p's factorisation: Ruffini's candidates are the
// roots among its linear factors, never the divisors of a large constant.
// Throws std::logic_error if a step does not hold.
std::vector<Passo> scomposizione(const Polinomio &p, const Fattorizzazione &f);

// Whether a step holds: prima is costante times its factors, and what is
// written beside them (the groups, the two numbers, the trinomial in t,
// Ruffini's rows) holds too.
bool regge(const Passo &passo);

} // namespace algebra
