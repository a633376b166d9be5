#include "widthvariable.h"

#include "console.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int widthfromvariable(int otherwise) {
    const char *columns = std::getenv("COLUMNS");
    if (columns == nullptr || *columns == '\0' ||
        std::strspn(columns, "0123456789") != std::strlen(columns)) {
        return otherwise;
    }
    // Digits past the widest are a width no line is drawn at: the number is
    // read only as far as it can matter.
    long width = 0;
    for (const char *digit = columns; *digit != '\0' && width <= CONSOLE_WIDEST; ++digit) {
        width = width * 10 + (*digit - '0');
    }
    return static_cast<int>(std::clamp<long>(width, CONSOLE_NARROWEST, CONSOLE_WIDEST));
}
