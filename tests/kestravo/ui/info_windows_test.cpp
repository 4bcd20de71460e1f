// The information and print windows driven headless: quick print of a table
// and of an object's information through the list printer and its failures,
// the window menu of the information window, the information texts of
// result sets from a key file made with the key-file store, the item action
// of the information tree and the properties command of the table menu.
// Screens go to build/kestravo_ui/.
#include "kestravo/ui/info_windows.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/scratch.h"
#include "kestravo/core/strings.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/tree_views.h"
#include "platform/runtime/codepage.h"
#include "platform/desktop/keyfile.h"
#include "platform/runtime/crt.h"
#include "support/golden.h"
#include "support/run_engine.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

constexpr const char* tableBlock = "#SHOWTABLE\n1 0 0\n Knoten 4\n1 0 -1 0\n x z\n 1.00 2.00\n#END_OF_TEXT\n";

// An object (a point or a group) whose information table is a fixed block
// (or nothing).
template <class Base>
class InfoWriter : public Base {
 public:
  explicit InfoWriter(const char* block) : block(block) {}
  bool showInfo(int32_t mode, void* context) override {
    if (mode != 1) return geometry::Geometric::showInfo(mode, context);
    ++written;
    std::fputs(block, static_cast<geometry::InfoTableTarget*>(context)->file);
    return true;
  }
  const char* block;
  int written = 0;
};
using InfoObject = InfoWriter<geometry::Point3D>;
using InfoGroup = InfoWriter<geometry::GeoGroup>;

bool hasTrace(const std::string& start) {
  for (const std::string& line : zw::trace_lines())
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

class InfoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Set_Prop_Sheet_Screen_Base(6, 6, 844, 619);
    dir = fs::path(rt::make_temp_file(rt::run_temp_dir(), "project"));
    fs::remove(dir);
    fs::create_directory(dir);
    kestravo::setDataPath((dir / "WAND1").string().c_str());
  }
  void TearDown() override {
    setCurrentTable(nullptr, nullptr);
    zw::reset_sheets();
    zktest::close_headless_screen();
    fs::remove_all(dir);
  }
  int pdfCount() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".pdf";
    return n;
  }
  fs::path dir;
};

TEST_F(InfoWindows, QuickPrintOfTheShownTableGoesToTheListPrinter) {
  FILE* in = std::tmpfile();
  std::fputs(tableBlock, in);
  std::rewind(in);
  OLITable* table = readOLITableFromFILE(in);
  std::fclose(in);
  ASSERT_NE(table, nullptr);
  TableProps props("", 1, 0, 0);
  EXPECT_FALSE(printTableQuick()) << "no table shown";
  setCurrentTable(&props, table);
  EXPECT_EQ(currentTable(), table);
  zw::clear_trace();
  EXPECT_TRUE(printTableQuick());
  EXPECT_TRUE(hasTrace("oli-print"));
  EXPECT_EQ(pdfCount(), 1);
  EXPECT_FALSE(kestravo::scratchFileExists("_QTV.TMP"));

  // The scratch file cannot be made: the print-file message, nothing printed.
  const std::string blocked = kestravo::scratchFilePath("_QTV.TMP");
  // A directory that is not empty stands where the file would go.
  ASSERT_EQ(::mkdir(blocked.c_str(), 0700), 0);
  const std::string inside = blocked + "/x";
  std::fclose(std::fopen(inside.c_str(), "w"));
  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  zw::clear_trace();
  EXPECT_FALSE(printTableQuick());
  EXPECT_FALSE(hasTrace("oli-print"));
  EXPECT_EQ(zw::message_text(), "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.");
  fs::remove_all(blocked);
  deleteOLITable(table);
}

TEST_F(InfoWindows, InformationWindowPrintsThroughItsMenuAndEndsWithIt) {
  InfoObject object(tableBlock);
  const std::string png = zktest::screenshot_path("kestravo_ui", "info_window_menu.png");
  // The window opens at (26, 26); a right press on it opens its menu.
  zktest::load_script("rclick 120 80\nscreenshot " + png +
                      "\nmenu Ausdruck\nrclick 120 80\nmenu \"Ende Informationen\"\n");
  zw::clear_trace();
  EXPECT_TRUE(showObjectInfo(&object));
  EXPECT_EQ(object.written, 2) << "once for the window, once for the print";
  EXPECT_TRUE(hasTrace("oli-print"));
  EXPECT_EQ(pdfCount(), 1);
  EXPECT_FALSE(kestravo::scratchFileExists("_QTV.TMP"));
  EXPECT_EQ(PROP_SHEET_MENUE, nullptr) << "the menu leaves with the window";
  EXPECT_FALSE(printObjectInfoQuick()) << "no object after the request";
  EXPECT_FALSE(showObjectInfo(nullptr));
}

TEST_F(InfoWindows, EmptyInformationCallsNoPrinter) {
  InfoObject object("");
  zktest::load_script("rclick 120 80\nmenu Ausdruck\nkey esc\n");
  zw::clear_trace();
  showObjectInfo(&object);
  EXPECT_FALSE(hasTrace("oli-print"));
  EXPECT_EQ(pdfCount(), 0);
  EXPECT_FALSE(kestravo::scratchFileExists("_QTV.TMP"));
}

// A write that fails: the print-file message, nothing printed, and the file
// with what was written stays for a look.
TEST_F(InfoWindows, AFailedWriteKeepsTheScratchFile) {
  auto failing = [](FILE* file, void*) {
    std::fputs("#TEXT\nhalb\n", file);
    return false;  // the writer gave up half-way
  };
  zktest::load_script("answer ok \"der Druckdatei aufgetreten.\"\n");
  zw::clear_trace();
  EXPECT_FALSE(printThroughScratchFile(failing, nullptr, false, true));
  EXPECT_FALSE(hasTrace("oli-print"));
  EXPECT_EQ(zw::message_text(), "Es ist ein Fehler beim Erstellen\nder Druckdatei aufgetreten.");
  ASSERT_TRUE(kestravo::scratchFileExists("_QTV.TMP"));
  std::ifstream kept(kestravo::scratchFilePath("_QTV.TMP"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "#TEXT\nhalb\n");
  // The scratch folder outlives the test: the next test finds no file.
  kestravo::removeScratchFile("_QTV.TMP");
}

// A result set of the layer type 2 "Lastbilder" numbered n, titled.
struct ResultSet {
  feview::FEViewLayerType type{nullptr, 2, "Lastbilder", nullptr, nullptr, false};
  feview::FEViewLayer layer;
  ResultSet(int32_t n, const char* title) {
    layer.FEViewPartDesc::number = n;
    kestravo::freeCopiedString(layer.FEViewPartDesc::name);
    layer.FEViewPartDesc::name = kestravo::copyString(title);
    layer.setParent(&type);
  }
};

void storeInfo(int32_t type, const char* key, const char* text) {
  const int handle = QMUKeyFileOpen(kestravo::dataFileName("QTLB"));
  ASSERT_GE(handle, 0);
  QMU_KEYDATA cursor;
  ASSERT_EQ(QMUKeyFileNew(handle, type, key, &cursor), 0);
  const int n = int(std::strlen(text));
  ASSERT_EQ(QMUKeyFileWrite(&cursor, text, n), n);
  ASSERT_EQ(QMUKeyFileClose(handle), 0);
}

TEST_F(InfoWindows, ShownGroupAndChosenRowsShowTheirObjects) {
  kestravo::ViewerState saved = kestravo::viewerState();
  kestravo::viewerState().objectSelection = nullptr;
  kestravo::viewerState().systemWorld = nullptr;
  EXPECT_FALSE(showShownGroupInfo()) << "no shown group";
  InfoGroup shown(tableBlock);
  geometry::GeoGroup root;
  ObjectSelection selection{nullptr, &root, &shown, 0, 0};
  kestravo::viewerState().objectSelection = &selection;
  zktest::load_script("key esc\n");
  EXPECT_TRUE(showShownGroupInfo());
  EXPECT_EQ(shown.written, 1);
  kestravo::viewerState() = saved;

  // A row linking a group, a link row to a sub-list whose row links a
  // point, and a row that links nothing.
  InfoGroup group(tableBlock);
  InfoObject point(tableBlock);
  ViewSelectionListRow inner("K4", "Knoten 4", 1, 1, nullptr, &point);
  ViewSelectionList nodes("Knoten", nullptr, 10, 0, 0);
  nodes.appendRow(&inner);
  ViewSelectionListRow a("G", "Gruppe", 1, 1, nullptr, &group), sub("K", "Knoten", COMP_SUBLIST, 1, nullptr, &nodes),
      bare("L", "leer", 2, 1, nullptr, nullptr);
  ViewSelectionList list("Objekte", nullptr, 10, 0, 0);
  for (ViewSelectionListRow* r : {&a, &sub, &bare}) list.appendRow(r);
  zktest::load_script("move 100 100\nset #1 0\nkey esc\n");
  EXPECT_TRUE(showChosenRowInfo(&list));
  EXPECT_EQ(group.written, 1);
  zktest::load_script("move 100 100\nset #1 1\nset #1 0\nkey esc\n");
  EXPECT_TRUE(showChosenRowInfo(&list));
  EXPECT_EQ(point.written, 1);
  EXPECT_EQ(group.written, 1);
  zktest::load_script("move 100 100\nkey Esc\n");
  EXPECT_FALSE(showChosenRowInfo(&list)) << "cancelled";
  zktest::load_script("move 100 100\nset #1 2\n");
  EXPECT_FALSE(showChosenRowInfo(&list)) << "the row links nothing";
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(group.written + point.written, 2);
  EXPECT_FALSE(showChosenRowInfo(nullptr));
}

TEST_F(InfoWindows, ResultSetTextsComeFromTheEnginesKeyFile) {
  ResultSet zero(0, "Grundsystem"), three(3, "Eigengewicht");
  // Without QTLB: the message, and no key file is made.
  showResultSetInfo(&three.layer);
  EXPECT_EQ(zw::status_line(), "Fehler beim Lesen der Informationen:\nLastbilder 3:\nEigengewicht");
  EXPECT_FALSE(fs::exists(dir / "WAND1QTLB"));

  // Key type 2 + 100; keys of ten characters, the set numbered 0 included.
  storeInfo(102, "         0", "#SHOWTABLE\n1 0 0\n Grundsystem\n1 0 -1 0\n Belastungen\n keine\n#END_OF_TEXT\n");
  storeInfo(102, "         3", tableBlock);
  const std::string png = zktest::screenshot_path("kestravo_ui", "result_set_info.png");
  zktest::load_script("screenshot " + png + "\nkey enter\nkey enter\n");
  zw::clear_trace();
  showResultSetInfo(&three.layer);
  showResultSetInfo(&zero.layer);
  EXPECT_TRUE(hasTrace("widget-sheet Eigengewicht -> 1"));
  EXPECT_TRUE(hasTrace("widget-sheet Grundsystem -> 1"));
  EXPECT_FALSE(kestravo::scratchFileExists("QTLB.TMP"));

  // A set without an entry: the message with the type's title alone for 0.
  ResultSet missing(0, "Ohne");
  missing.type.FEViewPartDesc::number = 5;
  showResultSetInfo(&missing.layer);
  EXPECT_EQ(zw::status_line(), "Fehler beim Lesen der Informationen:\nLastbilder\nOhne");

  // A layer outside a layer type shows nothing.
  feview::FEViewLayer loose;
  zw::clear_trace();
  showResultSetInfo(&loose);
  showResultSetInfo(nullptr);
}

TEST_F(InfoWindows, TreeItemsOpenTheirObjectsOrSayTheirPath) {
  InfoObject object(tableBlock);
  ViewTree tree;
  ViewTree::init(&tree, "Objekte", nullptr);
  TreeItem parent, withObject, without;
  ViewTree::addItem(&parent, &tree, nullptr, "System", 0, TREE_ITEM_BRANCH, 0, nullptr);
  ViewTree::addItem(&withObject, &tree, &parent, "Knoten 4", 0, TREE_ITEM_LEAF, 0, &object);
  ViewTree::addItem(&without, &tree, &parent, "Gruppe", 0, TREE_ITEM_LEAF, 0, nullptr);
  zktest::load_script("key esc\nanswer ok \"System\\\\Gruppe\"\n");
  EXPECT_EQ(infoTreeItemAction(tree.view, &withObject, TREEVIEW_EVENT_SELECT, nullptr), 0);
  EXPECT_EQ(object.written, 0) << "a single click does nothing";
  infoTreeItemAction(tree.view, &withObject, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE, nullptr);
  EXPECT_EQ(object.written, 1);
  infoTreeItemAction(tree.view, &without, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE, nullptr);
  EXPECT_EQ(zw::message_text(), "System\\Gruppe");
  ViewTree::clear(&tree);
  // The records are the test's: their text copies too.
  for (TreeItem* item : {&parent, &withObject, &without}) kestravo::freeCopiedString(item->text);
}

TEST_F(InfoWindows, PropertiesCancelledKeepTheFlags) {
  TableProps props("", 1, 0, 0);
  FILE* in = std::tmpfile();
  std::fputs(tableBlock, in);
  std::rewind(in);
  OLITable* table = readOLITableFromFILE(in);
  std::fclose(in);
  setCurrentTable(&props, table);
  selectTableMenu();
  EXPECT_EQ(PROP_SHEET_MENUE, &tableWindowMenu);
  zktest::load_script("sheet Tabelleneigenschaften\nbutton 2\nsheet Tabelleneigenschaften\nbutton 1\n");
  editTableWindowProps();
  EXPECT_EQ(windowFlags(), 0u);
  editTableWindowProps();
  EXPECT_EQ(windowFlags(), uint32_t(WINDOW_END_REQUESTED | WINDOW_PROPS_CHANGED));
  selectInfoMenu();
  EXPECT_EQ(windowFlags(), 0u);
  requestWindowEnd();
  EXPECT_TRUE(windowEndRequested());
  Connect_Menue_to_Property_Sheet(nullptr);
  deleteOLITable(table);
}


// The example wall computed by the engine: the information of a load
// picture and of a check's set is the engine's text from its "QTLB".
TEST_F(InfoWindows, ExampleWallResultSetsShowTheEnginesTexts) {
  const std::string base = (dir / "WAND1").string();
  std::ofstream(base + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
  ASSERT_EQ(zktest::runEngine(base), 0);
  std::filebuf scratch;
  ASSERT_TRUE(
      scratch.open((dir / "TLQT.TMP").string(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
  feview::FEViewLayerList list(1, nullptr, "KESTRAVO", base.c_str(), "KESTRAVO", 200, 200, &scratch, nullptr);
  ASSERT_EQ(list.addLayersByPattern("A*.QTV").read, 1);
  ASSERT_EQ(list.count(), 1);
  auto* results = static_cast<feview::FEViewLayerList*>(list.at(0));
  feview::FEViewLayer* picture = nullptr;
  feview::FEViewLayer* check = nullptr;
  for (int32_t i = 0; i < results->count(); ++i) {
    auto* type = static_cast<feview::FEViewLayerType*>(results->at(i));
    if (type->number() == 2 && !picture) picture = type->layerAt(0);
    if (type->number() > 10000 && !check) check = type->layerAt(0);
  }
  ASSERT_TRUE(picture && check);
  char title[101];
  const std::string pictureTitle = picture->displayTitle(title, sizeof title);
  const std::string checkTitle = check->displayTitle(title, sizeof title);
  zktest::load_script("screenshot " + zktest::screenshot_path("kestravo_ui", "example_picture_info.png") +
                      "\nkey enter\nscreenshot " + zktest::screenshot_path("kestravo_ui", "example_check_info.png") +
                      "\nkey enter\n");
  zw::clear_trace();
  showResultSetInfo(picture);
  showResultSetInfo(check);
  // The trace holds the titles as UTF-8 (the check's title names its
  // design situation with umlauts).
  EXPECT_TRUE(hasTrace("widget-sheet " + rt::to_utf8(rt::CodePage::Cp437, pictureTitle) + " -> 1")) << pictureTitle;
  EXPECT_TRUE(hasTrace("widget-sheet " + rt::to_utf8(rt::CodePage::Cp437, checkTitle) + " -> 1")) << checkTitle;
  EXPECT_FALSE(kestravo::scratchFileExists("QTLB.TMP"));
}

}  // namespace
}  // namespace ui
