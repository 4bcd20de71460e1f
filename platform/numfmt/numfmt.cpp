// Number texts: formatNumber, number formats for ranges, round steps.
#include "platform/numfmt/numfmt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

char* rotating_buffer() {
  static char buffers[8][64];
  static int next = 0;
  next = (next + 1) % 8;
  return buffers[next];
}

std::string fixed(double v, int decimals) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Drops trailing zeros beyond min_decimals (and a lone point).
void strip_zeros(std::string& t, int min_decimals) {
  size_t point = t.find('.');
  if (point == std::string::npos) return;
  size_t keep = point + (min_decimals > 0 ? min_decimals + 1 : 0);
  while (t.size() > keep && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
}

// "-0" and "-0.00" become unsigned.
void clean_negative_zero(std::string& t) {
  if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("0.,", 1) == std::string::npos) t.erase(0, 1);
}

}  // namespace

char* formatNumber(double value, int flags, int width, int max_decimals, int min_decimals, char* buffer) {
  if (!std::isfinite(value)) return nullptr;
  const bool field_beyond_bound = width > FORMAT_NUMBER_MAX_CHARS;
  width = std::clamp(width, 0, FORMAT_NUMBER_MAX_CHARS);
  // Without a field the bound of the text stands in for it.
  const int room = width > 0 ? width : FORMAT_NUMBER_MAX_CHARS;
  int lo = std::clamp(min_decimals, 0, 15);
  int hi = std::clamp(std::max(max_decimals, min_decimals), 0, 15);
  std::string text;
  bool fits = false;
  // From the most decimals down to none, the first text that fits its field;
  // without a field the text has the most decimals or is too long.
  for (int d = hi; d >= (width > 0 ? 0 : hi) && !fits; --d) {
    text = fixed(value, d);
    strip_zeros(text, std::min(lo, d));
    clean_negative_zero(text);
    if ((flags & 0x01) && value > 0) text = "+" + text;
    fits = static_cast<int>(text.size()) <= room;
  }
  if (!fits && (flags & 0x100)) {
    for (int d = std::max(hi, 1); d >= 0 && !fits; --d) {
      char buf[64];
      std::snprintf(buf, sizeof buf, (flags & 0x01) ? "%+.*e" : "%.*e", d, value);
      text = buf;
      fits = static_cast<int>(text.size()) <= room;
    }
  }
  if (!fits) {
    // The caller's own field: no text, as always. A number too long for the
    // bound itself gets the mark.
    if (width > 0 && !field_beyond_bound) return nullptr;
    text = FORMAT_NUMBER_OVERFLOW;
  }
  if (flags & 0x02) std::replace(text.begin(), text.end(), '.', ',');
  if (width > 0 && !(flags & 0x20) && static_cast<int>(text.size()) < width) {
    std::string pad(static_cast<size_t>(width) - text.size(), ' ');
    text = (flags & 0x04) ? text + pad : pad + text;
  }
  char* out = buffer ? buffer : rotating_buffer();
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// The format text: "%<width>.<decimals>f" or "%<width>.<digits>G"; a decimal
// comma is marked by a trailing ",", which formatNumberFormat turns into the
// separator (printf ignores nothing after the conversion, so the marker is
// cut before use).
int numberFormat(double lo, double hi, int flags, int width, int digits, int max_digits, char* format) {
  if (!format) return 0;
  width = std::clamp(width, 0, 30);
  digits = std::clamp(digits <= 0 ? 3 : digits, 1, 15);
  (void)max_digits;  // the callers pass the digits twice
  double m = std::max(std::fabs(lo), std::fabs(hi));
  int decimals = 0;
  bool exponent = false;
  if (!std::isfinite(m)) {
    exponent = true;
  } else if (m > 0) {
    int magnitude = static_cast<int>(std::floor(std::log10(m)));  // place of the leading digit
    int int_digits = std::max(1, magnitude + 1) + (std::min(lo, hi) < 0 ? 1 : 0);
    if (magnitude < -4) exponent = true;
    decimals = std::max(0, digits - 1 - magnitude);
    // Values across the range must differ in the shown digits.
    double span = std::fabs(hi - lo);
    if (span > 0 && std::isfinite(span)) {
      int span_mag = static_cast<int>(std::floor(std::log10(span)));
      decimals = std::max(decimals, std::min(digits + 2, 1 - span_mag));
    }
    decimals = std::min(decimals, 10);
    if (width > 0) {
      if (int_digits > width) exponent = true;
      decimals = std::min(decimals, std::max(0, width - int_digits - 1));
    }
  }
  if (flags & 0x10) decimals = 0;
  if (exponent)
    std::snprintf(format, 30, "%%%d.%dE%s", width, std::max(0, digits - 1), (flags & 0x2) ? "," : "");
  else
    std::snprintf(format, 30, "%%%d.%df%s", width, decimals, (flags & 0x2) ? "," : "");
  return exponent ? -1 : decimals;
}

const char* formatNumberFormat(const char* format, double value, char* buffer) {
  char* out = buffer ? buffer : rotating_buffer();
  std::string f = format ? format : "%g";
  bool comma = !f.empty() && f.back() == ',';
  if (comma) f.pop_back();
  // Only one numeric conversion of a double is accepted.
  size_t pct = f.find('%');
  bool ok = pct != std::string::npos && f.find('%', pct + 1) == std::string::npos && f.size() < 30;
  if (ok) {
    size_t conv = f.find_first_of("eEfgG", pct + 1);
    ok = conv != std::string::npos && f.find_first_not_of("0123456789.-+ #", pct + 1) == conv;
  }
  if (!ok) f = "%g";
  std::snprintf(out, 64, f.c_str(), value);
  if (comma)
    for (char* p = out; *p; ++p)
      if (*p == '.') *p = ',';
  return out;
}

double calcNumberStep(double lo, double hi, int n) {
  double range = std::fabs(hi - lo);
  if (!std::isfinite(range) || range <= 0) return 0;
  if (n < 1) n = 1;
  double raw = range / n;
  double p = std::pow(10.0, std::floor(std::log10(raw)));
  double f = raw / p;
  double nice = f <= 1.0 + 1e-9 ? 1 : f <= 2.0 + 1e-9 ? 2 : f <= 5.0 + 1e-9 ? 5 : 10;
  return nice * p;
}

double calcNumberStep(double lo, double hi, double span, int n) {
  double range = std::fabs(hi - lo);
  if (range <= 0) range = std::fabs(span);
  return calcNumberStep(0, range, n);
}

std::string Fit_Number_Text(const std::string& printed, double value, int decimals, int chars) {
  if (chars <= 0 || static_cast<int>(printed.size()) <= chars) return printed;
  char buffer[FORMAT_NUMBER_SIZE];
  const char* fit = formatNumber(value, 0x100 | 0x20, chars, std::max(decimals, 0), 0, buffer);
  return fit ? fit : std::string(FORMAT_NUMBER_OVERFLOW).substr(0, static_cast<size_t>(chars));
}

int Printf_Decimals(const char* format) {
  const char* dot = format ? std::strchr(format, '.') : nullptr;
  return dot ? std::atoi(dot + 1) : 0;
}
