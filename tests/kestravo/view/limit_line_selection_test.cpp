// The limit-line selection test of an object: true only with the view's
// limit lines on, bound limit-line properties whose current row carries a
// curve, and values of that curve on the object.
#include "kestravo/view/limit_line_selection.h"

#include <gtest/gtest.h>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/points.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "picture_fixture.h"

namespace {

// A point with a value of component 7 only.
class Valued : public geometry::Point3D {
 public:
  explicit Valued(float x) : Point3D(geometry::Vector3D(x, 0, 0)) {}
  float valueAt(int32_t* status, int32_t component, int32_t) const override {
    *status = component == 7 ? geometry::geoOk : geometry::geoNoValue;
    return component == 7 ? 2.5f : 0.0f;
  }
};

class LimitLineSelection : public viewtest::PictureTest {
 protected:
  void TearDown() override {
    kestravo::viewerState().limitLineProps = nullptr;
    viewtest::PictureTest::TearDown();
  }
};

TEST_F(LimitLineSelection, TrueOnlyWhenEveryLinkHoldsAndTheObjectHasTheCurvesValues) {
  Valued p0(0), p1(2);
  feview::FEViewLine line{4, "Wand"};
  line.add(new feview::FEViewLineEdge(1, &p0, &p1, 0, 2));

  ui::CurveRecord shown, other;
  shown.code = 7;
  other.code = 8;
  ui::LimitLineLink link;
  link.curve = &shown;
  ui::ViewSelectionListRow row("M", "Moment", 7, 1, nullptr, &link);
  ui::ViewSelectionListRow* rows[] = {&row};
  ui::ViewSelectionList list("Grenzlinien", nullptr, 5, 0, 0, rows, 1);
  ui::FrameProps frame("Grenzlinien", 0, 1);
  frame.list = &list;

  view.flags = view::viewLimitLines;
  kestravo::viewerState().limitLineProps = &frame;
  EXPECT_TRUE(view::isInLimitLineSelection(&line));
  EXPECT_FALSE(view::isInLimitLineSelection(&p0));  // no group
  EXPECT_FALSE(view::isInLimitLineSelection(nullptr));

  link.curve = &other;  // no values of code 8 on the line
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  link.curve = nullptr;  // a row without a curve
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  link.curve = &shown;

  row.code = ui::COMP_NONE;  // the "none" row
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  row.code = 7;
  list.current = 1;  // no current row
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  list.current = 0;
  frame.list = nullptr;  // not bound
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  frame.list = &list;
  view.flags = 0;  // limit lines off
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
  view.flags = view::viewLimitLines;
  kestravo::viewerState().limitLineProps = nullptr;
  EXPECT_FALSE(view::isInLimitLineSelection(&line));
}

}  // namespace
