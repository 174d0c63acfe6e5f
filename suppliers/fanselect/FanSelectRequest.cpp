/*
 * Converts UTF-16 text to UTF-8, reads one flat JSON object from it into a key-to-text map, and
 * quotes and re-encodes text for the way back. Parsing runs a cursor once through the UTF-8 bytes,
 * with no backtracking, so the first mismatch ends it. Both decoders put U+FFFD in place of
 * surrogate values that form no pair, before they reach the shared UTF-8 writer. No state outlives
 * a call.
 */
#include "suppliers/fanselect/FanSelectRequest.h"

#include <cstdio>

namespace zolva::fanselect {

namespace {

// Does no checking itself: callers pass values up to 0x10FFFF with surrogates already replaced.
// For example, U+20AC takes the three-byte branch and gives E2 82 AC.
void putCodePoint(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Holds a reference, so the text must outlive the reader. A method that fails leaves the cursor
// where it stopped, so the caller has to give up rather than try another reading.
struct Reader {
    const std::string &s;
    std::size_t i = 0;
    void skip()
    {
        while (i < s.size() && isSpace(s[i]))
            ++i;
    }
    bool hex4(char32_t &v)
    {
        if (i + 4 > s.size())
            return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = hexDigit(s[i++]);
            if (d < 0)
                return false;
            v = v * 16 + char32_t(d);
        }
        return true;
    }
    // Appends the decoded text to `out`, which the caller passes in empty. The cursor must stand
    // on the opening quote and ends just after the closing one.
    bool string(std::string &out)
    {
        if (i >= s.size() || s[i] != '"')
            return false;
        ++i;
        while (i < s.size()) {
            const char c = s[i++];
            if (c == '"')
                return true;
            // Control characters must arrive escaped. The cast matters where char is signed: UTF-8
            // bytes from 0x80 up would be negative and be refused here.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size())
                return false;
            const char e = s[i++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t v = 0;
                if (!hex4(v))
                    return false;
                if (v >= 0xD800 && v < 0xDC00 && i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                    i += 2;
                    char32_t low = 0;
                    if (!hex4(low))
                        return false;
                    // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If the
                    // second escape is no low surrogate, both escapes together become one U+FFFD.
                    v = low >= 0xDC00 && low < 0xE000 ? 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
                } else if (v >= 0xD800 && v < 0xE000) {
                    v = 0xFFFD;
                }
                putCodePoint(out, v);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    // Stops before the comma, brace or blank, which the caller then checks. An empty token fails,
    // so {"a":} is refused.
    bool bare(std::string &out)
    {
        const std::size_t from = i;
        while (i < s.size() && s[i] != ',' && s[i] != '}' && !isSpace(s[i])) {
            const char c = s[i];
            if (c == '{' || c == '[' || c == ']' || c == '"' || c == ':')
                return false;
            ++i;
        }
        out = s.substr(from, i - from);
        return !out.empty();
    }
};

} // namespace

std::string ToUtf8(const char16_t *text, std::size_t limit)
{
    std::string out;
    if (!text)
        return out;
    for (std::size_t i = 0; i < limit && text[i]; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00) {
            // The limit is tested before the next unit is read. A following unit that is no low
            // surrogate is not consumed; the next pass decodes it on its own.
            const char32_t low = i + 1 < limit ? text[i + 1] : 0;
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c < 0xE000) {
            c = 0xFFFD;
        }
        putCodePoint(out, c);
    }
    return out;
}

std::u16string ToUtf16(const std::string &s)
{
    std::u16string out;
    // Enough for any input, as no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c = 0xFFFD;
        // Number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
        // sequence. 0xE2 >> 4 is 14, so two follow.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (n < 0 || (n > 0 && i + std::size_t(n) >= s.size())) {
            ++i;
        } else {
            c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
            bool ok = true;
            for (int k = 1; k <= n; ++k) {
                const unsigned char cc = static_cast<unsigned char>(s[i + std::size_t(k)]);
                if ((cc >> 6) != 2)
                    ok = false;
                c = (c << 6) | (cc & 0x3F);
            }
            i += std::size_t(n) + 1;
            if (!ok || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
                c = 0xFFFD;
        }
        // Above U+FFFF a pair is needed: 0x1F600 leaves 0xF600, giving D83D and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

// After a false return the map may still hold the members read so far, so use it only on true.
bool ParseFlatObject(const std::string &text, std::map<std::string, std::string> &members)
{
    members.clear();
    Reader r{text};
    r.skip();
    if (r.i >= text.size() || text[r.i] != '{')
        return false;
    ++r.i;
    r.skip();
    // The empty object is handled apart because the loop demands a key each time, which also
    // refuses a comma before the closing brace.
    if (r.i < text.size() && text[r.i] == '}') {
        ++r.i;
    } else {
        for (;;) {
            r.skip();
            std::string key, value;
            if (!r.string(key))
                return false;
            r.skip();
            if (r.i >= text.size() || text[r.i] != ':')
                return false;
            ++r.i;
            r.skip();
            if (r.i < text.size() && text[r.i] == '"') {
                if (!r.string(value))
                    return false;
            } else if (!r.bare(value)) {
                return false;
            }
            // The kind of value is not kept: "5" and 5 are both stored as 5.
            members.emplace(key, value);
            r.skip();
            if (r.i >= text.size())
                return false;
            if (text[r.i] == ',') {
                ++r.i;
                continue;
            }
            if (text[r.i] != '}')
                return false;
            ++r.i;
            break;
        }
    }
    r.skip();
    return r.i == text.size();
}

// Bytes from 0x80 up pass unchanged, so UTF-8 text stays intact.
std::string Quote(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char t[8];
            std::snprintf(t, sizeof t, "\\u%04x", u);
            out += t;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace zolva::fanselect
