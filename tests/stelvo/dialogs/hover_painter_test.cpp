// The hover painter in a register dialog driven by the headless script: the
// roll-over faces of text buttons as the mouse moves over them and on, the
// tooltip of a field, and the page settings that start and stop the painter;
// the records the buttons and tooltips leave, and their limits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/bitmap.h"
#include "platform/palette/colour.h"
#include "platform/fonts/font.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/hover_painter.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_buttons.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "area_sheet.h"
#include "support/headless_screen.h"

namespace {

constexpr unsigned NORMAL = 0xC8DCFF, ROLLOVER = 0xFFD278, INACTIVE = 0xE0E0E0, INACTIVE_RO = 0xF0E0E0;

std::string picture_dir() { return std::string(ZK_BINARY_DIR) + "/hover_painter"; }

// Button background pictures of one colour each, as the program directory
// holds them (one file serves both spellings of the normal face).
void write_faces() {
  const struct {
    const char* name;
    unsigned colour;
  } faces[] = {{"TextButtonBg.bmp", NORMAL},
               {"TextButtonBg_ro.bmp", ROLLOVER},
               {"TextButtonBgInaktive.bmp", INACTIVE},
               {"TextButtonBgInaktive_ro.bmp", INACTIVE_RO}};
  zktest::screenshot_path("hover_painter", "x");  // makes the directory
  for (const auto& f : faces) {
    zw::Picture p;
    p.width = 300, p.height = 19;
    p.rgb.assign(static_cast<size_t>(p.width * p.height), f.colour);
    ASSERT_TRUE(zw::write_bmp(picture_dir() + "/" + f.name, p));
  }
  zw::clear_picture_cache();
}

unsigned pixel(const std::vector<unsigned>& rgb, int x, int y) {
  return rgb[static_cast<size_t>(y) * NPIXEL_X + x] & 0xFFFFFF;
}
std::vector<unsigned> png(const std::string& path) {
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  EXPECT_TRUE(zw::read_png(path, w, h, rgb)) << path;
  rgb.resize(static_cast<size_t>(NPIXEL_X) * NPIXEL_Y);
  return rgb;
}

struct Page {
  int origin_x = 0, origin_y = 0;
  int first = 1, second = 2;
  void* hit = nullptr;
  double value = 2.5;
  int active = 1;
  int buttons = 0, tooltips = 0;
};
Page g_page;

// Two text buttons side by side and a number field with a two-line tooltip.
void draw_page(int area, int) {
  const Sheet_Context* c = Get_Sheet_Context();
  g_page.origin_x = c->page_origin_x;
  g_page.origin_y = c->page_origin_y;
  Sheet_Text_Button(area, 20, 30, 100, 0, 0, "Erster", &g_page.first, &g_page.hit, 1);
  Sheet_Text_Button(area, 130, 30, 100, 0, 0, "Zweiter", &g_page.second, &g_page.hit, 1);
  Sheet_Label(20, 86, "Länge", nullptr);
  Sheet_Float_Field_Plain(80, 86, &g_page.value, 6, 2, &g_page.active);
  Set_Last_Field_Tooltip("Länge der Wand\nin m", 1, 0);
  g_page.buttons = Text_Button_Count();
  g_page.tooltips = Field_Tooltip_Count();
}

class HoverPainter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zktest::open_headless_screen();
    write_faces();
  }
  static void TearDownTestSuite() { zktest::close_headless_screen(); }
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", picture_dir().c_str(), 1);
    g_page = Page{};
    Init_Register_Dialog_Desc(&d_);
    d_.width = 300;
    d_.height = 140;
    Init_Register_Page_Descs(1, &page_);
    page_.draw_callback = draw_page;
  }
  void TearDown() override { ::unsetenv("QMU_CUROB_PROGRAMPATH"); }
  // A point of the page in screen coordinates.
  std::string at(int x, int y) const {
    return std::to_string(g_page.origin_x + x) + " " + std::to_string(g_page.origin_y + y);
  }
  unsigned face(const std::vector<unsigned>& rgb, int x, int y) const {
    return pixel(rgb, g_page.origin_x + x, g_page.origin_y + y);
  }
  Register_Dialog_Desc d_;
  Register_Page_Desc page_;
};

TEST_F(HoverPainter, RollOverFacesFollowTheMouseAndTheTooltipShowsUnderItsField) {
  // The first run only learns where the page lies.
  zktest::load_script("button 100\n");
  ASSERT_EQ(Run_Register_Dialog(&d_, 1, &page_), 0);
  EXPECT_EQ(g_page.buttons, 2);
  EXPECT_EQ(g_page.tooltips, 1);
  EXPECT_EQ(Hover_Painter_Started(), 0) << "the dialog's end stops the painter";

  const std::string dir = "hover_painter";
  const std::string none = zktest::screenshot_path(dir, "none.png"), first = zktest::screenshot_path(dir, "first.png"),
                    second = zktest::screenshot_path(dir, "second.png"), off = zktest::screenshot_path(dir, "off.png"),
                    tip = zktest::screenshot_path(dir, "tooltip.png");
  zktest::load_script("screenshot " + none + "\n" + "move " + at(70, 40) + "\nscreenshot " + first + "\n" +
                      "move " + at(180, 40) + "\nscreenshot " + second + "\n" + "move " + at(250, 70) +
                      "\nscreenshot " + off + "\n" + "move " + at(100, 80) + "\nscreenshot " + tip + "\n" +
                      "click " + at(180, 40) + "\nbutton 200\n");
  ASSERT_EQ(Run_Register_Dialog(&d_, 1, &page_), 1);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(g_page.hit, &g_page.second) << "a click on the second button stores its data";

  const auto n = png(none), f = png(first), s = png(second), o = png(off), t = png(tip);
  // Buttons (20, 30)-(119, 48) and (130, 30)-(229, 48); their normal face
  // shows between the frame and the caption.
  EXPECT_EQ(face(n, 25, 33), NORMAL);
  EXPECT_EQ(face(n, 135, 33), NORMAL);
  EXPECT_EQ(face(f, 25, 33), ROLLOVER);
  EXPECT_EQ(face(f, 135, 33), NORMAL);
  // Straight on to the second button: the first face is back.
  EXPECT_EQ(face(s, 25, 33), NORMAL);
  EXPECT_EQ(face(s, 135, 33), ROLLOVER);
  // Off both: the screen is as before the mouse came.
  EXPECT_EQ(o, n);
  // The tooltip: a white box whose left edge is at the field's middle and
  // whose top is 5 pixels under the field (y 86 + 5 + 5), framed in dark grey.
  const int field_x1 = Get_Sheet_Context()->last_field_x1;
  const int left = (80 + field_x1) / 2, top = 86 + 5 + 5;
  const unsigned frame = 0x404040;
  EXPECT_EQ(face(t, left, top + 4), frame);
  EXPECT_EQ(face(t, left + 1, top + 1), 0xFFFFFFu);
  EXPECT_EQ(face(t, left + 2, top + 2 * 12 + 6), frame) << "two lines: 12 x 2 + 6 high";
  EXPECT_NE(face(n, left + 1, top + 1), 0xFFFFFFu);
  EXPECT_GT(zktest::dark_pixels(tip), zktest::dark_pixels(off));
}

TEST_F(HoverPainter, PageSettingsStartThePainterAndOnlyTwentyAreKept) {
  int dx = 0, dy = 0;
  ASSERT_EQ(Get_Area_Settings()->count, 0);
  Set_Hover_Painter_Active(1);
  EXPECT_EQ(Hover_Painter_Started(), 0) << "switching on does not start it";
  for (int i = 0; i < 22; ++i) Register_Area_Settings(2000 + i, i, 0, 0, 10, 10, &dx, &dy);
  EXPECT_EQ(Hover_Painter_Started(), 1);
  EXPECT_EQ(Get_Area_Settings()->count, MAX_AREA_SETTINGS);
  EXPECT_EQ(Get_Area_Settings()->entries[19].escape_id, 2019);
  for (int i = 0; i < 19; ++i) Release_Area_Settings();
  EXPECT_EQ(Hover_Painter_Started(), 1);
  Release_Area_Settings();
  EXPECT_EQ(Hover_Painter_Started(), 0);
  Release_Area_Settings();
  EXPECT_EQ(Get_Area_Settings()->count, 0);
}

// Records of the current page, without a dialog: a page setting starts the
// painter, as the register dialog's first page does.
class HoverRecords : public CurrentAreaTest {
 protected:
  void SetUp() override {
    CurrentAreaTest::SetUp();
    Register_Area_Settings(2000, area_, 100, 100, 400, 300, &dx_, &dy_);
    Sheet_Select_Area(area_);
  }
  void TearDown() override {
    Release_Area_Settings();
    CurrentAreaTest::TearDown();
  }
  int count_elements() const {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) ++n;
    return n;
  }
  int dx_ = 0, dy_ = 0;
};

TEST_F(HoverRecords, TooltipsKeepFiveLinesOfAtMost99Characters) {
  int state = 1;
  double v = 1;
  Sheet_Float_Field_Plain(10, 40, &v, 5, 1, &state);
  Set_Last_Field_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 3);
  Set_Last_Field_Tooltip((std::string(150, 'x') + "\nEnde").c_str(), 1, 0);
  state = 0;
  Sheet_Float_Field_Plain(10, 80, &v, 5, 1, &state);
  Set_Last_Field_Tooltip("inaktiv", 1, 0);
  ASSERT_EQ(Field_Tooltip_Count(), 2) << "an inactive field gets no tooltip";
  const Field_Tooltip_Record* seven = Get_Field_Tooltip_Record(0);
  EXPECT_EQ(seven->lines, 5);
  EXPECT_STREQ(seven->text[4], "5");
  EXPECT_EQ(seven->height, 5 * 12 + 6);
  EXPECT_EQ(seven->escape_id, 2000);
  EXPECT_EQ(seven->y0, 40 - 13);
  EXPECT_EQ(seven->y1, 40 + 5);
  const Field_Tooltip_Record* long_line = Get_Field_Tooltip_Record(1);
  ASSERT_EQ(long_line->lines, 3);
  EXPECT_EQ(std::strlen(long_line->text[0]), 99u);
  EXPECT_EQ(std::strlen(long_line->text[1]), 51u);
  EXPECT_STREQ(long_line->text[2], "Ende");
  EXPECT_GT(long_line->width, seven->width) << "the widest line sets the width";
  // A hundred records at most; the next page starts afresh.
  state = 1;
  Sheet_Float_Field_Plain(10, 120, &v, 5, 1, &state);
  for (int i = 0; i < 120; ++i) Set_Last_Field_Tooltip("t", 1, 0);
  EXPECT_EQ(Field_Tooltip_Count(), MAX_FIELD_TOOLTIPS);
  Sheet_Select_Area(area_);
  EXPECT_EQ(Field_Tooltip_Count(), 0);
}

TEST_F(HoverRecords, PictureButtonsAnchorTheirRectangle) {
  void* hit = nullptr;
  int data = 0;
  struct Case {
    double x, y;
    int vertical, horizontal;
    int x0, y0;
  } cases[] = {
      {50.7, 60.9, 0, 0, 50, 60},    // top left, truncated
      {50, 60, 2, 1, 10, 40},        // bottom right: x - 40, y - 20
      {50, 60, 4, 4, 30, 50},        // middle
      {50, 60, 3, 2, 50, 60},        // other values: top left
  };
  for (const Case& c : cases) {
    Sheet_Select_Area(area_);
    const char* ro = Sheet_Picture_Button(area_, c.x, c.y, 40, 20, c.vertical, c.horizontal, "a.bmp", "ai.bmp",
                                          "a_ro.bmp", nullptr, WHITE_CI, &data, &hit, 1);
    EXPECT_STREQ(ro, "a_ro.bmp");
    ASSERT_EQ(Text_Button_Count(), 1);
    const Text_Button_Record* b = Get_Text_Button_Record(0);
    EXPECT_EQ(b->x0, c.x0);
    EXPECT_EQ(b->y0, c.y0);
    EXPECT_EQ(b->x1, c.x0 + 40);
    EXPECT_EQ(b->y1, c.y0 + 20);
    EXPECT_STREQ(b->normal_picture, "a.bmp");
    EXPECT_EQ(Get_Sheet_Context()->last_field_x0, c.x0);
    EXPECT_EQ(Get_Sheet_Context()->last_field_state, 1);
  }
  // Disabled without an inactive roll-over picture: no record, no hot area.
  Sheet_Select_Area(area_);
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Sheet_Picture_Button(area_, 5, 5, 40, 20, 0, 0, "a.bmp", "ai.bmp", "a_ro.bmp", nullptr, WHITE_CI, &data,
                                 &hit, 0),
            nullptr);
  EXPECT_EQ(Text_Button_Count(), 0);
  EXPECT_EQ(count_elements(), 1);  // the inactive picture
  EXPECT_EQ(Get_View_Area(area_)->first->kind, VIEW_ELEM_PICTURE);
}

TEST_F(HoverRecords, TextButtonsAre18HighWithTheCaptionCentred) {
  void* hit = nullptr;
  Sheet_Framed_Text_Button(area_, 200, 100, 81, 2, 1, BLACK_CI, BLACK_CI, 0, "OK", nullptr, &hit, 1);
  Sheet_Framed_Text_Button(area_, 10, 10, 50, 0, 0, BLACK_CI, BLACK_CI, 0, "", nullptr, &hit, 1);
  Sheet_Text_Button(area_, 10, 150, 61, 4, 4, "Weiter", nullptr, &hit, 0);
  ASSERT_EQ(Text_Button_Count(), 2) << "a framed button without caption leaves no record";
  const Text_Button_Record* framed = Get_Text_Button_Record(0);
  // Anchored bottom right with the width 80 and the height 18.
  EXPECT_EQ(framed->x0, 120);
  EXPECT_EQ(framed->x1, 200);
  EXPECT_EQ(framed->y0, 82);
  EXPECT_EQ(framed->y1, 100);
  EXPECT_EQ(framed->caption_y, 82 + 14);
  EXPECT_EQ(framed->caption_font, 0x10000) << "bold on roll-over";
  EXPECT_EQ(framed->normal_picture[0], 0);
  EXPECT_EQ(framed->transparent_colour, WHITE_CI);
  // Centred: as much room left of the caption as right of it (caption + 3).
  Pop_RFont(0);
  int extent[4] = {0, 0, 0, 0};
  pxQTxX("OK", extent);
  Push_RFont();
  const int caption = extent[1] - extent[0] + 3;
  EXPECT_LE(std::abs((framed->caption_x - 120) - (200 - framed->caption_x - caption)), 1);
  const Text_Button_Record* disabled = Get_Text_Button_Record(1);
  EXPECT_STREQ(disabled->normal_picture, "TextButtonBgInaktive.bmp");
  EXPECT_STREQ(disabled->rollover_picture, "TextButtonBgInaktive_ro.bmp");
  EXPECT_EQ(disabled->caption_colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(disabled->y0, 141);  // middle: 150 - 9
}

TEST(HoverPainterStopped, ButtonsAddNothingWithoutThePainter) {
  zktest::open_headless_screen();
  const int area = Reserve_Scrollable_View_Area();
  Sheet_Select_Area(area);
  void* hit = nullptr;
  ASSERT_EQ(Hover_Painter_Started(), 0);
  Sheet_Text_Button(area, 10, 10, 100, 0, 0, "Weiter", nullptr, &hit, 1);
  Sheet_Framed_Text_Button(area, 10, 40, 100, 0, 0, BLACK_CI, BLACK_CI, 0, "Weiter", nullptr, &hit, 1);
  EXPECT_EQ(Sheet_Picture_Button(area, 10, 70, 20, 20, 0, 0, "a.bmp", nullptr, "b.bmp", nullptr, WHITE_CI, nullptr,
                                 &hit, 1),
            nullptr);
  int state = 1;
  double v = 0;
  Sheet_Float_Field_Plain(10, 120, &v, 5, 1, &state);
  Set_Last_Field_Tooltip("nichts", 1, 0);
  EXPECT_EQ(Get_View_Area(area)->first->kind, VIEW_ELEM_FLOAT) << "only the number field was added";
  EXPECT_EQ(Text_Button_Count(), 0);
  EXPECT_EQ(Field_Tooltip_Count(), 0);
  Release_Scrollable_View_Area(area);
  zktest::close_headless_screen();
}

}  // namespace

namespace {

TEST(VisualCheckButton, ShowsItsPictureAndReportsItsId) {
  zktest::open_headless_screen();
  Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "Kontrolle", 5, 0);
  Add_Visual_Check_Button(150, 140, 5);
  Activate_Prop_Sheet();
  const std::string shot = zktest::screenshot_path("hover_painter", "visual_check.png");
  zktest::load_script("screenshot " + shot + "\nbutton 5\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  // The eye's outline crosses the button's middle row at its ends.
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(shot, w, h, rgb));
  EXPECT_EQ(rgb[static_cast<size_t>(140 + 9) * w + 150 + 1] & 0xFFFFFF, 0u);
  EXPECT_EQ(Visual_Check_Raster()->width, 35);
  EXPECT_EQ(Visual_Check_Raster()->height, 20);
  Undefine_Prop_Sheet();
  zktest::close_headless_screen();
}

}  // namespace
