// The busy display, the status panel with its info fields and the texts of a
// result set, on a headless screen.
#include "kestravo/app/status_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/layer.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/geometry/class_file.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/core/clock.h"
#include "kestravo/ui/spinners.h"
#include "platform/window/events.h"
#include "support/headless_screen.h"

namespace status_panel_test {

// A result category (its title is what field 3 shows), or a selected group
// (name and title in fields 1 and 2).
class Category : public geometry::Geometric {
  GEOMETRY_CLASS(Category, geometry::Geometric)
 public:
  // Borrowed, not copied: the text must outlive the object. The default and stream constructors
  // leave it null, and name() and title() then return null.
  const char* label = nullptr;
  Category() = default;
  explicit Category(const char* l) : label(l) {}
  explicit Category(std::istream& in) : Geometric(in) {}
  explicit Category(std::streambuf& in) : Geometric(in) {}
  int32_t topologicalDimension() const override { return 0; }
  const char* name() const override { return label; }
  const char* title() const override { return label; }
};

// A result set with a number, a title and an owner.
class ResultSet : public geometry::Geometric {
  GEOMETRY_CLASS(ResultSet, geometry::Geometric)
 public:
  int32_t num = 0;
  const char* label = nullptr;
  // Not owned, and free to be any Geometric: one test passes another ResultSet here to get an
  // owner that is no category.
  Geometric* category = nullptr;
  ResultSet() = default;
  ResultSet(int32_t n, const char* t, Geometric* c) : num(n), label(t), category(c) {}
  explicit ResultSet(std::istream& in) : Geometric(in) {}
  explicit ResultSet(std::streambuf& in) : Geometric(in) {}
  int32_t topologicalDimension() const override { return 0; }
  int32_t number() const override { return num; }
  const char* title() const override { return label; }
  Geometric* owner() const override { return category; }
};

GEOMETRY_REGISTER_CLASS(Category, 9180);
GEOMETRY_REGISTER_CLASS(ResultSet, 9181);

namespace {

using kestravo::beginBusy;
using kestravo::busyTick;
using kestravo::endBusy;

// Each test gets its own headless screen filled with one colour, because several tests compare or
// scan its pixels. The busy state and the session are reached through globals, so TearDown has to
// put them back.
class StatusPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    kestravo::layoutScreen();
    pxFgc(GetQMUColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ui::initSpinnerColours(0, 0, 0, 0, 0, RED_CI, BLUE_CI);
    // 0.2 s is 200 ms; tickLater moves the clock by 201 ms, just past it, so the interval never
    // holds back a step there.
    ui::setSpinnerInterval(0.2);
  }
  void TearDown() override {
    // Runs whether or not a test is still busy, so one that stops early does not leave IsBusyFct
    // set for the next.
    endBusy();
    zw::reset_sheets();
    kestravo::viewerSession().statusPanelDefined = 0;
    zktest::close_headless_screen();
  }
  // One busy call after the spinner's interval has passed.
  static void tickLater() {
    kestravo::advanceClockForTest(201);
    // Valid only between beginBusy and endBusy, since endBusy sets this function pointer back to
    // null.
    IsBusyFct();
  }
};

TEST_F(StatusPanel, BusyDoesNotNestAndStepsTheSpinnerEveryPeriodthCall) {
  ui::placeSpinner(0, 100, 100, 21);
  // No panel is built in this test, so spinner 0 is placed and started by hand.
  ui::startSpinner(0, 0, 21);
  pxView(10, 20, 300, 400);
  beginBusy("Die Systemdaten werden gelesen.", 3);
  EXPECT_TRUE(kestravo::isBusy());
  EXPECT_EQ(IsBusyFct, &busyTick);
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  const auto& work = kestravo::screenLayout.workRect;
  // Beginning busy switches the viewport from 10, 20, 300, 400 to the work area.
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}), (std::vector<int>{work.x0, work.y0, work.x1, work.y1}));
  // An inner begin keeps the first period and the remembered viewport.
  pxView(0, 0, 5, 5);
  // If this period of 1 were taken, the two calls below would already have moved the phase to 2
  // instead of leaving it at 0.
  beginBusy("innen", 1);
  tickLater();
  tickLater();
  EXPECT_EQ(ui::spinner(0).phase, 0);
  tickLater();
  EXPECT_EQ(ui::spinner(0).phase, 1) << "the third call steps";
  // Calls four to six: with period 3 the second step falls on the sixth call.
  for (int k = 0; k < 3; ++k) tickLater();
  EXPECT_EQ(ui::spinner(0).phase, 2);
  // One end is enough after two begins, because the inner begin was not counted.
  endBusy();
  EXPECT_FALSE(kestravo::isBusy());
  EXPECT_EQ(IsBusyFct, nullptr);
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3]}), (std::vector<int>{10, 20, 300, 400}));

  // Period 0 steps on every call.
  beginBusy("x", 0);
  tickLater();
  tickLater();
  // The phase carries on across busy runs: it stood at 2, and two calls add two steps.
  EXPECT_EQ(ui::spinner(0).phase, 4);
  endBusy();
}

TEST_F(StatusPanel, PanelShowsSixFieldsAndTheSpinnerAndCloses) {
  kestravo::buildStatusPanel();
  ASSERT_EQ(kestravo::viewerSession().statusPanelDefined, 1);
  ASSERT_EQ(kestravo::infoFields().count, 6);
  const int r = kestravo::screenLayout.workRect.x1, t = kestravo::screenLayout.workRect.y0;
  // field() counts from 0 while showInfoField() counts from 1, so this is the sixth field. It is
  // anchored to the right and top edges of the work area and measures 404 by 16 in coordinate
  // differences.
  const ui::ViewInfoRow& wide = *kestravo::infoFields().field(5);
  EXPECT_EQ((std::vector<int>{wide.rect.x0, wide.rect.y0, wide.rect.x1, wide.rect.y1}),
            (std::vector<int>{r - 489, t + 107, r - 85, t + 123}));
  EXPECT_EQ(kestravo::infoFields().field(0)->font, 4098);
  EXPECT_EQ(wide.font, 4096);
  EXPECT_EQ(ui::spinner(0).x, r - 69);
  EXPECT_EQ(ui::spinner(0).state, ui::SPINNER_RUNNING);

  Category loadCase("Lastfall");
  ResultSet set(3, "Eigengewicht", &loadCase);
  // The text joins the owner's title and the set's number: "Lastfall" and 3 give "Lastfall 3".
  EXPECT_EQ(kestravo::resultSetInfo(set, &Category::desc).category, "Lastfall 3");
  kestravo::showInfoField(1, "Stab 12");
  kestravo::showInfoField(2, "Wand");
  kestravo::showInfoField(3, "Lastfall 3");
  kestravo::showInfoField(4, "Eigengewicht");
  kestravo::showInfoField(5, "Die Systemdaten werden gelesen.");
  const std::string png = zktest::screenshot_path("kestravo_app", "status_panel.png");
  // Fatal on failure, because the pixel count below reads the saved file.
  ASSERT_TRUE(zw::save_screenshot(png));
  EXPECT_GT(zktest::dark_pixels(png), 100u);

  kestravo::closeStatusPanel();
  EXPECT_EQ(kestravo::viewerSession().statusPanelDefined, 0);
  EXPECT_EQ(ui::spinner(0).state, ui::SPINNER_STOPPED);
  EXPECT_EQ(zw::sheet_depth(), 0);
  // Built again, the panel keeps its six fields.
  kestravo::buildStatusPanel();
  // Rebuilding must not append to the list that outlived the closed panel, which would give 12.
  EXPECT_EQ(kestravo::infoFields().count, 6);
  kestravo::closeStatusPanel();
}

// The info fields are the run's: a run made meanwhile has none (and so
// writes none), and the first run finds its six fields again.
TEST_F(StatusPanel, InfoFieldsBelongToTheRunThatMadeThem) {
  kestravo::buildStatusPanel();
  kestravo::closeStatusPanel();
  ASSERT_EQ(kestravo::infoFields().count, 6);
  // The address is kept to show later that the same rows come back, not merely six new ones.
  const ui::ViewInfoRow* first = kestravo::infoFields().field(0);
  {
    // Constructing a session makes it the current one, which infoFields() then refers to; leaving
    // the block brings the first one back.
    kestravo::ViewerSession next;
    EXPECT_EQ(kestravo::infoFields().count, 0);
    const std::vector<unsigned> before = zw::frame_pixels();
    kestravo::showInfoField(1, "Stab 12");
    EXPECT_EQ(zw::frame_pixels(), before);
  }
  EXPECT_EQ(kestravo::infoFields().count, 6);
  EXPECT_EQ(kestravo::infoFields().field(0), first);
}

TEST_F(StatusPanel, ResultSetTextsByNumberAndCategory) {
  Category loadCase("Lastfall");
  ResultSet other(2, "fremd", &loadCase);
  struct Case {
    // Above 0 the number is appended to the category and the set's title is shown; at 0 or below
    // the category stands alone and the title stays empty.
    int32_t number;
    const char* title;
    geometry::Geometric* owner;
    const char* field3;
    const char* field4;
  } cases[] = {
      {3, "Eigengewicht", &loadCase, "Lastfall 3", "Eigengewicht"},
      {0, "Eigengewicht", &loadCase, "Lastfall", ""},
      {-1, "Eigengewicht", &loadCase, "Lastfall", ""},
      {4, "Erddruck", &other, "????? 4", "Erddruck"},  // the owner is no category
      {5, nullptr, nullptr, "????? 5", ""},
  };
  for (const Case& c : cases) {
    const ResultSet set(c.number, c.title, c.owner);
    const kestravo::ResultSetInfo info = kestravo::resultSetInfo(set, &Category::desc);
    EXPECT_EQ(info.category, c.field3) << c.number;
    EXPECT_EQ(info.title, c.field4) << c.number;
  }
  // A category title is cut to 80 characters.
  const std::string longTitle(100, 'K');
  // Holds a pointer into longTitle, which therefore has to stay alive and unchanged.
  Category wide(longTitle.c_str());
  EXPECT_EQ(kestravo::resultSetInfo(ResultSet(0, "x", &wide), &Category::desc).category, std::string(80, 'K'));
}

TEST_F(StatusPanel, FieldsBeyondTheListAreNeverWritten) {
  kestravo::buildStatusPanel();
  kestravo::closeStatusPanel();
  pxFgc(GetQMUColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  // The rows for 5 and 6 still exist; the count alone decides what may be written.
  kestravo::infoFields().count = 4;
  const std::vector<unsigned> before = zw::frame_pixels();
  kestravo::showInfoField(5, "fünf");
  kestravo::showInfoField(6, "sechs");
  EXPECT_EQ(zw::frame_pixels(), before);
  // The number equal to the count is still inside, as fields are numbered from 1.
  kestravo::showInfoField(4, "vier");
  EXPECT_NE(zw::frame_pixels(), before);
  // No result set clears fields 3 and 4.
  kestravo::showGroupNameInfo(nullptr);
}

TEST_F(StatusPanel, SelectionInfoKeepsItsGroupAndShowsTheCurrentResultSet) {
  kestravo::buildStatusPanel();
  const auto fieldPixels = [](int n) {
    const auto& r = kestravo::infoFields().field(n - 1)->rect;
    std::vector<unsigned> out;
    // The outermost pixels are left out, so a border around the field does not count as content.
    for (int y = r.y0 + 1; y < r.y1; ++y)
      for (int x = r.x0 + 1; x < r.x1; ++x) out.push_back(zw::frame_pixels()[size_t(y) * size_t(NPIXEL_X) + size_t(x)]);
    return out;
  };
  const auto isBlank = [&](int n) {
    const std::vector<unsigned> p = fieldPixels(n);
    // Blank means one uniform colour, whichever it is.
    return std::all_of(p.begin(), p.end(), [&](unsigned c) { return c == p.front(); });
  };
  kestravo::refreshInfoFields();  // no group kept, no result set
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(isBlank(n)) << n;

  Category wall("Wand");
  feview::FEViewLayer set;  // number 0, no category
  // The state keeps the address of a local, so it is set back to null before the test returns.
  kestravo::viewerState().currentResultSet = &set;
  kestravo::showSelectionInfo(&wall);
  EXPECT_FALSE(isBlank(1)) << "the group's name";
  EXPECT_FALSE(isBlank(3)) << "\"?????\" without category";
  EXPECT_TRUE(isBlank(4)) << "no title for number 0";
  const std::vector<unsigned> shown = fieldPixels(1);
  kestravo::showSelectionInfo(nullptr);
  EXPECT_EQ(fieldPixels(1), shown) << "null shows the kept group again";
  kestravo::viewerState().currentResultSet = nullptr;
  kestravo::refreshInfoFields();
  // Without a result set field 3 is emptied, while the kept group still fills field 1.
  EXPECT_TRUE(isBlank(3));
  EXPECT_FALSE(isBlank(1));
  kestravo::closeStatusPanel();
}

}  // namespace
}  // namespace status_panel_test
