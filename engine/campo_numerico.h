#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Amounts, day counts and sequences must never lose digits to a fixed-width
// field: a value that does not fit (or is negative) is refused with a message
// naming the field. Texts and identifiers keep the usual left-most cut.
std::string ZeroFillNumberCampo(int64_t n, size_t largura, std::string_view campo);
