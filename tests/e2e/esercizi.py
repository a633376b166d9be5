"""Textbook inequalities in the forms students type them, each with the same
inequality written for sympy: the sheets of the command-line tests and of
the benchmark.

Every exercise is built from its parts (roots, factors, coefficients), so its
two texts say the same thing by construction: the student's text with
implicit products, brackets of three kinds, decimal commas, fractions and,
for some, Unicode signs (−, ², ≥, ·); sympy's with * and **.
"""

import random
from fractions import Fraction

RELAZIONI = [(">", ">", ">"), ("<", "<", "<"), (">=", "\u2265", ">="), ("<=", "\u2264", "<=")]
APICI = {2: "\u00b2", 3: "\u00b3", 4: "\u2074"}


class Testo:
    """One expression in the student's ASCII, the student's Unicode and
    sympy's notation."""

    def __init__(self, ascii_, unicode_, sympy_):
        self.ascii = ascii_
        self.unicode = unicode_
        self.sympy = sympy_


def numero(q, virgola=False, decimali=True):
    """A non-negative rational as typed: an integer, a decimal (point or
    comma) when it is one and `decimali`, else a fraction a/b."""
    q = Fraction(q)
    if q.denominator == 1:
        s = str(q.numerator)
        return Testo(s, s, s)
    d, due, cinque = q.denominator, 0, 0
    while d % 2 == 0:
        d, due = d // 2, due + 1
    while d % 5 == 0:
        d, cinque = d // 5, cinque + 1
    cifre = max(due, cinque)
    if decimali and d == 1 and cifre <= 3:
        s = f"{float(q):.{cifre}f}"
        typed = s.replace(".", ",") if virgola else s
        return Testo(typed, typed, f"Rational('{s}')")
    s = f"{q.numerator}/{q.denominator}"
    return Testo(s, s, f"Rational({q.numerator}, {q.denominator})")


def potenzax(e):
    if e == 1:
        return Testo("x", "x", "x")
    return Testo(f"x^{e}", "x" + APICI.get(e, f"^{e}"), f"x**{e}")


def polinomio(coefficienti, rng, virgola=False, decimali=True):
    """sum c_i x^i, highest power first, as a student writes it: no 1
    before x, terms with 0 left out, − between terms."""
    parti_a, parti_u, parti_s = [], [], []
    for e in range(len(coefficienti) - 1, -1, -1):
        c = Fraction(coefficienti[e])
        if c == 0:
            continue
        segno = "-" if c < 0 else "+"
        n = numero(abs(c), virgola, decimali)
        if e == 0:
            corpo_a, corpo_u, corpo_s = n.ascii, n.unicode, n.sympy
        else:
            p = potenzax(e)
            if abs(c) == 1:
                corpo_a, corpo_u, corpo_s = p.ascii, p.unicode, p.sympy
            elif "/" in n.ascii and rng.random() < 0.5:
                # x^2/4 rather than 1/4x^2, both as textbooks write them
                q = Fraction(abs(c))
                if q.numerator == 1:
                    corpo_a = f"{p.ascii}/{q.denominator}"
                    corpo_u = f"{p.unicode}/{q.denominator}"
                else:
                    corpo_a = f"{q.numerator}{p.ascii}/{q.denominator}"
                    corpo_u = f"{q.numerator}{p.unicode}/{q.denominator}"
                corpo_s = f"{n.sympy}*{p.sympy}"
            else:
                corpo_a = n.ascii + p.ascii
                corpo_u = n.unicode + p.unicode
                corpo_s = f"{n.sympy}*{p.sympy}"
        if not parti_a:
            parti_a.append(("-" if c < 0 else "") + corpo_a)
            parti_u.append(("\u2212" if c < 0 else "") + corpo_u)
            parti_s.append(("-" if c < 0 else "") + f"({corpo_s})")
        else:
            parti_a.append(f" {segno} {corpo_a}")
            parti_u.append(f" {segno.replace('-', chr(0x2212))} {corpo_u}")
            parti_s.append(f" {segno} ({corpo_s})")
    if not parti_a:
        return Testo("0", "0", "0")
    return Testo("".join(parti_a), "".join(parti_u), "".join(parti_s))


def prodotto(coeff_liste):
    risultato = [Fraction(1)]
    for c in coeff_liste:
        nuovo = [Fraction(0)] * (len(risultato) + len(c) - 1)
        for i, x in enumerate(risultato):
            for j, y in enumerate(c):
                nuovo[i + j] += x * y
        risultato = nuovo
    return risultato


def radice(rng):
    if rng.random() < 0.7:
        return Fraction(rng.randint(-6, 6))
    return Fraction(rng.randint(-7, 7), rng.choice([2, 3, 4, 5]))


def lineare(r):
    """The primitive integer factor with root r, leading coefficient > 0."""
    return [Fraction(-r.numerator), Fraction(r.denominator)]


def fattore(c, rng):
    """(ax + b), or x alone, as typed, with a bracket of a random kind."""
    t = polinomio(c, rng)
    if t.ascii == "x":
        return t
    apri, chiudi = rng.choice([("(", ")"), ("(", ")"), ("[", "]"), ("{", "}")])
    return Testo(apri + t.ascii + chiudi, apri + t.unicode + chiudi, "(" + t.sympy + ")")


def relazione(rng):
    return rng.choice(RELAZIONI)


def scritta(membri, relazioni, rng):
    """A member rel member [rel member] as the student types it: ASCII, or
    for some Unicode signs."""
    u = 1 if rng.random() < 0.4 else 0
    testo = membri[0].unicode if u else membri[0].ascii
    for m, rel in zip(membri[1:], relazioni):
        testo += f" {rel[u]} {m.unicode if u else m.ascii}"
    return testo


def disuguaglianza(sin, rel, des):
    """sympy's left-hand side minus right, and the relation."""
    return f"({sin.sympy}) - ({des.sympy})", rel[2]


def prodotto_di_fattori(fattori, rng):
    """Linear factors (coefficient lists), each typed in its brackets and
    juxtaposed, some squared; with their coefficients, repeats included."""
    parti, coeff = [], []
    for f in fattori:
        e = rng.choice([1, 1, 1, 2])
        t = fattore(f, rng)
        if e == 2:
            if t.ascii == "x":
                t = Testo("x^2", "x\u00b2", "x**2")
            else:
                t = Testo(t.ascii + "^2", t.unicode + "\u00b2", t.sympy + "**2")
        parti.append(t)
        coeff += [f] * e
    return (Testo("".join(p.ascii for p in parti), "".join(p.unicode for p in parti),
                  "*".join(p.sympy for p in parti)), coeff)


def esercizio(rng):
    """One exercise: (student's text, its one inequality for sympy, no value
    left out)."""
    tipo = rng.randrange(8)
    rel = relazione(rng)
    if tipo == 0:  # a quadratic, expanded, random integer coefficients
        c = [Fraction(rng.randint(-9, 9)), Fraction(rng.randint(-9, 9)),
             Fraction(rng.choice([-3, -2, -1, 1, 2, 3]))]
        sin, des = polinomio(c, rng), Testo("0", "0", "0")
    elif tipo == 1:  # a product of linear factors, some squared
        fattori = [lineare(radice(rng)) for _ in range(rng.randint(2, 4))]
        sin, _ = prodotto_di_fattori(fattori, rng)
        des = Testo("0", "0", "0")
    elif tipo == 2:  # a cubic or quartic with rational roots, expanded
        fattori = [lineare(radice(rng)) for _ in range(rng.randint(3, 4))]
        sin, des = polinomio(prodotto(fattori), rng), Testo("0", "0", "0")
    elif tipo == 3:  # rational roots times an irreducible quadratic
        q = rng.choice([[1, 0, 1], [-2, 0, 1], [1, 1, 1], [-3, 0, 1], [2, 0, 1]])
        fattori = [lineare(radice(rng)) for _ in range(rng.randint(1, 2))] + [[Fraction(v) for v in q]]
        sin, des = polinomio(prodotto(fattori), rng), Testo("0", "0", "0")
    elif tipo == 4:  # biquadratic
        p, q = rng.randint(0, 9), rng.randint(0, 9)
        sin, des = polinomio([p * q, 0, -(p + q), 0, 1], rng), Testo("0", "0", "0")
    elif tipo == 5:  # fractions and decimal commas as coefficients
        d = rng.choice([2, 3, 4, 5, 6, 10])
        c = [Fraction(rng.randint(-9, 9), d), Fraction(rng.randint(-9, 9), d),
             Fraction(rng.choice([-3, -1, 1, 3]), d)]
        decimali = rng.random() < 0.5
        sin = polinomio(c, rng, virgola=decimali and rng.random() < 0.5, decimali=decimali)
        des = Testo("0", "0", "0")
    elif tipo == 6:  # both sides: x(x - 2) > 3, 3x^2 - 2 > x(x - 1)
        r = Fraction(rng.randint(-5, 5))
        f = fattore(lineare(r), rng)
        k = rng.randint(-9, 9)
        sin = Testo("x" + f.ascii, "x" + f.unicode, "x*" + f.sympy)
        des = polinomio([Fraction(k), Fraction(rng.randint(-3, 3))], rng)
    else:  # (2x - 1)^2 >= 4x: a square against a line
        a, b = rng.randint(1, 3), rng.randint(-4, 4)
        f = fattore([Fraction(b), Fraction(a)], rng)
        sin = Testo(f.ascii + "^2", f.unicode + "\u00b2", f.sympy + "**2")
        des = polinomio([Fraction(rng.randint(-9, 9)), Fraction(rng.randint(-9, 9))], rng)
    return scritta((sin, des), (rel,), rng), (disuguaglianza(sin, rel, des),), ()


def tra_parentesi(t):
    """t as a divisor or a dividend: in brackets unless it is one bracket
    already (a/b c is a/b times c)."""
    chiusa = {"(": ")", "[": "]", "{": "}"}.get(t.ascii[:1])
    if chiusa and t.ascii.endswith(chiusa) and t.ascii.count(chiusa) == 1:
        return t
    return Testo("(" + t.ascii + ")", "(" + t.unicode + ")", "(" + t.sympy + ")")


def fratta(rng):
    """One fraction: (student's text, its one inequality for sympy, the
    values where a typed denominator is 0). sympy
    cancels a factor that stands above and below in its text before it
    solves, (x + 6)/(x + 6) ≥ 0 for every x: those values are taken out of
    its set by the caller."""
    tipo = rng.randrange(4)
    rel = relazione(rng)
    zero = Testo("0", "0", "0")
    if tipo == 0:  # (x - 1)(x + 2)/((x - 3)²): products, a root shared now and then
        radici = [radice(rng) for _ in range(rng.randint(1, 2))]
        num, cnum = prodotto_di_fattori([lineare(r) for r in radici], rng)
        poli = [rng.choice(radici) if rng.random() < 0.3 else radice(rng)
                for _ in range(rng.randint(1, 2))]
        sotto = [lineare(r) for r in poli]
        den, cden = prodotto_di_fattori(sotto, rng)
        if rng.random() < 0.2:
            q = rng.choice([[1, 0, 1], [2, 0, 1], [1, 1, 1]])
            den = Testo(den.ascii + "(x^2 + " + str(q[0]) + ")" if q[1] == 0 else den.ascii + "(x^2 + x + 1)",
                        den.unicode + ("(x\u00b2 + " + str(q[0]) + ")" if q[1] == 0 else "(x\u00b2 + x + 1)"),
                        den.sympy + "*(" + polinomio([Fraction(v) for v in q], rng).sympy + ")")
        n = polinomio(prodotto(cnum), rng)
        sin = Testo(tra_parentesi(num).ascii + "/" + tra_parentesi(den).ascii,
                    tra_parentesi(num).unicode + "/" + tra_parentesi(den).unicode,
                    f"({n.sympy})/({den.sympy})")
        des = zero
    elif tipo == 1:  # 3/(x - 1) <= 2/(x + 1)
        r1 = radice(rng)
        r2 = radice(rng)
        while r2 == r1:
            r2 = radice(rng)
        k1, k2 = rng.choice([1, 2, 3, -1, 5]), rng.choice([1, 2, 4, -3])
        poli = [r1, r2]
        f1, f2 = tra_parentesi(fattore(lineare(r1), rng)), tra_parentesi(fattore(lineare(r2), rng))
        sin = Testo(f"{k1}/{f1.ascii}", f"{k1}/{f1.unicode}".replace("-", "\u2212"),
                    f"({k1})/{f1.sympy}")
        des = Testo(f"{k2}/{f2.ascii}", f"{k2}/{f2.unicode}".replace("-", "\u2212"),
                    f"({k2})/{f2.sympy}")
    elif tipo == 2:  # x + 1/x >= 2, 2x - 3/(x + 1) < 1
        k = rng.choice([1, 2, 4, 9, -1, -4])
        r = radice(rng) if rng.random() < 0.5 else Fraction(0)
        poli = [r]
        f = tra_parentesi(fattore(lineare(r), rng)) if r != 0 else Testo("x", "x", "x")
        a = rng.choice([1, 1, 2, 3])
        segno = "+" if k > 0 else "-"
        ax = "x" if a == 1 else f"{a}x"
        sin = Testo(f"{ax} {segno} {abs(k)}/{f.ascii}",
                    f"{ax} {segno.replace('-', chr(0x2212))} {abs(k)}/{f.unicode}",
                    f"{a}*x + ({k})/({f.sympy})")
        des = polinomio([Fraction(rng.randint(-4, 4))], rng)
    else:  # (x^2 - 4)/(x^2 - 5x + 6) < 0, written out
        num = prodotto([lineare(radice(rng)) for _ in range(rng.randint(1, 2))])
        poli = [radice(rng) for _ in range(2)]
        den = prodotto([lineare(r) for r in poli])
        n, d = polinomio(num, rng), polinomio(den, rng)
        sin = Testo(tra_parentesi(n).ascii + "/" + tra_parentesi(d).ascii,
                    tra_parentesi(n).unicode + "/" + tra_parentesi(d).unicode,
                    f"({n.sympy})/({d.sympy})")
        des = zero
    esclusi = tuple(f"Rational({r.numerator}, {r.denominator})" for r in sorted(set(poli)))
    return scritta((sin, des), (rel,), rng), (disuguaglianza(sin, rel, des),), esclusi


def parte(radici, rng):
    """One inequality of a system, its boundary points drawn from radici, the
    few the system's parts share, so that their sets touch, overlap or miss:
    x > 2, 2x + 1 <= 0, (x + 1)(x - 2)^2 >= 0 expanded or not."""
    rel = relazione(rng)
    if rng.random() < 0.3:
        sin, des = potenzax(1), polinomio([rng.choice(radici)], rng)
    else:
        fattori = [lineare(rng.choice(radici)) for _ in range(rng.choice([1, 2, 2, 3]))]
        sin, coeff = prodotto_di_fattori(fattori, rng)
        if rng.random() < 0.4:
            sin = polinomio(prodotto(coeff), rng)
        des = Testo("0", "0", "0")
    return scritta((sin, des), (rel,), rng), (disuguaglianza(sin, rel, des),), ()


def doppia(radici, rng):
    """A < B <= C or C >= B > A: B a linear or quadratic polynomial, A and C
    its values at two of radici (so that B - A and B - C factor) or, now and
    then, any constant or x + k; A above C now and then, for an empty set."""
    b = [Fraction(rng.randint(-4, 4)), Fraction(rng.choice([-2, -1, 1, 2, 3]))]
    if rng.random() < 0.7:
        b.append(Fraction(rng.choice([-2, -1, 1, 1, 2])))
    estremi, valori = [], []
    for t in rng.sample(radici, 2):
        k = rng.random()
        if k < 0.85:
            v = (sum(c * t ** i for i, c in enumerate(b)) if k < 0.7
                 else Fraction(rng.randint(-9, 9)))
            estremi.append(polinomio([v], rng))
            valori.append(v)
        else:
            estremi.append(polinomio([Fraction(rng.randint(-3, 3)), Fraction(1)], rng))
    if len(valori) == 2 and valori[0] > valori[1] and rng.random() < 0.8:
        estremi.reverse()
    membri = [estremi[0], polinomio(b, rng), estremi[1]]
    versi = [rng.choice([1, 3]) for _ in range(2)]  # < or <= in RELAZIONI
    if rng.random() < 0.5:  # written from the right, C >= B > A: > and >= stand before them
        membri.reverse()
        versi = [v - 1 for v in reversed(versi)]
    relazioni = [RELAZIONI[v] for v in versi]
    return (scritta(membri, relazioni, rng),
            tuple(disuguaglianza(membri[i], relazioni[i], membri[i + 1]) for i in (0, 1)), ())


def sistema(rng):
    """One system: (student's text, each part's inequality for sympy, the
    values where a typed denominator is 0 in any part). Its set is the
    intersection of the parts' sets: parts that share boundary points, an
    exercise or a fraction among them now and then; or a double inequality."""
    radici = [radice(rng) for _ in range(rng.randint(2, 3))]
    if rng.random() < 0.25:
        return doppia(radici, rng)
    parti = []
    for _ in range(rng.choice([2, 2, 3])):
        k = rng.random()
        parti.append(esercizio(rng) if k < 0.15 else fratta(rng) if k < 0.35
                     else parte(radici, rng))
    testo = rng.choice(["; ", ";", " ; "]).join(p[0] for p in parti)
    if rng.random() < 0.4:
        testo = rng.choice(["{%s}", "{ %s }"]) % testo
    return (testo, tuple(d for p in parti for d in p[1]),
            tuple(sorted({e for p in parti for e in p[2]})))


def alto(rng):
    """One exercise of higher degree: (student's text, its inequalities for
    sympy, the values where a typed denominator is 0). Binomials a x^n + b,
    trinomials in x^n, polynomials of degree 3 to 6 that do not factor over
    the rationals, and products, fractions and systems around them."""
    zero = Testo("0", "0", "0")
    rel = relazione(rng)

    def binomio():
        n = rng.choice([3, 3, 4, 5, 6])
        c = [Fraction(0)] * (n + 1)
        c[n] = Fraction(rng.choice([1, 1, 1, 2, 3]))
        c[0] = Fraction(rng.choice([-7, -5, -3, -2, 2, 3, 5, -16, 27, -32, -81]))
        return c

    def trinomio():
        m = rng.choice([2, 2, 3])
        c = [Fraction(0)] * (2 * m + 1)
        c[2 * m] = Fraction(1)
        c[m] = Fraction(rng.choice([-9, -6, -5, -4, -3, -1, 1, 2, 4]))
        c[0] = Fraction(rng.choice([-6, -3, -2, -1, 1, 2, 3, 5]))
        return c

    def irriducibile():
        n = rng.randint(3, 6)
        c = [Fraction(rng.randint(-5, 5)) for _ in range(n)] + [Fraction(rng.choice([1, 1, 2]))]
        if c[0] == 0:
            c[0] = Fraction(rng.choice([-1, 1]))
        return c

    def qualunque():
        return rng.choice([binomio, trinomio, irriducibile])()

    tipo = rng.randrange(6)
    esclusi = ()
    if tipo <= 2:
        sin, des = polinomio([binomio, trinomio, irriducibile][tipo](), rng), zero
    elif tipo == 3:  # linear factors times one of higher degree, typed as a product
        alto_ = fattore(qualunque(), rng)
        fattori = [fattore(lineare(radice(rng)), rng) for _ in range(rng.randint(1, 2))]
        if rng.random() < 0.3:
            alto_ = Testo(alto_.ascii + "^2", alto_.unicode + "\u00b2", alto_.sympy + "**2")
        parti = fattori + [alto_]
        rng.shuffle(parti)
        sin = Testo("".join(p.ascii for p in parti), "".join(p.unicode for p in parti),
                    "*".join(p.sympy for p in parti))
        des = zero
    elif tipo == 4:  # a fraction with one of higher degree above or below
        r = radice(rng)
        lin = fattore(lineare(r), rng)
        grande = tra_parentesi(polinomio(qualunque(), rng))
        if rng.random() < 0.5:
            sin = Testo(grande.ascii + "/" + lin.ascii, grande.unicode + "/" + lin.unicode,
                        f"({grande.sympy})/({lin.sympy})")
            esclusi = (f"Rational({r.numerator}, {r.denominator})",)
        else:
            sin = Testo(lin.ascii + "/" + grande.ascii, lin.unicode + "/" + grande.unicode,
                        f"({lin.sympy})/({grande.sympy})")
        des = zero
    else:  # a system: one of higher degree and a line
        prima = polinomio(qualunque(), rng)
        k = radice(rng)
        rel2 = relazione(rng)
        seconda = potenzax(1)
        testo = (scritta((prima, zero), (rel,), rng) + "; " +
                 scritta((seconda, polinomio([k], rng)), (rel2,), rng))
        return (testo, (disuguaglianza(prima, rel, zero),
                        disuguaglianza(seconda, rel2, polinomio([k], rng))), ())
    return scritta((sin, des), (rel,), rng), (disuguaglianza(sin, rel, des),), esclusi


def soluzioni_esatte(disuguaglianze, esclusi=()):
    """The set of x satisfying all of disuguaglianze, without esclusi, built
    from sympy's exact real roots (CRootOf) of each numerator and
    denominator and the exact sign at a rational point of every stretch:
    solveset answers the casus irreducibilis with a ConditionSet."""
    import sympy

    x = sympy.Symbol("x")
    insieme = sympy.S.Reals
    for lhs, rel in disuguaglianze:
        e = sympy.together(eval(lhs, {"x": x, "Rational": sympy.Rational}))
        n, d = sympy.fraction(e)
        n, d = sympy.Poly(n, x), sympy.Poly(d, x)
        radici_n = set(n.real_roots()) if n.degree() > 0 else set()
        radici_d = set(d.real_roots()) if d.degree() > 0 else set()
        radici = sorted(radici_n | radici_d, key=lambda r: sympy.N(r, 60))
        vale = {">": lambda v: v > 0, "<": lambda v: v < 0,
                ">=": lambda v: v >= 0, "<=": lambda v: v <= 0}[rel]
        punti = []
        numeri = [sympy.N(r, 60) for r in radici]
        if not radici:
            punti = [sympy.Integer(0)]
        else:
            punti.append(sympy.floor(numeri[0]) - 1)
            for a, b in zip(numeri, numeri[1:]):
                punti.append(sympy.Rational(str(sympy.N((a + b) / 2, 60))))
            punti.append(sympy.ceiling(numeri[-1]) + 1)
        parte = sympy.S.EmptySet
        for i, p in enumerate(punti):
            if vale(n.eval(p) / d.eval(p)):
                lo = radici[i - 1] if i > 0 else -sympy.oo
                hi = radici[i] if i < len(radici) else sympy.oo
                parte = parte.union(sympy.Interval.open(lo, hi))
        for r in radici:
            if r not in radici_d and rel in (">=", "<="):
                parte = parte.union(sympy.FiniteSet(r))
        insieme = sympy.Intersection(insieme, parte)
    return sympy.Complement(insieme, sympy.FiniteSet(*(sympy.sympify(v) for v in esclusi)))


def soluzioni(disuguaglianze, esclusi=()):
    """sympy's set of x satisfying all of disuguaglianze, without esclusi."""
    import sympy  # the checks and the benchmark's comparison alone need it

    x = sympy.Symbol("x", real=True)
    insieme = sympy.S.Reals
    for lhs, rel in disuguaglianze:
        e = eval(lhs, {"x": x, "Rational": sympy.Rational})  # the generator's own texts
        d = {">": e > 0, "<": e < 0, ">=": e >= 0, "<=": e <= 0}[rel]
        insieme = sympy.Intersection(insieme, sympy.solveset(d, x, sympy.S.Reals))
    return sympy.Complement(insieme, sympy.FiniteSet(*(sympy.sympify(v) for v in esclusi)))


def foglio(n, seed=2026, fratte=False, sistemi=False, alti=False):
    """n exercises, the same for the same seed: polynomials, fractions,
    systems or exercises of higher degree."""
    rng = random.Random(seed)
    genera = alto if alti else sistema if sistemi else fratta if fratte else esercizio
    return [genera(rng) for _ in range(n)]


if __name__ == "__main__":
    import sys

    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    tipo = sys.argv[2] if len(sys.argv) > 2 else "polinomi"
    for testo, *_ in foglio(n, fratte=tipo == "fratte", sistemi=tipo == "sistemi"):
        print(testo)
