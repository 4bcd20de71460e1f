// Number texts.
#include "platform/numfmt/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

TEST(NumberFormat, FormatNumberTable) {
  struct Case {
    double v;
    int flags, width, maxd, mind;
    const char* want;  // null: no text
  } cases[] = {
      {1.35, 882, 20, 5, 2, "1,35"},   // comma, no padding, at least two decimals
      {1.5, 882, 20, 5, 2, "1,50"},
      {1.0, 882, 20, 5, 2, "1,00"},
      {12.3456789, 48, 6, 4, 3, "12.346"},  // no padding; width 6 takes three decimals
      {3.14159, 0, 6, 3, 3, " 3.142"},
      {2.5, 0, 5, 2, 2, " 2.50"},  // a field of five characters
      {7, 16, 4, 0, 0, "   7"},   // integer cells
      {-0.0001, 0, 6, 2, 2, "  0.00"},
      {123456.0, 0, 5, 2, 2, nullptr},  // does not fit
      {1234567890.0, 0x100, 8, 2, 2, "1.23e+09"},
      {0.25, 0x04, 6, 2, 2, "0.25  "},
      {42, 0x01 | 0x20, 0, 1, 0, "+42"},
  };
  for (auto& c : cases) {
    char buf[80];
    char* r = formatNumber(c.v, c.flags, c.width, c.maxd, c.mind, buf);
    if (!c.want) {
      EXPECT_EQ(r, nullptr) << c.v;
    } else {
      ASSERT_NE(r, nullptr) << c.v;
      EXPECT_STREQ(r, c.want) << c.v << " flags " << c.flags;
    }
  }
  EXPECT_EQ(formatNumber(NAN, 0, 5, 2, 2, nullptr), nullptr);
  // Without a buffer: rotating internal buffers stay valid for a few calls.
  char* a = formatNumber(1, 0x20, 0, 0, 0, nullptr);
  char* b = formatNumber(2, 0x20, 0, 0, 0, nullptr);
  EXPECT_STREQ(a, "1");
  EXPECT_STREQ(b, "2");
}

// No call writes beyond the documented size, whatever the value and field;
// a number too long for it gives the overflow mark.
// A field of a number format's width shows the value it holds: in full, with
// fewer decimals, in exponent form or as the overflow mark, never cut.
TEST(NumberFormat, AFieldShowsItsTrueValueOrTheOverflowMark) {
  struct Case {
    const char* format;
    double v;
    const char* want;
  } cases[] = {
      {"%6.1f", 12.5, "  12.5"},     // fits
      {"%6.1f", 1e9, "1e+09"},       // "1000000000.0" would show "100000"
      {"%5.2f", 1e6, "1e+06"},       // "1000000.00" would show "10000"
      {"%6.2f", 1234.567, "1234.6"}, // one decimal less
      {"%5.1f", 1000.0, "1000"},
      {"%3.0f", -1e12, "***"},       // not even "-1e+12" fits
  };
  for (const Case& c : cases) {
    char printed[64];
    std::snprintf(printed, sizeof printed, c.format, c.v);
    char field[64];
    const int width = std::snprintf(field, sizeof field, c.format, 0.0);
    EXPECT_EQ(Fit_Number_Text(printed, c.v, Printf_Decimals(c.format), width), c.want) << c.format << " " << c.v;
  }
  EXPECT_EQ(Printf_Decimals("%5.3lf"), 3);
  EXPECT_EQ(Printf_Decimals("%g"), 0);
}

TEST(NumberFormat, FormatNumberStaysInsideItsBound) {
  struct Case {
    double v;
    int flags, width;
    const char* want;
  } cases[] = {
      {1e100, 0, 0, FORMAT_NUMBER_OVERFLOW},
      {-1e100, 0x20, 0, FORMAT_NUMBER_OVERFLOW},
      {1e100, 0x100, 0, "1.0e+100"},  // the exponent form fits the bound
      {1e40, 0x02, 200, "                              ***"},  // a field beyond the bound is the bound
      {1e30, 0, 0, "1000000000000000019884624838656.0"},  // 33 characters still fit
      {1e32, 0, 0, FORMAT_NUMBER_OVERFLOW},  // never fewer decimals than asked for
      {1e40, 0, 20, nullptr},  // the caller's own field: no text
  };
  for (auto& c : cases) {
    unsigned char buf[FORMAT_NUMBER_SIZE + 64];
    std::memset(buf, 0x55, sizeof buf);
    char* r = formatNumber(c.v, c.flags, c.width, 1, 1, reinterpret_cast<char*>(buf));
    if (!c.want) {
      EXPECT_EQ(r, nullptr) << c.v;
    } else {
      ASSERT_NE(r, nullptr) << c.v;
      EXPECT_STREQ(r, c.want) << c.v;
    }
    for (size_t i = FORMAT_NUMBER_SIZE; i < sizeof buf; ++i) ASSERT_EQ(buf[i], 0x55) << c.v << " byte " << i;
  }
}

TEST(NumberFormat, RangeFormatsAndSteps) {
  char format[30];
  numberFormat(-12.5, 380.0, 0, 8, 3, 3, format);
  const char* t = formatNumberFormat(format, 123.456, nullptr);
  EXPECT_LE(std::strlen(t), 8u);
  EXPECT_NE(std::strstr(t, "123"), nullptr) << t;
  numberFormat(0.001, 0.004, 0, 8, 3, 5, format);
  EXPECT_NE(std::strstr(formatNumberFormat(format, 0.0025, nullptr), "0.0025"), nullptr);
  EXPECT_EQ(numberFormat(0, 12345678, 0, 10, 3, 3, format), 0) << "fits the width: no exponent";
  EXPECT_STREQ(formatNumberFormat(format, 5e6, nullptr), "   5000000");
  EXPECT_EQ(numberFormat(-1e-5, 2e-5, 0, 9, 3, 3, format), -1) << "tiny numbers in exponent form";
  EXPECT_STREQ(formatNumberFormat(format, 1.5e-5, nullptr), " 1.50E-05");
  numberFormat(0, 1e9, 0x2, 10, 3, 3, format);
  EXPECT_LE(std::strlen(formatNumberFormat(format, 5e8, nullptr)), 10u);
  EXPECT_STREQ(formatNumberFormat("% .3G", 0.5, nullptr), " 0.5");
  EXPECT_STREQ(formatNumberFormat("%s%s", 1, nullptr), "1") << "only one number conversion is taken";

  struct Step {
    double lo, hi;
    int n;
    double want;
  } steps[] = {{0, 10, 10, 1}, {0, 10, 4, 5}, {0, 0.5385, 1, 1}, {-3, 3, 3, 2}, {0, 0.07, 1, 0.1}, {5, 5, 3, 0}};
  for (auto& s : steps) EXPECT_DOUBLE_EQ(calcNumberStep(s.lo, s.hi, s.n), s.want) << s.lo << ".." << s.hi;
  EXPECT_DOUBLE_EQ(calcNumberStep(0, 0, 0.5385, 1), 1);
  EXPECT_DOUBLE_EQ(calcNumberStep(0, INFINITY, 3), 0);
}
