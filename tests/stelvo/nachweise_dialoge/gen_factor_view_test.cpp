// The factor definition view of the generation dialog, driven headless: the
// standard factors with the design situations, a click to user factors and
// to the basis load cases, with PNGs of both modes.
#include "stelvo/nachweise_dialoge/gen_factor_view.h"

#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.h"
#include "platform/window/events.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/view_area.h"

using namespace gentest;

namespace {

constexpr int X0 = 20, Y0 = 20;

class FactorView : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    Define_Prop_Sheet(0, 0, 480, 400, 0, 0, "Faktorisierung", 10, 0);
    area_ = Define_Scrollable_View_Area(X0, Y0, X0 + 440, Y0 + 330, 0, 1);
    // G, Q and an accidental action, one load case each.
    Fill({{1, 1, 0}, {2, 2, 0}, {3, 99, 10}}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
    Load_Generierungsvorschrift(nullptr);
    Init_Lkom_Factor_Rows();
    Compute_Standard_Lkom_Factors();
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    GeneratorTest::TearDown();
  }
  // A click at content (x, y) handled by the area.
  void Click(int x, int y) {
    const std::string at = std::to_string(X0 + x) + " " + std::to_string(Y0 + y) + "\n";
    zktest::load_script("press " + at + "release " + at);
    GetQMUMessage(QMU_EV_LEFT_DOWN, nullptr);
    Handle_View_Area_Event(area_);
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
  // Elements of a kind and how many of them are active.
  void Count(int kind, int* all, int* active) const {
    *all = *active = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == kind) {
        ++*all;
        *active += !e->enable || *e->enable;
      }
  }
  void Shot(const char* name) {
    Redraw_View_Area(area_);
    const std::string png = zktest::screenshot_path("gen_factor_view", name);
    ASSERT_TRUE(zw::save_screenshot(png));
    EXPECT_GT(zktest::dark_pixels(png), 200u);
  }
  int area_ = -1;
};

}  // namespace

TEST_F(FactorView, StandardAndUserModes) {
  Draw_Lkom_Factor_View(area_);
  int all = 0, active = 0;
  Count(VIEW_ELEM_RADIO, &all, &active);
  EXPECT_EQ(all, 5);     // two modes, three situations
  EXPECT_EQ(active, 4);  // no earthquake action
  Count(VIEW_ELEM_FLOAT, &all, &active);
  EXPECT_EQ(all, 8);  // G and Q take part: four factors each
  EXPECT_EQ(active, 0);
  Shot("standard.png");

  Click(235, 21);  // "benutzerdefiniert"
  EXPECT_EQ(Lkom_Factor_Settings()->mode, 2);
  Draw_Lkom_Factor_View(area_);
  Click(235, 43);  // "Lastfälle"
  EXPECT_EQ(Lkom_Factor_Settings()->basis, 2);
  Draw_Lkom_Factor_View(area_);
  Count(VIEW_ELEM_CHECKBOX, &all, &active);
  EXPECT_EQ(all, 3);  // one row per load case
  EXPECT_EQ(active, 3);
  Count(VIEW_ELEM_FLOAT, &all, &active);
  EXPECT_EQ(all, 8);  // the rows of G's and Q's load cases, kept from the standard factors
  EXPECT_EQ(active, 8);
  Shot("user.png");
}

// Under DIN 18800 the combination-factor heads read "NK" and "HK"; the
// characteristic rule shows no combination factors.
TEST_F(FactorView, HeadsByRule) {
  const struct {
    int rule;
    bool nk, dom;
    int floats;
  } cases[] = {{2, true, false, 8}, {1, false, true, 8}, {3, false, false, 4}};
  for (const auto& c : cases) {
    Lkom_Generator_Params()->rule = c.rule;
    Compute_Standard_Lkom_Factors();
    Draw_Lkom_Factor_View(area_);
    bool nk = false, dom = false;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next)
      if (e->kind == VIEW_ELEM_TEXT && e->text) {
        nk |= std::string(e->text) == "NK";
        dom |= std::string(e->text) == "dom";
      }
    EXPECT_EQ(nk, c.nk) << c.rule;
    EXPECT_EQ(dom, c.dom) << c.rule;
    int all = 0, active = 0;
    Count(VIEW_ELEM_FLOAT, &all, &active);
    EXPECT_EQ(all, c.floats) << c.rule;
  }
}
