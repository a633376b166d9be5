// Inside the language's fuzz target: the checks it makes, by what they check
// (fuzz_linguaggio.cpp says all of them): sets at the points that tell their
// stretches apart (punti), the working's lines and identities (passi), the
// chapters' solving (capitoli, irrazionali).
#pragma once

#include "assoluti.h"
#include "casiassoluti.h"
#include "espressione.h"
#include "fratta.h"
#include "irrazionale.h"
#include "irrazionali.h"
#include "lavoro.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "radicali.h"
#include "radice.h"
#include "radicireali.h"
#include "reale.h"
#include "riduzione.h"
#include "simboli.h"
#include "sistema.h"
#include "svolgimentoassoluti.h"
#include "svolgimentofratta.h"
#include "svolgimentoirrazionale.h"
#include "svolgimentoradicali.h"
#include "svolgimentotipato.h"
#include "valutazione.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fuzzlinguaggio {

using algebra::Razionale;
using linguaggio::Disequazione;
using linguaggio::Errore;
using linguaggio::Espressione;
using linguaggio::Tipo;

// A working as wide as this leaves every line unbroken.
constexpr int LARGHEZZA = 4000;

// One inequality of the line: its round trip through the writer, its
// reduction against the tree, and its set, checked; the set and the roots
// that tell its stretches apart, or nothing when it is refused.
struct Risolta {
    std::vector<esatto::Intervallo> insieme;
    std::vector<algebra::Reale> radici;
    sistema::Parte parte;
};

// fuzz_linguaggio.cpp: the line read, and what it reads as.
void verifica(bool condizione, const char *testo);
void esponenti(const Espressione &e);

// fuzz_punti.cpp: sets at the points that tell their stretches apart.
std::optional<Razionale> differenza(const Disequazione &d, const Razionale &x);
std::optional<bool> vera(const Disequazione &d, const Razionale &x);
Razionale horner(const algebra::Polinomio &p, const Razionale &x);
algebra::Intero sotto(const algebra::Reale &x, unsigned k);
Razionale tra(const algebra::Reale &x, const algebra::Reale &y);
bool nelinsieme(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale &x);
std::vector<Razionale> prove(std::vector<algebra::Reale> punti,
                             const std::vector<esatto::Intervallo> &insieme);
void verificainsieme(const std::vector<Disequazione> &parti,
                     const std::vector<algebra::Reale> &punti,
                     const std::vector<esatto::Intervallo> &insieme);

// fuzz_passi.cpp: the working's lines and identities.
bool delgrafico(const std::string &riga);
bool piccolo(const Razionale &x);
void verificapassi(const Disequazione &d, const std::vector<std::string> &svolgimento,
                   const std::vector<Razionale> &punti);
std::optional<Espressione> espressione(const std::string &testo);
bool conincognita(const Espressione &e);
bool parola(const std::string &testo);
bool inizio(const std::string &testo, std::size_t i);
bool fine(const std::string &testo, std::size_t n);
std::optional<Espressione> finale(const std::string &testo);
std::optional<Espressione> iniziale(const std::string &testo);
void verificauguaglianze(const std::vector<std::string> &svolgimento);

// fuzz_linguaggio.cpp: the readings that may surprise.
std::size_t dubbie(const Espressione &e);
std::size_t dubbie(const std::vector<Disequazione> &parti);

// fuzz_capitoli.cpp: each inequality solved, and each chapter.
std::string esito(const riscritture::Riduzione &r);
std::optional<Risolta> verificaparte(const Disequazione &d);
std::optional<std::vector<Risolta>> verificaparti(const std::vector<Disequazione> &parti);
std::vector<sistema::Parte> partidi(const std::vector<Risolta> &risolte);
void verificaradicale(const Disequazione &d, std::size_t lunghezza);
void verificaassoluti(const Disequazione &d);
void verificairrazionale(const Disequazione &d, std::size_t lunghezza);

} // namespace fuzzlinguaggio
