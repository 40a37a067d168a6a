#include "shell/lines.h"

std::vector<std::string> rozdel_radky(const FONT* f, const char* text, int limit)
{
    std::vector<std::string> lines;
    const std::string s(text);
    size_t start = 0, i = 0;
    int width = 0;
    while (i < s.size()) {
        width += f->glyphs[static_cast<unsigned char>(s[i])].w;
        if (width < limit) {
            ++i;
            continue;
        }
        // s[i] does not fit: look back from the line's last character for a space.
        size_t j = i;
        while (j > start + 1 && s[j - 1] != ' ') --j;
        if (j > start + 1) {
            lines.push_back(s.substr(start, j - 1 - start));
            start = j;
        } else {
            size_t cut = i > start ? i : i + 1;  // a lone glyph wider than the limit still moves on
            lines.push_back(s.substr(start, cut - start));
            start = cut;
        }
        i = start;
        width = 0;
    }
    lines.push_back(s.substr(start));
    return lines;
}
