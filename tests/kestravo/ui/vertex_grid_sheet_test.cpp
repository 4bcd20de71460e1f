// The sheet of vectors and numbers driven headless: the numbers object's
// text size, digits and limits applied by OK, a vector object's raster with
// a refused spacing, cancel restoring the object, and named sets through the
// desktop archive, a set of another kind or length refused with the read
// message. Screens go to build/kestravo_ui/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/core/desktop_archive.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "desktop_archive_place.h"
#include "platform/window/message.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

class VertexGridSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    Set_Prop_Sheet_Screen_Base(6, 6, 853, 628);
  }
  void TearDown() override {
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  bool edit(VertexGridProps& props, const char* title, const std::string& steps) {
    zktest::load_script(std::string("sheet \"") + title + "\"\n" + steps);
    return props.editSheet();
  }
  ui_test::DesktopArchivePlace archivePlace_;
};

TEST_F(VertexGridSheetTest, NumbersTextSizeDigitsAndLimitsApplyOnOk) {
  VertexGridProps numbers("", 0x40B0, 4, 3);
  const int32_t before = numbers.changeCount;
  const std::string shot = zktest::screenshot_path("kestravo_ui", "numbers_sheet.png");
  EXPECT_TRUE(edit(numbers, "Zahleneig", "screenshot " + shot + "\nset 13 20\nset 12 3\nset 11 50\nset 10 2\nbutton 2\n"));
  EXPECT_GT(zktest::dark_pixels(shot), 300u);
  EXPECT_FLOAT_EQ(numbers.textFactor, 0.2f);
  EXPECT_EQ(numbers.digits, 3);
  EXPECT_EQ(numbers.percentLimit, 50.0f);
  EXPECT_EQ(numbers.absoluteLimit, 2.0f);
  EXPECT_EQ(numbers.placement, 4) << "the placement list is greyed for an object with kind bits";
  EXPECT_GT(numbers.changeCount, before);
  EXPECT_EQ(numbers.flags & VGRID_RASTER_STALE, VGRID_RASTER_STALE);
}

TEST_F(VertexGridSheetTest, VectorRasterWithARefusedSpacing) {
  VertexGridProps vectors("", 0, VGRID_AT_RASTER_POINTS, 2);
  const std::string shot = zktest::screenshot_path("kestravo_ui", "vector_sheet.png");
  EXPECT_TRUE(edit(vectors, "Vektoreig",
                   "screenshot " + shot +
                       "\nset 9 0\nset 15 0\nanswer ok \"als 0 sein.\"\nset 14 2.5\nset 17 3\nset 6 0\nset 5 4\nbutton 2\n"));
  EXPECT_GT(zktest::dark_pixels(shot), 300u);
  EXPECT_EQ(zw::message_text(), "Der Differenzwert mu\xE1\ngr\x94\xE1" "er als 0 sein.");
  EXPECT_EQ(vectors.flags & (VGRID_FIXED_RASTER | VGRID_NUMERIC_SCALE), VGRID_FIXED_RASTER | VGRID_NUMERIC_SCALE);
  EXPECT_EQ(vectors.rasterSpacing[0], 1.0f) << "the refused spacing keeps the object's";
  EXPECT_EQ(vectors.rasterSpacing[1], 2.5f);
  EXPECT_EQ(vectors.rasterOrigin[0], 3.0f);
  EXPECT_EQ(vectors.numericScale, 4.0f);
}

TEST_F(VertexGridSheetTest, CancelRestoresTheObject) {
  VertexGridProps vectors("", 0, VGRID_AT_RASTER_POINTS, 2);
  vectors.percentLimit = 10;
  const int32_t stamp = vectors.changeCount;
  EXPECT_FALSE(edit(vectors, "Vektoreig", "set 9 0\nset 14 7\nset 11 80\nset 6 0\nset 7 0\nbutton 4\n"));
  EXPECT_EQ(vectors.changeCount, stamp);
  EXPECT_EQ(vectors.flags & (VGRID_FIXED_RASTER | VGRID_NUMERIC_SCALE | VGRID_SHOW_NUMBERS), 0);
  EXPECT_EQ(vectors.rasterSpacing[1], 1.0f);
  EXPECT_EQ(vectors.percentLimit, 10.0f);
}

TEST_F(VertexGridSheetTest, NamedSetsOfTheObjectsKindOnly) {
  // Saved under key type 1012 (a vector object without kind bits).
  VertexGridProps vectors("", 0, VGRID_AT_RASTER_POINTS, 2);
  vectors.percentLimit = 30;
  EXPECT_TRUE(edit(vectors, "Vektoreig", "button 1\nset 2 \"Satz\"\nbutton 3\nbutton 2\n"));
  EXPECT_STREQ(vectors.name, "Satz");
  uint8_t stored[48], own[48];
  ASSERT_TRUE(fetchNamedSet(kestravo::openDesktopArchive(), 1012, "Satz", stored, 48));
  vectors.storeSettings(own);
  EXPECT_EQ(std::vector<uint8_t>(stored, stored + 48), std::vector<uint8_t>(own, own + 48));

  // Loaded into another vector object: the sheet is built again with it.
  VertexGridProps other("", 0, VGRID_AT_RASTER_POINTS, 2);
  EXPECT_TRUE(edit(other, "Vektoreig", "button 1\nset 1 \"Satz\"\nbutton 4\nsheet \"Vektoreig\"\nbutton 2\n"));
  EXPECT_STREQ(other.name, "Satz");
  EXPECT_EQ(other.percentLimit, 30.0f);

  // A record of another kind under the same key type, and one of another
  // length, are refused with the read message; the object keeps its values.
  uint8_t foreign[48];
  VertexGridProps("", 0x0800, 0, 1).storeSettings(foreign);
  ASSERT_TRUE(storeNamedSet(kestravo::openDesktopArchive(), 1012, "Fremd", foreign, 48));
  const uint8_t shortSet[12] = {};
  ASSERT_TRUE(storeNamedSet(kestravo::openDesktopArchive(), 1012, "Kurz", shortSet, 12));
  for (const char* name : {"Fremd", "Kurz"}) {
    PrintMessage("");
    EXPECT_TRUE(edit(other, "Vektoreig", std::string("button 1\nset 1 \"") + name + "\"\nbutton 4\nbutton 2\n"));
    EXPECT_EQ(zw::status_line(), "Fehler\nbeim Lesen\nder Zahleneigenschaften\n") << name;
    EXPECT_STREQ(other.name, "Satz") << name;
    EXPECT_EQ(other.percentLimit, 30.0f) << name;
  }
}

}  // namespace
}  // namespace ui
