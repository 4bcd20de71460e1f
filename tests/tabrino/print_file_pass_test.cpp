// The print-file pass on a copy of the example wall's results: the flag that
// switches it off, the print file made again from a print selection written
// by the print-selection code, no print selection, a damaged element, and the
// layer cache kept in the run's own directory.
#include "tabrino/print_file_pass.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../kestravo/feview/feview_test_util.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/xy_plot.h"
#include "platform/desktop/keyfile.h"
#include "platform/window/message.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "tabrino/app_hooks.h"
#include "tabrino/print_catalogue.h"

namespace tabrino {
namespace {

namespace fs = std::filesystem;
using kestravo::viewerState;

// The example wall's result files, computed once by the frame-analysis
// engine into a directory of their own.
const fs::path& exampleWall() {
  static feview_test::TempDir dir;
  static const fs::path base = [] {
    const std::string b = dir.path() + "/WAND1";
    std::ofstream(b + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
    return feview_test::runEngine(b) == 0 ? fs::path(dir.path()) : fs::path();
  }();
  return base;
}

// The wall's system world, read once: the property objects made by one test
// stay bound to it for the rest of the program.
feview::ROFA2DView* wallWorld() {
  static feview::ROFA2DView* world = readSystem((exampleWall() / "WAND1SYST.QTV").string()).release();
  return world;
}

// Whether the pass's cache was there while the pass showed its busy display.
bool cacheSeenWhileBusy = false;
void noteCache(const char*, int) { cacheSeenWhileBusy = cacheSeenWhileBusy || kestravo::scratchFileExists("TLQT.TMP"); }
void noEnd() {}

class PrintFilePass : public ::testing::Test {
 protected:
  feview_test::TempDir root;
  fs::path data, program;
  kestravo::BusyDisplay previousBusy;

  void SetUp() override {
    ASSERT_FALSE(exampleWall().empty()) << "the engine did not compute the example wall";
    data = fs::path(root.path()) / "data";
    program = fs::path(root.path()) / "program";
    fs::create_directories(program);
    fs::copy(exampleWall(), data, fs::copy_options::recursive);
    fs::copy_file(fs::path(ZK_SOURCE_DIR) / "data/program/QTV00080.DEF", program / "QTV00080.DEF");
    ::setenv("QMU_CUROB_PROGRAMPATH", program.c_str(), 1);
    ::setenv("QMU_CUROB_APPLICATION_NUMBER", "80", 1);
    ::setenv("QMU_CUROB_PROGRAMNAME", "STELVO", 1);
    kestravo::Set_Project_Prefix((data / "WAND1").c_str());
    zktest::open_headless_screen("860x635");

    // The system world with the print-list generator's application layer,
    // as its start-up leaves them.
    static_cast<kestravo::AppHooks&>(viewerState) = kestravo::AppHooks{};
    for (auto& list : viewerState.componentLists) list = nullptr;
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState.programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    ASSERT_NE(wallWorld(), nullptr);
    viewerState.systemWorld = wallWorld();
    feview::appHooksInstaller = installAppHooksPL;
    wallWorld()->activate();

    resetPrintSelection();
    ui::setPrintToSelection(1);
    kestravo::BusyDisplay busy;
    busy.begin = noteCache;
    busy.end = noEnd;
    previousBusy = kestravo::setBusyDisplay(busy);
    cacheSeenWhileBusy = false;
  }
  void TearDown() override {
    kestravo::setBusyDisplay(previousBusy);
    resetPrintSelection();
    kestravo::setPrintLayerList(nullptr);
    feview::appHooksInstaller = nullptr;
    viewerState.systemWorld = nullptr;
    viewerState.currentResultSet = nullptr;
    kestravo::setAppCatalogue(nullptr);
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
    kestravo::Set_Project_Prefix(nullptr);
  }
  // The print selection's module forgets its handle and counters.
  static void resetPrintSelection() {
    kestravo::closePrintListFile();
    kestravo::printListCounters = kestravo::PrintListHeader{};
    kestravo::printSelectionChanged = 0;
  }
  fs::path printFile() const { return data / "WAND1_QTV.OLI"; }
  static std::string read(const fs::path& file) { return zktest::read_file(file.string()); }

  // A heading element stored by the print list's own storing, marked not
  // printed.
  static void addUnprintedHeading(const char* text) {
    kestravo::PrintListEntry entry;
    entry.kind = kestravo::PRINT_HEADING;
    entry.flags = kestravo::PRINT_NEW | kestravo::PRINT_NOT_PRINTED;
    std::snprintf(entry.name, sizeof entry.name, "%s", text);
    const kestravo::PrintHeading heading{0, 0, text};
    ASSERT_TRUE(kestravo::buildHeadingBlock(&entry.extra, &heading));
    ASSERT_GE(kestravo::openPrintListFile(false, true), 0);  // the counters of PRLT
    ASSERT_TRUE(kestravo::storePrintListEntry(&entry, kestravo::printListCounters.count + 1));
    kestravo::freeByteBuffer(&entry.extra);
  }
};

TEST_F(PrintFilePass, WithBit0OfTheFlagClearItDoesNothing) {
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  resetPrintSelection();
  std::ofstream(printFile(), std::ios::binary) << "alt";
  feview::FEViewLayerList* before = printPassLayerList();
  ui::setPrintToSelection(2);
  EXPECT_TRUE(setupLayerList());
  EXPECT_EQ(read(printFile()), "alt");
  EXPECT_EQ(printPassLayerList(), before);
  EXPECT_FALSE(cacheSeenWhileBusy);
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
}

TEST_F(PrintFilePass, APrintSelectionMakesThePrintFileAgain) {
  // The default heading comes with the new print selection; then a heading
  // of the user's and one not printed.
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  addUnprintedHeading("nicht gedruckt");
  resetPrintSelection();
  std::ofstream(printFile(), std::ios::binary) << "alt";

  // The head with the program's include line, then the printed headings.
  const std::string expected =
      "\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n"
      "\n#CONTENTS\n ausgewählte Grafiken/Tabellen\n\n"
      "\n#CONTENTS\n Innere Standsicherheit\n\n";
  EXPECT_TRUE(setupLayerList());
  EXPECT_EQ(read(printFile()), expected);

  // The list of the data directory with the installation's categories, the
  // print selection's list, its first valid layer (the system) selected.
  feview::FEViewLayerList* list = printPassLayerList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(kestravo::printLayerList(), list);
  EXPECT_STREQ(list->dirPrefix(), (data / "WAND1").c_str());
  ASSERT_EQ(list->count(), 2);  // "System" and the catalogue's list
  EXPECT_STREQ(list->at(0)->title(), "System");
  EXPECT_TRUE(list->at(1)->isKindOf(feview::FEViewLayerList::desc));
  ASSERT_NE(list->current(), nullptr);
  EXPECT_EQ(list->current(), list->firstValidLayer());
  EXPECT_EQ(viewerState.currentResultSet, list->current());
  EXPECT_EQ(list->current()->owner(), list->at(0));

  EXPECT_TRUE(cacheSeenWhileBusy) << "the layer cache lives in the run's directory during the pass";
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
  EXPECT_FALSE(fs::exists(data / "WAND1TLQT.TMP"));
  EXPECT_FALSE(fs::exists(data / "WAND1XLST.TMP"));

  // A second pass replaces the list and writes the same file.
  EXPECT_TRUE(setupLayerList());
  EXPECT_NE(printPassLayerList(), nullptr);
  EXPECT_EQ(kestravo::printLayerList(), printPassLayerList());
  EXPECT_EQ(read(printFile()), expected);
}

TEST_F(PrintFilePass, WithoutAPrintSelectionThereIsNoPrintFileAndItSucceeds) {
  std::ofstream(printFile(), std::ios::binary) << "alt";
  EXPECT_TRUE(setupLayerList());
  EXPECT_FALSE(fs::exists(printFile()));
  EXPECT_FALSE(fs::exists(data / "WAND1PRLT")) << "the pass never makes a print selection";
  ASSERT_NE(printPassLayerList(), nullptr);
  EXPECT_NE(printPassLayerList()->current(), nullptr);

  // One whose elements are not printed: nothing to print is success too.
  addUnprintedHeading("nicht gedruckt");
  QMU_KEYDATA cursor;
  kestravo::PrintListEntry entry;
  ASSERT_TRUE(kestravo::firstPrintListEntry(&cursor, &entry));
  EXPECT_STREQ(entry.name, "ausgewählte Grafiken/Tabellen");  // the default heading
  entry.flags |= kestravo::PRINT_NOT_PRINTED;
  ASSERT_TRUE(kestravo::storePrintListEntry(&entry, entry.position));
  kestravo::releasePrintListEntry(&entry);
  resetPrintSelection();
  EXPECT_TRUE(setupLayerList());
  EXPECT_FALSE(fs::exists(printFile()));
}

TEST_F(PrintFilePass, ADamagedElementMakesItFail) {
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  resetPrintSelection();
  // A third element whose header block is no framed block.
  const int h = QMUKeyFileOpen((data / "WAND1PRLT").c_str());
  ASSERT_GE(h, 0);
  QMU_KEYDATA cursor;
  char key[32];
  kestravo::makePrintListKey(key, 3, 9);
  ASSERT_EQ(QMUKeyFileNew(h, kestravo::PRLT_KEY_ELEMENT, key, &cursor), 0);
  ASSERT_EQ(QMUKeyFileWrite(&cursor, "kaputt", 6), 6);
  ASSERT_EQ(QMUKeyFileClose(h), 0);

  // The regeneration's message is answered; the pass reports the failure.
  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  EXPECT_FALSE(setupLayerList());
  EXPECT_EQ(zw::message_text(), "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.");
  EXPECT_FALSE(fs::exists(printFile()));
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
}

TEST_F(PrintFilePass, AFileNamedLikeTheCacheInTheDataDirectoryIsUntouched) {
  const fs::path planted = data / "WAND1TLQT.TMP";
  std::ofstream(planted, std::ios::binary) << "fremd";
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  resetPrintSelection();
  EXPECT_TRUE(setupLayerList());
  EXPECT_TRUE(cacheSeenWhileBusy);
  EXPECT_EQ(read(planted), "fremd");
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
}

}  // namespace
}  // namespace tabrino
