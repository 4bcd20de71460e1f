/*
 * Runs the description classes over in-memory streams and checks the fields, stream state and
 * bytes that result. Numbers and names are read from text first, then whole records are stored and
 * read back, and last display names are built in buffers of limited length. The text readers
 * report failure through the stream's fail state, the binary ones through the global
 * toolkit::binStreamOk, which must be true before a read for the check afterwards to mean
 * anything.
 */
#include "kestravo/feview/descriptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "feview_test_util.h"
#include "kestravo/core/strings.h"
#include "kestravo/toolkit/binfield.h"

namespace feview {
namespace {

using feview_test::q;

TEST(DescriptionReader, NumbersPlainAndQuoted) {
  struct Case {
    std::string text;
    int32_t number;
    bool good;
  };
  // A closed quoted text without a usable number gives 0 and leaves the stream usable; input that
  // cannot be read gives -1 and sets the fail state.
  const Case cases[] = {
      {"  42 ", 42, true},                 // plain number
      {q("12"), 12, true},                 // a number alone
      {q(" -3 "), -3, true},               // blanks around a signed number
      {q("Knoten 12"), 12, true},          // a name, then the number
      {q("12a"), 0, true},                 // trailing letters: unusable
      {q("Knoten 12 b"), 0, true},         // something after the number
      {q("Schnitte"), 0, true},            // no number at all
      {q(""), 0, true},                    // empty text
      {"\xAE" "12", -1, false},            // no closing byte
      {"Lager", -1, false},                // neither number nor quote
      {"", -1, false},                     // nothing
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    FEViewObjectDesc d;
    // A non-null marker that is only compared, so that the null expected below must have been
    // written by readNumberText.
    d.parent = reinterpret_cast<geometry::Geometric*>(&d);
    d.readNumberText(in);
    EXPECT_EQ(d.number, c.number) << c.text;
    EXPECT_EQ(d.parent, nullptr) << c.text;
    EXPECT_EQ(!in.fail(), c.good) << c.text;
  }
}

TEST(DescriptionReader, PartNameAfterNumber) {
  {
    std::istringstream in(q("12") + " " + q("Lager") + "\nrest");
    FEViewPartDesc d(in);
    EXPECT_EQ(d.number, 12);
    EXPECT_STREQ(d.name, "Lager");
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "rest");
  }
  {
    std::istringstream in("7 " + q("") + "\n");
    FEViewPartDesc d(in);
    EXPECT_EQ(d.number, 7);
    EXPECT_STREQ(d.name, "");
  }
  {
    // A missing name: the byte standing there is consumed, the name is null.
    std::istringstream in("7 Xy");
    FEViewPartDesc d(in);
    EXPECT_EQ(d.number, 7);
    EXPECT_EQ(d.name, nullptr);
    EXPECT_EQ(in.get(), 'y');
  }
}

TEST(DescriptionRecords, TextAndBinaryForms) {
  FEViewPartDesc d(12, "Lager");
  std::ostringstream text;
  d.storeRecordText(text);
  EXPECT_EQ(text.str(), q("12") + "\n" + q("Lager") + "\n");

  std::stringbuf bytes;
  d.storeRecordBinary(bytes);
  // Four bytes of number 12, low byte first, four of length 5, then the letters without a
  // terminator: 13 bytes, given explicitly because the literal contains zeros.
  EXPECT_EQ(bytes.str(), std::string("\x0C\0\0\0\x05\0\0\0Lager", 13));
  toolkit::binStreamOk = true;
  FEViewPartDesc back(bytes);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(back.number, 12);
  EXPECT_STREQ(back.name, "Lager");

  FEViewValueNodeDesc v;
  v.number = 5;
  v.valueRow = 3;
  std::ostringstream vtext;
  v.storeRecordText(vtext);
  EXPECT_EQ(vtext.str(), q("5") + "\n3\n");
  std::istringstream vin(vtext.str());
  FEViewValueNodeDesc vback(vin);
  EXPECT_EQ(vback.number, 5);
  EXPECT_EQ(vback.valueRow, 3);
}

TEST(DescriptionRecords, BinaryNameLongerThanBoundFails) {
  for (const int32_t length : {65535, 65536}) {
    std::string record("\x01\0\0\0", 4);
    // Appends the length low byte first: 65536 becomes 00 00 01 00.
    for (int shift = 0; shift < 32; shift += 8) record += char((length >> shift) & 0xFF);
    record += std::string(size_t(length), 'a');
    std::stringbuf bytes(record);
    toolkit::binStreamOk = true;
    FEViewPartDesc d(bytes);
    EXPECT_EQ(toolkit::binStreamOk, length <= partNameMax) << length;
    // A refused name still has to be an empty string and not null, since strlen reads it.
    EXPECT_EQ(std::strlen(d.name), length <= partNameMax ? size_t(length) : 0u) << length;
  }
  toolkit::binStreamOk = true;
}

TEST(DescriptionDisplayName, PrefixAndBufferLength) {
  FEViewObjectDesc d;
  d.number = 3;
  struct Case {
    const char* prefix;
    int32_t length;
    const char* expected;  // null: no result
  };
  const Case cases[] = {
      {"Stab", 6, "Stab"},     // 4 + 2 not below 6: the prefix alone
      {"Stab", 7, "Stab 3"},   // just room for blank and number
      {"Stab", 20, "Stab 3"},
      {"Stab", 3, "St"},       // the prefix cut
      {nullptr, 20, "3"},
      {nullptr, 1, ""},
      {"Stab", 0, nullptr},
  };
  for (const Case& c : cases) {
    char buffer[32];
    // With this filler, a result that lacks its terminator compares unequal instead of passing by
    // luck.
    std::memset(buffer, 'x', sizeof buffer);
    const char* result = d.displayName(buffer, c.length, c.prefix);
    if (!c.expected) {
      EXPECT_EQ(result, nullptr);
      continue;
    }
    EXPECT_STREQ(result, c.expected) << c.length;
  }
  // With its sign this number has 8 characters, so 8 bytes hold 7 of them and the terminator.
  // Behind "K" and a blank only 5 are left, which gives "K -1234".
  d.number = -1234567;
  char buffer[8];
  EXPECT_STREQ(d.displayName(buffer, 8, nullptr), "-123456");
  EXPECT_STREQ(d.displayName(buffer, 8, "K"), "K -1234");
}

}  // namespace
}  // namespace feview
