// Cuts from the graphic view and the dialog "Schnitt speichern": drags that
// make no cut, the line of a drag along one axis, the empty cut's message,
// the numeric dialog's values kept or not, the cut menu's rows; keeping a
// drawn cut under a number and name. Screens go to build/cut_commands/.
#include "kestravo/app/cut_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../feview/feview_test_util.h"
#include "graphic_view.h"
#include "kestravo/app/cut_save_dialog.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/user_file.h"
#include "kestravo/app/view_commands.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/core/datapath.h"
#include "kestravo/ui/view_menu.h"
#include "platform/window/message.h"
#include "support/golden.h"

namespace kestravo {
namespace {

using feview::FEViewLineCut;

// The fixture's scene maps a pixel p to the model value (p - 0.5) / 9.99 on
// both axes.
float model(int p) { return (float(p) - 0.5f) / 9.99f; }

class CutCommands : public apptest::GraphicView {
 protected:
  void SetUp() override {
    GraphicView::SetUp();
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().cutJustDrawn = nullptr;
  }
  void TearDown() override {
    viewerSession().viewerMode = VIEWER_MODE_GRAPHIC;
    viewerState().cutJustDrawn = nullptr;
    GraphicView::TearDown();
  }
  // Runs a command with a scripted drag; whether the empty cut's message
  // came.
  static bool dragShowsEmptyCut(void (*command)(), const std::string& drag) {
    zktest::load_script(drag + "answer ok \"Der gew\xC3\xA4hlte Schnitt ist leer.\"\n");
    command();
    const bool shown = zw::peek_step() == nullptr;
    zw::clear_script();
    return shown;
  }
};

TEST_F(CutCommands, DragLinesAlongTheirAxis) {
  struct Case {
    CutDrag kind;
    int x1, y1;
    bool made;
    float to[2];
  };
  // Every drag starts at (200, 300).
  const Case cases[] = {
      {CutDrag::horizontal, 200, 400, false, {}},  // the end x is the start x
      {CutDrag::horizontal, 500, 400, true, {model(500), model(300)}},
      {CutDrag::vertical, 500, 300, false, {}},
      {CutDrag::vertical, 500, 100, true, {model(200), model(100)}},
      {CutDrag::free, 200, 300, false, {}},
      {CutDrag::free, 200, 450, true, {model(200), model(450)}},  // same x: a vertical cut
      {CutDrag::free, 420, 150, true, {model(420), model(150)}},
  };
  for (const Case& c : cases) {
    float from[2] = {-1, -1}, to[2] = {-1, -1};
    EXPECT_EQ(cutLineOfDrag(view, c.kind, 200, 300, c.x1, c.y1, from, to), c.made) << c.x1 << " " << c.y1;
    if (!c.made) continue;
    EXPECT_NEAR(from[0], model(200), 1e-4f);
    EXPECT_NEAR(from[1], model(300), 1e-4f);
    EXPECT_NEAR(to[0], c.to[0], 1e-4f);
    EXPECT_NEAR(to[1], c.to[1], 1e-4f);
  }
}

// The rubber band: a drag that did not move makes no cut and no message; a
// moved one is computed, found empty, reported and dropped.
TEST_F(CutCommands, RubberBandCutsAreEmpty) {
  EXPECT_FALSE(dragShowsEmptyCut(horizontalCutCommand, "press 200 300\nrelease 200 300\n"));
  EXPECT_TRUE(dragShowsEmptyCut(horizontalCutCommand, "press 200 300\nmove 400 300\nrelease 400 300\n"));
  EXPECT_FALSE(dragShowsEmptyCut(verticalCutCommand, "press 200 300\nrelease 200 300\n"));
  EXPECT_TRUE(dragShowsEmptyCut(verticalCutCommand, "press 200 300\nmove 200 100\nrelease 200 100\n"));
  EXPECT_TRUE(dragShowsEmptyCut(freeCutCommand, "press 200 300\nmove 200 500\nrelease 200 500\n"));
  EXPECT_EQ(viewerState().cutJustDrawn, nullptr);
  EXPECT_EQ(viewerSession().viewerMode, VIEWER_MODE_GRAPHIC);
}

// Confirmed values are offered again (also after the empty cut's message);
// a cancelled entry keeps the values confirmed before.
TEST_F(CutCommands, NumericCutKeepsConfirmedValues) {
  const std::string shot = zktest::screenshot_path("cut_commands", "numeric_cut.png");
  zktest::load_script("sheet \"Schnitt numerisch\"\n"
                      "set 13 1.5\nset 15 -2\nset 14 30\nset 16 4.25\n"
                      "screenshot " + shot + "\n"
                      "button 9\n"
                      "answer ok \"Der gew\xC3\xA4hlte Schnitt ist leer.\"\n");
  numericCutCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  float start[2], end[2];
  numericCutValues(start, end);
  EXPECT_EQ((std::vector<float>{start[0], start[1], end[0], end[1]}), (std::vector<float>{1.5f, -2, 30, 4.25f}));

  zktest::load_script("set 13 99\nbutton 8\n");
  numericCutCommand();
  EXPECT_EQ(zw::peek_step(), nullptr);
  numericCutValues(start, end);
  EXPECT_EQ((std::vector<float>{start[0], start[1], end[0], end[1]}), (std::vector<float>{1.5f, -2, 30, 4.25f}));

  // The dialog shows what it is given and writes back only when confirmed.
  float a[2] = {1, 2}, b[2] = {3, 4};
  zktest::load_script("sheet \"Punkte\"\nset 16 8\nbutton 9\n");
  EXPECT_TRUE(editCutPointsDialog("Punkte", a, b));
  EXPECT_EQ(b[1], 8);
  EXPECT_EQ(a[0], 1);
}

TEST_F(CutCommands, CutMenuRowsCallTheCutCommands) {
  const std::vector<std::string> texts{"horizontal", "vertikal", "beliebig", "numerisch", "bearbeiten",
                                       "alle löschen"};
  const MENUE_FCT commands[] = {horizontalCutCommand, verticalCutCommand, freeCutCommand,
                                numericCutCommand,    editCutsCommand,    deleteAllCutsCommand};
  ASSERT_EQ(cutMenu.count, 6);
  for (int32_t i = 0; i < cutMenu.count; ++i) {
    const ui::ViewMenuRow* row = *cutMenu.rows.at(i);
    EXPECT_EQ(row->text, texts[i]);
    EXPECT_EQ(row->id, -1);
    EXPECT_EQ(row->callback, commands[i]);
  }
}

// ---- "Schnitt speichern" ----

class CutSave : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    setDataPath((dir.path() + "/WAND1").c_str());
    viewerState().userWorld = &user;
  }
  void TearDown() override {
    viewerState().userWorld = nullptr;
    user.deleteMembers();
    setDataPath("");
    zktest::close_headless_screen();
  }
  FEViewLineCut* saved(int32_t i) const { return static_cast<FEViewLineCut*>(user.at(i)); }

  feview_test::TempDir dir;
  feview::FEViewWorld user{0, "Schnitte"};
  feview::FEViewLine plane{3, "Ebene"};
  FEViewLineCut drawn{0, "Schnitt durch die Wand am Fuss", {1, 2, 0.5f}, {7, 2, 0.5f}, &plane};
};

TEST_F(CutSave, ConfirmedValuesMakeANewCut) {
  const std::string shot = zktest::screenshot_path("cut_commands", "save_cut.png");
  zktest::load_script("sheet \"Schnitt speichern\"\n"
                      "screenshot " + shot + "\n"
                      "set 11 12.7\n"
                      "set 14 9.5\n"
                      "button 9\n");
  ASSERT_TRUE(saveCutDialog(&drawn, 3));
  ASSERT_EQ(user.count(), 1);
  EXPECT_EQ(saved(0)->number(), 12);
  // The title cut to 18 characters, then its trailing blank trimmed.
  EXPECT_STREQ(saved(0)->title(), "Schnitt durch die");
  EXPECT_EQ(saved(0)->reference, &plane);
  EXPECT_FLOAT_EQ(saved(0)->start.z, 0);
  EXPECT_FLOAT_EQ(saved(0)->end.x, 9.5f);
  EXPECT_FLOAT_EQ(drawn.end.x, 7);  // the drawn cut is left as it was
  EXPECT_NE(zktest::read_file(dir.path() + "/WAND1USER.QTI").find("\xAESchnitt durch die\xAF"), std::string::npos);

  // The proposed number; a typed name without its blanks; an empty name.
  zktest::load_script("set 12 \"  Fuss  \"\nbutton 9\n");
  ASSERT_TRUE(saveCutDialog(&drawn, 3));
  EXPECT_EQ(saved(1)->number(), 3);
  EXPECT_STREQ(saved(1)->title(), "Fuss");
  zktest::load_script("set 12 \"\"\nbutton 9\n");
  ASSERT_TRUE(saveCutDialog(&drawn, 4));
  EXPECT_STREQ(saved(2)->title(), "");
}

// Typed values beyond what a cut can hold are brought into range: a number
// into 1 ... 999, a coordinate into +-1e6 m (never an overflowed int or an
// infinite float in the user file).
TEST_F(CutSave, TypedValuesOutOfRangeAreBounded) {
  const struct {
    const char* number;
    const char* x;
    int32_t expectedNumber;
    float expectedX;
  } cases[] = {{"1e300", "-1e300", 999, -1e6f}, {"-5", "1e40", 1, 1e6f}, {"0", "2.5", 1, 2.5f}};
  for (const auto& c : cases) {
    zktest::load_script(std::string("set 11 ") + c.number + "\nset 14 " + c.x + "\nbutton 9\n");
    ASSERT_TRUE(saveCutDialog(&drawn, 3)) << c.number;
    const FEViewLineCut* cut = saved(user.count() - 1);
    EXPECT_EQ(cut->number(), c.expectedNumber) << c.number;
    EXPECT_FLOAT_EQ(cut->end.x, c.expectedX) << c.x;
  }
}

TEST_F(CutSave, CancelAndNonCutsLeaveTheWorld) {
  zktest::load_script("set 11 5\nbutton 8\n");
  EXPECT_FALSE(saveCutDialog(&drawn, 3));
  EXPECT_EQ(user.count(), 0);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_FALSE(saveCutDialog(&plane, 3));  // no sheet is shown
  EXPECT_FALSE(saveCutDialog(nullptr, 3));
  viewerState().userWorld = nullptr;
  zktest::load_script("button 9\n");
  EXPECT_FALSE(saveCutDialog(&drawn, 3));
}

}  // namespace
}  // namespace kestravo
