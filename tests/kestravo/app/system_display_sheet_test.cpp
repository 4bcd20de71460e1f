// The sheet "Systemdarstellung" driven headless: the exclusion of
// "Materialtyp" and the beam labels, OK with and without changes, cancel,
// named sets through the desktop archive with their masks and failures.
// Screens go to build/kestravo_app/.
#include "kestravo/app/system_display_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/core/desktop_archive.h"
#include "kestravo/ui/desktop_archive_place.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "platform/desktop/keyfile.h"
#include "platform/window/message.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

const int16_t colourTable[5] = {1, 2, 3, 4, 5};
const int32_t viewModes[1] = {3};

class SystemSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
    light_.init({0, -1, 0}, 0.6f, 0.4f);
  }
  void TearDown() override {
    ui::namedSetWriter() = QMUKeyFileWrite;
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  bool edit(const std::string& steps) {
    zktest::load_script("sheet \"Systemdarstellung\"\n" + steps);
    return showSystemPropsSheet(&props_);
  }

  ui_test::DesktopArchivePlace archivePlace_;
  ui::LightSource light_;
  ui::PaletteProps palette_{5, colourTable, 3};
  // As the result-set switch makes them.
  ui::SystemProps props_{"System", "Systembeschreibung", colourTable, &light_, &palette_, 1, 0x04A40403, 3, 0,
                         0x1E0000, 1, viewModes};
};

TEST_F(SystemSheetTest, MaterialTypeAndTheBeamLabelsExcludeEachOther) {
  // Beam numbers on; "Materialtyp" clears them, beam names clear it again.
  props_.options |= SYSTEM_BEAM_NUMBERS | SYSTEM_BEAM_GROUP_NUMBERS;
  EXPECT_TRUE(edit("set 14 1\nset 9 1\nbutton 1\n"));
  EXPECT_EQ(props_.options & (SYSTEM_BEAM_NUMBERS | SYSTEM_BEAM_NAMES | SYSTEM_BEAM_GROUP_NUMBERS),
            SYSTEM_BEAM_NAMES);
  EXPECT_EQ(props_.options2 & SYSTEM_MATERIAL_TYPE, 0u);

  EXPECT_TRUE(edit("set 14 1\nbutton 1\n"));
  EXPECT_EQ(props_.options & (SYSTEM_BEAM_NUMBERS | SYSTEM_BEAM_NAMES | SYSTEM_BEAM_GROUP_NUMBERS), 0u);
  EXPECT_EQ(props_.options2 & SYSTEM_MATERIAL_TYPE, SYSTEM_MATERIAL_TYPE);
}

TEST_F(SystemSheetTest, OkStampsOnlyAChangeAndCancelKeepsEverything) {
  const std::string shot = zktest::screenshot_path("kestravo_app", "system_display_sheet.png");
  const int32_t stamp = props_.changeCount;
  EXPECT_TRUE(edit("screenshot " + shot + "\nbutton 1\n"));
  EXPECT_EQ(props_.changeCount, stamp);
  EXPECT_EQ(props_.options, 0x04A40403u);
  EXPECT_EQ(props_.options2, 0x1E0000u);
  EXPECT_GT(zktest::dark_pixels(shot), 500u);

  EXPECT_FALSE(edit("set 16 1\nset 27 1\nset 20 0\nbutton 3\n"));
  EXPECT_EQ(props_.changeCount, stamp);
  EXPECT_EQ(props_.options, 0x04A40403u);
  EXPECT_EQ(props_.options2, 0x1E0000u);

  // Lines for the beams, node numbers on, hinges off, bedding off.
  EXPECT_TRUE(edit("set 16 1\nset 27 1\nset 20 0\nset 24 0\nbutton 1\n"));
  EXPECT_GT(props_.changeCount, stamp);
  EXPECT_EQ(props_.options, (0x04A40403u | SYSTEM_NODE_NUMBERS) & ~SYSTEM_BEDDING);
  EXPECT_EQ(props_.options2, (0x1E0000u & ~SYSTEM_HINGES) | 1u);
}

TEST_F(SystemSheetTest, NamedSetsCarryOnlyTheBitsTheSheetShows) {
  props_.options |= SYSTEM_BEAM_NUMBERS;  // 0x04A48403
  EXPECT_TRUE(edit("set 16 1\nbutton 15\nset 2 \"Satz\"\nbutton 3\nbutton 1\n"));
  QMU_KEYDATA cursor;
  ASSERT_EQ(QMUKeyFileSearch(openDesktopArchive(), ui::NAMED_SET_SYSTEM_DISPLAY, "Satz", &cursor), 0);
  uint8_t stored[8] = {};
  ASSERT_EQ(QMUKeyFileRead(&cursor, stored, 8), 8);
  // 0x04A48403 & 0x1D238000 = 0x04208000; 0x1E0001 & 0x1F000F = 0x1E0001.
  EXPECT_EQ(std::vector<uint8_t>(stored, stored + 8),
            (std::vector<uint8_t>{0x00, 0x80, 0x20, 0x04, 0x01, 0x00, 0x1E, 0x00}));

  // Loaded over words with every bit set (beam style 0): the eight flags and
  // five options of the set replace theirs, the rest stays, and the beam
  // style of the set counts as a change.
  props_.options = 0xFFFFFFFF;
  props_.options2 = 0xFFFFFFF0;
  EXPECT_TRUE(edit("button 15\nset 1 \"Satz\"\nbutton 4\nbutton 1\n"));
  EXPECT_EQ(props_.options, 0xE6FCFFFFu);  // (0xFFFFFFFF & 0xE2DC7FFF) | 0x04208000
  EXPECT_EQ(props_.options2, 0xFFFEFFF1u);  // (0xFFFFFFF0 & 0xFFE0FFF0) | 0x1E0001
}

TEST_F(SystemSheetTest, ArchiveFailuresShowTheirMessagesAndTheSheetStaysOpen) {
  ui::namedSetWriter() = ui_test::shortNamedSetWrite;
  EXPECT_TRUE(edit("button 15\nset 2 \"Satz\"\nbutton 3\nbutton 1\n"));
  EXPECT_EQ(zw::status_line(), "Fehler\nbeim Schreiben\nder Systemeigenschaften\n");
  QMU_KEYDATA cursor;
  EXPECT_NE(QMUKeyFileSearch(openDesktopArchive(), ui::NAMED_SET_SYSTEM_DISPLAY, "Satz", &cursor), 0);

  ui::namedSetWriter() = QMUKeyFileWrite;
  const uint8_t longer[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_TRUE(ui::storeNamedSet(openDesktopArchive(), ui::NAMED_SET_SYSTEM_DISPLAY, "Lang", longer, 12));
  PrintMessage("");
  EXPECT_TRUE(edit("button 15\nset 1 \"Lang\"\nbutton 4\nbutton 1\n"));
  EXPECT_EQ(zw::status_line(), "Fehler\nbeim Lesen\nder Systemeigenschaften\n");
  EXPECT_EQ(props_.options, 0x04A40403u) << "nothing of the refused set taken";
}

TEST(SystemDisplaySet, StoreMasksAndLoadReplacesOnlyTheMaskedBits) {
  uint8_t record[8];
  SystemDisplaySet::store(0xFFFFFFFF, 0xFFFFFFFF, record);
  EXPECT_EQ(ui::record::getUInt32(record, 0), 0x1D238000u);
  EXPECT_EQ(ui::record::getUInt32(record, 4), 0x1F000Fu);
  uint32_t flags = 0, options = 0x80000000;
  SystemDisplaySet::load(record, flags, options);
  EXPECT_EQ(flags, 0x1D238000u);
  EXPECT_EQ(options, 0x801F000Fu);
}

}  // namespace
}  // namespace kestravo
