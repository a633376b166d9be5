// The command line's arguments in UTF-8.
//
// On Windows the narrow argv of main() is in the ANSI code page, where ≥ and
// ² may not exist: the wide command line is read and converted instead.
#include "console.h"

#ifdef _WIN32
#include <windows.h>

// The C runtime's own parser of the wide command line, the one behind a
// wide main(): the same rules as the narrow argv, and msvcrt.dll, which the
// program needs anyway, exports it (CommandLineToArgvW would add
// shell32.dll). Its start-up settings are a structure of one int.
extern "C" int __wgetmainargs(int *argc, wchar_t ***argv, wchar_t ***env, int wildcards,
                              int *startup);
#endif

std::vector<std::string> consolearguments(int argc, char *argv[]) {
#ifdef _WIN32
    int count = 0;
    wchar_t **wide = nullptr;
    wchar_t **environment = nullptr;
    int startup = 0;
    if (__wgetmainargs(&count, &wide, &environment, 0, &startup) >= 0 && wide != nullptr) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) {
            const int size =
                WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string utf8(size > 0 ? static_cast<std::size_t>(size) : 1U, '\0');
            if (size > 0) {
                WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), size, nullptr, nullptr);
            }
            utf8.resize(utf8.size() - 1); // the terminating NUL
            arguments.push_back(std::move(utf8));
        }
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}
