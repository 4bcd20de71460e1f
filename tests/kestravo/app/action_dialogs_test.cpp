// The line action dialog (and its plane twin) driven headless: each answer,
// the reduced set of answers the flags allow, the place and the mouse
// position kept from one opening to the next. Screens go to
// build/action_dialogs/.
#include "kestravo/app/action_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/part.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/events.h"
#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

// What the dialog showed when the script reached a "probe" step.
struct Snapshot {
  std::string title;
  std::vector<int> rect;
  std::vector<int> activities;  // of the answers 2 to 5
  int mouseX, mouseY;
};
std::vector<Snapshot> snapshots;

bool probe(const zw::ScriptStep&, const std::string&) {
  const zw::Sheet* s = zw::current_sheet();
  Snapshot shot{s->title, {s->x0, s->y0, s->x1, s->y1}, {}, M_XPOS, M_YPOS};
  for (int id = actionCancel; id <= actionInformation; ++id) shot.activities.push_back(zw::control_activity(id));
  snapshots.push_back(shot);
  return true;
}

// A beam group whose information window is counted instead of shown.
struct Beam : feview::FEViewPart {
  using feview::FEViewPart::FEViewPart;
  bool showInfo(int32_t, void*) override {
    ++infoShown;
    return true;
  }
  int infoShown = 0;
};

class ActionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    zw::register_verb("probe", probe);
    snapshots.clear();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = nullptr;
  }
  void TearDown() override {
    viewerState().commandGroup = nullptr;
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  std::string title() const {
    char buffer[64] = "";
    const char* name = beam.displayName(buffer, sizeof buffer);
    return name ? name : "";
  }

  Beam beam{12, "Stab 12"};
  geometry::GeoGroup other;
};

// Around the screen centre (430, 317): (302, 198)-(557, 435), titled with
// the beam's name, all answers active with flags 15. Tables and line
// graphics set mode and command group; information shows the beam's window
// and leaves both; cancel does nothing.
TEST_F(ActionDialogs, EachAnswerRecordsTheWishOrShowsTheInformation) {
  const std::string picture = zktest::screenshot_path("action_dialogs", "line_dialog.png");
  struct Case {
    int answer;
    int mode;
    geometry::GeoGroup* group;
    int infoShown;
  };
  const Case cases[] = {
      {actionTables, VIEWER_MODE_TABLES, &beam, 0},
      {actionSecond, VIEWER_MODE_LINE_GRAPHICS, &beam, 0},
      {actionInformation, VIEWER_MODE_GRAPHIC, &other, 1},
      {actionCancel, VIEWER_MODE_GRAPHIC, &other, 0},
  };
  for (const Case& c : cases) {
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().commandGroup = &other;
    beam.infoShown = 0;
    zktest::load_script("probe\nscreenshot " + picture + "\nbutton " + std::to_string(c.answer) + "\n");
    lineActionDialog(&beam, 15);
    EXPECT_EQ(viewerSession().viewerMode, c.mode) << c.answer;
    EXPECT_EQ(viewerState().commandGroup, c.group) << c.answer;
    EXPECT_EQ(beam.infoShown, c.infoShown) << c.answer;
  }
  ASSERT_EQ(snapshots.size(), 4u);
  EXPECT_EQ(snapshots[0].title, title());
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{302, 198, 557, 435}));
  EXPECT_EQ(snapshots[0].activities, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(snapshots[0].mouseX, 430);
  EXPECT_EQ(snapshots[0].mouseY, 317);
  EXPECT_GT(zktest::dark_pixels(picture), 0u);
}

// With flags 4 only "Tabellen", cancel and help can be chosen: a click on
// the greyed "Informationen" is ignored. Flags 3 grey the tables only.
TEST_F(ActionDialogs, TheFlagsLeaveOnlyTheirAnswers) {
  zktest::load_script("probe\nclick 410 260\nbutton 3\n");
  lineActionDialog(&beam, 4);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_TABLES);
  EXPECT_EQ(beam.infoShown, 0);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].activities, (std::vector<int>{1, 1, -1, -1}));
  zktest::load_script("probe\nbutton 2\n");
  lineActionDialog(&beam, 3);
  EXPECT_EQ(snapshots[1].activities, (std::vector<int>{1, -1, 1, 1}));
}

// Dragged by its title 40 right and 30 down and closed with "abbrechen"
// (clicked at (357, 445)): mode and group stay, the place and the mouse are
// kept; the next opening stands there with the mouse put back.
TEST_F(ActionDialogs, CancelKeepsModeAndGroupButRemembersPlaceAndMouse) {
  viewerState().commandGroup = &other;
  viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
  zktest::load_script("press 360 205\nmove 380 220\nrelease 400 235\nclick 357 445\n");
  lineActionDialog(&beam, 15);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_GRAPHIC);
  EXPECT_EQ(viewerState().commandGroup, &other);
  const ActionDialogPlace place = lineActionDialogPlace();
  EXPECT_EQ(place.centreX, 470);
  EXPECT_EQ(place.centreY, 347);
  EXPECT_EQ(place.mouseX, 357);
  EXPECT_EQ(place.mouseY, 445);

  msStCu(10, 10);
  zktest::load_script("probe\nbutton 2\n");
  lineActionDialog(&beam, 15);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{342, 228, 597, 465}));
  EXPECT_EQ(snapshots[0].mouseX, 357);
  EXPECT_EQ(snapshots[0].mouseY, 445);
  // The plane dialog keeps a place of its own.
  EXPECT_FALSE(planeActionDialogPlace().used);
}

// Dragged to the lower right corner, then the sheet area shrinks to
// (0, 0)-(700, 500): the next opening is moved into it, (445, 263)-(700,
// 500), and the corrected centre (573, 382) is kept.
TEST_F(ActionDialogs, ASheetBeyondTheSheetAreaIsMovedIntoIt) {
  zktest::load_script("press 360 205\nrelease 860 635\nbutton 2\n");
  lineActionDialog(&beam, 15);
  EXPECT_EQ(lineActionDialogPlace().centreX, 859 - 127);
  Set_Prop_Sheet_Screen_Base(0, 0, 700, 500);
  zktest::load_script("probe\nbutton 2\n");
  lineActionDialog(&beam, 15);
  Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(snapshots[0].rect, (std::vector<int>{445, 263, 700, 500}));
  EXPECT_EQ(lineActionDialogPlace().centreX, 573);
  EXPECT_EQ(lineActionDialogPlace().centreY, 382);
}

}  // namespace
}  // namespace kestravo
