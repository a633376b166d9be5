// The signs of the working and of its picture, in UTF-8 or in plain ASCII.
#pragma once

#include <cstddef>
#include <string>

struct Simboli {
    std::string meno;     // minus
    std::string per;      // product
    std::string quadrato; // squared
    std::string delta;    // the discriminant's name
    std::string radicedelta;
    std::string piumeno;
    std::string circa;
    std::string pieno;   // a root in the set
    std::string vuoto;   // a root out of it
    std::string dentro;  // the line where x is in the set
    std::string fuori;   // and where it is not
    std::string escluso; // a value where the fraction does not exist
};

const Simboli &simboli(bool unicode);

// The minus sign of the texts made in UTF-8 and turned into ASCII at the end
// (see inascii): simboli(true).meno.
const std::string &segnomeno();

// n in superscript digits, ⁻ before a negative one: x¹², 10⁻⁶, ⁵√.
std::string apice(long long n);

// n in subscript digits: x₁, S₂, α₃.
std::string pedice(std::size_t n);

// The columns a UTF-8 text takes: one per character (every sign used here
// is one column wide).
int colonnedi(const std::string &testo);
