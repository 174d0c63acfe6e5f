#pragma once

// What the Nicotra/Gebhardt service stand-in answers to one request, and the
// request's wire form between the client library and the service.
// Plain C++ (no Qt); pure and deterministic.
//
// Wire: a request is a 4-byte little-endian length and that many bytes: one
// byte, the polynomial switch ('0' or '1'), then the 32 request texts, each
// ended by a zero byte. An answer is a 4-byte length and the answer text.
//
// Answer text: records of items "KEY<tab>value;", a record ended by one more
// ";". The positional items come first (two leading items, the weight,
// "WARNUNG" only with a warning, the rated motor power, a figure read after
// the rated current), then the keyed items.

#include <cstdint>
#include <string>
#include <vector>

namespace zolva::nicotra {

inline constexpr int kRequestTexts = 32;
inline constexpr std::uint32_t kMaxFrame = 1u << 20;

struct Request {
    bool polynomials = false;
    std::vector<std::string> texts; // the 32 texts, argument 3 first
};

std::string EncodeRequest(const Request &request);
// False when the payload (the bytes after the length) is not a request.
bool DecodeRequest(const std::string &payload, Request &request);

// The answer to a request; a request the service cannot select for answers
// a short "FEHLER" record (never longer than 1000 characters).
std::string Answer(const Request &request);

// The Unix socket the service listens on, beside its pid file; empty when
// the folder cannot be had.
std::string SocketPath();

} // namespace zolva::nicotra
