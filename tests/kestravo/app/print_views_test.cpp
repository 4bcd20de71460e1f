// Print views driven headless on the example wall's results: a new view
// with its default name and every block, a replacement that keeps name and
// serial and takes the kind shown, the cases of the replace choice, a
// picture clipped to the screen window, the deselection warning, the check
// after every save, loading a view back through the hand-over files, and an
// injected failure while replacing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "print_selection_wall.h"
#include "platform/window/headless.h"
#include "kestravo/app/exit_dialog.h"
#include "kestravo/app/graphic_view_loop.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/main_viewer.h"
#include "kestravo/app/picture_printing.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/print/print_handover.h"
#include "kestravo/print/print_list.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/print/print_views.h"
#include "kestravo/print/printer_sheet.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/keyfile.h"
#include "platform/window/message.h"
#include "platform/window/zelkwin.h"

namespace kestravo {
namespace {

namespace fs = std::filesystem;

// One element as the file holds it.
struct Element {
  std::string key;
  PrintListElementHeader header;
  std::vector<uint8_t> bytes;  // the whole record
};

class PrintViews : public apptest::PrintSelectionWall {
 protected:
  void SetUp() override {
    apptest::PrintSelectionWall::SetUp();
    ASSERT_GE(valid.size(), 2u);
    ASSERT_NE(viewerState().currentView, nullptr);
  }

  // Saves through the dialog with the steps given (after the sheet check),
  // then OK.
  void save(const std::string& steps, const std::string& png = "") {
    zktest::load_script("sheet \"in Druckauswahl speichern\"\n" + (png.empty() ? "" : "screenshot \"" + png + "\"\n") +
                        steps + "button 2\n");
    saveSelectionView();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  }

  std::vector<Element> elements() {
    std::vector<Element> out;
    const int h = openPrintListFile(true, true);
    QMU_KEYDATA c;
    if (h < 0 || QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, &c) != 0) return out;
    do {
      if (QMUKeyDataType(&c) != PRLT_KEY_ELEMENT) break;
      Element e;
      e.key = QMUKeyDataKey(&c);
      EXPECT_EQ(QMUKeyFileSeek(&c, 0, 0), 0);
      EXPECT_TRUE(readElementHeader(&c, &e.header));
      e.bytes.resize(size_t(QMUKeyFileSize(&c)));
      QMUKeyFileSeek(&c, 0, 0);
      QMUKeyFileRead(&c, e.bytes.data(), int(e.bytes.size()));
      out.push_back(e);
    } while (QMUKeyFileNext(&c) == 0);
    return out;
  }
  // The paths of the element under the key, resolved.
  void paths(const std::string& key, PathLookup& layer, PathLookup& part) {
    const int h = openPrintListFile(true, true);
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, key.c_str(), &c), 0);
    PrintListElementHeader header;
    ASSERT_TRUE(readElementHeader(&c, &header));
    ASSERT_GE(QMUKeyFileSeek(&c, long(header.layerPathPosition), 0), 0);
    EXPECT_TRUE(readLayerPathBlock(&c, &layer));
    part = PathLookup{};
    if (!header.partPathPosition) return;
    ASSERT_GE(QMUKeyFileSeek(&c, long(header.partPathPosition), 0), 0);
    EXPECT_TRUE(readPartPathBlock(&c, &part));
  }
  // The content of the framed block at the position of the element's bytes.
  static std::string block(const Element& e, uint32_t at) {
    uint32_t n = 0;
    std::memcpy(&n, e.bytes.data() + at + 4, 4);
    return std::string(e.bytes.begin() + at + 8, e.bytes.begin() + at + 8 + n);
  }
  static std::string sessionText() {
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    EXPECT_TRUE(writeSession(f, viewerState().currentResultSet));
    std::fclose(f);
    std::string s(text, size);
    std::free(text);
    return s;
  }
  static std::string fileText(const char* name) {
    std::ifstream in(scratchFilePath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The first group among the system's members.
  geometry::GeoGroup* firstGroup() {
    for (int32_t i = 0; i < world->count(); ++i)
      if (geometry::GeoGroup* g = world->at(i)->asGroup()) return g;
    ADD_FAILURE() << "no group";
    return world;
  }

};

TEST_F(PrintViews, NewViewWithItsDefaultNameAndEveryBlock) {
  const std::string png = zktest::screenshot_path("kestravo_app", "print_view_save.png");
  const std::string expectedSession = sessionText();
  save("", png);
  EXPECT_GT(zktest::dark_pixels(png), 0u);
  const std::vector<Element> e = elements();
  ASSERT_EQ(e.size(), 2u);
  // The default heading first; the view is the first print view:
  // "Druckansicht 1", filled with blanks to 31 characters.
  EXPECT_EQ(e[0].header.kind, uint32_t(PRINT_HEADING));
  EXPECT_EQ(e[1].key, "00000002 00000002");
  EXPECT_EQ(std::string(e[1].header.name), "Druckansicht 1                 ");
  EXPECT_EQ(e[1].header.kind, uint32_t(PRINT_PICTURE));
  EXPECT_EQ(e[1].header.flags, 0u);
  EXPECT_EQ(e[1].header.serial, 2u);
  // The blocks in writing order, one after the other from 104.
  const PrintListElementHeader& h = e[1].header;
  EXPECT_EQ(h.sessionPosition, 104u);
  EXPECT_LT(h.sessionPosition, h.viewPosition);
  EXPECT_LT(h.viewPosition, h.layerPathPosition);
  EXPECT_LT(h.layerPathPosition, h.partPathPosition);
  EXPECT_LT(h.partPathPosition, h.extraPosition);
  EXPECT_EQ(block(e[1], h.sessionPosition), expectedSession);
  EXPECT_EQ(block(e[1], h.extraPosition).size(), size_t(view::PrinterProps::blockSize));
  EXPECT_EQ(e[1].bytes.size(), h.extraPosition + 16u + view::PrinterProps::blockSize);
  PathLookup layer, part;
  paths(e[1].key, layer, part);
  EXPECT_EQ(layer.status, PATH_FOUND);
  EXPECT_EQ(layer.found, viewerState().currentResultSet);
  EXPECT_EQ(part.status, PATH_FOUND);
  EXPECT_EQ(part.found, world);  // the system group without a plane
  EXPECT_EQ(printListCounters().count, 2u);
  EXPECT_EQ(printListCounters().lastSerial, 2u);
  EXPECT_EQ(printSelectionChanged(), 1);
  EXPECT_FALSE(fs::exists(dataFileName("PRLT.TMP")));

  // The list of print views: the heading left out, codes from 1.
  ui::ViewSelectionList* views = listSelectionViews();
  ASSERT_NE(views, nullptr);
  ASSERT_EQ(views->count, 1);
  EXPECT_STREQ(views->row(0)->shortName, "00000002 00000002");
  EXPECT_EQ(views->row(0)->code, 1);

  // A name typed into the field is stored as the field holds it, filled
  // with blanks to 31 characters.
  save("set #2 \"Wand oben\"\n");
  const std::vector<Element> after = elements();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[2].key, "00000003 00000003");
  EXPECT_EQ(std::string(after[2].header.name), "Wand oben                      ");
  ASSERT_EQ(listSelectionViews()->count, 2);
  EXPECT_EQ(listSelectionViews()->row(1)->code, 2);
  EXPECT_STREQ(listSelectionViews()->row(1)->longName, "Wand oben                      ");

  // The next default name is the view's place among the views: the third.
  save("");
  ASSERT_EQ(elements().size(), 4u);
  EXPECT_EQ(std::string(elements()[3].header.name), "Druckansicht 3                 ");
}

// The name field holds the default name as it reads: a click right of it
// puts the caret at its end, and what is typed follows it. Typing on
// where the 31 characters are full is refused, and the status strip says
// so. The dialog stands at the middle of the 800 x 600 screen, its name
// field from (284, 264), the default name about 100 pixels wide.
TEST_F(PrintViews, TheNameFieldTakesTypingAfterTheDefaultName) {
  save("click 480 274\ntype \" LK1\"\nkey Enter\n");
  ASSERT_EQ(elements().size(), 2u);
  EXPECT_EQ(std::string(elements()[1].header.name), "Druckansicht 1 LK1             ");
  save("click 480 274\ntype \" Moment Wandfuss Kombination 1\"\nkey Enter\n");
  ASSERT_EQ(elements().size(), 3u);
  EXPECT_EQ(std::string(elements()[2].header.name), "Druckansicht 2 Moment Wandfuss ");
  bool said = false;
  for (const std::string& line : zw::trace_lines()) said = said || line.find("31 Zeichen") != std::string::npos;
  EXPECT_TRUE(said) << "the refused keys are named in the status strip";
}

TEST_F(PrintViews, ReplacingKeepsNameAndSerialAndTakesTheKindShown) {
  save("");
  save("");
  // View 2 is marked as not printed; the replacement clears the mark.
  {
    const int h = openPrintListFile(true, true);
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "00000003 00000003", &c), 0);
    PrintListElementHeader header;
    ASSERT_TRUE(readElementHeader(&c, &header));
    header.flags = PRINT_NOT_PRINTED;
    ASSERT_TRUE(writeElementHeader(&c, header));
  }
  const std::vector<Element> before = elements();
  // The tables of the wall's first beam group on the table screen.
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  geometry::GeoGroup* shown = firstGroup();
  ASSERT_NE(shown, nullptr);
  viewerState().commandGroup = shown;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[1], viewerState().resultSetMenu);
  const std::string png = zktest::screenshot_path("kestravo_app", "print_view_replace.png");
  save("set 9 1\nset 4 1\nscreenshot \"" + png + "\"\n");
  EXPECT_GT(zktest::dark_pixels(png), 0u);
  const std::vector<Element> e = elements();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].bytes, before[1].bytes);  // view 1 untouched
  EXPECT_EQ(e[2].key, "00000003 00000003");
  EXPECT_EQ(e[2].header.serial, 3u);
  EXPECT_STREQ(e[2].header.name, before[2].header.name);
  EXPECT_EQ(e[2].header.kind, uint32_t(PRINT_TABLE));
  EXPECT_EQ(e[2].header.flags, 0u);
  EXPECT_EQ(e[2].header.extraPosition, 0u);  // no printer settings for a table
  PathLookup layer, part;
  paths(e[2].key, layer, part);
  EXPECT_EQ(layer.found, valid[1]);
  EXPECT_EQ(part.found, shown);
  EXPECT_EQ(printListCounters().count, 3u);
  EXPECT_EQ(printListCounters().lastSerial, 3u);
  EXPECT_EQ(listSelectionViews()->current, 1);  // the replaced row stays current
}

TEST_F(PrintViews, TheReplaceChoice) {
  // Only the default heading: "vorhandene Druckansicht ersetzen" has no
  // print view to replace.
  ASSERT_GE(openPrintListFile(false, true), 0);
  save("set 9 1\n");
  EXPECT_NE(zw::status_line().find("Fehler beim Speichern der Druckansicht."), std::string::npos);
  EXPECT_EQ(elements().size(), 1u);

  // Without a row chosen in the list, print view 1 is replaced.
  save("");
  save("");
  const std::vector<Element> before = elements();
  viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  viewerState().commandGroup = world;
  save("set 9 1\n");
  const std::vector<Element> e = elements();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].header.kind, uint32_t(PRINT_LINE_GRAPHICS));
  EXPECT_EQ(e[2].bytes, before[2].bytes);

  // The cut's line graphics: kind 0.
  viewerSession().viewerMode = VIEWER_MODE_CUT_LINE_GRAPHICS;
  save("set 9 1\nset 4 1\n");
  EXPECT_EQ(elements()[2].header.kind, uint32_t(PRINT_CUT_LINE_GRAPHICS));

  // Cancelling stores nothing.
  zktest::load_script("sheet \"in Druckauswahl speichern\"\nbutton 1\n");
  saveSelectionView();
  EXPECT_EQ(elements().size(), 3u);

  // A print selection that is there and cannot be read is kept, and the
  // save says that it failed (no dialog is shown).
  closePrintListFile();
  char path[261];
  ASSERT_TRUE(printListPath(path, printListFileName));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "kein Schl\x81sseldatei";
  PrintMessage("");
  saveSelectionView();
  EXPECT_NE(zw::status_line().find("Fehler beim Speichern der Druckansicht."), std::string::npos);
  std::ifstream kept(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kein Schl\x81sseldatei");
}

TEST_F(PrintViews, APictureClippedToTheScreenKeepsTheWindowShown) {
  view::ViewProps* v = viewerState().currentView;
  ASSERT_NE(v->printerProps, nullptr);
  view::PrinterProps& printer = *v->printerProps;
  printer.layout = view::printerLayoutBase;  // "Bildschirm"
  // Fitted automatically: the copy clips to the whole picture ("System").
  v->setAutoFitFlag(1);
  save("");
  view::PrinterProps stored(0);
  std::vector<Element> e = elements();
  std::string extra = block(e[1], e[1].header.extraPosition);
  ASSERT_TRUE(stored.load(reinterpret_cast<const uint8_t*>(extra.data())));
  EXPECT_EQ(stored.layout & 0xFFFFFF00u, 0x101100u);
  // Zoomed by hand: the window shown now is the entered clip ("Eingabe").
  v->setAutoFitFlag(0);
  save("");
  e = elements();
  extra = block(e[2], e[2].header.extraPosition);
  ASSERT_TRUE(stored.load(reinterpret_cast<const uint8_t*>(extra.data())));
  EXPECT_EQ(stored.layout & 0xFFFFFF00u, 0x102100u);
  printer.composeCaption(v);
  EXPECT_FLOAT_EQ(stored.enteredWindow.x0, printer.clipWindow.x0);
  EXPECT_FLOAT_EQ(stored.enteredWindow.y0, printer.clipWindow.y0);
  EXPECT_FLOAT_EQ(stored.enteredWindow.x1, printer.clipWindow.x1);
  EXPECT_FLOAT_EQ(stored.enteredWindow.y1, printer.clipWindow.y1);
  // The view's own settings keep the screen clip.
  EXPECT_EQ(printer.layout & view::printerClipMask, uint32_t(view::printerLayoutBase));
  // Another clip mode is stored as it is.
  printer.layout = view::printerLayoutBase | view::printerClipSystem;
  save("");
  e = elements();
  extra = block(e[3], e[3].header.extraPosition);
  ASSERT_TRUE(stored.load(reinterpret_cast<const uint8_t*>(extra.data())));
  EXPECT_EQ(stored.layout & 0xFFFFFF00u, 0x1100u);
}

TEST_F(PrintViews, DeselectedObjectsAreWarnedAbout) {
  ui::ObjectSelection* selection = viewerState().objectSelection;
  ASSERT_NE(selection, nullptr);
  // All selected: no warning.
  PrintMessage("");
  save("");
  EXPECT_EQ(zw::status_line().find("abgew"), std::string::npos);
  // One leaf unchecked.
  ui::TreeItem* leaf = nullptr;
  ui::ViewTree::forEach(
      selection->tree, -1, nullptr,
      [](ui::TreeItem* item, void* data, int) {
        if ((item->flags & 0x19) != 0x11) return true;
        *static_cast<ui::TreeItem**>(data) = item;
        return false;
      },
      &leaf);
  ASSERT_NE(leaf, nullptr);
  leaf->flags &= ~ui::TREE_ITEM_CHECKED;
  save("");
  EXPECT_NE(zw::status_line().find("Es sind einige Objekte abgew\x84hlt."), std::string::npos);
  EXPECT_EQ(elements().size(), 3u);  // saved all the same
  // Only in the graphic view.
  PrintMessage("");
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = world;
  save("");
  EXPECT_EQ(zw::status_line().find("abgew"), std::string::npos);
  leaf->flags |= ui::TREE_ITEM_CHECKED;
}

TEST_F(PrintViews, TheKeysAreCheckedAfterEverySave) {
  save("");
  // An element key out of order: the check after the next save (and after
  // a cancelled one) offers the repair.
  {
    const int h = openPrintListFile(true, true);
    ASSERT_EQ(QMUKeyFileRename(h, PRLT_KEY_ELEMENT, "00000002 00000002", "00000001 00000009"), 0);
    QMUKeyFileFlush(h);
  }
  zktest::load_script("sheet \"in Druckauswahl speichern\"\nbutton 1\nanswer no \"korrupt\"\n");
  saveSelectionView();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "the question was asked";
  zktest::load_script("sheet \"in Druckauswahl speichern\"\nbutton 2\nanswer no \"korrupt\"\n");
  saveSelectionView();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "the question was asked";
}

TEST_F(PrintViews, LoadingBringsTheStoredDisplayBack) {
  // Stored: the tables of a group under the second result set.
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  geometry::GeoGroup* shown = firstGroup();
  viewerState().commandGroup = shown;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[1], viewerState().resultSetMenu);
  const std::string storedSession = sessionText();
  save("");
  // Now the graphic view of the first.
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  viewerState().commandGroup = world;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);

  const std::string png = zktest::screenshot_path("kestravo_app", "print_view_load.png");
  zktest::load_script("move 200 200\nscreenshot \"" + png + "\"\nset #1 0\n");
  loadSelectionViewCommand();
  EXPECT_GT(zktest::dark_pixels(png), 0u);
  EXPECT_TRUE(viewerState().flags & VIEWER_FLAG_RESTORE_SELECTION);
  EXPECT_EQ(fileText(displaySessionFile), storedSession);
  EXPECT_TRUE(fs::exists(scratchFilePath(displayViewFile)));
  // What the mode loop does with the request.
  restoreSelectionFromTemps();
  removeSelectionTemps();
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_TABLES));
  EXPECT_EQ(viewerState().currentResultSet, valid[1]);
  EXPECT_EQ(viewerState().commandGroup, shown);
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));
  viewerState().flags = 0;

  // Nothing chosen: no request.
  zktest::load_script("move 200 200\nkey Esc\n");
  loadSelectionView();
  EXPECT_EQ(viewerState().flags, 0);

  // A view that cannot be extracted (its session block is damaged) is
  // reported and kept.
  {
    const int h = openPrintListFile(true, true);
    QMU_KEYDATA c;
    ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "00000002 00000002", &c), 0);
    ASSERT_EQ(QMUKeyFileSeek(&c, 104, 0), 104);
    ASSERT_EQ(QMUKeyFileWrite(&c, "XXXX", 4), 4);
    QMUKeyFileFlush(h);
  }
  zktest::load_script("move 200 200\nset #1 0\nanswer ok\n");
  loadSelectionView();
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "the failure was reported";
  EXPECT_EQ(viewerState().flags, 0);
  {
    // Both records are kept; the changed one no longer reads (its checksum).
    const int h = openPrintListFile(true, true);
    QMU_KEYDATA c;
    int records = 0;
    for (int r = QMUKeyFileFirst(h, PRLT_KEY_ELEMENT, &c); r == 0 && QMUKeyDataType(&c) == PRLT_KEY_ELEMENT;
         r = QMUKeyFileNext(&c))
      ++records;
    EXPECT_EQ(records, 2);
    ASSERT_EQ(QMUKeyFileSearch(h, PRLT_KEY_ELEMENT, "00000002 00000002", &c), 0);
    EXPECT_FALSE(readElementHeader(&c, nullptr));
  }
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));

  // Without a print selection.
  clean();
  PrintMessage("");
  loadSelectionView();
  EXPECT_NE(zw::status_line().find("Es existieren keine Druckansichten."), std::string::npos);
  EXPECT_FALSE(fs::exists(dataFileName("PRLT")));
}

TEST_F(PrintViews, AFailureWhileReplacingKeepsTheOldView) {
  save("");
  const std::vector<Element> before = elements();
  // The session text cannot be written: its scratch file is a directory.
  fs::create_directories(scratchFilePath("PRLT.TMP") + "/voll");
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = world;
  save("set 9 1\n");
  EXPECT_NE(zw::status_line().find("Fehler beim Speichern der Druckansicht."), std::string::npos);
  EXPECT_EQ(elements().size(), before.size());
  EXPECT_EQ(elements()[1].bytes, before[1].bytes);
  EXPECT_EQ(elements()[1].key, before[1].key);
  // A new view that fails leaves nothing behind either.
  save("");
  EXPECT_EQ(elements().size(), before.size());
  // The next save that succeeds takes the next numbers.
  fs::remove_all(scratchFilePath("PRLT.TMP"));
  save("set 9 1\n");
  EXPECT_EQ(elements()[1].key, before[1].key);
  EXPECT_EQ(elements()[1].header.kind, uint32_t(PRINT_TABLE));
}

// ---- the print-selection commands of the graphic view and the mode loop ----

class PrintCommands : public PrintViews {
 protected:
  // The graphic view with the script; it ends with a request or, with
  // `leave`, by changing to the tables.
  void runView(const std::string& script, bool leave = false) {
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().flags = 0;
    zktest::load_script(script + (leave ? "menu \"Darstellung\" \"Tabellen\"\n" : ""));
    graphicViewLoop();
    EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  }
  struct Display {
    int mode;
    feview::FEViewLayer* resultSet;
    geometry::GeoGroup* group;
    bool operator==(const Display&) const = default;
  };
  static Display display() { return {viewerSession().viewerMode, viewerState().currentResultSet, viewerState().commandGroup}; }
};

TEST_F(PrintCommands, EveryEntryReachesItsOperation) {
  // "Ausgabe" "in Druckauswahl": the picture shown.
  runView("menu \"Ausgabe\" \"in Druckauswahl\"\nsheet \"in Druckauswahl speichern\"\nbutton 2\n", true);
  ASSERT_EQ(elements().size(), 2u);
  EXPECT_EQ(elements()[1].header.kind, uint32_t(PRINT_PICTURE));

  // "Druckansicht laden": the request to restore; the loop ends the view.
  // The menu entry and the tool bar's button alike: the third command
  // button, 37 pixels a button from the first one's place.
  const geometry::PixelPoint first = toolButtonPosition(0);
  const std::string click =
      "click " + std::to_string(first.x + 2 * 37 + 15) + " " + std::to_string(first.y + 2 + 15) + "\n";
  for (const std::string& chosen : {std::string("menu \"Druckauswahl\" \"Druckansicht laden\"\n"), click}) {
    SCOPED_TRACE(chosen);
    runView(chosen + "set #1 0\n");
    EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RESTORE_SELECTION));
    EXPECT_TRUE(fs::exists(scratchFilePath(displaySessionFile)));
    runScreenRequests();
    EXPECT_EQ(viewerState().flags, 0);
    EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
    EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
  }

  // "Druckausgabe aktualisieren": the regeneration between screens.
  runView("menu \"Druckauswahl\" \"Druckausgabe aktualisieren\"\n");
  EXPECT_TRUE(viewerState().flags & VIEWER_FLAG_UPDATE_PRINT_FILE);
  runScreenRequests();
  EXPECT_TRUE(fs::exists(dataFileName("_QTV.OLI")));

  // "Druckauswahl löschen": asked, then gone with the print file.
  runView("menu \"Druckauswahl\" \"Druckauswahl l\u00f6schen\"\nanswer yes \"gel\u00f6scht werden\"\n", true);
  EXPECT_FALSE(fs::exists(dataFileName("PRLT")));
  EXPECT_FALSE(fs::exists(dataFileName("_QTV.OLI")));
}

// Links planted in the project folder under the names of the scratch files,
// the print file and the status report: a view stored, loaded and printed,
// the print file made and the report written leave every link's target as
// it was. The scratch files are the run's own; the print file and the
// report replace their links.
TEST_F(PrintCommands, PlantedLinksAreNeverWrittenThrough) {
  const std::string target = dataFileName("fremd.txt");
  std::ofstream(target) << "fremd";
  const char* const scratchNames[] = {"PRLT.TMP", "_QTV.TMP", "LYST.TMP", "VPST.TMP", "XLST.TMP", "XVST.TMP"};
  for (const char* name : scratchNames) ASSERT_EQ(::symlink(target.c_str(), dataFileName(name)), 0) << name;
  ASSERT_EQ(::symlink(target.c_str(), dataFileName("_QTV.OLI")), 0);
  ASSERT_EQ(::symlink(target.c_str(), dataFileName(".RQT")), 0);

  runView("menu \"Ausgabe\" \"in Druckauswahl\"\nsheet \"in Druckauswahl speichern\"\nbutton 2\n", true);
  ASSERT_EQ(elements().size(), 2u);
  runView("menu \"Druckauswahl\" \"Druckansicht laden\"\nset #1 0\n");
  runScreenRequests();
  runView("menu \"Druckauswahl\" \"Druckausgabe aktualisieren\"\n");
  runScreenRequests();
  EXPECT_TRUE(writeStatusReport(2));

  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd");
  for (const char* name : scratchNames) EXPECT_TRUE(fs::is_symlink(dataFileName(name))) << name;
  EXPECT_FALSE(fs::is_symlink(dataFileName("_QTV.OLI")));
  EXPECT_FALSE(fs::is_symlink(dataFileName(".RQT")));
  EXPECT_TRUE(fs::is_regular_file(dataFileName("_QTV.OLI")));
}

TEST_F(PrintCommands, UpdatingTwiceRegeneratesTwiceAndKeepsTheDisplay) {
  // A table of a group under the second result set in the print selection.
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  geometry::GeoGroup* shown = firstGroup();
  viewerState().commandGroup = shown;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[1], viewerState().resultSetMenu);
  save("");
  // The user looks at the graphic view of the first.
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  viewerState().commandGroup = world;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
  const Display before = display();
  for (int round = 0; round < 2; ++round) {
    fs::remove(dataFileName("_QTV.OLI"));
    runView("menu \"Druckauswahl\" \"Druckausgabe aktualisieren\"\n");
    runScreenRequests();
    EXPECT_TRUE(fs::exists(dataFileName("_QTV.OLI"))) << round;
    EXPECT_EQ(display(), before) << round;
    EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
    EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));
  }

  // The display cannot be handed over (its session text cannot be
  // written): it stays as the regeneration left it (the table's), and the
  // loop goes on.
  PrintShellHooks failing = printShellHooks();
  failing.writeSession = [](FILE*, feview::FEViewLayer*) { return false; };
  setPrintShellHooks(&failing);
  runView("menu \"Druckauswahl\" \"Druckausgabe aktualisieren\"\n");
  runScreenRequests();
  installPrintShellHooks();
  EXPECT_EQ(viewerState().flags, 0);
  EXPECT_EQ(display(), (Display{VIEWER_MODE_TABLES, valid[1], shown}));
  EXPECT_TRUE(fs::exists(dataFileName("_QTV.OLI")));
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));
}

TEST_F(PrintCommands, TheDisplayHandedOverAndBack) {
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = firstGroup();
  viewerState().currentResultSet = ui::buildLayerMenu(valid[1], viewerState().resultSetMenu);
  const Display kept = display();
  ASSERT_TRUE(saveSelectionToTemps());
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  viewerState().commandGroup = world;
  viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
  restoreSelectionAndReturn();
  EXPECT_EQ(display(), kept);
  EXPECT_EQ(viewerState().flags, int(VIEWER_FLAG_RESTORE_SELECTION));
  removeSelectionTemps();
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));
  // Without the files nothing changes.
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  restoreSelectionFromTemps();
  EXPECT_EQ(viewerSession().viewerMode, int(VIEWER_MODE_GRAPHIC));
}

TEST_F(PrintCommands, TheModeLoopStartsWithoutHandOverFilesAndEndsWithTheRegeneration) {
  save("");
  EXPECT_EQ(printSelectionChanged(), 1);
  // A display handed over in an earlier run is not restored.
  std::ofstream(scratchFilePath(displaySessionFile)) << "0x100008 2\n";
  viewerState().currentResultSet = nullptr;
  EXPECT_EQ(runModeLoop(), int(EXIT_NORMAL));
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  // The changed print selection was written into the print file.
  EXPECT_TRUE(fs::exists(dataFileName("_QTV.OLI")));
  EXPECT_EQ(printSelectionChanged(), 0);
  // Unchanged, the print file is left as it is.
  fs::remove(dataFileName("_QTV.OLI"));
  viewerState().currentResultSet = nullptr;
  EXPECT_EQ(runModeLoop(), int(EXIT_NORMAL));
  EXPECT_FALSE(fs::exists(dataFileName("_QTV.OLI")));
}

TEST_F(PrintCommands, TheExitDialogWritesAChangedPrintSelectionIntoThePrintFile) {
  save("");
  // Cancelled: nothing.
  zktest::load_script("sheet \"Einstellungen\"\nbutton 26\n");
  EXPECT_EQ(settingsExitDialog(EXIT_SETTINGS_KEEP | EXIT_SESSION_KEEP), 0);
  EXPECT_FALSE(fs::exists(dataFileName("_QTV.OLI")));
  EXPECT_EQ(printSelectionChanged(), 1);
  // Confirmed, keeping settings and session: the print file is made, and
  // the display handed over meanwhile is back without its files.
  const Display before = display();
  zktest::load_script("sheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(settingsExitDialog(EXIT_SETTINGS_KEEP | EXIT_SESSION_KEEP), 1);
  EXPECT_TRUE(fs::exists(dataFileName("_QTV.OLI")));
  EXPECT_EQ(printSelectionChanged(), 0);
  EXPECT_EQ(display(), before);
  EXPECT_FALSE(fs::exists(scratchFilePath(displaySessionFile)));
  EXPECT_FALSE(fs::exists(scratchFilePath(displayViewFile)));
}

// While printing goes to the print selection, the printer sheet's "in
// Druckdatei einfügen" keeps the picture as a print view (nothing goes into
// the print file directly); the print file regenerated at the end holds its
// graphic section.
TEST_F(PrintCommands, ThePrinterSheetKeepsThePictureInThePrintSelection) {
  const int before = ui::printsToSelection();
  ui::setPrintToSelection(1);
  printerSheetMemory() = {};
  zktest::load_script("sheet \"Druckausgabe\"\nbutton 5\nsheet \"in Druckauswahl speichern\"\nbutton 2\n");
  printCommand();
  ui::setPrintToSelection(before);
  EXPECT_FALSE(zw::script_active() && zw::peek_step()) << "every step was taken";
  const std::vector<Element> e = elements();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].header.kind, uint32_t(PRINT_PICTURE));
  EXPECT_EQ(printSelectionChanged(), 1);
  EXPECT_FALSE(fs::exists(dataFileName("_QTV.OLI")));
  zktest::load_script("sheet \"Einstellungen\"\nbutton 25\n");
  EXPECT_EQ(settingsExitDialog(EXIT_SETTINGS_KEEP | EXIT_SESSION_KEEP), 1);
  std::ifstream in(dataFileName("_QTV.OLI"), std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find("#SHOWGRAFIC"), std::string::npos);
}

}  // namespace
}  // namespace kestravo
