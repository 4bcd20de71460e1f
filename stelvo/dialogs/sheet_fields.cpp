/*
 * Places the editable elements of an input page and ties them to the caller's variables. Most
 * calls read a state, choose colour and enable word from it, add an element to an area and note
 * its extent in the sheet context for later readers. Number fields also register the caller's
 * address in the shared stacks of E under the current dialog level, so that a redraw finds the
 * earlier entry instead of starting again. When a page is committed or closed, the bookkeeping
 * functions at the end work on the topmost level, so nested dialogs must be closed from the inside
 * out.
 */
#include "stelvo/dialogs/sheet_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/shade.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_transform.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/core/rounding.h"

namespace {

// The three registration stacks grow as needed, so that every scaled value
// comes back; a deque keeps the int copies in place for the elements that
// point at them. Entries of a level lie at the top.
struct Factor_Entry {
  // The caller's own double, scaled in place. It must stay alive until Undo_Display_Factors has
  // written through this pointer.
  double* address;
  // Must not be 0, because undoing the scaling divides by it.
  double factor;
  int level;
};
struct Int_Entry {
  int* address;
  // The number the view element edits. Its address is handed out by Register_Int_Field, so the
  // entry may not move while the element exists.
  double copy;
  int level;
};
struct Clamp_Entry {
  double* address;
  double lower, upper;
  int level;
};
// The fields shown in other units, the int fields edited as doubles and
// the clamped fields of the open sheets.
struct Eintraege {
  std::deque<Factor_Entry> factors;
  std::deque<Int_Entry> ints;
  std::deque<Clamp_Entry> clamps;
};
// One set of stacks serves all nested dialogs; the level in an entry tells them apart.
Eintraege E;

// -1 outside a register dialog.
int current_level() { return Register_Dialog_Depth() - 1; }

template <typename Stack, typename T>
typename Stack::value_type* find_at_level(Stack& stack, const T* address, int level) {
  // Walks down from the newest entry and stops at the first one of another level, so an address
  // registered by an outer dialog is not found and can get its own entry here.
  for (auto it = stack.rbegin(); it != stack.rend() && it->level == level; ++it)
    if (it->address == address) return &*it;
  return nullptr;
}

template <typename Stack>
void pop_level(Stack& stack, int level) {
  while (!stack.empty() && stack.back().level == level) stack.pop_back();
}

int grey() { return Nearest_RGB_Color(198, 195, 198); }
int box_grey() { return Nearest_RGB_Color(220, 220, 220); }

// Dereferenced without a check: a sheet context must exist before a field is placed.
Sheet_Context& ctx() { return *Get_Sheet_Context(); }
// A null state counts as 0 and so gives an inactive field.
int state_of(const int* state) { return state ? *state : 0; }

// Colour and enable word of a field by state; highlighted number and choice
// fields write lighter (light) than text fields and check boxes.
struct Look {
  int colour;
  int* enable;
};
// The enable pointer leads to a word of the context, not to the caller's state variable. Changing
// that variable therefore shows only when the field is placed again.
Look look_of(int state, bool light) {
  Sheet_Context& c = ctx();
  if (state == 1) return {c.text_colour, &c.always_enabled};
  if (state == -1) return {light ? Shade_Colour(c.text_colour, 40.0) : c.text_colour, &c.never_enabled};
  return {grey(), &c.never_enabled};
}

// The extent runs from 13 above y to 5 below it: x 10, y 100, width 79 gives 10 to 89 by 87 to
// 105. A null state_value leaves the last recorded state as it was.
void record_field(int x, int y, int width, const int* state_value) {
  Sheet_Context& c = ctx();
  c.last_field_x0 = x;
  c.last_field_x1 = x + width;
  c.last_field_y0 = y - 13;
  c.last_field_y1 = y + 5;
  if (state_value) c.last_field_state = *state_value;
}

// 2.5 becomes 3 and -2.5 becomes -3; a bare cast would cut 2.9 down to 2.
int round_half_away(double v) { return static_cast<int>(std::lround(v)); }

// A name goes into a format: its percent signs are doubled.
std::string literal(const char* text) {
  // "50% load" becomes "50%% load", which prints as the original text once it has gone through a
  // format. The text must not be null.
  std::string out;
  for (const char* p = text; *p; ++p) {
    out += *p;
    if (*p == '%') out += '%';
  }
  return out;
}

}  // namespace

// ---- text fields ---------------------------------------------------------------

int Sheet_Text_Field(int x, int y, char* buffer, int, const int* state) {
  const int s = state_of(state);
  Sheet_Context& c = ctx();
  const int colour = (s == 1 || s == -1) ? c.text_colour : grey();
  // State -1 keeps the normal text colour but takes the word that blocks editing.
  int* enable = s == 1 ? &c.always_enabled : &c.never_enabled;
  if (c.current_area < 0) return 0;
  Add_Text_Field_to_View_Area(c.current_area, x + 7, y, buffer, 0, colour, enable);
  const int measured = View_Text_Width(buffer, 0);
  // An empty text still takes 13, so the next field in the row does not land on top of it.
  const int width = measured == 0 ? 13 : measured + 16;
  record_field(x, y, width, nullptr);
  return width;
}

int Sheet_Padded_Text_Field(int x, int y, char* buffer, int n, const int* state) {
  if (buffer && n >= 0) {
    // The text is copied first because snprintf may not read from the buffer it is writing to.
    const std::string text = buffer;
    // The width n pads and the precision n cuts: with n = 4, "AB" becomes "AB" and two blanks,
    // "ABCDE" becomes "ABCD".
    std::snprintf(buffer, static_cast<size_t>(n) + 1, "%-*.*s", n, n, text.c_str());
  }
  return Sheet_Text_Field(x, y, buffer, n, state);
}

int Sheet_Fixed_Text_Field(int x, int y, char* buffer, int length, int n, const int* state) {
  // The buffer must hold the larger of length and n, plus one byte for the terminator. A width of
  // 0 means there was no area, so there is no field to adjust below.
  if (!Sheet_Padded_Text_Field(x, y, buffer, std::max(length, n), state)) return 0;
  Set_Last_Text_Field_Length(ctx().current_area, n);
  const int width = 8 * n + 19;
  // Replaces the extent recorded by the inner call, which measured the whole padded text. With n =
  // 10 the field takes 99, whatever length is.
  record_field(x, y, width, nullptr);
  return width;
}

// ---- check boxes and radio buttons ------------------------------------------

int Sheet_Checkbox(int x, int y, const char* text, int* value, const int* state) {
  const int s = state_of(state);
  Sheet_Context& c = ctx();
  // A box of its own is drawn only on a sheet with this particular fill colour; -1 means no box.
  int box = c.fill_colour == Nearest_RGB_Color(255, 251, 240) ? Nearest_RGB_Color(255, 255, 255) : -1;
  const Look look = look_of(s, false);
  if (s != 1 && s != -1) box = -1;
  if (c.current_area < 0) return 0;
  int font = c.font_flags;
  // A ticked box gets a bold label unless it is inactive.
  if (value && *value != 0 && s != 0) font |= SHEET_STYLE_BOLD;
  const int fill = c.fill_colour;
  if (box >= 0) {
    // Sheet_View_Box takes its colour from the context, so the fill colour is swapped for this
    // call and put back from fill further down.
    c.fill_colour = box;
    Sheet_View_Box(x, y, x + 10, y - 10);
  }
  Add_Checkbox_to_View_Area(c.current_area, x + 20, y, text, font, look.colour, value, look.enable);
  if (s == -1) Add_Text_to_View_Area(c.current_area, x + 20, y, text, font, look.colour, 0);
  c.fill_colour = fill;
  // Measured with the plain font flags, without the bold added for a ticked box, so ticking does
  // not shift what follows in the row.
  const int width = (!text || !*text) ? 13 : Sheet_Label_Width(text, c.font_flags) + 20;
  record_field(x, y, width, &s);
  return width;
}

int Sheet_Radio_Button(int x, int y, const char* text, int option, int* group, int* enable) {
  if (!text) text = "";
  Sheet_Context& c = ctx();
  if (c.current_area < 0) return 0;
  // Here the caller's enable word itself goes to the element, while colour and bold type follow
  // its value at the time of placing. A null pointer counts as off.
  const int on = enable ? *enable : 0;
  int font = c.font_flags;
  if (group && *group == option && on) font |= SHEET_STYLE_BOLD;
  Add_Radio_to_View_Area(c.current_area, x + 20, y, text, font, on ? c.text_colour : grey(), option, group, enable);
  const int width = *text ? Sheet_Label_Width(text, c.font_flags) + 20 : 13;
  record_field(x, y, width, &on);
  return width;
}

namespace {
// The picture over an invisible radio or check element.
int icon_field(int area, double x, double y, bool selected, const char* const pictures[4], int* enable) {
  const int on = enable ? *enable : 0;
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  // The order is selected, unselected, then the same pair inactive: an unselected, inactive field
  // takes 1 + 2 = 3. The arrays built by both callers must keep this order.
  const char* picture = pictures[(selected ? 0 : 1) + (on ? 0 : 2)];
  Add_Picture_to_View_Area(area, picture, ix, iy - 10, ix + 12, iy + 2, WHITE_CI);
  Sheet_Context& c = ctx();
  c.last_field_x0 = ix, c.last_field_x1 = ix + 12;
  c.last_field_y0 = iy - 10, c.last_field_y1 = iy + 2;
  c.last_field_state = on;
  return on;
}
}  // namespace

int Sheet_Icon_Radio(int area, double x, double y, int option, int* group, const char* selected,
                     const char* unselected, const char* selected_inactive, const char* unselected_inactive,
                     int* enable) {
  // The element has an empty label and goes in first; icon_field then lays the picture over it.
  // Fractions of x and y are cut off in both places, so the two stay aligned.
  Add_Radio_to_View_Area(area, static_cast<int>(x) + 20, static_cast<int>(y), "", 0, WHITE_CI, option, group,
                         enable);
  const char* const pictures[4] = {selected, unselected, selected_inactive, unselected_inactive};
  return icon_field(area, x, y, group && *group == option, pictures, enable);
}

int Sheet_Icon_Checkbox(int area, double x, double y, int* value, const char* on, const char* off,
                        const char* on_inactive, const char* off_inactive, int* enable) {
  Add_Checkbox_to_View_Area(area, static_cast<int>(x) + 20, static_cast<int>(y), "", 0, WHITE_CI, value, enable);
  const char* const pictures[4] = {on, off, on_inactive, off_inactive};
  return icon_field(area, x, y, value && *value, pictures, enable);
}

// ---- choice fields ------------------------------------------------------------

int Sheet_Choice_Field(int x, int y, const char* texts, const int* colours, int stride, int count, int* selection,
                       const int* state) {
  const int s = state_of(state);
  const Look look = look_of(s, true);
  Sheet_Context& c = ctx();
  // A stride of 1 would leave room for the terminator only, so it is refused like a missing list.
  if (c.current_area < 0 || count <= 0 || stride <= 1 || !texts) return 0;
  std::vector<View_Choice_Item> items(static_cast<size_t>(count));
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    // Text 3 with a stride of 20 starts at byte 60. Each text must end with a null byte inside its
    // own stride.
    const char* text = texts + static_cast<size_t>(i) * static_cast<size_t>(stride);
    // Colours given by the caller win over the state's colour, even in an inactive field.
    items[static_cast<size_t>(i)] = {colours ? colours[i] : look.colour, text};
    widest = std::max(widest, Sheet_Label_Width(text, c.font_flags));
  }
  // The width counts in whole steps of 8: a widest text of 50 gives 6 steps and a field of 81, the
  // remaining 2 being taken from the fixed 33.
  const int w8 = widest / 8;
  const int width = 8 * w8 + 33;
  if (s == -1) {
    c.fill_colour = box_grey();
    Sheet_View_Box(x, y + 5, x + width - 1, y - 13);
  }
  Add_Choice_to_View_Area(c.current_area, x + 7, y, items.data(), c.font_flags, w8, count, selection, look.enable);
  record_field(x, y, width, &s);
  return width;
}

// ---- number fields ------------------------------------------------------------

int Sheet_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* state) {
  const int s = state_of(state);
  const Look look = look_of(s, true);
  Sheet_Context& c = ctx();
  if (c.current_area < 0 || width <= 0) return 0;
  const int field_width = 8 * width + 15;
  if (s == -1) {
    c.fill_colour = box_grey();
    Sheet_View_Box(x, y + 5, x + 8 * width + 14, y - 13);
  }
  char format[32];
  // Builds the element's own format: width 8 and 2 decimals give "%8.2f".
  std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
  const int level = current_level();
  // Scaled once per dialog level; outside a dialog the stored value is shown.
  if (factor != 1.0 && value && level >= 0) {
    // The entry guards against scaling twice. A value of 2.5 with factor 10 becomes 25 at the
    // first drawing, and a redraw finds the entry and leaves 25 alone. A different factor passed
    // later at the same level has no effect.
    if (!find_at_level(E.factors, value, level)) {
      E.factors.push_back({value, factor, level});
      *value *= factor;
    }
  }
  Add_Float_to_View_Area(c.current_area, x + 7, y, value, format, c.font_flags & SHEET_STYLE_BITS, look.colour,
                         look.enable);
  record_field(x, y, field_width, &s);
  return field_width;
}

int Sheet_Float_Field_Plain(int x, int y, double* value, int width, int decimals, const int* state) {
  // With factor 1 no entry is made, so edits go straight into the stored unit.
  return Sheet_Float_Field(x, y, value, 1.0, width, decimals, state);
}

int Sheet_Coloured_Float(int x, int y, double* value, int width, int decimals, int colour, const int* state) {
  Sheet_Context& c = ctx();
  // Sheet_Float_Field reads the colour from the context, so it is exchanged for the call and
  // restored. State -1 shows a shade of the given colour, and an inactive field stays grey.
  const int saved = c.text_colour;
  c.text_colour = colour;
  const int w = Sheet_Float_Field(x, y, value, 1.0, width, decimals, state);
  c.text_colour = saved;
  return w;
}

const char* Value_Bound_Rule(double value, double lower, double upper, int decimals, double* bound) {
  // The difference is rounded, not the value, so an excess too small to be seen passes: with upper
  // 10 and one decimal, 10.04 is accepted and 10.06 is not. *bound is written only when a rule is
  // broken.
  if (Round_To_Decimals(value - upper, decimals) > 0) {
    *bound = upper;
    return "%s darf den Wert %s nicht überschreiten";
  }
  if (Round_To_Decimals(value - lower, decimals) < 0) {
    *bound = lower;
    return "%s darf den Wert %s nicht unterschreiten";
  }
  return nullptr;
}

int Report_Value_Bound(const char* name, double value, double lower, double upper, int decimals) {
  double bound = 0;
  const char* rule = Value_Bound_Rule(value, lower, upper, decimals, &bound);
  if (!rule) return 0;
  if (name) {
    char limit[16];
    // The message is formatted in two steps. With 2 decimals limit becomes "%.2f", which the next
    // snprintf puts in the place of the bound; Send_Hinweis then fills in the number. Since the
    // name passes through that second format too, its percent signs must be doubled first.
    std::snprintf(limit, sizeof limit, "%%.%df", decimals);
    char message[300];
    std::snprintf(message, sizeof message, rule, literal(name).c_str(), limit);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    Send_Hinweis(0, message, bound);
#pragma GCC diagnostic pop
  }
  return 1;
}

std::string Hint_Number_Text(double value, int decimals) {
  // Infinity and NaN also take the exponent branch. The 1e12 limit keeps fixed notation to twelve
  // digits before the point, which fits the buffer at ordinary decimals.
  char text[64];
  // A number beyond what a field shows (1e308 typed into a field) would
  // print hundreds of digits that were never typed: it shows in exponent
  // form, as short as the one typed.
  if (std::isfinite(value) && std::fabs(value) < 1e12)
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  else
    std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

namespace {
const char* or_input(const char* name) { return name && *name ? name : "Die Eingabe"; }
}  // namespace

void Report_Not_A_Number(const char* name, const char* typed, double kept, int decimals) {
  // The name and the typed text are arguments here, not part of the format, so percent signs in
  // them need no doubling.
  Send_Hinweis(0, "%s: \"%s\" ist keine Zahl, der Wert %s bleibt", or_input(name), typed,
               Hint_Number_Text(kept, decimals).c_str());
}

int Report_Refused_Value(const char* name, double value, double kept, double lower, double upper, int decimals) {
  double bound = 0;
  const char* rule = Value_Bound_Rule(value, lower, upper, decimals, &bound);
  if (!rule) return 0;
  char message[400];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(message, sizeof message, rule, or_input(name), Hint_Number_Text(bound, decimals).c_str());
#pragma GCC diagnostic pop
  // The finished bound message goes in as an argument, so it is not read as a format again. The
  // function only reports; keeping the old value is up to the caller.
  Send_Hinweis(0, "%s, der Wert %s bleibt", message, Hint_Number_Text(kept, decimals).c_str());
  return 1;
}

void Report_Changed_Value(const char* name, double typed, double now, int decimals) {
  Send_Hinweis(0, "%s: %s wurde auf %s gesetzt", or_input(name), Hint_Number_Text(typed, decimals).c_str(),
               Hint_Number_Text(now, decimals).c_str());
}

int Sheet_Bounded_Float(int x, int y, double* value, double factor, int width, int decimals, double lower,
                        double upper, const char* name, const int* state) {
  // The field comes first because it may scale *value, and the limits are meant for the displayed
  // unit.
  const int w = Sheet_Float_Field(x, y, value, factor, width, decimals, state);
  if (!value) return w;
  // Must run before the clamp, which would remove the excess to be reported. An excess below the
  // shown decimals is clamped without a hint.
  Report_Value_Bound(name, *value, lower, upper, decimals);
  *value = std::min(std::max(*value, lower), upper);
  return w;
}

namespace {
// Label, field and trailing text in a row; the label drawn by label().
template <typename Label>
int labelled_row(int x, int y, const char* text, Label label, double* value, double factor, int width,
                 int decimals, const char* trailing, const int* state) {
  // The label is drawn first because its width decides where the field starts. At x = 10 with a
  // label of 40, a field of 79 and a trailing text of 20, the field starts at 53, the trailing
  // text at 135, and the row takes 145.
  const bool area = ctx().current_area >= 0;
  int fx = x;
  if (text && *text) fx = (area ? x + label() : x) + 3;
  int end = fx + Sheet_Float_Field(fx, y, value, factor, width, decimals, state);
  if (trailing && *trailing) end += 3 + Sheet_Label_Plain(end + 3, y, trailing, nullptr);
  return end - x;
}
}  // namespace

int Sheet_Labelled_Float(int x, int y, const char* text, double* value, int width, int decimals,
                         const char* trailing, const int* state) {
  return labelled_row(x, y, text, [&] { return Sheet_Label_Plain(x, y, text, nullptr); }, value, 1.0, width,
                      decimals, trailing, state);
}

int Sheet_Labelled_Float_Unit(int x, int y, const char* text, const char* unit, double* value, double factor,
                              int width, int decimals, const char* trailing, const int* state) {
  return labelled_row(x, y, text, [&] { return Sheet_Label_Unit(x, y, text, unit, nullptr); }, value, factor,
                      width, decimals, trailing, state);
}

// ---- density and integer fields -------------------------------------------------

int Sheet_Density_Field(int x, int y, double* value, int* enable) {
  Sheet_Context& c = ctx();
  if (c.current_area < 0) return 0;
  const int level = current_level();
  // Outside a dialog the clamp cannot be registered: the field is inactive.
  int* field_enable = level >= 0 ? enable : &c.never_enabled;
  // A null enable pointer gets the normal text colour; only a word that is 0 gives grey.
  const int colour = (field_enable && *field_enable == 0) ? grey() : c.text_colour;
  char format[16];
  std::snprintf(format, sizeof format, "%%%d.%df", 8, 1);
  Add_Float_to_View_Area(c.current_area, x + 7, y, value, format, c.font_flags & SHEET_STYLE_BITS, colour,
                         field_enable);
  if (level >= 0 && value) {
    // Registered once per level, so redrawing the page does not pile up entries.
    if (!find_at_level(E.clamps, value, level)) E.clamps.push_back({value, 500.0, 2200.0, level});
  }
  // Applies to the element added last, so no other element may be added in between.
  Set_Last_Change_Callback(c.current_area, Clamp_Registered_Value);
  return 79;
}

void Clamp_Registered_Value(int, double* number) {
  // A number without an entry at the open level is left as it is.
  if (const Clamp_Entry* e = find_at_level(E.clamps, number, current_level()))
    *number = std::min(std::max(*number, e->lower), e->upper);
}

double* Register_Int_Field(int* target) {
  const int level = current_level();
  if (level < 0 || !target) return nullptr;
  // A redraw takes over what was edited: a copy of 7.5 sets the int to 8. An int changed directly
  // by the caller is overwritten here, so such changes must go through Set_Int_Field_Value.
  if (Int_Entry* e = find_at_level(E.ints, target, level)) {
    *target = round_half_away(e->copy);
    return &e->copy;
  }
  E.ints.push_back({target, static_cast<double>(*target), level});
  // The address stays valid while other entries come and go at the end of the deque, until this
  // entry is popped.
  return &E.ints.back().copy;
}

void Set_Int_Field_Value(int* target, int value) {
  // Searches all levels and sets int and copy together; with the int alone changed, the next
  // drawing would bring back the old copy. An unregistered target is not touched.
  for (Int_Entry& e : E.ints)
    if (e.address == target) {
      *target = value;
      e.copy = value;
    }
}

int Int_Field_Value(const int* target) {
  // Returns the int, not the copy, so an edit that has not been written back yet does not show.
  for (const Int_Entry& e : E.ints)
    if (e.address == target) return *target;
  return -99999999;
}

// ---- bookkeeping for the register dialog --------------------------------------

void Undo_Display_Factors(int level) {
  // Gathered newest first and then run backwards, so the divisions follow the order of
  // registration. An address occurs once per level, so 25 with factor 10 goes back to 2.5 exactly
  // one time.
  std::vector<Factor_Entry> entries;
  for (auto it = E.factors.rbegin(); it != E.factors.rend() && it->level == level; ++it) entries.push_back(*it);
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) *it->address /= it->factor;
  // Without the pop a second call would divide again, and a field drawn afterwards would not be
  // scaled.
  pop_level(E.factors, level);
}

void Write_Back_Int_Fields(int level, bool remove) {
  for (auto it = E.ints.rbegin(); it != E.ints.rend() && it->level == level; ++it)
    *it->address = round_half_away(it->copy);
  // With remove false the entries stay, so elements on a page that remains open keep their copies.
  if (remove) pop_level(E.ints, level);
}

// Entries left behind would still be found by a later dialog at the same level, with addresses
// that may no longer exist.
void Drop_Clamp_Entries(int level) { pop_level(E.clamps, level); }

// The three counts cover all levels, not just the open one.
int Display_Factor_Count() { return static_cast<int>(E.factors.size()); }
int Int_Field_Count() { return static_cast<int>(E.ints.size()); }
int Clamp_Entry_Count() { return static_cast<int>(E.clamps.size()); }
