// Deleting, checking and repairing the print selection: keys in order are
// never touched, a repair renumbers the readable elements up to the first
// bad key, and a failure at any step of the repair keeps the original.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/print/print_check.h"
#include "kestravo/print/print_file.h"
#include "prlt_fixture.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using namespace prlt_test;
using Records = std::vector<std::tuple<int, std::string, Bytes>>;

// An element: its framed header (with the given serial) and a heading block.
Bytes element(uint32_t serial, const char* name) {
  Bytes b = framed(elementHeader(serial, PRINT_HEADING, name, printElementFirstBlock));
  Bytes heading = words({1, 3});
  put(heading, text("abc", 4));
  put(b, framed(heading));
  return b;
}

class PrintCheck : public PrintList {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    PrintList::SetUp();
    prtl_ = dir_ + "/WAND1PRTL";
    PrintFileState() = 0;
  }
  void TearDown() override {
    setPrintRepairFault(nullptr);
    PrintFileState() = 0;
    PrintList::TearDown();
    zktest::close_headless_screen();
  }
  bool exists(const std::string& path) { return QMUKeyFileExist(path.c_str()) != 0; }
  // Keys 4, 6, 6 (the second 6 out of order), 9 with serials 10 to 13.
  Records outOfOrder() {
    return {{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 13, 4}))},
            {PRLT_KEY_ELEMENT, "00000004 00000010", element(10, "A")},
            {PRLT_KEY_ELEMENT, "00000006 00000011", element(11, "B")},
            {PRLT_KEY_ELEMENT, "00000006 00000012", element(12, "C")},
            {PRLT_KEY_ELEMENT, "00000009 00000013", element(13, "D")}};
  }
  std::string prtl_;
};

TEST_F(PrintCheck, KeysInOrderAreNeverTouchedAndNothingIsAsked) {
  // Only the header record: in order.
  writeRecords({{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 0, 0}))}});
  EXPECT_TRUE(printListKeysInOrder());
  repairPrintList();  // a question would fail: no script
  const Records sound = {{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 13, 2}))},
                         {PRLT_KEY_ELEMENT, "00000003 00000012", element(12, "A")},
                         {PRLT_KEY_ELEMENT, "00000007 00000013", element(13, "B")}};
  writeRecords(sound);
  EXPECT_TRUE(printListKeysInOrder());
  repairPrintList();
  EXPECT_EQ(printSelectionChanged(), 0);
  EXPECT_EQ(records(), sound);
  // No file at all: nothing happens, nothing is made.
  std::remove(path_.c_str());
  reset();
  repairPrintList();
  EXPECT_FALSE(exists(path_));
}

TEST_F(PrintCheck, BadKeysAreFoundByTheCheck) {
  const std::vector<std::vector<std::string>> cases = {
      {"00000004 00000010", "00000004 00000011"},  // the same position twice
      {"00000002 00000010", "1 5"},                // sorts after, position lower
      {"00000002 00000010", "x"},                  // no numbers
      {"00000002 00000010", "00000003"},           // one number
  };
  for (const auto& keys : cases) {
    Records r = {{PRLT_KEY_HEADER, printListHeaderKey, framed(words({1, 20, 2}))}};
    for (const std::string& key : keys) r.emplace_back(PRLT_KEY_ELEMENT, key, element(10, "A"));
    writeRecords(r);
    EXPECT_FALSE(printListKeysInOrder()) << keys[1];
  }
}

TEST_F(PrintCheck, RepairRenumbersTheElementsBeforeTheFirstBadKey) {
  writeRecords(outOfOrder());
  // Declined: untouched.
  zktest::load_script("answer no \"Soll die Datei korrigiert werden?\"\n");
  repairPrintList();
  EXPECT_EQ(records(), outOfOrder());

  zktest::load_script("answer yes \"Drucklistenauswahl ist korrupt\"\n");
  repairPrintList();
  EXPECT_EQ(printSelectionChanged(), 1);
  EXPECT_FALSE(exists(prtl_));
  // Two elements copied byte for byte but for their serials (and sealed
  // with them); no default heading; count and last serial equal the number
  // copied; the new file says it is sealed.
  const Records expected = {{PRLT_KEY_HEADER, printListHeaderKey, framed(words({2, 2, 2}))},
                            {PRLT_KEY_ELEMENT, "00000001 00000001", sealed(element(1, "A"))},
                            {PRLT_KEY_ELEMENT, "00000002 00000002", sealed(element(2, "B"))}};
  EXPECT_EQ(records(), expected);
  EXPECT_EQ(zw::status_line(), "");
}

TEST_F(PrintCheck, AFailureAtAnyStepOfTheRepairKeepsTheOriginal) {
  static PrintRepairStep failing;
  setPrintRepairFault([](PrintRepairStep step) { return step == failing; });
  const std::string error = "Fehler beim Korrigieren der Drucklistenauswahl.";
  for (PrintRepairStep step : {REPAIR_MOVE_OLD, REPAIR_OPEN_OLD, REPAIR_MAKE_NEW, REPAIR_READ_ELEMENT,
                               REPAIR_NEW_KEY, REPAIR_COPY_DATA, REPAIR_WRITE_HEADER}) {
    failing = step;
    std::remove(path_.c_str());
    writeRecords(outOfOrder());
    zktest::load_script("answer yes\n");
    repairPrintList();
    EXPECT_EQ(zw::status_line(), error) << step;
    EXPECT_FALSE(exists(prtl_)) << step;
    EXPECT_EQ(records(), outOfOrder()) << step;
  }
  // The original cannot be put back: it stays as PRTL, and the message says
  // so; the partial copy never replaces it.
  for (PrintRepairStep step : {REPAIR_MOVE_BACK, REPAIR_REMOVE_NEW}) {
    static PrintRepairStep second;
    second = step;
    setPrintRepairFault([](PrintRepairStep s) { return s == REPAIR_COPY_DATA || s == second; });
    std::remove(prtl_.c_str());
    std::remove(path_.c_str());
    writeRecords(outOfOrder());
    zktest::load_script("answer yes\n");
    repairPrintList();
    EXPECT_NE(zw::status_line().find("PRTL"), std::string::npos) << step;
    ASSERT_TRUE(exists(prtl_)) << step;
    const std::string listPath = path_;
    path_ = prtl_;
    EXPECT_EQ(records(), outOfOrder()) << step;
    path_ = listPath;
  }
}

TEST_F(PrintCheck, DeleteAsksAndRemovesTheSelectionAndThePrintFile) {
  // No print selection: the message and no question.
  deletePrintList();
  EXPECT_EQ(zw::status_line(), "Es existieren keine Druckansichten.");
  EXPECT_FALSE(exists(path_));

  ASSERT_TRUE(addHeading("H", "Text", 1));
  FILE* print = openPrintFileRaw(false, false, nullptr);
  ASSERT_NE(print, nullptr);
  ASSERT_TRUE(closePrintFile(print));
  printSelectionChanged() = 0;
  zktest::load_script("answer no \"gel\xC3\xB6scht werden?\"\n");
  deletePrintList();
  EXPECT_TRUE(exists(path_));
  EXPECT_TRUE(printFileExists(nullptr));

  zktest::load_script("answer yes \"ausgew\xC3\xA4hlten Grafiken\"\n");
  deletePrintList();
  EXPECT_FALSE(exists(path_));
  EXPECT_FALSE(printFileExists(nullptr));
  EXPECT_EQ(printSelectionChanged(), 0);
  // The next use makes the file anew.
  ASSERT_GE(openPrintListFile(false, true), 0);
  EXPECT_EQ(printListCounters().count, 1u);
}

}  // namespace
}  // namespace kestravo
