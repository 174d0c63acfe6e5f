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

#include <array>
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

// The chosen fan's curves: records of 10 single-precision values (curve
// value, c0..c6 of p(q) with q in m3/h, q from, q to); a record of zeros is
// empty. 15 records a family, two for the limits (the window's edges).
inline constexpr int kCurveValues = 10;
inline constexpr int kCurveRecords = 15;
inline constexpr int kGraphValues = kCurveRecords * kCurveValues;
inline constexpr int kLimitValues = 2 * kCurveValues;

struct Curves {
    bool present = false;
    std::array<float, kGraphValues> speed{}, efficiency{}, power{}, sound{};
    std::array<float, kLimitValues> limits{};
};

// The curves of the first fan the request offers; none when it offers none.
Curves ChosenCurves(const Request &request);

// Wire: a second frame after a polynomial request's answer: empty for no
// curves, else the five arrays' floats, little-endian, in the order above.
std::string EncodeCurves(const Curves &curves);
bool DecodeCurves(const std::string &payload, Curves &curves);

// The Unix socket the service listens on, beside its pid file; empty when
// the folder cannot be had.
std::string SocketPath();

} // namespace zolva::nicotra
