// The register dialog on the window library's property sheets.
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/view_area_focus.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/hover_painter.h"
#include "stelvo/dialogs/record_table.h"
#include "stelvo/dialogs/screen_text.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/screens/tool_windows.h"

namespace {

constexpr int MAX_LEVELS = 5;
constexpr int KEY_CANCEL = 100;
constexpr int KEY_CONFIRM = 200;
constexpr int VARIANT_CANCEL = 1;
constexpr int VARIANT_CONFIRM = 2;

struct Register_Level {
  Register_Dialog_Desc* desc;
  Register_Page_Desc* pages;
  int count;
  int selected;
  std::vector<int> areas;    // view area per page, -1 without
  std::vector<int> escapes;  // escape-area handle per page, 0 without
  std::vector<int> tables;   // record table per page, -1 without
  std::vector<int> draw_table;
  int reg;                   // the register (tab strip), 0 with one page
  int x0, y0;                // top-left corner at building
  int dx, dy;                // the sheet's displacement since
  int tab_left, tab_width, tab_base;  // caption positions of the tab strip
};

// Where the next dialog opens: each form keeps its own centre.
struct Centre {
  bool set = false;
  int x = 0, y = 0;
};
// The dialogs open, innermost last; the two forms' centres; the requests a
// callback made during the round; whether the mouse goes to the default
// button; whether a commit writes the switches back.
struct Register_State {
  Register_Level levels[MAX_LEVELS];
  int depth = 0;
  Centre centre, variant_centre;
  bool cancel_request = false, confirm_request = false, redraw_request = false;
  bool mouse_to_default = true;
  bool commit_switch = true;
};
Register_State R;

// The measures and keys of one form of the dialog.
struct Dialog_Form {
  int t, s, m;  // tab strip, strip with the gap below it, page margin
  int W, H;     // page area
  int capacity;
  int cancel_key, confirm_key;
  Centre* centre;
  bool centre_on_frame;  // the centre becomes the middle of the placed dialog
};

Register_Level* innermost() { return R.depth > 0 ? &R.levels[R.depth - 1] : nullptr; }

void draw_page(Register_Level& level, int page) {
  const int area = level.areas[static_cast<size_t>(page)];
  if (area < 0) return;
  Register_Page_Desc& p = level.pages[page];
  const int table = level.tables[static_cast<size_t>(page)];
  Clear_Scrollable_View_Area(area);
  Sheet_Select_Area(area);
  if (p.draw_callback) p.draw_callback(area, table);
  if (table >= 0 && level.draw_table[static_cast<size_t>(page)]) Draw_Record_Table(table);
  // The scroll position kept in pixels when the dialog ended last.
  if (p.scroll_x > 0 || p.scroll_y > 0) {
    int sx = 0, sy = 0;
    Inquire_View_Area_Scroll(area, &sx, &sy);
    int dx = std::max(p.scroll_x, 0) - sx, dy = std::max(p.scroll_y, 0) - sy;
    Scroll_View_Area_By(area, &dx, &dy);
    p.scroll_x = p.scroll_y = -1;
  }
  Set_View_Area_Activity(area, 1);
  Update_Scrollable_View_Area(area);
  if (level.escapes[static_cast<size_t>(page)]) Change_Activity_PS(level.escapes[static_cast<size_t>(page)], 1);
}

int run_checks(Register_Level& level) {
  for (int i = 0; i < level.count; ++i) {
    if (!level.pages[i].check_callback) continue;
    if (int r = level.pages[i].check_callback(level.tables[static_cast<size_t>(i)])) return r;
  }
  return 0;
}

// The captions of the visible tabs, enabled ones in their caption colour
// and disabled ones in their disabled colour. The register paints its tab
// faces over the texts of the sheet, so the captions go on top every round.
void draw_captions(const Register_Level& level) {
  if (level.count <= 1 || level.desc->tab_picture[0]) return;
  int v = 0;
  for (int i = 0; i < level.count; ++i) {
    const Register_Page_Desc& p = level.pages[i];
    if (p.state == -2) continue;
    const int x = level.tab_left + v++ * (level.tab_width + 1) + 8 + level.dx;
    const int base = level.tab_base + level.dy;
    const int colour = p.state == 0 ? p.disabled_colour : p.caption_colour;
    if (p.upper_caption[0]) {
      Draw_Text_Font_Colour(x, base - 18, p.upper_caption, 0x1002, colour);
      Draw_Text_Font_Colour(x, base - 6, p.caption, 0x1000, colour);
    } else {
      Draw_Text_Font_Colour(x, base - 10, p.caption, 0x1000, colour);
    }
  }
}

// The page the dialog falls back to when the selection is not allowed.
void refuse_disabled_selection(Register_Level& level, int old) {
  if (level.count <= 1 || level.pages[level.selected].state != 0) return;
  level.selected = old;
  if (level.pages[old].state == 0) {
    for (int i = 0; i < level.count; ++i)
      if (level.pages[i].state != 0) {
        level.selected = i;
        break;
      }
  }
  if (level.reg) Set_Selected_Register_Member(level.reg, level.selected + 1);
}

void start_centre(Centre& c) {
  if (c.set) return;
  c.x = NPIXEL_X / 2;
  c.y = NPIXEL_Y / 2;
  c.set = true;
}

bool refuse_nesting(const Register_Dialog_Desc* desc) {
  if (R.depth < MAX_LEVELS) return false;
  Send_Message_Mode(MESSAGE_MODE_CONSOLE, "Dialog \"%s\" nicht geöffnet: schon %d Dialoge offen", desc->title,
                    MAX_LEVELS);
  return true;
}

// The help button: beside the cancel button (36 wide, from the left margin
// - 3) when a status text follows it, else in the middle. The status text
// starts right of the help button.
constexpr int HELP_WIDTH = 36;
int help_x(const Register_Dialog_Desc& desc, int x0, int cx) {
  return desc.status_callback ? x0 + desc.left_margin + 33 : cx - 23;
}

int header_height(int kind) { return kind == 4 || kind == 8 ? 0 : 33; }
int button_row_height(int kind) { return kind == 2 || kind == 4 || kind == 8 ? 0 : 27; }

int run_dialog(Register_Dialog_Desc* desc, int count, Register_Page_Desc* pages, const Dialog_Form& form);

}  // namespace

Register_Dialog_Desc* Init_Register_Dialog_Desc(Register_Dialog_Desc* desc) {
  if (!desc) return desc;
  std::memset(desc, 0, sizeof *desc);
  desc->kind = 0;
  desc->extra_elements = 40;
  desc->height = 150;
  desc->width = 200;
  desc->top_margin = desc->bottom_margin = desc->left_margin = desc->right_margin = 8;
  desc->page = -1;
  desc->preset_key = -1;
  return desc;
}

void Init_Register_Page_Descs(int count, Register_Page_Desc* pages) {
  if (!pages) return;
  for (int i = 0; i < count; ++i) {
    Register_Page_Desc& p = pages[i];
    std::memset(&p, 0, sizeof p);
    p.state = 1;
    p.caption_colour = -9;
    p.disabled_colour = -6;
    p.area_x_offset = p.area_y_offset = p.area_width = p.area_height = -1;
    p.scroll_x = p.scroll_y = -1;
    p.table_width = -1;
    p.table_left = 30;
    p.table_top = 10;
  }
}

int Run_Single_Page_Dialog(Register_Dialog_Desc* desc, Register_Page_Desc* page) {
  return Run_Register_Dialog(desc, 1, page);
}

int Run_Register_Dialog(Register_Dialog_Desc* desc, int count, Register_Page_Desc* pages) {
  if (Hover_Painter_Started()) Draw_Sheet_Button_Face();
  start_centre(R.centre);
  if (count < 1 || !desc || !pages || refuse_nesting(desc)) return 0;
  const int h = header_height(desc->kind), b = button_row_height(desc->kind);
  Dialog_Form f = {};
  f.t = count == 1 ? 0 : (desc->tab_height > 0 ? desc->tab_height : 30);
  f.s = count == 1 ? 0 : f.t + 10;
  f.m = count == 1 ? 0 : 10;
  f.W = std::min(desc->width, NPIXEL_X - 2 * f.m - desc->left_margin - desc->right_margin - 15);
  f.H = std::min(desc->height, NPIXEL_Y - 2 * f.m - f.t - h - desc->top_margin - desc->bottom_margin - b - 30);
  f.capacity = 100 + 5 * count + desc->extra_elements;
  f.cancel_key = KEY_CANCEL, f.confirm_key = KEY_CONFIRM;
  f.centre = &R.centre;
  f.centre_on_frame = false;
  return run_dialog(desc, count, pages, f);
}

int Run_Register_Dialog_Variant(int height, int width, const char* title, int count, Register_Page_Desc* pages,
                                void (*status_callback)(char* text), const char* help_key) {
  start_centre(R.variant_centre);
  if (count < 1 || !pages) return 0;
  Register_Dialog_Desc desc;
  Init_Register_Dialog_Desc(&desc);
  std::snprintf(desc.title, sizeof desc.title, "%s", title ? title : "");
  std::snprintf(desc.help_key, sizeof desc.help_key, "%s", help_key ? help_key : "");
  desc.status_callback = status_callback;
  if (refuse_nesting(&desc)) return 0;
  // One page sits 7 pixels inside the frame; several pages sit 10 pixels
  // inside the register, which is 10 inside the frame, under a tab strip of
  // 30.
  const int margin = count == 1 ? 7 : 10;
  desc.left_margin = desc.right_margin = desc.top_margin = desc.bottom_margin = margin;
  Dialog_Form f = {};
  f.t = count == 1 ? 0 : 30;
  f.m = count == 1 ? 0 : 10;
  f.s = count == 1 ? 0 : f.t + f.m;
  f.W = std::min(width, NPIXEL_X - 2 * (margin + f.m) - 30);
  f.H = std::min(height, NPIXEL_Y - 45 - (header_height(0) + f.s + f.m + 2 * margin + button_row_height(0)));
  f.capacity = 140;
  f.cancel_key = VARIANT_CANCEL, f.confirm_key = VARIANT_CONFIRM;
  f.centre = &R.variant_centre;
  f.centre_on_frame = true;
  return run_dialog(&desc, count, pages, f);
}

namespace {

// The measures of one opening of the dialog, worked out before it is built.
struct Dialog_Layout {
  int kind;
  bool full_screen;
  int h, b;  // header and button-row heights
  int visible, last_visible;  // tabs shown, index of the last one
  int tab_width;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the frame
  int cx() const { return (x0 + x1) / 2; }
};

Dialog_Layout layout_of(const Register_Dialog_Desc* desc, int count, const Register_Page_Desc* pages,
                        const Dialog_Form& form) {
  Dialog_Layout L{};
  L.kind = desc->kind;
  L.full_screen = L.kind == 4 || L.kind == 8;
  L.h = header_height(L.kind), L.b = button_row_height(L.kind);
  for (int i = 0; i < count; ++i)
    if (pages[i].state != -2) ++L.visible, L.last_visible = i;
  L.tab_width = desc->tab_width > 0 ? desc->tab_width
                                    : (form.W + 2 * form.m - (L.visible - 1)) / std::max(L.visible, 1);
  return L;
}

// Places the frame (the whole screen, or a rectangle round the form's
// centre) and defines the sheet on it.
void define_sheet(const Register_Dialog_Desc* desc, const Dialog_Form& form, Dialog_Layout& L) {
  const int capacity = form.capacity;
  if (L.full_screen) {
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    if (L.kind == 8) QMUSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    L.x0 = 0, L.y0 = 0, L.x1 = NPIXEL_X - 1, L.y1 = NPIXEL_Y - 1;
    Set_NoFrameFlag_to_Next_PropSheet();
    if (L.kind == 8) {
      pxBgc(MENUE_CI);
      pxCls();
    }
    Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 0, 0, "", capacity, 1);
    return;
  }
  Centre& centre = *form.centre;
  const int total_w = desc->left_margin + form.W + 2 * form.m + desc->right_margin;
  const int total_h = form.H + form.s + form.m + L.h + desc->top_margin + desc->bottom_margin + L.b;
  L.x0 = centre.x - total_w / 2, L.y0 = centre.y - total_h / 2;
  L.x1 = L.x0 + total_w - 1, L.y1 = L.y0 + total_h - 1;
  Check_Prop_Sheet_Frames(&L.x0, &L.y0, &L.x1, &L.y1);
  // The centre that places this rectangle again (the arithmetic middle
  // would move an even-sized dialog by a pixel at every opening).
  if (form.centre_on_frame) centre.x = L.x0 + (L.x1 - L.x0 + 1) / 2, centre.y = L.y0 + (L.y1 - L.y0 + 1) / 2;
  Define_Prop_Sheet(L.x0, L.y0, L.x1, L.y1, 1, 0, desc->title, capacity, 1);
}

// Tabs for several pages: the strip with its captions (or picture) and the
// register with one member per page; returns the register.
int add_tabs(const Register_Dialog_Desc* desc, int count, const Register_Page_Desc* pages, const Dialog_Form& form,
             const Dialog_Layout& L) {
  const int x0 = L.x0, y0 = L.y0, x1 = L.x1, y1 = L.y1;
  const int base = y0 + L.h + desc->top_margin + form.t;
  pxFgc(GetQMUColor(-1));
  pxRect(x0 + desc->left_margin, y0 + L.h + desc->top_margin, x1 - desc->right_margin, base);
  int v = 0;
  if (desc->tab_picture[0])
    pxDrawTransparentDIB(desc->tab_picture, x0 + desc->left_margin, y0 + L.h + desc->top_margin,
                         x1 - desc->right_margin, base, 201, -1, 192, 192, 192);
  for (int i = 0; i < count && !desc->tab_picture[0]; ++i) {
    if (pages[i].state == -2) continue;
    const int tx = x0 + desc->left_margin + v * (L.tab_width + 1) + 8;
    if (pages[i].upper_caption[0]) {
      Draw_Funny_Text_to_PS(tx, base - 18, pages[i].upper_caption, 0x1002, 2);
      Draw_Funny_Text_to_PS(tx, base - 6, pages[i].caption, 0x1000, 2);
    } else {
      Draw_Funny_Text_to_PS(tx, base - 10, pages[i].caption, 0x1000, 2);
    }
    ++v;
  }
  const int reg = Add_Register_to_PS(x0 + desc->left_margin, y0 + L.h + desc->top_margin, x1 - desc->right_margin,
                                     y1 - desc->bottom_margin - L.b, base);
  v = 0;
  for (int i = 0; i < count; ++i) {
    if (pages[i].state == -2) {
      Add_Member_to_Register(reg, x1 - desc->right_margin, x1 - desc->right_margin, 0, 1000 + i);
      continue;
    }
    const int mx = x0 + desc->left_margin + v * (L.tab_width + 1);
    const int mx1 = (i == L.last_visible && desc->tab_width <= 0) ? x1 - desc->right_margin : mx + L.tab_width;
    Add_Member_to_Register(reg, mx, mx1, pages[i].state == 0 ? -1 : 1, 1000 + i);
    ++v;
  }
  return reg;
}

// Start page: the one asked for, the last visible one when that lies
// beyond the pages or is hidden.
int start_page(const Register_Dialog_Desc* desc, int count, const Register_Page_Desc* pages, int reg,
               const Dialog_Layout& L) {
  if (count <= 1) return 0;
  int start = desc->page < 0 ? 0 : desc->page;
  if (start >= count) start = L.last_visible;
  if (pages[start].state == -2) start = L.last_visible;
  if (reg && !L.full_screen) Set_Selected_Register_Member(reg, start + 1);
  return start;
}

// The view area, the escape area and the record table of every page that
// draws; only the start page is live.
void add_page_areas(Register_Level& level, const Dialog_Form& form, const Dialog_Layout& L, int start) {
  const Register_Dialog_Desc* desc = level.desc;
  const int m = form.m;
  for (int i = 0; i < level.count; ++i) {
    Register_Page_Desc& p = level.pages[i];
    if (p.state == -2 || !p.draw_callback) continue;
    int ax0 = L.x0 + m + desc->left_margin, ax1 = L.x1 - m - desc->right_margin;
    int ay0 = L.y0 + L.h + desc->top_margin + form.t + m, ay1 = L.y1 - m - desc->bottom_margin - L.b;
    if (p.area_width > 0 && p.area_x_offset >= 0) {
      ax0 += p.area_x_offset;
      ax1 = std::min(ax0 + p.area_width, ax1);
    }
    if (p.area_height > 0 && p.area_y_offset >= 0) {
      ay0 += p.area_y_offset;
      ay1 = std::min(ay0 + p.area_height, ay1);
    }
    // The escape area is laid over the view area (added after it, so that the
    // sheet's hit test finds it first): a click on the page reports 2000 + i.
    const size_t k = static_cast<size_t>(i);
    level.areas[k] = Define_Scrollable_View_Area(ax0, ay0, ax1, ay1, p.hslider, p.vslider);
    const int escape = Add_Escape_Area_to_PS(ax0, ay0, ax1 - (p.vslider ? 17 : 0), ay1 - (p.hslider ? 17 : 0), 0,
                                             2000 + i);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    level.escapes[k] = escape;
    const int area = level.areas[k];
    Set_View_Area_Sheet_Keys(area, escape);
    if (L.kind != 1 && L.kind != 3) Register_Area_Settings(2000 + i, area, ax0, ay0, ax1, ay1, &level.dx, &level.dy);
    const int table_width = p.table_width > 0 ? p.table_width : ax1 - ax0 - 10 - (p.vslider ? 17 : 0);
    level.tables[k] = Define_Record_Table(area, p.table_top, p.table_left, p.table_left + table_width, 20,
                                          p.record_size, p.row_callback);
    level.draw_table[k] = 1;
    // Only the start page is live: the other pages' areas would lie over it
    // and their escape areas would take its clicks.
    if (i != start) {
      Set_View_Area_Activity(level.areas[k], 0);
      Change_Activity_PS(escape, 0);
    }
  }
}

// The button row of the kind; returns the default button (0 without).
int add_buttons(const Register_Dialog_Desc* desc, const Dialog_Form& form, const Dialog_Layout& L) {
  const int kind = L.kind;
  const int by = L.y1 - (kind == 8 ? 37 : 29);
  // The OK face mirrors the cancel face, ending as far inside the right edge.
  const int confirm_x = L.x1 - desc->right_margin + 3 - (SYMBOLIC_OK_RASTER->width - 1);
  if (kind == 1 || kind == 3 || kind == 8)
    return Add_Single_Button_to_PS(L.cx() - 50, by, 1, kind == 1 ? form.cancel_key : form.confirm_key,
                                   "Weiter      ", nullptr, 0);
  if (kind == 6) return Add_Single_Button_to_PS(confirm_x, by, 1, form.confirm_key, nullptr, SYMBOLIC_OK_RASTER, 0);
  if (L.b <= 0) return 0;
  const int cancel = Add_Single_Button_to_PS(L.x0 + desc->left_margin - 3, by, 1, form.cancel_key, nullptr,
                                             SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  if (desc->help_key[0]) {
    const int help = Add_Help_to_PS(help_x(*desc, L.x0, L.cx()), by, 1, 0, 0, desc->help_key);
    Set_Comment_to_Button_PS(help, "Hilfe");
  }
  int confirm = 0;
  if (kind != 7) {
    confirm = Add_Single_Button_to_PS(confirm_x, by, 1, form.confirm_key, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "bestätigen");
  }
  return kind == 5 ? confirm : cancel;
}

// The status text, between the help button and the confirm button.
void draw_status(const Register_Level& level, const Dialog_Layout& L) {
  const Register_Dialog_Desc* desc = level.desc;
  if (!desc->status_callback) return;
  const int status_x = help_x(*desc, L.x0, L.cx());
  const bool confirm_picture = L.kind == 6 || (L.b > 0 && L.kind != 1 && L.kind != 3);
  const int status_right = confirm_picture ? L.x1 - desc->right_margin - 23 : L.cx();
  char text[200] = {};
  desc->status_callback(text);
  text[sizeof text - 1] = 0;
  Draw_Framed_Text_Field(level.dx + status_x + HELP_WIDTH + 4, level.dy + L.y1 - 26,
                         level.dx + status_right - 20, level.dy + L.y1 - 9, text, 209, 1, 4096, BLACK_CI, BUTTON_CI);
}

// Leaves the page shown so far for the selected one, unless the caller or
// the page's state refuses the change.
void leave_page(Register_Level& level, int old) {
  const size_t k = static_cast<size_t>(old);
  if (level.areas[k] >= 0) Set_View_Area_Activity(level.areas[k], 0);
  if (level.escapes[k]) Change_Activity_PS(level.escapes[k], 0);
  if (level.desc->page_change_callback && level.desc->page_change_callback(old, level.selected)) level.selected = old;
  refuse_disabled_selection(level, old);
}

// A key other than cancel and confirm: the caller's handler first, then a
// tab or a page's table and area. Returns the key, turned into cancel or
// confirm when a handler asked for that.
int handle_key(Register_Level& level, const Dialog_Form& form, int key) {
  const Register_Dialog_Desc* desc = level.desc;
  int taken = 0;
  if (desc->key_callback) {
    Set_Hover_Painter_Active(0);
    taken = desc->key_callback(key);
    Set_Hover_Painter_Active(1);
  }
  if (!taken) {
    if (key >= 1000 && key <= 1999 && level.count > 1 && key - 1000 < level.count) {
      level.selected = key - 1000;
    } else if (key >= 2000 && key <= 2999 && key - 2000 < level.count) {
      const size_t page = static_cast<size_t>(key - 2000);
      const int area = level.areas[page], table = level.tables[page];
      const int handled = table >= 0 ? Handle_Record_Table_Event(table) : 0;
      if (!handled && area >= 0) Handle_View_Area_Event(area);
    }
  }
  if (R.cancel_request) return form.cancel_key;
  if (R.confirm_request) return form.confirm_key;
  return key;
}

// The rounds of the dialog until it is confirmed (1) or cancelled (0).
int run_rounds(Register_Level& level, const Dialog_Form& form, const Dialog_Layout& L, int default_button) {
  Register_Dialog_Desc* desc = level.desc;
  Centre& centre = *form.centre;
  int shown = -1;
  for (;;) {
    R.cancel_request = R.confirm_request = false;
    draw_status(level, L);
    if (default_button) Change_Activity_PS(default_button, 1);
    const int round_buffering = pxBuff(-1);
    if (desc->round_callback) desc->round_callback(level.selected);
    if (level.selected != shown && shown >= 0) leave_page(level, shown);
    shown = level.selected;
    draw_captions(level);
    draw_page(level, shown);
    if (R.redraw_request) {
      R.redraw_request = false;
      draw_page(level, shown);
    }
    pxBuff(round_buffering);
    int key = desc->preset_key;
    if (key >= 0) desc->preset_key = -1;
    else key = Edit_Prop_Sheet();

    if (key != form.cancel_key && key != form.confirm_key) key = handle_key(level, form, key);
    if (key == form.confirm_key) {
      centre.x += level.dx, centre.y += level.dy;
      if (Sheet_Commit_Page(R.depth - 1)) continue;
      if (desc->confirm_callback && desc->confirm_callback()) continue;
      return 1;
    }
    if (key == form.cancel_key) {
      centre.x += level.dx, centre.y += level.dy;
      if (desc->cancel_callback && desc->cancel_callback()) continue;
      return 0;
    }
  }
}

// Writes the fields back, keeps every page's scroll position and the
// selected page, and takes the dialog down.
void close_dialog(Register_Level& level, const Dialog_Layout& L) {
  const int at = R.depth - 1;
  Undo_Display_Factors(at);
  Write_Back_Int_Fields(at, true);
  Drop_Clamp_Entries(at);
  for (int i = 0; i < level.count; ++i) {
    const int area = level.areas[static_cast<size_t>(i)];
    if (area < 0) continue;
    Inquire_View_Area_Scroll(area, &level.pages[i].scroll_x, &level.pages[i].scroll_y);
    Free_Record_Tables_of_Area(area);
    Release_Scrollable_View_Area(area);
    if (L.kind != 1 && L.kind != 3) Release_Area_Settings();
  }
  if (level.desc->end_callback) level.desc->end_callback();
  level.desc->page = level.selected;
  Undefine_Prop_Sheet();
  level = Register_Level{};
  --R.depth;
  R.cancel_request = R.confirm_request = R.redraw_request = false;
}

int run_dialog(Register_Dialog_Desc* desc, int count, Register_Page_Desc* pages, const Dialog_Form& form) {
  const int buffering = pxBuff(-1);
  Dialog_Layout L = layout_of(desc, count, pages, form);
  define_sheet(desc, form, L);
  const int reg = count > 1 ? add_tabs(desc, count, pages, form, L) : 0;
  const int start = start_page(desc, count, pages, reg, L);

  Register_Level& level = R.levels[R.depth++];
  const size_t n = static_cast<size_t>(count);
  level = Register_Level{desc, pages, count, start, std::vector<int>(n, -1), std::vector<int>(n, 0),
                         std::vector<int>(n, -1), std::vector<int>(n, 0), reg, L.x0, L.y0, 0, 0,
                         L.x0 + desc->left_margin, L.tab_width, L.y0 + L.h + desc->top_margin + form.t};
  add_page_areas(level, form, L, start);
  const int default_button = add_buttons(desc, form, L);

  if (desc->frame_callback) desc->frame_callback(L.x0, L.y0, L.x1, L.y1);
  for (int i = 0; i < count; ++i)
    if (pages[i].init_callback) pages[i].init_callback(level.tables[static_cast<size_t>(i)]);
  if (R.mouse_to_default && default_button) Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffering);
  Prop_Sheet_Displacement(&level.dx, &level.dy);
  const int result = run_rounds(level, form, L, default_button);
  close_dialog(level, L);
  return result;
}

}  // namespace

int Selected_Register_Page() {
  const Register_Level* level = innermost();
  return level ? level->selected : -1;
}

void Request_Register_Cancel() { R.cancel_request = true; }
void Request_Register_Confirm() { R.confirm_request = true; }
void Request_Register_Redraw() { R.redraw_request = true; }

int Register_Dialog_Depth() { return R.depth; }

int Sheet_Commit_Page(int level) {
  Undo_Display_Factors(level);
  Write_Back_Int_Fields(level, R.commit_switch);
  if (level < 0 || level >= R.depth) return 0;
  return run_checks(R.levels[level]);
}

void Set_Register_Page_State(int page, int state) {
  Register_Level* level = innermost();
  if (level && page >= 0 && page < level->count) level->pages[page].state = state;
}

int Register_Page_State(int page) {
  const Register_Level* level = innermost();
  return level && page >= 0 && page < level->count ? level->pages[page].state : -2;
}

void Select_Register_Page(int page) {
  Register_Level* level = innermost();
  if (!level || page < 0 || page >= level->count || page == level->selected) return;
  const int old = level->selected;
  level->selected = page;
  if (level->reg) Set_Selected_Register_Member(level->reg, page + 1);
  if (level->desc->page_change_callback && level->desc->page_change_callback(old, page)) {
    level->selected = old;
    if (level->reg) Set_Selected_Register_Member(level->reg, old + 1);
  }
}

void Set_Register_Page_Table_Drawing(int page, int flag) {
  Register_Level* level = innermost();
  if (level && page >= 0 && page < level->count) level->draw_table[static_cast<size_t>(page)] = flag;
}

void Register_Dialog_Origin(int* x, int* y) {
  const Register_Level* level = innermost();
  if (x) *x = level ? level->x0 + level->dx : 0;
  if (y) *y = level ? level->y0 + level->dy : 0;
}

void Set_Mouse_To_Default_Button(int flag) { R.mouse_to_default = flag != 0; }
void Mouse_To_Default_Button_On() { Set_Mouse_To_Default_Button(1); }
void Mouse_To_Default_Button_Off() { Set_Mouse_To_Default_Button(0); }

int Commit_All_Register_Pages() {
  if (R.depth == 0) return 0;
  R.commit_switch = false;
  Undo_Display_Factors(R.depth - 1);
  Write_Back_Int_Fields(R.depth - 1, false);
  int result = 0;
  for (int l = R.depth - 1; l >= 0 && result == 0; --l) result = run_checks(R.levels[l]);
  R.commit_switch = true;
  return result;
}
