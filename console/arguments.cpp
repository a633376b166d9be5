// The command line's arguments in UTF-8.
//
// On Windows the narrow argv of main() is in the ANSI code page, where ≥ and
// ² may not exist: the wide command line is read and converted instead.
#include "console.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

std::vector<std::string> consolearguments(int argc, char *argv[]) {
#ifdef _WIN32
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide != nullptr) {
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
        LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}
