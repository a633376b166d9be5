// The work a line may take: the budget counts, refuses past its end and
// charges an enclosing one; a root keeps what narrowing it learned, so a
// question asked again costs nothing; roots that agree for hundreds of
// digits are still told apart within a line's budget.
#include "lavoro.h"
#include "radice.h"
#include "radici.h"
#include "radicireali.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_lavoro {

namespace {

using algebra::Budget;
using algebra::Intero;
using algebra::PolinomioIntero;
using algebra::Reale;

// x^n - c x + k: for a large c its smallest positive root is k / c plus a
// little, about k^n / c^(n+1); two of them with c and k doubled agree to
// hundreds of digits.
PolinomioIntero trinomio(unsigned n, const Intero &c, const Intero &k) {
    std::vector<Intero> a(n + 1, 0);
    a[0] = k;
    a[1] = -c;
    a[n] = 1;
    return PolinomioIntero(a.begin(), a.end());
}

// The smallest positive root of p, as the solver holds it.
Reale primapositiva(const PolinomioIntero &p) {
    const algebra::Radicireali r =
        algebra::radicireali(algebra::Fattore{algebra::razionaledi(p), 1});
    for (const Reale &x : r.radici) {
        if (algebra::confronta(x, Reale{}) > 0) {
            return x;
        }
    }
    ADD_FAILURE() << "no positive root";
    return {};
}

const Intero DIECIALLA29("100000000000000000000000000000");

TEST(Lavoro, CountedOnlyWithinABudget) {
    EXPECT_NO_THROW(algebra::lavora(1000000000000));
    const Budget budget(100);
    EXPECT_NO_THROW(algebra::lavora(60));
    EXPECT_NO_THROW(algebra::lavora(40));
    EXPECT_THROW(algebra::lavora(1), algebra::Troppolavoro);
}

TEST(Lavoro, AnInnerBudgetIsChargedToTheOuter) {
    const Budget esterno(100);
    {
        // No more than what is left outside, whatever it asks.
        const Budget interno(1000);
        EXPECT_NO_THROW(algebra::lavora(70));
        EXPECT_THROW(algebra::lavora(31), algebra::Troppolavoro);
    }
    // The inner one spent all of the 100 before it threw.
    EXPECT_THROW(algebra::lavora(1), algebra::Troppolavoro);
}

TEST(Lavoro, AnIsolationPastTheBudgetIsRefused) {
    // Wilkinson's product of x - 1, …, x - 20 takes real work to isolate.
    PolinomioIntero p({Intero(1)});
    for (int i = 1; i <= 20; ++i) {
        p = p * PolinomioIntero({Intero(-i), Intero(1)});
    }
    const Budget budget(1000);
    EXPECT_THROW(algebra::isolaradici(p), algebra::Troppolavoro);
}

// Two roots that agree to 580 digits: told apart, then every copy of them
// knows it, and asking again is free.
TEST(Lavoro, ARootNarrowedOnceForAllItsCopies) {
    const Reale x = primapositiva(trinomio(20, DIECIALLA29, 1));
    const Reale y = primapositiva(trinomio(20, 2 * DIECIALLA29, 2));
    {
        const Budget budget;
        // x = 10^-29 + 10^-609, y = 10^-29 + 10^-609 / 2.
        EXPECT_EQ(algebra::confronta(x, y), 1);
    }
    // Copies, as the solver's sets and the writers hold them.
    const std::vector<Reale> copie{x, y};
    const Budget nientepiu(0);
    EXPECT_EQ(algebra::confronta(copie[1], copie[0]), -1);
    EXPECT_EQ(algebra::confronta(x, y), 1);
    EXPECT_EQ(algebra::confronta(x, x), 0);
}

// The same with a rational between them, and the digits asked twice.
TEST(Lavoro, DigitsAskedAgainAreFree) {
    const Intero k = Intero(1) << 3600;
    const Reale x = primapositiva(trinomio(3, k, 1));
    // x = 1/k + 1/k^4 or so, just below 1/(k - 1) = 1/k + 1/k^2 + …
    const Reale sopra = algebra::razionale(algebra::frazione(1, k - 1));
    {
        const Budget budget;
        EXPECT_EQ(algebra::confronta(x, sopra), -1);
        EXPECT_EQ(algebra::esponentedieci(x), -1084);
    }
    const Budget nientepiu(0);
    EXPECT_EQ(algebra::confronta(x, sopra), -1);
    EXPECT_EQ(algebra::esponentedieci(x), -1084);
}

// Roots that agree beyond what a line may compute are refused by name,
// not compared for ever.
TEST(Lavoro, RootsTooCloseForALineAreRefused) {
    // x^3 + (2^12000 + k) x - 1: roots 2^-12000 apart in relative terms,
    // past the precision a line asks of a root.
    const auto radice = [](int k) {
        return primapositiva(trinomio(3, -((Intero(1) << 12000) + k), -1));
    };
    const Reale x = radice(0);
    const Reale y = radice(1);
    const Budget budget;
    EXPECT_THROW(algebra::confronta(x, y), algebra::Radicitroppovicine);
}

} // namespace

} // namespace test_lavoro
