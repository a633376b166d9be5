#include "disegno.h"

#include "simboli.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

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
bool contiene(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &tratto) {
        const int dopo = tratto.inizio.infinito ? 1 : algebra::confronta(x, tratto.inizio.valore);
        const int prima = tratto.fine.infinito ? 1 : algebra::confronta(tratto.fine.valore, x);
        return (dopo > 0 || (dopo == 0 && tratto.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && tratto.fine.chiuso));
    });
}

// Whether the whole stretch between two roots (nullptr: an infinity) lies
// in the set. Every end of the set is a root, so one stretch of the set
// covers it or none does.
bool copre(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale *da,
           const algebra::Reale *a) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &tratto) {
        const bool inizio = tratto.inizio.infinito ||
                            (da != nullptr && algebra::confronta(tratto.inizio.valore, *da) <= 0);
        const bool fine = tratto.fine.infinito ||
                          (a != nullptr && algebra::confronta(tratto.fine.valore, *a) >= 0);
        return inizio && fine;
    });
}

// The narrowest picture: at 40 columns, what is left after the tab.
constexpr int COLONNE_MINIME = 31;

} // namespace

std::vector<std::string> disegno(const std::vector<algebra::Reale> &radici,
                                 const std::vector<RigaSegni> &righesegni,
                                 const std::vector<esatto::Intervallo> &insieme, int colonne,
                                 bool unicode, const std::vector<bool> &esclusi) {
    const Simboli &z = simboli(unicode);
    const int n = static_cast<int>(radici.size());
    // The labels' column, with two blanks after the longest; none when no
    // row is named. When it leaves the line too short for a few cells per
    // stretch, the rows are named f1, f2… and a legend above says which.
    const auto colonnaetichette = [&](const std::vector<RigaSegni> &r) {
        int w = 0;
        for (const RigaSegni &riga : r) {
            w = std::max(w, colonnedi(riga.etichetta));
        }
        return w > 0 ? w + 2 : 0;
    };
    const int tutta = std::max(colonne, COLONNE_MINIME);
    const int lineaminima = 4 * (n + 1) + 2;
    std::vector<std::string> righe;
    std::vector<RigaSegni> nominate = righesegni;
    int sinistra = colonnaetichette(nominate);
    if (tutta - sinistra < lineaminima) {
        for (std::size_t i = 0; i + 1 < nominate.size(); ++i) {
            const std::string nome = "f" + std::to_string(i + 1);
            righe.push_back(nome + " = " + nominate[i].etichetta);
            nominate[i].etichetta = nome;
        }
        sinistra = colonnaetichette(nominate);
    }
    const int larghezza = std::max(tutta - sinistra, lineaminima);
    const int asse = larghezza - 2; // then " x"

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
                   [&](const algebra::Reale &radice) { return testoreale(radice, unicode); });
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

    const auto celle = static_cast<std::size_t>(sinistra) + static_cast<std::size_t>(larghezza);
    if (n > 0) {
        Riga riga(celle, " ");
        for (int i = 0; i < n; ++i) {
            if (duerighe && i == 1) {
                righe.push_back(unisci(riga));
                riga.assign(celle, " ");
            }
            metti(riga, sinistra + inizio[static_cast<std::size_t>(i)],
                  etichette[static_cast<std::size_t>(i)]);
        }
        righe.push_back(unisci(riga));
    }

    // Each row's signs, in the middle of each stretch, 0 at its own roots and
    // a bar at the others; under them the line.
    const std::string barra = unicode ? "\u2502" : "|";
    const auto escluso = [&](int i) {
        return static_cast<std::size_t>(i) < esclusi.size() && esclusi[static_cast<std::size_t>(i)];
    };
    const auto meno = [&](esatto::Segno segno) -> std::string {
        return segno == esatto::POSITIVO ? "+" : segno == esatto::NEGATIVO ? z.meno : "0";
    };
    for (const RigaSegni &r : nominate) {
        const bool ultima = &r == &nominate.back();
        Riga segni(celle, " ");
        metti(segni, 0, r.etichetta);
        for (int k = 0; k <= n; ++k) {
            const int da = k == 0 ? 0 : posizione[static_cast<std::size_t>(k - 1)] + 1;
            const int a = k == n ? asse : posizione[static_cast<std::size_t>(k)];
            metti(segni, sinistra + (da + a - 1) / 2,
                  meno(r.segni.at(2 * static_cast<std::size_t>(k))));
        }
        for (int i = 0; i < n; ++i) {
            const esatto::Segno segno = r.segni.at(2 * static_cast<std::size_t>(i) + 1);
            metti(segni, sinistra + posizione[static_cast<std::size_t>(i)],
                  ultima && escluso(i)     ? z.escluso
                  : segno == esatto::NULLO ? std::string("0")
                                           : barra);
        }
        righe.push_back(unisci(segni));
    }
    Riga linea(celle, " ");
    for (int k = 0; k <= n; ++k) {
        const int da = k == 0 ? 0 : posizione[static_cast<std::size_t>(k - 1)] + 1;
        const int a = k == n ? asse : posizione[static_cast<std::size_t>(k)];
        const bool dentro =
            copre(insieme, k == 0 ? nullptr : &radici[static_cast<std::size_t>(k - 1)],
                  k == n ? nullptr : &radici[static_cast<std::size_t>(k)]);
        for (int colonna = da; colonna < a; ++colonna) {
            metti(linea, sinistra + colonna, dentro ? z.dentro : z.fuori);
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        metti(linea, sinistra + posizione[r],
              escluso(i)                     ? z.escluso
              : contiene(insieme, radici[r]) ? z.pieno
                                             : z.vuoto);
    }
    metti(linea, sinistra + asse + 1, "x");
    righe.push_back(unisci(linea));
    return righe;
}

std::vector<std::string> disegno(const esatto::Soluzione &soluzione, int colonne, bool unicode) {
    RigaSegni riga;
    for (std::size_t k = 0; k < soluzione.segni.size(); ++k) {
        if (k > 0) {
            riga.segni.push_back(esatto::NULLO);
        }
        riga.segni.push_back(soluzione.segni[k]);
    }
    return disegno(soluzione.radici, {riga}, soluzione.insieme, colonne, unicode);
}

namespace {

// A row per factor of the chart, named by the factor, and the last one.
std::vector<RigaSegni> righedelloschema(const polinomiale::Schema &schema, const char *ultima,
                                        bool unicode) {
    std::vector<RigaSegni> righe;
    righe.reserve(schema.righe.size() + 1);
    std::transform(schema.righe.begin(), schema.righe.end(), std::back_inserter(righe),
                   [unicode](const polinomiale::RigaSchema &r) {
                       return RigaSegni{testofattore(r.fattore, unicode, false), r.segni};
                   });
    righe.push_back({ultima, schema.prodotto});
    return righe;
}

} // namespace

std::vector<std::string> disegno(const polinomiale::Schema &schema, int colonne, bool unicode) {
    return disegno(schema.radici, righedelloschema(schema, "prodotto", unicode), schema.insieme,
                   colonne, unicode);
}

std::vector<std::string> disegno(const fratta::Risoluzione &fratta, int colonne, bool unicode) {
    const polinomiale::Schema &schema = fratta.schema;
    return disegno(schema.radici, righedelloschema(schema, "frazione", unicode), schema.insieme,
                   colonne, unicode, fratta.escluso);
}
