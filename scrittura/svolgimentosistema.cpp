/*
 * Writes the working of a system: each inequality solved in turn, then the common solutions with a
 * chart. Each part is a variant, and svolgimentodi sends it to the writer that suits its type.
 * That function has two forms: one builds the table of α names from a single part, the other
 * receives a table shared by the whole system. The system fills the shared table from all its
 * parts before any working is written, then numbers each part's set and closes with the set common
 * to them all.
 */
#include "svolgimentosistema.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "svolgimento.h"
#include "svolgimentofratta.h"
#include "svolgimentotipato.h"
#include "testiesatti.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <variant>

namespace {

// "Prima disequazione:", "Seconda disequazione:"…, as a class numbers the
// inequalities of a system.
std::string titolo(std::size_t numero) {
    // Numbers start from 1; 0 would make the index wrap around. Beyond the ten names the heading
    // uses digits: "Disequazione n. 11:".
    static const std::array<const char *, 10> nomi{"Prima",  "Seconda", "Terza",   "Quarta",
                                                   "Quinta", "Sesta",   "Settima", "Ottava",
                                                   "Nona",   "Decima"};
    return numero <= nomi.size() ? std::string(nomi[numero - 1]) + " disequazione:"
                                 : "Disequazione n. " + std::to_string(numero) + ":";
}

// S₁, S₂ e S₃.
std::string elenco(std::size_t quanti) {
    std::string testo;
    for (std::size_t i = 1; i <= quanti; ++i) {
        // The test for the first name comes before the one for the last, so a single set is
        // written S₁, with no "e" before it.
        testo += (i == 1 ? "" : i == quanti ? " e " : ", ") + nomeinsieme(i, true);
    }
    return testo;
}

} // namespace

namespace {

// Returns a reference into the part itself, so the part must outlive it. The lambda states its
// return type for this reason: without it the schema would be copied and the reference would point
// to a destroyed object.
const polinomiale::Schema &schemadi(const sistema::Parte &parte) {
    return std::visit([](const auto &r) -> const polinomiale::Schema & { return r.schema; }, parte);
}

} // namespace

std::vector<std::string> svolgimentodi(const linguaggio::Disequazione &disequazione,
                                       const sistema::Parte &parte, int colonne, bool unicode) {
    Alfa alfa;
    aggiungialfa(alfa, schemadi(parte).radici);
    return svolgimentodi(disequazione, parte, colonne, unicode, alfa);
}

std::vector<std::string> svolgimentodi(const linguaggio::Disequazione &disequazione,
                                       const sistema::Parte &parte, int colonne, bool unicode,
                                       const Alfa &alfa) {
    return std::visit(
        [&](const auto &r) {
            // The choice is made at compile time because the two writers take different types. Any
            // alternative other than the fractional one goes to svolgimentotipato, so a type added
            // to the variant must be accepted there or get a branch here.
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, fratta::Risoluzione>) {
                return svolgimentofratta(disequazione, r, colonne, unicode, alfa);
            } else {
                return svolgimentotipato(disequazione, r, colonne, unicode, alfa);
            }
        },
        parte);
}

std::vector<std::string> svolgimentosistema(const linguaggio::Sistema &sistema,
                                            const std::vector<sistema::Parte> &parti,
                                            const sistema::Risoluzione &risoluzione, int colonne,
                                            bool unicode) {
    std::vector<std::string> testo{"Svolgimento"};
    if (sistema.doppia) {
        // Joins the two halves through the middle they share: −1 < x and x < 3 are printed as −1 <
        // x < 3. Only the relation and the right side of the second are needed, and both halves
        // must be present.
        const linguaggio::Disequazione &seconda = sistema.parti[1];
        testo.push_back("La doppia disequazione " +
                        scrittura::testodisequazione(sistema.parti[0], true) + " " +
                        algebra::testoverso(seconda.verso, true) + " " +
                        scrittura::testoespressione(seconda.destra, true) +
                        " è il sistema delle sue due metà.");
    } else {
        testo.push_back("Si risolve ogni disequazione del sistema, poi si prendono le x comuni "
                        "a tutte le soluzioni.");
    }
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    // One numbering of the α for the whole system.
    Alfa alfa;
    for (const sistema::Parte &parte : parti) {
        aggiungialfa(alfa, schemadi(parte).radici);
    }
    // The typed inequalities and the solved parts are matched by index, so they must have the same
    // order, with at least one typed inequality for each part.
    for (std::size_t i = 0; i < parti.size(); ++i) {
        righe.emplace_back();
        // This heading is plain ASCII and short, so it goes in without impagina.
        righe.push_back(titolo(i + 1));
        // The working must have at least a first line with the heading and a last one with the
        // set, since both are cut off by position.
        const std::vector<std::string> lavoro =
            svolgimentodi(sistema.parti[i], parti[i], colonne, unicode, alfa);
        // Without its heading and its S = …: the set is named S₁, S₂….
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end() - 1);
        // Dropping the "S" leaves " = …", which is joined to the numbered name: S₁ = [−1 ; 3).
        righe.push_back(nomeinsieme(i + 1, unicode) +
                        testoinsieme(sistema::insiemedi(parti[i]), unicode, alfa).substr(1));
    }
    righe.emplace_back();
    const std::vector<std::string> comuni =
        scrittura::impagina({"Le x comuni a " + elenco(parti.size()) + ":"}, colonne, unicode);
    righe.insert(righe.end(), comuni.begin(), comuni.end());
    // The chart is already laid out for the given columns, and wrapping it as text could break its
    // rows.
    const std::vector<std::string> figura = disegno(risoluzione, colonne, unicode, alfa);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    const std::string quale =
        sistema.doppia ? "la doppia disequazione è vera " : "il sistema è vero ";
    const std::vector<std::string> quindi = scrittura::impagina(
        {"Quindi " + quale + insiemeindisequazioni(risoluzione.insieme, alfa) + "."}, colonne,
        unicode);
    righe.insert(righe.end(), quindi.begin(), quindi.end());
    righe.emplace_back();
    // The set must stay the last line, and the heading the first: the working of a radical
    // inequality removes both by position when it includes a system.
    righe.push_back(testoinsieme(risoluzione.insieme, unicode, alfa));
    return righe;
}
