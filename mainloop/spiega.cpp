#include "spiega.h"

#include "console.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <locale>
#include <sstream>

namespace {

using esatto::Decimale;
using esatto::Intervallo;
using esatto::Reale;
using esatto::Soluzione;

// The signs of the working, in UTF-8 or in plain ASCII.
struct Simboli {
    std::string meno;     // minus
    std::string per;      // product
    std::string quadrato; // squared
    std::string delta;    // the discriminant's name
    std::string radicedelta;
    std::string piumeno;
    std::string circa;
    std::string pieno;  // a root in the set
    std::string vuoto;  // a root out of it
    std::string dentro; // the line where x is in the set
    std::string fuori;  // and where it is not
};

const Simboli &simboli(bool unicode) {
    static const Simboli utf8{"\u2212", "\u00B7", "\u00B2", "\u0394", "\u221A\u0394", "\u00B1",
                              "\u2248", "\u25CF", "\u25CB", "\u2550", "\u2500"};
    static const Simboli ascii{"-", "*", "^2", "Delta", "sqrt(Delta)", "+-", "~",
                               "*", "o", "=",  "-"};
    return unicode ? utf8 : ascii;
}

// The columns a UTF-8 text takes: one per character (every sign used here
// is one column wide).
int colonnedi(const std::string &testo) {
    return static_cast<int>(std::count_if(testo.begin(), testo.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// ---------------------------------------------------------------------------
// The picture.

// A row of the picture, one UTF-8 character per cell.
using Riga = std::vector<std::string>;

void metti(Riga &riga, int colonna, const std::string &testo) {
    for (std::size_t i = 0; i < testo.size();) {
        std::size_t fine = i + 1;
        while (fine < testo.size() && (static_cast<unsigned char>(testo[fine]) & 0xC0U) == 0x80U) {
            ++fine;
        }
        riga.at(static_cast<std::size_t>(colonna++)) = testo.substr(i, fine - i);
        i = fine;
    }
}

std::string unisci(const Riga &riga) {
    std::string testo;
    for (const std::string &cella : riga) {
        testo += cella;
    }
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

// Whether x belongs to the set.
bool contiene(const std::vector<Intervallo> &insieme, const Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const Intervallo &tratto) {
        const int dopo = tratto.inizio.infinito ? 1 : esatto::confronta(x, tratto.inizio.valore);
        const int prima = tratto.fine.infinito ? 1 : esatto::confronta(tratto.fine.valore, x);
        return (dopo > 0 || (dopo == 0 && tratto.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && tratto.fine.chiuso));
    });
}

// Whether the whole stretch between two roots (nullptr: an infinity) lies
// in the set. Every end of the set is a root, so one stretch of the set
// covers it or none does.
bool copre(const std::vector<Intervallo> &insieme, const Reale *da, const Reale *a) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const Intervallo &tratto) {
        const bool inizio = tratto.inizio.infinito ||
                            (da != nullptr && esatto::confronta(tratto.inizio.valore, *da) <= 0);
        const bool fine = tratto.fine.infinito ||
                          (a != nullptr && esatto::confronta(tratto.fine.valore, *a) >= 0);
        return inizio && fine;
    });
}

// The narrowest picture: at 40 columns, what is left after the tab.
constexpr int COLONNE_MINIME = 31;

} // namespace

std::vector<std::string> disegno(const Soluzione &soluzione, int colonne, bool unicode) {
    const Simboli &z = simboli(unicode);
    const int larghezza = std::max(colonne, COLONNE_MINIME);
    const int asse = larghezza - 2; // then " x"
    const std::vector<Reale> &radici = soluzione.radici;
    const int n = static_cast<int>(radici.size());

    // The roots evenly spaced: the picture shows their order, not distances.
    std::vector<int> posizione;
    posizione.reserve(radici.size());
    for (int i = 0; i < n; ++i) {
        posizione.push_back((i + 1) * asse / (n + 1));
    }

    // Labels, each centred on its root's column and kept inside the line;
    // names instead of values when a value is longer than the line.
    std::vector<std::string> etichette;
    etichette.reserve(radici.size());
    std::transform(radici.begin(), radici.end(), std::back_inserter(etichette),
                   [&](const Reale &radice) { return esatto::testoreale(radice, unicode); });
    if (std::any_of(etichette.begin(), etichette.end(),
                    [&](const std::string &e) { return colonnedi(e) > larghezza; })) {
        for (int i = 0; i < n; ++i) {
            etichette[static_cast<std::size_t>(i)] = "x" + std::to_string(i + 1);
        }
    }
    std::vector<int> larghe;
    std::vector<int> inizio;
    for (int i = 0; i < n; ++i) {
        const int w = colonnedi(etichette[static_cast<std::size_t>(i)]);
        larghe.push_back(w);
        inizio.push_back(
            std::clamp(posizione[static_cast<std::size_t>(i)] - w / 2, 0, larghezza - w));
    }
    // Two labels that would touch: the first ending on its root and the
    // second starting on its own, or else one row each.
    bool duerighe = false;
    if (n == 2 && inizio[0] + larghe[0] + 1 > inizio[1]) {
        const int primo = posizione[0] - larghe[0] + 1;
        const int secondo = posizione[1];
        if (primo >= 0 && secondo + larghe[1] <= larghezza && primo + larghe[0] + 1 <= secondo) {
            inizio = {primo, secondo};
        } else {
            duerighe = true;
        }
    }

    std::vector<std::string> righe;
    if (n > 0) {
        Riga riga(static_cast<std::size_t>(larghezza), " ");
        for (int i = 0; i < n; ++i) {
            if (duerighe && i == 1) {
                righe.push_back(unisci(riga));
                riga.assign(static_cast<std::size_t>(larghezza), " ");
            }
            metti(riga, inizio[static_cast<std::size_t>(i)],
                  etichette[static_cast<std::size_t>(i)]);
        }
        righe.push_back(unisci(riga));
    }

    // The signs, in the middle of each stretch, 0 at the roots; under them
    // the line.
    Riga segni(static_cast<std::size_t>(larghezza), " ");
    Riga linea(static_cast<std::size_t>(larghezza), " ");
    for (int k = 0; k <= n; ++k) {
        const int da = k == 0 ? 0 : posizione[static_cast<std::size_t>(k - 1)] + 1;
        const int a = k == n ? asse : posizione[static_cast<std::size_t>(k)];
        const esatto::Segno segno = soluzione.segni.at(static_cast<std::size_t>(k));
        metti(segni, (da + a - 1) / 2,
              segno == esatto::POSITIVO   ? "+"
              : segno == esatto::NEGATIVO ? z.meno
                                          : "0");
        const bool dentro =
            copre(soluzione.insieme, k == 0 ? nullptr : &radici[static_cast<std::size_t>(k - 1)],
                  k == n ? nullptr : &radici[static_cast<std::size_t>(k)]);
        for (int colonna = da; colonna < a; ++colonna) {
            metti(linea, colonna, dentro ? z.dentro : z.fuori);
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        metti(segni, posizione[r], "0");
        metti(linea, posizione[r], contiene(soluzione.insieme, radici[r]) ? z.pieno : z.vuoto);
    }
    metti(linea, asse + 1, "x");
    righe.push_back(unisci(segni));
    righe.push_back(unisci(linea));
    return righe;
}

namespace {

// ---------------------------------------------------------------------------
// The lines of the working.

bool negativo(const Decimale &x) {
    return x.cifre < 0;
}

Decimale opposto(Decimale x) {
    x.cifre = -x.cifre;
    return x;
}

Decimale modulo(Decimale x) {
    if (x.cifre < 0) {
        x.cifre = -x.cifre;
    }
    return x;
}

Decimale doppio(const Decimale &x) {
    return esatto::prodotto(Decimale{2, 0}, x);
}

bool uno(const Decimale &x) {
    return x.cifre == 1 && x.scala == 0;
}

std::string numero(const Decimale &x, bool unicode) {
    return esatto::testodecimale(x, unicode);
}

// A value put in for a letter: in parentheses when negative.
std::string valore(const Decimale &x, bool unicode) {
    return negativo(x) ? "(" + numero(x, unicode) + ")" : numero(x, unicode);
}

// a x^2 + b x + c as written on the board: no terms with 0, no 1 before x.
std::string trinomio(const Decimale &a, const Decimale &b, const Decimale &c, bool unicode) {
    const Simboli &z = simboli(unicode);
    std::string testo;
    const auto termine = [&](const Decimale &k, const std::string &potenza) {
        if (k.cifre == 0) {
            return;
        }
        if (testo.empty()) {
            testo = negativo(k) ? z.meno : "";
        } else {
            testo += negativo(k) ? " " + z.meno + " " : " + ";
        }
        if (potenza.empty() || !uno(modulo(k))) {
            testo += numero(modulo(k), unicode);
        }
        testo += potenza;
    };
    termine(a, "x" + z.quadrato);
    termine(b, "x");
    termine(c, "");
    return testo.empty() ? "0" : testo;
}

const char *relazione(int verso) {
    switch (verso) {
    case 1:
        return ">";
    case 2:
        return "<";
    case 3:
        return ">=";
    case 4:
        return "<=";
    default:
        return "?";
    }
}

// A root, with its decimal value beside it unless it is an integer.
std::string radice(const Reale &x, bool unicode) {
    std::string testo = esatto::testoreale(x, unicode);
    if ((x.q == 0 || x.r == 0) && x.d == 1) {
        return testo;
    }
    std::ostringstream decimale;
    decimale.imbue(std::locale::classic());
    decimale << esatto::approssima(x); // six significant digits
    std::string cifre = decimale.str();
    const Simboli &z = simboli(unicode);
    for (std::size_t at = cifre.find('-'); at != std::string::npos; at = cifre.find('-', at)) {
        cifre.replace(at, 1, z.meno);
        at += z.meno.size();
    }
    return testo + " (" + z.circa + " " + cifre + ")";
}

void secondogrado(const Soluzione &s, int colonne, bool unicode, std::vector<std::string> &righe) {
    const Simboli &z = simboli(unicode);
    if (s.invertita) {
        righe.push_back("Il coefficiente a e' negativo: si moltiplica per " + z.meno +
                        "1 e il verso cambia:");
        righe.push_back(trinomio(s.a0, s.b0, s.c0, unicode) + " " + relazione(s.verso0) +
                        " 0  diventa  " + trinomio(s.a, s.b, s.c, unicode) + " " +
                        relazione(s.verso) + " 0");
    }
    righe.push_back("Equazione associata: " + trinomio(s.a, s.b, s.c, unicode) + " = 0");
    const std::string quattroac = negativo(s.quattroac)
                                      ? " + " + numero(modulo(s.quattroac), unicode)
                                      : " " + z.meno + " " + numero(s.quattroac, unicode);
    righe.push_back(z.delta + " = b" + z.quadrato + " " + z.meno +
                    " 4ac = " + valore(s.b, unicode) + z.quadrato + " " + z.meno + " 4" + z.per +
                    valore(s.a, unicode) + z.per + valore(s.c, unicode) + " = " +
                    numero(s.b2, unicode) + quattroac + " = " + numero(s.delta, unicode));
    const std::string menob = numero(opposto(s.b), unicode);
    const std::string duea = numero(doppio(s.a), unicode);
    if (s.radici.empty()) {
        righe.push_back(z.delta +
                        " < 0: l'equazione non ha radici reali e il trinomio e' sempre positivo");
    } else if (s.radici.size() == 1) {
        righe.push_back(z.delta + " = 0: x1 = x2 = " + z.meno + "b / 2a = " + menob + " / " + duea +
                        " = " + radice(s.radici[0], unicode));
    } else {
        righe.push_back("x = (" + z.meno + "b " + z.piumeno + " " + z.radicedelta + ") / 2a = (" +
                        menob + " " + z.piumeno + " " + esatto::testoreale(s.radicedelta, unicode) +
                        ") / " + duea);
        const std::string x1 = "x1 = " + radice(s.radici[0], unicode);
        const std::string x2 = "x2 = " + radice(s.radici[1], unicode);
        if (colonnedi(x1) + 3 + colonnedi(x2) <= colonne) {
            righe.push_back(x1 + "   " + x2);
        } else {
            righe.push_back(x1);
            righe.push_back(x2);
        }
    }
}

void primogrado(const Soluzione &s, bool unicode, std::vector<std::string> &righe) {
    const Decimale zero;
    righe.push_back("Con a = 0 la disequazione e' di primo grado: " +
                    trinomio(zero, s.b, s.c, unicode) + " " + relazione(s.verso) + " 0");
    righe.push_back("Radice di " + trinomio(zero, s.b, s.c, unicode) +
                    " = 0: x1 = " + radice(s.radici[0], unicode));
    if (s.c.cifre != 0) {
        righe.push_back(trinomio(zero, s.b, zero, unicode) + " " + relazione(s.verso) + " " +
                        numero(opposto(s.c), unicode));
    }
    const std::string x = esatto::testoreale(s.radici[0], unicode);
    if (negativo(s.b)) {
        righe.push_back("x " + std::string(relazione(esatto::specchio(s.verso))) + " " + x +
                        "   (diviso per " + numero(s.b, unicode) +
                        ", numero negativo: il verso cambia)");
    } else if (!uno(s.b)) {
        righe.push_back("x " + std::string(relazione(s.verso)) + " " + x);
    }
}

void gradozero(const Soluzione &s, bool unicode, std::vector<std::string> &righe) {
    righe.push_back("Con a = 0 e b = 0 la disequazione diventa " + numero(s.c, unicode) + " " +
                    relazione(s.verso) + " 0, " +
                    (s.insieme.empty() ? "falsa per ogni x" : "vera per ogni x"));
}

} // namespace

std::vector<std::string> svolgimento(const Soluzione &soluzione, int colonne, bool unicode) {
    std::vector<std::string> righe{"Svolgimento"};
    if (soluzione.grado == 2) {
        secondogrado(soluzione, colonne, unicode, righe);
    } else if (soluzione.grado == 1) {
        primogrado(soluzione, unicode, righe);
    } else {
        gradozero(soluzione, unicode, righe);
    }
    righe.emplace_back();
    const std::vector<std::string> figura = disegno(soluzione, colonne, unicode);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(esatto::testoinsieme(soluzione.insieme, unicode));
    return righe;
}

void spiega(const char *ta, const char *tb, const char *tc, int verso) {
    const bool unicode = consoleunicode();
    const Soluzione soluzione = esatto::risolviesatta(ta, tb, tc, verso);
    // The picture is written after a tab, and leaves the last column free:
    // a character there would take the terminal to the next line.
    constexpr int TAB = 8;
    const int colonne = consolewidth() - TAB - 1;
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\n";
    for (const std::string &riga : svolgimento(soluzione, colonne, unicode)) {
        if (!riga.empty()) {
            std::cout << '\t';
            consolewritetext(riga);
        }
        std::cout << '\n';
    }
}
