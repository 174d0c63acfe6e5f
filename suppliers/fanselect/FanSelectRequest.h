#pragma once

// The stand-in's reading of a request and writing of a reply (plain C++):
// UTF-16 to UTF-8 and back, and one flat JSON object of texts and bare
// values.

#include <map>
#include <string>

namespace zolva::fanselect {

// UTF-16 (zero-terminated, at most `limit` units read) to UTF-8; a lone
// surrogate becomes U+FFFD.
std::string ToUtf8(const char16_t *text, std::size_t limit = 1u << 20);
std::u16string ToUtf16(const std::string &utf8);

// One flat object: "{", members "key" : value separated by ",", "}", white
// space around. A value is a JSON string (escapes decoded) or a bare token
// (number, true, false, null) kept as written. False for anything else
// (nesting, a missing quote, trailing text); a repeated key keeps its first
// value.
bool ParseFlatObject(const std::string &text, std::map<std::string, std::string> &members);

// A JSON string literal of the text, quotes included.
std::string Quote(const std::string &text);

} // namespace zolva::fanselect
