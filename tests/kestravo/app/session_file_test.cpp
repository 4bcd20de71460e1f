// The session file on the example wall's results: every record written and
// read back, the Part's edge cases, hostile session texts, and the file of
// the data directory saved beside and renamed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "example_wall.h"
#include "kestravo/app/display_lists.h"
#include "kestravo/app/floating_positions.h"
#include "kestravo/app/graphic_view_menus.h"
#include "kestravo/app/result_catalogue.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/session_file.h"
#include "kestravo/app/line_graphics_screen.h"
#include "kestravo/app/table_screen.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/layer_menu.h"
#include "kestravo/ui/list_selections.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/view_props.h"
#include "platform/window/movewin.h"
#include "platform/window/screen.h"
#include "support/golden.h"
#include "support/scratch_file.h"

namespace kestravo {
namespace {

// Counts the places where the text occurs. The search goes on one character after each hit, so
// overlapping places count as well.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// What the session reader may change, taken at one moment.
struct Shown {
  // Taken from the list itself and not from the viewer state, so a change that reached only one of
  // them is noticed.
  feview::FEViewLayer* resultSet;
  int mode;
  geometry::GeoGroup* commandGroup;
  // The chosen row of each catalogue list, in the order of the catalogue; TearDown relies on the
  // same order.
  std::vector<int32_t> rows;
  float azimuth, elevation, distance, pivot[3];
  int projectionMode, projectionFlags;
  int moveWinOpen;
  // Five numbers: whether a position was saved, its two coordinates, the table id and the class
  // number. The line graphics use the same order.
  int tableScreen[5];
  int lineScreen[5];
  // The floats are compared exactly. A NaN that got into the view would equal nothing, not even
  // itself, so it would count as a change.
  bool operator==(const Shown& o) const {
    return std::equal(tableScreen, tableScreen + 5, o.tableScreen) &&
           std::equal(lineScreen, lineScreen + 5, o.lineScreen) && resultSet == o.resultSet && mode == o.mode &&
           commandGroup == o.commandGroup && rows == o.rows && azimuth == o.azimuth && elevation == o.elevation &&
           distance == o.distance && pivot[0] == o.pivot[0] && pivot[1] == o.pivot[1] && pivot[2] == o.pivot[2] &&
           projectionMode == o.projectionMode && projectionFlags == o.projectionFlags && moveWinOpen == o.moveWinOpen;
  }
};

class Session : public apptest::ExampleWall {
 protected:
  // The order matters: the view is available only once a layer menu has been built for a result
  // set, and the start values can be noted only after that. They are kept because the tests change
  // objects that outlive them.
  void SetUp() override {
    apptest::ExampleWall::SetUp();
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    setupScreen();
    viewerState().appMenu = &graphicViewMenuBar();
    viewerState().resultSetMenu = &resultSetMenu();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    resetMoveWinPositions();
    for (feview::FEViewLayer* layer : layers)
      if (layer->isValid()) valid.push_back(layer);
    // The tests use the valid sets with the indices 0, 1 and 2.
    ASSERT_GE(valid.size(), 3u);
    viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
    ASSERT_NE(viewerState().currentView, nullptr);
    sp = viewerState().currentView->systemProps;
    ASSERT_NE(sp, nullptr);
    // The session file's name is made from this prefix: the tests that save find it as
    // WAND1QTVS.INI in the temporary directory.
    Set_Project_Prefix((dir_.path() + "/WAND1").c_str());
    initial_ = shown();
    savedTable_ = tableScreenState().saved;
    savedLine_ = lineGraphicsScreenState().saved;
    rotation_ = sp->rotation;
    centre_ = sp->centre;
    threeD_ = toolBarState().threeDFlag;
  }
  // Puts back everything noted in SetUp, including the rotation and centre that Shown does not
  // hold, and only then lets the base class take down the wall.
  void TearDown() override {
    // The catalogue and the view live on for the other tests.
    const ResultCatalogue& c = appCatalogue();
    for (int32_t i = 0; i < c.listCount(); ++i) c.listAt(i)->select(initial_.rows[size_t(i)]);
    sp->azimuth = initial_.azimuth;
    sp->elevation = initial_.elevation;
    sp->distance = initial_.distance;
    sp->pivot = {initial_.pivot[0], initial_.pivot[1], initial_.pivot[2]};
    sp->projectionMode = initial_.projectionMode;
    sp->projectionFlags = initial_.projectionFlags;
    tableScreenState().saved = savedTable_;
    lineGraphicsScreenState().saved = savedLine_;
    sp->rotation = rotation_;
    sp->centre = centre_;
    set3DViewFlag(threeD_);
    Set_Project_Prefix(nullptr);
    ui::releaseLayerMenu();
    ::unsetenv("QMU_CUROB_PROGRAMPATH");
    resetMoveWinPositions();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    apptest::ExampleWall::TearDown();
  }
  // Copies plain values out of the viewer, so that a later change cannot alter a snapshot already
  // taken. Only the contour window stands for the floating windows here.
  Shown shown() const {
    Shown s{};
    s.resultSet = list->current();
    s.mode = viewerSession().viewerMode;
    s.commandGroup = viewerState().commandGroup;
    const ResultCatalogue& c = appCatalogue();
    for (int32_t i = 0; i < c.listCount(); ++i) s.rows.push_back(c.listAt(i)->currentIndex());
    s.azimuth = sp->azimuth;
    s.elevation = sp->elevation;
    s.distance = sp->distance;
    s.pivot[0] = sp->pivot.x;
    s.pivot[1] = sp->pivot.y;
    s.pivot[2] = sp->pivot.z;
    s.projectionMode = sp->projectionMode;
    s.projectionFlags = sp->projectionFlags;
    s.moveWinOpen = moveWinWasOpen(FLOATING_CONTOURS);
    const ScreenPosition& t = tableScreenState().saved;
    const int table[5] = {t.valid, t.position[0], t.position[1], t.tableId, t.classNumber};
    std::copy(table, table + 5, s.tableScreen);
    const ScreenPosition& l = lineGraphicsScreenState().saved;
    const int line[5] = {l.valid, l.position[0], l.position[1], l.tableId, l.classNumber};
    std::copy(line, line + 5, s.lineScreen);
    return s;
  }
  // Writes to a scratch file and returns its text. The writing has to succeed, so the cases in
  // which it must fail call writeSession themselves.
  std::string written(feview::FEViewLayer* current) {
    zktest::Scratch_File f;
    EXPECT_TRUE(writeSession(f.fp, current));
    return f.contents();
  }
  // The reader must return true even for damaged text: bad records are passed over and are no
  // failure of the call.
  void read(const std::string& text) {
    zktest::Scratch_File f(text);
    EXPECT_TRUE(readSession(f.fp, list.get()));
  }
  // Every catalogue list on another row than the first where it has one.
  void chooseRows() {
    const ResultCatalogue& c = appCatalogue();
    // The rows go 1, 2, 3, 1 and so on, so neighbouring lists differ and a selection read into the
    // list next to its own is noticed.
    for (int32_t i = 0; i < c.listCount(); ++i) c.listAt(i)->select(1 + i % 3);
  }
  void firstRows() {
    const ResultCatalogue& c = appCatalogue();
    for (int32_t i = 0; i < c.listCount(); ++i) c.listAt(i)->select(0);
  }

 public:
  // Public because the reader's cases are plain functions that get the fixture as a pointer and
  // need the valid sets from it.
  std::vector<feview::FEViewLayer*> valid;
  // Belongs to the current view and is only borrowed here.
  ui::SystemProps* sp = nullptr;
  Shown initial_{};
  geometry::Quaternion rotation_;
  geometry::Vector3D centre_;
  int threeD_ = 0;
  ScreenPosition savedTable_;
  ScreenPosition savedLine_;
};

TEST_F(Session, EveryRecordWrittenAndReadBack) {
  const std::vector<feview::ROFA2DBeamGroup*> groups = apptest::membersOf<feview::ROFA2DBeamGroup>(world);
  ASSERT_FALSE(groups.empty());
  feview::FEViewLayer* chosen = valid[2];
  viewerState().currentResultSet = ui::buildLayerMenu(chosen, viewerState().resultSetMenu);
  ASSERT_EQ(list->current(), chosen);
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  viewerState().commandGroup = groups[0];
  chooseRows();
  // These values have an exact binary form and few decimals, so they come back unchanged from text
  // with six decimals and can be compared exactly.
  sp->azimuth = 45.5f;
  sp->elevation = -12.25f;
  sp->distance = 300;
  sp->pivot = {1.5f, 2.5f, -3};
  sp->projectionMode = 3;  // the plane frame's view offers mode 3 alone
  sp->projectionFlags = 6;
  viewerState().currentView->applyProjectionMode();
  // The contour legend shown at (200, 100) as the last session left it.
  zw::reset_move_wins();
  const PixelRect& fb = screenLayout.floatingBase;
  Set_Move_Win_Screen_Base(fb.x0, fb.y0, fb.x1, fb.y1);
  // The line holds the window's number 2, its place (200, 100) and 1 for open. The line with -1
  // ends the block.
  zktest::Scratch_File windows("0 2 200 100 1\n0 -1 -1 -1 0\n");
  ASSERT_TRUE(readMoveWinPositions(windows.fp));
  // The window has to be defined and registered under its number before showOpenMoveWins can open
  // it. Its callback has no captures and so works out the place again; a size of 120 x 60 ends at
  // +119 and +59 because the last pixel is included.
  const int legend = Define_Move_Win(0, nullptr, nullptr);
  setMoveWinHandle(FLOATING_CONTOURS, legend);
  const geometry::PixelPoint icon = moveWinIconPosition(FLOATING_CONTOURS);
  Set_Move_Win_Panel_Control(legend, icon.x, icon.y, [](int h) {
    const geometry::PixelPoint p = placeMoveWin(FLOATING_CONTOURS, 120, 60);
    Set_Move_Win_Start_Position(h, p.x, p.y, p.x + 119, p.y + 59);
  }, nullptr);
  showOpenMoveWins();
  // Has to come before the writing: it closes the session's record of the windows, from which the
  // place and the open state are written.
  endSessionPositions();
  tableScreenState().saved = {1, {10, 20}, 3, 77};
  lineGraphicsScreenState().saved = {1, {-4, 500}, 12, 620};
  const Shown before = shown();
  const std::string text = written(chosen);
  // The window is unregistered and the window library reset, so that the place checked after the
  // reading comes from the text and not from a live window.
  setMoveWinHandle(FLOATING_CONTOURS, -1);
  zw::reset_move_wins();

  // The records, in order, with what they carry.
  int x, y, w, h, st;
  ASSERT_EQ(QMUGetCreateWindowPos(&x, &y, &w, &h, &st), 0);
  char mainWindow[80];
  std::snprintf(mainWindow, sizeof mainWindow, "0x10000a %d %d %d %d %d\n", x, y, w, h, st);
  // Position 0 and not just anywhere: the main window's record must open the text.
  EXPECT_EQ(text.find(mainWindow), 0u);
  std::string layerLines;
  std::vector<geometry::Geometric*> chain;
  // Climbs from the set to the list at the top, which has no owner and is left out. Inserting at
  // the front puts the outermost group first, as the reader needs it to find its way down.
  for (geometry::Geometric* g = chosen; g->owner(); g = g->owner()) chain.insert(chain.begin(), g);
  for (geometry::Geometric* g : chain)
    layerLines += "0x100001 " + std::to_string(g->number()) + " \xAE" + g->classDesc().name + "\xAF\n";
  // The pieces are searched as one string, which also proves that they follow each other directly:
  // layer path, windows, then the mode.
  EXPECT_NE(text.find(layerLines + "0x100004\n0 2 200 100 1\n0 -1 -1 -1 0\n0x100005\n0x100008 2\n"),
            std::string::npos)
      << text;
  std::string groupLines;
  std::vector<geometry::Geometric*> groupChain;
  // The path ends below the world. Unlike the layer path, its records carry the number of the
  // class and not its name.
  for (geometry::Geometric* g = groups[0]; g != world; g = g->owner()) groupChain.insert(groupChain.begin(), g);
  for (geometry::Geometric* g : groupChain)
    groupLines += "0x100013 " + std::to_string(g->number()) + " " + std::to_string(g->classDesc().number) + "\n";
  EXPECT_NE(text.find("0x100008 2\n" + groupLines + "0x100002\n0 0 "), std::string::npos) << text;
  // Counts the lines that begin with "0 ": 2 + 209 + 1 + 3 = 215. Record ids such as 0x100002 do
  // not count, because an x follows their 0.
  EXPECT_EQ(count(text, "\n0 "), 2 + appCatalogue().listCount() + 1 + 3)
      << "the window and the windows' end line, 209 lists, their end line, the view";
  // Fixes the number of lists, because a reader case below uses 209 as the first index beyond
  // them.
  EXPECT_EQ(appCatalogue().listCount(), 209);
  EXPECT_NE(text.find("0 -1 -1\n0x100003\n0x100006\n0 45.500000 -12.250000 300.000000\n"
                      "0 1.500000 2.500000 -3.000000\n0 3 "),
            std::string::npos)
      << text;
  const std::string tail =
      "0x100007\n0x10000e\n1 -4 500 12 620\n0x10000f\n0x100010\n1 10 20 3 77\n0x100011\n0x10000b\n";
  // Compared with the very end of the text, so nothing may follow the closing record. The line
  // graphics' position comes before that of the tables.
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

  // Everything elsewhere, then back.
  viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  viewerState().commandGroup = nullptr;
  firstRows();
  resetMoveWinPositions();
  tableScreenState().saved = {};
  lineGraphicsScreenState().saved = {};
  sp->azimuth = sp->elevation = 0;
  sp->distance = 10;
  sp->pivot = {0, 0, 0};
  sp->projectionMode = 0;
  sp->projectionFlags = 0;
  // Makes sure that the state really was moved away; otherwise a reader that does nothing could
  // pass.
  ASSERT_FALSE(shown() == before);
  read(text);
  const Shown after = shown();
  // The fields are compared one by one, so that a failure names the field that did not come back.
  EXPECT_EQ(after.resultSet, before.resultSet);
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.commandGroup, before.commandGroup);
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.azimuth, before.azimuth);
  EXPECT_EQ(after.elevation, before.elevation);
  EXPECT_EQ(after.distance, before.distance);
  EXPECT_EQ(after.pivot[0], before.pivot[0]);
  EXPECT_EQ(after.pivot[2], before.pivot[2]);
  EXPECT_EQ(after.projectionMode, before.projectionMode);
  EXPECT_EQ(after.projectionFlags, before.projectionFlags);
  EXPECT_TRUE(std::equal(after.tableScreen, after.tableScreen + 5, before.tableScreen));
  EXPECT_TRUE(std::equal(after.lineScreen, after.lineScreen + 5, before.lineScreen));
  EXPECT_EQ(moveWinWasOpen(FLOATING_CONTOURS), 1);
  const geometry::PixelPoint place = placeMoveWin(FLOATING_CONTOURS, 120, 60);
  // The positions were reset above, so (200, 100) can only come from the text that was read.
  EXPECT_EQ(place.x, 200);
  EXPECT_EQ(place.y, 100);

  // A view the settings file would refuse (an azimuth beyond a turn, an
  // elevation beyond a quarter) is not taken from a session either.
  for (const char* view : {"0 445.500000 -12.250000 300.000000\n", "0 45.500000 -92.000000 300.000000\n"}) {
    // Only one number is out of range in each line: 445.5 is 45.5 plus a full turn, and -92 is
    // beyond a quarter. Both angles must still keep the marks 7 and 8, so the line is refused as a
    // whole.
    const std::string kept = "0 45.500000 -12.250000 300.000000\n";
    std::string turned = text;
    turned.replace(turned.find(kept), kept.size(), view);
    sp->azimuth = 7;
    sp->elevation = 8;
    read(turned);
    EXPECT_EQ(sp->azimuth, 7) << view;
    EXPECT_EQ(sp->elevation, 8) << view;
  }
}

TEST_F(Session, EdgeCasesOfTheWriter) {
  // A result set 11 levels below the list: no layer path, no windows.
  feview::FEViewLayerList deep(1, nullptr, "L", "", "KESTRAVO", 200, 200, nullptr, nullptr);
  geometry::GeoGroup* at = &deep;
  // Ten parts below one another and then the layer make eleven levels. The parent is set by hand
  // after each add, because the writer finds the path by going upwards.
  for (int i = 0; i < 10; ++i) {
    auto* part = new feview::FEViewPart(i + 1, "P");
    ASSERT_TRUE(at->add(part));
    part->setParent(at);
    at = part;
  }
  auto* eleventh = new feview::FEViewLayer();
  ASSERT_TRUE(at->add(eleventh));
  eleventh->setParent(at);
  viewerState().commandGroup = nullptr;
  std::string text = written(eleventh);
  EXPECT_EQ(count(text, "0x100001"), 0);
  EXPECT_EQ(count(text, "0x100004"), 0);
  EXPECT_EQ(count(text, "0x100012") + count(text, "0x100013"), 0) << "no command group";
  // Leaving out the path and the windows must not stop the writing: the view block and the closing
  // record are still there.
  EXPECT_EQ(count(text, "0x100006\n"), 1);
  EXPECT_EQ(count(text, "0x10000b\n"), 1);
  viewerState().commandGroup = world;
  text = written(nullptr);
  // The world itself has no path below it, so a record of its own stands for it. Without a command
  // group neither record is written, as checked above.
  EXPECT_EQ(count(text, "0x100012\n"), 1);
  EXPECT_EQ(count(text, "0x100013"), 0);
  // A failing application block fails the write.
  viewerState().sessionWriteHook = [](FILE*) { return false; };
  zktest::Scratch_File f;
  EXPECT_FALSE(writeSession(f.fp, valid[0]));
  // A missing file is reported as a failure in the same way.
  EXPECT_FALSE(writeSession(nullptr, valid[0]));
}

TEST_F(Session, EdgeCasesOfTheReader) {
  viewerState().commandGroup = nullptr;
  chooseRows();
  const Shown start = shown();
  // The beginning of a layer record with a valid number and the opening mark of the class name;
  // the case below adds a name that is too long.
  const std::string typeLine = "0x100001 " + std::to_string(valid[1]->parent()->number()) + " \xAE";
  std::vector<geometry::Geometric*> chain;
  for (geometry::Geometric* g = valid[1]; g->owner(); g = g->owner()) chain.insert(chain.begin(), g);
  std::string path;
  // Written as the writer does it, outermost group first, so that this path leads to the second
  // valid set.
  for (geometry::Geometric* g : chain)
    path += "0x100001 " + std::to_string(g->number()) + " \xAE" + g->classDesc().name + "\xAF\n";
  struct Case {
    const char* what;
    std::string text;
    // A plain function pointer, so the cases cannot capture anything. They get the state before,
    // the state after and the fixture instead.
    void (*expect)(const Shown& start, const Shown& now, Session* t);
  } cases[] = {
      {"only the main window: nothing but the trees and the view",
       "0x10000a 40 30 860 635 0\n",
       [](const Shown& s, const Shown& n, Session*) { EXPECT_TRUE(n == s); }},
      {"second view line with tag 1",
       "0x100006\n0 11 12 13\n1 4 5 6\n0 1 2\n0x100007\n",
       [](const Shown& s, const Shown& n, Session*) {
         // The first line is taken, but the tag 1 ends the reading of the view. The line after it
         // has tag 0 again and still does not count.
         EXPECT_EQ(n.azimuth, 11);
         EXPECT_EQ(n.elevation, 12);
         EXPECT_EQ(n.distance, 13);
         EXPECT_EQ(n.pivot[0], s.pivot[0]);
         EXPECT_EQ(n.projectionMode, s.projectionMode);
         EXPECT_EQ(n.projectionFlags, s.projectionFlags);
       }},
      {"the end line ends the application block",
       "0x100002\n0 0 2\n0 -1 -1\n0 1 2\n0x100003\n0x100008 1\n",
       [](const Shown& s, const Shown& n, Session*) {
         // The row for list 1 stands after the end line and is ignored. The mode record after the
         // block is read as usual.
         EXPECT_EQ(n.rows[1], s.rows[1]);
         EXPECT_EQ(n.mode, 1);
       }},
      {"a list index beyond the lists",
       "0x100002\n0 209 1\n0 5000 1\n0 -1 -1\n0x100003\n",
       [](const Shown& s, const Shown& n, Session*) { EXPECT_TRUE(n == s); }},
      {"the layer path of another result set, windows taken",
       path + "0x100004\n0 2 150 160 1\n0 -1 -1 -1 0\n0x100005\n",
       [](const Shown&, const Shown& n, Session* t) {
         EXPECT_EQ(n.resultSet, t->valid[1]);
         EXPECT_EQ(n.moveWinOpen, 1);
       }},
      {"a class name cut to 99 characters matches nothing: no result set, no windows",
       typeLine + "FEViewLayerType" + std::string(90, 'x') + "\xAF\n0x100004\n0 2 150 160 1\n0 -1 -1 -1 0\n0x100005\n",
       [](const Shown& s, const Shown& n, Session*) {
         // The windows depend on the layer path: when it leads to no result set, their block is
         // passed over although it is well formed.
         EXPECT_EQ(n.resultSet, s.resultSet);
         EXPECT_EQ(n.moveWinOpen, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the first set, the graphic mode and no window positions, so it does
    // not inherit what the case before has read.
    viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    resetMoveWinPositions();
    chooseRows();
    sp->azimuth = start.azimuth;
    sp->elevation = start.elevation;
    sp->distance = start.distance;
    const Shown before = shown();
    read(c.text);
    c.expect(before, shown(), this);
  }
}

TEST_F(Session, HostileTextsChangeNothingBeyondTheirValidRecords) {
  viewerState().commandGroup = nullptr;
  chooseRows();
  std::string deepLayers, deepGroups;
  // Twelve levels, more than a layer path the writer writes.
  for (int i = 0; i < 12; ++i) deepLayers += "0x100001 0 \xAE" "FEViewLayerList\xAF\n";
  for (int i = 0; i < 60; ++i) deepGroups += "0x100013 0 0\n";
  // Unknown ids, numbers that overflow, overlong names and lines, nan, a negative distance, and
  // values too few or outside their block. In the view with nan the later lines are well formed,
  // but they do not count either.
  const std::string hostile[] = {
      "0x200000 1 2 3\n0x7fffffff\nabc\n\n-\n0x\n",
      "0x100008 99999999999\n0x100008 5\n0x100008 999\n0x100008 -3\n",
      "0x100001 " + std::string(5000, '7') + " \xAE" + std::string(5000, 'L') + "\n",
      "0x100009 1 \xAE" + std::string(300, 'G') + "\xAF\n0x100013 1\n",
      deepLayers + "0x100004\n0 2 150 160 1\n0 -1 -1 -1 0\n0x100005\n",
      deepGroups,
      "0x100006\n0 nan 1 1\n0 1 1 1\n0 1 0\n0x100007\n",
      "0x100006\n0 1e999 1 1\n0x100007\n",
      "0x100006\n0 1 1 -5\n0x100007\n",
      "0x100002\n0 0 99999999999\n0 1 -99999999999\n0 -1 -1\n0x100003\n",
      "0x100002\n0x100003\n0x100002\n" + std::string(200000, 'x') + "\n0x100003\n",
      "0x10000a 1 2\n",
      "0x100010\n1 99999999999 2 3 4\n0x100011\n",
      "0x100010\n1 2 3 4\n0x100011\n",
      "0x100010\n0x100011\n1 2 3 4 5\n",
      "0x10000e\n1 2 3 4 -99999999999\n0x10000f\n",
      "0x10000e 1 2 3 4 5\n0x10000f\n",
  };
  for (const std::string& text : hostile) {
    SCOPED_TRACE(text.substr(0, 60));
    viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
    // The tables mode is 2, so a bad mode that was brought down to 0 or 1 would be noticed.
    viewerSession().viewerMode = VIEWER_MODE_TABLES;
    resetMoveWinPositions();
    const Shown before = shown();
    read(text);
    EXPECT_TRUE(shown() == before);
    EXPECT_EQ(viewerState().commandGroup, nullptr);
  }
  // A projection mode outside the mode list keeps the mode; the rest of the
  // line is taken.
  const int mode = sp->projectionMode;
  // 17 is no mode of the list, but the 4 behind it is still taken as flags.
  read("0x100006\n0 7 8 9\n0 1 2 3\n0 17 4\n0x100007\n");
  EXPECT_EQ(sp->projectionMode, mode);
  // Only the low byte is compared; higher bits are left open.
  EXPECT_EQ(sp->projectionFlags & 0xFF, 4);
  EXPECT_EQ(sp->azimuth, 7);
  // Valid records after hostile ones still count.
  read("0x100008 77777777777777\nzz\n0x100008 1\n");
  // Neither a number that is too large nor a line without a record id ends the reading.
  EXPECT_EQ(viewerSession().viewerMode, 1);
}

TEST_F(Session, SavedBesideAndRestored) {
  const std::string file = dir_.path() + "/WAND1QTVS.INI";
  viewerState().currentResultSet = ui::buildLayerMenu(valid[1], viewerState().resultSetMenu);
  viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  ASSERT_TRUE(saveSession(valid[1]));
  std::ifstream in(file);
  std::stringstream saved;
  saved << in.rdbuf();
  // The line graphics mode is written as 1.
  EXPECT_NE(saved.str().find("0x100008 1\n"), std::string::npos);
  // A failed write keeps the previous session.
  const auto hook = viewerState().sessionWriteHook;
  viewerState().sessionWriteHook = [](FILE*) { return false; };
  viewerSession().viewerMode = VIEWER_MODE_TABLES;
  // The file has to stay as it was, to the last byte. Writing straight over it would already have
  // destroyed the old session by the time the hook fails.
  EXPECT_FALSE(saveSession(valid[1]));
  viewerState().sessionWriteHook = hook;
  std::ifstream again(file);
  std::stringstream kept;
  kept << again.rdbuf();
  EXPECT_EQ(kept.str(), saved.str());
  // Restored at the next start.
  viewerState().currentResultSet = ui::buildLayerMenu(valid[0], viewerState().resultSetMenu);
  restoreSession(list.get());
  // Reading goes through the same list, which stood on the first set, so the second set must come
  // from the file.
  EXPECT_EQ(list->current(), valid[1]);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_LINE_GRAPHICS);
  // The main window's place before the window exists.
  int x0, y0, w0, h0, st0;
  ASSERT_EQ(QMUGetCreateWindowPos(&x0, &y0, &w0, &h0, &st0), 0);
  // The position is found behind another record, and only the first of the two window records
  // counts: the 1 1 of the second must not replace 40 and 30.
  std::ofstream(file) << "0x100008 2\n0x10000a 40 30 0 0 0\n0x10000a 1 1 1 1 1\n";
  restoreMainWindowPosition();
  int x, y, w, h, st;
  ASSERT_EQ(QMUGetCreateWindowPos(&x, &y, &w, &h, &st), 0);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 30);
  // The place is kept outside the fixture, so it is put back here.
  QMUSetCreateWindowPos(x0, y0, 0, 0, st0);
  std::remove(file.c_str());
  restoreSession(list.get());  // a missing file changes nothing
  EXPECT_EQ(list->current(), valid[1]);
}

// The saved session with one line or number changed as no writer writes
// it: the next start names the file in the read-error box, as it names a
// damaged settings file; the saved session itself reads without one.
std::vector<uint16_t>& raisedCodes() {
  // Static because the error handler is a function without captures and cannot reach the test's
  // own variables.
  static std::vector<uint16_t> codes;
  return codes;
}

TEST_F(Session, ADamagedSessionFileIsNamedAtTheStart) {
  const std::string file = dir_.path() + "/WAND1QTVS.INI";
  viewerSession().viewerMode = VIEWER_MODE_LINE_GRAPHICS;
  ASSERT_TRUE(saveSession(valid[1]));
  const std::string saved = zktest::read_file(file);
  // Replaces the first place where the text occurs. If there is none, the test fails and the text
  // is returned unchanged, so a case cannot pass without notice because the format has changed.
  const auto changed = [&saved](const std::string& from, const std::string& to) {
    std::string text = saved;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from << "\n" << saved;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // The view block's first line: "0 azimuth elevation distance".
  const size_t view = saved.find("0x100006\n") + 9;
  // The line begins after "0x100006" and its line end, which are nine characters. The view is cut
  // from the saved text instead of being written out, because its numbers depend on the state of
  // the view.
  const std::string viewLine = saved.substr(view, saved.find('\n', view) - view);
  // The distance is the last number of the line. The cases cut it off by its length and put
  // another in its place.
  const std::string distance = viewLine.substr(viewLine.rfind(' ') + 1);
  const struct {
    const char* what;
    std::string text;
  } damaged[] = {
      {"the mode line replaced by text", changed("0x100008 1\n", "Bildschirm\n")},
      {"a mode of -1", changed("0x100008 1\n", "0x100008 -1\n")},
      {"a mode of 1e308", changed("0x100008 1\n", "0x100008 1e308\n")},
      {"a distance of nan", changed(viewLine, viewLine.substr(0, viewLine.size() - distance.size()) + "nan")},
      {"a distance of 1e308", changed(viewLine, viewLine.substr(0, viewLine.size() - distance.size()) + "1e308")},
      {"a distance of -1", changed(viewLine, viewLine.substr(0, viewLine.size() - distance.size()) + "-1")},
      {"a record id of another writer", changed("0x100008 1\n", "0x100018 1\n")},
  };
  const toolkit::ErrorHandler previous =
      toolkit::setErrorHandler([](const toolkit::ErrorEvent& e) { raisedCodes().push_back(e.code); });
  raisedCodes().clear();
  restoreSession(list.get());
  // The counter-check: an undamaged file raises nothing, so the errors below come from the
  // changes.
  EXPECT_EQ(raisedCodes(), std::vector<uint16_t>{}) << "the saved session\n" << saved;
  for (const auto& d : damaged) {
    raisedCodes().clear();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.text;
    restoreSession(list.get());
    // Exactly one error for each file, raised while restoreSession runs. The codes are cleared
    // before each case so that they do not add up.
    EXPECT_EQ(raisedCodes(), std::vector<uint16_t>{uint16_t(VIEWER_ERR_READ)}) << d.what << "\n" << d.text;
  }
  // The handler holds for the whole process, so the previous one is put back.
  toolkit::setErrorHandler(previous);
  std::remove(file.c_str());
}

TEST(ListSelections, LinesAndBounds) {
  ui::ViewSelectionListRow rows[3] = {{"a", "A", 1, 1, nullptr, nullptr}, {"b", "B", 1, 2, nullptr, nullptr},
                                      {"c", "C", 1, 3, nullptr, nullptr}};
  ui::ViewSelectionListRow* r[3] = {&rows[0], &rows[1], &rows[2]};
  ui::ViewSelectionList a, b;
  a.appendRows(r, 3);
  b.appendRows(r, 3);
  // The gap in the middle keeps its index: the writer leaves it out, but the third list is still
  // written with the number 2.
  ui::ViewSelectionList* lists[3] = {&a, nullptr, &b};
  a.select(2);
  b.select(1);
  zktest::Scratch_File out;
  ASSERT_TRUE(ui::writeListSelections(out.fp, lists, 3));
  // Each line holds the tag 0, the list's index and its chosen row. The line with -1 ends the
  // block.
  EXPECT_EQ(out.contents(), "0 0 2\n0 2 1\n0 -1 -1\n");
  // The tag is not checked; 9 is clamped to the last row; index 3 and the
  // missing list are ignored; the negative index ends the reading.
  zktest::Scratch_File in("7 0 1\n0 1 2\n0 2 9\n0 3 0\n0 -1 -1\n0 0 0\n");
  ASSERT_TRUE(ui::readListSelections(in.fp, lists, 3));
  // The last line of the text would choose row 0 but stands behind the end line, so the list stays
  // on row 1.
  EXPECT_EQ(a.currentIndex(), 1);
  EXPECT_EQ(b.currentIndex(), 2);
  zktest::Scratch_File shortLine("0 0\n");
  // A line with two numbers has no row. It changes nothing and is still no failure; only the
  // missing file below is.
  ASSERT_TRUE(ui::readListSelections(shortLine.fp, lists, 3));
  EXPECT_EQ(a.currentIndex(), 1);
  EXPECT_FALSE(ui::readListSelections(nullptr, lists, 3));
}

}  // namespace
}  // namespace kestravo
