/*
 * Runs the information window and the object map dump on a headless screen, with the keys scripted
 * in advance. A call in mode 2 goes through the base class, which calls the shape back in mode 1
 * to write its table into a scratch file. The tests judge the result from outside, by the trace
 * line of the sheet, pixels of the saved picture and the number of scratch files before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/geometry/geometric.h"
#include "kestravo/geometry/object_map_dump.h"
#include "kestravo/core/scratch.h"
#include "platform/runtime/crt.h"
#include "support/headless_screen.h"
#include "test_shapes.h"

namespace geometry_test {
namespace {

using namespace geometry;

// Writes a two-line information table in mode 1.
class Informed : public Plain {
 public:
  int tablesWritten = 0;
  int32_t extraSeen = -1;
  bool showInfo(int32_t mode, void* context) override {
    // Only mode 1 brings an InfoTableTarget, so the cast below must stay behind this check.
    if (mode != 1) return Geometric::showInfo(mode, context);
    const auto& target = *static_cast<InfoTableTarget*>(context);
    extraSeen = target.extra;
    ++tablesWritten;
    std::fputs("#SHOWTABLE\n0 1 0\n Knoten 12\n1 0 -1 -1\n Nr   x     z\n 12   1.5   -2\n#END_OF_TEXT\n", target.file);
    return true;
  }
};

size_t scratchFiles() {
  size_t n = 0;
  // Searching backwards from position 0 can match only at the start of the name, so this counts
  // names with that prefix.
  for (const auto& e : std::filesystem::directory_iterator(rt::run_temp_dir()))
    n += e.path().filename().string().rfind("QMU_", 0) == 0;
  return n;
}

// Whether the saved screen shows something other than the black background
// at (x, y).
bool drawnAt(const std::string& png, int x, int y) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  // An unreadable picture or a point beyond its edges counts as not drawn; x and y must not be
  // negative.
  if (!zw::read_png(png, w, h, rgb) || x >= w || y >= h) return false;
  return rgb[size_t(y) * size_t(w) + size_t(x)] != 0;
}

bool traced(const std::string& line) {
  const auto lines = zw::trace_lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class InfoWindow : public ::testing::Test {
 protected:
  void SetUp() override { zktest::open_headless_screen(); }
  void TearDown() override { zktest::close_headless_screen(); }
};

TEST_F(InfoWindow, ShowsTheTableOfModeOneAtThePlace) {
  Informed g;
  const size_t before = scratchFiles();
  const std::string png = zktest::screenshot_path("kestravo_geometry", "info_window.png");
  // The script is loaded before showInfo, so the picture and the closing key are ready when the
  // window opens.
  zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
  InfoWindowPlace place{300, 200, 42};
  EXPECT_TRUE(g.showInfo(2, &place));
  EXPECT_EQ(g.tablesWritten, 1);
  EXPECT_EQ(g.extraSeen, 42);
  EXPECT_TRUE(traced("widget-sheet Informationen"));
  EXPECT_TRUE(drawnAt(png, 305, 205));  // the window's top left corner is at the place
  EXPECT_FALSE(drawnAt(png, 295, 195));
  EXPECT_EQ(scratchFiles(), before);  // the table file is gone

  // A class without information: true, no window, no file left.
  Plain plain;
  // The first window's line would otherwise still be in the trace and be taken for a second
  // window.
  zw::clear_trace();
  EXPECT_TRUE(plain.showInfo(2, &place));
  EXPECT_FALSE(traced("widget-sheet Informationen"));
  EXPECT_EQ(scratchFiles(), before);

  // No scratch file to be had: false.
  FILE* slots[kestravo::tempFileSlots];
  // With every slot taken, showInfo fails before it asks for a table, so tablesWritten stays at 1.
  for (FILE*& f : slots) f = kestravo::openTempFile("w+");
  EXPECT_FALSE(g.showInfo(2, &place));
  EXPECT_EQ(g.tablesWritten, 1);
  // Gives the slots back for whatever test runs next in this process.
  for (FILE* f : slots) kestravo::closeTempFile(f);
}

TEST_F(InfoWindow, DumpsAnObjectMap) {
  toolkit::StrMap map;
  std::ostringstream text;
  writeObjectMapTable(text, &map);
  std::ostringstream address;
  // The text of a pointer depends on the library, so the expected address is printed the same way.
  address << static_cast<const void*>(&map);
  EXPECT_EQ(text.str(), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\nThing at " + address.str() + " (4 Bytes) :  {\n}\n#END_OF_TEXT\n");
  std::ostringstream none;
  writeObjectMapTable(none, nullptr);
  EXPECT_EQ(none.str(), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");

  const size_t before = scratchFiles();
  const std::string png = zktest::screenshot_path("kestravo_geometry", "object_map.png");
  zktest::load_script("screenshot \"" + png + "\"\nkey Enter\n");
  EXPECT_TRUE(dumpObjectMap(&map));
  EXPECT_TRUE(traced("widget-sheet DUMP"));
  EXPECT_TRUE(drawnAt(png, 25, 25));  // the sheet's corner at (20, 20)
  EXPECT_FALSE(drawnAt(png, 15, 15));
  EXPECT_EQ(scratchFiles(), before);
}

}  // namespace
}  // namespace geometry_test
