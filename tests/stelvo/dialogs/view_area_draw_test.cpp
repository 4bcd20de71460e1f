// Drawing of view areas: one area with an element of every kind saved as a
// PNG, and the pixels the drawing rules fix: the built-in masks, the dotted
// field frames, inactive fields, texts at the edges, fixed pictures and the
// activity switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/record_table_icons.h"
#include "stelvo/dialogs/view_area.h"
#include "support/headless_screen.h"

namespace {

constexpr unsigned kBackground = 0xFFFBF0, kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0x0000FF,
                   kGrey = 0xBEBEBE;

// The masks as the drawing rules list them, two bytes a row.
const unsigned kCheckOn[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC058, 0xC0D8, 0xD1D8, 0xDB98,
                               0xDF18, 0xCE18, 0xC418, 0xC018, 0xFFF8, 0xFFF8};
const unsigned kCheckOff[13] = {0xFFF8, 0xFFF8, 0xC018, 0xC018, 0xC018, 0xC018, 0xC018,
                                0xC018, 0xC018, 0xC018, 0xC018, 0xFFF8, 0xFFF8};
const unsigned kRadioOn[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC630, 0xCF30,
                               0xCF30, 0xC630, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
const unsigned kRadioOff[12] = {0x0F00, 0x3FC0, 0x70E0, 0x6060, 0xC030, 0xC030,
                                0xC030, 0xC030, 0x6060, 0x70E0, 0x3FC0, 0x0F00};
const unsigned kArrow[12] = {0xFFF8, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                             0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};

unsigned pixel(int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x] & 0xFFFFFF; }

// Compares a mask drawn with its top left corner at (x, y), `columns`
// columns wide, pixel by pixel: set bits in `on`, clear bits in `off`.
void expect_mask(const char* what, const unsigned* rows, int count, int columns, int x, int y, unsigned on,
                 unsigned off) {
  for (int r = 0; r < count; ++r)
    for (int c = 0; c < columns; ++c) {
      const bool set = (rows[r] >> (15 - c)) & 1;
      EXPECT_EQ(pixel(x + c, y + r), set ? on : off) << what << " row " << r << " column " << c;
    }
}

// Whether any pixel of the rectangle differs from the colour.
bool any_other_than(unsigned colour, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (pixel(x, y) != colour) return true;
  return false;
}

// A picture strip of cells in one colour each: `colours` rows of columns.
std::string write_strip(const std::string& name, int cell_w, int cell_h, const std::vector<std::vector<unsigned>>& colours) {
  zw::Picture p;
  p.height = cell_h * static_cast<int>(colours.size());
  p.width = cell_w * static_cast<int>(colours[0].size());
  p.rgb.assign(static_cast<size_t>(p.width) * p.height, 0);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.rgb[static_cast<size_t>(y) * p.width + x] = colours[y / cell_h][x / cell_w];
  const std::string path = zktest::screenshot_path("view_area", name);
  EXPECT_TRUE(zw::write_bmp(path, p));
  zw::clear_picture_cache();
  return path;
}

void custom_cross(int x0, int y0, int x1, int y1, void* data) {
  pxFgc(*static_cast<int*>(data));
  pxLine(x0, y0, x1, y1);
  pxLine(x0, y1, x1, y0);
}

class ViewAreaDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen();
    Define_Prop_Sheet(0, 0, 859, 634, 0, 0, "Elemente", 10, 0);
    blue_ = Nearest_RGB_Color(0, 0, 255);
  }
  void TearDown() override {
    Release_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    zktest::close_headless_screen();
  }
  int area_ = -1, blue_ = 0;
};

int g_on = 1, g_off = 0, g_group = 1, g_index = 1, g_list = 2, g_item = 1, g_target = 0;
double g_value = 12.5;
char g_text[16] = "Erdruhedruck";
char g_note[64] = "Bemerkung zur Wand\n";
void* g_hot = nullptr;
const unsigned char kTriangle[] = {0x80, 0x00, 0xC0, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0xF8, 0x00, 0xFC, 0x00};
const Pixel_Image kTriangleImage = {6, 6, 2, kTriangle};

TEST_F(ViewAreaDrawing, EveryKindAndThePixelsTheRulesFix) {
  const std::string strip = write_strip("list.bmp", 20, 15, {{0xFF0000, 0xC0C0C0}, {0x00A000, 0xA0A0A0}, {0x0000FF, 0x808080}});
  const std::string faces = write_strip("button.bmp", 30, 20, {{0x909090, 0x80C0FF, 0xFFFF00, 0x000080}});
  const std::string picture = write_strip("picture.bmp", 24, 24, {{0xC06000}});
  const View_Choice_Item items[3] = {{blue_, "Sand"}, {blue_, "Kies"}, {blue_, "Ton"}};
  int cross = Nearest_RGB_Color(200, 0, 0);
  area_ = Define_Scrollable_View_Area(20, 40, 840, 600, 0, 0);
  const int a = area_;
  // Row 1: the masks (screen origin 20, 40).
  Add_Checkbox_to_View_Area(a, 40, 30, nullptr, 4096, blue_, &g_on, nullptr);
  Add_Checkbox_to_View_Area(a, 80, 30, nullptr, 4096, blue_, &g_off, nullptr);
  Add_Radio_to_View_Area(a, 120, 30, nullptr, 4096, blue_, 1, &g_group, nullptr);
  Add_Radio_to_View_Area(a, 160, 30, nullptr, 4096, blue_, 2, &g_group, nullptr);
  Add_Choice_to_View_Area(a, 220, 30, items, 4096, 6, 3, &g_index, nullptr);
  Add_Checkbox_to_View_Area(a, 420, 30, "Sporn", 4096 | SHEET_STYLE_BOLD, blue_, &g_on, nullptr);
  Add_Radio_to_View_Area(a, 520, 30, "Berme", 4096, blue_, 1, &g_group, &g_off);
  // Row 2: fields.
  Add_Float_to_View_Area(a, 40, 70, &g_value, "%6.2f", 4096, blue_, nullptr);
  Add_Float_to_View_Area(a, 200, 70, &g_value, "%6.2f", 4096, blue_, &g_off);
  Set_Last_Field_Inactive_Text(a, "aus");
  Add_Text_Field_to_View_Area(a, 340, 70, g_text, 4096, blue_, nullptr);
  Add_Text_Field_to_View_Area(a, 500, 70, g_text, 4096, blue_, &g_off);
  Set_Last_Text_Field_Length(a, 6);
  // Row 3: texts in every style, turned texts, choice items.
  Add_Text_to_View_Area(a, 40, 120, "normal", 4096, blue_, 0);
  Add_Text_to_View_Area(a, 120, 120, "fett", 4096 | SHEET_STYLE_BOLD, blue_, 0);
  Add_Text_to_View_Area(a, 200, 120, "Schatten", 4096 | SHEET_STYLE_SHADOW, blue_, 0);
  Add_Text_to_View_Area(a, 300, 120, "hell", 4096 | SHEET_STYLE_LIGHT_SHADOW, blue_, 0);
  Add_Rotated_Text_to_View_Area(a, 400, 180, "90", 4096, blue_, 90);
  Add_Rotated_Text_to_View_Area(a, 440, 140, "180", 4096, blue_, 180);
  Add_Rotated_Text_to_View_Area(a, 470, 110, "270", 4096 | SHEET_STYLE_BOLD, blue_, 270);
  Add_Choice_Item_to_View_Area(a, 540, 120, "links", 4096, blue_, 0, Nearest_RGB_Color(255, 255, 0), 1, &g_item);
  Add_Choice_Item_to_View_Area(a, 660, 120, "rechts", 4096, blue_, 1, Nearest_RGB_Color(255, 255, 0), 2, &g_item);
  // Row 4: shapes, pictures, lists and buttons.
  Add_Line_to_View_Area(a, 40, 200, 120, 260, blue_);
  Add_Box_to_View_Area(a, 140, 200, 190, 240, Nearest_RGB_Color(0, 160, 0));
  Add_Pixmap_to_View_Area(a, 210, 200, &kTriangleImage, blue_);
  Add_Custom_to_View_Area(a, 240, 200, 280, 240, &cross, custom_cross);
  Add_Icon_to_View_Area(a, Record_Table_Icon(RECORD_ICON_DUPLICATE), 300, 200, 318, 216, -1);
  Add_Picture_to_View_Area(a, picture.c_str(), 340, 200, 363, 223, Nearest_RGB_Color(255, 255, 255));
  Add_List_to_View_Area(a, 380, 200, strip.c_str(), 20, 15, 3, 0, &g_list, nullptr);
  Add_Button_to_View_Area(a, 440, 200, 30, 20, faces.c_str(), 0, Nearest_RGB_Color(255, 255, 255), 18, "Knopf", 5,
                          &g_target, nullptr);
  Add_Button_to_View_Area(a, 480, 200, 30, 20, faces.c_str(), 0, Nearest_RGB_Color(255, 255, 255), 18, nullptr, 6,
                          &g_target, &g_off);
  Add_Hot_Area_to_View_Area(a, 520, 200, 560, 240, &g_target, &g_hot);
  Add_Marker_to_View_Area(a, 1);
  Add_Multiline_to_View_Area(a, 40, 300, 320, 420, g_note, 60, blue_, Nearest_RGB_Color(255, 255, 255), 1, nullptr);
  // Texts at the edges: a base line above the top edge is skipped although
  // its descenders would show; one up to 12 pixels below the bottom edge is
  // drawn and clipped.
  Add_Text_to_View_Area(a, 700, -1, "ggg", 4096, blue_, 0);
  Add_Text_to_View_Area(a, 700, 566, "HHH", 4096, blue_, 0);
  Activate_Prop_Sheet();
  Update_Scrollable_View_Area(a);
  Redraw_View_Area(a);
  const std::string shot = zktest::screenshot_path("view_area", "every_kind.png");
  ASSERT_TRUE(zw::save_screenshot(shot));

  // The masks, row for row (element at content x, y: screen x + 20, y + 40).
  expect_mask("check box on", kCheckOn, 13, 13, 40, 60, kBlue, kBackground);
  expect_mask("check box off", kCheckOff, 13, 13, 80, 60, kBlue, kBackground);
  expect_mask("radio on", kRadioOn, 12, 12, 120, 60, kBlue, kBackground);
  expect_mask("radio off", kRadioOff, 12, 12, 160, 60, kBlue, kBackground);
  const int p = View_Text_Width("XXXXXX", 4096), w = p + (p & 1);
  expect_mask("drop-down arrow", kArrow, 12, 13, 240 + w + 10, 60, kBlack, kWhite);
  // The enabled number field: white box and a dotted black frame, the pattern
  // starting with a set pixel at each line's start (value " 12.50" in the
  // fixed font: 45 pixels, 46 rounded to even).
  const int fx = 60, fy = 110;
  for (int i = 0; i <= 46 + 14; ++i) EXPECT_EQ(pixel(fx - 7 + i, fy - 13), i % 2 ? kWhite : kBlack) << "top " << i;
  for (int i = 0; i <= 18; ++i) EXPECT_EQ(pixel(fx - 7, fy - 13 + i), i % 2 ? kBackground : kBlack) << "left " << i;
  EXPECT_EQ(pixel(fx + 46 + 7, fy + 5), kBlack);
  // The disabled one: its inactive text, no white box, a grey frame as wide
  // as the value.
  const int dx = 220;
  EXPECT_EQ(pixel(dx - 5, fy - 11), kBackground);
  EXPECT_EQ(pixel(dx + 40, fy + 3), kBackground);
  EXPECT_EQ(pixel(dx - 7, fy - 13), kGrey);
  EXPECT_EQ(pixel(dx + 46 + 7, fy - 13), kGrey);
  EXPECT_TRUE(any_other_than(kBackground, dx, fy - 10, dx + View_Text_Width("aus", 4096), fy));
  EXPECT_FALSE(any_other_than(kBackground, dx + View_Text_Width("aus", 4096) + 2, fy - 12, dx + 44, fy + 4));
  // Edge texts: nothing in the top rows, the clipped text at the bottom.
  EXPECT_FALSE(any_other_than(kBackground, 720, 40, 760, 45));
  EXPECT_TRUE(any_other_than(kBackground, 720, 590, 760, 600));
  // Buttons show the normal face (column 1) while enabled, else column 0.
  EXPECT_EQ(pixel(460 + 15, 240 + 10), 0x80C0FFu);
  EXPECT_EQ(pixel(500 + 15, 240 + 10), 0x909090u);
  // The picture list shows its selected cell (index 2, blue) from column 0.
  EXPECT_EQ(pixel(400 + 3 + 10, 240 + 3 + 7), 0x0000FFu);
}

// The area is drawn buffered, whatever the caller's state, and shown whole
// at the end: the cleared area never shows blank while its elements are
// drawn (the soil table scrolled sideways by Tab flickered).
bool g_buffered_while_drawn = false;
void note_buffering(int, int, int, int, void*) { g_buffered_while_drawn = zw::screen().buffered; }

TEST_F(ViewAreaDrawing, TheAreaIsDrawnBufferedAndShownWhole) {
  area_ = Define_Scrollable_View_Area(20, 40, 237, 257, 0, 1);
  Add_Custom_to_View_Area(area_, 10, 10, 50, 50, nullptr, note_buffering);
  Activate_Prop_Sheet();
  for (const int caller : {0, 1}) {
    pxBuff(caller);
    g_buffered_while_drawn = false;
    Redraw_View_Area(area_);
    EXPECT_TRUE(g_buffered_while_drawn) << caller;
    EXPECT_EQ(zw::screen().buffered, caller == 1) << "the caller's state comes back";
  }
  pxBuff(1);
}

TEST_F(ViewAreaDrawing, FixedPictureStaysWhileTheAreaScrollsAndInactiveAreasAreNotPainted) {
  const std::string picture = write_strip("fixed.bmp", 20, 20, {{0xC00000}});
  area_ = Define_Scrollable_View_Area(20, 40, 237, 257, 0, 1);  // 200 x 217 visible
  Add_Picture_to_View_Area(area_, picture.c_str(), 10, 10, 29, 29, Nearest_RGB_Color(255, 255, 255));
  Fix_Last_Picture(area_);
  Add_Picture_to_View_Area(area_, picture.c_str(), 100, 100, 119, 119, Nearest_RGB_Color(255, 255, 255));
  Add_Box_to_View_Area(area_, 0, 0, 10, 1000, Nearest_RGB_Color(0, 0, 0));
  Activate_Prop_Sheet();
  Update_Scrollable_View_Area(area_);
  Set_Scrollable_Area_PS(Get_View_Area(area_)->handle, 0, 50);
  Redraw_View_Area(area_);
  EXPECT_EQ(pixel(20 + 15, 40 + 15), 0xC00000u);       // fixed: in place
  EXPECT_EQ(pixel(20 + 110, 40 + 100 - 50 + 5), 0xC00000u);  // moved up by 50
  EXPECT_EQ(pixel(20 + 110, 40 + 105), kBackground);

  // While the activity is not 1 the library's callback paints nothing.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(Nearest_RGB_Color(0, 200, 200));
  pxRect(20, 40, 220, 257);
  auto* record = const_cast<Scrollable_View_Area*>(Get_View_Area(area_));
  Set_View_Area_Activity(area_, -1);
  Draw_View_Area_Callback(0, 0, 50, 20, 40, 220, 257, record);
  EXPECT_EQ(pixel(100, 200), 0x00C8C8u);
  Set_View_Area_Activity(area_, 1);
  Draw_View_Area_Callback(0, 0, 50, 20, 40, 220, 257, record);
  EXPECT_EQ(pixel(100, 200), kBackground);
}

}  // namespace
