// The choice files of the print selection, read into the fixture's list
// selection (application 17, see selection_load_test.cpp), written in long
// and short form, loaded from the data or the program directory, and
// exchanged with a key file.
//
// The list selection by hand. Entry 2 has the outputs 10 (table, class 1),
// 11 (contour, class 2, mask 0x10003, variant values 5 and 6) and 12 (list
// text, class 1, mask 0x1000001) and the group 20 holding output 11; entry 3
// (numbered 1002) has output 1 (table, no class). Class 1 has the elements
// with ids 11, 12, 5, 7 and 0, class 2 the one with id 9. The rename maps
// (2, 10) to (3, 11) under the path 5, 6 (groups that do not exist).
// Items: entry 3's own item; the data directory's leaf of entry 2 (id 2);
// the group "Lastfallgruppe" (id 4) holding "LF 7" (id 5, mask 3, chosen
// value 9: output 11 is not chosen for it); "LF 1" (id 6); an item without
// entry.
#include "tabrino/selection_choices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "support/golden.h"
#include "support/scratch_file.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_reader.h"
#include "tests/tabrino/selection_fixture.h"

namespace tabrino_test {
namespace {

using namespace tabrino;

// One line per item: name, print mark, then per output its id, state (with
// '*' for settings other than the defaults) and its choices' selections ('-' unread).
std::string states(const PrintSelection& selection) {
  std::string text;
  for (const auto& item : selection.items) {
    text += std::string(item->name) + " m" + std::to_string(item->printMark);
    for (const ItemOutput& out : item->outputs) {
      text += " " + std::to_string(out.output->id) + ":" + std::to_string(out.state);
      if (zktest::capture([&](FILE* f) { EXPECT_TRUE(out.settings.write(f)); }) != "0") text += "*";
      text += "/";
      for (const ElementChoice& c : out.choices) text += c.selected < 0 ? '-' : char('0' + c.selected);
    }
    text += "\n";
  }
  return text;
}

class Choices : public SelectionDirs {
 protected:
  // Loads and binds the fixture, with `items` as the data directory's item
  // file of the list selection when given.
  PrintSelection& load(const std::string& items = "") {
    if (!items.empty()) write(data / "L000.PSL", items);
    EXPECT_TRUE(loadPrintSelectionDefs());
    bindPrintSelections();
    return *listSelection();
  }
  // Reads the choice text into the reset list selection and settles it.
  static bool readChoices(PrintSelection& list, const std::string& text, bool shortForm = false) {
    resetSelectionStates(&list);
    zktest::Scratch_File f(text);
    const bool read = readSelectionChoices(f.fp, list, shortForm);
    settleSelectionStates(&list);
    return read;
  }
};

// Nothing chosen: outputs not printed, elements selected, marks 1.
const std::string settled = "Alle Nachweise m1 1:0/1\n"
                            "Lastfall 3 des Objekts m1 10:0/11111 11:0/1 12:0/11111\n"
                            "Lastfallgruppe m1 10:0/11111 11:0/1 12:0/11111\n"
                            "LF 7 m1 10:0/11111 11:0/1 12:0/11111\n"
                            "LF 1 m1 10:0/11111 11:0/1 12:0/11111\n"
                            "ohne Eintrag m1\n";

// The settled states with the lines of some items replaced.
std::string settledExcept(std::initializer_list<std::string> lines) {
  std::string text = settled;
  for (const std::string& line : lines) {
    const std::string name = line.substr(0, line.find(" m"));
    const size_t at = ("\n" + text).find("\n" + name + " m");
    text.replace(at, text.find('\n', at) - at, line);
  }
  return text;
}

TEST_F(Choices, RecordsOfAChoiceFile) {
  struct Case {
    const char* what;
    std::string text;
    bool read;
    std::string expected;
  };
  const Case cases[] = {
      {"only the end record", "-1\n", true, settled},
      {"item id 0 without an item of id 0 is skipped", "0 2 0 11 0x6 0\n0\n#\n-1\n", true, settled},
      {"an item path to a group that is gone: top-level items",
       "1 77 -1\n0 2 6 10 0x6 0\n0\n#\n0 2 5 10 0x6 0\n0\n#\n-1\n", true,
       settledExcept({"LF 1 m1 10:1/11111 11:0/1 12:0/11111"})},
      {"an item path into the group; state 0x2 gives mark 0",
       "1 4 -1\n0 2 5 12 0x2 0\n0\n#\n1 -1\n0 2 0x40000004 10 0x8 0\n0\n#\n-1\n", true,
       settledExcept({"Lastfallgruppe m2 10:0/11111 11:0/1 12:0/11111", "LF 7 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a group as output id, with its settings", "0 2 6 20 0x6 0\n1 0x4 0x0\n2 3\n#\n-1\n", true,
       settledExcept({"LF 1 m1 10:0/11111 11:1*/1 12:0/11111"})},
      {"a group whose first output is not chosen for the item: skipped",
       "1 4 -1\n0 2 5 20 0x6 0\n1 0x4 0x0\n2 3\n#\n-1\n", true, settled},
      {"the element line 0 0 0 deselects only id 0", "0 2 6 10 0x6 1\n0\n#\n0 0 0\n-1\n", true,
       settledExcept({"LF 1 m1 10:1/11110 11:0/1 12:0/11111"})},
      {"element lines by id and value", "0 2 6 12 0x2 3\n0\n#\n12 0x0 0\n5 0 99\n7 0 7\n-1\n", true,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/10101"})},
      {"a second record for an output: its settings skipped",
       "0 2 6 10 0x6 0\n1 0x4 0x1 0x0\n0 2 0 3\n#\n0 2 6 10 0x0 0\n1 zz\n#\n-1\n", true,
       settledExcept({"LF 1 m1 10:1*/11111 11:0/1 12:0/11111"})},
      {"the rename's path names no group: skipped", "0 2 10 10 0x6 0\n0\n#\n-1\n", true, settled},
      {"entry 3's own item is named by no record", "0 3 3 1 0x6 0\n0\n#\n-1\n", true, settled},
      {"unknown entries and outputs are skipped", "0 77 6 10 0x6 2\n0\n#\n1 1 0\n2 0 0\n0 2 6 99 0x6 0\n0\n#\n-1\n",
       true, settled},
      // Failures: what was set stays, the rest is settled.
      {"an item path of 11 ids", "0 2 6 12 0x2 0\n0\n#\n1 1 2 3 4 5 6 7 8 9 10 11 -1\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a missing '#'", "0 2 6 12 0x2 0\n0\n#\n0 2 6 10 0x2 0\n0\n", false,
       settledExcept({"LF 1 m0 10:1/11111 11:0/1 12:1/11111"})},
      {"'#' right after the settings text", "0 2 6 12 0x2 0\n0#\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a bad settings text", "0 2 6 10 0x6 0\n1 zz\n#\n-1\n", false,
       settledExcept({"LF 1 m1 10:1/11111 11:0/1 12:0/11111"})},
      // What the layout tells of damage: more than the settings text before
      // the '#' (a changed '#' that the next record's would close), state
      // bits and element counts no writer writes.
      {"more than the settings text before the '#'", "0 2 6 12 0x2 0\n0\n\"\n0 2 6 10 0x2 0\n0\n#\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a state bit no writer sets", "0 2 6 12 0x1002 0\n0\n#\n-1\n", false, settled},
      {"a negative element count", "0 2 6 12 0x2 -1\n0\n#\n-1\n", false, settled},
      {"an element count beyond any output", "0 2 6 12 0x2 999999999\n0\n#\n-1\n", false, settled},
      // A number no id can be (nine digits) in a key or id place; a group
      // item's flag (0x40000000) around such a number does not hide it.
      {"a nine-digit entry key", "0 2 6 12 0x2 0\n0\n#\n0 200000002 6 10 0x6 0\n0\n#\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a nine-digit item id", "0 2 100000006 10 0x6 0\n0\n#\n-1\n", false, settled},
      {"a nine-digit group item id", "0 2 1173741824 10 0x6 0\n0\n#\n-1\n", false, settled},
      {"a negative nine-digit item id", "0 2 -100000006 10 0x6 0\n0\n#\n-1\n", false, settled},
      {"a nine-digit output id", "0 2 6 100000010 0x6 0\n0\n#\n-1\n", false, settled},
      {"a nine-digit id in an item path", "1 100000004 -1\n-1\n", false, settled},
      // Nor is one a record kind (an entry record or the end to a reader
      // that looks only at the sign) or an element id.
      {"a nine-digit record kind", "0 2 6 12 0x2 0\n0\n#\n100000000 2 6 10 0x6 0\n0\n#\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a negative nine-digit record kind", "0 2 6 12 0x2 0\n0\n#\n-100000000\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"a nine-digit element id", "0 2 6 12 0x2 1\n0\n#\n100000012 0x0 0\n-1\n", false,
       settledExcept({"LF 1 m0 10:0/11111 11:0/1 12:1/11111"})},
      {"no end record", "", false, settled},
  };
  PrintSelection& list = load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readChoices(list, c.text), c.read);
    EXPECT_EQ(states(list), c.expected);
  }
}

// Items of the data directory: an item of entry 2 with id 0, and one of
// entry 3 (numbered above 1000) with id 7.
const std::string itemsWithIdZero = "2 0\n"
                                    "0 0 1 2 3 \xAE"
                                    "Alle\xAF 0 0\n"
                                    "1 7 1 3 1 \xAE"
                                    "N\xAF 0 0\n";

TEST_F(Choices, ItemIdZeroStandsForEveryItemOfTheEntry) {
  PrintSelection& list = load(itemsWithIdZero);
  // Output 11 of every item of entry 2, printed with the record's settings,
  // except for LF 7, whose mask and chosen value exclude it; the unread
  // choices follow the record's by position.
  EXPECT_TRUE(readChoices(list, "0 2 0 11 0x6 1\n1 0x4 0x0\n2 3\n#\n9 0 0\n-1\n"));
  EXPECT_EQ(states(list), "Alle Nachweise m1 1:0/1\n"
                          "Alle m1 10:0/11111 11:1*/0 12:0/11111\n"
                          "N m1 1:0/1\n"
                          "Lastfallgruppe m1 10:0/11111 11:1*/0 12:0/11111\n"
                          "LF 7 m1 10:0/11111 11:0*/0 12:0/11111\n"
                          "LF 1 m1 10:0/11111 11:1*/0 12:0/11111\n"
                          "ohne Eintrag m1\n");
  // A state set before is kept; print marks too.
  EXPECT_TRUE(readChoices(list, "0 2 6 11 0xa 0\n0\n#\n0 2 0 11 0x6 0\n0\n#\n-1\n"));
  EXPECT_EQ(states(list), "Alle Nachweise m1 1:0/1\n"
                          "Alle m1 10:0/11111 11:1/1 12:0/11111\n"
                          "N m1 1:0/1\n"
                          "Lastfallgruppe m1 10:0/11111 11:1/1 12:0/11111\n"
                          "LF 7 m1 10:0/11111 11:0/1 12:0/11111\n"
                          "LF 1 m2 10:0/11111 11:1/1 12:0/11111\n"
                          "ohne Eintrag m1\n");
  // A record whose output the item does not have is skipped: only the item
  // of id 0 takes the mark (2 from state 0x8), the other items keep theirs.
  EXPECT_TRUE(readChoices(list, "0 2 0 99 0x8 0\n0\n#\n-1\n"));
  EXPECT_EQ(states(list), "Alle Nachweise m1 1:0/1\n"
                          "Alle m2 10:0/11111 11:0/1 12:0/11111\n"
                          "N m1 1:0/1\n"
                          "Lastfallgruppe m1 10:0/11111 11:0/1 12:0/11111\n"
                          "LF 7 m1 10:0/11111 11:0/1 12:0/11111\n"
                          "LF 1 m1 10:0/11111 11:0/1 12:0/11111\n"
                          "ohne Eintrag m1\n");
}

// Output 12 made a contour output too, and group 20 holding outputs 11 and 12.
TEST_F(Choices, TheRestOfAGroupTakesTheStateOfItsFirstOutput) {
  const fs::path definition = program / "L0000017.PSL";
  replace(definition, "5 12 1 1 ", "30 12 1 1 ");
  replace(definition, "30 20 3 11 10 99", "30 20 3 11 12 99");
  PrintSelection& list = load(itemsWithIdZero);
  EXPECT_TRUE(readChoices(list, "0 2 6 20 0x6 0\n1 0x4 0x0\n2 3\n#\n-1\n"));
  EXPECT_NE(states(list).find("LF 1 m1 10:0/11111 11:1*/1 12:1*/11111\n"), std::string::npos) << states(list);
  // For item id 0 every item of the entry: output 11 is not chosen for LF 7,
  // output 12 is.
  EXPECT_TRUE(readChoices(list, "0 2 0 20 0x6 0\n1 0x4 0x0\n2 3\n#\n-1\n"));
  EXPECT_EQ(states(list), "Alle Nachweise m1 1:0/1\n"
                          "Alle m1 10:0/11111 11:1*/1 12:1*/11111\n"
                          "N m1 1:0/1\n"
                          "Lastfallgruppe m1 10:0/11111 11:1*/1 12:1*/11111\n"
                          "LF 7 m1 10:0/11111 11:0*/1 12:1*/11111\n"
                          "LF 1 m1 10:0/11111 11:1*/1 12:1*/11111\n"
                          "ohne Eintrag m1\n");
}

TEST_F(Choices, ShortFormSkipsItemsAboveZeroOfLargeEntries) {
  PrintSelection& list = load(itemsWithIdZero);
  const std::string text = "0 3 7 1 0x6 0\n0\n#\n-1\n";
  EXPECT_TRUE(readChoices(list, text));
  EXPECT_NE(states(list).find("N m1 1:1/1\n"), std::string::npos) << states(list);
  EXPECT_TRUE(readChoices(list, text, true));
  EXPECT_NE(states(list).find("N m1 1:0/1\n"), std::string::npos) << states(list);
}

TEST_F(Choices, RenamesWithAndWithoutPath) {
  const fs::path definition = program / "L0000017.PSL";
  const std::string original = read(definition);
  struct Case {
    const char* rename;
    const char* what;
    const char* expectedLine;
  };
  const Case cases[] = {
      {"1 2 10 2 6 0\n", "no path: under the current parent", "LF 1 m1 10:1/11111"},
      {"1 2 10 2 5 1 4\n", "path 4: the group", "LF 7 m1 10:1/11111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(definition, original);
    replace(definition, "1 2 10 3 11 2 5 6\n", c.rename);
    PrintSelection& list = load();
    EXPECT_TRUE(readChoices(list, "0 2 10 10 0x6 0\n0\n#\n-1\n"));
    EXPECT_NE(states(list).find(c.expectedLine), std::string::npos) << states(list);
    // Renames serve only records whose first number is 0.
    EXPECT_TRUE(readChoices(list, "5 2 10 10 0x6 0\n0\n#\n-1\n"));
    EXPECT_EQ(states(list), settled);
    releasePrintSelections();
  }
}

// Choices of every kind, for the writer: own settings, unselected
// elements, an item path into the group and back, every print mark.
const std::string choicesOfEveryKind = "0 2 6 10 0x6 2\n1 0x4 0x1 0x0\n0 2 0 3\n#\n0 0 0\n5 0 5\n"
                                       "0 2 6 11 0xa 0\n1 0x4 0x0\n2 3\n#\n"
                                       "1 4 -1\n0 2 5 12 0x2 0\n0\n#\n"
                                       "1 -1\n0 3 7 1 0xa 0\n0\n#\n"
                                       "0 2 0x40000004 11 0xa 1\n0\n#\n9 0 0\n-1\n";

// Without an item of id 0, whose records would go to every item of its
// entry when read back.
const std::string itemOfLargeEntry = "1 0\n1 7 1 3 1 \xAE"
                                     "N\xAF 0 0\n";

TEST_F(Choices, WriterLongAndShortForm) {
  PrintSelection& list = load(itemOfLargeEntry);
  ASSERT_TRUE(readChoices(list, choicesOfEveryKind));
  const std::string longForm = zktest::capture([&](FILE* f) { EXPECT_TRUE(writeSelectionList(f, &list, false)); });
  const std::string shortForm = zktest::capture([&](FILE* f) { EXPECT_TRUE(writeSelectionList(f, &list, true)); });
  EXPECT_GOLDEN_IN("tabrino/choices", "long.PSL", longForm);
  EXPECT_GOLDEN_IN("tabrino/choices", "short.PSL", shortForm);
  // Write, read, write: the same bytes.
  for (const auto& [text, form] : {std::pair{longForm, false}, std::pair{shortForm, true}}) {
    ASSERT_TRUE(readChoices(list, text, form));
    EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_TRUE(writeSelectionList(f, &list, form)); }), text);
  }
  EXPECT_FALSE(writeSelectionList(nullptr, &list, false));
  zktest::Scratch_File f;
  EXPECT_FALSE(writeSelectionList(f.fp, nullptr, false));
}

TEST_F(Choices, LoadPrefersTheDataDirectoryAndFallsBackToTheDefaults) {
  PrintSelection& list = load();
  const std::string dataLine = "LF 1 m1 10:1/11111", programLine = "LF 1 m1 10:0/11111 11:0/1 12:1/11111";
  write(data / "S000.PSL", "0 2 6 10 0x6 0\n0\n#\n-1\n");
  write(program / "S0000017.PSL", "0 2 6 12 0x6 0\n0\n#\n-1\n");
  EXPECT_TRUE(loadSelectionChoices(false));
  EXPECT_NE(states(list).find(dataLine), std::string::npos) << states(list);
  EXPECT_TRUE(loadSelectionChoices(true));
  EXPECT_NE(states(list).find(programLine), std::string::npos) << states(list);
  fs::remove(data / "S000.PSL");
  EXPECT_TRUE(loadSelectionChoices(false));
  EXPECT_NE(states(list).find(programLine), std::string::npos) << states(list);
  // Without any file: settled.
  fs::remove(program / "S0000017.PSL");
  EXPECT_TRUE(loadSelectionChoices(false));
  EXPECT_EQ(states(list), settled);
  // A malformed default fails the load.
  write(program / "S0000017.PSL", "0 2 6 12 0x6 0\n0\n");
  std::vector<DamagedChoiceFile> damaged;
  EXPECT_FALSE(loadSelectionChoices(false, &damaged));
  // The program's defaults that were needed: the list's damaged, the
  // graphic selection's missing (this program directory has none).
  ASSERT_EQ(damaged.size(), 2u);
  EXPECT_EQ(damaged[0].path, program.string() + "/S0000017.PSL");
  EXPECT_FALSE(damaged[0].replaced);
  EXPECT_TRUE(damaged[0].program);
  EXPECT_FALSE(damaged[0].missing);
  EXPECT_EQ(damaged[1].path, program.string() + "/Y0000017.PSL");
  EXPECT_TRUE(damaged[1].program);
  EXPECT_TRUE(damaged[1].missing);
  // A user's file that cannot be read to its end (empty, cut short, a
  // record without its '#') gives way to the default as a whole: none of
  // what it set before the damage stays.
  write(program / "S0000017.PSL", "0 2 6 12 0x6 0\n0\n#\n-1\n");
  for (const std::string& bytes : {std::string(), std::string("0 2 6 10 0x6 0\n0\n#\n0 2 6 11"),
                                   std::string("0 2 6 10 0x6 0\n0\n#\n0 2 6 11 0x6 0\n0\n")}) {
    SCOPED_TRACE(bytes);
    write(data / "S000.PSL", bytes);
    damaged.clear();
    EXPECT_FALSE(loadSelectionChoices(false, &damaged));
    EXPECT_NE(states(list).find(programLine), std::string::npos) << states(list);
    ASSERT_EQ(damaged.size(), 2u);  // and the graphic default missing, as above
    EXPECT_EQ(damaged[0].path, data.string() + "/S000.PSL");
    EXPECT_TRUE(damaged[0].replaced);
    EXPECT_FALSE(damaged[0].program);
  }
  // Without a default the selection is settled, as without any file.
  fs::remove(program / "S0000017.PSL");
  EXPECT_FALSE(loadSelectionChoices(false));
  EXPECT_EQ(states(list), settled);

  // The program's defaults are made for the definition beside them: an
  // entry or an output it lacks is damage there (in the user's file a
  // record of another version, skipped), an item the object lacks is not.
  write(data / "S000.PSL", "0 77 6 10 0x6 0\n0\n#\n0 2 6 99 0x6 0\n0\n#\n-1\n");
  for (const char* defaults : {"0 77 6 12 0x6 0\n0\n#\n-1\n", "0 2 6 99 0x6 0\n0\n#\n-1\n"}) {
    SCOPED_TRACE(defaults);
    write(program / "S0000017.PSL", defaults);
    damaged.clear();
    EXPECT_FALSE(loadSelectionChoices(true, &damaged));
    ASSERT_FALSE(damaged.empty());
    EXPECT_EQ(damaged[0].path, program.string() + "/S0000017.PSL");
    EXPECT_TRUE(damaged[0].program);
    EXPECT_FALSE(damaged[0].missing);
    damaged.clear();
    EXPECT_TRUE(loadSelectionChoices(false, &damaged));  // the user's file is read
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].path, program.string() + "/Y0000017.PSL");
  }
  // A group of outputs (20 of entry 2) and an item id no item has (77)
  // stand in the defaults.
  write(program / "S0000017.PSL", "0 2 6 20 0x6 0\n0\n#\n0 2 77 10 0x6 0\n0\n#\n-1\n");
  damaged.clear();
  EXPECT_TRUE(loadSelectionChoices(true, &damaged));
  ASSERT_EQ(damaged.size(), 1u);  // the graphic default missing
  EXPECT_EQ(damaged[0].path, program.string() + "/Y0000017.PSL");
}

TEST_F(Choices, SaveWritesTheChoiceFilesOfTheDataDirectory) {
  PrintSelection& list = load(itemsWithIdZero);
  ASSERT_TRUE(readChoices(list, choicesOfEveryKind));
  const std::string expected = zktest::capture([&](FILE* f) { EXPECT_TRUE(writeSelectionList(f, &list, false)); });
  write(data / "S000.PSL", "old");
  ASSERT_TRUE(saveSelectionChoices());
  EXPECT_EQ(read(data / "S000.PSL"), expected);
  EXPECT_EQ(read(data / "Y000.PSL"),
            zktest::capture([&](FILE* f) { EXPECT_TRUE(writeSelectionList(f, graphicSelection(), false)); }));
}

TEST_F(Choices, ArchiveAndExtractThroughTheKeyFile) {
  PrintSelection& list = load(itemOfLargeEntry);
  ASSERT_TRUE(readChoices(list, choicesOfEveryKind));
  const std::string chosen = states(list);
  const std::string keyFile = (data / "WAND.KEY").string();
  const int handle = QMUKeyFileOpen(keyFile.c_str());
  ASSERT_GE(handle, 0);
  const auto exchangeFiles = [] {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(rt::run_temp_dir()))
      if (e.path().filename().string().rfind("_PSL", 0) == 0) ++n;
    return n;
  };
  ASSERT_TRUE(archiveSelectionChoices(handle, 1020, "Auswahl", &list, false));
  EXPECT_EQ(exchangeFiles(), 0u);
  readChoices(list, "-1\n");
  ASSERT_NE(states(list), chosen);
  ASSERT_TRUE(extractSelectionChoices(handle, 1020, "Auswahl", &list, false));
  EXPECT_EQ(states(list), chosen);
  EXPECT_EQ(exchangeFiles(), 0u);
  // A record that is not there: the states stay.
  EXPECT_FALSE(extractSelectionChoices(handle, 1020, "fehlt", &list, false));
  EXPECT_EQ(states(list), chosen);
  EXPECT_EQ(exchangeFiles(), 0u);
  EXPECT_FALSE(archiveSelectionChoices(handle, 1020, "Auswahl", nullptr, false));
  EXPECT_EQ(exchangeFiles(), 0u);
  EXPECT_EQ(QMUKeyFileClose(handle), 0);
}

TEST_F(Choices, HostileChoiceFilesEndWithFalse) {
  PrintSelection& list = load(itemsWithIdZero);
  std::string longPath = "1";
  for (int i = 0; i < 100000; ++i) longPath += " 4";
  for (const std::string& text :
       {longPath + " -1\n-1\n", std::string("0 2 6 10 0x6 2000000000\n0\n#\n1 1 1\n"),
        std::string("0 2 0 10 0x6 -5\n0\n#\n"), std::string("0 2 6 10 0x6 0\n1 0x4 0x1 0x0\n0 1e99 0 3\n#\n-1\n"),
        std::string("0 2 6 10 0x6 99999999999\n0\n#\n-1\n")}) {
    EXPECT_FALSE(readChoices(list, text)) << text.substr(0, 60);
  }
  std::mt19937 random(77);
  for (int run = 0; run < 300; ++run) {
    std::string junk = run % 3 ? "0 2 6 1" : "";
    const std::string alphabet = "0123456789 -x#\n\r\xAE";
    const int length = int(random() % 300);
    for (int i = 0; i < length; ++i) junk += run % 2 ? char(random() % 256) : alphabet[random() % alphabet.size()];
    readChoices(list, junk);
    readChoices(list, junk, true);
  }
}

}  // namespace
}  // namespace tabrino_test
