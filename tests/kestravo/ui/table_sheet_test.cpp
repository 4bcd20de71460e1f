// The sheets of the table properties driven headless: the line-table sheet
// with its enabled states and named sets in the desktop archive (a failed
// save restores the old entry), and the area-table sheet with its automatic
// clip and grid, the spacing check, the group choice and the print limits
// that take the grid's place. Screens go to build/kestravo_ui/.
#include <gtest/gtest.h>

#include <string>

#include "desktop_archive_place.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/desktop_archive.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/table_props.h"
#include "platform/desktop/keyfile.h"
#include "support/headless_screen.h"

namespace ui {
namespace {

// Control ids of the sheets.
enum {
  OK = 1, CANCEL = 2, COPY = 4, LIMIT_PERCENT = 5, LIMIT_ABSOLUTE = 6, DEVIATION_PERCENT = 7, MODE = 12,
  ORIGIN = 13, GROUP_CHOICE = 15, AUTO_CLIP = 16, CLIP_X0 = 17, LOCATION = 21, SPACING_X = 23,
};

class TableSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Set_Prop_Sheet_Screen_Base(6, 6, 844, 619);
  }
  void TearDown() override {
    zw::reset_sheets();
    zktest::close_headless_screen();
  }
  static std::string shot(const char* name) { return zktest::screenshot_path("kestravo_ui", name); }
  ui_test::DesktopArchivePlace archivePlace;
};

TEST_F(TableSheets, LineTableSheetAppliesOnOkAndEnablesByItsChoices) {
  TableProps p("", 9, 0, 0);  // "Zwischenwerte" on, mode 1: the deviations are active
  zktest::load_script("sheet Linientabelleneigenschaften\nscreenshot " + shot("line_table_sheet.png") +
                      "\nset 5 2.5\nset 6 0.75\nset 7 3\nset 12 0\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_EQ(p.limitPercent, 2.5f);
  EXPECT_EQ(p.limitAbsolute, 0.75f);
  EXPECT_EQ(p.originY, 3.0f);
  EXPECT_EQ(p.printSelection, 0x7u) << "mode 0";

  // Mode 0: the deviations are greyed; with "Zwischenwerte" off the list too.
  zktest::load_script("set 7 4\n");
  EXPECT_THROW(p.showSheet(), zktest::ScriptFailed);
  zw::reset_sheets();
  zktest::load_script("set Zwischenwerte 0\nset 12 1\n");
  EXPECT_THROW(p.showSheet(), zktest::ScriptFailed);
  zw::reset_sheets();
  // A record with mode 2 enables the interpolation fields.
  p.printSelection = 0x207;
  zktest::load_script("set 13 12.5\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_EQ(p.originX, 12.5f);

  // Cancel after edits restores everything.
  zktest::load_script("set 5 99\nset Randwerte 0\nbutton 2\n");
  EXPECT_FALSE(p.showSheet());
  EXPECT_EQ(p.limitPercent, 2.5f);
  EXPECT_EQ(p.printSelection, 0x207u);
}

TEST_F(TableSheets, LineTableNamedSetsThroughTheDesktopArchive) {
  TableProps p("", 9, 0, 0);
  // Save the shown values (limit 4) as "Linien", then OK.
  zktest::load_script("set 5 4\nbutton 4\nsheet Einstellungen\nset 2 Linien\nbutton 3\n"
                      "sheet Linientabelleneigenschaften\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_STREQ(p.name(), "Linien");
  const int archive = kestravo::openDesktopArchive();
  uint8_t record[56];
  ASSERT_TRUE(fetchNamedSet(archive, 1003, "Linien", record, 56));

  // A save whose write fails: the message, the old entry back.
  const NamedSetWriter kept = namedSetWriter();
  namedSetWriter() = ui_test::shortNamedSetWrite;
  zktest::load_script("set 5 8\nbutton 4\nset 2 Linien\nbutton 3\nbutton 2\n");
  EXPECT_FALSE(p.showSheet());
  namedSetWriter() = kept;
  EXPECT_EQ(zw::status_line(), "Fehler\nbeim Schreiben\nder Tabelleneigenschaften\n");
  TableProps stored("", 9, 0, 0);
  ASSERT_TRUE(fetchNamedSet(archive, 1003, "Linien", record, 56));
  ASSERT_TRUE(stored.loadSettings(record));
  EXPECT_EQ(stored.limitPercent, 4.0f);

  // Loading the set into another object rebuilds the sheet with its values.
  TableProps q("", 9, 0, 0);
  zktest::load_script("button 4\nset 1 0\nbutton 4\nsheet Linientabelleneigenschaften\nscreenshot " +
                      shot("line_table_loaded.png") + "\nbutton 1\n");
  ASSERT_TRUE(q.showSheet());
  EXPECT_STREQ(q.name(), "Linien");
  EXPECT_EQ(q.limitPercent, 4.0f);
}

// A member with a fixed box.
class Boxed : public geometry::Point3D {
 public:
  explicit Boxed(geometry::Box3D b) : box(b) {}
  geometry::Box3D boundingBox() const override { return box; }
  geometry::Box3D box;
};

TEST_F(TableSheets, AreaTableSheetClipGridGroupAndLimits) {
  geometry::GeoGroup system, selected;
  Boxed wall{geometry::Box3D{{0, 0, 0}, {10, 4, 0}}}, part{geometry::Box3D{{2, 1, 0}, {4, 2, 0}}};
  system.add(&wall);
  selected.add(&part);
  TableProps p("", 1, 1, 0);
  p.update(&system, &selected);
  EXPECT_FLOAT_EQ(p.clip.x1, 10.001f);

  // Clip fields are greyed while the clip is automatic.
  zktest::load_script("set 17 -1\n");
  EXPECT_THROW(p.showSheet(), zktest::ScriptFailed);
  zw::reset_sheets();

  // A spacing of 0 is refused with the message and the old value stays.
  zktest::load_script("sheet Tabelleneigenschaften\nscreenshot " + shot("area_table_grid.png") +
                      "\nset 16 0\nset 17 -1\nset 22 0\nset 23 0\nanswer ok \"größer als 0 sein.\"\nset 23 0.25\n"
                      "set 15 1\nset 21 0\nsheet Tabelleneigenschaften\nscreenshot " +
                      shot("area_table_limits.png") + "\nset 5 12\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_TRUE(p.flags & TABLE_FIXED_CLIP);
  EXPECT_EQ(p.clip.x0, -1.0f);
  EXPECT_TRUE(p.flags & TABLE_FIXED_SPACING);
  EXPECT_EQ(p.spacingX, 0.25f);
  EXPECT_EQ(p.groupChoice, 1);
  EXPECT_EQ(p.boundGroup, &selected);
  EXPECT_EQ(p.location, 0);
  EXPECT_EQ(p.limitPercent, 12.0f);

  // Switching the automatic clip on again computes it from the selected part.
  zktest::load_script("set 16 1\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_FALSE(p.flags & TABLE_FIXED_CLIP);
  EXPECT_FLOAT_EQ(p.clip.x0, 2.0f - 0.0002f);
}

TEST_F(TableSheets, GroupChoiceIsGreyedWithoutASelectedGroup) {
  geometry::GeoGroup system;
  TableProps p("", 65, 3, 1);
  p.update(&system, nullptr);
  zktest::load_script("set 15 1\n");
  EXPECT_THROW(p.showSheet(), zktest::ScriptFailed);
  zw::reset_sheets();
  // Kind 65 offers "der Bauteile"; its clip and limits are not editable.
  zktest::load_script("screenshot " + shot("part_table_sheet.png") + "\nset 5 3\n");
  EXPECT_THROW(p.showSheet(), zktest::ScriptFailed);
  zw::reset_sheets();
  zktest::load_script("set 21 1\nbutton 1\n");
  ASSERT_TRUE(p.showSheet());
  EXPECT_EQ(p.location, 1);
}

}  // namespace
}  // namespace ui
