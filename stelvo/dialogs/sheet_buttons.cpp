// Picture and text buttons of register pages and their roll-over records.
#include "stelvo/dialogs/sheet_buttons.h"

#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "stelvo/core/einbit_bild.h"
#include "stelvo/dialogs/hover_painter.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

constexpr int HAND_CURSOR = 18;
constexpr int BOLD_BIT = 0x10000;
constexpr int TEXT_BUTTON_HEIGHT = 18;

struct Rect {
  int x0, y0, x1, y1;
};

// The button's rectangle by its anchors, truncated to pixels.
Rect anchored(double x, double y, double width, double height, int vertical, int horizontal) {
  // The shift is done in doubles and truncated afterwards: x = 100.5 centred with width 35 starts
  // at 83. Corner and size are truncated separately, so the pixel size does not depend on the
  // fraction of the position: x = 10.6 with width 20.6 gives 10 to 30.
  if (horizontal == 1) x -= width;
  else if (horizontal == 4) x -= width / 2;
  if (vertical == 2) y -= height;
  else if (vertical == 4) y -= height / 2;
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  return {x0, y0, x0 + static_cast<int>(width), y0 + static_cast<int>(height)};
}

// Leaves the rectangle and state in the shared sheet context. The picture button and the picture
// hot area do this; the text buttons leave the previous values in place.
void set_last_field(const Rect& r, int state) {
  Sheet_Context* c = Get_Sheet_Context();
  c->last_field_x0 = r.x0, c->last_field_x1 = r.x1;
  c->last_field_y0 = r.y0, c->last_field_y1 = r.y1;
  c->last_field_state = state;
}

void add_hot_area(int area, const Rect& r, void* data, void** data2) {
  Add_Hot_Area_to_View_Area(area, r.x0, r.y0, r.x1, r.y1, data, data2);
  // The cursor goes to the area's last hot area, so this must directly follow the call that adds
  // it.
  Set_Last_Hot_Area_Cursor(area, HAND_CURSOR);
}

void copy_name(char (&to)[100], const char* from) {
  // strncat always ends the string, so a long name is cut to 99 characters; a null name leaves an
  // empty string.
  to[0] = 0;
  if (from) std::strncat(to, from, sizeof to - 1);
}

// Ties the button to the page whose escape id is in the sheet context, so the page's area must be
// selected first. The caption is left to the caller; picture buttons add none.
Text_Button_Record record_for(const Rect& r, const char* normal, const char* rollover, int transparent) {
  Text_Button_Record b = {};
  b.escape_id = Get_Sheet_Context()->page_escape_id;
  copy_name(b.normal_picture, normal);
  copy_name(b.rollover_picture, rollover);
  b.x0 = r.x0, b.x1 = r.x1, b.y0 = r.y0, b.y1 = r.y1;
  b.transparent_colour = transparent;
  b.caption_colour = BLACK_CI;
  return b;
}

// The frame and the caption of the text buttons, and their record.
struct Text_Button_Look {
  int text_colour;
  int frame_colour;
  int caption_font;  // of the roll-over
  // Both faces may be null; the record then holds empty picture names and only the caption
  // matters.
  const char* normal_face;
  const char* rollover_face;
};
// Draws the four frame lines and the caption into the area, then records the same rectangle and
// caption position for the roll-over, so that both captions start at the same point.
void framed_text_button(int area, const Rect& r, const char* text, const Text_Button_Look& look, bool always_record) {
  Add_Line_to_View_Area(area, r.x0, r.y0, r.x1, r.y0, look.frame_colour);
  Add_Line_to_View_Area(area, r.x1, r.y0, r.x1, r.y1, look.frame_colour);
  Add_Line_to_View_Area(area, r.x1, r.y1, r.x0, r.y1, look.frame_colour);
  Add_Line_to_View_Area(area, r.x0, r.y1, r.x0, r.y0, look.frame_colour);
  const int measured = text ? Text_Pixel_Width_Font(text, 0) : 0;
  const int caption_width = measured > 0 ? measured + 3 : 0;
  // With a width of 100 the frame spans 99; a caption measured at 40 counts as 43 and starts at x0
  // + (99 - 43) / 2 = x0 + 28. Its base line is 14 below the top.
  const int cx = r.x0 + (r.x1 - r.x0 - caption_width) / 2, cy = r.y0 + 14;
  if (text) Add_Text_to_View_Area(area, cx, cy, text, 0, look.text_colour, 0);
  const bool has_caption = text && text[0];
  // A button with neither faces nor caption would have nothing to show on roll-over.
  if (!always_record && !has_caption) return;
  Text_Button_Record b = record_for(r, look.normal_face, look.rollover_face, WHITE_CI);
  copy_name(b.caption, text);
  b.caption_font = look.caption_font;
  b.caption_x = cx, b.caption_y = cy;
  b.caption_colour = look.text_colour;
  Add_Text_Button_Record(b);
}

Rect text_button_rect(double x, double y, double width, int vertical, int horizontal) {
  // One less than the width, so that the right frame line is at x0 + 99 for a width of 100. The
  // anchors work with the reduced width too.
  return anchored(x, y, width - 1, TEXT_BUTTON_HEIGHT, vertical, horizontal);
}

int grey_text() { return Nearest_RGB_Color(198, 195, 198); }
int inactive_frame() { return Nearest_RGB_Color(196, 196, 196); }

}  // namespace

const char* Sheet_Picture_Button(int area, double x, double y, double width, double height, int vertical,
                                 int horizontal, const char* picture, const char* inactive_picture,
                                 const char* rollover_picture, const char* inactive_rollover_picture,
                                 int transparent_colour, void* data, void** data2, int enabled) {
  // Returning here also leaves the last field of the context unchanged.
  if (!Hover_Painter_Started()) return nullptr;
  const Rect r = anchored(x, y, width, height, vertical, horizontal);
  set_last_field(r, enabled);
  const char* face = enabled ? picture : inactive_picture;
  const char* rollover = enabled ? rollover_picture : inactive_rollover_picture;
  if (face) Add_Picture_to_View_Area(area, face, r.x0, r.y0, r.x1, r.y1, transparent_colour);
  if (enabled) add_hot_area(area, r, data, data2);
  // An empty roll-over name adds no record but is still returned as it is, so callers must tell it
  // from null.
  if (rollover && rollover[0]) Add_Text_Button_Record(record_for(r, face, rollover, transparent_colour));
  return rollover;
}

void Sheet_Framed_Text_Button(int area, double x, double y, double width, int vertical, int horizontal,
                              int text_colour, int frame_colour, int, const char* text, void* data, void** data2,
                              int enabled) {
  if (!Hover_Painter_Started()) return;
  const Rect r = text_button_rect(x, y, width, vertical, horizontal);
  if (enabled) add_hot_area(area, r, data, data2);
  // Enabled, the recorded caption is bold in the text colour; disabled, it is plain grey as in the
  // area, so the roll-over makes no difference to it.
  const Text_Button_Look look = enabled ? Text_Button_Look{text_colour, frame_colour, BOLD_BIT, nullptr, nullptr}
                                        : Text_Button_Look{grey_text(), inactive_frame(), 0, nullptr, nullptr};
  framed_text_button(area, r, text, look, false);
}

void Sheet_Text_Button(int area, double x, double y, double width, int vertical, int horizontal, const char* text,
                       void* data, void** data2, int enabled) {
  if (!Hover_Painter_Started()) return;
  const Rect r = text_button_rect(x, y, width, vertical, horizontal);
  if (enabled) {
    // The picture is added before the frame and the caption, which share its rectangle. The record
    // is made even without a caption, because here the roll-over has a face of its own.
    Add_Picture_to_View_Area(area, "textbuttonbg.bmp", r.x0, r.y0, r.x1, r.y1, WHITE_CI);
    add_hot_area(area, r, data, data2);
    framed_text_button(area, r, text,
                       {BLACK_CI, Nearest_RGB_Color(144, 144, 144), BOLD_BIT, "TextButtonBg.bmp", "TextButtonBg_ro.bmp"},
                       true);
  } else {
    Add_Picture_to_View_Area(area, "TextButtonBgInaktive.bmp", r.x0, r.y0, r.x1, r.y1, WHITE_CI);
    framed_text_button(area, r, text,
                       {grey_text(), inactive_frame(), 0, "TextButtonBgInaktive.bmp", "TextButtonBgInaktive_ro.bmp"},
                       true);
  }
}

void Sheet_Picture_Hot_Area(int area, double x, double y, double width, double height, int vertical, int horizontal,
                            const char* picture, const char* inactive_picture, int transparent_colour, void* data,
                            void** data2, int enabled) {
  // Works without the hover painter and makes no roll-over record; the last field is set in both
  // states, before the disabled branch returns.
  const Rect r = anchored(x, y, width, height, vertical, horizontal);
  set_last_field(r, enabled);
  if (!enabled) {
    if (inactive_picture) Add_Picture_to_View_Area(area, inactive_picture, r.x0, r.y0, r.x1, r.y1, transparent_colour);
    return;
  }
  if (picture) Add_Picture_to_View_Area(area, picture, r.x0, r.y0, r.x1, r.y1, transparent_colour);
  add_hot_area(area, r, data, data2);
}

void Sheet_Picture_Text_Button(int area, int x, int y, int width, const char* text, int font, int active_colour,
                               int state, void* data, void** data2) {
  // y is the base line of the text: y = 100 covers 87 to 106. Only state 1 counts as active; any
  // other value gets the inactive picture and no hot area.
  const Rect r = {x, y - 13, x + width, y + 6};
  const bool active = state == 1;
  if (active) add_hot_area(area, r, data, data2);
  const int edge = active ? Nearest_Color_Index(176, 176, 176) : Nearest_Color_Index(206, 206, 206);
  const int colour = active ? active_colour : Nearest_RGB_Color(170, 170, 170);
  Add_Picture_to_View_Area(area, active ? "Button300.bmp" : "Button300i.bmp", r.x0, r.y0, r.x1, r.y1, WHITE_CI);
  // The pictures are 300 pixels wide: a narrower button gets its right edge.
  if (width < 300) {
    Add_Line_to_View_Area(area, x + width, y - 13, x + width, y + 5, edge);
    // A line of one point that recolours the lower end of the edge line, so it has to come after
    // it.
    Add_Line_to_View_Area(area, x + width, y + 5, x + width, y + 5, Nearest_RGB_Color(240, 247, 240));
  }
  if (!text) return;
  const int text_width = Text_Pixel_Width_Font(text, font & ~BOLD_BIT);
  // With width 200 and a text of 60 the caption starts at x + (200 - 60 - 3) / 2 - 1 = x + 67. The
  // bold bit affects the drawing only, not the centring.
  Add_Text_to_View_Area(area, x + (width - text_width - 3) / 2 - 1, y, text, font, colour, 0);
}

// The 3 is added even to a measured width of 0, unlike in the framed buttons.
int Text_Width_Plain_Font(const char* text, int font) { return Text_Pixel_Width_Font(text, font & ~BOLD_BIT) + 3; }

void Add_Double_Line(int area, int x, int y, int length, int colour) {
  Add_Line_to_View_Area(area, x, y, x + length, y, colour);
  Add_Line_to_View_Area(area, x, y + 1, x + length, y + 1, colour);
}

namespace {
// An eye: the picture of the button that shows the input for a visual check.
constexpr int EYE_W = 35, EYE_H = 20;
// Each row must hold EYE_W characters and there must be EYE_H rows, as eye_bits reads them by
// index without a check. Only '#' sets a dot.
constexpr const char* EYE[EYE_H] = {
    "                                   ",
    "                                   ",
    "                                   ",
    "            ###########            ",
    "        ####           ####        ",
    "      ##       #####       ##      ",
    "    ##       #########       ##    ",
    "   #        ###########        #   ",
    "  #        #####   #####        #  ",
    " #         ####     ####         # ",
    "  #        #####   #####        #  ",
    "   #        ###########        #   ",
    "    ##       #########       ##    ",
    "      ##       #####       ##      ",
    "        ####           ####        ",
    "            ###########            ",
    "                                   ",
    "                                   ",
    "                                   ",
    "                                   ",
};
Einbit_Bild<EYE_W, EYE_H> eye_bits() {
  Einbit_Bild<EYE_W, EYE_H> b;
  for (int y = 0; y < EYE_H; ++y)
    for (int x = 0; x < EYE_W; ++x)
      if (EYE[y][x] == '#') b.dot(x, y);
  return b;
}
// Must stay above the raster, which takes a pointer to these bits: globals of one source file are
// initialised in order of definition. Both live until the program ends, so the raster's address
// can be handed out.
const Einbit_Bild<EYE_W, EYE_H> g_eye = eye_bits();
const PS_RASTER g_eye_raster = {EYE_W, EYE_H, g_eye.ROW, g_eye.bits.data(), -1};
}  // namespace

const PS_RASTER* Visual_Check_Raster() { return &g_eye_raster; }

int Add_Visual_Check_Button(int x, int y, int id) {
  const int button = Add_Single_Button_to_PS(x, y, 1, id, nullptr, &g_eye_raster, 0);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, "optische Kontrolle");
  return button;
}
