// Windows-1250, the code page every game text is stored in.
// Texts are written in the source as UTF-8 and turned into Windows-1250 bytes at compile time by the
// literal suffix _w: "Vezmi"_w is a const char* to the converted, zero-terminated bytes. A character
// that Windows-1250 lacks does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Unicode code point of each byte 0x80-0xFF; 0 where Windows-1250 leaves the byte undefined.
inline constexpr std::array<char32_t, 128> cp1250_high = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Code point of a Windows-1250 byte (0 for the five undefined bytes).
constexpr char32_t cp1250_to_unicode(unsigned char b) { return b < 0x80 ? b : cp1250_high[b - 0x80]; }

// Windows-1250 byte of a code point, or -1 when the code page has no such character.
constexpr int unicode_to_cp1250(char32_t c)
{
    if (c < 0x80) return static_cast<int>(c);
    for (std::size_t i = 0; i < cp1250_high.size(); ++i)
        if (cp1250_high[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// UTF-8 text to Windows-1250 bytes, written to out (which holds at least s.size() bytes); returns the
// number written. Throws on malformed UTF-8 or a character outside the code page (at compile time that
// is a compile error). It writes to a buffer rather than building a std::string, so that it stays a
// constant expression with every compiler and library we build with.
constexpr std::size_t utf8_to_cp1250(std::string_view s, char* out)
{
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        std::size_t n = 0;
        if (b < 0x80) { c = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 4; }
        else throw "malformed UTF-8";
        if (i + n > s.size()) throw "truncated UTF-8";
        for (std::size_t k = 1; k < n; ++k) {
            auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) throw "malformed UTF-8";
            c = (c << 6) | (t & 0x3F);
        }
        int w = unicode_to_cp1250(c);
        if (w < 0) throw "character not in Windows-1250";
        out[len++] = static_cast<char>(w);
        i += n;
    }
    return len;
}

// The same at run time, into a string.
inline std::string utf8_to_cp1250(std::string_view s)
{
    std::string out(s.size(), '\0');
    out.resize(utf8_to_cp1250(s, out.data()));
    return out;
}

// Windows-1250 bytes to UTF-8 (for traces, tests and file names); undefined bytes become U+FFFD.
std::string cp1250_to_utf8(std::string_view s);

namespace cp1250_detail {
template <std::size_t N>
struct Utf8Literal {
    char s[N]{};
    constexpr Utf8Literal(const char (&a)[N])
    {
        for (std::size_t i = 0; i < N; ++i) s[i] = a[i];
    }
};

// One converted text per distinct literal; the bytes live as long as the program.
template <Utf8Literal L>
struct Converted {
    static constexpr auto bytes = [] {
        std::array<char, sizeof(L.s)> a{};
        utf8_to_cp1250(std::string_view(L.s, sizeof(L.s) - 1), a.data());
        return a;
    }();
};
}  // namespace cp1250_detail

template <cp1250_detail::Utf8Literal L>
constexpr const char* operator""_w()
{
    return cp1250_detail::Converted<L>::bytes.data();
}
