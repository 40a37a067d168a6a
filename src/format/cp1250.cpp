/*
 * Turns game text into UTF-8 byte by byte, each input byte giving one to three output bytes.
 */
#include "format/cp1250.h"

std::string cp1250_to_utf8(std::string_view s)
{
    std::string out;
    for (char ch : s) {
        char32_t c = cp1250_to_unicode(static_cast<unsigned char>(ch));
        // The table's 0 means undefined; a real zero byte is kept. Byte 0x8A maps to U+0160 and
        // becomes C5 A0.
        if (c == 0 && ch != 0) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}
