// The language of typed inequalities: textbook forms and the exact
// polynomial left − right, the refusals with their column and message, the
// caret block, and the round trip through the printer.
#include "espressione.h"
#include "linguaggio.h"
#include "riduzione.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_linguaggio {

namespace {

using linguaggio::Disequazione;
using linguaggio::Errore;

// Coefficients from x^0 up, as text ("1/2").
std::vector<std::string> coefficienti(const algebra::Polinomio &p) {
    // The constant term comes first, and a fraction is written in lowest terms. A polynomial whose
    // terms all cancel gives an empty list, which is what "x > x" expects.
    std::vector<std::string> testo;
    for (const algebra::Razionale &c : p.data()) {
        testo.push_back(c.str());
    }
    return testo;
}

// Reads one inequality that the test expects to be valid. A refusal is recorded as a failure with
// its column and message, and an empty Disequazione is returned, so the calling test goes on and
// may report further mismatches caused by the first.
Disequazione letta(const std::string &testo) {
    const linguaggio::Lettura l = linguaggio::leggidisequazione(testo);
    if (const auto *e = std::get_if<Errore>(&l)) {
        ADD_FAILURE() << testo << ": " << e->colonna << " " << e->messaggio;
        return {};
    }
    return std::get<Disequazione>(l);
}

// Like letta, it records a failure and carries on. The empty polynomial it then returns looks the
// same as the valid result of "x > x", so only the recorded failure tells the two apart.
algebra::Polinomio ridotta(const Disequazione &d) {
    const riscritture::Riduzione r = riscritture::riduci(d);
    if (const auto *e = std::get_if<Errore>(&r)) {
        ADD_FAILURE() << e->colonna << " " << e->messaggio;
        return {};
    }
    return std::get<algebra::Polinomio>(r);
}

// The refusal of a text, from reading or else from reducing.
// The first refusal of a line, reading it or reducing any of its
// inequalities.
Errore rifiuto(const std::string &testo) {
    // The whole line is read before any part is reduced, so a reading error anywhere comes before
    // a reduction error in an earlier part. In "x > 1; 1/0 > x" both parts read well, the first
    // reduces, and the second is refused at column 9, counted from the start of the line and not
    // of the part.
    const linguaggio::LetturaSistema l = linguaggio::leggisistema(testo);
    if (const auto *e = std::get_if<Errore>(&l)) {
        return *e;
    }
    for (const Disequazione &d : std::get<linguaggio::Sistema>(l).parti) {
        const riscritture::Riduzione r = riscritture::riduci(d);
        if (const auto *e = std::get_if<Errore>(&r)) {
            return *e;
        }
    }
    // A line that nothing refuses gives this marker text. No entry expects it, so a text wrongly
    // accepted shows up as a mismatch in the message.
    return {0, "accettata"};
}

// One valid text with the relation and the exact coefficients it must give. The relation is kept
// as typed: everything moves to the left side and nothing is multiplied by -1, so "+x > -1" stays
// MAGGIORE with {"1", "1"}.
struct Forma {
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of plain
    // letters and digits.
    const char *nome;
    std::string testo;
    algebra::Verso verso;
    std::vector<std::string> polinomio; // left − right, from x^0 up
};

// GoogleTest prints a parameter through this operator, found because it stands in the same
// namespace as the type. Without it a failure would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const Forma &f) {
    return out << f.testo;
}

// RiletteDaCapoDannoLoStessoAlbero uses this table too, so a new entry must also survive being
// written out and read again. To work out an entry, move everything left and list from x^0: "x(x −
// 2) > 3" is x² − 2x − 3, hence {"-3", "-2", "1"}. Powers group from the right, so 2^3^2 is 2^9 =
// 512, while divisions group from the left, so x/2/3 is x/6. A root takes only the factor next to
// it: √4x is 2x.
const Forma forme[] = {
    {"Prodotto", "x(x − 2) > 3", algebra::MAGGIORE, {"-3", "-2", "1"}},
    {"QuadratoUnicode", "(2x − 1)² ≥ 4x", algebra::MAGGIOREUGUALE, {"1", "-8", "4"}},
    {"Quarti", "x²/4 − 1 ≤ 0", algebra::MINOREUGUALE, {"-1", "0", "1/4"}},
    {"DueMembri", "3x² − 2x > x² + 1", algebra::MAGGIORE, {"-1", "-2", "2"}},
    {"TreFattori", "(x − 1)(x + 2)(x − 3) ≥ 0", algebra::MAGGIOREUGUALE, {"6", "-5", "-2", "1"}},
    {"Ascii", "x^3-6x^2+11x-6>0", algebra::MAGGIORE, {"-6", "11", "-6", "1"}},
    {"Biquadratica", "x⁴ − 5x² + 4 ≤ 0", algebra::MINOREUGUALE, {"4", "0", "-5", "0", "1"}},
    {"MezzoX", "1/2x < 1", algebra::MINORE, {"-1", "1/2"}},
    {"VirgolaDecimale", "1,5x >= 3", algebra::MAGGIOREUGUALE, {"-3", "3/2"}},
    {"PuntoDecimale", "1.25 - x <= 0", algebra::MINOREUGUALE, {"5/4", "-1"}},
    {"DecimaliEsatti", "0,1 + 0,2 > 0,3 + x", algebra::MAGGIORE, {"0", "-1"}},
    {"Quadre", "[2(x+1)]^2 > 0", algebra::MAGGIORE, {"4", "8", "4"}},
    {"Graffe", "{x} < 0", algebra::MINORE, {"0", "1"}},
    {"MenoPrimaDellaPotenza", "-x^2 < 0", algebra::MINORE, {"0", "0", "-1"}},
    {"PotenzaADestra", "2^3^2 + x > 0", algebra::MAGGIORE, {"512", "1"}},
    {"EsponenteConApice", "2^3² > x", algebra::MAGGIORE, {"512", "-1"}},
    {"Prodotti", "x·x × x ≤ x*x", algebra::MINOREUGUALE, {"0", "0", "-1", "1"}},
    {"XMaiuscola", "X − 1 ≥ 0", algebra::MAGGIOREUGUALE, {"-1", "1"}},
    {"DueParentesi", "(x + 1)(x − 1) < x", algebra::MINORE, {"-1", "-1", "1"}},
    {"NumeroPerParentesi", "3(x − 1) > 2x", algebra::MAGGIORE, {"-3", "1"}},
    {"DivisioniDaSinistra", "x/2/3 > 1", algebra::MAGGIORE, {"-1", "1/6"}},
    {"DifferenzeDaSinistra", "2 - x + 1 > 0", algebra::MAGGIORE, {"3", "-1"}},
    {"SegnoEVirgola", "-2x² + 0,5 ≤ -x", algebra::MINOREUGUALE, {"1/2", "1", "-2"}},
    {"PiuIniziale", "+x > -1", algebra::MAGGIORE, {"1", "1"}},
    {"SpaziETab", "\t2 x\t>\t1 ", algebra::MAGGIORE, {"-1", "2"}},
    {"EsponenteZero", "2^0x > 0", algebra::MAGGIORE, {"0", "1"}},
    {"UnoAllaVenti", "x^1^20 > 0", algebra::MAGGIORE, {"0", "1"}},
    {"TrentaCifreAllaZero", "x^987654321987654321987654321^0 > 1", algebra::MAGGIORE, {"-1", "1"}},
    {"ZeriInTesta", "x^003 > 0,50", algebra::MAGGIORE, {"-1/2", "0", "0", "1"}},
    {"ApiceADueCifre",
     "x¹⁰ > 1",
     algebra::MAGGIORE,
     {"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}},
    {"QuadratoPerX", "x(x + 1)² ≥ 0", algebra::MAGGIOREUGUALE, {"0", "1", "2", "1"}},
    {"MembriUguali", "x > x", algebra::MAGGIORE, {}},
    {"Frazione", "(x − 1)/3 < x/2", algebra::MINORE, {"-1/3", "-1/6"}},
    // Absolute values and roots of numbers are numbers.
    {"AssolutoDiUnNumero", "|−3|x > 6", algebra::MAGGIORE, {"-6", "3"}},
    {"AssolutiUnoNellAltro", "||−5| − 7| > x", algebra::MAGGIORE, {"2", "-1"}},
    {"RadiceEsatta", "√4x ≥ 1", algebra::MAGGIOREUGUALE, {"-1", "2"}},
    {"SqrtDiUnaFrazione", "sqrt(9/4)x < 3", algebra::MINORE, {"-3", "3/2"}},
    {"CubicaDiUnNegativo", "∛(−8)x > cbrt(0,125)", algebra::MAGGIORE, {"-1/2", "-2"}},
    {"RadiceDiRadice", "√√16 x ≤ √(3²)²", algebra::MINOREUGUALE, {"-9", "2"}},
};

class Forme : public ::testing::TestWithParam<Forma> {};

TEST_P(Forme, DannoIlPolinomioEsatto) {
    const Forma &f = GetParam();
    const Disequazione d = letta(f.testo);
    EXPECT_EQ(d.verso, f.verso);
    // Compared as text, with no tolerance. In "0,1 + 0,2 > 0,3 + x" the constant must come out as
    // exactly "0", which binary floating point would miss by a tiny remainder.
    EXPECT_EQ(coefficienti(ridotta(d)), f.polinomio);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Forme, ::testing::ValuesIn(forme),
                         [](const ::testing::TestParamInfo<Forma> &info) {
                             return std::string(info.param.nome);
                         });

// Checks the highest power allowed against coefficients computed separately. Row 20 of the
// binomials is symmetric, so the order of the list does not matter here.
TEST(Linguaggio, ElevaAVentiConICoefficientiBinomiali) {
    const std::vector<std::string> polinomio = coefficienti(ridotta(letta("(x + 1)^20 > 0")));
    std::vector<std::string> binomiali;
    algebra::Intero c = 1;
    for (int k = 0; k <= 20; ++k) {
        binomiali.push_back(c.str());
        // Steps from C(20, k) to C(20, k + 1): 1, 20, 190, 1140. The product must come before the
        // division, which is then exact: 190 * 18 / 3 is 1140, whereas 190 / 3 first would
        // truncate to 63 and give 1134. At k = 20 the value becomes 0, after the last coefficient
        // has been stored.
        c = c * (20 - k) / (k + 1);
    }
    EXPECT_EQ(polinomio, binomiali);
}

// One refused text with the exact column and message. The column counts characters from 0, not
// bytes: in "2x − > 1" the '>' is at 5, although '−' takes three bytes. Columns quoted inside a
// message count from 1, so the bracket at column 0 is called "colonna 1".
struct Rifiuto {
    const char *nome;
    std::string testo;
    std::size_t colonna;
    std::string messaggio;
};

// Cuts what GoogleTest prints for an entry, because the table holds texts of up to a megabyte.
std::ostream &operator<<(std::ostream &out, const Rifiuto &r) {
    return out << r.testo.substr(0, 60);
}

// Must stay above the table. Both are built at run time in the order they are defined, and the
// messages of "SenzaVerso" and "ParteSenzaVerso" are put together from this string.
const std::string versi = "(>, <, ≥, ≤)";

// Repeats a piece of several characters, which the count-and-character constructor of std::string
// cannot do. Zero or a negative count gives an empty string.
std::string ripeti(const std::string &pezzo, int volte) {
    std::string testo;
    for (int i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

// The column is that of the character to blame, and for a limit the place where it is passed. In
// "TroppiEsponenti" the text before the first '^' has 5 characters and each "^1" takes 2, so the
// 52nd '^' stands at 5 + 2·51 = 107. In "NumeriTroppoGrandi" 2^400 still fits, but its 20th power,
// 2^8000, has over 2400 digits, so the blame falls on the '^' at column 12. In
// "EsponenteDiEsponente" the tower 2^5 = 32 passes the limit of 20, and the column is that of the
// upper '^'.
const Rifiuto rifiuti[] = {
    {"Vuoto", "", 0, "manca la disequazione"},
    {"SoloSpazi", "  ", 2, "manca la disequazione"},
    {"NienteASinistra", "> 3", 0, "manca un termine prima di '>'"},
    {"NienteDopoPiu", "x + > 3", 4, "manca un termine dopo '+'"},
    {"NienteDopoMenoUnicode", "2x − > 1", 5, "manca un termine dopo '−'"},
    {"NienteADestra", "x > ", 4, "manca un termine dopo '>'"},
    {"ParentesiVuota", "() > 0", 1, "manca un termine dopo '('"},
    {"AssolutoVuoto", "|| > 0", 0, "valore assoluto vuoto: tra le due '|' va un'espressione"},
    {"AssolutoNonChiuso", "|x − 1 < 3", 7, "manca '|' per chiudere '|' della colonna 1"},
    {"AssolutoAllaFine", "x > |x − 1", 4,
     "valore assoluto non chiuso: manca la '|' che chiude '|' della colonna 5"},
    {"AssolutoChiusoDentroUnaParentesi", "|(x − 1| > 0", 7,
     "manca ')' per chiudere '(' della colonna 2"},
    {"BarraSenzaApertura", "x| > 0", 1, "'|' che chiude un valore assoluto mai aperto"},
    {"RadiceAmbigua", "√x² > 1", 2,
     "esponente ambiguo dopo una radice: la radice di una potenza si scrive √(x²), la potenza di "
     "una radice (√x)²"},
    {"SqrtSenzaParentesi", "sqrt x > 1", 5, "dopo 'sqrt' va la parentesi, come sqrt(x + 1)"},
    {"RadiceSenzaRadicando", "2√ > 1", 3, "manca un termine dopo '√'"},
    {"RadiceDiUnNegativo", "x > √(1 − 5)", 4, "radice quadrata di un numero negativo"},
    {"RadiceIrrazionale", "x > 2√3", 5,
     "radice irrazionale: qui i coefficienti sono numeri razionali"},
    {"ParolaSconosciuta", "sin(x) > 0", 0, "carattere non previsto 's'"},
    {"SegnoDopoPer", "2·-3 > x", 2, "'-' dopo '·': un segno qui va tra parentesi, come 2·(−3)"},
    {"DueSegni", "x - -1 > 0", 4, "'-' dopo '-': un segno qui va tra parentesi, come 2·(−3)"},
    {"NumeroDopoFattore", "x 2 > 0", 2, "manca un operatore prima di '2'"},
    {"NumeroDopoParentesi", "(x)3 > 0", 3, "manca un operatore prima di '3'"},
    {"SenzaVerso", "2x + 3", 6, "manca il verso " + versi},
    {"VersoDoppio", "x >> 1", 2, "verso non valido '>>'"},
    {"VersoDiverso", "x <> 1", 2, "verso non valido '<>'"},
    {"VersoRovesciato", "x => 1", 2, "verso non valido '=>'"},
    {"VersoUnicodeEUguale", "x ≥= 1", 2, "verso non valido '≥='"},
    {"Uguale", "x = 1", 2, "'=' non è un verso: si scrive >, <, ≥ o ≤"},
    {"VersiOpposti", "1 < x > 2", 6,
     "versi opposti: in una doppia disequazione vanno nello stesso senso, come 1 < x ≤ 2"},
    {"VersiOppostiConUguale", "1 ≥ x ≤ 2", 6,
     "versi opposti: in una doppia disequazione vanno nello stesso senso, come 1 < x ≤ 2"},
    {"TreVersi", "0 < x < 1 < 2", 10, "tre versi: una doppia disequazione ne ha due"},
    {"ParteSenzaVerso", "x > 1; x", 8, "manca il verso " + versi},
    {"DuePuntiEVirgola", "x > 1;; x < 2", 6, "manca un termine dopo ';'"},
    {"GraffaNonChiusa", "{x > 1; x < 2", 0, "graffa del sistema non chiusa: manca '}'"},
    {"GraffaDiSistemaChiusaDaTonda", "{x > 1; x < 2)", 13, "parentesi chiusa senza aperta: ')'"},
    {"DopoLaGraffa", "{x > 1; x < 2} x", 15, "dopo la '}' del sistema non va altro"},
    {"GraffaInUnaParte", "x > 0; {x > 1}", 10, "manca '}' per chiudere '{' della colonna 8"},
    {"ErroreNellaSecondaParte", "x > 1; 1/0 > x", 9, "divisione per zero"},
    {"ChiusaSenzaAperta", "x) > 0", 1, "parentesi chiusa senza aperta: ')'"},
    {"ChiusaSenzaApertaADestra", "x > 0]", 5, "parentesi chiusa senza aperta: ']'"},
    {"ApertaFinoAlVerso", "(x + 1 > 0", 7, "manca ')' per chiudere '(' della colonna 1"},
    {"ApertaFinoAllaFine", "x > (x + 1", 4, "parentesi non chiusa: '(' della colonna 5"},
    {"ChiusaDiAltroTipo", "(x + 1] > 0", 6, "']' non chiude '(' della colonna 1"},
    {"CarattereUnicode", "x² − 2x ≥ y", 10, "carattere non previsto 'y'"},
    {"CarattereDiControllo", "x > \x01", 4, "carattere non previsto U+0001"},
    {"EsponenteDecimale", "x^1,5 > 0", 2, "esponente non intero"},
    {"EsponenteNegativo", "x^-2 > 0", 2,
     "esponente negativo: qui si scrivono solo interi da 0 in su"},
    {"EsponenteIncognita", "2^x > 0", 2, "l'incognita all'esponente non è prevista"},
    {"EsponenteTraParentesiSopraUnEsponente", "2^3^(2) > 0", 4,
     "esponente tra parentesi: si scrive solo il numero, come x^2"},
    {"CifraPrimaDiUnaFrazione", "3½x > 1", 1, "cifra attaccata a '½': si scrive 3 + ½ o 3·½"},
    {"DecimalePrimaDiUnaFrazione", "x > 2,5⅓", 7,
     "cifra attaccata a '⅓': si scrive 2,5 + ⅓ o 2,5·⅓"},
    {"FrazioneDopoUnFattore", "x½ > 1", 1, "manca un operatore prima di '½'"},
    {"FrazioneDopoUnoSpazio", "3 ½ > x", 2, "manca un operatore prima di '½'"},
    {"FrazioneAllEsponente", "x^½ > 0", 2, "esponente non intero"},
    {"FrazioneTraLeParentesiDellEsponente", "x^(1/2) > 0", 4,
     "tra le parentesi dell'esponente va solo un intero, come x^(2) o x^(−1)"},
    {"SommaTraLeParentesiDellEsponente", "x^(−1 + 1) > 0", 6,
     "tra le parentesi dell'esponente va solo un intero, come x^(2) o x^(−1)"},
    {"IncognitaTraLeParentesiDellEsponente", "2^(x) > 0", 3,
     "l'incognita all'esponente non è prevista"},
    {"DecimaleTraLeParentesiDellEsponente", "x^(−1,5) > 0", 4, "esponente non intero"},
    {"NienteTraLeParentesiDellEsponente", "x^() > 0", 3, "manca l'esponente dopo '('"},
    {"DueSegniTraLeParentesiDellEsponente", "x^(−−1) > 0", 4, "manca l'esponente dopo '−'"},
    {"ParentesiDellEsponenteNonChiusa", "x > x^(2", 6, "parentesi non chiusa: '(' della colonna 7"},
    {"ParentesiDellEsponenteChiusaDaQuadra", "x^(2] > 0", 4, "']' non chiude '(' della colonna 3"},
    {"EsponenteNegativoOltreIlLimite", "x^(−21) > 0", 4, "esponente troppo grande (al massimo 20)"},
    {"EsponenteTraParentesiEApice", "x^(−1)² > 0", 6,
     "due esponenti di seguito: servono le parentesi, come (x²)³"},
    {"ZeroAllaMenoUno", "0^(−1) < x", 0, "divisione per zero"},
    {"VersoObliquoEUguale", "x ⩾= 1", 2, "verso non valido '⩾='"},
    {"VersoObliquoRovesciato", "x =⩽ 1", 2, "verso non valido '=⩽'"},
    {"MarcaDOrdineNelMezzo", "x > 1\uFEFF", 5, "carattere non previsto U+FEFF"},
    {"DueMarcheDOrdine", "\uFEFF\uFEFFx > 1", 0, "carattere non previsto U+FEFF"},
    {"MarcaDOrdineEUnErrore", "\uFEFFx >> 1", 2, "verso non valido '>>'"},
    {"SpazioDiLarghezzaZero", "x\u200B> 1", 1, "carattere non previsto U+200B"},
    {"TrattinoLungo", "x \u2014 1 > 0", 2, "carattere non previsto '\u2014'"},
    {"EsponenteMancante", "x^ > 0", 3, "manca l'esponente dopo '^'"},
    {"DueEsponenti", "x² ³ > 0", 3, "due esponenti di seguito: servono le parentesi, come (x²)³"},
    {"EsponenteOltreIlLimite", "x^21 > 0", 2, "esponente troppo grande (al massimo 20)"},
    {"ApiceOltreIlLimite", "x²¹ > 0", 1, "esponente troppo grande (al massimo 20)"},
    {"EsponenteDiEsponente", "x^2^5 > 0", 3, "esponente troppo grande (al massimo 20)"},
    {"EsponenteDiTrentaCifre", "x^123456789012345678901234567890 > 0", 2,
     "esponente troppo grande (al massimo 20)"},
    {"BaseGrandeDiEsponente", "x^65536^2 > 0", 7, "esponente troppo grande (al massimo 20)"},
    {"ZeroAZeroNellEsponente", "2^0^0 > 0", 3, "0 elevato a 0 non ha valore"},
    {"ZeroAZero", "(x − x)^0 > 1", 7, "0 elevato a 0 non ha valore"},
    {"GradoDiUnProdotto", "x^10·x^11 > 0", 4, "grado troppo alto (al massimo 20)"},
    {"GradoDiUnaPotenza", "(x^5)^5 > 0", 5, "grado troppo alto (al massimo 20)"},
    {"NumeriTroppoGrandi", "(((2^20)^20)^20)^20 > x", 12,
     "numeri troppo grandi (al massimo circa 1200 cifre)"},
    {"FrazioniTroppoGrandi", "x > (1/" + std::string(30, '7') + "^20)^3", 41,
     "numeri troppo grandi (al massimo circa 1200 cifre)"},
    {"DivisionePerZero", "1/0 > x", 2, "divisione per zero"},
    {"DivisionePerZeroDopoLaRiduzione", "1/(x − x) > 0", 2, "divisione per zero"},
    {"IncognitaAlDenominatore", "1/x > 1", 2, "l'incognita al denominatore"},
    {"DenominatoreTraParentesi", "x > 2/(x + 1)", 6, "l'incognita al denominatore"},
    {"VirgolaSenzaCifre", "1, > 0", 1, "manca una cifra dopo ','"},
    {"PuntoAllaFine", "x > 1.", 5, "manca una cifra dopo '.'"},
    {"NumeroLungo", "x > " + std::string(31, '7'), 4, "numero troppo lungo (al massimo 30 cifre)"},
    {"DecimaliLunghi", "x > 1," + std::string(30, '5'), 4,
     "numero troppo lungo (al massimo 30 cifre)"},
    {"RigaLunga", "x > 0" + std::string(996, ' '), 1000,
     "troppo lungo (al massimo 1000 caratteri)"},
    {"RigaLungaUnicode", std::string(1000, ' ') + "≥", 1000,
     "troppo lungo (al massimo 1000 caratteri)"},
    {"UnMegabyte", std::string(1 << 20, 'x'), 1000, "troppo lungo (al massimo 1000 caratteri)"},
    {"DiecimilaParentesi", std::string(10000, '('), 50,
     "troppe parentesi una dentro l'altra (al massimo 50)"},
    {"ParentesiOltreIlLimite", std::string(51, '[') + "x" + std::string(51, ']') + " > 0", 50,
     "troppe parentesi una dentro l'altra (al massimo 50)"},
    {"TroppiEsponenti", "x > 2" + ripeti("^1", 60), 107,
     "troppi esponenti uno sull'altro (al massimo 50)"},
    {"ByteNonUtf8", "x \xff > 0", 2, "testo non valido in UTF-8"},
    {"Utf8Troncato", "x > 1 \xe2\x89", 6, "testo non valido in UTF-8"},
    {"Utf8TroppoLungo", "x \xe0\x80\xbe 0", 2, "testo non valido in UTF-8"},
    {"Surrogato", "x > \xed\xa0\x80", 4, "testo non valido in UTF-8"},
};

// The signs of a typeset book or a PDF, each read as the same tree as its
// plain spelling.
const struct Notazione {
    // The spelling under test. A fraction sign counts as a division in brackets, so "½x" pairs
    // with "(1/2)x" and "½²x" with "(1/2)^2x". A negative exponent pairs with a bracketed
    // quotient: "x^(−1)" with "(1/x)".
    const char *libro;
    const char *piano;
} notazioni[] = {
    {"x² ⩾ 1", "x^2 >= 1"},
    {"x ⩽ 2", "x <= 2"},
    {"x² ⩽ ½", "x^2 <= (1/2)"},
    {"x – 1 > ‒2", "x - 1 > -2"},
    {"‐x ‑ 1 > 0", "-x - 1 > 0"},
    {"2⋅x ∙ x > 1", "2*x*x > 1"},
    {"½x > 1", "(1/2)x > 1"},
    {"x > ¾ − ⅞ + ¼", "x > (3/4) - (7/8) + (1/4)"},
    {"⅐x ≤ ⅑ + ⅒ − ⅓ − ⅔", "(1/7)x <= (1/9) + (1/10) - (1/3) - (2/3)"},
    {"⅕ + ⅖ + ⅗ + ⅘ > x", "(1/5) + (2/5) + (3/5) + (4/5) > x"},
    {"⅙ + ⅚ + ⅛ + ⅜ + ⅝ > x", "(1/6) + (5/6) + (1/8) + (3/8) + (5/8) > x"},
    {"2·½ > ½²x", "2*(1/2) > (1/2)^2x"},
    {"x ⁄ 2 > x ∕ 3", "x/2 > x/3"},
    {"6 : 3 > x:2", "6/3 > x/2"},
    {"x\u00A0>\u202F1\u2009+\u2003x\u205F", "x > 1 + x"},
    {"\u2000x\u2001\u2002\u2004\u2005\u2006\u2007\u2008\u200A> 0", "x > 0"},
    {"\uFEFFx > 1", "x > 1"},
    {"x^(2) > 1", "x^2 > 1"},
    {"x^(+2) > (x + 1)^(3)", "x^2 > (x + 1)^3"},
    {"x^(−1) > 1", "(1/x) > 1"},
    {"2x^(–2) > 1", "2(1/x^2) > 1"},
    {"(x − 1)^(-3) ≥ x^(−0)", "(1/(x - 1)^3) >= x^0"},
    {"2^(−1) < x", "(1/2) < x"},
};

TEST(Linguaggio, LeggeISegniDeiLibri) {
    for (const Notazione &n : notazioni) {
        const Disequazione libro = letta(n.libro);
        // The two spellings place the same parts at different columns, so the comparison has to
        // ignore positions. It does not ignore brackets or signs left out, which is why the plain
        // column spells out (1/2) in full.
        EXPECT_TRUE(linguaggio::stessoalbero(libro, letta(n.piano))) << n.libro;
        // Written back, the text reads again as the same tree.
        for (const bool unicode : {true, false}) {
            // The writer works from the tree and does not give back the book's signs, so what is
            // compared is the tree read again and not the text. Both alphabets are tried, as each
            // has its own spelling of powers and relations.
            const std::string scritta = scrittura::testodisequazione(libro, unicode);
            EXPECT_TRUE(linguaggio::stessoalbero(libro, letta(scritta)))
                << n.libro << " -> " << scritta;
        }
    }
    // A negative exponent puts the unknown in a denominator, solved as a
    // fraction, as 1/x > 1 is.
    EXPECT_EQ(rifiuto("x^(−1) > 1").messaggio, "l'incognita al denominatore");
    // On a number a negative exponent stays a plain fraction: 4^(−1)x is x/4, and moving ½ to the
    // left gives −1/2 + x/4.
    EXPECT_EQ(coefficienti(ridotta(letta("4^(−1)x ⩾ ½"))),
              (std::vector<std::string>{"-1/2", "1/4"}));
    // The tree holds a quotient and no negative exponent, so x^(−2) is written as (1/x²) and ½ as
    // (1/2).
    EXPECT_EQ(scrittura::testodisequazione(letta("x^(−2) ⩾ ½"), true), "(1/x²) ≥ (1/2)");
}

class Rifiuti : public ::testing::TestWithParam<Rifiuto> {};

// Both checks are EXPECTs, so a wrong message does not hide a wrong column. The text goes through
// rifiuto, so an entry may be refused while reading, as "x >> 1", or only while reducing, as "1/(x
// − x) > 0".
TEST_P(Rifiuti, ConColonnaEMessaggio) {
    const Rifiuto &r = GetParam();
    const Errore e = rifiuto(r.testo);
    EXPECT_EQ(e.messaggio, r.messaggio);
    EXPECT_EQ(e.colonna, r.colonna);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Rifiuti, ::testing::ValuesIn(rifiuti),
                         [](const ::testing::TestParamInfo<Rifiuto> &info) {
                             return std::string(info.param.nome);
                         });

// Each inequality of a line, written back, and whether the line is one
// double inequality.
TEST(Linguaggio, LeggeSistemiEDoppieDisequazioni) {
    // An empty list of parts marks a line that must be refused. A double inequality yields two
    // parts that share the middle: "-1 < x^2 - 3 <= 6" gives "−1 < x² − 3" and "x² − 3 ≤ 6". The
    // flag is true only when that is the whole line, so "x > 0; 1 < x < 2" gives three parts and
    // false.
    const struct {
        std::string testo;
        std::vector<std::string> parti;
        bool doppia;
    } casi[] = {
        {"x^2 - 4 > 0; x - 1 < 0", {"x² − 4 > 0", "x − 1 < 0"}, false},
        {"{x > 1 ; x <= 3}", {"x > 1", "x ≤ 3"}, false},
        {" { x > 1; x < 3; } ", {"x > 1", "x < 3"}, false},
        {"x > 1;", {"x > 1"}, false},
        {"{x > 1}", {"x > 1"}, false},
        {"-1 < x^2 - 3 <= 6", {"−1 < x² − 3", "x² − 3 ≤ 6"}, true},
        {"5 > 2x ≥ −1", {"5 > 2x", "2x ≥ −1"}, true},
        {"x ≠ 0; 0 < x < 2", {}, false},
        {"x > 0; 1 < x < 2", {"x > 0", "1 < x", "x < 2"}, false},
        // A brace that holds no relation is a bracket.
        {"{x + 1}^2 > 0", {"{x + 1}² > 0"}, false},
        {"{x + 1} > 0; x < {2}", {"{x + 1} > 0", "x < {2}"}, false},
        {"{(x + 1) > 0}", {"(x + 1) > 0"}, false},
    };
    for (const auto &c : casi) {
        const linguaggio::LetturaSistema l = linguaggio::leggisistema(c.testo);
        // For these lines only the refusal is checked, not its column or message. The jump is
        // needed because std::get on a refused line would throw further down.
        if (c.parti.empty()) {
            EXPECT_TRUE(std::holds_alternative<Errore>(l)) << c.testo;
            continue;
        }
        // ASSERT leaves the whole test here, since std::get<Sistema> below would throw on a
        // refused line. The cases after it are then not run.
        ASSERT_TRUE(std::holds_alternative<linguaggio::Sistema>(l))
            << c.testo << ": " << std::get<Errore>(l).messaggio;
        const auto &s = std::get<linguaggio::Sistema>(l);
        std::vector<std::string> scritte;
        for (const Disequazione &d : s.parti) {
            // Each part is compared as written text, so spacing and signs follow the writer: "x <=
            // 3" comes back as "x ≤ 3", and the braces around a system do not appear, as they
            // belong to no part.
            scritte.push_back(scrittura::testodisequazione(d, true));
        }
        EXPECT_EQ(scritte, c.parti) << c.testo;
        EXPECT_EQ(s.doppia, c.doppia) << c.testo;
    }
    // One inequality where one is asked for.
    const linguaggio::Lettura una = linguaggio::leggidisequazione("x > 1; x < 2");
    // leggidisequazione takes exactly one inequality. A line that leggisistema would accept as a
    // system is refused here with a message that says so.
    ASSERT_TRUE(std::holds_alternative<Errore>(una));
    EXPECT_EQ(std::get<Errore>(una).messaggio, "un sistema, non una disequazione");
}

// A division followed by a product by juxtaposition: each such reading of
// a line once, in the order of the text, with the parts as typed.
TEST(Linguaggio, DiceLeLettureCheSorprendono) {
    // Each expected reading holds the column of the division sign, the stretch as typed with its
    // spaces, the reading taken and the other one. In "-x²/2x > 1" the '/' is the fourth
    // character, hence 3, and the leading minus stays outside the stretch. In "1/2x/3x" the second
    // reading starts at the beginning again, because the whole of 1/2x is the left operand of the
    // second division. The empty lists cover forms where brackets, a written product sign or a
    // fraction sign settle the matter.
    const struct {
        std::string testo;
        std::vector<linguaggio::LetturaDubbia> dubbie;
    } casi[] = {
        {"1/2x > 1", {{1, "1/2x", "(1/2)·x", "1/(2x)"}}},
        {"3/4x < 1", {{1, "3/4x", "(3/4)·x", "3/(4x)"}}},
        {"1/(x+1)(x−1) > 0", {{1, "1/(x+1)(x−1)", "(1/(x+1))·(x−1)", "1/((x+1)(x−1))"}}},
        {"1 / 2 x(x + 1) ≤ 0", {{2, "1 / 2 x(x + 1)", "(1 / 2)·x(x + 1)", "1 / (2 x(x + 1))"}}},
        {"6 : 3x > 1", {{2, "6 : 3x", "(6 : 3)·x", "6 : (3x)"}}},
        {"-x²/2x > 1", {{3, "x²/2x", "(x²/2)·x", "x²/(2x)"}}},
        {"1/2x·3 > 1", {{1, "1/2x", "(1/2)·x", "1/(2x)"}}},
        {"1/2x/3x > 0",
         {{1, "1/2x", "(1/2)·x", "1/(2x)"}, {4, "1/2x/3x", "(1/2x/3)·x", "1/2x/(3x)"}}},
        {"x > 0; 1/2x < 1/3x",
         {{8, "1/2x", "(1/2)·x", "1/(2x)"}, {15, "1/3x", "(1/3)·x", "1/(3x)"}}},
        // The middle of a double inequality is read once.
        {"1 < 1/2x < 2", {{5, "1/2x", "(1/2)·x", "1/(2x)"}}},
        // A bracket's own reading comes after the one it stands in.
        {"1/(1/2x)x > 1",
         {{1, "1/(1/2x)x", "(1/(1/2x))·x", "1/((1/2x)x)"}, {4, "1/2x", "(1/2)·x", "1/(2x)"}}},
        {"(1/2)x > 1", {}},
        {"1/(2x) > 1", {}},
        {"1/2·x > 1", {}},
        {"½x > 1", {}},
        {"2x^(−1) + x/2 > 3x", {}},
        {"x^2/4 − 1 ≤ 0", {}},
    };
    for (const auto &c : casi) {
        const linguaggio::LetturaSistema l = linguaggio::leggisistema(c.testo);
        ASSERT_TRUE(std::holds_alternative<linguaggio::Sistema>(l)) << c.testo;
        // Refers into l, which lives for one turn of the loop, so it must not be kept beyond that
        // turn.
        const auto &dubbie = std::get<linguaggio::Sistema>(l).dubbie;
        // ASSERT and not EXPECT, because the loop below uses one index for both lists and would
        // run past the shorter one.
        ASSERT_EQ(dubbie.size(), c.dubbie.size()) << c.testo;
        for (std::size_t i = 0; i < dubbie.size(); ++i) {
            EXPECT_EQ(dubbie[i].colonna, c.dubbie[i].colonna) << c.testo;
            EXPECT_EQ(dubbie[i].scritto, c.dubbie[i].scritto) << c.testo;
            EXPECT_EQ(dubbie[i].letto, c.dubbie[i].letto) << c.testo;
            EXPECT_EQ(dubbie[i].altro, c.dubbie[i].altro) << c.testo;
        }
    }
    // The message is built from the stored strings alone, so it can be checked with a reading made
    // by hand. The column does not appear in it.
    EXPECT_EQ(scrittura::testoletturadubbia({1, "1/2x", "(1/2)·x", "1/(2x)"}),
              "1/2x letto come (1/2)·x: per 1/(2x) servono le parentesi");
}

// Bars that could pair in more than one way: the pairing with no number
// alone between bars and the fewest products next to a bar, said from the
// first bar; where two remain, the line refused with both.
TEST(Linguaggio, AccoppiaLeBarreComeUnMatematico) {
    // The column is that of the first bar in the side, not of the bar in doubt: in "1/2x + |3|x| −
    // 5| > 0" it is 7. In "|2|x| − 1|" the rejected pairing would leave 2 alone between bars. In
    // "|x| + |x|x| − 1| − |2|" both pairings have the lone 2, so products next to a bar are
    // counted: one in |x·|x| − 1|, two in |x|·x·| − 1|. The final true marks a reading about bars.
    const struct {
        std::string testo;
        std::vector<linguaggio::LetturaDubbia> dubbie;
    } casi[] = {
        {"|x − 4| + |3|x| − 5| < 7",
         {{0, "|x − 4| + |3|x| − 5|", "|x − 4| + |3·|x| − 5|", "|x − 4| + |3|·x·| − 5|", true}}},
        {"|2|x| − 1| < 3", {{0, "|2|x| − 1|", "|2·|x| − 1|", "|2|·x·| − 1|", true}}},
        {"|x|x| − 1| > 0", {{0, "|x|x| − 1|", "|x·|x| − 1|", "|x|·x·| − 1|", true}}},
        // A number alone between bars in every reading: the fewest products
        // next to a bar decide.
        {"|x| + |x|x| − 1| − |2| < 1",
         {{0, "|x| + |x|x| − 1| − |2|", "|x| + |x·|x| − 1| − |2|", "|x| + |x|·x·| − 1| − |2|",
           true}}},
        // After a division's reading, in the order of the text.
        {"1/2x + |3|x| − 5| > 0",
         {{1, "1/2x", "(1/2)·x", "1/(2x)"},
          {7, "|3|x| − 5|", "|3·|x| − 5|", "|3|·x·| − 5|", true}}},
        // Bars that pair in one way only.
        {"|x − 1||x + 2| < 3", {}},
        {"||x| − 1| < 2", {}},
        {"|x| + |x − 1| < 3", {}},
        {"|2·|x|| > 1", {}},
        {"3|x| − |x − 1| ≥ 2", {}},
    };
    for (const auto &c : casi) {
        const linguaggio::LetturaSistema l = linguaggio::leggisistema(c.testo);
        ASSERT_TRUE(std::holds_alternative<linguaggio::Sistema>(l)) << c.testo;
        const auto &dubbie = std::get<linguaggio::Sistema>(l).dubbie;
        ASSERT_EQ(dubbie.size(), c.dubbie.size()) << c.testo;
        for (std::size_t i = 0; i < dubbie.size(); ++i) {
            EXPECT_EQ(dubbie[i].colonna, c.dubbie[i].colonna) << c.testo;
            EXPECT_EQ(dubbie[i].scritto, c.dubbie[i].scritto) << c.testo;
            EXPECT_EQ(dubbie[i].letto, c.dubbie[i].letto) << c.testo;
            EXPECT_EQ(dubbie[i].altro, c.dubbie[i].altro) << c.testo;
            // Tells a doubt about bars from one about a division. In the case that has both kinds,
            // the division entry leaves the flag out and must compare as false.
            EXPECT_EQ(dubbie[i].barre, c.dubbie[i].barre) << c.testo;
        }
    }
    // The reading taken is the one said: |2·|x| − 1| as typed with the sign.
    const auto albero = [](const std::string &testo) {
        // Returns a copy of the first inequality, so it outlives the temporary result it is taken
        // from. A refused text makes std::get throw, which fails the test.
        return std::get<linguaggio::Sistema>(linguaggio::leggisistema(testo)).parti.at(0);
    };
    const linguaggio::Disequazione accoppiata = albero("|2|x| − 1| < 3");
    linguaggio::Disequazione esplicita = albero("|2·|x| − 1| < 3");
    // The path goes from the outer absolute value to the difference inside it, then to its first
    // term, the product 2·|x|. That product was typed with a sign here and without one in the
    // other text. stessoalbero tells the two apart, so the mark is set by hand to leave the
    // pairing as the only thing compared.
    esplicita.sinistra.figli.at(0).figli.at(0).implicito = true;
    EXPECT_TRUE(linguaggio::stessoalbero(accoppiata, esplicita));
    // A tie on both rules: |x·|x|·x| and |x|·x·|x| have two products next to a bar each, and
    // neither has a number alone between bars. The column is that of the second bar.
    const linguaggio::LetturaSistema ambigua = linguaggio::leggisistema("|x|x|x| > 1");
    ASSERT_TRUE(std::holds_alternative<Errore>(ambigua));
    EXPECT_EQ(std::get<Errore>(ambigua).colonna, 2U);
    EXPECT_EQ(std::get<Errore>(ambigua).messaggio,
              "barre ambigue: si legge |x·|x|·x| oppure |x|·x·|x|: i segni · dicono quale");
    // With the flag set, the sentence ends by asking for the signs · and not for brackets, since
    // brackets are what settles a division.
    EXPECT_EQ(scrittura::testoletturadubbia({0, "|2|x| − 1|", "|2·|x| − 1|", "|2|·x·| − 1|", true}),
              "|2|x| − 1| letto come |2·|x| − 1|: per |2|·x·| − 1| servono i segni ·");
}

// Each text stands exactly on a limit, and the table of refusals has the partner one step beyond
// it. When a limit changes, both places must change with it.
TEST(Linguaggio, AccettaFinoAiLimiti) {
    // Fifty brackets are accepted. "ParentesiOltreIlLimite" opens 51 and is refused at column 50,
    // the place of the last one opened.
    const std::string profonda = std::string(50, '(') + "x" + std::string(50, ')') + " > 0";
    EXPECT_EQ(coefficienti(ridotta(letta(profonda))), (std::vector<std::string>{"0", "1"}));
    // Thirty digits pass and "NumeroLungo" has 31. The number comes back with a minus because it
    // moves to the left side.
    const std::string trenta(30, '9');
    EXPECT_EQ(coefficienti(ridotta(letta("x > " + trenta))),
              (std::vector<std::string>{"-" + trenta, "1"}));
    // The 5 characters of "x > 0" and 995 spaces make exactly 1000. Trailing spaces count towards
    // the length, as "RigaLunga" shows with 996 of them.
    const std::string mille = "x > 0" + std::string(995, ' ');
    EXPECT_EQ(coefficienti(ridotta(letta(mille))), (std::vector<std::string>{"0", "1"}));
    // Degree 20 means 21 coefficients, since the constant term counts as well.
    EXPECT_EQ(ridotta(letta("x^20 > 0")).size(), 21U);
    // A number of 30 digits to the 20th, then its square: 1200 digits.
    const algebra::Intero grande = boost::multiprecision::pow(algebra::Intero(trenta), 40);
    // The power is taken in two steps because an exponent above 20 is refused. The number is just
    // under 10^30, so its 40th power is just under 10^1200 and has 1200 digits.
    EXPECT_EQ(coefficienti(ridotta(letta("x > (" + trenta + "^20)^2"))),
              (std::vector<std::string>{"-" + grande.str(), "1"}));
    // The limit applies to the degree of the product, not to its factors: 10 + 10 is accepted,
    // while x^10·x^11 is refused at the product sign.
    EXPECT_EQ(ridotta(letta("x^10·x^10 > 0")).size(), 21U);
}

TEST(Linguaggio, IndicaLaColonnaSulloSchermo) {
    const std::string testo = "x² − 2x ≥ y";
    const Errore e = rifiuto(testo);
    // The caret line has as many spaces as the column says. Ten spaces put it under 'y', counting
    // '²', '−' and '≥' as one cell each although they take several bytes.
    EXPECT_EQ(linguaggio::indicazione(testo, e.colonna), testo + "\n          ^\n");
    // A tab is shown as one space, so that the caret stays under its place.
    EXPECT_EQ(linguaggio::indicazione("x\t>\ty", 4), "x > y\n    ^\n");
    // What is not UTF-8 is shown as '?', one cell.
    EXPECT_EQ(linguaggio::indicazione("x \xff\xfe > 0", 5), "x ?? > 0\n     ^\n");
    // A byte-order mark before the line takes no cell.
    EXPECT_EQ(linguaggio::indicazione("\uFEFFx >> 1", 2), "x >> 1\n  ^\n");
    // A megabyte is cut where reading stopped.
    const std::string lunga = linguaggio::indicazione(std::string(1 << 20, 'x'), 1000);
    // The first 1000 characters are shown, then an ellipsis, and the caret at column 1000 stands
    // under that ellipsis. The output therefore stays short however long the input is.
    EXPECT_EQ(lunga, std::string(1000, 'x') + "…\n" + std::string(1000, ' ') + "^\n");
}

TEST(Linguaggio, ScriveComeLetto) {
    // The writer settles spacing and signs but keeps what was typed in the tree: the kind of
    // bracket, "1,50" with its final zero, and products without a sign. A leading plus leaves no
    // trace, so "+x − 1" comes back as "x − 1". In ASCII a root becomes a name and needs brackets,
    // so "∛x" is written "cbrt(x)", and "2√3x" becomes "2sqrt(3)x", which shows that x is outside
    // the root.
    const struct {
        std::string testo;
        std::string unicode;
        std::string ascii;
    } casi[] = {
        {"3x^2-2>x(x-1)", "3x² − 2 > x(x − 1)", "3x^2 - 2 > x(x - 1)"},
        {"[2(x+1)]^2>=0", "[2(x + 1)]² ≥ 0", "[2(x + 1)]^2 >= 0"},
        {"-x^2<{x}", "−x² < {x}", "-x^2 < {x}"},
        {"1/2x<=1,50", "1/2x ≤ 1,50", "1/2x <= 1,50"},
        {"2^3^2+x>0", "2^3² + x > 0", "2^3^2 + x > 0"},
        {"x*x×x·x ≤ x¹⁰", "x·x·x·x ≤ x¹⁰", "x*x*x*x <= x^10"},
        {"+x − 1 > 0", "x − 1 > 0", "x - 1 > 0"},
        {"|x-1|+sqrt(x+1)>=∛x", "|x − 1| + √(x + 1) ≥ ∛x", "|x - 1| + sqrt(x + 1) >= cbrt(x)"},
        {"2√3x > ||x|-1|(x)", "2√3x > ||x| − 1|(x)", "2sqrt(3)x > ||x| - 1|(x)"},
        {"|x-1||x+2|<3|x|", "|x − 1||x + 2| < 3|x|", "|x - 1||x + 2| < 3|x|"},
        {"√(2)²+√[x]^2>√√x", "√(2)² + √(x)² > √√x", "sqrt(2)^2 + sqrt(x)^2 > sqrt(sqrt(x))"},
        {"cbrt(x^2)≤|2·|x||", "∛(x²) ≤ |2·|x||", "cbrt(x^2) <= |2*|x||"},
    };
    for (const auto &c : casi) {
        const Disequazione d = letta(c.testo);
        EXPECT_EQ(scrittura::testodisequazione(d, true), c.unicode);
        EXPECT_EQ(scrittura::testodisequazione(d, false), c.ascii);
        // Read again, either text is the same tree.
        for (const bool unicode : {true, false}) {
            const std::string scritta = scrittura::testodisequazione(d, unicode);
            // The exact text alone would not show that it can be read back. This check proves that
            // the brackets written, or left out, do not change the meaning in either alphabet.
            EXPECT_TRUE(linguaggio::stessoalbero(d, letta(scritta))) << scritta;
        }
    }
}

// Covers the table of valid forms, where only the tree and the value matter and no written text is
// fixed in advance.
TEST(Linguaggio, RiletteDaCapoDannoLoStessoAlbero) {
    for (const Forma &f : forme) {
        const Disequazione d = letta(f.testo);
        for (const bool unicode : {true, false}) {
            const std::string scritta = scrittura::testodisequazione(d, unicode);
            const Disequazione riletta = letta(scritta);
            EXPECT_TRUE(linguaggio::stessoalbero(d, riletta)) << f.testo << " -> " << scritta;
            // A second check that does not rely on stessoalbero: if that comparison overlooked a
            // difference that changes the value, the coefficients would still disagree with the
            // table.
            EXPECT_EQ(coefficienti(ridotta(riletta)), f.polinomio) << scritta;
        }
    }
}

// Guards the round-trip tests, which would all pass if stessoalbero accepted everything. Each pair
// differs in one respect, and some have equal values: "(x)" and "[x]", "2x" and "2*x", "1,5" and
// "1.5" must still count as different trees.
TEST(Linguaggio, AlberiDiversiNonSonoUguali) {
    const struct {
        std::string a;
        std::string b;
    } coppie[] = {
        {"(x) > 0", "[x] > 0"}, {"2x > 0", "2*x > 0"},  {"1,5 > x", "1.5 > x"},
        {"x > 0", "x ≥ 0"},     {"x^2 > 0", "x^3 > 0"}, {"x + 1 > 0", "x - 1 > 0"},
        {"x > 0", "x > 0 + 0"}, {"-x > 0", "x > 0"},    {"x/2 > 0", "x*2 > 0"},
        {"x > 1", "x > 2"},     {"2x > 0", "x > 2x"},   {"√x > 0", "∛x > 0"},
        {"|x| > 0", "(x) > 0"}, {"|x| > 0", "√x > 0"},
    };
    // What may differ is spacing and the spelling of a sign, such as "^2" and "²" or ">=" and "≥".
    EXPECT_TRUE(linguaggio::stessoalbero(letta("x^2 >= 2(x+1)"), letta("x² ≥ 2(x + 1)")));
    // The brackets that hold the operand of a root are not kept as a bracket of their own, so
    // "cbrt[2]" equals "∛2", unlike "(x)" and "[x]" standing alone.
    EXPECT_TRUE(linguaggio::stessoalbero(letta("sqrt(x) > cbrt[2]"), letta("√x > ∛2")));
    for (const auto &c : coppie) {
        EXPECT_FALSE(linguaggio::stessoalbero(letta(c.a), letta(c.b))) << c.a << " / " << c.b;
    }
}

} // namespace

} // namespace test_linguaggio
