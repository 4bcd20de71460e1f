// Scrollable view areas: the area table, its elements, content size and
// scrolling.
#include "stelvo/dialogs/view_area.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "platform/window/view_parts.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/multiline.h"
#include "stelvo/dialogs/view_area_internal.h"

namespace {

// The area table, the short-key switches and whether they are still to be
// read at the first definition of an area.
struct Areas {
  // An area number is the index into this fixed table, so the address of an area stays the same;
  // place hands that address over as the data of the draw callback. The handle tells whether a
  // slot is free, reserved or placed.
  Scrollable_View_Area areas[MAX_SCROLLABLE_VIEW_AREAS];
  View_Short_Keys keys = {0, 0, 0, 0};
  bool first_definition = true;
};
Areas A;

// On the first definition of the run: the short-key switches from the user
// settings, each readable as a decimal integer.
void read_short_keys() {
  if (!A.first_definition) return;
  // Cleared before the settings are read, so they are read once per run even when some of them are
  // missing.
  A.first_definition = false;
  const struct {
    const char* name;
    int* value;
  } settings[] = {{"UseSheetBreakShortKey", &A.keys.break_key},
                  {"UseSheetOkShortKey", &A.keys.ok_key},
                  {"UseSheetHelpShortKey", &A.keys.help_key},
                  {"UseSheetJumpShortKey", &A.keys.jump_key}};
  for (const auto& s : settings) {
    char buffer[21] = {};
    int v = 0;
    // A setting that is missing or does not start with a number keeps its 0; "12abc" would count
    // as 12.
    if (QMUGetUserString(s.name, buffer) == 0 && std::sscanf(buffer, "%d", &v) == 1) *s.value = v;
  }
}

// The lowest free slot wins, so the number of a released area is soon handed out again. That is
// why definition, reservation and release all call forget_focus for the number.
int first_free() {
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
    if (A.areas[i].handle == VIEW_AREA_FREE) return i;
  std::puts("maximale Anzahl Scrollable_View_Areas erreicht");
  return -1;
}

// The content grows to coordinate + margin where that exceeds it.
void grow(int& content, int c, int margin) {
  // With margin 10 a coordinate of 100 makes the content 110 wide; a later one at 50 changes
  // nothing. The extent does not shrink here, it restarts from zero when the elements are freed.
  if (c + margin > content) content = c + margin;
}
void grow_both(Scrollable_View_Area* a, int x, int y, int mx, int my) {
  grow(a->content_width, x, mx);
  grow(a->content_height, y, my);
}

// A new element at the end of the list; null (nothing added) when memory is
// short.
View_Area_Element* append(Scrollable_View_Area* a, int kind) {
  // The memory comes zeroed, and the adders count on it: they set the fields their kind uses and
  // leave the others 0 or null, which free_element relies on as well.
  auto* e = static_cast<View_Area_Element*>(QMUCalloc(QMU_TAG, 1, sizeof(View_Area_Element)));
  if (!e) return nullptr;
  e->kind = kind;
  // Invariant of the list: first and last are either both null or both set, and last->next is
  // null.
  if (a->last) a->last->next = e;
  else a->first = e;
  a->last = e;
  return e;
}

// A new element with its rectangle; null when the area is bad or memory short.
View_Area_Element* append_rect(Scrollable_View_Area* a, int kind, int x0, int y0, int x1, int y1) {
  // Accepts a null area so that the adders can pass the result of used() straight on and test just
  // the element.
  View_Area_Element* e = a ? append(a, kind) : nullptr;
  if (e) e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  return e;
}

char* copy_text(const char* text) { return text ? Dup_String(text) : nullptr; }

int text_style(int font, bool all_styles) {
  // Without all_styles bold alone survives, as 1. Add_Text_to_View_Area is the caller that asks
  // for the full set of styles.
  if (!all_styles) return (font & SHEET_STYLE_BOLD) ? 1 : 0;
  return View_Text_Style(font);
}

// The last element when it has the kind.
View_Area_Element* last_of(int area, int kind) {
  // The Set_Last_ functions find their element here, so they must follow directly on the call that
  // added it. Once another kind has been added they do nothing.
  Scrollable_View_Area* a = view_area::used(area);
  return a && a->last && a->last->kind == kind ? a->last : nullptr;
}

// Ownership depends on the kind: in the default branch text is the element's own copy, while a
// text field or multi-line editor points to the caller's buffer there. A new kind that borrows its
// text needs its own case, or the caller's memory would be freed.
void free_element(View_Area_Element* e) {
  switch (e->kind) {
    case VIEW_ELEM_MULTILINE:  // the buffer stays the caller's
      Free_Multiline_State(static_cast<Multiline_Text_State*>(e->data2));
      break;
    case VIEW_ELEM_TEXT_FIELD:  // the buffer stays the caller's
      break;
    case VIEW_ELEM_CHOICE:  // the element's own copy of the items
      QMUFree(QMU_TAG, e->data3);
      break;
    case VIEW_ELEM_CUSTOM:  // user data handed over with Set_Last_Custom_Owned
      if (e->param1 == 1) Free_And_Null(&e->data1);
      Free_And_Null(&e->text);
      break;
    default:
      Free_And_Null(&e->text);
  }
  Free_And_Null(&e->text2);
  QMUFree(QMU_TAG, e);
}

void free_from(View_Area_Element* e) {
  while (e) {
    // The successor is read first because free_element releases e itself.
    View_Area_Element* next = e->next;
    free_element(e);
    e = next;
  }
}

void place(Scrollable_View_Area& a, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  a.activity = 1;
  // The right and bottom edges are taken from the returned frame, not from the arguments. Storing
  // the frame's handle is also what turns a reserved area into a placed one.
  const View_Scroll_Frame f = Add_View_Scroll_Frame(x0, y0, x1, y1, hslider, vslider, Draw_View_Area_Callback, &a);
  a.x0 = x0, a.y0 = y0, a.x1 = f.x1, a.y1 = f.y1;
  a.handle = f.handle, a.vslider = f.vslider, a.hslider = f.hslider;
  Set_Scrollable_Area_Layout(a.handle, view_area::describe_layout);
}

// The lower limit wins: when the content is smaller than the window, high is negative and the
// result is 0, as in clamp0(30, -20).
int clamp0(int v, int high) { return std::max(0, std::min(v, high)); }

}  // namespace

// ---- shared helpers -----------------------------------------------------------

namespace view_area {

// Rejects numbers out of range and free slots, but lets reserved areas pass: they can take
// elements before they have a place on a sheet. Code that hands the handle to the sheet library
// must check placed() too.
Scrollable_View_Area* used(int area) {
  if (area < 0 || area >= MAX_SCROLLABLE_VIEW_AREAS) return nullptr;
  Scrollable_View_Area* a = &A.areas[area];
  return a->handle == VIEW_AREA_FREE ? nullptr : a;
}

bool placed(const Scrollable_View_Area* a) { return a->handle != VIEW_AREA_FREE && a->handle != VIEW_AREA_RESERVED; }

void screen_rect(const Scrollable_View_Area* a, int* x0, int* y0, int* x1, int* y1) {
  View_Screen_Rect(a->x0, a->y0, a->x1, a->y1, x0, y0, x1, y1);
}

void library_scroll(Scrollable_View_Area* a, int* sx, int* sy) {
  // For a placed area the library holds the current position, and it overwrites the stored one
  // here. A reserved area has no library handle yet, so its stored position is the answer.
  if (placed(a)) Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  *sx = a->scroll_x, *sy = a->scroll_y;
}

void apply_scroll(Scrollable_View_Area* a) {
  // A reserved area keeps its stored position until it has been placed.
  if (!placed(a)) return;
  Apply_View_Scroll({a->x1, a->y1, a->handle, a->vslider, a->hslider}, a->content_width, a->content_height,
                    a->x1 - a->x0, a->y1 - a->y0, &a->scroll_x, &a->scroll_y);
}

}  // namespace view_area

using view_area::placed;
using view_area::used;

View_Short_Keys* View_Area_Short_Keys() { return &A.keys; }

// Unlike used(), this returns free slots as well; a caller has to look at the handle before it
// relies on the contents.
const Scrollable_View_Area* Get_View_Area(int area) {
  return area >= 0 && area < MAX_SCROLLABLE_VIEW_AREAS ? &A.areas[area] : nullptr;
}

// ---- definition and lifecycle -------------------------------------------------

int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider) {
  read_short_keys();
  const int i = first_free();
  if (i < 0) return -1;
  Scrollable_View_Area& a = A.areas[i];
  // Resets the whole slot, so that nothing of an earlier area with this number remains, such as
  // its stop flag or its key targets.
  a = Scrollable_View_Area{};
  view_area::forget_focus(i);
  a.background = View_Default_Background();
  a.frame = 1;
  place(a, x0, y0, x1, y1, hslider, vslider);
  return i;
}

// Takes a slot without touching the sheet. Elements can be added at once, since used() accepts the
// reserved handle; Place_Reserved_View_Area gives the area its rectangle later. Activity 0 also
// keeps Clear_Scrollable_View_Area from reading the scroll position.
int Reserve_Scrollable_View_Area() {
  const int i = first_free();
  if (i < 0) return -1;
  Scrollable_View_Area& a = A.areas[i];
  a.handle = VIEW_AREA_RESERVED;
  a.background = View_Default_Background();
  a.content_width = a.content_height = 0;
  a.scroll_x = a.scroll_y = 0;
  a.activity = 0;
  view_area::forget_focus(i);
  a.first = a.last = nullptr;
  return i;
}

void Place_Reserved_View_Area(int area, int x0, int y0, int x1, int y1, int hslider, int vslider) {
  Scrollable_View_Area* a = used(area);
  // An area that is already placed is left alone, so a second call has no effect. The element list
  // and the content size gathered while the area was reserved are kept.
  if (!a || a->handle != VIEW_AREA_RESERVED) return;
  read_short_keys();
  place(*a, x0, y0, x1, y1, hslider, vslider);
}

void Update_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a || !placed(a)) return;
  // The library gets the new content size before the scroll position is applied, because the
  // position is limited by that size. Elements added since the last call therefore need this
  // function before the scroll range fits them.
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
  view_area::apply_scroll(a);
  Change_Activity_PS(a->handle, 1);
}

void Free_View_Area_Elements(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The area stays defined and keeps its scroll position; the extent starts at zero so that the
  // next elements measure the content afresh. Pointers to the old elements are invalid afterwards.
  free_from(a->first);
  a->first = a->last = nullptr;
  a->content_width = a->content_height = 0;
}

void Clear_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The position is fetched while the content still exists. It stays in the area, so a dialog that
  // clears and refills it can show the same place again with Update_Scrollable_View_Area.
  if (a->activity) Save_View_Area_Scroll(area);
  Free_View_Area_Elements(area);
}

void Release_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // Must come before the handle is marked free: used() would reject the area afterwards and its
  // elements would stay allocated.
  Clear_Scrollable_View_Area(area);
  a->handle = VIEW_AREA_FREE;
  view_area::forget_focus(area);
}

void Release_All_View_Areas() {
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) {
    if (!used(i)) continue;
    if (A.areas[i].activity) Save_View_Area_Scroll(i);
    Free_View_Area_Elements(i);
  }
  // Marked free after the loop above, which needs used() to accept the areas while their elements
  // are being freed.
  for (Scrollable_View_Area& a : A.areas) a.handle = VIEW_AREA_FREE;
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) view_area::forget_focus(i);
}

void Reshape_Scrollable_View_Area(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area* a = used(area);
  if (!a || !placed(a)) return;
  Reshape_Scrollable_Area_PS(a->handle, x0, y0, x1, y1, 5, 10, 5, 10);
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  // The new rectangle arrives in current screen coordinates, but the area stores its own without
  // the sheet's displacement. If the user has moved the sheet 30 pixels to the right, x0 = 130 is
  // stored as 100.
  a->x0 = x0 - dx, a->y0 = y0 - dy, a->x1 = x1 - dx, a->y1 = y1 - dy;
}

void Set_View_Area_Activity(int area, int value) {
  Scrollable_View_Area* a = used(area);
  // A repeated value returns early and spares the library calls. For a reserved area the value is
  // just recorded.
  if (!a || a->activity == value) return;
  a->activity = value;
  if (!placed(a)) return;
  // A handle of 0 means that the area has no slider in that direction.
  if (a->vslider) Change_Activity_PS(a->vslider, value);
  if (a->hslider) Change_Activity_PS(a->hslider, value);
  Change_Activity_PS(a->handle, value);
}

void Set_View_Area_Background(int area, int colour) {
  if (Scrollable_View_Area* a = used(area)) a->background = colour;
}

int View_Area_Background(int area) {
  const Scrollable_View_Area* a = used(area);
  // -1 stands for an area that is free or out of range.
  return a ? a->background : -1;
}

void Set_View_Area_Frame(int area, int flag) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  a->frame = flag;
  if (placed(a)) Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_View_Area_Key_Exit(int area, int flag) {
  if (Scrollable_View_Area* a = used(area)) a->key_exit = flag;
}
void Set_View_Area_Right_Click_Exit(int area, int flag) {
  if (Scrollable_View_Area* a = used(area)) a->right_click_exit = flag;
}
void Set_View_Area_Stop_Flag(int area, int* flag) {
  if (Scrollable_View_Area* a = used(area)) a->stop_flag = flag;
}
void Set_View_Area_Hover_Rect(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  a->hover_rect = 1;
  a->hover_x0 = x0, a->hover_y0 = y0, a->hover_x1 = x1, a->hover_y1 = y1;
}
void Set_View_Area_Break_Key(int area, int value, int* target) {
  // The address is kept, not the value behind it, so the target variable must outlive its use by
  // the area. The same holds for the Ok and help keys and for the stop flag.
  if (Scrollable_View_Area* a = used(area)) a->esc_value = value, a->esc_target = target;
}
void Set_View_Area_Ok_Key(int area, int value, int* target) {
  if (Scrollable_View_Area* a = used(area)) a->enter_value = value, a->enter_target = target;
}
void Set_View_Area_Help_Key(int area, int value, int* target) {
  if (Scrollable_View_Area* a = used(area)) a->f1_value = value, a->f1_target = target;
}

// ---- scrolling and queries ----------------------------------------------------

void Set_View_Area_Scroll_Ratio(int area, double rx, double ry) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The ratio applies to the hidden part: content 500 in a window of 200 with ratio 0.5 gives 150.
  // Ratios above 1 count as 1; a negative one leaves that direction as it is. The position is just
  // stored here, so Update_Scrollable_View_Area has to follow before a query such as
  // Inquire_View_Area_Scroll, which replaces it with the library's.
  if (rx >= 0 && a->hslider)
    a->scroll_x = static_cast<int>(std::max(0, a->content_width - (a->x1 - a->x0)) * std::min(rx, 1.0));
  if (ry >= 0 && a->vslider)
    a->scroll_y = static_cast<int>(std::max(0, a->content_height - (a->y1 - a->y0)) * std::min(ry, 1.0));
}

void View_Area_Scroll_Ratio(int area, double* rx, double* ry) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  const int room_x = a->content_width - (a->x1 - a->x0), room_y = a->content_height - (a->y1 - a->y0);
  // Content that fits the window leaves no room to scroll; the test gives 0 and also avoids a
  // division by zero. The stored position is used without asking the library.
  if (rx) *rx = a->hslider && room_x > 0 ? static_cast<double>(a->scroll_x) / room_x : 0.0;
  if (ry) *ry = a->vslider && room_y > 0 ? static_cast<double>(a->scroll_y) / room_y : 0.0;
}

// dx and dy carry the wanted movement in and the possible one out. With content 500, window 200
// and position 280, a wish of 50 ends at 300 and returns 20. The new position is stored but not
// shown until the area is updated.
void Scroll_View_Area_By(int area, int* dx, int* dy) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  int sx = 0, sy = 0;
  view_area::library_scroll(a, &sx, &sy);
  // Without a slider in a direction no movement is possible there.
  if (dx) {
    if (a->hslider) a->scroll_x = clamp0(sx + *dx, a->content_width - (a->x1 - a->x0));
    *dx = a->scroll_x - sx;
  }
  if (dy) {
    if (a->vslider) a->scroll_y = clamp0(sy + *dy, a->content_height - (a->y1 - a->y0));
    *dy = a->scroll_y - sy;
  }
}

void Scroll_View_Area_To_Show(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  const int w = a->x1 - a->x0, h = a->y1 - a->y0;
  const int cw = a->content_width, ch = a->content_height;
  int sx = 0, sy = 0;
  view_area::library_scroll(a, &sx, &sy);
  // Parts of the rectangle outside the content cannot be scrolled to, so they are cut off before
  // the test whether it is already visible.
  const int left = std::max(x0, 0), top = std::max(y0, 0), right = std::min(x1, cw), bottom = std::min(y1, ch);
  if (left >= sx && right <= sx + w && top >= sy && bottom <= sy + h) return;
  int tx = left < sx ? left : (right - left < w ? right - w : left);
  // A rectangle below the view that fits is moved up until its bottom edge meets the window's; one
  // above the view, or too tall for it, is aligned at its top. With window height 200, position 0
  // and a rectangle from 250 to 270 the target is 70.
  int ty = (top >= sy && bottom - top < h) ? bottom - h : top;
  tx = std::min(std::max(tx, 0), cw - w);
  ty = std::min(std::max(ty, 0), ch - h);
  for (int k = 1; k <= 10; ++k) {
    // Multiplying before dividing makes the tenth step land exactly on the target: a distance of
    // 25 runs 2, 5, 7 and so on up to 25. The pauses add up to about 0.3 seconds, during which the
    // call does not return.
    a->scroll_x = sx + k * (tx - sx) / 10;
    a->scroll_y = sy + k * (ty - sy) / 10;
    zw::trace("view", "scroll step " + std::to_string(k) + " " + std::to_string(a->scroll_x) + " " +
                          std::to_string(a->scroll_y));
    Update_Scrollable_View_Area(area);
    QMUSleep(30);
  }
}

void Inquire_View_Area_Scroll(int area, int* x, int* y) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  int sx = 0, sy = 0;
  view_area::library_scroll(a, &sx, &sy);
  if (x) *x = sx;
  if (y) *y = sy;
}

void Save_View_Area_Scroll(int area) {
  Scrollable_View_Area* a = used(area);
  int sx = 0, sy = 0;
  // The two locals are dropped; what matters is that library_scroll writes the library's position
  // into the area itself.
  if (a) view_area::library_scroll(a, &sx, &sy);
}

void View_Area_Screen_Origin(int area, int* x, int* y) {
  const Scrollable_View_Area* a = used(area);
  if (a) view_area::screen_rect(a, x, y, nullptr, nullptr);
}

void View_Area_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = used(area);
  // The outputs stay untouched for a bad area, so callers should preset them, as
  // User_Comment_Dialog does with its w and h.
  if (!a) return;
  if (width) *width = a->x1 - a->x0;
  if (height) *height = a->y1 - a->y0;
}

void View_Area_Content_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = used(area);
  if (!a) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

// Removes the first marker with this key and everything added after it, and keeps what came
// before. A dialog can so rebuild the end of its content without adding the fixed part again. The
// content size keeps the extent it had.
void Cut_View_Area_at_Marker(int area, int key) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  View_Area_Element* before = nullptr;
  for (View_Area_Element* e = a->first; e; before = e, e = e->next) {
    if (e->kind != VIEW_ELEM_MARKER || e->param1 != key) continue;
    free_from(e);
    if (before) before->next = nullptr;
    else a->first = nullptr;
    // When the marker was the first element, before is null and the list ends up properly empty.
    a->last = before;
    return;
  }
}

// ---- elements -------------------------------------------------------------------

int Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align) {
  if (area < 0 || area >= MAX_SCROLLABLE_VIEW_AREAS) return 0;
  Scrollable_View_Area* a = used(area);
  if (!a) return A.areas[area].handle;
  View_Area_Element* e = append(a, VIEW_ELEM_TEXT);
  if (!e) return y + 9;
  e->colour = colour;
  // The style bits are split from the font number and kept in x1, which a text does not need as an
  // edge.
  e->font = font & ~SHEET_STYLE_BITS;
  e->x1 = text_style(font, true);
  e->text = copy_text(text ? text : "");
  const int width = View_Text_Width(e->text, e->font);
  // With align 1 x is the right edge: x = 200 and a width of 60 start the text at 140.
  e->x0 = align == 1 ? x - width : x;
  e->y0 = y;
  grow(a->content_width, e->x0 + width, 10);
  const int height_before = a->content_height;
  grow(a->content_height, y, 10);
  // Tells whether the text made the content taller: in an empty area a text at y = 20 raises the
  // height to 30 and returns 30, a second one at the same y returns 29.
  return a->content_height > height_before ? y + 10 : y + 9;
}

void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_LINE, x0, y0, x1, y1);
  if (!e) return;
  e->colour = colour;
  // Both ends are counted, since a line may run in any direction and its second point need not be
  // the larger one.
  grow_both(a, x0, y0, 10, 10);
  grow_both(a, x1, y1, 10, 10);
}

void Add_Picture_to_View_Area(int area, const char* file, int x0, int y0, int x1, int y1, int transparent) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_PICTURE, x0, y0, x1, y1);
  if (!e) return;
  e->colour = transparent;
  e->text = copy_text(file ? file : "");
  grow_both(a, x0, y0, 10, 10);
  grow_both(a, x1, y1, 10, 10);
}

void Add_Custom_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Fct draw) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_CUSTOM, x0, y0, x1, y1);
  if (!e) return;
  e->draw_fct = draw;
  // The data stays the caller's and must outlive the element, unless Set_Last_Custom_Owned
  // follows; then free_element releases it.
  e->data1 = data;
  grow_both(a, x0, y0, 10, 10);
  grow_both(a, x1, y1, 10, 10);
}

void Add_Pixmap_to_View_Area(int area, int x, int y, const Pixel_Image* image, int colour) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a && image ? append(a, VIEW_ELEM_PIXMAP) : nullptr;
  if (!e) return;
  // The corner is the last pixel itself: an image 16 wide at x = 10 ends at 25.
  e->x0 = x, e->y0 = y, e->x1 = x + image->width - 1, e->y1 = y + image->height - 1;
  e->colour = colour;
  // The image is borrowed, not copied, and has to exist as long as the element.
  e->data1 = const_cast<Pixel_Image*>(image);
  grow_both(a, x, y, 10, 10);
  grow_both(a, e->x1, e->y1, 10, 10);
}

void Add_Rotated_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int angle) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_ROTATED_TEXT) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~SHEET_STYLE_BITS;
  e->colour = colour;
  e->x1 = text_style(font, false);
  // The angle is stored as a code in y1; angles other than 90, 180 and 270 count as not rotated.
  e->y1 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
  e->text = copy_text(text ? text : "");
  const int width = View_Text_Width(e->text, e->font);
  // The text width adds to the extent just where the text runs down (270) or to the right (0). For
  // 90 and 180 the anchor point alone is counted.
  if (angle == 90 || angle == 180) grow_both(a, x, y, 10, 10);
  else if (angle == 270) grow_both(a, x, y + width, 10, 10);
  else grow_both(a, x + width, y, 10, 10);
}

namespace {
// The common part of checkboxes and radio buttons. Both value and enable are addresses of caller
// variables, so these must live as long as the element.
View_Area_Element* add_toggle(int area, int kind, int x, int y, const char* text, int font, int colour,
                              int* value, int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, kind) : nullptr;
  if (!e) return nullptr;
  e->colour = colour;
  e->font = font & ~SHEET_STYLE_BITS;
  e->x1 = text_style(font, false);
  e->x0 = x, e->y0 = y;
  e->value = value;
  e->enable = enable;
  e->text = copy_text(text);
  grow_both(a, x + View_Text_Width(e->text, e->font), y, 10, 10);
  return e;
}
}  // namespace

void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable) {
  add_toggle(area, VIEW_ELEM_CHECKBOX, x, y, text, font, colour, value, enable);
}

void Add_Radio_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int value, int* group,
                            int* enable) {
  // The buttons of a group share the address of one variable; param1 holds the number that belongs
  // to this button.
  if (View_Area_Element* e = add_toggle(area, VIEW_ELEM_RADIO, x, y, text, font, colour, group, enable))
    e->param1 = value;
}

void Add_Choice_Item_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align,
                                  int highlight, int value, int* variable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_CHOICE_ITEM) : nullptr;
  if (!e) return;
  e->colour = colour;
  e->font = font & ~SHEET_STYLE_BITS;
  e->x1 = text_style(font, false);
  e->text = copy_text(text ? text : "");
  const int width = View_Text_Width(e->text, e->font);
  e->x0 = align == 1 ? x - width : x;
  e->y0 = y;
  e->param2 = highlight;
  // The number itself travels in the pointer field, it is not an address. free_element leaves
  // data2 and data3 of this kind alone.
  e->data2 = reinterpret_cast<void*>(static_cast<intptr_t>(value));
  e->data3 = variable;
  grow_both(a, e->x0 + width, y, 10, 10);
}

void Add_Float_to_View_Area(int area, int x, int y, double* number, const char* format, int font, int colour,
                            int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_FLOAT) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~SHEET_STYLE_BITS & ~0x1000;
  e->colour = colour;
  e->x1 = text_style(font, false);
  e->text = copy_text(format ? format : "%g");
  e->number = number;
  e->enable = enable;
  char printed[128];
  // Prints a zero to learn how many characters the format takes: "%6.2f" gives 6, the default "%g"
  // gives 1. The format must therefore consume exactly one double.
  e->param1 = std::snprintf(printed, sizeof printed, e->text, 0.0);
  grow_both(a, x + View_Float_Width(e), y, 10, 10);
}

void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_BOX, x0, y0, x1, y1);
  if (!e) return;
  e->colour = colour;
  grow_both(a, x0, y0, 0, 0);
  grow_both(a, x1, y1, 0, 0);
}

void Add_Hot_Area_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, void** target) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_HOT_AREA, x0, y0, x1, y1);
  if (!e) return;
  e->data2 = data;
  e->data3 = target;
  // Its right edge and its top edge (not the bottom) grow the content.
  grow_both(a, x1, y0, 10, 10);
}

void Add_Marker_to_View_Area(int area, int key) {
  Scrollable_View_Area* a = used(area);
  // A marker has no rectangle and does not grow the content; it is a cutting point for
  // Cut_View_Area_at_Marker.
  if (View_Area_Element* e = a ? append(a, VIEW_ELEM_MARKER) : nullptr) e->param1 = key;
}

void Add_Icon_to_View_Area(int area, const TreeViewPicture* image, int x0, int y0, int x1, int y1, int colour) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = append_rect(a, VIEW_ELEM_ICON, x0, y0, x1, y1);
  if (!e) return;
  e->colour = colour;
  // Borrowed like a pixmap: a picture from Indexed_Picture::Get, for example, lives inside its
  // object, which must not go before the element.
  e->data2 = const_cast<TreeViewPicture*>(image);
  grow_both(a, x0, y0, 10, 10);
  grow_both(a, x1, y1, 10, 10);
}

void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a && buffer ? append(a, VIEW_ELEM_TEXT_FIELD) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~SHEET_STYLE_BITS & ~0x1000;
  e->colour = colour;
  e->x1 = text_style(font, false);
  e->text = buffer;
  // The length of the text at this moment is recorded as the field's limit, and y1 starts out
  // equal to it. A buffer meant to hold 10 characters must thus already contain 10, for instance
  // blanks.
  e->param1 = static_cast<int>(std::string(buffer).size());
  e->y1 = e->param1;
  e->enable = enable;
  grow_both(a, x + View_Text_Width(buffer, e->font), y, 10, 10);
}

void Add_Choice_to_View_Area(int area, int x, int y, const View_Choice_Item* items, int font, int width_chars,
                             int count, int* index, int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_CHOICE) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~SHEET_STYLE_BITS;
  e->x1 = text_style(font, false);
  e->colour = width_chars;
  // The width is measured as that many letters X in the chosen font, so 8 gives the width of
  // "XXXXXXXX"; a negative number counts as 0.
  const std::string widest(std::max(width_chars, 0), 'X');
  e->param1 = View_Text_Width(widest.c_str(), e->font);
  e->param2 = count;
  e->value = index;
  e->enable = enable;
  // The items are copied so that a caller may build them on its stack; the
  // texts stay the caller's.
  if (items && count > 0) {
    auto* copy = static_cast<View_Choice_Item*>(QMUCalloc(QMU_TAG, static_cast<size_t>(count), sizeof *items));
    std::copy(items, items + count, copy);
    e->data3 = copy;
  }
  // Corrects the caller's own variable: with 4 items an index of 7 or -1 becomes 0.
  if (index && (*index < 0 || *index >= count)) *index = 0;
  grow_both(a, x + e->param1, y, 10, 10);
}

void Add_List_to_View_Area(int area, int x, int y, const char* file, int cell_width, int cell_height, int count,
                           int spare, int* index, int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_LIST) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y;
  // For a list x1 and y1 hold the size of one cell, not a corner.
  e->x1 = cell_width, e->y1 = cell_height;
  e->param2 = count;
  e->param1 = spare;
  e->text = copy_text(file ? file : "");
  e->value = index;
  e->enable = enable;
  if (index && (*index < 0 || *index >= count)) *index = 0;
  grow_both(a, x + cell_width, y + cell_height, 31, 16);
}

void Add_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int row_offset,
                             int transparent, int cursor, const char* tooltip, int id, int* target, int* enable) {
  Scrollable_View_Area* a = used(area);
  View_Area_Element* e = a ? append(a, VIEW_ELEM_BUTTON) : nullptr;
  if (!e) return;
  e->x0 = x, e->y0 = y, e->x1 = x + width, e->y1 = y + height;
  e->text = copy_text(file ? file : "");
  e->param1 = row_offset;
  e->param2 = transparent;
  e->colour = cursor;
  // The fields are reused: font holds the button's id and colour its cursor. Several buttons can
  // share one target variable and be told apart by id, as in User_Comment_Dialog.
  e->font = id;
  e->text2 = copy_text(tooltip);
  e->value = target;
  e->enable = enable;
  grow_both(a, x, y, 0, 0);
  grow_both(a, e->x1, e->y1, 0, 0);
}

void Add_Multiline_to_View_Area(int area, int x0, int y0, int x1, int y1, char* buffer, int capacity,
                                int text_colour, int background, int frame, int* enable) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The state is made before the element, so that a failure leaves the list unchanged; if the
  // element then fails, the state must be freed here because nothing else refers to it.
  Multiline_Text_State* state = New_Multiline_State(buffer, capacity);
  if (!state) return;  // no state, no element
  View_Area_Element* e = append(a, VIEW_ELEM_MULTILINE);
  if (!e) {
    Free_Multiline_State(state);
    return;
  }
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  e->colour = text_colour;
  e->param2 = background;
  e->param1 = frame;
  e->text = buffer;
  e->enable = enable;
  e->data2 = state;
  // State and element point to each other, so they have to go together, which free_element takes
  // care of. The buffer stays the caller's: User_Comment_Dialog releases the area first and the
  // buffer after it.
  state->element = e;
  state->text_colour = text_colour;
  state->background = background;
  state->x0 = x0, state->y0 = y0, state->x1 = x1, state->y1 = y1;
  // Whole lines only, as the division drops the rest: a field 322 pixels high has 300 left for
  // lines.
  state->lines_per_page = (y1 - y0 - 22) / MULTILINE_LINE_PITCH;
  grow_both(a, x1, y1, 4, 4);
}

// ---- modifiers of the last element ----------------------------------------------

void Fix_Last_Picture(int area) {
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_PICTURE)) e->param1 = 1;
}

void Set_Last_Toggle_Images(int area, const TreeViewPicture* on, const TreeViewPicture* off) {
  View_Area_Element* e = last_of(area, VIEW_ELEM_CHECKBOX);
  if (!e) e = last_of(area, VIEW_ELEM_RADIO);
  if (!e) return;
  // Both pictures are borrowed and must outlive the element; on goes to data1, off to data2.
  e->data1 = const_cast<TreeViewPicture*>(on);
  e->data2 = const_cast<TreeViewPicture*>(off);
}

void Set_Last_Hot_Area_Cursor(int area, int shape) {
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_HOT_AREA)) e->param1 = shape;
}

void Set_Last_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int placement) {
  View_Area_Element* e = last_of(area, VIEW_ELEM_HOT_AREA);
  if (!e) return;
  // An earlier tooltip is freed first, so the text can be set more than once.
  Free_And_Null(&e->text);
  e->text = copy_text(text);
  e->colour = colour;
  e->font = font & ~SHEET_STYLE_BITS;
  // Two facts in one number: the bold bit, and 16 added for placement 1.
  e->param2 = (font & SHEET_STYLE_BOLD) + (placement == 1 ? 16 : 0);
}

void Set_Last_Text_Field_Length(int area, int n) {
  // The length can be lowered but not raised above the recorded one: with 10 characters in the
  // buffer, 6 gives 6 and 15 gives 10.
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_TEXT_FIELD)) e->y1 = std::min(n, e->param1);
}

void Set_Last_Field_Inactive_Text(int area, const char* text) {
  View_Area_Element* e = last_of(area, VIEW_ELEM_FLOAT);
  if (!e) e = last_of(area, VIEW_ELEM_TEXT_FIELD);
  if (!e) return;
  Free_And_Null(&e->text2);
  e->text2 = copy_text(text);
}

void Set_Last_Custom_Owned(int area) {
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_CUSTOM)) e->param1 = 1;
}

void Set_Last_Change_Callback(int area, View_Change_Fct callback) {
  Scrollable_View_Area* a = used(area);
  if (!a || !a->last) return;
  // Other kinds ignore the callback silently, so a call after, say, a text field has no effect.
  switch (a->last->kind) {
    case VIEW_ELEM_CHECKBOX:
    case VIEW_ELEM_RADIO:
    case VIEW_ELEM_FLOAT:
    case VIEW_ELEM_CHOICE:
    case VIEW_ELEM_LIST:
      a->last->change_fct = callback;
      break;
    default:
      break;
  }
}

void Set_Last_Field_Range(int area, const View_Value_Range* range) {
  // The range is kept by address, so a range built on the stack must not go out of scope before
  // the element.
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_FLOAT)) e->range = range;
}

void Set_Last_Multiline_Font(int area, int font) {
  if (View_Area_Element* e = last_of(area, VIEW_ELEM_MULTILINE))
    static_cast<Multiline_Text_State*>(e->data2)->font = font;
}
