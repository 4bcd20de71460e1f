// The module's side of the check section: a section in the load and check
// model's form read and written back in the module's form, the module's own
// form byte for byte, the reader's cases, a damaged section, the data-word
// mappings and the blocks "NACHWEISE-ARGS" and "NACHWEISE-STATE".
#include "stelvo/nachweise/check_section.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/message.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace {

// A private data path holding the definition file of the tests: type 31
// (five entries: field 3 box default 1, field 1 two alternatives, a text
// line, field 2 box; two object lists) and type 55 (no entries, no lists;
// serviceability, characteristic rule).
struct Definitions {
  // The path mkdtemp made up. The constructor builds the file name from it and the destructor
  // removes by it, so it must not change in between.
  std::string dir;
  Definitions() {
    // A writable array, because mkdtemp replaces the six X in place; a string literal must not be
    // passed here.
    char tmpl[] = "/tmp/zk_check_section_XXXXXX";
    // Copied into the member, since tmpl ends with the constructor while the path is needed until
    // the destructor.
    dir = ::mkdtemp(tmpl);
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", dir.c_str(), 1);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any test can open the file. Binary mode keeps the bytes of the fixture as they are.
    std::ofstream(dir + "/nachweis.def", std::ios::binary) << zktest::fixture("nachweise", "sektion.def");
  }
  // The file goes first, because rmdir removes only an empty directory.
  ~Definitions() {
    std::remove((dir + "/nachweis.def").c_str());
    ::rmdir(dir.c_str());
  }
};

// Runs each test against the module's global state: the list of checks, the loaded types, the
// parameters and the mark that the last section was read completely. The definitions member is
// built with the fixture object, so the data path is set before SetUp runs and is removed only
// after TearDown.
class Section : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    zktest::use_annex_fixture();
    // Every test has its own directory. Types loaded by an earlier test are dropped here, so the
    // next reader call has to load the definitions again.
    Free_Nachweis_Types();
    // Null selects the default file name, under which the definitions member has stored its file.
    Set_Nachweis_Def_File(nullptr);
    // A copy by value, because the tests and the reader change the parameters in place. TearDown
    // writes it back, so no changed value reaches another test.
    saved = *Nachweis_Module_Params();
  }
  void TearDown() override {
    Free_Nachweis_Types();
    // A damaged section makes the writer refuse until a complete read. Setting the mark here keeps
    // a test that ends on a failed read from blocking the writer in later tests.
    Set_Nachweise_Section_Complete(true);
    *Nachweis_Module_Params() = saved;
    Reset_Factor_Tables();
    zktest::close_headless_screen();
  }
  // Returns the reader's result: 1 for a section read to its end, 0 for a damaged or absent one.
  // What was read stays in the module, where Write and the assertions pick it up.
  int Read(const std::string& text) {
    FILE* f = zktest::stream_with(text);
    const int r = Read_NACHWEISE_2003_Module(f);
    std::fclose(f);
    return r;
  }
  // Joins result and text in one string, so that a single comparison checks both. A refused write
  // that puts out nothing gives exactly "result 0: "; any text written before the refusal would
  // show behind it.
  std::string Write() {
    int result = -1;
    std::string text = zktest::capture([&](FILE* f) { result = Write_NACHWEISE_2003_Module(f); });
    return result == 1 ? text : "result " + std::to_string(result) + ": " + text;
  }
  Definitions definitions;
  Nachweis_Module_Parameters saved{};
};

// Names in the module's form have a fixed width between the quotation marks: Name("LK 1", 30) is
// the four characters and 26 blanks. resize counts bytes and would also cut a longer name.
std::string Name(const char* text, int length) {
  std::string s = text;
  s.resize(length, ' ');
  return "«" + s + "»";
}

// The section as the load and check model writes it: zeros for the modes
// and lists, one data word per line, the words of unknown rule fields -1,
// the generation group with its own head and rows, no "rest:" line. The
// second check's type is not in the definition file.
const std::string kModelForm = std::string("\nNACHWEISE-2003 3\n5\n") +
    " 7 31 1 2 1 1 0 0 0 «Biegung»\n 0 0 0\n5\n30\n10\n0\n0\n20\n"
    " 1 2 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «Standardkombination»\n"
    " 1 1.350000 1.000000 1.350000 1.000000\n"
    " 2 1.500000 0.700000 1.500000 0.000000\n"
    " 2 0 2 4 -1 1 0 2 -1 -1 -1 0 0 «eigene»\n"
    " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «LK 1»\n"
    " 3 0 1.000000 1.350000\n"
    "1 4 2 1 1 0 0 0 1 1 0 «Generierungsvorschrift 1»\n"
    "1 1 1 0\n2 3 3 2\n0 1 2 1 0\n1 1 0.7000 1.0000 1.5000 0.0000\n"
    "TXB7\n«Hinweis»\n"
    " 8 999 0 0 0 0 0 0 0 «Unbekannt»\n 0 0 0\n3\n4\n5\n6\nTXB0\n"
    " 9 55 1 0 0 0 0 0 0 « »\n 0 0 0\n0\nTXB0\n"
    "Snow: 1\n"
    "Para: 1 2 1.40 1.10 1.20 1.00 1.30 1.05 1.60 1.20\n"
    "Holz: 1 0 1 0 1.20 1.25 1.00 0.80 0.55 0.65 0.75 0.85 1.05\n"
    "more: 0 250 125 175 90 180 95\n";

// The same checks in the module's form, worked out by hand: the rule words
// read as -1 take type 31's rule class 2, default rule 2, limit-state class
// 1 and serviceability words 0; names blank-filled; the unknown check keeps
// its type number and its three words.
const std::string kModuleForm = std::string("\nNACHWEISE-2003 3\n5\n") +
    " 7 31 1 2 1 1 0 0 0 " + Name("Biegung", 50) + "\n     0\n     0\n     0\n     5 30 10 0 0 20\n" +
    "      1 2 1 2 2 0 0 1 1 0 0 0 0 " + Name("Standardkombination", 30) + "\n" +
    "          1 1.350000 1.000000 1.350000 1.000000\n"
    "          2 1.500000 0.700000 1.500000 0.000000\n"
    "      2 0 2 4 2 1 0 2 1 0 0 0 0 " + Name("eigene", 30) + "\n" +
    "      1 1 2 2 0 0 1 1 0 0 0 0 " + Name("LK 1", 30) + "\n" +
    "          3 0 1.000000 1.350000\n"
    "      1 4 2 1 1 0 0 0 1 1 0 " + Name("Generierungsvorschrift 1", 30) + "\n" +
    "          1 1 1 0\n          2 3 3 2\n"
    "0 1 2 1 0\n 1 1 0.700000 1.000000 1.500000 0.000000\n"
    "TXB7\n«Hinweis»\n"
    " 8 999 0 0 0 0 0 0 0 " + Name("Unbekannt", 50) + "\n     0\n     0\n     0\n     3 4 5 6\nTXB0\n" +
    " 9 55 1 0 0 0 0 0 0 " + Name("", 50) + "\n     0\n     0\n     0\n     0\nTXB0\n" +
    "Snow: 1\n"
    "Para: 1 2 1.40 1.10 1.20 1.00 1.30 1.05 1.60 1.20\n"
    "Holz: 1 0 1 0 1.20 1.25 1.00 0.80 0.55 0.65 0.75 0.85 1.05\n"
    "more: 0 250 125 175 90 180 95\n"
    "rest: 0 0\n";

}  // namespace

// One read and one write turn the first constant into the second, so a change to the written
// layout has to be made in kModuleForm as well.
TEST_F(Section, ModelFormIsWrittenBackInTheModuleForm) {
  ASSERT_EQ(Read(kModelForm), 1);
  EXPECT_EQ(Count_Nachweise_Module(), 3);
  // A type number without a definition does not stop the reader. The check is kept with a null
  // type pointer, so code walking the list must test the pointer before using it.
  const NachweisNode* unknown = First_Nachweis()->next;
  EXPECT_EQ(unknown->type, nullptr);
  EXPECT_EQ(unknown->type_number, 999);
  EXPECT_STREQ(First_Nachweis()->comment, "Hinweis");
  // An exact comparison is possible because the text 1.350000 and the literal 1.35 convert to the
  // same double.
  EXPECT_EQ(First_Nachweis()->lkom_head->lines[0].factor, 1.35);
  EXPECT_EQ(zktest::visible(Write()), zktest::visible(kModuleForm));
}

// Starts from text already in the module's form, so input and output can be compared directly,
// blanks and line breaks included.
TEST_F(Section, ModuleFormRoundTripsByteForByte) {
  // Object lists of 31 numbers and factor rows of all three kinds on top.
  std::string text = kModuleForm;
  // The count stands in a field of width six, like the single zeros of the empty lists it
  // replaces.
  std::string list31 = "    31";
  // The writer breaks a list after 30 numbers, so the 31st goes to a line of its own, indented by
  // seven blanks. One number fewer would leave the line break untested.
  for (int i = 1; i <= 31; ++i) list31 += (i == 31 ? "\n       " : " ") + std::to_string(i);
  // Three empty lists followed by the start of the data words. The words 5 30 tie the match to the
  // first check, since the other checks have empty lists too.
  const std::string lists = "\n     0\n     0\n     0\n     5 30";
  text.replace(text.find(lists), lists.size(), "\n     0\n" + list31 + "\n     2 4 9\n     5 30");
  const std::string rows = "0 1 2 1 0\n 1 1 0.700000 1.000000 1.500000 0.000000\n";
  // The first two numbers of the head count the load-case rows (2) and the action rows (1), but
  // the rows follow in another order: the action row 1, the load-case rows 3 and 4, then the row
  // numbered -1.
  text.replace(text.find(rows), rows.size(),
               "2 1 2 2 1\n 1 1 0.700000 1.000000 1.500000 0.000000\n 3 1 1.000000 0.500000 1.350000 1.000000\n"
               " 4 0 0.000000 0.000000 0.000000 0.000000\n -1 1 1.000000 1.000000 1.000000 1.000000\n");
  ASSERT_EQ(Read(text), 1);
  const NachweisNode* c = First_Nachweis();
  ASSERT_NE(c->explicit_list[1], nullptr);
  // Element 0 of a list holds its count and the numbers start at element 1. Element 31 is
  // therefore the last number, the one taken from the continued line.
  EXPECT_EQ(c->explicit_list[1][0], 31);
  EXPECT_EQ(c->explicit_list[1][31], 31);
  const Generierungsvorschrift* g = c->gen_head;
  EXPECT_EQ(g->work[0], 2);  // load-case rows
  EXPECT_EQ(g->work[1], 1);  // action rows, written first
  EXPECT_EQ(g->rows[1][0].number, 1);
  EXPECT_EQ(g->rows[0][0].number, 3);
  EXPECT_EQ(g->rows[2][0].number, -1);
  EXPECT_EQ(Write(), text);
  // Reading into a filled module must replace its checks. If they were appended, the second text
  // would hold each of them twice.
  ASSERT_EQ(Read(text), 1);
  EXPECT_EQ(Write(), text);
}

// Each case is read and the whole list is flattened into one string, so a wrong field shows up
// beside its neighbours. The expected strings depend on the order and punctuation of the snprintf
// calls below, and both must be changed together.
TEST_F(Section, ReaderCases) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // checks as "number type flags sel data | rules | combinations | generation rules"
    bool warning;
  } cases[] = {
      {"old keyword: no version line, no generation count, no generation rules",
       "NACHWEISE-2001 1\n 4 31 1 0 0 2 1 0 «alt»\n 0 0 0\n0\nSnow: 0\n",
       "4 31 1 2/1/0 [1 0 0 0 0] | | |", false},
      {"version 2: ten numbers per generation rule and no factor rows",
       "NACHWEISE-2003 1\n2\n 4 55 1 0 0 1 0 0 0 «v2»\n 0 0 0\n0\n"
       " 1 3 0 2 1 0 0 0 1 1 «G»\n",
       "4 55 1 0/0/0 [] | | | G1 n3 i2 s1,0,0,0 x0 w0,0,0 k1 sw1", false},
      {"version 3: factor rows, no extra setting",
       "NACHWEISE-2003 1\n3\n 4 55 1 0 0 1 0 0 0 «v3»\n 0 0 0\n0\n"
       " 1 3 0 2 1 0 0 0 1 1 «G»\n0 0 1 0 0\n",
       "4 55 1 0/0/0 [] | | | G1 n3 i2 s1,0,0,0 x0 w0,0,0 k1 sw0", false},
      {"defaults of -1 words of type 55, kept words, surplus data words",
       "NACHWEISE-2003 1\n4\n 4 55 1 1 1 0 0 0 0 «v4»\n 0 0 0\n25 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 "
       "21 22 23 24 25\n"
       " 1 0 1 -1 -1 0 0 -1 2 -1 1 0 0 «E»\n"
       " 2 0 16 -1 0 0 -1 -1 -1 2 0 0 «K»\n",
       "4 55 1 0/0/0 [] | E1 r8/8 ls2/2 sv4/1 | K2 r16/8 ls2/2 sv4/2 |", false},
      {"a newer version warns and reads as version 5",
       "NACHWEISE-2003 1\n7\n 4 55 1 0 0 0 0 0 0 «neu»\n 0 0 0\n0\nTXB3\n«abc»\n",
       "4 55 1 0/0/0 [] | | |", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The answer is loaded before Read, because the message box opens while the reader is running.
    if (c.warning) zktest::load_script("answer ok \"einer jüngeren Version des Eingabemoduls erzeugt.\"\n");
    ASSERT_EQ(Read(c.text), 1);
    EXPECT_EQ(c.warning, zw::message_title() == "Warnung");
    // Resets the message, so that the title of one case is not taken for a warning in the next.
    Init_Message();
    std::string dump;
    for (const NachweisNode* n = First_Nachweis(); n; n = n->next) {
      char line[400];
      std::snprintf(line, sizeof line, "%d %d %u %d/%d/%d [", n->number, n->type_number, n->flags, n->selection[0],
                    n->selection[1], n->selection[2]);
      dump += line;
      // A known type fixes the number of words, whatever the file gives. Type 31 with no words in
      // the file shows 1 0 0 0 0, the 1 being the box default of its first entry, and type 55
      // shows none of its 25. An unknown type has only the file's count.
      const int words = n->type ? n->type->n_props : n->n_data;
      for (int i = 0; i < words; ++i) dump += (i ? " " : "") + std::to_string(n->data[i]);
      dump += "] |";
      // Only words of -1 are replaced by the type's defaults. For type 55, the limit-state words
      // -1 2 become 2/2 and the serviceability words -1 1 become 4/1, so the given 2 and 1 stay.
      for (const Extremierungsvorschrift* r = n->extr_head; r; r = r->next) {
        std::snprintf(line, sizeof line, " E%d r%d/%d ls%d/%d sv%d/%d", r->number, r->rule, r->default_rule,
                      r->limit_state[0], r->limit_state[1], r->service[0], r->service[1]);
        dump += line;
      }
      dump += " |";
      for (const LastkollektivNode* k = n->lkom_head; k; k = k->next) {
        // Combinations follow the same rule: with rule 16 given and default rule -1, the result is
        // r16/8.
        std::snprintf(line, sizeof line, " K%d r%d/%d ls%d/%d sv%d/%d", k->number, k->rule, k->default_rule,
                      k->limit_state[0], k->limit_state[1], k->service[0], k->service[1]);
        dump += line;
      }
      dump += " |";
      for (const Generierungsvorschrift* g = n->gen_head; g; g = g->next) {
        // The same ten numbers give sw1 in the version 2 case and sw0 in the version 3 case, where
        // a line with a factor head follows them.
        std::snprintf(line, sizeof line, " G%d n%d i%d s%d,%d,%d,%d x%d w%d,%d,%d k%d sw%d", g->number, g->generated,
                      g->rule_index, g->settings[0], g->settings[1], g->settings[2], g->settings[3], g->extra,
                      g->work[0], g->work[1], g->work[2], g->kind, g->sw);
        dump += line;
      }
    }
    EXPECT_EQ(dump, c.expected);
  }
  // The version-5 comment was read, and "rest:" missing gives the word 0.
  EXPECT_STREQ(First_Nachweis()->comment, "abc");
  EXPECT_EQ(Nachweis_Module_Params()->auto_envelopes, 0);
}

// p refers to the module's own parameters, so each Read shows through it. The values set first
// differ from every default expected below; otherwise a kept value could not be told from a
// replaced one.
TEST_F(Section, TrailerDefaultsAndKeptValues) {
  Nachweis_Module_Parameters& p = *Nachweis_Module_Params();
  p.kdef = 0.77;
  p.din1045[6] = 9.0;
  p.auto_envelopes = 5;
  // The "Para:" line has six of its eight factors. They fill din1045[0] to [5], and the last pair
  // falls back to 1.5 and 1.15 instead of keeping the 9.0 set above.
  ASSERT_EQ(Read("NACHWEISE-2003 0\n5\nSnow: -3\nPara: 1 3 1.1 1.2 1.3 1.4 1.5 1.6\nrest: 9 0\n"), 1);
  EXPECT_EQ(p.snow, 0);  // negative
  EXPECT_EQ(p.din1055_set, 3);
  EXPECT_DOUBLE_EQ(p.din1045[5], 1.6);
  EXPECT_DOUBLE_EQ(p.din1045[6], 1.5);  // the earthquake pair missing
  EXPECT_DOUBLE_EQ(p.din1045[7], 1.15);
  EXPECT_DOUBLE_EQ(p.kdef, 0.77);       // no "Holz:" line: kept
  EXPECT_EQ(p.auto_envelopes, 9);
  // With no trailer lines at all the section still counts as complete. auto_envelopes goes from 9
  // back to 0, unlike kdef, which survives a missing line.
  ASSERT_EQ(Read("NACHWEISE-2003 0\n5\n"), 1);
  EXPECT_EQ(p.auto_envelopes, 0);
}

TEST_F(Section, DamagedSectionStopsTheWriterUntilACompleteRead) {
  // Cut inside the second factor line of the first rule.
  const std::string cut = kModelForm.substr(0, kModelForm.find(" 2 1.500000 0.700000") + 8);
  // Each text breaks off or fails at a different stage: factor lines, object list, check head,
  // version and keyword. The list case announces two numbers and gives one.
  const std::vector<std::string> damaged = {
      cut,
      "NACHWEISE-2003 1\n5\n 4 31 1 0 0 0 0 0 0 «x»\n 2 5\n",  // a list cut short
      "NACHWEISE-2003 1\n5\n 4 31 1 0 0 0 0 0 0\n",             // no name
      "NACHWEISE-2003 1\n0\n",                                   // version 0
      "no section here\n",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(Read(text), 0);
    // The writer must put out nothing here, or a partly read section could replace a complete one
    // in the file.
    EXPECT_EQ(Write(), "result 0: ");
  }
  // The cut text ends after " 2 1.500", so the second factor line has its number and only one of
  // four factors.
  EXPECT_EQ(Read(cut), 0);
  EXPECT_EQ(Count_Nachweise_Module(), 1);  // what was read stays in the module
  // The rule announces two factor lines and the first is complete, yet none is counted, so code
  // looping over line_count meets no half-filled set.
  EXPECT_EQ(First_Nachweis()->extr_head->line_count, 0);
  // A complete read lifts the block on the writer and clears away the remains of the damaged one,
  // as the full comparison shows.
  ASSERT_EQ(Read(kModelForm), 1);
  EXPECT_EQ(zktest::visible(Write()), zktest::visible(kModuleForm));
}

TEST_F(Section, DefinitionsThatCannotBeLoadedStopTheReader) {
  Set_Nachweis_Def_File("fehlt.def");
  zktest::load_script("answer ok\n");
  // SetUp has dropped the types, so Read must load the definitions first. When that fails it
  // returns 0 before taking in any check, which leaves the count at 0.
  EXPECT_EQ(Read(kModelForm), 0);
  EXPECT_EQ(Count_Nachweise_Module(), 0);
  EXPECT_EQ(Write(), "result 0: ");
  Set_Nachweis_Def_File(nullptr);
}

TEST_F(Section, DataMappings) {
  // The mappings look up the type's entries. No section is read in this test, so the definitions
  // are loaded directly.
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  // Type 31: entry 0 field 3 (box), entries 1 and 2 field 1 (alternatives),
  // entry 3 a text line on field 5, entry 4 field 2 (box).
  struct To_Case {
    // Fields count from 1: by_field[0] belongs to field 1. With 10 20 30 40 50, entry 0 takes 30
    // and entry 4 takes 20. Of the two alternatives on field 1 only the first gets the 10; the
    // second and the text line get 0.
    std::vector<int> by_field;
    int capacity, result;
    std::vector<int> by_entry;
  } to_cases[] = {
      {{10, 20, 30, 40, 50}, 6, 5, {30, 10, 0, 0, 20, 0}},
      {{10, 20, 30}, 3, 3, {30, 10, 0}},  // entry 4 is beyond the capacity
      {{10}, 5, 5, {0, 10, 0, 0, 0}},
  };
  for (const To_Case& c : to_cases) {
    // Filled with -7 so that a position the mapping leaves untouched shows up. The whole capacity
    // is expected to be written, with 0 where no value applies.
    std::vector<int> out(c.capacity, -7);
    EXPECT_EQ(Map_Nachweis_Data_To_File(31, c.by_field.data(), static_cast<int>(c.by_field.size()), out.data(),
                                        c.capacity),
              c.result);
    EXPECT_EQ(out, c.by_entry);
  }
  struct From_Case {
    // The way back puts entry 0 into field 3, entry 1 into field 1 and entry 4 into field 2. The 7
    // of the second alternative and the 99 of the text line are dropped.
    std::vector<int> by_entry;
    // The result is the highest field filled, limited by the capacity. The words 30 10 fill fields
    // 3 and 1, so it is 3 although field 2 got no word and stays 0.
    int capacity, result;
    std::vector<int> by_field;
  } from_cases[] = {
      {{30, 10, 7, 99, 20}, 5, 3, {10, 20, 30, 0, 0}},
      {{30, 10, 7, 99, 20}, 2, 2, {10, 20}},
      {{30, 10}, 4, 3, {10, 0, 30, 0}},  // entry 4 not among the words given
      {{}, 3, 0, {0, 0, 0}},
  };
  for (const From_Case& c : from_cases) {
    std::vector<int> out(c.capacity, -7);
    EXPECT_EQ(Map_Nachweis_Data_From_File(31, c.by_entry.data(), static_cast<int>(c.by_entry.size()), out.data(),
                                          c.capacity),
              c.result);
    EXPECT_EQ(out, c.by_field);
  }
  int out[3] = {5, 5, 5};
  const int words[3] = {1, 2, 3};
  // An unknown type or a capacity of 0 gives the result 0.
  EXPECT_EQ(Map_Nachweis_Data_To_File(999, words, 3, out, 3), 0);
  EXPECT_EQ(Map_Nachweis_Data_From_File(999, words, 3, out, 3), 0);
  EXPECT_EQ(Map_Nachweis_Data_From_File(31, words, 3, out, 0), 0);
}

// Null arguments are valid and write a block of defaults, 0 and then eight times -1, whereas a
// null stream gives 0.
TEST(NachweiseBlocks, ArgsRoundTripAndDefaults) {
  EXPECT_EQ(zktest::capture([](FILE* f) { EXPECT_EQ(Write_NACHWEISE_ARGS(f, nullptr), 1); }),
            "\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n");
  EXPECT_EQ(Write_NACHWEISE_ARGS(nullptr, nullptr), 0);
  const Nachweis_Editor_Args args = {{128, 1, 2, 3, 4, 5, 6, 7, 8, 0}};
  // The foreign line in front makes the reader search for its keyword instead of expecting it at
  // the start of the stream.
  const std::string text = "x\n" + zktest::capture([&](FILE* f) { EXPECT_EQ(Write_NACHWEISE_ARGS(f, &args), 1); });
  FILE* f = zktest::stream_with(text);
  Nachweis_Editor_Args* read = Read_NACHWEISE_ARGS(f);
  std::fclose(f);
  ASSERT_NE(read, nullptr);
  for (int i = 0; i < NACHWEIS_EDITOR_ARGS; ++i) EXPECT_EQ(read->word[i], args.word[i]) << i;
  // The block returned belongs to the caller and is released with free, not delete.
  std::free(read);
  // The first text stops after four words and the second lacks the keyword; both give null, never
  // a partly filled block.
  for (const char* broken : {"NACHWEISE-ARGS 0\n1\n2 3 4\n", "keine\n"}) {
    f = zktest::stream_with(broken);
    EXPECT_EQ(Read_NACHWEISE_ARGS(f), nullptr) << broken;
    std::fclose(f);
  }
}

TEST(NachweiseBlocks, StateRoundTripAndLongTexts) {
  // Zeroed like r below, because the two are later compared with memcmp, which also sees the bytes
  // behind the end of each string. A reader that left other bytes there would fail although the
  // texts agree.
  Nachweis_Module_Settings s{};
  s.flags = 31;
  for (int i = 0; i < 4; ++i) s.limits[i] = 5000 - i;
  s.hook_a = 1;
  for (int i = 0; i < 5; ++i) s.generation_defaults[i] = i & 1;
  s.hook_b = 2;
  std::snprintf(s.def_file, sizeof s.def_file, "NACH0081.DEF");
  std::snprintf(s.val_file, sizeof s.val_file, "nachweis.val");
  s.envelope_switch = 1;
  std::snprintf(s.help_key, sizeof s.help_key, "XNCHW_GLOBAL");
  s.warning_limit = 300;
  std::snprintf(s.program_name, sizeof s.program_name, "STELVO");
  const std::string text = zktest::capture([&](FILE* f) { EXPECT_EQ(Write_NACHWEISE_STATE(f, &s), 1); });
  EXPECT_EQ(text, "\nNACHWEISE-STATE 0\n31\n5000 4999 4998 4997\n1\n0 1 0 1 0\n2\n«NACH0081.DEF»\n«nachweis.val»\n1\n"
                  "«XNCHW_GLOBAL»\n300\n«STELVO»\n");
  Nachweis_Module_Settings r{};
  FILE* f = zktest::stream_with(text);
  EXPECT_EQ(Read_NACHWEISE_STATE(f, &r), 1);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(&r, &s, sizeof r), 0);

  // A help key and a program name of 60 characters are cut to 49.
  const std::string sixty(60, 'K');
  std::string longer = text;
  // The numbers 12 and 6 are the lengths of the two texts replaced and must follow them if the
  // texts above change.
  longer.replace(longer.find("XNCHW_GLOBAL"), 12, sixty);
  longer.replace(longer.find("STELVO"), 6, sixty);
  f = zktest::stream_with(longer);
  EXPECT_EQ(Read_NACHWEISE_STATE(f, &r), 1);
  std::fclose(f);
  EXPECT_EQ(std::string(r.help_key), std::string(49, 'K'));
  EXPECT_EQ(std::string(r.program_name), std::string(49, 'K'));
  // The limit stands right behind the help key in the block. Reading 300 proves that the 11
  // characters cut off were skipped and not taken for the next value.
  EXPECT_EQ(r.warning_limit, 300);

  // Two of the four limits are present, and such a short block is reported as 0.
  f = zktest::stream_with("NACHWEISE-STATE 0\n31\n1 2\n");
  EXPECT_EQ(Read_NACHWEISE_STATE(f, &r), 0);
  std::fclose(f);
  EXPECT_EQ(Write_NACHWEISE_STATE(nullptr, &s), 0);
}
