// The binary field family, one table of cases over every stored type: byte
// layout, round trips, n = 0, and the sticky failure after a short read.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include "kestravo/toolkit/binfield.h"

using namespace toolkit;

namespace {

// Builds an expected byte string from ints, so that values above 127 such as 0xFE can be listed
// without a narrowing error. Zero bytes are kept, as the length does not depend on a terminator.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

// The five functions of one stored type as plain pointers, so that a single test body serves every
// type. A null readOne marks a type that has writers only; readNew hands the array over to the
// caller.
template <class T>
struct Family {
  void (*readOne)(std::streambuf&, T&);
  void (*readMany)(std::streambuf&, T*, int32_t);
  std::unique_ptr<T[]> (*readNew)(std::streambuf&, int32_t);
  void (*writeOne)(std::streambuf&, T);
  void (*writeMany)(std::streambuf&, const T*, int32_t);
};

// Hides the stored type behind a plain callable, which lets cases of different types stand in one
// array.
struct Case {
  const char* name;
  std::function<void()> run;
};

// a and b are stored as bytesA and bytesB (worked out by hand).
template <class T>
Case fieldCase(const char* name, Family<T> f, T a, T b, std::string bytesA, std::string bytesB) {
  // Everything is captured by value, because the case runs from the table long after fieldCase and
  // its parameters are gone.
  return {name, [=] {
            const T pair[2] = {a, b};
            // The flag is global and a full case ends with it false, so each case has to set it
            // again or its first write would be dropped.
            binStreamOk = true;
            {
              std::stringbuf out;
              f.writeOne(out, a);
              f.writeMany(out, pair, 2);
              f.writeMany(out, pair, 0);
              // One a, then the pair, then nothing for the count 0. For the short case this is 34
              // 12, 34 12, FE FF.
              EXPECT_EQ(out.str(), bytesA + bytesA + bytesB);
            }
            if (!f.readOne) return;  // a write-only field
            {
              std::stringbuf in(bytesB + bytesA + bytesB);
              // Both one and many[0] start with the value that is not expected, so a read that
              // stores nothing is noticed.
              T one = a, many[2] = {b, b};
              f.readOne(in, one);
              f.readMany(in, many, 0);
              EXPECT_EQ(one, b);
              f.readMany(in, many, 2);
              EXPECT_EQ(many[0], a);
              EXPECT_EQ(many[1], b);
              // A count of 0 also gives nullptr, but it is no failure; only the flag tells it from
              // a short read.
              EXPECT_EQ(f.readNew(in, 0), nullptr);
              EXPECT_TRUE(binStreamOk);
            }
            {
              std::stringbuf in(bytesA + bytesB);
              auto array = f.readNew(in, 2);
              // A fatal assertion returns from this lambda only, so the remaining cases of the
              // table still run.
              ASSERT_NE(array, nullptr);
              EXPECT_EQ(array[0], a);
              EXPECT_EQ(array[1], b);
            }
            {
              std::stringbuf in(bytesA + bytesB);
              EXPECT_EQ(f.readNew(in, 3), nullptr);  // short: the array goes again
              EXPECT_FALSE(binStreamOk);
            }
            {
              binStreamOk = true;
              // One byte short of a single value: no byte at all for a char, seven of eight for a
              // double. The target must keep its old value.
              std::stringbuf in(bytesA.substr(0, bytesA.size() - 1));
              T one = b;
              f.readOne(in, one);
              EXPECT_EQ(one, b);
              EXPECT_FALSE(binStreamOk);
              // Every later transfer of the run leaves everything alone.
              std::stringbuf full(bytesA + bytesA), out;
              // The stream now holds enough bytes for the first reads, so it is the flag alone
              // that stops them.
              T many[2] = {b, b};
              f.readOne(full, one);
              f.readMany(full, many, 2);
              EXPECT_EQ(one, b);
              EXPECT_EQ(many[0], b);
              EXPECT_EQ(f.readNew(full, 1), nullptr);
              f.writeOne(out, a);
              f.writeMany(out, pair, 2);
              EXPECT_EQ(out.str(), "");
              EXPECT_FALSE(binStreamOk);
            }
          }};
}

// Pastes the names together in the member order of Family, which must stay in step: Char and Chars
// give binReadChar, binReadChars, binReadNewChars, binWriteChar and binWriteChars.
#define FAMILY(Name, Names, T) \
  Family<T> { binRead##Name, binRead##Names, binReadNew##Names, binWrite##Name, binWrite##Names }

// The expected bytes are listed low byte first: 70000 is 0x00011170 and is stored as 70 11 01 00.
// The long types take four bytes, whatever size the platform gives its own long.
TEST(BinaryFields, EveryMemberPerType) {
  const Case cases[] = {
      fieldCase("char", FAMILY(Char, Chars, char), 'A', char(-2), bytes({0x41}), bytes({0xFE})),
      fieldCase("uchar", FAMILY(UChar, UChars, unsigned char), (unsigned char)0, (unsigned char)255, bytes({0x00}),
                bytes({0xFF})),
      fieldCase("short", FAMILY(Short, Shorts, int16_t), int16_t(0x1234), int16_t(-2), bytes({0x34, 0x12}),
                bytes({0xFE, 0xFF})),
      fieldCase("ushort", FAMILY(UShort, UShorts, uint16_t), uint16_t(0xBEEF), uint16_t(1), bytes({0xEF, 0xBE}),
                bytes({0x01, 0x00})),
      fieldCase("int", FAMILY(Int, Ints, int32_t), int32_t(0x12345678), int32_t(-1), bytes({0x78, 0x56, 0x34, 0x12}),
                bytes({0xFF, 0xFF, 0xFF, 0xFF})),
      fieldCase("uint", FAMILY(UInt, UInts, uint32_t), 0xDEADBEEFu, 0x80u, bytes({0xEF, 0xBE, 0xAD, 0xDE}),
                bytes({0x80, 0, 0, 0})),
      fieldCase("long", FAMILY(Long, Longs, int32_t), int32_t(-2), int32_t(70000), bytes({0xFE, 0xFF, 0xFF, 0xFF}),
                bytes({0x70, 0x11, 0x01, 0x00})),
      fieldCase("ulong", FAMILY(ULong, ULongs, uint32_t), 4000000000u, 0u, bytes({0x00, 0x28, 0x6B, 0xEE}),
                bytes({0, 0, 0, 0})),
      fieldCase("float", FAMILY(Float, Floats, float), 1.5f, -0.25f, bytes({0, 0, 0xC0, 0x3F}),
                bytes({0, 0, 0x80, 0xBE})),
      fieldCase("double", FAMILY(Double, Doubles, double), -2.5, 1.0, bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}),
                bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})),
      fieldCase("word", Family<uint32_t>{nullptr, nullptr, nullptr, binWriteWord, binWriteWords}, 0x01020304u, 7u,
                bytes({0x04, 0x03, 0x02, 0x01}), bytes({0x07, 0, 0, 0})),
  };
  for (const Case& c : cases) {
    // All types fail on the same lines of fieldCase, so the trace adds the name that tells them
    // apart.
    SCOPED_TRACE(c.name);
    c.run();
  }
  binStreamOk = true;
}

TEST(BinaryFields, NegativeCountIsAFailedTransferAndLargeCountsNeedTheirBytes) {
  binStreamOk = true;
  std::stringbuf in(bytes({1, 0, 0, 0}));
  EXPECT_EQ(binReadNewLongs(in, -1), nullptr);
  EXPECT_FALSE(binStreamOk);
  // A count far beyond the data fails on the missing bytes, before an
  // array of that size is made.
  binStreamOk = true;
  std::stringbuf small(bytes({1, 0, 0, 0}));
  // 0x7FFFFFFF doubles would need about 17 GB, while the stream holds four bytes.
  EXPECT_EQ(binReadNewDoubles(small, 0x7FFFFFFF), nullptr);
  EXPECT_FALSE(binStreamOk);
  binStreamOk = true;
}

}  // namespace
