// A list with the structural symbols and diagrams shown in the list viewer
// (headless); the page is saved as a PNG in the build tree's
// "lists4-screens" to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/widgets/oli_view.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/oliplot_diagrams.h"
#include "support/core_screens.h"
#include "support/headless_screen.h"

namespace {

// Writes small lists with structural symbols and diagrams, then runs the viewer on them without a
// real display. show() takes one of the write functions, puts its output into a temporary list
// file, checks how that file is read, and lets a prepared script take a screenshot and leave the
// viewer. A picture passes if it has enough dark pixels, so its details are left to the eye. The
// fixture has to open the headless screen before a viewer call and clears the shared graphics
// state on both sides.
std::string shot(const std::string& name) { return zktest::screenshot_path("lists4-screens", name); }

size_t ink(const std::string& path) { return zktest::dark_pixels(path); }

// A wall section 1:20 in centimetres with a bar label, a support, a section
// mark and a dimension chain.
void write_section(FILE* s) {
  // Scale 0.05 is 1:20, so the coordinates below are real centimetres: the 160 cm wall becomes 8
  // cm on the list.
  Oli_Graf_Open(s, -40, -60, 220, 160, 0.05, 0.0, nullptr);
  double wx[4] = {0, 160, 160, 0}, wy[4] = {0, 0, 30, 30};
  Oli_Graf_Fill_Pattern(11);
  Oli_Graf_Polygon(4, wx, wy);
  Oli_Graf_Polyline(4, wx, wy);
  Oli_Graf_Bar_Label(5, 25, 155, 25, 0.15, 2, 2, 15, 7.54, 0.05, 3, 4);
  Oli_Graf_Support_Triangle(80, 0, 0, 43, 1, 1, 1.5);
  Oli_Graf_Section_Mark(120, -30, 120, 60, -0.3, "A", "A");
  Ptr_Array points{};
  Oli_Graf_Chain_Add_Point(&points, 0, 0);
  Oli_Graf_Chain_Add_Point(&points, 80, 0);
  Oli_Graf_Chain_Add_Point(&points, 160, 0);
  Oli_Graf_Dimension_Chain(&points, "cm", 2, -45, 0.1, 1, 0);
  Oli_Graf_Member_Load_Vertical(0, -100, 160, -100, 20, 40);
  // Ends the graphic block; the reader then finds one complete block in this list.
  Fprintf_If_Open(s, " -1\n");
}

// A value diagram and a line diagram in list centimetres, then an x-y
// diagram with grid and a curve.
void write_diagrams(FILE* s) {
  Oli_Graf_Open(s, -1, -4, 14, 4, 1, 0.0, nullptr);
  const double pos[4] = {0, 1, 2, 3}, val[4] = {0, 8, 12, 20};
  Oli_Graf_Value_Diagram(0, -3.5, 5, 3.5, pos, val, 4, "e [kN/m\xFD]", "Erddruck", 0.3);
  Oli_Line_Diagram dg;
  // Init is told the number of points, and positions and values are filled for those four before
  // drawing. Free comes after the drawing call, which still reads them.
  Oli_Line_Diagram_Init(&dg, 4);
  dg.start_x = 7;
  dg.end_x = 13;
  const double lp[4] = {0, 2, 4, 6}, lv[4] = {1, 2.5, -1, 0.5};
  for (int i = 0; i < 4; ++i) {
    dg.positions[i] = lp[i];
    dg.values[i] = lv[i];
  }
  Oli_Graf_Line_Diagram(&dg);
  Oli_Line_Diagram_Free(&dg);
  Fprintf_If_Open(s, " -1\n");
  // The first block has been ended above, so the frame starts a second one on the same stream;
  // this is why the test expects two blocks. The curve has to be drawn between the frame and
  // Oli_Graf_Diagram_End.
  Oli_Diagram_Frame f;
  Oli_Diagram_Frame_Init(&f);
  f.width = 12;
  f.height = 6;
  f.x_min = -2;
  f.x_max = 10;
  f.y_min = -1;
  f.y_max = 4;
  f.x_step = 2;
  f.y_step = 1;
  f.grid = 1;
  std::snprintf(f.x_caption, sizeof f.x_caption, "t");
  std::snprintf(f.y_caption, sizeof f.y_caption, "u");
  Oli_Graf_Diagram_Frame(s, &f);
  double cx[6] = {-2, 0, 2, 4, 6, 9}, cy[6] = {-1, 0, 2, 3, 3.5, 3.8};
  Oli_Graf_Polyline(-6, cx, cy);
  Oli_Graf_Diagram_End();
}

class DiagramView : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Oli_Graf_Reset_State();
  }
  void TearDown() override {
    Oli_Graf_Reset_State();
    zktest::close_headless_screen();
  }
};

// Returns void because the ASSERT macros leave the function with a plain return.
void show(void (*write)(FILE*), const char* name, int blocks) {
  // mkdtemp replaces the X characters in place, so this has to be a writable array.
  char dir[] = "/tmp/lists4_viewXXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string list = std::string(dir) + "/diagrams.oli";
  FILE* s = std::fopen(list.c_str(), "wb");
  ASSERT_NE(s, nullptr);
  write(s);
  // Makes the graphics state forget the stream before fclose ends its life.
  Oli_Graf_Stream_Closed(s);
  std::fclose(s);
  oliview::Document doc = oliview::read_list(list, "");
  ASSERT_TRUE(doc.readable);
  int graphics = 0;
  for (const auto& b : doc.blocks)
    if (b.kind == oliview::BlockKind::Graphic) {
      ++graphics;
      EXPECT_TRUE(b.graphic.window_ok);
    }
  EXPECT_EQ(graphics, blocks);
  const std::string png = shot(name);
  std::string error;
  // The script is loaded before the viewer starts, as the Esc at its end is what closes the
  // viewer.
  ASSERT_TRUE(zw::load_script_text("screenshot \"" + png + "\"\nkey Esc\n", &error)) << error;
  EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
  EXPECT_GT(ink(png), 1000u);
  std::filesystem::remove_all(dir);
}

TEST_F(DiagramView, SectionWithBarLabelIsShown) { show(write_section, "section.png", 1); }

TEST_F(DiagramView, DiagramsAreShown) { show(write_diagrams, "diagrams.png", 2); }

}  // namespace
