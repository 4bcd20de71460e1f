// The text pieces of the model's records: texts between the bytes 0xAE and
// 0xAF, and lists of numbers, free-standing or one line at a time.
//
// The free-standing number lists and the writers leave a failure in the
// stream's state, which the record readers and writers test once at their
// end; their own results may go unused. The line readers and the quoted-text
// reader can fail with the stream still good, so their results must be used.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace geometry {

constexpr unsigned char openQuote = 0xAE, closeQuote = 0xAF;

// The text between 0xAE and 0xAF, blanks after the opening byte and before
// the closing one dropped, at most size - 1 characters kept (the rest is
// read and dropped). False (buffer untouched) for no buffer or size <= 0;
// false with the buffer emptied when the first non-blank byte is no 0xAE or
// the stream ends before the 0xAF. A text stands on one line: a line end or
// a second 0xAE before the 0xAF is a closing byte lost, also false.
[[nodiscard]] bool readQuotedText(std::istream& in, char* buffer, int32_t size);
// 0xAE, the text (nothing for null), 0xAF, no line end; whether the stream
// is still good.
bool writeQuotedText(std::ostream& out, const char* text);

// count numbers separated by white space; false at the first that leaves the
// stream not good (earlier values stay stored). readFloats stores magnitudes
// below 1e-20 as 0.
bool readFloats(std::istream& in, float* values, int32_t count);
bool readInts(std::istream& in, int32_t* values, int32_t count);

// The longest line readFloatLine and readIntLine take.
constexpr int32_t numberLineMax = 199;

// One line of at most 199 characters holding up to count numbers. A longer
// line or a failed read gives false with every value 0; values that the line
// does not hold (or text that is no number) become 0 and the result is true.
// readIntLine reads as C's "%i" does (a leading 0x is hexadecimal, a leading
// 0 octal); a number outside the 32-bit range ends the line as text that is
// no number does.
[[nodiscard]] bool readFloatLine(std::istream& in, float* values, int32_t count);
[[nodiscard]] bool readIntLine(std::istream& in, int32_t* values, int32_t count);

// The values perLine to a line (perLine < 1: all on one line), one blank
// apart, every line ended by a newline; nothing for count <= 0. Whether the
// stream is good.
bool writeFloats(std::ostream& out, const float* values, int32_t count, int32_t perLine);
bool writeInts(std::ostream& out, const int32_t* values, int32_t count, int32_t perLine);

// value into elements 0, 2, 4, ... below count; true, or for a null array
// whether count <= 0.
bool fillEverySecond(int32_t* values, int32_t count, int32_t value);

}  // namespace geometry
