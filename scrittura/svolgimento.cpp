#include "svolgimento.h"

#include "disegno.h"
#include "simboli.h"
#include "testiesatti.h"

#include <cstddef>
#include <locale>
#include <sstream>

namespace {

using algebra::Decimale;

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
    return algebra::prodotto(Decimale{2, 0}, x);
}

bool uno(const Decimale &x) {
    return x.cifre == 1 && x.scala == 0;
}

std::string numero(const Decimale &x, bool unicode) {
    return testodecimale(x, unicode);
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

// The working writes >= and <= in ASCII whatever the console shows.
const char *relazione(algebra::Verso verso) {
    return algebra::testoverso(verso, false);
}

// A root, with its decimal value beside it unless it is an integer.
std::string radice(const algebra::Reale &x, bool unicode) {
    std::string testo = testoreale(x, unicode);
    if (algebra::erazionale(x) && x.d == 1) {
        return testo;
    }
    std::ostringstream decimale;
    decimale.imbue(std::locale::classic());
    decimale << algebra::approssima(x); // six significant digits
    std::string cifre = decimale.str();
    const Simboli &z = simboli(unicode);
    for (std::size_t at = cifre.find('-'); at != std::string::npos; at = cifre.find('-', at)) {
        cifre.replace(at, 1, z.meno);
        at += z.meno.size();
    }
    return testo + " (" + z.circa + " " + cifre + ")";
}

void secondogrado(const esatto::Soluzione &s, int colonne, bool unicode,
                  std::vector<std::string> &righe) {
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
                        menob + " " + z.piumeno + " " + testoreale(s.radicedelta, unicode) +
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

void primogrado(const esatto::Soluzione &s, bool unicode, std::vector<std::string> &righe) {
    const Decimale zero;
    righe.push_back("Con a = 0 la disequazione e' di primo grado: " +
                    trinomio(zero, s.b, s.c, unicode) + " " + relazione(s.verso) + " 0");
    righe.push_back("Radice di " + trinomio(zero, s.b, s.c, unicode) +
                    " = 0: x1 = " + radice(s.radici[0], unicode));
    if (s.c.cifre != 0) {
        righe.push_back(trinomio(zero, s.b, zero, unicode) + " " + relazione(s.verso) + " " +
                        numero(opposto(s.c), unicode));
    }
    const std::string x = testoreale(s.radici[0], unicode);
    if (negativo(s.b)) {
        righe.push_back("x " + std::string(relazione(algebra::specchio(s.verso))) + " " + x +
                        "   (diviso per " + numero(s.b, unicode) +
                        ", numero negativo: il verso cambia)");
    } else if (!uno(s.b)) {
        righe.push_back("x " + std::string(relazione(s.verso)) + " " + x);
    }
}

void gradozero(const esatto::Soluzione &s, bool unicode, std::vector<std::string> &righe) {
    righe.push_back("Con a = 0 e b = 0 la disequazione diventa " + numero(s.c, unicode) + " " +
                    relazione(s.verso) + " 0, " +
                    (s.insieme.empty() ? "falsa per ogni x" : "vera per ogni x"));
}

} // namespace

std::vector<std::string> svolgimento(const esatto::Soluzione &soluzione, int colonne,
                                     bool unicode) {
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
    righe.push_back(testoinsieme(soluzione.insieme, unicode));
    return righe;
}
