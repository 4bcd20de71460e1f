// German number words, count words, enumerations and number lists with ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/core/numwords.h"

namespace {

// Compares the text these calls build with literal expected strings, mostly row by row from
// tables. The word functions are called while the table is being built, and each row keeps its
// result in a std::string of its own, so later calls cannot disturb it. The enumeration calls work
// on one shared list and have to start from a cleared one. The version calls instead write into
// variables the caller passes.
struct WordCase {
  const char* what;
  std::string got;
  const char* expected;
};

// The second argument picks the form of a final one: 1 gives "eins" for a word standing alone, 0
// gives "ein" for one that is continued. A part out of range puts "-Fehler-" in its own place
// only: 105 splits into 5 and 100, hence "fünfund-Fehler-".
TEST(NumberWords, TableOfCases) {
  const WordCase cases[] = {
      {"16", Number_Word_1999(16, 1), "sechzehn"},
      {"17", Number_Word_1999(17, 1), "siebzehn"},
      {"30", Number_Word_1999(30, 1), "dreißig"},
      {"1 alone", Number_Word_1999(1, 1), "eins"},
      {"1 joined", Number_Word_1999(1, 0), "ein"},
      {"0", Number_Word_1999(0, 1), "-Fehler-"},
      {"21", Number_Word_99(21, 1), "einundzwanzig"},
      {"42", Number_Word_99(42, 0), "zweiundvierzig"},
      {"12", Number_Word_99(12, 0), "zwölf"},
      {"55", Number_Word_99(55, 0), "fünfundfünfzig"},
      {"105 in 99", Number_Word_99(105, 0), "fünfund-Fehler-"},
      {"101 alone", Number_Word_1999(101, 1), "einhunderteins"},
      {"101 joined", Number_Word_1999(101, 0), "einhundertein"},
      {"100", Number_Word_1999(100, 1), "einhundert"},
      {"1987", Number_Word_1999(1987, 1), "neunzehnhundertsiebenundachtzig"},
      {"2000 in 1999", Number_Word_1999(2000, 1), "-Fehler-hundert"},
      {"thousands 0", Number_Word_Thousands(0), ""},
      {"1001", Number_Word_Thousands(1001), "eintausendeins"},
      {"101000", Number_Word_Thousands(101000), "einhunderteintausend"},
      {"999999", Number_Word_Thousands(999999),
       "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
      {"1000001", Number_Word_Millions(1000001), "einemillioneins"},
      {"2000000", Number_Word_Millions(2000000), "zweimillionen"},
      {"1002003", Number_Word_Millions(1002003), "einemillionzweitausenddrei"},
      {"millions 0", Number_Word_Millions(0), ""},
      {"1e9", Number_Word_Billions(1000000000u), "einemilliarde"},
      {"max", Number_Word_Billions(4294967295u),
       "viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausend"
       "zweihundertfünfundneunzig"},
      {"billions 0", Number_Word_Billions(0), ""},
      {"cap 21", Number_Word_Capitalised(21), "Einundzwanzig"},
      {"cap 0", Number_Word_Capitalised(0), "Null"},
      {"cap 16", Number_Word_Capitalised(16), "Sechzehn"},
      {"small 20", Small_Number_Word(20, 1), "-Fehler-"},
      {"tens 100", Tens_Word(100), "-Fehler-"},
      {"tens 35", Tens_Word(35), "dreißig"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(NumberWords, CountWords) {
  // The index is the count. The CP850 check below wants the same result for 5, so both pass only
  // if the umlaut in this literal is the single byte 0x81.
  const char* expected[10] = {"keiner", "einer", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
  for (int i = 0; i < 10; ++i) EXPECT_STREQ(Count_As_Word(i), expected[i]);
  EXPECT_STREQ(Count_As_Word(12), "12");
  EXPECT_STREQ(Count_As_Word(-1), "-1");
  // CP850 bytes of the umlaut
  EXPECT_EQ(std::string(Count_As_Word(5)), std::string("f\x81nf"));
}

TEST(NumberLists, RangesFromTableOfCases) {
  struct Case {
    std::vector<int> values;
    const char* expected;
  };
  // Neighbouring values join with "bis", but the last value always stands alone after "und". So 8,
  // 9, 10 at the end becomes "8 bis 9 und 10", not "8 bis 10".
  const Case cases[] = {
      {{}, ""},
      {{7}, "7"},
      {{5, 6}, "5 und 6"},
      {{1, 2, 3}, "1 bis 2 und 3"},
      {{1, 2, 3, 4, 7}, "1 bis 4 und 7"},
      {{3, 4, 8, 9, 10}, "3 bis 4, 8 bis 9 und 10"},
      {{1, 3, 5}, "1, 3 und 5"},
      {{2, 3, 4, 9, 11}, "2 bis 4, 9 und 11"},
      {{-2, -1, 0, 5}, "-2 bis 0 und 5"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Number_List_Text(static_cast<int>(c.values.size()), c.values.data()), c.expected)
        << c.expected;
  // A null pointer gives an empty text even with a count of 3.
  EXPECT_STREQ(Number_List_Text(3, nullptr), "");
}

TEST(NumberLists, LongListStaysInsideStorage) {
  std::vector<int> values;
  // Even numbers have no neighbours, so no range shortens the list; written in full it would take
  // 946 characters.
  for (int i = 0; i < 200; ++i) values.push_back(i * 2);
  std::string text = Number_List_Text(static_cast<int>(values.size()), values.data());
  // Strictly less, because the terminator needs a byte too.
  EXPECT_LT(text.size(), static_cast<size_t>(WORD_LIST_SIZE));
  EXPECT_EQ(text.substr(0, 9), "0, 2, 4, ");
  EXPECT_NE(text.find(" und "), std::string::npos);
}

TEST(WordLists, Enumerations) {
  Word_List_Reset();
  Word_List_Add("A");
  Word_List_Add("B");
  Word_List_Add_Last("C");
  EXPECT_STREQ(Word_List_Text(), "A, B und C");
  EXPECT_EQ(Word_List_Count(), 3);

  Word_List_Clear();
  // As the only item, the last one gets no "und" before it.
  Word_List_Add_Last("C");
  EXPECT_STREQ(Word_List_Text(), "C");

  Word_List_Clear();
  Word_List_Add_Number(1);
  Word_List_Add_Last_Number(12);
  EXPECT_STREQ(Word_List_Text(), "1 und 12");

  // Items that do not fit are left out; the text stays terminated.
  Word_List_Clear();
  std::string item(100, 'x');
  for (int i = 0; i < 5; ++i) Word_List_Add(item.c_str());
  EXPECT_EQ(Word_List_Count(), 2);
  // Two items of 100 plus ", " after each make 204, so a list not closed by a last item ends in a
  // separator.
  EXPECT_EQ(std::string(Word_List_Text()).size(), 204u);
}

TEST(VersionTokens, ParseAndCompare) {
  // Starting at -1 shows that zeros found later were really written.
  int a = -1, b = -1;
  // Four characters and the terminator.
  char s[5];
  Parse_Version_Token("Stand 12.05.2013", &a, &b, s);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 5);
  EXPECT_STREQ(s, "2013");
  Parse_Version_Token("ab", &a, &b, s);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_STREQ(s, "???");
  Parse_Version_Token("Standohne", &a, &b, s);  // no blank
  EXPECT_STREQ(s, "???");
  Parse_Version_Token("Version 3", &a, &b, s);  // second number missing
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 0);
  EXPECT_STREQ(s, "???");

  // The second number outranks the first: 3 beats 2 although 1 is below 2. The text before the
  // blank does not count, as the V and W case shows.
  EXPECT_EQ(Compare_Version_Token("Stand 1.3.2005", "Stand 2.2.2005"), 1);
  EXPECT_EQ(Compare_Version_Token("Stand 2.2.2005", "Stand 1.3.2005"), -1);
  EXPECT_EQ(Compare_Version_Token("Stand 1.3.2005", "Stand 2.3.2005"), -1);
  EXPECT_EQ(Compare_Version_Token("V 1.3.2006", "V 1.3.2005"), 1);
  EXPECT_EQ(Compare_Version_Token("V 1.3.2005", "W 1.3.2005"), 0);
}

}  // namespace
