// Tables, plots and trees on the screen: sheets of their own driven by the
// headless script, views inside a caller's loop, and PNG screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/widgets/views.h"
#include "platform/window/help.h"
#include "platform/window/sheet.h"
#include "platform/window/zelkwin.h"
#include "support/headless_screen.h"

namespace {

std::string fixture(const char* name) { return std::string(ZK_FIXTURES) + "/widgets/" + name; }

std::string shot(const std::string& name) { return zktest::screenshot_path("widgets-screens", name); }

bool png_ok(const std::string& path, int& w, int& h, std::vector<unsigned>& rgb) {
  return zw::read_png(path, w, h, rgb) && w == NPIXEL_X && h == NPIXEL_Y;
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    pxFgc(Nearest_RGB_Color(90, 120, 150));  // a desktop the sheets stand on
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  void TearDown() override {
    zktest::close_headless_screen();
  }
  static std::vector<unsigned> frame() {
    std::string path = shot(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-frame.png");
    EXPECT_TRUE(zw::save_screenshot(path));
    int w, h;
    std::vector<unsigned> rgb;
    EXPECT_TRUE(zw::read_png(path, w, h, rgb));
    return rgb;
  }
  static void script(const std::string& text) { zktest::load_script(text); }
};

OLITable* read_table(const char* name) {
  FILE* f = std::fopen(fixture(name).c_str(), "rb");
  OLITable* t = f ? readOLITableFromFILE(f) : nullptr;
  if (f) std::fclose(f);
  return t;
}

XYPlot* read_plot(const char* name) {
  FILE* f = std::fopen(fixture(name).c_str(), "rb");
  XYPlot* p = f ? readXYPlotFromFILE(f) : nullptr;
  if (f) std::fclose(f);
  return p;
}

TEST_F(Screen, TableSheetShowsScrollsAndRestoresTheScreen) {
  std::vector<unsigned> before = frame();
  // A long error list so that the sheet scrolls.
  FILE* f = std::tmpfile();
  std::fputs("#SHOWTABLE\n0 1 0\n Fehlermeldungen der Berechnung\n1 0 -1 -1\n Nr  Meldung\n", f);
  for (int i = 1; i <= 60; ++i)
    std::fprintf(f, " %2d  \xCE" "bFehler\xCE" "r in Zeile %d: Wert au\xE1" "erhalb des Bereichs\n", i, i * 7);
  std::fputs("#END_OF_TEXT\n", f);
  std::rewind(f);
  OLITable* t = readOLITableFromFILE(f);
  std::fclose(f);
  ASSERT_NE(t, nullptr);
  // The placement record of the error viewer: flags, corners, centre, six more.
  const int placement[13] = {512, 5, 5, 848, 623, 426, 314, 0, 0, 0, 0, 0, 0};
  std::string png = shot("table_sheet.png");
  // Down arrow of the scroll bar twice, a page below the thumb, then OK.
  int bar_x = 848 - 4 - 1 - 7;
  script("screenshot \"" + png + "\"\nclick " + std::to_string(bar_x) + " " + std::to_string(623 - 32 - 2 - 14 - 7) +
         "\nclick " + std::to_string(bar_x) + " " + std::to_string(623 - 32 - 2 - 14 - 7) + "\nkey PgDn\n" +
         "click 800 605\n");
  EXPECT_EQ(OLITablePropSheet("Fehlermeldungen", 0, t, placement), 1);
  EXPECT_GT(t->scroll[0], 2);  // two rows and a page
  EXPECT_EQ(t->x1, 0);         // the view's own placement is back
  int w, h;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(png_ok(png, w, h, rgb));
  EXPECT_NE(rgb, before);
  EXPECT_EQ(frame(), before);  // the screen below is back
  deleteOLITable(t);
}

TEST_F(Screen, TableSheetExSizedToTheTableAndCancelled) {
  OLITable* t = read_table("table_visualiser.oli");
  ASSERT_NE(t, nullptr);
  std::string png = shot("table_sheet_ex.png");
  script("screenshot \"" + png + "\"\nkey Esc\n");
  EXPECT_EQ(OLITablePropSheetEx("Informationen", 0, t, 600, 400), 0);
  int w, h;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(png_ok(png, w, h, rgb));
  deleteOLITable(t);
}

TEST_F(Screen, PlotSheetShowsTheDiagrams) {
  XYPlot* p = read_plot("xyplot.oli");
  ASSERT_NE(p, nullptr);
  std::string png = shot("plot_sheet.png");
  script("screenshot \"" + png + "\"\nkey Enter\n");
  EXPECT_EQ(XYPlotPropSheet("Liniengrafik", p, 40, 30, 820, 600), 1);
  int w, h;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(png_ok(png, w, h, rgb));
  // The curves are drawn in their colours inside the sheet.
  unsigned blue = zw::colour_rgb(Nearest_RGB_Color(0, 0, 200));
  unsigned red = zw::colour_rgb(Nearest_RGB_Color(200, 0, 0));
  int blues = 0, reds = 0;
  for (unsigned px : rgb) {
    blues += px == blue;
    reds += px == red;
  }
  EXPECT_GT(blues, 100);
  EXPECT_GT(reds, 50);
  deleteXYPlot(p);
}

// A small tree of checks: root, two branches, leaves.
struct Tree {
  TreeView* v = newTreeView();
  std::vector<TreeViewItem> items{7};
  std::vector<int> h;
  Tree() {
    const char* texts[] = {"Nachweise", "1: Grundbruch", "LK 1", "LK 2", "2: Gleiten", "LK 3", "LK 4"};
    const int parents[] = {-1, 0, 1, 1, 0, 4, 4};
    const int32_t flags[] = {TREEVIEW_OPEN, TREEVIEW_OPEN, TREEVIEW_LEAF, TREEVIEW_LEAF,
                             TREEVIEW_OPEN, TREEVIEW_LEAF, TREEVIEW_LEAF | TREEVIEW_GREYED};
    for (int i = 0; i < 7; ++i) {
      items[i].text = const_cast<char*>(texts[i]);
      items[i].flags = flags[i];
      items[i].value1 = i == 0 ? 0 : (parents[i] == 0 ? 1 : 2);
      h.push_back(addTreeViewItem(v, parents[i] < 0 ? 0 : h[parents[i]], &items[i]));
    }
  }
  ~Tree() { deleteTreeView(v); }
};

// Picture groups: 0 root, 1 branch, 2 leaf (the same image in every state).
const int32_t kImages[3 * 17] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0,   // dark red frame, yellow face
    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0,   // blue
    0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // green
const int32_t kGroups[3 * 4] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};

TEST_F(Screen, TreeSheetSelectsAndChecksThroughTheScript) {
  Tree t;
  TreeViewSheetRecord rec;
  rec.x0 = 100;
  rec.y0 = 50;
  rec.x1 = 500;
  rec.y1 = 450;
  rec.images = kImages;
  rec.image_count = 3;
  rec.image_words = 17;
  rec.groups = kGroups;
  rec.group_count = 3;
  // Content starts at (104, 74); row r has its middle at 74 + 2 + 18 r + 9.
  auto row_y = [](int r) { return std::to_string(74 + 2 + 18 * r + 9); };
  auto box_x = [](int depth) { return std::to_string(104 + 4 + 16 * depth + 20); };
  auto text_x = [](int depth) { return std::to_string(104 + 4 + 16 * depth + 28 + 22 + 12); };
  std::string png = shot("tree_sheet.png");
  script("click " + text_x(2) + " " + row_y(3) + "\n" +   // select LK 2
         "click " + box_x(2) + " " + row_y(2) + "\n" +    // check LK 1
         "click " + box_x(2) + " " + row_y(3) + "\n" +    // check LK 2: the branch follows
         "screenshot \"" + png + "\"\n" +
         "click 366 434\n");                              // OK
  EXPECT_EQ(TreeViewPropSheet("Nachweise", nullptr, t.v, &rec), 1);
  EXPECT_EQ(getTreeViewSelection(t.v), t.h[3]);
  EXPECT_TRUE(t.items[2].flags & TREEVIEW_CHECKED);
  EXPECT_TRUE(t.items[1].flags & TREEVIEW_CHECKED);
  EXPECT_FALSE(t.items[0].flags & TREEVIEW_CHECKED);
  int w, h;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(png_ok(png, w, h, rgb));

  // Cancelling puts the check bits back; a double click reaches the event
  // function with both bits.
  struct Seen {
    std::vector<int> events;
  } seen;
  rec.flags = TREEVIEW_SHEET_EVENT_FCT;
  rec.event_fct = [](TreeView* v, TreeViewItem* item, int event, void* data) {
    static_cast<Seen*>(data)->events.push_back(event);
    return Default_TreeView_Check_Event_Fct(v, item, event, nullptr);
  };
  rec.event_data = &seen;
  script("click " + box_x(1) + " " + row_y(4) + "\n" +   // check "2: Gleiten" with its leaves
         "dclick " + text_x(1) + " " + row_y(1) + "\n" +
         "key Esc\n");
  EXPECT_EQ(TreeViewPropSheet("Nachweise", nullptr, t.v, &rec), 0);
  EXPECT_FALSE(t.items[5].flags & TREEVIEW_CHECKED);
  EXPECT_TRUE(t.items[2].flags & TREEVIEW_CHECKED);
  EXPECT_EQ(seen.events, (std::vector<int>{TREEVIEW_EVENT_CHECK, TREEVIEW_EVENT_SELECT,
                                           TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE}));
}

TreeViewItem* g_selected = nullptr;

TEST_F(Screen, TableScreenLayoutInsideTheCallersLoop) {
  // The table screen's arrangement: search bar on top, tree on the right,
  // table on the left; the caller's loop hands clicks to the views.
  EditList* field = newEditList(15, 10);
  SearchButtons* bar = newSearchButtons(field, 15, 10);
  SearchButtonsInfo sinfo;
  sinfo.options = 36;
  sinfo.x = 8;
  sinfo.y = 8;
  sinfo.first_id = 21;
  SearchButtonsOut sout;
  ASSERT_EQ(getSearchButtonsInfo(bar, &sinfo, &sout), 1);
  int top = 8 + sout.height + 4;

  Tree t;
  setTreeViewImages(t.v, kImages, 3, 17, nullptr, kGroups, 3);
  TreeViewInfo tinfo;
  tinfo.options = 0x3C20;
  tinfo.x0 = 620;
  tinfo.y0 = top;
  tinfo.x1 = 850;
  tinfo.y1 = 600;
  tinfo.first_id = 21 + sout.ids;
  tinfo.on_select = [](TreeView*, TreeViewItem* item) { g_selected = item; };
  int nt = getTreeViewInfo(t.v, &tinfo);
  ASSERT_GT(nt, 0);
  EXPECT_FALSE(t.v->checkable);  // 0x3C20 holds 0x1000: a tree to pick from

  OLITable* view = newEmptyOLITable();
  OLITableInfo vinfo;
  vinfo.options = 0xE00;
  vinfo.x0 = 8;
  vinfo.y0 = top + 8;
  vinfo.x1 = 612;
  vinfo.y1 = 560;
  vinfo.first_id = 21 + sout.ids + nt;
  ASSERT_GT(getOLITableInfo(view, &vinfo), 0);
  ASSERT_EQ(assignOLITable(view, read_table("table_visualiser.oli")), 1);

  activateSearchButtons(bar);
  activateTreeView(t.v);
  activateOLITable(view);
  InfoText* box = newEmptyInfoText();
  addInfoTextRow(box, "\xCE" "bGRAFIK\xCE" "r", 0);
  addInfoText(box, " x-Ausschnitt:  von 0.00 m bis 6.00 m\n Lineal:  an", 1);
  activateInfoText(box, 8, 566, 612, 628);

  std::string png = shot("table_screen.png");
  // A click on "LK 3" (row 5, depth 2) of the tree; the sheet moved by (5, 3).
  int x = 620 + 5 + 4 + 16 * 2 + 28 + 22 + 12, y = top + 3 + 2 + 18 * 5 + 9;
  script("click " + std::to_string(x) + " " + std::to_string(y) + "\nscreenshot \"" + png + "\"\n");
  g_selected = nullptr;
  QMU_MESSAGE m;
  InitQMUMessage(&m);
  ASSERT_TRUE(GetQMUMessage(QMU_EV_LEFT_DOWN, &m) & QMU_EV_LEFT_DOWN);
  EXPECT_EQ(getTreeViewButton(t.v), 21 + sout.ids);
  EXPECT_EQ(updateTreeView(t.v, 5, 3, getTreeViewButton(t.v)), 1);
  EXPECT_EQ(g_selected, &t.items[5]);
  EXPECT_EQ(getTreeViewSelection(t.v), t.h[5]);

  // Searching marks the row and the bar reports a miss.
  setEditListText(field, "-3.75");
  EXPECT_EQ(selectOLITableString(field, view, 2), 1);
  EXPECT_EQ(view->mark_row, 1);
  redrawOLITable(view, 0xE00 | OLI_TABLE_LARGE_FONT);
  setEditListText(field, "nirgends");
  EXPECT_EQ(selectOLITableString(field, view, 2), 0);
  SearchButtonsNotFoundMessage(bar);
  redrawSearchButtons(bar);
  pxFlsh();
  // The screenshot step runs at the next wait: take it now.
  EXPECT_THROW(GetQMUMessage(QMU_EV_LEFT_DOWN, &m), std::runtime_error);  // script ran dry
  int w, h;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(png_ok(png, w, h, rgb));

  deleteInfoText(box);
  deleteOLITable(view);
  deleteSearchButtons(bar);
  deleteEditList(field);
}

}  // namespace

namespace {

TEST_F(Screen, ViewsReportTheirIdsThroughTheCallersSheet) {
  Init_Prop_Sheets();
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, -2);
  Tree t;
  TreeViewInfo tinfo;
  tinfo.x0 = 600;
  tinfo.y0 = 20;
  tinfo.x1 = 850;
  tinfo.y1 = 300;
  tinfo.first_id = 21;
  tinfo.on_select = [](TreeView*, TreeViewItem* item) { g_selected = item; };
  int nt = getTreeViewInfo(t.v, &tinfo);
  ASSERT_EQ(nt, 2);
  XYPlot* plot = newEmptyXYPlot();
  XYPlotInfo pinfo;
  pinfo.options = 0xC00;
  pinfo.x0 = 10;
  pinfo.y0 = 20;
  pinfo.x1 = 590;
  pinfo.y1 = 620;
  pinfo.first_id = 21 + nt;
  pinfo.entries = 5;
  pinfo.pictures = 5;
  XYPlotOut pout;
  ASSERT_EQ(getXYPlotInfo(plot, &pinfo, &pout), 2);
  EXPECT_EQ(pout.max_pictures, 5);
  // Two copies of the fixture's diagrams: four diagrams, two shown at once.
  XYPlot* p = read_plot("xyplot.oli");
  ASSERT_NE(p, nullptr);
  std::vector<XYPlotDiagram> copy = p->diagrams;
  p->diagrams.insert(p->diagrams.end(), copy.begin(), copy.end());
  ASSERT_EQ(assignXYPlot(plot, p), 1);
  activateTreeView(t.v);
  activateXYPlot(plot);
  redrawXYPlot(plot, 0xC00, 2);
  Activate_Prop_Sheet();

  // A click on "LK 4"'s text (row 6, depth 2), then on the plot's lower scroll arrow.
  int x = 600 + 4 + 16 * 2 + 28 + 22 + 12, y = 20 + 2 + 18 * 6 + 9;
  std::string png = shot("plot_view.png");
  script("click " + std::to_string(x) + " " + std::to_string(y) + "\nclick 583 612\nscreenshot \"" + png +
         "\"\nclick 300 10\n");
  g_selected = nullptr;
  int id = Edit_Prop_Sheet();
  EXPECT_EQ(getTreeViewButton(t.v, id), 21);
  EXPECT_EQ(updateTreeView(t.v, 0, 0, id), 1);
  EXPECT_EQ(g_selected, &t.items[6]);
  id = Edit_Prop_Sheet();
  EXPECT_EQ(getXYPlotButton(plot, id), 24);  // the plot's scroll bar
  EXPECT_EQ(updateXYPlot(plot, 0, 0, id), 1);
  EXPECT_EQ(plot->scroll[0], 1);
  EXPECT_THROW(Edit_Prop_Sheet(), std::runtime_error);  // the click outside every view: no id, script ends
  int w, h;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(png_ok(png, w, h, rgb));
  deactivateXYPlot(plot);
  deactivateTreeView(t.v);
  EXPECT_TRUE(plot->areas.empty());
  Undefine_Prop_Sheet();
  deleteXYPlot(plot);
}

}  // namespace

namespace {

TEST_F(Screen, KeysDriveTheTreeSheetAndTheSearchField) {
  Tree t;
  t.items[4].flags &= ~TREEVIEW_OPEN;  // "2: Gleiten" closed
  TreeViewSheetRecord rec;             // centred, four fifths of the screen
  // Down three times from no selection: root, "1: Grundbruch", "LK 1"; Up once;
  // then to "2: Gleiten", open it (Right), check it (blank), OK with Enter.
  // The help button shows the tree's help key first.
  int help_x = (NPIXEL_X - NPIXEL_X * 4 / 5) / 2 + 40;
  int help_y = (NPIXEL_Y - NPIXEL_Y * 4 / 5) / 2 + NPIXEL_Y * 4 / 5 - 16;
  script("click " + std::to_string(help_x) + " " + std::to_string(help_y) +
         "\nkey Down\nkey Down\nkey Down\nkey Up\nkey Down\nkey Down\nkey Down\nkey Right\nkey \" \"\nkey Enter\n");
  EXPECT_EQ(TreeViewPropSheet("Nachweise", "QTV:Objekte", t.v, &rec), 1);
  EXPECT_EQ(zw::last_help_key(), "QTV:Objekte");
  EXPECT_EQ(getTreeViewSelection(t.v), t.h[4]);
  EXPECT_TRUE(t.items[4].flags & TREEVIEW_OPEN);
  EXPECT_TRUE(t.items[5].flags & TREEVIEW_CHECKED);
  EXPECT_EQ(OLITablePropSheet("x", 0, nullptr, nullptr), -1);

  // The search field takes typed keys until Enter and reports itself.
  EditList* field = newEditList(15, 10);
  SearchButtons* bar = newSearchButtons(field, 15, 10);
  SearchButtonsInfo info;
  info.x = 10;
  info.y = 10;
  info.first_id = 40;
  SearchButtonsOut out;
  getSearchButtonsInfo(bar, &info, &out);
  activateSearchButtons(bar);
  int x0, y0, x1, y1;
  ASSERT_TRUE(SearchButtonsRect(bar, SEARCH_FIELD, &x0, &y0, &x1, &y1));
  M_XPOS = (x0 + x1) / 2;
  M_YPOS = (y0 + y1) / 2;
  script("type \"Stab 12\"\nkey Backspace\nkey Enter\n");
  EXPECT_EQ(updateSearchButtons(bar, 0, 0, 42), 42);
  EXPECT_STREQ(getEditListText(field), "Stab 1");
  ASSERT_TRUE(SearchButtonsRect(bar, SEARCH_OPTION_ON, &x0, &y0, &x1, &y1));
  M_XPOS = x0 + 2;
  M_YPOS = y0 + 2;
  EXPECT_EQ(updateSearchButtons(bar, 0, 0, 45), 45);
  EXPECT_EQ(getSearchButtonsFont(bar), 1);
  EXPECT_EQ(updateSearchButtons(bar, 0, 0, 99), -1);
  deleteSearchButtons(bar);
  deleteEditList(field);
}

}  // namespace
