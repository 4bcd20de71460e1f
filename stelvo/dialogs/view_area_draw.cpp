// Drawing of view-area elements: the library's paint callback, the per-kind
// drawing, the built-in marks and the dotted field frames.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/fonts/font.h"
#include "platform/numfmt/numfmt.h"
#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/status_strip.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/view_area_internal.h"

namespace view_area {

// Paints the elements of a view area and reports the same layout as a list of pieces. The
// library's callback and Redraw_View_Area both lead to Draw_View_Area_Elements, which clears the
// rectangle, walks the element list from first to last and hands each element to a drawing
// function for its kind, so a later element covers an earlier one. describe_layout walks the same
// list in unscrolled content coordinates and repeats the offsets of the drawing functions, so a
// changed offset has to be changed in both places. Values are read through the elements'
// references at each pass; no drawn state is kept except the sizes of picture files.
const unsigned char MASK_CHECK_ON[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB,
                                         0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char MASK_CHECK_OFF[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                          0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char MASK_RADIO_ON[24] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
                                         0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char MASK_RADIO_OFF[24] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
                                          0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char MASK_ARROW_DOWN[24] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F, 0xC8,
                                           0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};

// The rows of a mask are 2 bytes wide, and the bottom is limited so that no row past the table's
// end is asked for. The choice arrow shows this: its place from sy - 10 to sy + 2 is 13 rows high,
// its table has 12, so drawing ends at sy + 1.
void draw_mask(int x0, int y0, int x1, int y1, const unsigned char* mask, int rows, int colour) {
  pxMask(x0, y0, x1, std::min(y1, y0 + rows - 1), mask, 2, colour);
}

int grey_190() { return Nearest_RGB_Color(190, 190, 190); }
int black() { return Nearest_RGB_Color(0, 0, 0); }
int white() { return Nearest_RGB_Color(255, 255, 255); }

namespace {

// Width and height of a picture file (0, 0 when it cannot be read),
// remembered per name.
std::pair<int, int> picture_size(const char* file) {
  // Kept for the whole run, failures included: a file that could not be read stays 0, 0 and a
  // changed file keeps its first size. The name must not be null, since it becomes a std::string
  // key.
  static std::map<std::string, std::pair<int, int>> sizes;
  auto it = sizes.find(file);
  if (it != sizes.end()) return it->second;
  zw::Picture picture;
  const std::string path = zw::find_picture(file);
  const bool ok = !path.empty() && zw::read_bmp(path, picture);
  const std::pair<int, int> size = ok ? std::make_pair(picture.width, picture.height) : std::make_pair(0, 0);
  sizes[file] = size;
  return size;
}

// Adds one pixel to an odd width and leaves an even one: 41 becomes 42, 42 stays 42. Drawing and
// describe_layout both go through it, which keeps their frames equal.
int even_up(int w) { return w + (w & 1); }

}  // namespace

// A strip too narrow for four cells or too low for the row (a single row of
// faces, one a button) gives every state the face that starts at x = row
// offset.
void draw_button_face(const View_Area_Element* e, int sx0, int sy0, int sx1, int sy1, int column) {
  // A button's x1 and y1 lie one past its last pixel, unlike the corners of boxes and lines; hence
  // no + 1 here and the - 1 on the target corners below.
  const int w = e->x1 - e->x0, h = e->y1 - e->y0;
  int r = 0, g = 0, b = 0;
  pxQCR(e->param2, &r, &g, &b);
  const auto [width, height] = picture_size(e->text);
  // With 20 x 20 buttons, a strip 60 wide is narrower than 4 * 20, so param1 is taken as the x of
  // the single face and column is ignored. In a strip 80 wide, column 2 starts at x = 40 and
  // param1 is the y of the row. An unreadable file has height 0 and takes the second way.
  if (height > 0 && (width < 4 * w || e->param1 + h > height))
    pxDrawPartialTransparentDIB(e->text, e->param1, 0, e->param1 + w - 1, h - 1, sx0, sy0, sx1 - 1, sy1 - 1, 201,
                                -1, r, g, b);
  else
    pxDrawPartialTransparentDIB(e->text, column * w, e->param1, column * w + w - 1, e->param1 + h - 1, sx0, sy0,
                                sx1 - 1, sy1 - 1, 201, -1, r, g, b);
}

// Draws the whole face but lets only the part inside (cx0, cy0)-(cx1, cy1) through; the view found
// on entry is put back, so it can be called while another view is set.
void draw_button_face_clipped(const View_Area_Element* e, int sx0, int sy0, int sx1, int sy1, int column, int cx0,
                              int cy0, int cx1, int cy1) {
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(cx0, cy0, cx1, cy1);
  draw_button_face(e, sx0, sy0, sx1, sy1, column);
  pxView(vx0, vy0, vx1, vy1);
}

// The pattern has every second bit set, which gives the dots. Line style 0 is set again at the end
// so that later lines are not dotted too, but the drawing colour stays changed: callers must set
// their own afterwards.
void dotted_frame(int x0, int y0, int x1, int y1, int colour) {
  pxFgc(colour);
  const int lines[4][4] = {{x0, y0, x1, y0}, {x0, y1, x1, y1}, {x0, y0, x0, y1}, {x1, y0, x1, y1}};
  for (const auto& l : lines) {
    pxSULn(0xaaaaaaaau);
    pxSLn(4);
    pxLine(l[0], l[1], l[2], l[3]);
  }
  pxSLn(0);
}

// A missing number prints as 0 and a missing format as %g. The format must hold one conversion for
// a double, because exactly one is passed; output beyond 127 characters is cut by snprintf before
// the text is fitted.
std::string float_text(const View_Area_Element* e) {
  char printed[128] = {};
  const double value = e->number ? *e->number : 0.0;
  std::snprintf(printed, sizeof printed, e->text ? e->text : "%g", value);
  // A value wider than its field keeps its magnitude, never its leading digits only.
  return Fit_Number_Text(printed, value, Printf_Decimals(e->text), e->param1);
}

// Works on a copy, so the caller's buffer is never shortened. With a visible length of 5,
// "abcdefgh" shows as "abcde"; a negative length means no cut, and 0 shows nothing.
std::string text_field_text(const View_Area_Element* e) {
  std::string s(e->text ? e->text : "");
  if (e->y1 >= 0 && static_cast<int>(s.size()) > e->y1) s.resize(e->y1);
  return s;
}

// Null when there are no items, no index variable or the index is outside 0..param2 - 1. The
// callers then show an empty text, so a variable with -1 is a valid way to have nothing chosen.
const View_Choice_Item* selected_item(const View_Area_Element* e) {
  const auto* items = static_cast<const View_Choice_Item*>(e->data3);
  if (!items || !e->value || *e->value < 0 || *e->value >= e->param2) return nullptr;
  return &items[*e->value];
}

namespace {

// Uses the font and colour that the caller has set. Only style 1 has an effect here; the shadow
// styles 2 and 3 come out plain.
void text_twice(const View_Area_Element* e, int sx, int sy, const char* text) {
  pxText(sx, sy, text, -1);
  if (e->x1 == 1) pxText(sx + 1, sy, text, -1);
}

// The full style and the background colour go to Draw_View_Text, so the shadow styles take effect
// for this kind, unlike in text_twice.
void draw_text(const View_Area_Element* e, int sx, int sy, int background) {
  Draw_View_Text(sx, sy, e->text, e->font, e->x1, e->colour, background, {0.65, 0.35}, {0.9, 0.09999999999999998});
}

void draw_rotated(const View_Area_Element* e, int sx, int sy) {
  // Pop_RFont takes the font and comes first, Push_RFont closes the pair after the text. The other
  // drawing functions keep this order as well; a return between the two would leave the pair open.
  Pop_RFont(e->font);
  pxFgc(e->colour);
  const int code = e->y1;
  pxBTxt(sx, sy, sx, sy, e->text, -1, code);
  if (e->x1 == 1) {
    // A second time one pixel along the text.
    const int bx = code == 512 ? sx - 1 : code == 0 ? sx + 1 : sx;
    // Codes 0 and 512 move the second print by one in x, 256 and 1024 by one in y. For code 256 at
    // (50, 80) it goes to (50, 79). With any other code both prints fall on the same point.
    const int by = code == 256 ? sy - 1 : code == 1024 ? sy + 1 : sy;
    pxBTxt(bx, by, bx, by, e->text, -1, code);
  }
  Push_RFont();
}

void draw_toggle(const View_Area_Element* e, int sx, int sy) {
  Pop_RFont(e->font);
  // Grey applies to the text and the built-in mark of a disabled element; an image set for the
  // toggle is still drawn with the element's own colour.
  const int colour = enabled(e) ? e->colour : grey_190();
  pxFgc(colour);
  if (e->text && *e->text) text_twice(e, sx, sy, e->text);
  Push_RFont();
  const bool checkbox = e->kind == VIEW_ELEM_CHECKBOX;
  // A check box is on for any nonzero value, a radio button only when the shared variable equals
  // its own param1. With buttons of values 1, 2 and 3 and the variable at 2, just the second is
  // on, so no button has to be switched off explicitly. A null reference counts as off.
  const bool on = e->value && (checkbox ? *e->value != 0 : *e->value == e->param1);
  // The image is looked up for the current state alone: if only the "on" image is set, the "off"
  // state falls back to the built-in mark.
  if (const auto* image = static_cast<const TreeViewPicture*>(on ? e->data1 : e->data2)) {
    Draw_TreeViewImage(image, sx - 13, sy - 3, e->colour);
  } else if (checkbox) {
    draw_mask(sx - 20, sy - 10, sx - 8, sy + 2, on ? MASK_CHECK_ON : MASK_CHECK_OFF, 13, colour);
  } else {
    draw_mask(sx - 20, sy - 10, sx - 9, sy + 1, on ? MASK_RADIO_ON : MASK_RADIO_OFF, 12, colour);
  }
}

void draw_choice_item(const View_Area_Element* e, int sx, int sy) {
  Pop_RFont(e->font);
  const auto* variable = static_cast<const int*>(e->data3);
  // data2 carries the item's integer value itself, stored in the pointer, and must not be
  // dereferenced. The highlight fills its rectangle and therefore has to come before the text.
  if (variable && *variable == static_cast<int>(reinterpret_cast<intptr_t>(e->data2))) {
    pxFgc(e->param2);
    pxRect(sx - 2, sy - 10, sx + View_Text_Width(e->text, e->font) + 4, sy + 2);
  }
  pxFgc(e->colour);
  text_twice(e, sx, sy, e->text);
  Push_RFont();
}

// The white box of an enabled field up to `right`, or the inactive text (in
// font 4096) that a disabled field shows; true while enabled.
bool field_background(const View_Area_Element* e, int sx, int sy, int right, std::string& text) {
  // The caller passes the value in text, and it is replaced only when the element is disabled and
  // has an inactive text. Set_RFont then changes the font for the caller's next print, so the call
  // belongs between Pop_RFont and Push_RFont.
  const bool on = enabled(e);
  if (on) {
    pxFgc(white());
    pxRect(sx - 6, sy - 13, right, sy + 5);
  } else if (e->text2) {
    Set_RFont(SHEET_FONT_NORMAL);
    text = e->text2;
  }
  return on;
}

}  // namespace

// The frame holds the value, or the inactive text (font 4096) that a
// disabled field shows in its place.
int field_width(const View_Area_Element* e) {
  // The wider of the two texts counts while the field is disabled: a value of 41 pixels and an
  // inactive text of 60 give 60, and the same field enabled gives 42. The width follows the
  // current value, so it can change from one paint to the next.
  const std::string value = e->kind == VIEW_ELEM_FLOAT ? float_text(e) : text_field_text(e);
  int w = View_Text_Width(value.c_str(), e->font);
  if (!enabled(e) && e->text2) w = std::max(w, View_Text_Width(e->text2, SHEET_FONT_NORMAL));
  return even_up(w);
}

namespace {

// Number and text fields: the white box while enabled, the value (or the
// inactive text in font 4096), the dotted frame.
void draw_field(const View_Area_Element* e, int sx, int sy) {
  Pop_RFont(e->font);
  std::string text = e->kind == VIEW_ELEM_FLOAT ? float_text(e) : text_field_text(e);
  const int w = field_width(e);
  const bool on = field_background(e, sx, sy, sx + w + 6, text);
  // Must follow field_background, which leaves white as the drawing colour of an enabled field.
  pxFgc(e->colour);
  text_twice(e, sx, sy, text.c_str());
  Push_RFont();
  // Drawn after the white box because the two share the rows sy - 13 and sy + 5; the box would
  // otherwise cover the dots there. At the sides the frame lies one pixel outside the box.
  dotted_frame(sx - 7, sy - 13, sx + w + 7, sy + 5, on ? black() : grey_190());
}

void draw_choice(const View_Area_Element* e, int sx, int sy, int x0, int y0, int x1, int y1) {
  Pop_RFont(e->font);
  const View_Choice_Item* item = selected_item(e);
  std::string text = item && item->text ? item->text : "";
  const int w = even_up(e->param1);
  const bool on = field_background(e, sx, sy, sx + w + 24, text);
  // Keeps a long item text off the arrow. With sx = 100 and w = 80 the text is cut at 186, while
  // the arrow starts at 190 and the frame ends at 205. If the area itself ends at or before 186,
  // its own view already cuts earlier and must not be widened.
  const bool clip = sx + w + 6 < x1;
  if (clip) pxView(x0, y0, sx + w + 6, y1);
  pxFgc(item ? item->colour : e->colour);
  text_twice(e, sx, sy, text.c_str());
  if (clip) pxView(x0, y0, x1, y1);
  Push_RFont();
  const int frame = on ? black() : grey_190();
  dotted_frame(sx - 7, sy - 13, sx + w + 25, sy + 5, frame);
  draw_mask(sx + w + 10, sy - 10, sx + w + 22, sy + 2, MASK_ARROW_DOWN, 12, frame);
}

void draw_list(const View_Area_Element* e, int sx, int sy) {
  const int cw = e->x1, ch = e->y1;
  // The 20 extra pixels hold the margin and the arrow. A cell of 32 x 15 gives w = 52 and h = 20:
  // the picture covers sx + 3 to sx + 34 and the arrow sx + 37 to sx + 49.
  const int w = even_up(cw + 20), h = even_up(ch + 5);
  const bool on = enabled(e);
  if (on) {
    pxFgc(white());
    pxRect(sx, sy, sx + w, sy + h);
  }
  const int frame = on ? black() : grey_190();
  dotted_frame(sx, sy, sx + w, sy + h, frame);
  draw_mask(sx + w - 15, sy + 3, sx + w - 3, sy + 15, MASK_ARROW_DOWN, 12, frame);
  // A missing variable shows cell 0. The index picks the strip row directly as index * ch, so the
  // variable has to stay within the strip's cells.
  const int index = e->value ? *e->value : 0;
  const int src0 = on ? 0 : cw, src1 = on ? cw : 2 * cw;
  pxDrawPartialTransparentDIB(e->text, src0, index * ch, src1, (index + 1) * ch, sx + 3, sy + 3, sx + cw + 2,
                              sy + ch + 2, 201, -1, 255, 255, 255);
}

// Lines, pixmaps, boxes, icons and picture lists are skipped when their
// rectangle lies wholly outside the area.
bool outside(int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1, int y1) {
  // True only when both ends lie beyond the same edge, so the corners may come in either order.
  // For an area from 0 to 100, a line from x = 120 to 90 is kept and one from 120 to 110 is
  // skipped. Touching an edge counts as inside.
  return (sx0 < x0 && sx1 < x0) || (sx0 > x1 && sx1 > x1) || (sy0 < y0 && sy1 < y0) || (sy0 > y1 && sy1 > y1);
}

}  // namespace

// The rectangles below are those the drawing functions above fill and frame.
void describe_layout(void* record, std::vector<PS_AREA_PIECE>& pieces) {
  // Pieces are appended, so the caller's vector keeps what it already holds. An area whose
  // activity is not 1 adds nothing, just as the paint callback draws nothing for it.
  const auto* a = static_cast<const Scrollable_View_Area*>(record);
  if (!a || a->activity != 1) return;
  int group = 0;
  for (const View_Area_Element* e = a->first; e; e = e->next) {
    // Counts every element from 1, also those that add no piece, so a group number is the
    // element's position in the list. All pieces of one element share it.
    ++group;
    auto add = [&](int kind, int x0, int y0, int x1, int y1, std::string what) {
      PS_AREA_PIECE p;
      p.kind = kind, p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1, p.text = std::move(what), p.group = group;
      pieces.push_back(std::move(p));
    };
    // A text at the element's place; drawn twice (bold, shadow) it is a pixel wider.
    auto text = [&](const char* t, int font, int room) {
      if (!t || !*t) return;
      PS_AREA_PIECE p;
      // In a text piece x1 is no coordinate but the extra pixel, 0 or 1; the element's own x1
      // holds the text style here.
      p.kind = PS_PIECE_TEXT, p.x0 = e->x0, p.y0 = e->y0, p.x1 = e->x1 != 0 ? 1 : 0;
      p.text = t, p.font = font, p.room = room, p.group = group;
      pieces.push_back(std::move(p));
    };
    const std::string name = e->text ? std::string(" \"") + e->text + "\"" : "";
    switch (e->kind) {
      case VIEW_ELEM_TEXT:
      case VIEW_ELEM_CHOICE_ITEM:
        text(e->text, e->font, -1);
        break;
      case VIEW_ELEM_ROTATED_TEXT:
        if (e->y1 == 0) text(e->text, e->font, -1);  // not turned
        break;
      case VIEW_ELEM_CHECKBOX:
      case VIEW_ELEM_RADIO: {
        const bool box = e->kind == VIEW_ELEM_CHECKBOX;
        // The same inclusive rectangles as in draw_toggle: 13 x 13 pixels for a check box, 12 x 12
        // for a radio button.
        add(PS_PIECE_CONTROL, e->x0 - 20, e->y0 - 10, e->x0 - (box ? 8 : 9), e->y0 + (box ? 2 : 1),
            (box ? "check box" : "radio button") + name);
        text(e->text, e->font, -1);
        break;
      }
      case VIEW_ELEM_FLOAT:
      case VIEW_ELEM_TEXT_FIELD: {
        const std::string shown = e->kind == VIEW_ELEM_FLOAT ? float_text(e) : text_field_text(e);
        const int w = field_width(e);
        add(PS_PIECE_CONTROL, e->x0 - 7, e->y0 - 13, e->x0 + w + 7, e->y0 + 5, "field \"" + shown + "\"");
        break;
      }
      case VIEW_ELEM_CHOICE: {
        const int w = even_up(e->param1);
        const auto* items = static_cast<const View_Choice_Item*>(e->data3);
        const View_Choice_Item* item = selected_item(e);
        add(PS_PIECE_CONTROL, e->x0 - 7, e->y0 - 13, e->x0 + w + 25, e->y0 + 5,
            "choice \"" + std::string(item && item->text ? item->text : "") + "\"");
        // Every item is listed, not only the selected one, since each may come to stand in the
        // field. The room matches the clipping in draw_choice: from sx to sx + w + 6 inclusive are
        // w + 7 pixels, 87 for w = 80.
        for (int i = 0; items && i < e->param2; ++i) text(items[i].text, e->font, w + 7);
        break;
      }
      case VIEW_ELEM_LIST:
        add(PS_PIECE_CONTROL, e->x0, e->y0, e->x0 + even_up(e->x1 + 20), e->y0 + even_up(e->y1 + 5),
            "picture list" + name);
        break;
      case VIEW_ELEM_BUTTON:
        // x1 and y1 are one past the button, hence the - 1. The tooltip names the button if there
        // is one, else its picture file.
        add(PS_PIECE_CONTROL, e->x0, e->y0, e->x1 - 1, e->y1 - 1,
            "button" + (e->text2 ? " \"" + std::string(e->text2) + "\"" : name));
        break;
      case VIEW_ELEM_MULTILINE:
        add(PS_PIECE_CONTROL, e->x0, e->y0, e->x1, e->y1, "text editor");
        break;
      case VIEW_ELEM_BOX:
        // Boxes may be defined with their corners in any order; a piece gets them sorted.
        add(PS_PIECE_PANEL, std::min(e->x0, e->x1), std::min(e->y0, e->y1), std::max(e->x0, e->x1),
            std::max(e->y0, e->y1), "box");
        break;
      case VIEW_ELEM_PIXMAP:
      case VIEW_ELEM_ICON:
      case VIEW_ELEM_CUSTOM:
        add(PS_PIECE_PICTURE, std::min(e->x0, e->x1), std::min(e->y0, e->y1), std::max(e->x0, e->x1),
            std::max(e->y0, e->y1), "picture");
        break;
      case VIEW_ELEM_PICTURE: {
        // Drawn from its top left corner, no larger than the file's picture
        // (a missing file leaves a mark over the whole rectangle).
        const auto [width, height] = picture_size(e->text);
        // A picture 50 wide at x0 = 10 in a rectangle reaching to 200 ends at 59; one 300 wide
        // ends at 200.
        const int x1 = width > 0 ? std::min(e->x1, e->x0 + width - 1) : e->x1;
        const int y1 = height > 0 ? std::min(e->y1, e->y0 + height - 1) : e->y1;
        add(PS_PIECE_PICTURE, e->x0, e->y0, x1, y1, "picture" + name);
        break;
      }
      default:  // lines, hot areas and markers cover nothing
        break;
    }
  }
}

}  // namespace view_area

using namespace view_area;

// Measures the shown value alone, neither rounded up to even nor widened for an inactive text as
// field_width does.
int View_Float_Width(const View_Area_Element* e) {
  return View_Text_Width(float_text(e).c_str(), e->font);
}

void Draw_View_Area_Callback(int, int sx, int sy, int x0, int y0, int x1, int y1, void* record) {
  auto* a = static_cast<Scrollable_View_Area*>(record);
  if (a && a->activity == 1) Draw_View_Area_Elements(sx, sy, x0, y0, x1, y1, a);
}

void Redraw_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  // A reserved area has no library area behind its handle yet, so this test must come before the
  // scroll position is asked for by handle.
  if (!a || a->activity != 1 || !placed(a)) return;
  int sx = 0, sy = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  screen_rect(a, &x0, &y0, &x1, &y1);
  Draw_View_Area_Elements(sx, sy, x0, y0, x1, y1, a);
}

void Draw_View_Area_Elements(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1, Scrollable_View_Area* a) {
  int colour = 0, vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The frame lies two pixels outside the rectangle and has to be drawn before the view is
  // narrowed to it, which would cut it off.
  if (a->frame) Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
  pxView(x0, y0, x1, y1);
  // Drawn buffered and shown whole at the end: unbuffered, the cleared area
  // would show blank while its elements are drawn (a table scrolled
  // sideways by Tab flickers).
  const int buffering = pxBuff(-1);
  pxBuff(1);
  pxFgc(a->background);
  pxRect(x0, y0, x1, y1);
  for (View_Area_Element* e = a->first; e; e = e->next) {
    // Content to screen: with the area at x0 = 100 and a scroll of 30, an element at 40 lands at
    // 110. sx1 and sy1 make sense only for kinds whose x1 and y1 are a corner; for texts, fields
    // and lists these hold a style, a length or a cell size.
    const int sx = x0 + e->x0 - scroll_x, sy = y0 + e->y0 - scroll_y;
    const int sx1 = x0 + e->x1 - scroll_x, sy1 = y0 + e->y1 - scroll_y;
    switch (e->kind) {
      case VIEW_ELEM_TEXT:
        // sy is the base line, so a text whose base line is up to 12 pixels below the area can
        // still reach into it from underneath. There is no test on the left because the text's
        // width is not known here.
        if (sy >= y0 && sy <= y1 + 12 && sx <= x1) draw_text(e, sx, sy, a->background);
        break;
      case VIEW_ELEM_LINE:
      case VIEW_ELEM_BOX:
      case VIEW_ELEM_PIXMAP:
        if (outside(sx, sy, sx1, sy1, x0, y0, x1, y1)) break;
        pxFgc(e->colour);
        if (e->kind == VIEW_ELEM_LINE) {
          pxLine(sx, sy, sx1, sy1);
        } else if (e->kind == VIEW_ELEM_BOX) {
          pxRect(sx, sy, sx1, sy1);
        } else {
          const auto* image = static_cast<const Pixel_Image*>(e->data1);
          if (image->rows) pxMask(sx, sy, sx1, sy1, image->rows, image->bytes_per_row, e->colour);
        }
        break;
      case VIEW_ELEM_PICTURE: {
        int r = 0, g = 0, b = 0;
        pxQCR(e->colour, &r, &g, &b);
        // A fixed picture ignores the scroll offsets.
        const int px = e->param1 ? x0 + e->x0 : sx, py = e->param1 ? y0 + e->y0 : sy;
        pxDrawTransparentDIB(e->text, px, py, px + e->x1 - e->x0, py + e->y1 - e->y0, 201, -1, r, g, b);
        break;
      }
      case VIEW_ELEM_CUSTOM:
        // Called even when the rectangle lies outside the area, so the function must accept such
        // coordinates; the view cuts off what it draws there.
        if (e->draw_fct) e->draw_fct(sx, sy, sx1, sy1, e->data1);
        break;
      case VIEW_ELEM_ROTATED_TEXT:
        draw_rotated(e, sx, sy);
        break;
      case VIEW_ELEM_CHECKBOX:
      case VIEW_ELEM_RADIO:
        draw_toggle(e, sx, sy);
        break;
      case VIEW_ELEM_CHOICE_ITEM:
        draw_choice_item(e, sx, sy);
        break;
      case VIEW_ELEM_FLOAT:
      case VIEW_ELEM_TEXT_FIELD:
        draw_field(e, sx, sy);
        break;
      case VIEW_ELEM_CHOICE:
        draw_choice(e, sx, sy, x0, y0, x1, y1);
        break;
      case VIEW_ELEM_LIST:
        // Its rectangle: the field with the cells' size.
        if (!outside(sx, sy, sx + e->x1 + 20, sy + e->y1 + 5, x0, y0, x1, y1)) draw_list(e, sx, sy);
        break;
      case VIEW_ELEM_ICON:
        if (outside(sx, sy, sx1, sy1, x0, y0, x1, y1)) break;
        // Draw_TreeViewImage is given the middle of the rectangle, not its corner: x0 = 10 and x1
        // = 30 give 20 before scrolling.
        Draw_TreeViewImage(static_cast<const TreeViewPicture*>(e->data2), (e->x0 + e->x1) / 2 + x0 - scroll_x,
                           (e->y0 + e->y1) / 2 + y0 - scroll_y, e->colour);
        break;
      case VIEW_ELEM_BUTTON:
        // Only the inactive and normal faces are chosen here, so a repaint puts a button under the
        // mouse or pressed back to its normal look.
        draw_button_face(e, sx, sy, sx1, sy1, enabled(e) ? 1 : 0);
        break;
      case VIEW_ELEM_MULTILINE:
        if (e->param1) dotted_frame(sx, sy, sx1, sy1, enabled(e) ? black() : grey_190());
        Draw_Multiline_Text(e, sx, sy, sx1, sy1);
        break;
      default:  // hot areas and markers are never drawn
        break;
    }
  }
  // Comes after all elements so that none covers the focus, and before the view and buffering are
  // restored so that it is clipped and shown together with them.
  draw_focus(a, x0, y0, scroll_x, scroll_y);
  // Back to the caller's state; unbuffered, that shows what was drawn.
  pxBuff(buffering);
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
  // A hint in the status line stays readable over the area drawn anew.
  Status_Line_Over(x0, y0, x1, y1);
}
