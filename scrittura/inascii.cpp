#include "inascii.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace scrittura {

namespace {

struct Voce {
    const char *utf8;
    const char *ascii;
};

// Superscripts are turned as a run (x² is x^2, 10⁻⁶ is 10^-6), √ with its
// argument; the rest one sign at a time.
const Voce SEGNI[] = {
    {"\u2212", "-"},   {"\u00B7", "*"},     {"\u00B1", "+-"}, {"\u2248", "~"},  {"\u221E", "oo"},
    {"\u222A", "U"},   {"\u2205", "{}"},    {"\u2228", "V"},  {"\u2260", "!="}, {"\u2265", ">="},
    {"\u2264", "<="},  {"\u0394", "Delta"}, {"\u00E8", "e'"}, {"\u00E9", "e'"}, {"\u00D7", "#"},
    {"\u00E0", "a'"},  {"\u00EC", "i'"},    {"\u00F2", "o'"}, {"\u00F9", "u'"}, {"\u2080", "0"},
    {"\u2081", "1"},   {"\u2082", "2"},     {"\u2083", "3"},  {"\u2084", "4"},  {"\u2085", "5"},
    {"\u2086", "6"},   {"\u2087", "7"},     {"\u2088", "8"},  {"\u2089", "9"},  {"\u03B1", "alfa"},
    {"\u2026", "..."}, {"\u2502", "|"},     {"\u2500", "-"},  {"\u253C", "+"},
};

// The signs of a typeset book that a typed line may hold, as the language
// reads them: ⩾, the dashes, ⋅, the fraction slash, the spaces, ½.
const Voce LIBRO[] = {
    {"\u2A7E", ">="},    {"\u2A7D", "<="},    {"\u2010", "-"},      {"\u2011", "-"},
    {"\u2012", "-"},     {"\u2013", "-"},     {"\u22C5", "*"},      {"\u2219", "*"},
    {"\u2044", "/"},     {"\u2215", "/"},     {"\u00A0", " "},      {"\u202F", " "},
    {"\u205F", " "},     {"\u2000", " "},     {"\u2001", " "},      {"\u2002", " "},
    {"\u2003", " "},     {"\u2004", " "},     {"\u2005", " "},      {"\u2006", " "},
    {"\u2007", " "},     {"\u2008", " "},     {"\u2009", " "},      {"\u200A", " "},
    {"\uFEFF", ""},      {"\u00BC", "(1/4)"}, {"\u00BD", "(1/2)"},  {"\u00BE", "(3/4)"},
    {"\u2150", "(1/7)"}, {"\u2151", "(1/9)"}, {"\u2152", "(1/10)"}, {"\u2153", "(1/3)"},
    {"\u2154", "(2/3)"}, {"\u2155", "(1/5)"}, {"\u2156", "(2/5)"},  {"\u2157", "(3/5)"},
    {"\u2158", "(4/5)"}, {"\u2159", "(1/6)"}, {"\u215A", "(5/6)"},  {"\u215B", "(1/8)"},
    {"\u215C", "(3/8)"}, {"\u215D", "(5/8)"}, {"\u215E", "(7/8)"},
};

const Voce APICI[] = {{"\u2070", "0"}, {"\u00B9", "1"}, {"\u00B2", "2"}, {"\u00B3", "3"},
                      {"\u2074", "4"}, {"\u2075", "5"}, {"\u2076", "6"}, {"\u2077", "7"},
                      {"\u2078", "8"}, {"\u2079", "9"}, {"\u207B", "-"}};

bool inizia(const std::string &testo, std::size_t da, const char *con) {
    return testo.compare(da, std::strlen(con), con) == 0;
}

// The entry of `voci` whose sign is at `da`, or nullptr.
template <std::size_t N>
const Voce *voce(const Voce (&voci)[N], const std::string &testo, std::size_t da) {
    const Voce *trovata = std::find_if(std::begin(voci), std::end(voci),
                                       [&](const Voce &v) { return inizia(testo, da, v.utf8); });
    return trovata == std::end(voci) ? nullptr : trovata;
}

const Voce *apice(const std::string &testo, std::size_t da) {
    return voce(APICI, testo, da);
}

const char *const RADICEQUADRATA = "\u221A";

// The argument of a root sign at `i`, moved past it: a bracket (turned
// into ASCII itself), Δ, x or a run of digits.
std::string argomento(const std::string &testo, std::size_t &i) {
    if (i < testo.size() && testo[i] == '(') {
        int livello = 0;
        std::size_t fine = i;
        do {
            livello += testo[fine] == '(' ? 1 : (testo[fine] == ')' ? -1 : 0);
            ++fine;
        } while (fine < testo.size() && livello > 0);
        std::string dentro = inascii(testo.substr(i + 1, fine - i - 2));
        i = fine;
        return dentro;
    }
    if (inizia(testo, i, "\u0394")) {
        i += std::strlen("\u0394");
        return "Delta";
    }
    if (i < testo.size() && testo[i] == 'x') {
        ++i;
        return "x";
    }
    std::string cifre;
    while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9') {
        cifre += testo[i++];
    }
    return cifre;
}

// A root of index n as the power 1/n, as a computer algebra system reads
// it: 2^(1/3), ((1+sqrt(5))/2)^(1/3).
std::string potenzafratta(const std::string &base, const std::string &indice) {
    const bool cifre = !base.empty() && base.find_first_not_of("0123456789") == std::string::npos;
    return (cifre ? base : "(" + base + ")") + "^(1/" + indice + ")";
}

// A product sign before a root that follows a digit: 2*sqrt(3).
void per(std::string &uscita) {
    if (!uscita.empty() && uscita.back() >= '0' && uscita.back() <= '9') {
        uscita += '*';
    }
}

} // namespace

std::string inascii(const std::string &testo) {
    std::string uscita;
    for (std::size_t i = 0; i < testo.size();) {
        // Most of the text is ASCII already: it goes through as it is.
        if ((static_cast<unsigned char>(testo[i]) & 0x80U) == 0) {
            uscita += testo[i++];
            continue;
        }
        if (const Voce *v = apice(testo, i)) {
            std::string cifre;
            for (; v != nullptr; v = apice(testo, i)) {
                cifre += v->ascii;
                i += std::strlen(v->utf8);
            }
            if (inizia(testo, i, RADICEQUADRATA)) {
                // ⁵√2: the index of a root.
                i += std::strlen(RADICEQUADRATA);
                per(uscita);
                uscita += potenzafratta(argomento(testo, i), cifre);
            } else {
                uscita += "^" + cifre;
            }
            continue;
        }
        if (inizia(testo, i, RADICEQUADRATA)) {
            i += std::strlen(RADICEQUADRATA);
            per(uscita);
            uscita += "sqrt(" + argomento(testo, i) + ")";
            continue;
        }
        if (inizia(testo, i, "\u221B") || inizia(testo, i, "\u221C")) {
            const std::string indice = inizia(testo, i, "\u221B") ? "3" : "4";
            i += std::strlen("\u221B");
            per(uscita);
            const std::string base = argomento(testo, i);
            // A cube root of the unknown as the typed language spells it,
            // cbrt(x - 1): (x - 1)^(1/3) is no real number for x < 1 to a
            // computer algebra system.
            uscita += indice == "3" && base.find('x') != std::string::npos
                          ? "cbrt(" + base + ")"
                          : potenzafratta(base, indice);
            continue;
        }
        const Voce *v = voce(SEGNI, testo, i);
        if (v == nullptr) {
            v = voce(LIBRO, testo, i);
        }
        if (v != nullptr) {
            uscita += v->ascii;
            i += std::strlen(v->utf8);
            continue;
        }
        // A sign without an ASCII form: one ? for the whole character.
        uscita += '?';
        for (++i; i < testo.size() && (static_cast<unsigned char>(testo[i]) & 0xC0U) == 0x80U;
             ++i) {
        }
    }
    return uscita;
}

} // namespace scrittura
