// The width of a POSIX terminal, for the working's picture.
#include "console.h"
#include "widthvariable.h"

#include <sys/ioctl.h>
#include <unistd.h>

int consolewidth() {
    if (isatty(STDOUT_FILENO) != 1) {
        return widthfromvariable(CONSOLE_UNKNOWN_WIDTH);
    }
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return CONSOLE_UNKNOWN_WIDTH;
    }
    return size.ws_col < CONSOLE_NARROWEST ? CONSOLE_NARROWEST : size.ws_col;
}
