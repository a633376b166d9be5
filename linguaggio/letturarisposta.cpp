// The reader of an answer: its own tokens (the answer has words, ∪, ∞, ℝ,
// ≠ and roots that an inequality has not), the characters decoded as the
// language decodes them, every refusal through errore(); then a recursive
// descent over the tokens, which can go back: '(' starts an interval or a
// number ((1 + √5)/2 < x), and only reading on tells which.
#include "letturarisposta.h"

#include "lessico.h"
#include "polinomio.h"
#include "radici.h"
#include "teorianumeri.h"

#include <optional>
#include <utility>

namespace linguaggio {

namespace {

using algebra::Intero;
using algebra::Razionale;
using algebra::Reale;

enum class Segno {
    NUMERO,
    X,
    PIU,
    MENO,
    PER,
    DIVISO,
    ALLA,
    APICE,
    APERTA,
    CHIUSA,
    PUNTOEVIRGOLA,
    VIRGOLA,
    VERSO,
    UGUALE,
    DIVERSO,
    UNIONE,
    INFINITO,
    REALI,
    VUOTO,
    PEROGNI,
    APPARTIENE,
    NESSUNA,
    RADICE,
    ESSE,
    TOLTO, // '\'
    FINE,
};

struct Pezzetto {
    Segno segno = Segno::FINE;
    std::string testo; // as typed
    std::string cifre; // NUMERO and APICE: the digits, with the separator as typed
    char parentesi = 0;
    unsigned indice = 2; // RADICE
    algebra::Verso verso = algebra::MAGGIORE;
    std::size_t colonna = 0;
    std::size_t byte = 0; // where it starts in the text
};

bool cifra(char32_t c) {
    return c >= '0' && c <= '9';
}

bool lettera(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int apicedi(char32_t c) {
    switch (c) {
    case U'\u2070':
        return 0;
    case U'\u00B9':
        return 1;
    case U'\u00B2':
        return 2;
    case U'\u00B3':
        return 3;
    default:
        return c >= U'\u2074' && c <= U'\u2079' ? static_cast<int>(c - U'\u2070') : -1;
    }
}

struct Scorri {
    std::string_view testo;
    std::size_t posizione = 0;
    std::size_t colonna = 0;

    bool fine() const {
        return posizione >= testo.size();
    }
    Carattere guarda() const {
        if (colonna == MASSIMOCARATTERI) {
            errore(colonna,
                   "troppo lungo (al massimo " + std::to_string(MASSIMOCARATTERI) + " caratteri)");
        }
        const Carattere c = decodifica(testo, posizione);
        if (c.lunghezza == 0) {
            errore(colonna, "testo non valido in UTF-8");
        }
        return c;
    }
    void salta(const Carattere &c) {
        posizione += c.lunghezza;
        ++colonna;
    }
};

void numerotipato(Scorri &s, Pezzetto &p) {
    bool decimali = false;
    std::size_t quante = 0;
    while (!s.fine()) {
        const Carattere c = s.guarda();
        if (cifra(c.codice)) {
            if (++quante > MASSIMECIFRE) {
                errore(p.colonna, "numero troppo lungo (al massimo " +
                                      std::to_string(MASSIMECIFRE) + " cifre)");
            }
            p.cifre += static_cast<char>(c.codice);
            s.salta(c);
            continue;
        }
        // A separator is decimal only with a digit right after it: in
        // (1, 5) the comma stands between the ends.
        if (!decimali && (c.codice == '.' || c.codice == ',') && s.posizione + 1 < s.testo.size() &&
            cifra(static_cast<unsigned char>(s.testo[s.posizione + 1]))) {
            decimali = true;
            p.cifre += static_cast<char>(c.codice);
            s.salta(c);
            continue;
        }
        break;
    }
    p.segno = Segno::NUMERO;
}

// A word: one of the few the answer has, the two-word ones joined.
void parola(Scorri &s, Pezzetto &p, std::vector<Pezzetto> &letti) {
    std::string w;
    while (!s.fine() && lettera(s.guarda().codice)) {
        w += static_cast<char>(s.guarda().codice);
        s.salta(s.guarda());
    }
    std::string minuscola = w;
    for (char &c : minuscola) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // The word before, when this one ends a pair.
    Pezzetto *prima = letti.empty() ? nullptr : &letti.back();
    const auto dopo = [&](const char *parola) {
        return prima != nullptr && prima->segno == Segno::FINE && prima->testo == parola;
    };
    if (w == "x" || w == "X") {
        if (dopo("nessun") || dopo("nessuna")) {
            prima->segno = Segno::NESSUNA;
            p.segno = Segno::FINE;
            p.testo.clear();
            return;
        }
        p.segno = Segno::X;
    } else if (w == "R") {
        p.segno = Segno::REALI;
    } else if (w == "S") {
        p.segno = Segno::ESSE;
    } else if (w == "U" || minuscola == "o" || minuscola == "oppure") {
        p.segno = Segno::UNIONE;
    } else if (minuscola == "oo" || minuscola == "infinito" || minuscola == "inf") {
        p.segno = Segno::INFINITO;
    } else if (minuscola == "sqrt") {
        p.segno = Segno::RADICE;
    } else if (minuscola == "cbrt") {
        p.segno = Segno::RADICE;
        p.indice = 3;
    } else if (minuscola == "impossibile") {
        p.segno = Segno::NESSUNA;
    } else if (minuscola == "ogni" && dopo("per")) {
        prima->segno = Segno::PEROGNI;
        p.testo.clear();
        return;
    } else if (minuscola == "soluzione" && dopo("nessuna")) {
        prima->segno = Segno::NESSUNA;
        p.testo.clear();
        return;
    } else if (minuscola == "per" || minuscola == "nessun" || minuscola == "nessuna") {
        // Waits for its second word; alone it is refused below.
        p.segno = Segno::FINE;
        p.testo = minuscola;
        return;
    } else {
        errore(p.colonna, "parola non prevista '" + w + "'");
    }
    p.testo = w;
}

// A run of relation signs, read whole so that >> and => are refused as one.
void relazione(Scorri &s, Pezzetto &p) {
    std::string r;
    while (!s.fine()) {
        const char32_t c = s.guarda().codice;
        if (c != '<' && c != '>' && c != '=' && c != '!') {
            break;
        }
        r += static_cast<char>(c);
        s.salta(s.guarda());
    }
    p.testo = r;
    static const std::pair<const char *, algebra::Verso> versi[] = {
        {">", algebra::MAGGIORE},        {"<", algebra::MINORE},
        {">=", algebra::MAGGIOREUGUALE}, {"<=", algebra::MINOREUGUALE},
        {"=<", algebra::MINOREUGUALE},
    };
    for (const auto &[scritto, verso] : versi) {
        if (r == scritto) {
            p.segno = Segno::VERSO;
            p.verso = verso;
            return;
        }
    }
    if (r == "=" || r == "==") {
        p.segno = Segno::UGUALE;
    } else if (r == "!=" || r == "<>") {
        p.segno = Segno::DIVERSO;
    } else {
        errore(p.colonna, "verso non valido '" + r + "'");
    }
}

std::vector<Pezzetto> pezzetti(std::string_view testo) {
    Scorri s{testo};
    std::vector<Pezzetto> letti;
    while (true) {
        while (!s.fine() && (s.guarda().codice == ' ' || s.guarda().codice == '\t')) {
            s.salta(s.guarda());
        }
        Pezzetto p;
        p.colonna = s.colonna;
        p.byte = s.posizione;
        if (s.fine()) {
            for (const Pezzetto &l : letti) {
                if (l.segno == Segno::FINE) {
                    errore(l.colonna, "'" + l.testo +
                                          "' da solo: si scrive \"per ogni x\", "
                                          "\"nessuna soluzione\" o \"nessun x\"");
                }
            }
            letti.push_back(p);
            return letti;
        }
        const Carattere c = s.guarda();
        const char32_t k = c.codice;
        if (cifra(k)) {
            numerotipato(s, p);
        } else if (lettera(k)) {
            parola(s, p, letti);
            if (p.segno == Segno::FINE && p.testo.empty()) {
                continue;
            }
        } else if (k == '<' || k == '>' || k == '=' || k == '!') {
            relazione(s, p);
        } else if (apicedi(k) >= 0) {
            while (!s.fine() && apicedi(s.guarda().codice) >= 0) {
                p.cifre += static_cast<char>('0' + apicedi(s.guarda().codice));
                s.salta(s.guarda());
            }
            // ⁵√2: the index of a root, as the program writes it.
            if (!s.fine() && s.guarda().codice == U'\u221A') {
                s.salta(s.guarda());
                p.segno = Segno::RADICE;
                p.indice = static_cast<unsigned>(std::stoul(p.cifre.substr(0, 3)));
            } else {
                p.segno = Segno::APICE;
            }
        } else {
            s.salta(c);
            switch (k) {
            case '+':
                p.segno = Segno::PIU;
                break;
            case '-':
            case U'\u2212':
                p.segno = Segno::MENO;
                break;
            case '*':
            case U'\u00B7':
            case U'\u00D7':
                p.segno = Segno::PER;
                break;
            case '/':
                p.segno = Segno::DIVISO;
                break;
            case '^':
                p.segno = Segno::ALLA;
                break;
            case '(':
            case '[':
            case '{':
                p.segno = Segno::APERTA;
                p.parentesi = static_cast<char>(k);
                break;
            case ')':
            case ']':
            case '}':
                p.segno = Segno::CHIUSA;
                p.parentesi = static_cast<char>(k);
                break;
            case ';':
                p.segno = Segno::PUNTOEVIRGOLA;
                break;
            case ',':
                p.segno = Segno::VIRGOLA;
                break;
            case '\\':
                p.segno = Segno::TOLTO;
                break;
            case U'\u2265':
                p.segno = Segno::VERSO;
                p.verso = algebra::MAGGIOREUGUALE;
                break;
            case U'\u2264':
                p.segno = Segno::VERSO;
                p.verso = algebra::MINOREUGUALE;
                break;
            case U'\u2260':
                p.segno = Segno::DIVERSO;
                break;
            case U'\u222A':
            case U'\u2228':
                p.segno = Segno::UNIONE;
                break;
            case U'\u221E':
                p.segno = Segno::INFINITO;
                break;
            case U'\u211D':
                p.segno = Segno::REALI;
                break;
            case U'\u2205':
            case U'\u00D8':
                p.segno = Segno::VUOTO;
                break;
            case U'\u2200':
                p.segno = Segno::PEROGNI;
                break;
            case U'\u2208':
                p.segno = Segno::APPARTIENE;
                break;
            case U'\u221A':
                p.segno = Segno::RADICE;
                break;
            case U'\u221B':
                p.segno = Segno::RADICE;
                p.indice = 3;
                break;
            case U'\u221C':
                p.segno = Segno::RADICE;
                p.indice = 4;
                break;
            default:
                errore(p.colonna, "carattere non previsto '" +
                                      std::string(testo.substr(p.byte, c.lunghezza)) + "'");
            }
        }
        if (p.testo.empty()) {
            p.testo = std::string(testo.substr(p.byte, s.posizione - p.byte));
        }
        letti.push_back(std::move(p));
    }
}

// ---- Numbers: a + b√r, or c times the n-th root of m (n >= 3) ----

struct Numero {
    Razionale a;
    Razionale b; // 0 when rational
    Intero r;    // square-free > 1 when b != 0
    // c · ⁿ√m, n >= 3: a, b and r are then unused.
    bool radicale = false;
    Razionale c;
    unsigned n = 3;
    Razionale m;
};

bool erazionale(const Numero &x) {
    return !x.radicale && x.b == 0;
}

Numero razionaledi(const Razionale &x) {
    Numero n;
    n.a = x;
    return n;
}

Razionale cifredi(const std::string &cifre) {
    Intero n = 0;
    Intero scala = 1;
    bool decimali = false;
    for (const char c : cifre) {
        if (c == '.' || c == ',') {
            decimali = true;
        } else {
            n = n * 10 + (c - '0');
            if (decimali) {
                scala *= 10;
            }
        }
    }
    return algebra::frazione(n, scala);
}

Razionale potenzadi(const Razionale &x, unsigned k) {
    return algebra::frazione(boost::multiprecision::pow(numerator(x), k),
                             boost::multiprecision::pow(denominator(x), k));
}

// The real n-th root of t (t >= 0 when n is even), as a Reale; `minore`
// asks for the negative one of an even index.
Reale radicereale(unsigned n, const Razionale &t, bool minore) {
    if (t == 0) {
        return algebra::razionale(0);
    }
    const Intero p = abs(numerator(t));
    const Intero q = denominator(t);
    const Intero sotto = p * boost::multiprecision::pow(q, n - 1);
    const Intero k = algebra::radicekesima(sotto, n);
    if (boost::multiprecision::pow(k, n) == sotto) {
        Razionale v = algebra::frazione(k, q);
        return algebra::razionale(t < 0 || minore ? Razionale(-v) : v);
    }
    // q xⁿ − t q: the number is its only real root, or one of two.
    algebra::Polinomio polinomio;
    std::vector<Razionale> coefficienti(n + 1, Razionale(0));
    coefficienti[0] = t < 0 ? Razionale(p) : Razionale(-p);
    coefficienti[n] = q;
    polinomio = algebra::Polinomio(coefficienti.begin(), coefficienti.end());
    const algebra::Radicireali radici = algebra::radicireali(algebra::Fattore{polinomio, 1});
    return minore ? radici.radici.front() : radici.radici.back();
}

Reale realedi(const Numero &x) {
    if (x.radicale) {
        if (x.n % 2 == 1) {
            const Razionale t = potenzadi(x.c, x.n) * x.m;
            return radicereale(x.n, t, false);
        }
        return radicereale(x.n, potenzadi(abs(x.c), x.n) * x.m, x.c < 0);
    }
    if (x.b == 0) {
        return algebra::razionale(x.a);
    }
    const Intero d = boost::multiprecision::lcm(denominator(x.a), denominator(x.b));
    const Intero p = numerator(x.a) * (d / denominator(x.a));
    const Intero q = numerator(x.b) * (d / denominator(x.b));
    return algebra::irrazionale(p, q, x.r, d);
}

[[noreturn]] void nonprevisto(std::size_t colonna) {
    errore(colonna, "forma di numero non prevista: si scrivono frazioni, decimali, radici "
                    "come √2, 3√2/2, (1 − √5)/2, ∛2 o 2^(1/3)");
}

Numero somma(const Numero &x, const Numero &y, int segno, std::size_t colonna) {
    if (x.radicale || y.radicale) {
        if (erazionale(x) && x.a == 0) {
            Numero z = y;
            z.c *= segno;
            return z;
        }
        if (erazionale(y) && y.a == 0) {
            return x;
        }
        nonprevisto(colonna);
    }
    if (x.b != 0 && y.b != 0 && x.r != y.r) {
        nonprevisto(colonna);
    }
    Numero z;
    z.a = x.a + segno * y.a;
    z.b = x.b + segno * y.b;
    z.r = z.b == 0 ? Intero(0) : (x.b != 0 ? x.r : y.r);
    return z;
}

Numero prodotto(const Numero &x, const Numero &y, std::size_t colonna) {
    if (x.radicale || y.radicale) {
        const Numero &radice = x.radicale ? x : y;
        const Numero &altro = x.radicale ? y : x;
        if (!erazionale(altro)) {
            nonprevisto(colonna);
        }
        Numero z = radice;
        z.c *= altro.a;
        if (z.c == 0) {
            return razionaledi(0);
        }
        return z;
    }
    if (x.b != 0 && y.b != 0 && x.r != y.r) {
        nonprevisto(colonna);
    }
    const Intero r = x.b != 0 ? x.r : y.r;
    Numero z;
    z.a = x.a * y.a + x.b * y.b * r;
    z.b = x.a * y.b + x.b * y.a;
    z.r = z.b == 0 ? Intero(0) : r;
    return z;
}

Numero quoziente(const Numero &x, const Numero &y, std::size_t colonna) {
    if (y.radicale) {
        nonprevisto(colonna);
    }
    // (a + b√r)/(c + d√r) = (a + b√r)(c − d√r)/(c² − d² r)
    const Razionale norma = y.a * y.a - y.b * y.b * y.r;
    if (norma == 0) {
        errore(colonna, "divisione per zero");
    }
    Numero coniugato = y;
    coniugato.b = -y.b;
    Numero z = prodotto(x, coniugato, colonna);
    const Numero inverso = razionaledi(Razionale(1) / norma);
    return prodotto(z, inverso, colonna);
}

// The n-th root of x, rational.
Numero radicedi(const Numero &x, unsigned n, std::size_t colonna) {
    if (!erazionale(x)) {
        nonprevisto(colonna);
    }
    if (n < 2 || n > MASSIMOESPONENTE) {
        errore(colonna, "indice di radice non previsto");
    }
    if (x.a < 0 && n % 2 == 0) {
        errore(colonna, "radice di indice pari di un numero negativo");
    }
    if (n > 2) {
        Numero z;
        z.radicale = true;
        z.c = 1;
        z.n = n;
        z.m = x.a;
        const Reale v = radicereale(n, x.a, false);
        if (algebra::erazionale(v)) {
            return razionaledi(algebra::frazione(v.p, v.d));
        }
        return z;
    }
    // √(p/q) = √(pq)/q = k√r/q.
    const Intero pq = numerator(x.a) * denominator(x.a);
    if (pq == 0) {
        return razionaledi(0);
    }
    const algebra::Quadrato quadrato = algebra::quadratolibero(pq);
    const Razionale fuori = algebra::frazione(quadrato.k, denominator(x.a));
    if (quadrato.r == 1) {
        return razionaledi(fuori);
    }
    Numero z;
    z.b = fuori;
    z.r = quadrato.r;
    return z;
}

// x^e, for a rational exponent: k, or p/n as the n-th root of x^p.
Numero elevato(const Numero &x, const Razionale &e, std::size_t colonna) {
    const Intero p = numerator(e);
    const Intero n = denominator(e);
    if (p < 0 || p > MASSIMOESPONENTE || n > MASSIMOESPONENTE) {
        errore(colonna, "esponente non previsto");
    }
    const auto k = static_cast<unsigned>(p);
    if (n != 1) {
        if (!erazionale(x)) {
            nonprevisto(colonna);
        }
        return radicedi(razionaledi(potenzadi(x.a, k)), static_cast<unsigned>(n), colonna);
    }
    if (k == 0) {
        if (erazionale(x) && x.a == 0) {
            errore(colonna, "0 elevato a 0 non ha valore");
        }
        return razionaledi(1);
    }
    if (x.radicale && k != 1) {
        nonprevisto(colonna);
    }
    Numero z = x;
    for (unsigned i = 1; i < k; ++i) {
        z = prodotto(z, x, colonna);
    }
    return z;
}

// ---- The reader ----

struct Lettore {
    std::vector<Pezzetto> p;
    std::size_t i = 0;
    unsigned livello = 0;
    std::string_view testo;
    // An interval's first end read and no separator after it: the '(' was
    // perhaps a number's bracket ((1 + √5)/2 < x).
    bool senzaseparatore = false;
};

const Pezzetto &ora(const Lettore &l) {
    return l.p[l.i];
}

bool e(const Lettore &l, Segno s) {
    return ora(l).segno == s;
}

bool chiusa(const Lettore &l, char c) {
    return e(l, Segno::CHIUSA) && ora(l).parentesi == c;
}

bool aperta(const Lettore &l, char c) {
    return e(l, Segno::APERTA) && ora(l).parentesi == c;
}

[[noreturn]] void atteso(const Lettore &l, const std::string &cosa) {
    if (e(l, Segno::FINE)) {
        errore(ora(l).colonna, "manca " + cosa);
    }
    errore(ora(l).colonna, "'" + ora(l).testo + "' qui non va: serve " + cosa);
}

void entra(Lettore &l) {
    if (++l.livello > MASSIMAPROFONDITA) {
        errore(ora(l).colonna, "troppe parentesi una dentro l'altra (al massimo " +
                                   std::to_string(MASSIMAPROFONDITA) + ")");
    }
}

Numero numespr(Lettore &l);

// The exponent of a number: an integer, or a fraction between brackets.
Razionale esponentedi(Lettore &l) {
    if (e(l, Segno::NUMERO)) {
        const Razionale v = cifredi(ora(l).cifre);
        ++l.i;
        return v;
    }
    if (aperta(l, '(')) {
        const std::size_t colonna = ora(l).colonna;
        const Numero v = numespr(l);
        if (!erazionale(v)) {
            errore(colonna, "esponente non previsto");
        }
        return v.a;
    }
    atteso(l, "l'esponente");
}

// numbase := NUMERO | '(' numespr ')' | radice numfatt
Numero numfatt(Lettore &l);

Numero numbase(Lettore &l) {
    const Pezzetto &g = ora(l);
    if (e(l, Segno::NUMERO)) {
        ++l.i;
        return razionaledi(cifredi(g.cifre));
    }
    if (e(l, Segno::RADICE)) {
        const unsigned n = g.indice;
        const std::size_t colonna = g.colonna;
        ++l.i;
        entra(l);
        const Numero sotto = numfatt(l);
        --l.livello;
        return radicedi(sotto, n, colonna);
    }
    if (aperta(l, '(')) {
        entra(l);
        ++l.i;
        Numero v = numespr(l);
        if (!chiusa(l, ')')) {
            atteso(l, "')'");
        }
        ++l.i;
        --l.livello;
        return v;
    }
    atteso(l, "un numero");
}

Numero numfatt(Lettore &l) {
    Numero b = numbase(l);
    if (e(l, Segno::ALLA)) {
        const std::size_t colonna = ora(l).colonna;
        ++l.i;
        return elevato(b, esponentedi(l), colonna);
    }
    if (e(l, Segno::APICE)) {
        const std::size_t colonna = ora(l).colonna;
        const Razionale k = cifredi(ora(l).cifre);
        ++l.i;
        return elevato(b, k, colonna);
    }
    return b;
}

Numero numtermine(Lettore &l) {
    Numero t = numfatt(l);
    while (true) {
        const std::size_t colonna = ora(l).colonna;
        if (e(l, Segno::PER) || e(l, Segno::DIVISO)) {
            const bool per = e(l, Segno::PER);
            ++l.i;
            const Numero f = numfatt(l);
            t = per ? prodotto(t, f, colonna) : quoziente(t, f, colonna);
        } else if (e(l, Segno::RADICE) || aperta(l, '(')) {
            t = prodotto(t, numfatt(l), colonna);
        } else {
            return t;
        }
    }
}

Numero numespr(Lettore &l) {
    Numero s;
    const std::size_t colonna = ora(l).colonna;
    if (e(l, Segno::MENO)) {
        ++l.i;
        s = prodotto(razionaledi(-1), numtermine(l), colonna);
    } else {
        if (e(l, Segno::PIU)) {
            ++l.i;
        }
        s = numtermine(l);
    }
    while (e(l, Segno::PIU) || e(l, Segno::MENO)) {
        const int segno = e(l, Segno::PIU) ? 1 : -1;
        const std::size_t dove = ora(l).colonna;
        ++l.i;
        s = somma(s, numtermine(l), segno, dove);
    }
    return s;
}

// A number, with its text as typed.
Limite numero(Lettore &l) {
    const std::size_t inizio = ora(l).byte;
    const Numero v = numespr(l);
    Limite limite;
    limite.infinito = false;
    limite.valore = realedi(v);
    std::string testo(l.testo.substr(inizio, ora(l).byte - inizio));
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\t')) {
        testo.pop_back();
    }
    limite.testo = std::move(testo);
    return limite;
}

// estremo := [ '+' | '−' ] '∞' | numero; `primo` for the start of an
// interval, where only −∞ goes.
Limite estremo(Lettore &l, bool primo) {
    std::size_t k = l.i;
    int segno = 0;
    if (e(l, Segno::PIU) || e(l, Segno::MENO)) {
        segno = e(l, Segno::PIU) ? 1 : -1;
        ++k;
    }
    if (l.p[k].segno != Segno::INFINITO) {
        return numero(l);
    }
    const std::size_t colonna = ora(l).colonna;
    if (primo ? segno != -1 : segno == -1) {
        errore(colonna, primo ? "all'inizio di un intervallo va −∞"
                              : "alla fine di un "
                                "intervallo va +∞");
    }
    l.i = k + 1;
    return Limite{};
}

void ordinati(const Limite &a, const Limite &b, std::size_t colonna) {
    if (a.infinito || b.infinito) {
        return;
    }
    const int c = algebra::confronta(a.valore, b.valore);
    if (c > 0) {
        errore(colonna, "estremi in ordine inverso: prima va il più piccolo");
    }
    if (c == 0 && !(a.chiuso && b.chiuso)) {
        errore(colonna, "intervallo senza punti: un punto solo si scrive {" + a.testo + "}");
    }
}

// intervallo := ( '(' | '[' | ']' ) estremo ( ';' | ',' ) estremo ( ')' | ']' | '[' )
Tratto intervallo(Lettore &l) {
    const std::size_t colonna = ora(l).colonna;
    const std::size_t partenza = l.i;
    const bool chiusoinizio = aperta(l, '[');
    ++l.i;
    Tratto t;
    t.inizio = estremo(l, true);
    if (!e(l, Segno::PUNTOEVIRGOLA) && !e(l, Segno::VIRGOLA)) {
        // (1,5): the comma read as decimal stood between the ends.
        if (e(l, Segno::CHIUSA) || aperta(l, '[')) {
            std::size_t conlavirgola = l.p.size();
            int quanti = 0;
            for (std::size_t k = partenza + 1; k < l.i; ++k) {
                if (l.p[k].segno == Segno::NUMERO && l.p[k].cifre.find(',') != std::string::npos) {
                    conlavirgola = k;
                    ++quanti;
                }
            }
            if (quanti == 1) {
                const Pezzetto n = l.p[conlavirgola];
                const std::size_t v = n.cifre.find(',');
                Pezzetto sinistra = n;
                sinistra.cifre = n.cifre.substr(0, v);
                sinistra.testo = sinistra.cifre;
                Pezzetto virgola;
                virgola.segno = Segno::VIRGOLA;
                virgola.testo = ",";
                virgola.colonna = n.colonna + v;
                virgola.byte = n.byte + v;
                Pezzetto destra = n;
                destra.cifre = n.cifre.substr(v + 1);
                destra.testo = destra.cifre;
                destra.colonna = n.colonna + v + 1;
                destra.byte = n.byte + v + 1;
                l.p[conlavirgola] = sinistra;
                l.p.insert(l.p.begin() + static_cast<std::ptrdiff_t>(conlavirgola) + 1,
                           {virgola, destra});
                l.i = partenza;
                return intervallo(l);
            }
        }
        l.senzaseparatore = true;
        atteso(l, "';' tra gli estremi");
    }
    ++l.i;
    t.fine = estremo(l, false);
    if (!e(l, Segno::CHIUSA) && !aperta(l, '[')) {
        atteso(l, "la parentesi che chiude l'intervallo");
    }
    if (chiusa(l, '}')) {
        atteso(l, "')' o ']'");
    }
    const bool chiusofine = chiusa(l, ']');
    ++l.i;
    t.inizio.chiuso = chiusoinizio && !t.inizio.infinito;
    t.fine.chiuso = chiusofine && !t.fine.infinito;
    ordinati(t.inizio, t.fine, colonna);
    return t;
}

Tratto punto(const Limite &x) {
    Tratto t{x, x};
    t.inizio.chiuso = true;
    t.fine.chiuso = true;
    return t;
}

// punti := '{' numero { ( ';' | ',' ) numero } '}'
void punti(Lettore &l, std::vector<Tratto> &tratti) {
    ++l.i;
    while (true) {
        tratti.push_back(punto(numero(l)));
        if (chiusa(l, '}')) {
            ++l.i;
            return;
        }
        if (!e(l, Segno::PUNTOEVIRGOLA) && !e(l, Segno::VIRGOLA)) {
            atteso(l, "'}'");
        }
        ++l.i;
    }
}

Tratto tutta() {
    return Tratto{};
}

// Every number but these points.
void tranne(std::vector<Limite> esclusi, std::vector<Tratto> &tratti) {
    std::sort(esclusi.begin(), esclusi.end(), [](const Limite &a, const Limite &b) {
        return algebra::confronta(a.valore, b.valore) < 0;
    });
    Limite inizio;
    for (Limite &x : esclusi) {
        x.chiuso = false;
        tratti.push_back(Tratto{inizio, x});
        inizio = x;
    }
    tratti.push_back(Tratto{inizio, Limite{}});
}

bool minore(algebra::Verso v) {
    return v == algebra::MINORE || v == algebra::MINOREUGUALE;
}

bool largo(algebra::Verso v) {
    return v == algebra::MINOREUGUALE || v == algebra::MAGGIOREUGUALE;
}

// x verso n: the stretch it names.
Tratto lato(algebra::Verso v, Limite n) {
    n.chiuso = largo(v);
    Tratto t;
    if (minore(v)) {
        t.fine = std::move(n);
    } else {
        t.inizio = std::move(n);
    }
    return t;
}

// condizione := 'x' ( verso | '=' | '≠' ) numero | numero verso 'x' [ verso numero ]
void condizione(Lettore &l, std::vector<Tratto> &tratti) {
    if (e(l, Segno::X)) {
        ++l.i;
        const Pezzetto r = ora(l);
        if (r.segno != Segno::VERSO && r.segno != Segno::UGUALE && r.segno != Segno::DIVERSO) {
            atteso(l, "un verso (<, >, ≤, ≥, =, ≠) dopo x");
        }
        ++l.i;
        const Limite n = numero(l);
        if (r.segno == Segno::UGUALE) {
            tratti.push_back(punto(n));
        } else if (r.segno == Segno::DIVERSO) {
            tranne({n}, tratti);
        } else {
            tratti.push_back(lato(r.verso, n));
        }
        return;
    }
    const std::size_t colonna = ora(l).colonna;
    const Limite a = numero(l);
    if (!e(l, Segno::VERSO)) {
        atteso(l, "un verso (<, >, ≤, ≥)");
    }
    const algebra::Verso primo = ora(l).verso;
    ++l.i;
    if (!e(l, Segno::X)) {
        atteso(l, "x");
    }
    ++l.i;
    // a < x is x > a.
    const algebra::Verso girato = algebra::specchio(primo);
    if (!e(l, Segno::VERSO)) {
        tratti.push_back(lato(girato, a));
        return;
    }
    const algebra::Verso secondo = ora(l).verso;
    if (minore(primo) != minore(secondo)) {
        errore(ora(l).colonna,
               "versi opposti: in una doppia disuguaglianza vanno nello stesso senso");
    }
    ++l.i;
    const Limite b = numero(l);
    Tratto t;
    Tratto da = lato(girato, a);
    Tratto fino = lato(secondo, b);
    if (minore(primo)) {
        t = Tratto{da.inizio, fino.fine};
    } else {
        t = Tratto{fino.inizio, da.fine};
    }
    ordinati(t.inizio, t.fine, colonna);
    tratti.push_back(std::move(t));
}

// A '(' that starts a piece: an interval, or a condition whose number
// starts with a bracket, when the interval ends without its separator.
void tondaaperta(Lettore &l, std::vector<Tratto> &tratti) {
    const std::size_t partenza = l.i;
    const std::vector<Pezzetto> copia = l.p;
    const unsigned livello = l.livello;
    try {
        l.senzaseparatore = false;
        tratti.push_back(intervallo(l));
    } catch (const Fallimento &) {
        if (!l.senzaseparatore) {
            throw;
        }
        l.i = partenza;
        l.p = copia;
        l.livello = livello;
        condizione(l, tratti);
    }
}

// pezzo := [ 'x' '∈' ] ( intervallo | punti | ℝ ) | condizione
void pezzo(Lettore &l, std::vector<Tratto> &tratti) {
    if (e(l, Segno::X) && l.p[l.i + 1].segno == Segno::APPARTIENE) {
        l.i += 2;
        if (e(l, Segno::REALI)) {
            ++l.i;
            tratti.push_back(tutta());
        } else if (aperta(l, '{')) {
            punti(l, tratti);
        } else if (e(l, Segno::APERTA) || chiusa(l, ']')) {
            tratti.push_back(intervallo(l));
        } else {
            atteso(l, "un intervallo");
        }
        return;
    }
    if (aperta(l, '{')) {
        punti(l, tratti);
    } else if (aperta(l, '(')) {
        tondaaperta(l, tratti);
    } else if (e(l, Segno::APERTA) || chiusa(l, ']')) {
        tratti.push_back(intervallo(l));
    } else {
        condizione(l, tratti);
    }
}

bool finito(const Lettore &l) {
    return e(l, Segno::FINE);
}

void allafine(const Lettore &l) {
    if (!finito(l)) {
        atteso(l, "la fine della risposta, o ∪ e un altro pezzo");
    }
}

// insieme := vuoto | tutti | pezzo { unione pezzo }
std::vector<Tratto> insieme(Lettore &l) {
    std::vector<Tratto> tratti;
    if (e(l, Segno::VUOTO) || e(l, Segno::NESSUNA) ||
        (aperta(l, '{') && l.p[l.i + 1].segno == Segno::CHIUSA && l.p[l.i + 1].parentesi == '}')) {
        l.i += e(l, Segno::APERTA) ? 2 : 1;
        allafine(l);
        return tratti;
    }
    if (e(l, Segno::REALI)) {
        ++l.i;
        if (e(l, Segno::MENO) || e(l, Segno::TOLTO)) {
            ++l.i;
            if (!aperta(l, '{')) {
                atteso(l, "'{' con i punti esclusi");
            }
            std::vector<Tratto> esclusi;
            punti(l, esclusi);
            std::vector<Limite> limiti;
            for (const Tratto &t : esclusi) {
                limiti.push_back(t.inizio);
            }
            tranne(limiti, tratti);
        } else {
            tratti.push_back(tutta());
        }
        allafine(l);
        return tratti;
    }
    if (e(l, Segno::PEROGNI)) {
        ++l.i;
        if (e(l, Segno::X)) {
            ++l.i;
            if (e(l, Segno::APPARTIENE)) {
                ++l.i;
                if (!e(l, Segno::REALI)) {
                    atteso(l, "ℝ");
                }
                ++l.i;
            } else if (e(l, Segno::DIVERSO)) {
                ++l.i;
                tranne({numero(l)}, tratti);
                allafine(l);
                return tratti;
            }
        }
        tratti.push_back(tutta());
        allafine(l);
        return tratti;
    }
    pezzo(l, tratti);
    while (e(l, Segno::UNIONE)) {
        ++l.i;
        pezzo(l, tratti);
    }
    allafine(l);
    return tratti;
}

// Whether the tokens can only be an answer's set, never an inequality of
// the language: a sign or word of sets, or no relation at all.
bool insiemistico(const std::vector<Pezzetto> &p) {
    bool verso = false;
    for (const Pezzetto &g : p) {
        switch (g.segno) {
        case Segno::VERSO:
            verso = true;
            break;
        case Segno::UNIONE:
        case Segno::INFINITO:
        case Segno::REALI:
        case Segno::VUOTO:
        case Segno::PEROGNI:
        case Segno::APPARTIENE:
        case Segno::NESSUNA:
        case Segno::DIVERSO:
        case Segno::UGUALE:
        case Segno::ESSE:
        case Segno::VIRGOLA:
        case Segno::TOLTO:
            return true;
        default:
            break;
        }
    }
    return !verso;
}

std::vector<Tratto> leggiinsieme(std::string_view testo, std::vector<Pezzetto> p) {
    Lettore l;
    l.testo = testo;
    l.p = std::move(p);
    if (e(l, Segno::ESSE)) {
        ++l.i;
        if (!e(l, Segno::UGUALE)) {
            atteso(l, "'=' dopo S");
        }
        ++l.i;
    }
    if (finito(l)) {
        errore(ora(l).colonna, "manca la risposta");
    }
    return insieme(l);
}

} // namespace

LetturaRisposta leggirisposta(std::string_view testo) {
    Errore comeinsieme;
    bool solodiinsiemi = false;
    try {
        std::vector<Pezzetto> p = pezzetti(testo);
        solodiinsiemi = insiemistico(p);
        Risposta r;
        r.tratti = leggiinsieme(testo, std::move(p));
        return r;
    } catch (const Fallimento &f) {
        comeinsieme = f.errore;
    }
    // Not a set: a step of the working, if it reads as an inequality. Of
    // the two refusals the one that read further, unless only a set could
    // be meant.
    const LetturaSistema lettura = leggisistema(testo);
    if (const auto *comepasso = std::get_if<Errore>(&lettura)) {
        return !solodiinsiemi && comepasso->colonna > comeinsieme.colonna ? *comepasso
                                                                          : comeinsieme;
    }
    Risposta r;
    r.passo = true;
    r.disequazioni = std::get<Sistema>(lettura);
    return r;
}

} // namespace linguaggio
