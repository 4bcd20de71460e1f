// The sheets "Deformationen" and "Grenzlinien" driven headless: OK applies
// and stamps, refused values show their two-line messages while the sheet
// stays open, the step buttons and "automatisch", and cancel leaving the
// object as it was. Screens go to build/kestravo_ui/.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"
#include "placed_samples.h"
#include "platform/window/message.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

// The same code keys the sample values in SetUp and goes into curve_.code, which is what ties the
// limit-line sheet to the values -40 and 10.
constexpr int32_t moment = 403;

// Two points 10 apart, a displacement of 0.01 (automatic deformation factor
// 100, exact) and a moment of -40 .. 10 (automatic limit-line scale 0.0125,
// rounded 0.02).
class ScaleSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
    // Each unit text ends in its own NUL, and the literal's implicit NUL then closes the list with
    // an empty string. Dropping the last \0 would lose that end mark.
    row_.followingTexts = "mm\0ux\0uy\0uz\0";
    list_.appendRow(&row_);
    list_.current = 0;
    group_.add(new ui_test::PlacedSample({0, 0, 0}, {{moment, -40}}, {0.01f, 0, 0}));
    // The offset (6, 8, 0) gives the distance sqrt(36 + 64) = 10. The automatic factor 100 thus
    // draws the displacement 0.01 as 1, a tenth of that distance.
    group_.add(new ui_test::PlacedSample({6, 8, 0}, {{moment, 10}}));
    curve_.code = moment;
    frameLink_.curve = &curve_;
    frameRow_.followingTexts = "kNm\0";
    frameRow_.link = &frameLink_;
    frameList_.appendRow(&frameRow_);
    frameList_.current = 0;
    // Both updates come last, once the group holds its samples and the current rows and the frame
    // row's link are set, because they are handed exactly these objects.
    deformation_.update(&group_, &list_);
    frame_.update(&group_, &frameList_);
  }
  void TearDown() override {
    // The samples were created with new in SetUp, so they are released here through the group.
    group_.deleteMembers();
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  // The script must be loaded before editSheet runs, since it supplies the input. Here control 8
  // is "automatisch", 9 the factor field and 20 the slider in hundredths; button 4 multiplies by
  // 1.5, button 3 by 0.75. The result is true after button 5 (OK) and false after button 2
  // (cancel).
  bool editDeformation(const std::string& steps) {
    zktest::load_script("sheet \"Deformationen\"\n" + steps);
    return deformation_.editSheet();
  }
  // Works like editDeformation with other control numbers: 11 is "automatisch", 12 the scale, 7
  // the percentage limit, 6 the absolute limit, 0 the digits and 10 the display of numbers.
  bool editFrame(const std::string& steps) {
    zktest::load_script("sheet \"Grenzlinien\"\n" + steps);
    return frame_.editSheet();
  }

  // The lists are given the addresses of these rows, and the rows point on to the links, so all of
  // them live in the fixture for the whole test.
  ViewSelectionListRow row_{"u", "Verschiebung", 310, 1, nullptr, nullptr};
  ViewSelectionList list_{"Deformationen", nullptr, 20, 100, 50};
  ViewSelectionListRow frameRow_{"M", "Moment", 900, 1, nullptr, nullptr};
  ViewSelectionList frameList_{"Grenzlinien", nullptr, 20, 100, 50};
  DeformationLink deformationLink_;
  CurveRecord curve_;
  LimitLineLink frameLink_;
  geometry::GeoGroup group_;
  DeformationProps deformation_{"", 0x8B | DEFORM_EXACT_SCALE, 2};
  FrameProps frame_{"", FRAME_RANGE_STALE, 2};
};

TEST_F(ScaleSheetTest, DeformationOkAppliesTheNumericFactorInDisplayUnits) {
  // Display factor 0.001: the scale 100 is shown as 100000; the user types
  // 250 and the object keeps 0.25 in model units.
  deformationLink_.scale = 0.001f;
  row_.link = &deformationLink_;
  // SetUp ran its update while the row had no link, so the range is marked stale to bring in the
  // display factor.
  deformation_.refresh(DEFORM_RANGE_STALE);
  // Read after the refresh, so that the later comparison covers the sheet alone.
  const int32_t before = deformation_.changeCount;
  const std::string shot = zktest::screenshot_path("kestravo_ui", "deformation_sheet.png");
  // The screenshot step precedes the edits, so the picture shows the sheet as it opened.
  EXPECT_TRUE(editDeformation("screenshot " + shot + "\nset 8 0\nset 9 250\nset 0 1\nset 20 50\nbutton 5\n"));
  EXPECT_GT(zktest::dark_pixels(shot), 300u);
  EXPECT_EQ(deformation_.flags & (DEFORM_NUMERIC | DEFORM_DRAW_UNDEFORMED), DEFORM_NUMERIC | DEFORM_DRAW_UNDEFORMED);
  EXPECT_FLOAT_EQ(deformation_.numericFactor, 0.25f);
  EXPECT_NEAR(deformation_.sliderFactor, std::sqrt(10.0), 1e-5) << "slider at 0.5: 10^0.5";
  EXPECT_GT(deformation_.changeCount, before);
  // OK stores numericFactor only; scale follows at this refresh. The effective scale is then 0.25
  // / 0.001 = 250, the number typed.
  deformation_.refresh(DEFORM_RANGE_STALE);
  EXPECT_FLOAT_EQ(deformation_.scale, 0.25f);
  EXPECT_FLOAT_EQ(deformation_.effectiveScale(), 250.0f);
}

TEST_F(ScaleSheetTest, DeformationStepButtonsAndZeroRefused) {
  // "automatisch" off keeps the automatic 100 in the field: x 1.5, then 0
  // typed is refused and 150 comes back; x 0.75 gives 112.5.
  EXPECT_TRUE(editDeformation("set 8 0\nbutton 4\nset 9 0\nanswer ok \"als 0 sein.\"\nbutton 3\nbutton 5\n"));
  // The literal is split before "er" because e is a hex digit and would otherwise be read as part
  // of the \xE1 escape.
  EXPECT_EQ(zw::message_text(), "Der Skalierungsfaktor mu\xE1\ngr\x94\xE1" "er als 0 sein.");
  EXPECT_EQ(deformation_.flags & DEFORM_NUMERIC, DEFORM_NUMERIC);
  EXPECT_FLOAT_EQ(deformation_.numericFactor, 112.5f);
}

TEST_F(ScaleSheetTest, DeformationAutomaticShowsTheAutomaticFactorWithoutTouchingTheObject) {
  deformation_.flags |= DEFORM_NUMERIC;
  deformation_.numericFactor = 7;
  deformation_.refresh(DEFORM_RANGE_STALE);
  // Stops the test if 7 has not arrived, as the last check relies on the object still holding it.
  ASSERT_EQ(deformation_.scale, 7.0f);
  EXPECT_TRUE(editDeformation("set 8 1\nbutton 5\n"));
  EXPECT_EQ(deformation_.flags & DEFORM_NUMERIC, 0);
  EXPECT_FLOAT_EQ(deformation_.numericFactor, 100.0f) << "the field showed the automatic factor";
  EXPECT_EQ(deformation_.scale, 7.0f) << "recomputed by the next refresh";
}

TEST_F(ScaleSheetTest, DeformationCancelLeavesTheObject) {
  const DeformationProps before(deformation_);
  const int32_t stamp = deformation_.changeCount;
  // Every kind of edit is made before cancelling, including a step from 3 to 4.5, so a value
  // written through early would show up below.
  EXPECT_FALSE(editDeformation("set 8 0\nset 9 3\nset 0 0\nset 20 -70\nbutton 4\nbutton 2\n"));
  EXPECT_EQ(deformation_.changeCount, stamp);
  EXPECT_EQ(deformation_.flags, before.flags);
  EXPECT_EQ(deformation_.numericFactor, before.numericFactor);
  EXPECT_EQ(deformation_.sliderFactor, before.sliderFactor);
  EXPECT_EQ(deformation_.scale, before.scale);
}

TEST_F(ScaleSheetTest, FrameOkAppliesScaleAndNumbers) {
  const int32_t before = frame_.changeCount;
  const std::string shot = zktest::screenshot_path("kestravo_ui", "frame_sheet.png");
  // Slider position -100 stands for the exponent -1. Setting control 10 to 0 switches the numbers
  // off, which sets the inverted flag FRAME_NO_NUMBERS.
  EXPECT_TRUE(editFrame("screenshot " + shot +
                        "\nset 11 0\nset 12 0.5\nset 0 4\nset 7 50\nset 6 2.5\nset 20 -100\nset 10 0\nbutton 5\n"));
  EXPECT_GT(zktest::dark_pixels(shot), 300u);
  EXPECT_EQ(frame_.flags & (FRAME_NUMERIC | FRAME_NO_NUMBERS), FRAME_NUMERIC | FRAME_NO_NUMBERS);
  EXPECT_EQ(frame_.numericFactor, 0.5f);
  EXPECT_EQ(frame_.digits, 4u);
  EXPECT_EQ(frame_.percentLimit, 50.0f);
  EXPECT_EQ(frame_.absoluteLimit, 2.5f);
  EXPECT_NEAR(frame_.sliderFactor, 0.1, 1e-6) << "slider at -1: 10^-1";
  EXPECT_GT(frame_.changeCount, before);
}

TEST_F(ScaleSheetTest, FrameRefusesANegativeLimitAndANonPositiveScale) {
  // A negative percentage puts both limits back to their values before the
  // edit; a scale of 0 puts the scale back. The sheet stays open.
  frame_.setScaling(true, 25, 3, 0);
  // The 8 is accepted before -5 is refused, so the refusal returns to the pair 25 and 8 and not to
  // the limits at opening.
  EXPECT_TRUE(editFrame("set 6 8\nset 7 -5\nanswer ok \"negativ sein.\"\nset 11 0\nset 12 0\n"
                        "answer ok \"als 0 sein.\"\nbutton 5\n"));
  // Two messages appeared in this run; the text kept is that of the later one, about the scale.
  EXPECT_EQ(zw::message_text(), "Der Skalierungsfaktor mu\xE1\ngr\x94\xE1" "er als 0 sein.");
  EXPECT_EQ(frame_.percentLimit, 25.0f);
  EXPECT_EQ(frame_.absoluteLimit, 8.0f) << "the absolute limit of the earlier edit was accepted";
  EXPECT_FLOAT_EQ(frame_.numericFactor, 0.02f) << "the automatic scale shown at the start";

  // A second run starts from the limits stored by the first OK and reaches the refusal through the
  // absolute field this time.
  EXPECT_TRUE(editFrame("set 6 -1\nanswer ok \"negativ sein.\"\nbutton 5\n"));
  EXPECT_EQ(zw::message_text(), "Der Grenzwert darf\nnicht negativ sein.");
  EXPECT_EQ(frame_.absoluteLimit, 8.0f);
}

TEST_F(ScaleSheetTest, FrameStepButtonsAndCancel) {
  // 0.02 x 1.5 x 1.5 = 0.045 (in single precision).
  EXPECT_TRUE(editFrame("set 11 0\nbutton 4\nbutton 4\nbutton 5\n"));
  EXPECT_EQ(frame_.flags & FRAME_NUMERIC, FRAME_NUMERIC);
  EXPECT_FLOAT_EQ(frame_.numericFactor, 0.045f);

  // Copied after the first OK, so the object is in numeric mode with 0.045. Turning "automatisch"
  // on below would clear FRAME_NUMERIC if cancel let it through.
  const FrameProps before(frame_);
  const int32_t stamp = frame_.changeCount;
  EXPECT_FALSE(editFrame("set 11 1\nset 7 40\nset 0 1\nset 10 0\nbutton 2\n"));
  EXPECT_EQ(frame_.changeCount, stamp);
  EXPECT_EQ(frame_.flags, before.flags);
  EXPECT_EQ(frame_.percentLimit, before.percentLimit);
  EXPECT_EQ(frame_.digits, before.digits);
  EXPECT_EQ(frame_.numericFactor, before.numericFactor);
}

}  // namespace
}  // namespace ui
