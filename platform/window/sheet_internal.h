// Shared state of the property sheets and the modules built on them (menus,
// floating windows, help); not for the programs.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/sheet.h"

namespace zw {

enum class CtlKind { Button, Help, Logical, Radio, Float, Text, StringList, SymbolList, Tabel, Register, Escape, Scroll,
                     Slider, Slide };

struct ListItem {
  std::string text;
  int colour = -1;
  bool separator = false;
};

struct TabelColumn {
  int kind = 0;  // 0 count, 1 number, 2 text
  int x = 0, y = 0, width = 1;
  std::string format;
  int code = 0;
  int activity = 1;     // 1 editable; otherwise shown, not editable
  int deact_colour = -1;  // text colour while not editable (< 0: the table's)
  std::vector<std::string> menu;  // text column: a click offers these entries
  bool editable() const { return kind != 0 && activity == 1; }
};

struct Member {
  int x0 = 0, x1 = 0, flag = 1, id = 0;
  std::string comment;  // tooltip of the tab
};

struct Control {
  CtlKind kind = CtlKind::Button;
  int handle = 0;
  int id = 0;
  int activity = 1;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;            // caption, help key
  const PS_RASTER* pic = nullptr;
  const PS_RASTER* pic2 = nullptr;
  int* ivar = nullptr;
  double* dvar = nullptr;
  char* cvar = nullptr;
  int capacity = 0;            // text buffer capacity, list capacity
  bool reported_by_key = false;  // the last report came from Up or Down, not a click
  int value = 0;               // radio value; symbol list count
  int width = 0;               // characters
  std::string format;
  bool has_step = false;       // a number field's arrows; a list's arrows step its choice
  double smin = 0, sstep = 1, smax = 0;  // number steps; a slide control's range
  std::string bound_name;      // a number field bounded by its steps' range: the name its refusal gives
  std::string comment;
  std::string label;           // connected text
  int label_align = 2;
  int label_font = 0x1000;
  int text_colour = -1, text_bg = -1;
  int text_font = 0x1000;      // caption font of a text button
  int text_align = 0;          // caption: 0 left, 1 centred, 2 right
  int layout = 1;              // radio mark: RADIO_BUTTON_LAYOUT round, 0 square
  PS_VOID_FCT fire = nullptr;
  int action_state = 1;
  bool flat = false;
  std::vector<unsigned> snap;  // face snapped from the screen
  bool pressed = false;
  bool busy_button = false;    // Add_Busy_Button_to_PS
  bool busy = false;           // its report is being worked on
  // lists
  std::vector<ListItem> items;
  int lines = 1, top = 0, font = 0x1000;
  // symbol lists
  int cell_w = 0, cell_h = 0, columns = 1;
  std::vector<std::vector<unsigned char>> symbols;
  std::vector<int> symbol_colours;
  // Coloured masks laid over each symbol, in the order they were added.
  struct SymbolLayer {
    int colour;
    std::vector<unsigned char> bits;
  };
  std::vector<std::vector<SymbolLayer>> symbol_layers;
  int sym_w = 0, sym_h = 0, sym_bpr = 0;
  // tables
  std::vector<TabelColumn> cols;
  std::vector<std::vector<std::string>> cells;  // [row][col]
  int deact_colour = -1;
  std::string cell_text;
  // registers
  std::vector<Member> members;
  int selected = 0;  // member number from 1
  int base_y = 0;
  // escape areas
  bool move_events = false;
  bool key_region = false;  // takes the keyboard place and hands its keys to the program
  bool enter_to_sheet = false;  // the next Enter on the key region is the sheet's (its OK)
  // scrollable areas and sliders
  PS_SCROLL_FCT draw = nullptr;
  PS_AREA_LAYOUT_FCT describe = nullptr;  // what the drawing shows, for the layout check
  void* user = nullptr;
  int sx = 0, sy = 0, content_w = 0, content_h = 0, step_x = 10, step_y = 10;
  bool frame = true;
  int vslider = 0, hslider = 0;  // handles
  int area = 0;                  // slider: its area's handle
  bool vertical = true;
  double speed = 0.1;
  int arrow_step = 0;            // slider: pixels an arrow moves (0: the area's step)
  int min_thumb = 10;            // slider: shortest thumb
  int thickness = 17, gap = 0;   // slider: its width and its distance from the area
  bool reports = false;          // slider: reports each move the user made with it
};

struct SheetText {
  int x = 0, y = 0;
  std::string text;
  int font = 0x1000, colour = 1, align = -1;
};

struct Focus {
  Control* control = nullptr;
  int row = 0, col = 0;
  std::string buffer;
  bool fresh = false;  // all selected: the first key replaces the text
  size_t caret = 0;    // insertion point in the buffer
};

// The control that Tab moved to (the keyboard's place on the sheet when no
// field is edited) and the screen under the frame that marks it.
struct KeyFocus {
  Control* control = nullptr;
  int row = 0, col = 0;  // a table's cell (the table draws its frame)
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  std::vector<unsigned> edges[4];  // top, bottom, left, right
};

struct Sheet {
  int number = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool movable = false;
  bool frame = true;
  std::string title;
  bool active = false;
  int bx0 = 0, by0 = 0, bx1 = -1, by1 = -1;  // saved rectangle below
  std::vector<unsigned> below;
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<SheetText> texts;
  int break_code = 0, ok_code = 0, move_code = 0, key_code = 0, outside_code = 0;
  // The first buttons with the symbolic cancel and OK faces: what Esc and
  // Enter press when the program set no code of its own for them.
  int face_break_code = 0, face_ok_code = 0;
  PS_VOID_FCT sometimes = nullptr;
  int* disp_x = nullptr;
  int* disp_y = nullptr;
  int dx = 0, dy = 0;
  bool auto_mode = false;
  Focus focus;
  KeyFocus key_focus;
  std::deque<int> pending;
  bool return_flag = false;
  Control* pressed = nullptr;
  bool dragging = false;
  int drag_x = 0, drag_y = 0;
  bool own_window = false;  // a floating window's sheet (not modal)
  Control* hover = nullptr;  // the control whose tooltip shows
  int hover_member = -1;     // and the register tab under the mouse (from 0)
  int tx0 = 0, ty0 = 0, tx1 = -1, ty1 = -1;
  std::vector<unsigned> tip_below;
  std::set<std::string> overlaps_seen;  // layout faults already reported
};

Sheet* current_sheet();
// The next Define_Prop_Sheet builds a floating window's sheet: the keys
// already pressed stay for the screen below.
void keep_keys_for_next_sheet();
// The keyboard's place: a dotted frame in the text colour.
void dotted_frame(int x0, int y0, int x1, int y1);
Control* find_control(int handle_or_id);
// Hit-testing and event handling of a sheet (true when the sheet took it).
bool sheet_handle_event(Sheet& s, const Event& e);
// A press handed to a sheet that does not wait itself; buttons act at once.
void sheet_take_press(Sheet& s, int x, int y);
// Runs a registered verb on the current sheet; true when it took the step.
bool sheet_run_step(const ScriptStep& step);
// Draws a sheet with all its controls.
void draw_sheet(Sheet& s);
void draw_control(Sheet& s, Control& c);
// Frames in the library's look.
void bevel(int x0, int y0, int x1, int y1, bool raised);
void sheet_face(int x0, int y0, int x1, int y1);
// Number parsing of fields (decimal comma allowed); false when no number.
bool parse_number(const std::string& text, double* out);
std::string format_value(const std::string& format, double value);
// A typed number for a number field: true when the field takes it; false
// when it is no number or lies beyond the range of a bounded field, each
// said in the status line (the field keeps its value).
bool take_typed_number(const Control& c, const std::string& text, double* value);
// Moves a rectangle into the base (size kept where it fits, else cut to the
// base); true when it changed.
bool fit_frame(int* x0, int* y0, int* x1, int* y1, int bx0, int by0, int bx1, int by1);
// The sheet stack (top = back).
std::vector<std::unique_ptr<Sheet>>& sheet_stack();
// Runs a wait for one of the sheets: the next event or step (true), false
// on a timeout of timeout_ms.
bool sheet_wait(const char* call, Event& out, bool& stepped, int timeout_ms);

}  // namespace zw
