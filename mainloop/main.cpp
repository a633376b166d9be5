#include "console.h"
#include "mainloop.h"

int main() {
    consolestart();
    return calcoli();
}
