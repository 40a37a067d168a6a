// The language the system asks programs to speak, as the usual variables give it: LANGUAGE's first
// entry, then LC_ALL, LC_MESSAGES and LANG (the browser's C library sets LANG from the browser's
// language). Windows sets none of them as a rule, and says it through its user locale.
#include "platform/program.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

std::string system_language()
{
    if (const auto list = environment("LANGUAGE")) {
        const std::string& l = *list;
        for (size_t start = 0; start <= l.size();) {
            const size_t end = std::min(l.find(':', start), l.size());
            if (end > start) return l.substr(start, end - start);
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto v = environment(name); v && !v->empty()) return *v;
#ifdef _WIN32
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (const int n = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH); n > 1)
        return std::string(name, name + n - 1);  // "cs-CZ": ASCII
#endif
    return {};
}
