// The working's lines checked against the typed inequality, and its
// identities at rational points.
#include "fuzz_linguaggio.h"

namespace fuzzlinguaggio {

// Each line of the working that reads as one inequality against the typed
// inequality d, at the points that tell its set's stretches apart: where d
// exists, the line exists and is true exactly when d is. A piece of a
// wrapped line could read as an inequality of its own: a working with a
// line of text of half its width or more, which wrapping always leaves, is
// passed over. The chart's lines fill the width, with long runs of blanks
// between its signs, or, the number line, with strokes and marks alone.

bool delgrafico(const std::string &riga) {
    return riga.find("          ") != std::string::npos ||
           (riga.size() > 2 && riga.compare(riga.size() - 2, 2, " x") == 0 &&
            riga.find_first_not_of("-=o*#") == riga.size() - 2);
}

// A point of hundreds of digits is passed over: raised to the 20th in each
// of the working's lines it would take seconds, and the set is checked at it
// against the typed inequality all the same.
bool piccolo(const Razionale &x) {
    const auto bit = [](const algebra::Intero &n) {
        return n == 0 ? 0U : boost::multiprecision::msb(boost::multiprecision::abs(n)) + 1;
    };
    return bit(boost::multiprecision::numerator(x)) + bit(boost::multiprecision::denominator(x)) <=
           400;
}

void verificapassi(const Disequazione &d, const std::vector<std::string> &svolgimento,
                   const std::vector<Razionale> &punti) {
    if (std::any_of(svolgimento.begin(), svolgimento.end(), [](const std::string &riga) {
            return !delgrafico(riga) && colonnedi(riga) >= LARGHEZZA / 2 - 1;
        })) {
        return;
    }
    std::vector<std::pair<Razionale, bool>> vere;
    for (const Razionale &x : punti) {
        const std::optional<Razionale> v = piccolo(x) ? differenza(d, x) : std::nullopt;
        if (v) {
            vere.emplace_back(x, algebra::soddisfa(v->sign(), d.verso));
        }
    }
    for (const std::string &riga : svolgimento) {
        const linguaggio::Lettura letta = linguaggio::leggidisequazione(riga);
        const auto *passo = std::get_if<Disequazione>(&letta);
        if (passo == nullptr) {
            continue;
        }
        for (const auto &[x, attesa] : vere) {
            const std::optional<Razionale> w = differenza(*passo, x);
            verifica(w.has_value() && algebra::soddisfa(w->sign(), passo->verso) == attesa,
                     "a step of the working and the typed inequality disagree at a point");
        }
    }
}

// The expression `testo` alone, when it reads as one.
std::optional<Espressione> espressione(const std::string &testo) {
    if (testo.empty() || testo.find_first_of("<>") != std::string::npos) {
        return std::nullopt;
    }
    const linguaggio::Lettura letta = linguaggio::leggidisequazione(testo + " > 0");
    const auto *d = std::get_if<Disequazione>(&letta);
    return d != nullptr ? std::optional<Espressione>(d->sinistra) : std::nullopt;
}

bool conincognita(const Espressione &e) {
    return e.tipo == Tipo::INCOGNITA || std::any_of(e.figli.begin(), e.figli.end(), conincognita);
}

// Where prose parts from a formula: a word of two letters or more ("per",
// "cioe"), the ASCII "V" and "U", or a ':', ',' or ';'. A formula read from
// any other place could be part of one (the "1" of "10t + 1").
bool parola(const std::string &testo) {
    return testo == "V" || testo == "U" ||
           (testo.size() >= 2 && std::all_of(testo.begin(), testo.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            }));
}

bool inizio(const std::string &testo, std::size_t i) {
    if (i == 0) {
        return true;
    }
    if (testo[i - 1] != ' ') {
        return false;
    }
    const std::string prima = testo.substr(0, i - 1);
    const std::size_t spazio = prima.rfind(' ');
    const std::string ultima = spazio == std::string::npos ? prima : prima.substr(spazio + 1);
    return parola(ultima) ||
           (!ultima.empty() && std::string(":,;").find(ultima.back()) != std::string::npos);
}

bool fine(const std::string &testo, std::size_t n) {
    if (n == testo.size() || std::string(":,;").find(testo[n]) != std::string::npos) {
        return true;
    }
    if (testo[n] == '.') {
        return n + 1 == testo.size() || testo[n + 1] == ' ';
    }
    if (testo[n] != ' ') {
        return false;
    }
    const std::size_t spazio = testo.find(' ', n + 1);
    return parola(
        testo.substr(n + 1, spazio == std::string::npos ? std::string::npos : spazio - n - 1));
}

// The longest end of `testo` that reads as an expression and starts where
// prose parts from it, and the longest such start.
std::optional<Espressione> finale(const std::string &testo) {
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (inizio(testo, i)) {
            if (std::optional<Espressione> e = espressione(testo.substr(i))) {
                return e;
            }
        }
    }
    return std::nullopt;
}

std::optional<Espressione> iniziale(const std::string &testo) {
    for (std::size_t n = testo.size(); n > 0; --n) {
        if (fine(testo, n)) {
            if (std::optional<Espressione> e = espressione(testo.substr(0, n))) {
                return e;
            }
        }
    }
    return std::nullopt;
}

// Identities are checked at small integers, cheap to evaluate where the
// set's points can be fractions of hundreds of digits: two polynomials of
// degree at most 20 that agree at 45 points are equal, and so are two
// fractions whose numerators and denominators, cross-multiplied, are of
// degree at most 44.
void verificauguaglianze(const std::vector<std::string> &svolgimento) {
    std::vector<Razionale> punti;
    for (int x = -22; x <= 22; ++x) {
        punti.emplace_back(x);
    }
    const std::string uguale = " = ";
    for (const std::string &riga : svolgimento) {
        if (delgrafico(riga)) {
            continue;
        }
        std::vector<std::string> pezzi;
        std::size_t da = 0;
        for (std::size_t i = riga.find(uguale); i != std::string::npos; i = riga.find(uguale, da)) {
            pezzi.push_back(riga.substr(da, i - da));
            da = i + uguale.size();
        }
        pezzi.push_back(riga.substr(da));
        for (std::size_t i = 0; i + 1 < pezzi.size(); ++i) {
            const std::optional<Espressione> a = finale(pezzi[i]);
            const std::optional<Espressione> b = a ? iniziale(pezzi[i + 1]) : std::nullopt;
            if (!b || conincognita(*a) != conincognita(*b)) {
                continue;
            }
            for (const Razionale &x : punti) {
                const std::optional<Razionale> u = riscritture::valore(*a, x);
                const std::optional<Razionale> v = riscritture::valore(*b, x);
                verifica(!u || !v || *u == *v, "an identity of the working is false at a point");
            }
        }
    }
}

} // namespace fuzzlinguaggio
