// The fields of the print-selection files: numbers, counts, texts between
// the bytes 0xAE and 0xAF, and file names.
//
// The files come from the installation and from the object, so every field
// is checked: a number that does not fit, a count beyond its bound, a text
// field that is malformed or a file name with a directory part fails the
// read. White space between fields is any isspace() byte, so files with CRLF
// line ends read as those with LF line ends do.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tabrino {

enum class NumberSyntax {
  decimal,  // "%d"
  anyBase,  // "%i": also 0x hexadecimal and leading-0 octal
};

// Skips white space and reads one number. Hexadecimal and octal numbers are
// bit patterns of up to 32 bits; a decimal number must fit into int32.
// False when no number starts there or it does not fit.
bool scanNumber(FILE* stream, int32_t& value, NumberSyntax syntax);

// Skips white space and reads one decimal floating-point number: an
// optional sign, digits with an optional point, an optional exponent (what
// "%f" takes, without infinities, NaNs and hexadecimal forms). False when no
// number starts there, it is longer than floatTextMax characters or it lies
// outside the range of a float.
constexpr int floatTextMax = 64;
bool scanFloat(FILE* stream, float& value);

// Holds a count read from a file to its bound: 0 or less means none (the
// count becomes 0); above the bound the read fails (false).
bool boundCount(int32_t& count, int32_t bound);

// A decimal count, bounded as boundCount does.
bool scanCount(FILE* stream, int32_t& count, int32_t bound);

// Longest text field kept before it is cut to the width of its record field.
constexpr int guillemetTextMax = 200;

// One text field «text»: skips white space, requires 0xAE, keeps at most 200
// characters up to 0xAF (the rest of a longer field is skipped), removes the
// trailing white space and cuts the text to width - 1 characters. False (an
// empty buffer) when the field does not start with 0xAE or the input ends
// inside it.
[[nodiscard]] bool readGuillemetText(FILE* stream, char* buffer, int width);

// True for a name of a file in its directory: no '/', '\\', ':' and no "..".
bool isPlainFileName(const char* name);

}  // namespace tabrino
