// The print-item table: built in, read from the item file, kept after a
// faulty one; the selection by command-line ids.
#include "tabrino/print_items.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "platform/window/message.h"

namespace {

namespace fs = std::filesystem;
using tabrino::printItems;

// "id:kind:file:name ..." of the table, and its list files.
std::string describe() {
  // List files come first, then a bar, then id:kind:fileIndex:name for the items. The selected
  // flag is left out, so two descriptions can be equal while the selections differ; selectedIds()
  // covers that part.
  std::string text;
  for (const std::string& f : printItems().listFiles) text += f + " ";
  text += "|";
  for (const tabrino::PrintItem& i : printItems().items)
    text += " " + std::to_string(i.id) + ":" + std::to_string(i.kind) + ":" + std::to_string(i.fileIndex) + ":" +
            i.name;
  return text;
}

// The third number of an item counts the list files from 0: in 3:3:1:K*.QTV the 1 means _ERG.OLI.
// Item 5 stands last, so table order is not id order, and the expected selections further down end
// in 5 for that reason.
const std::string builtIn =
    "MIST.OLI _ERG.OLI _BNW.OLI _BEX.OLI _BEM.OLI | 2:2:1:L*.QTV 3:3:1:K*.QTV 4:4:1:E*.QTV 6:6:3:XF*.QTV "
    "7:7:3:XD*.QTV 8:8:3:XC*.QTV 9:9:3:XP*.QTV 10:10:2:F*.QTV 11:11:2:D*.QTV 12:12:2:C*.QTV 13:13:2:P*.QTV "
    "14:14:3:XF*.QTV 15:15:3:XD*.QTV 16:16:3:XC*.QTV 17:17:3:XP*.QTV 5:5:4:BEMS.QTV";

// The selected ids in table order.
std::string selectedIds() {
  std::string text;
  for (const tabrino::PrintItem& i : printItems().items)
    if (i.selected) text += std::to_string(i.id) + " ";
  return text;
}

// The item table, the project prefix, the environment and the status line belong to the whole
// process. The fixture therefore sets them for each test and puts the table, the prefix and the
// variables back afterwards.
class PrintItems : public ::testing::Test {
 protected:
  fs::path program, data;
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tabrino_items_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    program = fs::path(pattern) / "program";
    data = fs::path(pattern) / "data";
    fs::create_directories(program);
    fs::create_directories(data);
    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    // The prefix ends in the object name W1 without a separator. A list file name is appended
    // directly, so _CHK.OLI becomes W1_CHK.OLI in the data directory.
    kestravo::Set_Project_Prefix((data.string() + "/W1").c_str());
    tabrino::resetPrintItems();
    // Starts with an empty status line, so that a later empty one shows that the reader put no
    // message there.
    PrintMessage("");
  }
  void TearDown() override {
    tabrino::resetPrintItems();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    kestravo::Set_Project_Prefix(nullptr);
    // The program and data directories share this parent, so one call removes both.
    fs::remove_all(program.parent_path());
  }
  // The name carries the application number padded to five digits: 80 set in SetUp gives
  // PRV00080.DEF.
  fs::path itemFile() const { return program / "PRV00080.DEF"; }
  void writeItemFile(const std::string& text) const {
    // Binary mode keeps the \r\n of the test texts as written. The temporary stream closes at the
    // end of the statement, so the file is complete before a reader opens it.
    std::ofstream(itemFile(), std::ios::binary | std::ios::trunc) << text;
  }
};

TEST_F(PrintItems, WithoutAnItemFileTheBuiltInTableIsInForce) {
  EXPECT_EQ(tabrino::readPrintItems(), tabrino::ITEM_FILE_MISSING);
  EXPECT_EQ(describe(), builtIn);
  EXPECT_EQ(selectedIds(), "");
  EXPECT_EQ(zw::status_line(), "");
  // Without a program directory the table stays as well.
  ::unsetenv("QMU_CUROB_PROGRAMPATH");
  // The file is well formed and lies where it did before; only the unset variable keeps the reader
  // from finding it.
  writeItemFile("1 1 A.OLI 2 2 0 L*.QTV");
  EXPECT_EQ(tabrino::readPrintItems(), tabrino::ITEM_FILE_MISSING);
  EXPECT_EQ(describe(), builtIn);
}

TEST_F(PrintItems, AValidFileReplacesTheTable) {
  // Three list files, items spread over them, an id-0 catalogue item; line
  // ends and extra white space do not matter.
  writeItemFile("3 4\r\n_LF.OLI\r\n_CHK.OLI _EXT.OLI\r\n  2 2 0 L*.QTV\r\n11 11 1 D*.QTV\n0 0 2 A*.QTV\n"
                "19 5 2 1234567890123456789\n");
  EXPECT_EQ(tabrino::readPrintItems(), 1);
  // The leading "3 4" are the counts of list files and items. The last item's name has 19
  // characters, the longest accepted length, as 20 are refused in the next test.
  EXPECT_EQ(describe(), "_LF.OLI _CHK.OLI _EXT.OLI | 2:2:0:L*.QTV 11:11:1:D*.QTV 0:0:2:A*.QTV 19:5:2:1234567890123456789");
  EXPECT_EQ(zw::status_line(), "");
  EXPECT_EQ(tabrino::itemListFilePath(1), data.string() + "/W1_CHK.OLI");
  // Three list files have the indexes 0 to 2, so index 3 gives an empty path.
  EXPECT_EQ(tabrino::itemListFilePath(3), "");
}

TEST_F(PrintItems, AFaultyFileShowsTheMessageAndKeepsTheTable) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"file index past the table", "2 1 A.OLI B.OLI 2 2 2 L*.QTV"},
      {"negative file index", "2 1 A.OLI B.OLI 2 2 -1 L*.QTV"},
      {"no list files", "0 1 2 2 0 L*.QTV"},
      {"no items", "1 0 A.OLI"},
      {"negative count", "-1 1 A.OLI 2 2 0 L*.QTV"},
      {"list-file name of 20 characters", "1 1 ABCDEFGHIJKLMNOP.OLI 2 2 0 L*.QTV"},
      {"item name of 20 characters", "1 1 A.OLI 2 2 0 12345678901234567890"},
      {"list-file name with a directory", "1 1 ../A.OLI 2 2 0 L*.QTV"},
      {"list-file name with a slash", "1 1 x/A.OLI 2 2 0 L*.QTV"},
      {"list-file name with a backslash", "1 1 x\\A.OLI 2 2 0 L*.QTV"},
      {"item name with a drive", "1 1 A.OLI 2 2 0 C:L*.QTV"},
      {"huge count", "1 2000000000 A.OLI 2 2 0 L*.QTV"},
      {"count past the int range", "1 99999999999 A.OLI 2 2 0 L*.QTV"},
      {"count past the bound", "1 1000 A.OLI 2 2 0 L*.QTV"},
      {"truncated in an item", "1 2 A.OLI 2 2 0 L*.QTV 3 3"},
      {"truncated in the list files", "3 1 A.OLI B.OLI"},
      {"no counts", ""},
      {"a word for a number", "1 1 A.OLI x 2 0 L*.QTV"},
  };
  // A good file first, so that "in force" is not the built-in table.
  writeItemFile("1 1 GOOD.OLI 7 7 0 G*.QTV");
  ASSERT_EQ(tabrino::readPrintItems(), 1);
  const std::string good = describe();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the message of the previous case, so that each faulty file has to produce its own.
    PrintMessage("");
    writeItemFile(c.text);
    EXPECT_EQ(tabrino::readPrintItems(), 0);
    EXPECT_EQ(zw::status_line(), "Fehler beim Lesen der Datei\n" + program.string() + "/PRV00080.DEF");
    // The table is replaced as a whole or not at all. In "truncated in an item" the first item is
    // complete, yet nothing of it may show up here.
    EXPECT_EQ(describe(), good);
  }
  // The same faults leave the built-in table when it is in force.
  tabrino::resetPrintItems();
  // Two list files allow the indexes 0 and 1, so the item's index 2 is the fault.
  writeItemFile("2 1 A.OLI B.OLI 2 2 2 L*.QTV");
  EXPECT_EQ(tabrino::readPrintItems(), 0);
  EXPECT_EQ(describe(), builtIn);
  // The reader of a named file shows nothing: the message is the program's.
  PrintMessage("");
  // Reads the damaged file still on disk from the step above, this time by path.
  EXPECT_EQ(tabrino::readPrintItemFile(itemFile().c_str()), tabrino::ITEM_FILE_DAMAGED);
  EXPECT_EQ(zw::status_line(), "");
  EXPECT_EQ(describe(), builtIn);
}

TEST_F(PrintItems, SelectionByIds) {
  // The count goes by matching arguments, not by distinct items: 5, 5, 2 gives 3 but selects two
  // items. With no match the count is 0 and the whole table is selected. 4294967298 is 2 to the
  // power 32 plus 2, so cutting it to 32 bits would wrongly choose id 2.
  const struct {
    const char* what;
    std::vector<std::string> args;
    int marked;
    std::string selected;
  } cases[] = {
      {"a known and an unknown id", {"3", "99"}, 1, "3 "},
      {"arguments without a number", {"abc", "-P"}, 0, "2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 5 "},
      {"only unknown ids", {"abc", "99"}, 0, "2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 5 "},
      {"an id given twice", {"5", "5", "2"}, 3, "2 5 "},
      {"a number with a tail", {" 12x", "+4"}, 2, "4 12 "},
      {"a number past the int range", {"4294967298"}, 0, "2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 5 "},
      {"no ids", {}, 0, "2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 5 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<char*> argv;
    // The pointers refer to the strings in c.args, which outlive the call.
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    // With everything marked beforehand, a selection that failed to clear would show extra ids in
    // the first case.
    tabrino::selectAllPrintItems(1);  // the selection starts by clearing
    EXPECT_EQ(tabrino::selectPrintItemsByIds(int(argv.size()), argv.data()), c.marked);
    EXPECT_EQ(selectedIds(), c.selected);
  }
}

TEST_F(PrintItems, TwoItemsWithOneIdOnlyTheFirstIsChosen) {
  // Both items with id 7 differ in kind, list file and name, so the id alone decides which one is
  // found.
  writeItemFile("2 3 A.OLI B.OLI 7 2 0 L*.QTV 7 3 1 K*.QTV 8 4 1 E*.QTV");
  ASSERT_EQ(tabrino::readPrintItems(), 1);
  char id[] = "7";
  char* argv[] = {id};
  EXPECT_EQ(tabrino::selectPrintItemsByIds(1, argv), 1);
  EXPECT_EQ(printItems().items[0].selected, 1);
  EXPECT_EQ(printItems().items[1].selected, 0);
  EXPECT_EQ(printItems().items[2].selected, 0);
  // Comparing addresses shows that the result points into the table itself and is not a copy.
  EXPECT_EQ(tabrino::findPrintItem(" 7"), &printItems().items[0]);
  EXPECT_EQ(tabrino::findPrintItem("8"), &printItems().items[2]);
  EXPECT_EQ(tabrino::findPrintItem("9"), nullptr);
  EXPECT_EQ(tabrino::findPrintItem("x"), nullptr);
  EXPECT_EQ(tabrino::findPrintItem(nullptr), nullptr);
}

// The built-in table's _ERG.OLI is the engine's list: never removed.
TEST_F(PrintItems, RemovingAListFileOnlyForASelectedItemWithListTextsAndNeverAnotherProgramsList) {
  const fs::path erg = data / "W1_ERG.OLI", bnw = data / "W1_BNW.OLI";
  std::ofstream(erg) << "x";
  std::ofstream(bnw) << "x";
  char id[] = "3";  // K*.QTV into _ERG.OLI
  char* argv[] = {id};
  tabrino::selectPrintItemsByIds(1, argv);
  // Item 3 writes into index 1, so index 2 is refused although its file exists.
  EXPECT_NE(tabrino::removeItemListFile(2, true), 0) << "no selected item writes into _BNW.OLI";
  EXPECT_TRUE(fs::exists(bnw));
  // The built-in table has five list files, indexes 0 to 4; 5 and -1 lie outside on either side.
  EXPECT_NE(tabrino::removeItemListFile(5, true), 0);
  EXPECT_NE(tabrino::removeItemListFile(-1, true), 0);
  // Here the selected item does write into the file, so the refusal comes from the name _ERG.OLI
  // alone.
  EXPECT_NE(tabrino::removeItemListFile(1, true), 0);
  EXPECT_TRUE(fs::exists(erg));
  char xp[] = "17";  // XP*.QTV into _BEX.OLI
  argv[0] = xp;
  tabrino::selectPrintItemsByIds(1, argv);
  const fs::path bex = data / "W1_BEX.OLI";
  std::ofstream(bex) << "x";
  EXPECT_NE(tabrino::removeItemListFile(3, false), 0) << "option -P writes no list texts";
  EXPECT_TRUE(fs::exists(bex));
  // Same index and selection as the refused call above; only the flag for list texts has changed,
  // and 0 now reports the removal.
  EXPECT_EQ(tabrino::removeItemListFile(3, true), 0);
  EXPECT_FALSE(fs::exists(bex));
  // An item file that names such a list, or a file that is no list, is
  // refused the same way; one that names a list of the run's own kind is
  // obeyed.
  for (const char* name : {"_ERG.OLI", "_00.INP", ".EIN", "PRLT"}) {
    const fs::path file = data / (std::string("W1") + name);
    std::ofstream(file) << "x";
    writeItemFile(std::string("1 1 ") + name + " 3 3 0 K*.QTV");
    // The reader accepts these names; they are refused only when the file is to be removed.
    ASSERT_EQ(tabrino::readPrintItems(), tabrino::ITEM_FILE_READ) << name;
    // Selecting everything rules out a missing selection as the cause of the refusal.
    tabrino::selectAllPrintItems(1);
    EXPECT_NE(tabrino::removeItemListFile(0, true), 0) << name;
    EXPECT_TRUE(fs::exists(file)) << name;
  }
  writeItemFile("1 1 _BNW.OLI 3 3 0 K*.QTV");
  ASSERT_EQ(tabrino::readPrintItems(), tabrino::ITEM_FILE_READ);
  tabrino::selectAllPrintItems(1);
  // _BNW.OLI was refused at the start of the test for want of a selected item and still exists, so
  // this call really deletes it.
  EXPECT_EQ(tabrino::removeItemListFile(0, true), 0);
  EXPECT_FALSE(fs::exists(bnw));
}

// The two predicates are checked against each other: a foreign list is never accepted as a
// removable list name, whatever the case of its letters.
TEST(ForeignListFiles, TheListsOtherProgramsWriteBesideTheObject) {
  for (const char* name : {"_ERG.OLI", "_erg.oli", "BEMS.OLI", "NWLB.OLI", "_QTV.OLI", "_sys.oli", "_ash.oli",
                           "_ISH.OLI", "_00.OLI", "nw_gleiten.oli", "NW_KIPPEN.OLI"}) {
    EXPECT_TRUE(tabrino::isForeignListFile(name)) << name;
    EXPECT_FALSE(tabrino::isListFileName(name)) << name;
  }
  for (const char* name : {"_DRL.OLI", "_drl.oli", "_BNW.OLI", "_BEX.OLI", "_BEM.OLI", "_NW.OLI", "_a1.oli"}) {
    EXPECT_FALSE(tabrino::isForeignListFile(name)) << name;
    EXPECT_TRUE(tabrino::isListFileName(name)) << name;
  }
  // The object's other files are no lists at all; nor are the files of
  // another object whose name begins with this one's ("WAND1" + "2_sys.oli"
  // is WAND12's system list, "_X_DRL.OLI" the print list of "WAND1_X").
  for (const char* name : {"_00.INP", ".EIN", "PRLT", ".RQT", ".OLI", "_.OLI", "_DRL.OLI.bak", "_DRL.OL", "",
                           "2_sys.oli", "2_ash.oli", "2nw_kippen.oli", "2_ERG.OLI", "2_DRL.OLI", "MIST.OLI",
                           "X_ERG.OLI", "a.oli", "_X_DRL.OLI", "_XBEMS.OLI", "_Anwlb.oli", "_D.RL.OLI"})
    EXPECT_FALSE(tabrino::isListFileName(name)) << name;
  // A null name is answered with false, like the empty name in the list above.
  EXPECT_FALSE(tabrino::isListFileName(nullptr));
}

}  // namespace
