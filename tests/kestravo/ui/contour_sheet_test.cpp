// The sheet "Konturflächen" driven headless: each group of controls applied
// by OK, the checks of the step, cancel restoring the object, and named sets
// through the desktop archive with their failures. Screens go to
// build/kestravo_ui/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/core/desktop_archive.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "desktop_archive_place.h"
#include "platform/desktop/keyfile.h"
#include "platform/window/message.h"
#include "platform/window/sheet_internal.h"
#include "support/headless_screen.h"
#include "value_samples.h"

namespace ui {
namespace {

const int16_t colourTable[11] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

class ContourSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
    row_.followingTexts = "kNm\0";
    list_.appendRow(&noneSelectionRow);
    list_.appendRow(&row_);
    list_.current = 1;
    // Values 0 .. 100 in steps of 0.5.
    for (int k = 0; k <= 200; ++k) group_.add(new ui_test::ValueSample(float(k) * 0.5f));
    props_.update(&group_, &list_);
  }
  void TearDown() override {
    namedSetWriter() = QMUKeyFileWrite;
    group_.deleteMembers();
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  bool edit(const std::string& steps) {
    zktest::load_script("sheet \"Konturfl\"\n" + steps);
    return props_.editSheet();
  }
  std::vector<float> limits() const { return {props_.limits, props_.limits + props_.limitCount}; }
  ui_test::DesktopArchivePlace archivePlace_;
  PaletteProps palette_{11, colourTable, 0};
  ViewSelectionListRow row_{"M", "Moment", 205, 1, nullptr, nullptr};
  ViewSelectionList list_{"Konturen", nullptr, 20, 100, 50};
  geometry::GeoGroup group_;
  ContourProps props_{"", &palette_, 0, 0x0C, 7};
};

TEST_F(ContourSheetTest, ReferenceAlignmentAndStepApplyOnOk) {
  // "automatisch" off, reference 100 as the highest of 10 limits 10 apart.
  const int32_t before = props_.changeCount;
  EXPECT_TRUE(edit("set 15 0\nset 8 100\nset 9 2\nset 11 10\nbutton 2\n"));
  EXPECT_EQ(props_.flags & CONTOUR_BY_REFERENCE, CONTOUR_BY_REFERENCE);
  EXPECT_EQ(props_.referenceAlign, 2);
  EXPECT_EQ(limits(), (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_GT(props_.changeCount, before);
}

TEST_F(ContourSheetTest, EditingTheReferenceSwitchesAutomaticOff) {
  EXPECT_TRUE(edit("set 8 5\nbutton 2\n"));
  EXPECT_EQ(props_.flags & CONTOUR_BY_REFERENCE, CONTOUR_BY_REFERENCE);
  EXPECT_EQ(props_.firstLimit, 5.0f) << "alignment 0: the reference is the lowest limit";
}

TEST_F(ContourSheetTest, RoundingAndPeaksApplyOnOk) {
  // Over 0 .. 100 without the peaks cut, 9 intervals of 11.1 round up to 20
  // (1, 2 or 5 times a power of ten); the first multiple of 20 not above 0
  // is 0, d = (100 - 180) / 2 = -40 moved away from zero to -50: the first
  // limit lies two steps lower, at -40.
  EXPECT_TRUE(edit("set 10 0\nset 7 1\nbutton 2\n"));
  EXPECT_EQ(props_.flags & (CONTOUR_ROUND | CONTOUR_CUT_PEAKS), CONTOUR_ROUND);
  EXPECT_EQ(props_.step, 20.0f);
  EXPECT_EQ(props_.limits[0], -40.0f);
}

TEST_F(ContourSheetTest, ExplicitLimitsFromTheTableAndTheLastRepeated) {
  // The table starts with the automatic limits; rows deleted from the end
  // are filled with the last value left.
  std::string steps = "set 16 0\ncell 12 0 1 7\ncell 12 1 1 3\ncell 12 2 1 5\n";
  for (int row = 9; row >= 3; --row) steps += "delrow 12 " + std::to_string(row) + "\n";
  EXPECT_TRUE(edit(steps + "button 2\n"));
  EXPECT_EQ(props_.flags & CONTOUR_EXPLICIT, CONTOUR_EXPLICIT);
  EXPECT_EQ(limits(), (std::vector<float>{7, 3, 5, 5, 5, 5, 5, 5, 5, 5}));
  props_.refresh(CONTOUR_RANGE_STALE);
  EXPECT_EQ(limits(), (std::vector<float>{3, 5, 5, 5, 5, 5, 5, 5, 5, 7})) << "the next recompute sorts them";
}

TEST_F(ContourSheetTest, AStepOfZeroIsRefusedWithItsMessage) {
  const float step = props_.step;
  EXPECT_TRUE(edit("set 11 0\nanswer ok \"als 0 sein.\"\nbutton 2\n"));
  EXPECT_EQ(zw::message_text(), "Der Differenzwert mu\xE1\ngr\x94\xE1" "er als 0 sein.");
  EXPECT_EQ(props_.step, step);
  EXPECT_EQ(props_.flags & CONTOUR_BY_REFERENCE, 0) << "nothing else changed";
}

TEST_F(ContourSheetTest, CancelAfterSeveralEditsRestoresEverything) {
  props_.setName("Vorher");
  props_.computeLevels();
  const ContourProps before(props_);
  const int32_t stamp = props_.changeCount;
  EXPECT_FALSE(edit("set 15 0\nset 8 3\nset 11 2\nset 9 1\nset 16 0\ncell 12 0 1 99\nbutton 4\n"));
  EXPECT_EQ(props_.changeCount, stamp);
  EXPECT_STREQ(props_.name, "Vorher");
  EXPECT_EQ(props_.flags, before.flags);
  EXPECT_EQ(props_.referenceValue, before.referenceValue);
  EXPECT_EQ(props_.step, before.step);
  EXPECT_EQ(props_.referenceAlign, before.referenceAlign);
  EXPECT_EQ(limits(), (std::vector<float>(before.limits, before.limits + before.limitCount)));
}

TEST_F(ContourSheetTest, NamedSetsSavedAndLoadedThroughTheArchive) {
  const std::string shot = zktest::screenshot_path("kestravo_ui", "contour_sheet.png");
  // Save the reference setting as "Satz"; the sheet stays open.
  EXPECT_TRUE(edit("screenshot " + shot + "\nset 15 0\nset 8 100\nset 11 10\nbutton 1\nset 2 \"Satz\"\nbutton 3\nbutton 2\n"));
  EXPECT_STREQ(props_.name, "Satz");
  EXPECT_GT(zktest::dark_pixels(shot), 500u);
  uint8_t stored[96];
  ASSERT_TRUE(fetchNamedSet(kestravo::openDesktopArchive(), NAMED_SET_CONTOURS, "Satz", stored, 96));
  uint8_t own[96];
  props_.storeSettings(own);
  EXPECT_EQ(std::vector<uint8_t>(stored, stored + 96), std::vector<uint8_t>(own, own + 96));

  // Back to automatic, then the set is loaded: the sheet is built again
  // with its values, and OK keeps them.
  props_.flags &= ~CONTOUR_BY_REFERENCE;
  props_.setName("");
  props_.update(&group_, &list_);
  EXPECT_TRUE(edit("button 1\nset 1 \"Satz\"\nbutton 4\nsheet \"Konturfl\"\nbutton 2\n"));
  EXPECT_STREQ(props_.name, "Satz");
  EXPECT_EQ(props_.flags & CONTOUR_BY_REFERENCE, CONTOUR_BY_REFERENCE);
  EXPECT_EQ(props_.limits[9], 190.0f);
}

TEST_F(ContourSheetTest, ArchiveFailuresShowTheirMessagesAndKeepTheOldSet) {
  const uint8_t oldSet[96] = {1};
  ASSERT_TRUE(storeNamedSet(kestravo::openDesktopArchive(), NAMED_SET_CONTOURS, "Alt", oldSet, 96));
  namedSetWriter() = ui_test::shortNamedSetWrite;
  EXPECT_TRUE(edit("button 1\nset 1 \"Alt\"\nbutton 3\nbutton 2\n"));
  EXPECT_EQ(zw::status_line(), "Fehler\nbeim Schreiben\nder Kontureigenschaften\n");
  EXPECT_STREQ(props_.name, "") << "a set that was not written does not rename";
  uint8_t kept[96];
  ASSERT_TRUE(fetchNamedSet(kestravo::openDesktopArchive(), NAMED_SET_CONTOURS, "Alt", kept, 96));
  EXPECT_EQ(kept[0], 1);

  // An entry of another length is not a contour set.
  namedSetWriter() = QMUKeyFileWrite;
  const uint8_t shortSet[8] = {};
  ASSERT_TRUE(storeNamedSet(kestravo::openDesktopArchive(), NAMED_SET_CONTOURS, "Kurz", shortSet, 8));
  PrintMessage("");
  EXPECT_TRUE(edit("button 1\nset 1 \"Kurz\"\nbutton 4\nbutton 2\n"));
  EXPECT_EQ(zw::status_line(), "Fehler\nbeim Lesen\nder Kontureigenschaften\n");
}

// The top-left corners of the sheet at each "corner" step of a script.
std::vector<std::pair<int, int>> corners;
bool noteCorner(const zw::ScriptStep&, const std::string&) {
  corners.emplace_back(zw::current_sheet()->x0, zw::current_sheet()->y0);
  return true;
}

TEST_F(ContourSheetTest, TheSheetKeepsItsPlaceForTheRunOnly) {
  zw::register_verb("corner", noteCorner);
  corners.clear();
  // On an 860 x 635 screen the first sheet of a run stands around the
  // centre (430, 317): from (430 - 128, 317 - 178). Dragged by its title
  // 50 pixels left and 20 up, it opens there again in the same run.
  const std::string dragAndCancel = "corner\npress 400 150\nrelease 350 130\nbutton 4\n";
  EXPECT_FALSE(edit(dragAndCancel));
  EXPECT_FALSE(edit("corner\nbutton 4\n"));
  {
    kestravo::ViewerStateScope nextRun;
    EXPECT_FALSE(edit("corner\nbutton 4\n"));
  }
  EXPECT_FALSE(edit("corner\nbutton 4\n"));
  const std::vector<std::pair<int, int>> expected{{302, 139}, {252, 119}, {302, 139}, {252, 119}};
  EXPECT_EQ(corners, expected) << "the next run starts at the centre; the first keeps its place";
}

}  // namespace
}  // namespace ui
