/*
 * Turns an errno value into one line on standard error, falling back to the bare number when it
 * has no text for it.
 */
#include "failure.h"

#include <cerrno>
#include <cstdio>

namespace {

const char *because(int reason) {
    switch (reason) {
    case ENOSPC:
        return "spazio esaurito sul dispositivo";
#ifdef EDQUOT
    // Guarded because not every platform defines EDQUOT.
    case EDQUOT:
        return "quota disco superata";
#endif
    case EFBIG:
        return "file troppo grande";
    case EPIPE:
        return "nessuno legge piu' l'uscita";
    case EBADF:
        return "l'uscita standard e' chiusa";
    case EIO:
        return "errore di ingresso/uscita";
    default:
        return nullptr;
    }
}

} // namespace

// The closing flush matters because consoleflush calls _Exit right after this, and _Exit need not
// flush streams.
void writefailure(int reason) {
    const char *text = because(reason);
    if (text != nullptr) {
        (void)std::fprintf(stderr, "disequazione: impossibile scrivere l'uscita: %s\n", text);
    } else {
        (void)std::fprintf(stderr, "disequazione: impossibile scrivere l'uscita (errore %d)\n",
                           reason);
    }
    (void)std::fflush(stderr);
}
