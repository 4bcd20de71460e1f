// Number texts for labels, list cells and legends.
#pragma once

#include <string>

// The value as text with between min_decimals and max(max_decimals,
// min_decimals) decimals (trailing zeros beyond the minimum are dropped).
// Flags: 0x01 plus sign for positive values, 0x02 decimal comma, 0x04 left
// aligned in the field, 0x10 integer field (kept; the decimals say it), 0x20 no padding (width is
// a maximum only), 0x100 exponent form allowed when the fixed form does not
// fit. With width > 0 the text is padded to width (right aligned) unless 0x20;
// when it does not fit even without decimals (and, with 0x100, not as
// exponent form) the result is null.
//
// The text never has more than FORMAT_NUMBER_MAX_CHARS characters, so the
// call writes at most FORMAT_NUMBER_SIZE bytes: a wider field counts as one
// of that width, and a number whose text would be longer (1e100 without a
// field) gives the overflow mark FORMAT_NUMBER_OVERFLOW, padded like a number.
// The text goes into buffer (at least FORMAT_NUMBER_SIZE bytes) or, when
// buffer is null, into one of eight rotating internal buffers.
constexpr int FORMAT_NUMBER_MAX_CHARS = 33;
constexpr int FORMAT_NUMBER_SIZE = FORMAT_NUMBER_MAX_CHARS + 1;
#define FORMAT_NUMBER_OVERFLOW "***"
char* formatNumber(double value, int flags, int width, int max_decimals, int min_decimals, char* buffer);

// A printf format (into format, 30 bytes) that shows the numbers of the range
// lo ... hi in width characters with `digits` significant digits (more
// decimals when the range is narrow, the exponent form when the numbers are
// tiny or too long for the width); flags 0x2 decimal comma (marked at the end
// of the format), 0x10 integers. max_digits is taken as digits. Returns the
// number of decimals chosen, -1 for the exponent form.
int numberFormat(double lo, double hi, int flags, int width, int digits, int max_digits, char* format);
// Formats a value with such a format (decimal comma when the format ends in
// the marker numberFormat adds); into buffer or a rotating internal one.
const char* formatNumberFormat(const char* format, double value, char* buffer);

// A round step (1, 2 or 5 times a power of ten) that divides lo ... hi into
// about n intervals; 0 when the range is empty or not finite.
double calcNumberStep(double lo, double hi, int n);
// The four-argument form: the range is hi - lo, or span when lo and hi are
// equal.
double calcNumberStep(double lo, double hi, double span, int n);

// A number printed into a field of `chars` characters (chars <= 0: no
// limit): `printed` when it fits, else the value with fewer decimals than
// `decimals`, else in exponent form, else the overflow mark; never the
// leading digits of a longer number.
std::string Fit_Number_Text(const std::string& printed, double value, int decimals, int chars);
// The decimals a printf number format shows ("%6.2f": 2; none given: 0).
int Printf_Decimals(const char* format);
