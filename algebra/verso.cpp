/*
 * Mirrors a relation, tests a sign against it and gives its text, by plain switches that share no
 * state.
 */
#include "verso.h"

namespace algebra {

Verso specchio(Verso verso) {
    switch (verso) {
    case MAGGIORE:
        return MINORE;
    case MINORE:
        return MAGGIORE;
    case MAGGIOREUGUALE:
        return MINOREUGUALE;
    case MINOREUGUALE:
        return MAGGIOREUGUALE;
    }
    // Reached only by a value outside the four relations, which the enum's int base allows; it
    // comes back unchanged.
    return verso;
}

bool soddisfa(int segno, Verso verso) {
    switch (verso) {
    case MAGGIORE:
        return segno > 0;
    case MINORE:
        return segno < 0;
    case MAGGIOREUGUALE:
        return segno >= 0;
    case MINOREUGUALE:
        return segno <= 0;
    }
    return false;
}

const char *testoverso(Verso verso, bool unicode) {
    switch (verso) {
    case MAGGIORE:
        return ">";
    case MINORE:
        return "<";
    case MAGGIOREUGUALE:
        // The escapes are the UTF-8 bytes of U+2265, three bytes for one character.
        return unicode ? "\xE2\x89\xA5" : ">=";
    case MINOREUGUALE:
        return unicode ? "\xE2\x89\xA4" : "<=";
    }
    return "";
}

} // namespace algebra
