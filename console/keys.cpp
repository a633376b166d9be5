#include "keys.h"

namespace keys {

namespace {

int arrowkey(int final) {
    switch (final) {
    case 'A':
        return UP;
    case 'B':
        return DOWN;
    case 'C':
        return RIGHT;
    case 'D':
        return LEFT;
    case 'H':
        return HOME;
    case 'F':
        return END;
    default:
        return UNKNOWN;
    }
}

int functionkey(int number) { // 1 to 12
    if (number >= 1 && number <= 10) {
        return F1 + number - 1;
    }
    return number == 11 ? F11 : number == 12 ? F12 : UNKNOWN;
}

} // namespace

int csikey(int first, int final) {
    if (first < 0) {
        return UNKNOWN;
    }
    if (final == '~') {
        switch (first) {
        case 1:
        case 7:
            return HOME;
        case 2:
            return INSERT;
        case 3:
            return DELETE_KEY;
        case 4:
        case 8:
            return END;
        case 5:
            return PAGEUP;
        case 6:
            return PAGEDOWN;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return functionkey(first - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return functionkey(first - 11);
        case 23:
        case 24:
            return functionkey(first - 12);
        default:
            return UNKNOWN;
        }
    }
    if (first > 1) {
        return UNKNOWN;
    }
    if (final == 'Z') {
        return BACKTAB;
    }
    if (final >= 'P' && final <= 'S') { // F1 to F4 with a modifier: ESC [ 1 ; 2 P
        return functionkey(final - 'P' + 1);
    }
    return arrowkey(final);
}

int ss3key(int final) {
    if (final >= 'P' && final <= 'S') {
        return functionkey(final - 'P' + 1);
    }
    return arrowkey(final);
}

int linuxkey(int final) {
    if (final >= 'A' && final <= 'E') {
        return functionkey(final - 'A' + 1);
    }
    return UNKNOWN;
}

} // namespace keys
