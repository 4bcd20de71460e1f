// The print-file pass on a copy of the example wall's results: the flag that
// switches it off, the print file made again from a print selection that the
// visualiser's print-selection code wrote (headings and the wall's table,
// the table as the visualiser's own regeneration writes it), no print
// selection, a damaged element, and the layer cache kept in the run's own
// directory.
#include "tabrino/print_file_pass.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../kestravo/app/example_wall.h"
#include "../kestravo/feview/feview_test_util.h"
#include "../kestravo/print/prlt_fixture.h"
#include "frame_fixture.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/result_screens.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/result_table.h"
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

// Whether the pass's cache was there while the pass showed its busy display;
// the result set current and the list the result-set menu was built on when
// the pass began the print file.
bool cacheSeenWhileBusy = false;
feview::FEViewLayer* setAtPrintFileStart = nullptr;
const feview::FEViewLayerList* menuListAtPrintFileStart = nullptr;
void noteCache(const char* text, int) {
  cacheSeenWhileBusy = cacheSeenWhileBusy || kestravo::scratchFileExists("TLQT.TMP");
  if (text && std::strcmp(text, "Die Druckdatei wird aktualisiert.") == 0) {
    setAtPrintFileStart = viewerState().currentResultSet;
    menuListAtPrintFileStart = ui::layerMenuState().topLayerList;
  }
}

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
    static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
    for (auto& list : viewerState().componentLists) list = nullptr;
    kestravo::setAppCatalogue(&printCatalogue().catalogue());
    std::snprintf(viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    ASSERT_NE(wallWorld(), nullptr);
    viewerState().systemWorld = wallWorld();
    feview::appHooksInstaller = installAppHooksPL;
    wallWorld()->activate();
    kestravo::installPrintShellHooks();

    resetPrintSelection();
    ui::setPrintToSelection(1);
    kestravo::BusyDisplay busy;
    busy.begin = noteCache;
    busy.end = noEnd;
    previousBusy = kestravo::setBusyDisplay(busy);
    cacheSeenWhileBusy = false;
    setAtPrintFileStart = nullptr;
    menuListAtPrintFileStart = nullptr;
  }
  void TearDown() override {
    kestravo::setBusyDisplay(previousBusy);
    resetPrintSelection();
    kestravo::setPrintLayerList(nullptr);
    kestravo::setPrintShellHooks(nullptr);
    kestravo::viewerSession().viewerMode = kestravo::VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = nullptr;
    feview::appHooksInstaller = nullptr;
    viewerState().systemWorld = nullptr;
    viewerState().currentResultSet = nullptr;
    kestravo::setAppCatalogue(nullptr);
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
    kestravo::Set_Project_Prefix(nullptr);
  }
  // The print selection's module forgets its handle and counters.
  static void resetPrintSelection() {
    kestravo::closePrintListFile();
    kestravo::printListCounters() = kestravo::PrintListHeader{};
    kestravo::printSelectionChanged() = 0;
  }
  fs::path printFile() const { return data / "WAND1_QTV.OLI"; }
  static std::string read(const fs::path& file) { return zktest::read_file(file.string()); }

  // The visualiser's part, run in a process of its own as the visualiser
  // is a program of its own: the system world under its application layer
  // and catalogue, its list of the data directory bound to the print
  // selection. What it changes in memory stays in that process; the files
  // it writes stay. False when it failed.
  bool asVisualiser(const std::function<void(feview::FEViewLayerList&)>& work) {
    resetPrintSelection();  // it opens the print selection itself
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      static_cast<kestravo::AppHooks&>(viewerState()) = kestravo::AppHooks{};
      kestravo::setAppCatalogue(nullptr);
      feview::appHooksInstaller = kestravo::installAppHooks;
      wallWorld()->activate();
      feview::FEViewLayerList list(1, nullptr, "KESTRAVO", kestravo::Get_Project_Prefix(), "KESTRAVO", 200, 200,
                                   nullptr, viewerState().resultSetHook);
      feview_test::addApplicationCategories(list);
      kestravo::setPrintLayerList(&list);
      work(list);
      std::fflush(nullptr);
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // The wall's beam chain whose line table the visualiser stores.
  static geometry::GeoGroup* wallChain() {
    const auto chains = apptest::membersOf<feview::ROFA2DBeamGroup>(wallWorld());
    return chains.empty() ? nullptr : chains[0];
  }
  // In the visualiser: the line table of the wall's beam chain stored as a
  // print view the way the table screen stores it through the third button
  // of its "Drucken" dialog: the first result set with a table of values
  // for the chain shown, the table screen on the chain with that table
  // chosen, "in Druckauswahl speichern" answered with OK. The display is
  // left as the table screen shows it.
  static void storeWallTable(feview::FEViewLayerList& list) {
    geometry::GeoGroup* chain = wallChain();
    ASSERT_NE(chain, nullptr);
    std::vector<feview::FEViewLayer*> layers;
    apptest::collectLayers(&list, layers);
    ui::ViewSelectionList* tables = nullptr;
    for (feview::FEViewLayer* layer : layers) {
      if (!layer->isValid()) continue;
      list.select(layer);
      tables = kestravo::appSelectionList(chain, 0, 0);
      int32_t row = 0;
      while (tables && row < tables->count && ui::tableRowHasValues(tables->row(row), chain) < 0) ++row;
      if (tables && row < tables->count) {
        tables->select(row);
        break;
      }
      tables = nullptr;
    }
    ASSERT_NE(tables, nullptr) << "no result set with a table of the chain";
    kestravo::viewerSession().viewerMode = kestravo::VIEWER_MODE_TABLES;
    viewerState().commandGroup = chain;
    zktest::load_script("sheet \"in Druckauswahl speichern\"\nbutton 2\n");
    kestravo::printToSelectionOrFile(chain, nullptr, nullptr);
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "the dialog was answered";
  }
  // The table block ("#SHOWTABLE" up to its end line) of a print file.
  static std::string tableBlock(const std::string& text) {
    const size_t from = text.find("#SHOWTABLE"), to = text.find("#END_OF_TEXT\n", from);
    return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to + 13 - from);
  }

  // An element record of these bytes at position 9 with serial 9, written by
  // a handle of the test's own.
  void addLastElement(const kestravo::prlt_test::Bytes& record) {
    const int h = QMUKeyFileOpen((data / "WAND1PRLT").c_str());
    ASSERT_GE(h, 0);
    QMU_KEYDATA cursor;
    char key[32];
    kestravo::makePrintListKey(key, 9, 9);
    ASSERT_EQ(QMUKeyFileNew(h, kestravo::PRLT_KEY_ELEMENT, key, &cursor), 0);
    ASSERT_EQ(QMUKeyFileWrite(&cursor, record.data(), int(record.size())), int(record.size()));
    ASSERT_EQ(QMUKeyFileClose(h), 0);
  }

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
    ASSERT_TRUE(kestravo::storePrintListEntry(&entry, kestravo::printListCounters().count + 1));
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
  // of the user's, one not printed, and the wall's table. The visualiser
  // makes its print file from them.
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  addUnprintedHeading("nicht gedruckt");
  ASSERT_TRUE(asVisualiser([](feview::FEViewLayerList& list) {
    storeWallTable(list);
    EXPECT_TRUE(kestravo::updatePrintFile());
    // The display's hand-over files go as the visualiser's mode loop takes
    // them back.
    for (const char* name : {kestravo::displaySessionFile, kestravo::displayViewFile})
      kestravo::removeScratchFile(name);
  }));
  const std::string visualiserTable = tableBlock(read(printFile()));
  ASSERT_NE(visualiserTable, "");
  std::ofstream(printFile(), std::ios::binary) << "alt";

  // The head with the program's include line, the printed headings, then
  // the table.
  EXPECT_TRUE(setupLayerList());
  const std::string printed = read(printFile());
  EXPECT_EQ(printed.rfind("\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n" +
                              kestravo::prlt_test::printedHeading("ausgew\x84hlte Grafiken/Tabellen") +
                              kestravo::prlt_test::printedHeading("Innere Standsicherheit") + "\n#SHOWTABLE\n",
                          0),
            0u);
  EXPECT_GOLDEN_IN("tabrino", "print_file_pass.OLI", printed);
  // The same table as the visualiser's own pass wrote.
  EXPECT_EQ(tableBlock(printed), visualiserTable);

  // The list of the data directory with the installation's categories, the
  // print selection's list, its first valid layer (the system) selected
  // before the pass switched to the table's result set.
  feview::FEViewLayerList* list = printPassLayerList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(kestravo::printLayerList(), list);
  EXPECT_STREQ(list->dirPrefix(), (data / "WAND1").c_str());
  ASSERT_EQ(list->count(), 2);  // "System" and the catalogue's list
  EXPECT_STREQ(list->at(0)->title(), "System");
  EXPECT_TRUE(list->at(1)->isKindOf(feview::FEViewLayerList::desc));
  ASSERT_NE(list->firstValidLayer(), nullptr);
  EXPECT_EQ(list->firstValidLayer()->owner(), list->at(0));
  EXPECT_EQ(setAtPrintFileStart, list->firstValidLayer());
  ASSERT_NE(list->current(), nullptr);
  EXPECT_EQ(viewerState().currentResultSet, list->current());
  // The visualiser's paths of the table name the set the pass ended on and
  // the chain.
  QMU_KEYDATA cursor;
  kestravo::PrintListEntry entry;
  bool more = kestravo::firstPrintListEntry(&cursor, &entry);
  while (more && entry.kind != kestravo::PRINT_TABLE) more = kestravo::nextPrintListEntry(&cursor, &entry);
  ASSERT_TRUE(more);
  EXPECT_EQ(entry.resultCase.found, list->current());
  EXPECT_EQ(entry.object.found, wallChain());
  kestravo::releasePrintListEntry(&entry);

  EXPECT_TRUE(cacheSeenWhileBusy) << "the layer cache lives in the run's directory during the pass";
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
  for (const char* left : {"TLQT.TMP", "XLST.TMP", "XVST.TMP", "LYST.TMP", "VPST.TMP"})
    EXPECT_FALSE(fs::exists(data / ("WAND1" + std::string(left)))) << left;

  // A second pass replaces the list and writes the same file. The result-set
  // menu that restoring the table built on the first list lets go of it.
  ASSERT_EQ(ui::layerMenuState().topLayerList, list);
  EXPECT_TRUE(setupLayerList());
  EXPECT_EQ(menuListAtPrintFileStart, nullptr);
  EXPECT_NE(printPassLayerList(), nullptr);
  EXPECT_EQ(kestravo::printLayerList(), printPassLayerList());
  EXPECT_EQ(read(printFile()), printed);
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
  ASSERT_TRUE(asVisualiser(storeWallTable));
  // A last element, after the table, whose header block is no framed block.
  addLastElement(kestravo::prlt_test::Bytes{'k', 'a', 'p', 'u', 't', 't'});

  // The regeneration's message is answered; the pass reports the failure.
  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  EXPECT_FALSE(setupLayerList());
  // The element is named by its place.
  EXPECT_EQ(zw::message_text(),
            "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.\nDie Druckansicht an Stelle 9 ist fehlerhaft.");
  EXPECT_FALSE(fs::exists(printFile()));
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
  EXPECT_FALSE(fs::exists(data / "WAND1XLST.TMP") || fs::exists(data / "WAND1XVST.TMP"));
}

// A picture element, sealed as written, whose printer settings hold a scale
// of 1:99999 (no sheet stores one): damaged to the pass, which fails and
// names it by its place.
TEST_F(PrintFilePass, APictureWithSettingsOutsideTheirRangesMakesItFail) {
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  view::PrinterProps picture(0);
  picture.flags |= view::printerFixedScale;
  picture.scale = 99999;
  resetPrintSelection();
  addLastElement(kestravo::prlt_test::sealed(
      kestravo::prlt_test::element(9, kestravo::PRINT_PICTURE, "Bild", kestravo::prlt_test::printerBlock(picture))));
  std::ofstream(printFile(), std::ios::binary) << "alt";

  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  EXPECT_FALSE(setupLayerList());
  EXPECT_EQ(zw::message_text(),
            "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.\nDie Druckansicht an Stelle 9 ist fehlerhaft.");
  EXPECT_EQ(read(printFile()), "alt");
}

// Every byte of a real print selection's index (the key file's head, then
// each record's type, offset, length and key) changed in turn, one bit of
// it: the pass makes the very print file of the sound selection (the
// change touched nothing the elements are read by), or it fails and the
// old print file stays. Never a shorter print file, or none, as success.
TEST_F(PrintFilePass, AChangedByteOfTheIndexNeverCutsThePrintFile) {
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  addUnprintedHeading("nicht gedruckt");
  ASSERT_TRUE(asVisualiser(storeWallTable));
  resetPrintSelection();
  ASSERT_TRUE(setupLayerList());
  const std::string sound = read(printFile());
  ASSERT_NE(tableBlock(sound), "");
  const fs::path prlt = data / "WAND1PRLT";
  const std::string selection = read(prlt);
  // The head: "ZKKF", version, record count, index bytes (little-endian).
  ASSERT_GE(selection.size(), 16u);
  uint32_t indexBytes = 0;
  for (int i = 0; i < 4; ++i) indexBytes |= uint32_t(uint8_t(selection[12 + size_t(i)])) << (8 * i);
  const size_t indexEnd = 16 + size_t(indexBytes);
  ASSERT_LT(indexEnd, selection.size());
  int failed = 0;
  for (size_t at = 0; at < indexEnd; ++at) {
    std::string changed = selection;
    changed[at] = char(changed[at] ^ (1 << (at % 8)));
    std::ofstream(prlt, std::ios::binary | std::ios::trunc) << changed;
    std::ofstream(printFile(), std::ios::binary | std::ios::trunc) << "alt";
    resetPrintSelection();
    zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
    const bool passed = setupLayerList();
    zw::clear_script();
    if (passed) {
      EXPECT_EQ(read(printFile()), sound) << "byte " << at;
    } else {
      ++failed;
      EXPECT_EQ(read(printFile()), "alt") << "byte " << at;
    }
  }
  EXPECT_GT(failed, 0);
}

TEST_F(PrintFilePass, AFileNamedLikeTheCacheInTheDataDirectoryIsUntouched) {
  const fs::path planted = data / "WAND1TLQT.TMP";
  std::ofstream(planted, std::ios::binary) << "fremd";
  // The table's result set is switched to after the system's: the system's
  // results go into the cache.
  ASSERT_TRUE(kestravo::addHeading("Wand", "Innere Standsicherheit", 0));
  ASSERT_TRUE(asVisualiser(storeWallTable));
  EXPECT_TRUE(setupLayerList());
  EXPECT_NE(read(printFile()).find("#SHOWTABLE"), std::string::npos);
  EXPECT_TRUE(cacheSeenWhileBusy);
  EXPECT_EQ(read(planted), "fremd");
  EXPECT_FALSE(kestravo::scratchFileExists("TLQT.TMP"));
}

}  // namespace
}  // namespace tabrino
