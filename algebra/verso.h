// The relation between the left-hand side and 0 (or the right-hand side).
// The numbers are the keys of the relation menu.
#pragma once

namespace algebra {

enum Verso : int {
    MAGGIORE = 1,       // >
    MINORE = 2,         // <
    MAGGIOREUGUALE = 3, // >=
    MINOREUGUALE = 4,   // <=
};

// The relation once both sides are multiplied by -1: > <-> <, >= <-> <=.
Verso specchio(Verso verso);

// Whether a left-hand side of that sign (-1, 0, 1) satisfies the relation
// with 0.
bool soddisfa(int segno, Verso verso);

// ">", "<", ">=", "<=", or with `unicode` the signs ≥ and ≤ (UTF-8).
const char *testoverso(Verso verso, bool unicode);

} // namespace algebra
