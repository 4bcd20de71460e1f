// Regenerating the print file on the example wall's results: print
// selections stored as the print views store them (session text, view
// settings, both paths and a picture's printer settings), the print file
// written from them pinned by a golden file, the display the user had put
// back afterwards, the edge cases of the pass, and the print-list
// generator's pass writing the same file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../print/prlt_fixture.h"
#include "example_wall.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/exit_dialog.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/position.h"
#include "kestravo/print/print_check.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/part_paths.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/beam_symbols.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "support/golden.h"

namespace kestravo {
namespace {

using namespace prlt_test;

size_t toBytes(const void* buffer, size_t size, size_t count, void* data) {
  auto* b = static_cast<Bytes*>(data);
  const auto* p = static_cast<const uint8_t*>(buffer);
  b->insert(b->end(), p, p + size * count);
  return count;
}

Bytes streamBytes(const std::function<void(FILE*)>& write) {
  const std::string s = zktest::capture(write);
  return Bytes(s.begin(), s.end());
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PrintRegeneration : public apptest::ExampleWall {
 protected:
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    ::setenv("QMU_CUROB_PROGRAMNAME", "STELVO", 1);
    setupScreen();
    viewerState().appMenu = &graphicViewMenuBar();
    viewerState().resultSetMenu = &resultSetMenu();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    for (feview::FEViewLayer* layer : layers)
      if (layer->isValid()) valid.push_back(layer);
    ASSERT_GE(valid.size(), 2u);
    viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
    ASSERT_NE(viewerState().currentView, nullptr);
    selectObjectGroup(world);  // the trees, with the properties bound anew
    data_ = dir_.path() + "/WAND1";
    Set_Project_Prefix(data_.c_str());
    setPrintLayerList(list.get());
    installPrintShellHooks();
    closePrintListFile();
    printListCounters() = PrintListHeader{};
    printSelectionChanged() = 0;
    PrintFileState() = 0;
    beams = apptest::membersOf<feview::ROFA2DBeamGroup>(world);
    ASSERT_FALSE(beams.empty());
    const ResultCatalogue& c = appCatalogue();
    for (int32_t i = 0; i < c.listCount(); ++i) rows_.push_back(c.listAt(i)->currentIndex());
    // A result set with tables and line graphics of the first beam group.
    for (feview::FEViewLayer* layer : valid) {
      viewerState().currentResultSet = ui::buildLayerMenu(layer, viewerState().resultSetMenu);
      ui::ViewSelectionList* tables = appSelectionList(beams[0], 0, 0);
      ui::ViewSelectionList* plots = appSelectionList(beams[0], 3, 0);
      if (tables && tables->count > 0 && plots && plots->count > 0) {
        beamSet = layer;
        break;
      }
    }
    ASSERT_NE(beamSet, nullptr);
    for (feview::FEViewLayer* layer : valid)
      if (layer != beamSet) otherSet = layer;
  }
  void TearDown() override {
    closePrintListFile();
    printListCounters() = PrintListHeader{};
    printSelectionChanged() = 0;
    PrintFileState() = 0;
    setPrintShellHooks(nullptr);
    bindPrintLayerList(nullptr, nullptr, nullptr);
    const ResultCatalogue& c = appCatalogue();
    for (int32_t i = 0; i < c.listCount(); ++i) c.listAt(i)->select(rows_[size_t(i)]);
    viewerState().commandGroup = nullptr;
    Set_Project_Prefix(nullptr);
    ui::releaseLayerMenu();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    ::unsetenv("QMU_CUROB_PROGRAMNAME");
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    apptest::ExampleWall::TearDown();
  }

  // Stores the display shown now as an element of the kind, the way a print
  // view is saved: the header, then the framed session text, view settings
  // (no printer settings, no end block), layer path, part path of the group
  // (none without) and, for a picture, its printer settings.
  void store(uint32_t kind, const char* name, geometry::GeoGroup* group, uint32_t flags = 0,
             const Bytes* partPath = nullptr) {
    const int h = openPrintListFile(false, withDefaultHeading);
    ASSERT_GE(h, 0);
    const uint32_t position = ++printListCounters().count, serial = ++printListCounters().lastSerial;
    PrintListElementHeader header;
    header.serial = serial;
    header.kind = kind;
    header.flags = flags;
    std::snprintf(header.name, sizeof header.name, "%s", name);
    Bytes data(printElementFirstBlock, 0);
    auto block = [&](uint32_t& at, const Bytes& content) {
      at = uint32_t(data.size());
      put(data, framed(content));
    };
    block(header.sessionPosition,
          streamBytes([](FILE* f) { ASSERT_TRUE(writeSession(f, viewerState().currentResultSet)); }));
    block(header.viewPosition, streamBytes([](FILE* f) {
            ASSERT_TRUE(view::writeSettings(viewerState().currentView, view::writeBinaryItems, f, 0x7FF7FF));
          }));
    Bytes path;
    ASSERT_TRUE(ui::writeLayerPath(toBytes, &path, viewerState().currentResultSet));
    block(header.layerPathPosition, path);
    if (partPath) {
      block(header.partPathPosition, *partPath);
    } else if (group) {
      path.clear();
      ASSERT_TRUE(ui::writePartPath(toBytes, &path, group));
      block(header.partPathPosition, path);
    }
    if (kind == PRINT_PICTURE) {
      Bytes printer(view::PrinterProps::blockSize);
      ASSERT_TRUE(viewerState().currentView->printerProps->save(printer.data()));
      block(header.extraPosition, printer);
    }
    char key[32];
    makePrintListKey(key, position, serial);
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileNew(h, PRLT_KEY_ELEMENT, key, &c), 0);
    ASSERT_EQ(QMUKeyFileWrite(&c, data.data(), int(data.size())), int(data.size()));
    ASSERT_TRUE(writeElementHeader(&c, header));
    ASSERT_TRUE(writeHeaderRecord(h));
    ASSERT_EQ(QMUKeyFileFlush(h), 0);
  }

  // The table screen on the beam group, its first row with values.
  void showTable(geometry::GeoGroup* group) {
    viewerSession().viewerMode = VIEWER_MODE_TABLES;
    viewerState().commandGroup = group;
    ui::ViewSelectionList* tables = appSelectionList(group, 0, 0);
    ASSERT_NE(tables, nullptr);
    int32_t row = 0;
    while (row < tables->count && !ui::tableRowHasValues(tables->row(row), group)) ++row;
    ASSERT_LT(row, tables->count);
    tables->select(row);
  }
  void showLineGraphic(geometry::GeoGroup* group, int32_t row) {
    viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
    viewerState().commandGroup = group;
    ui::ViewSelectionList* plots = appSelectionList(group, 3, 0);
    ASSERT_NE(plots, nullptr);
    ASSERT_LT(row, plots->count);
    plots->select(row);
  }
  void showPicture() {
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = nullptr;
  }

  // The user's display as on the screen: the picture drawn once, so that
  // its window is fitted.
  void lookAt(feview::FEViewLayer* set) {
    viewerState().currentResultSet = ui::buildLayerMenu(set, viewerState().resultSetMenu);
    zktest::capture([](FILE* f) { viewerState().currentView->plotPicture(f, nullptr); });
  }
  // What the user sees: the session text and the view settings. The
  // window is fitted to the scene at the next drawing (autoFit), so only
  // the flag counts.
  std::string display() {
    return zktest::capture([](FILE* f) {
      EXPECT_TRUE(writeSession(f, viewerState().currentResultSet));
      EXPECT_TRUE(view::writeSettings(viewerState().currentView, view::writeBinaryItems, f,
                                      displaySettingsKinds & ~view::settingsWindow));
      std::fprintf(f, "autoFit %d", viewerState().currentView->autoFit);
    });
  }
  std::string printFile() { return readFile(data_ + printFileName); }
  bool printFileThere() { return printFileExists(nullptr); }

  std::vector<feview::FEViewLayer*> valid;
  std::vector<feview::ROFA2DBeamGroup*> beams;
  bool withDefaultHeading = true;
  feview::FEViewLayer* beamSet = nullptr;
  feview::FEViewLayer* otherSet = nullptr;
  std::string data_;
  std::vector<int32_t> rows_;
};

// A heading, a table, a line graphic and a picture.
TEST_F(PrintRegeneration, EveryKindIntoThePrintFile) {
  ASSERT_TRUE(addHeading("Wand", "Wand 1", 1));
  lookAt(beamSet);
  showTable(beams[0]);
  store(PRINT_TABLE, "Tabelle", beams[0]);
  showLineGraphic(beams[0], 0);
  store(PRINT_LINE_GRAPHICS, "Liniengrafik", beams[0]);
  showPicture();
  store(PRINT_PICTURE, "Bild", nullptr);
  // The user looks at something else meanwhile.
  lookAt(otherSet);
  showPicture();
  const std::string before = display();

  view::setDashPhase(0);
  ASSERT_TRUE(updatePrintFile());
  const std::string text = printFile();
  EXPECT_EQ(display(), before) << "the user's display comes back";
  EXPECT_TRUE(viewerState().flags & VIEWER_FLAG_RESTORE_SELECTION);
  EXPECT_EQ(PrintFileState(), 2);
  EXPECT_FALSE(scratchFileExists(elementSessionFile) || scratchFileExists(elementViewFile));
  // The head without the contents line, the default heading and the heading,
  // then one table, one line graphic and one graphic section, in order.
  ASSERT_EQ(text.rfind("\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n"
                       + printedHeading("ausgew\x84hlte Grafiken/Tabellen") + printedHeading("Wand 1"),
                       0),
            0u)
      << text.substr(0, 200);
  const size_t table = text.find("#SHOWTABLE"), plot = text.find("#SHOWXYPLOT");
  ASSERT_NE(table, std::string::npos);
  ASSERT_NE(plot, std::string::npos);
  EXPECT_LT(table, plot);
  EXPECT_EQ(text.find("#SHOWTABLE", table + 1), std::string::npos);
  EXPECT_EQ(text.find("#SHOWXYPLOT", plot + 1), std::string::npos);
  EXPECT_GOLDEN_IN("kestravo/print", "regenerated.OLI", text);

  // Twice in a row: the same file, the same display.
  viewerState().flags = 0;
  view::setDashPhase(0);
  ASSERT_TRUE(updatePrintFile());
  EXPECT_EQ(printFile(), text);
  EXPECT_EQ(display(), before);

  // The print-list generator's pass writes the same file, with its busy
  // display around the pass and around each element restored.
  static std::vector<std::string> busy;
  busy.clear();
  PrintBusyBracket bracket;
  bracket.begin = [](const char* t, int ticks) { busy.push_back(std::string(t) + "/" + std::to_string(ticks)); };
  bracket.end = [] { busy.push_back("end"); };
  closePrintListFile();
  removePrintFile(nullptr);
  PrintFileState() = 0;
  view::setDashPhase(0);
  ASSERT_TRUE(updatePrintFilePL(bracket));
  EXPECT_EQ(printFile(), text);
  EXPECT_EQ(busy, (std::vector<std::string>{"Die Druckdatei wird aktualisiert./20", "Tabelle/20", "end",
                                            "Liniengrafik/20", "end", "Bild/20", "end", "end"}));
}

const char* const printFileError = "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.";

TEST_F(PrintRegeneration, EdgeCasesOfThePass) {
  const std::string head = "\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n";
  // No print selection: no print file, even an old one goes.
  FILE* old = openPrintFileRaw(false, true, nullptr);
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(closePrintFile(old));
  PrintFileState() = 0;
  EXPECT_FALSE(updatePrintFile());
  EXPECT_FALSE(printFileThere());
  EXPECT_EQ(PrintFileState(), 0);

  // The default heading alone: the head and one entry.
  lookAt(beamSet);
  ASSERT_GE(openPrintListFile(false, true), 0);
  EXPECT_TRUE(updatePrintFile());
  EXPECT_EQ(printFile(), head + printedHeading("ausgew\x84hlte Grafiken/Tabellen"));
  EXPECT_EQ(PrintFileState(), 2);

  // An element whose result set resolves but whose result object does not
  // is left out quietly.
  const Bytes gone = words({1, 9999, 617});
  showTable(beams[0]);
  store(PRINT_TABLE, "weg", beams[0], 0, &gone);
  EXPECT_TRUE(updatePrintFile());
  EXPECT_EQ(printFile(), head + printedHeading("ausgew\x84hlte Grafiken/Tabellen"));
  EXPECT_EQ(zw::message_text().find("Fehler"), std::string::npos);

  // Every element not printed: no print file at all.
  std::remove((data_ + "PRLT").c_str());
  closePrintListFile();
  withDefaultHeading = false;
  ASSERT_GE(openPrintListFile(false, false), 0);
  store(PRINT_TABLE, "Tabelle", beams[0], PRINT_NOT_PRINTED);
  PrintFileState() = 0;
  EXPECT_FALSE(updatePrintFile());
  EXPECT_FALSE(printFileThere());
  EXPECT_EQ(PrintFileState(), 0);

  // The line graphics of a cut write nothing but count as written.
  std::unique_ptr<feview::FEViewLineCut> cut(
      viewerState().currentView->createLineCut(1, "S", {0, 0, 0}, {1, 0, 0}, nullptr));
  viewerState().cutJustDrawn = cut.get();
  viewerSession().viewerMode = VIEWER_MODE_CUT_LINE_GRAPHICS;
  store(PRINT_CUT_LINE_GRAPHICS, "Schnitt", nullptr);
  showPicture();
  EXPECT_TRUE(updatePrintFile());
  EXPECT_EQ(printFile(), head);
  viewerState().cutJustDrawn = nullptr;

  // A print selection that is there and is no key file (empty, or other
  // bytes): the print file made from it stays, in both programs, and the
  // generator's pass says why.
  for (const std::string& bytes : {std::string(), std::string(300, 'x')}) {
    closePrintListFile();
    std::ofstream(data_ + "PRLT", std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(updatePrintFile());
    EXPECT_EQ(printFile(), head);
    PrintPassOutcome outcome = PRINT_PASS_DONE;
    EXPECT_FALSE(updatePrintFilePL(PrintBusyBracket{}, &outcome));
    EXPECT_EQ(outcome, PRINT_PASS_SELECTION_UNREADABLE);
    EXPECT_EQ(printFile(), head);
    EXPECT_EQ(readFile(data_ + "PRLT"), bytes);
  }
  // No print selection at all: no print file, and no failure.
  std::remove((data_ + "PRLT").c_str());
  PrintPassOutcome outcome = PRINT_PASS_FAILED;
  EXPECT_FALSE(updatePrintFilePL(PrintBusyBracket{}, &outcome));
  EXPECT_EQ(outcome, PRINT_PASS_DONE);
  EXPECT_FALSE(printFileThere());
}

TEST_F(PrintRegeneration, APicturePrintsWithItsOwnPrinterSettings) {
  lookAt(beamSet);
  showPicture();
  view::PrinterProps& printer = *viewerState().currentView->printerProps;
  Bytes user(view::PrinterProps::blockSize);
  ASSERT_TRUE(printer.save(user.data()));
  // The picture is kept turned by 90 degrees on a paper of its own size.
  printer.layout = (printer.layout & ~0xFFu) | 1;
  printer.flags |= view::printerSizeGiven;
  printer.paperSize[0] = 12;
  printer.paperSize[1] = 9;
  view::setDashPhase(0);
  const std::string picture = zktest::capture([](FILE* f) { viewerState().currentView->plotPicture(f, nullptr); });
  store(PRINT_PICTURE, "Bild", nullptr);
  ASSERT_TRUE(printer.load(user.data()));
  view::setDashPhase(0);
  const std::string own = zktest::capture([](FILE* f) { viewerState().currentView->plotPicture(f, nullptr); });
  ASSERT_NE(own, picture);
  const std::string before = display();

  view::setDashPhase(0);
  ASSERT_TRUE(updatePrintFile());
  EXPECT_NE(printFile().find(picture), std::string::npos);
  EXPECT_EQ(display(), before) << "the user's printer settings come back";

  // The manager's edited settings, not the stored ones, reach the viewer.
  QMU_KEYDATA c;
  PrintListEntry entry;
  ASSERT_TRUE(firstPrintListEntry(&c, &entry));  // the default heading
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_TRUE(printPrintListEntry(f, &entry)); }),
            printedHeading("ausgew\x84hlte Grafiken/Tabellen"));
  ASSERT_TRUE(nextPrintListEntry(&c, &entry));
  ASSERT_EQ(entry.kind, uint32_t(PRINT_PICTURE));
  ASSERT_EQ(entry.extra.size, uint32_t(view::PrinterProps::blockSize));
  std::copy(user.begin(), user.end(), entry.extra.data);
  view::setDashPhase(0);
  EXPECT_EQ(zktest::capture([&](FILE* f) { EXPECT_TRUE(printPrintListEntry(f, &entry)); }), own);
  EXPECT_FALSE(scratchFileExists(elementSessionFile) || scratchFileExists(elementViewFile));
  // An element that is not there any more.
  entry.serial += 100;
  FILE* sink = zktest::stream_with("");
  EXPECT_FALSE(printPrintListEntry(sink, &entry));
  std::fclose(sink);
  EXPECT_FALSE(printPrintListEntry(nullptr, &entry));
  releasePrintListEntry(&entry);
}

// A picture whose stored printer settings hold a value outside its range
// (a scale of 1:99999: no sheet stores one) is a damaged element to the
// passes of both programs: the pass fails, names the element by its place,
// and the old print file stays as it was.
TEST_F(PrintRegeneration, APictureWithSettingsOutsideTheirRangesIsDamaged) {
  lookAt(beamSet);
  showPicture();
  view::PrinterProps& printer = *viewerState().currentView->printerProps;
  Bytes user(view::PrinterProps::blockSize);
  ASSERT_TRUE(printer.save(user.data()));
  printer.flags |= view::printerFixedScale;
  printer.scale = 99999;
  store(PRINT_PICTURE, "Bild", nullptr);
  ASSERT_TRUE(printer.load(user.data()));
  FILE* old = openPrintFileRaw(false, true, nullptr);
  ASSERT_NE(old, nullptr);
  std::fputs("die alte Druckdatei", old);
  ASSERT_TRUE(closePrintFile(old));
  const std::string before = printFile();
  const std::string damaged = std::string(printFileError) + "\nDie Druckansicht an Stelle 2 ist fehlerhaft.";

  zktest::load_script("answer ok\n");
  EXPECT_FALSE(updatePrintFile());
  EXPECT_EQ(zw::message_text(), damaged);
  EXPECT_EQ(printFile(), before);

  closePrintListFile();
  zktest::load_script("answer ok\n");
  PrintPassOutcome outcome = PRINT_PASS_DONE;
  EXPECT_FALSE(updatePrintFilePL(PrintBusyBracket{}, &outcome));
  EXPECT_EQ(outcome, PRINT_PASS_FAILED);
  EXPECT_EQ(zw::message_text(), damaged);
  EXPECT_EQ(printFile(), before);
}

// A pass that fails on a full disk (a file-size limit) is reported; it
// leaves no print file where there was none and the old one where there was.
TEST_F(PrintRegeneration, AFailingWriterIsReportedAndLeavesNoFile) {
  lookAt(beamSet);
  showTable(beams[0]);
  store(PRINT_TABLE, "Tabelle", beams[0]);
  showLineGraphic(beams[0], 0);
  store(PRINT_LINE_GRAPHICS, "Liniengrafik", beams[0]);
  showPicture();
  store(PRINT_PICTURE, "Bild", nullptr);
  PrintFileState() = 1;
  // Files stop growing past 12000 bytes: the scratch files of the pass fit,
  // the print file does not.
  struct rlimit limit, saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  limit = saved;
  limit.rlim_cur = 12000;
  auto* handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  zktest::load_script("answer ok\n");
  const bool remains = updatePrintFile();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(remains);
  EXPECT_EQ(zw::message_text(), printFileError);
  EXPECT_FALSE(printFileThere());
  EXPECT_EQ(PrintFileState(), 1);
  EXPECT_FALSE(scratchFileExists(elementSessionFile) || scratchFileExists(elementViewFile));

  FILE* old = openPrintFileRaw(false, true, nullptr);
  ASSERT_NE(old, nullptr);
  std::fputs("die alte Druckdatei", old);
  ASSERT_TRUE(closePrintFile(old));
  const std::string before = printFile();
  PrintFileState() = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  handler = std::signal(SIGXFSZ, SIG_IGN);
  zktest::load_script("answer ok\n");
  const bool again = updatePrintFile();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(again);
  EXPECT_EQ(zw::message_text(), printFileError);
  EXPECT_EQ(printFile(), before);
  EXPECT_EQ(PrintFileState(), 0);
}

TEST_F(PrintRegeneration, ADamagedIndexIsOfferedForRepairAndNeverCutsThePrintFile) {
  const std::string headingOnly =
      "\n#INCLUDE\n%EXEC%\\STELVO\\HEADER.OLI\n" + printedHeading("ausgew\x84hlte Grafiken/Tabellen");
  lookAt(beamSet);
  ASSERT_GE(openPrintListFile(false, true), 0);
  showTable(beams[0]);
  store(PRINT_TABLE, "Tabelle", beams[0]);
  // The default heading moved onto the table's position.
  closePrintListFile();
  const int h = QMUKeyFileOpen((data_ + "PRLT").c_str());
  ASSERT_GE(h, 0);
  ASSERT_EQ(QMUKeyFileRename(h, PRLT_KEY_ELEMENT, "00000001 00000001", "00000002 00000001"), 0);
  ASSERT_EQ(QMUKeyFileClose(h), 0);
  // Declined: the selection stays damaged, which the status line says, and
  // the print file stays as it was: never the part before the bad key.
  FILE* old = openPrintFileRaw(false, true, nullptr);
  ASSERT_NE(old, nullptr);
  std::fputs("die alte Druckdatei", old);
  ASSERT_TRUE(closePrintFile(old));
  const std::string before = printFile();
  zktest::load_script("answer no \"korrigiert werden\"\n");
  EXPECT_FALSE(updatePrintFile());
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(zw::status_line(), "Die Druckauswahl ist fehlerhaft; die Druckdatei bleibt unver\x84ndert.");
  EXPECT_EQ(printFile(), before);
  EXPECT_FALSE(printListKeysInOrder());
  // Repaired: the elements from the first bad key on are dropped.
  zktest::load_script("answer yes \"korrigiert werden\"\n");
  EXPECT_TRUE(updatePrintFile());
  EXPECT_EQ(printFile(), headingOnly);
  EXPECT_TRUE(printListKeysInOrder());
  // A record of a type the print selection has none of, or a key the writer
  // never writes, is a damaged index too: offered for repair, and declined
  // it keeps the print file.
  for (const auto& [type, key] : {std::pair{PRLT_KEY_ELEMENT + 1, "00000009 00000009"},
                                  std::pair{PRLT_KEY_ELEMENT, "0000000r 00000009"}}) {
    closePrintListFile();
    const std::string sound = readFile(data_ + "PRLT");
    const int k = QMUKeyFileOpen((data_ + "PRLT").c_str());
    ASSERT_GE(k, 0);
    QMU_KEYDATA cursor;
    ASSERT_EQ(QMUKeyFileNew(k, type, key, &cursor), 0);
    ASSERT_EQ(QMUKeyFileClose(k), 0);
    zktest::load_script("answer no \"korrigiert werden\"\n");
    EXPECT_FALSE(updatePrintFile()) << key;
    EXPECT_EQ(zw::peek_step(), nullptr) << key;
    EXPECT_EQ(printFile(), headingOnly) << key;
    closePrintListFile();
    std::ofstream(data_ + "PRLT", std::ios::binary | std::ios::trunc) << sound;
  }
}

TEST_F(PrintRegeneration, OnlyAChangedSelectionIsRegeneratedAtTheEnd) {
  lookAt(beamSet);
  ASSERT_GE(openPrintListFile(false, true), 0);
  printSelectionChanged() = 0;
  updatePrintFileIfChanged();
  EXPECT_FALSE(printFileThere());
  printSelectionChanged() = 1;
  updatePrintFileIfChanged();
  EXPECT_TRUE(printFileThere());
  EXPECT_EQ(printSelectionChanged(), 0);
  // Leaving the program through the settings dialog: only when confirmed.
  removePrintFile(nullptr);
  printSelectionChanged() = 1;
  zktest::load_script("button 26\n");
  EXPECT_EQ(settingsExitDialog(0x22), 0);
  EXPECT_FALSE(printFileThere());
  zktest::load_script("button 25\n");
  EXPECT_EQ(settingsExitDialog(0x22), 1);
  EXPECT_TRUE(printFileThere());
  EXPECT_EQ(printSelectionChanged(), 0);
  // The menu entry only leaves the request for the main loop.
  viewerState().flags = 0;
  updatePrintFileCommand();
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_UPDATE_PRINT_FILE));
}

}  // namespace
}  // namespace kestravo
