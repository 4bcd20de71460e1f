// Property sheets: the script verbs (sheet, set, button, cell, addrow,
// delrow, scroll) and the waits of the sheets.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace zw {
namespace {

// Tells sheet_wait whether a registered verb already carried out the step: cleared before each
// wait, set by the handler in register_verbs after sheet_run_step succeeded.
bool g_handler_ran = false;

// Used both to register the handlers and as the verbs sheet_wait hands to wait_event. A verb added
// here also needs its branch in sheet_run_step, which returns false for a verb it does not know.
const std::vector<std::string> kVerbs = {"sheet", "set", "button", "cell", "addrow", "delrow", "scroll"};

// The whole text must be a number: "12" gives 12, while "12a" and "" give false. On false *out is
// left as it was, which set_control relies on for list entries.
bool is_int(const std::string& t, int* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0') return false;
  *out = static_cast<int>(v);
  return true;
}

// The control a step names on the sheet: an id or handle, "#K", or a label.
Control* named_control(Sheet& s, const std::string& name) {
  int v;
  // K counts from 1 in the order of s.controls, so "#3" is controls[2]. A number out of range
  // gives null and is not tried as a label.
  if (name.size() > 1 && name[0] == '#' && is_int(name.substr(1), &v)) {
    if (v >= 1 && v <= static_cast<int>(s.controls.size())) return s.controls[v - 1].get();
    return nullptr;
  }
  if (is_int(name, &v)) {
    if (v >= PS_HANDLE_BASE) {
      for (auto& c : s.controls)
        if (c->handle == v) return c.get();
      return nullptr;
    }
    // Ids of controls go before ids of register members. A member's id gives the register itself,
    // so press_named has to look the member up again.
    for (auto& c : s.controls)
      if (c->id == v) return c.get();
    for (auto& c : s.controls)  // register members
      if (c->kind == CtlKind::Register)
        for (auto& m : c->members)
          if (m.id == v) return c.get();
    return nullptr;
  }
  std::string want = trimmed(name);
  for (auto& c : s.controls)
    if ((!c->label.empty() && trimmed(c->label) == want) ||
        ((c->kind == CtlKind::Button) && !c->text.empty() && trimmed(c->text) == want))
      return c.get();
  // a sheet text: the nearest control right of it on its line, else below it
  for (auto& t : s.texts) {
    if (trimmed(t.text) != want) continue;
    Control* best = nullptr;
    long best_d = 0;
    for (auto& c : s.controls) {
      if (c->kind == CtlKind::Escape || c->kind == CtlKind::Slider) continue;
      long d;
      // A control on the text's line counts its horizontal gap; one below starts at 100000, so
      // that the line wins. For a text at (20, 100), a control on the line at x0 = 120 gets 100,
      // and one below at (20, 110) gets 100000 + 10 * 10 + 0 = 100100.
      if (t.y >= c->y0 - 4 && t.y <= c->y1 + 4 && c->x0 >= t.x)
        d = c->x0 - t.x;
      else if (c->y0 >= t.y - 4 && std::abs(c->x0 - t.x) < 60)
        d = 100000 + (c->y0 - t.y) * 10 + std::abs(c->x0 - t.x);
      else
        continue;
      if (!best || d < best_d) {
        best = c.get();
        best_d = d;
      }
    }
    // Without a control near this text, the search goes on with the next text of the same wording.
    if (best) return best;
  }
  return nullptr;
}

// Writes the value the way the control's kind needs it, queues the report and draws the control.
// The checks need no return after them, because step_fail does not come back.
void set_control(Sheet& s, Control& c, const ScriptStep& step, const std::string& value) {
  if (c.activity != 1) step_fail(step, "control is not active");
  // An open edit is dropped, not committed, so that half-typed text does not reach its variable;
  // press_named commits it instead.
  if (s.focus.control) end_focus(s, false);
  switch (c.kind) {
    case CtlKind::Float: {
      double d;
      if (!parse_number(value, &d)) step_fail(step, "not a number: " + value);
      // As typed: a bounded field refuses a value beyond its range.
      if (!take_typed_number(c, value, &d)) break;
      if (c.dvar) *c.dvar = d;
      report(s, c);
      break;
    }
    case CtlKind::Text:
      if (c.cvar && c.capacity > 0) {
        // One byte stays free for the closing zero: a capacity of 8 takes at most 7 bytes, and a
        // longer value is cut without a failure.
        size_t n = std::min(value.size(), static_cast<size_t>(c.capacity - 1));
        std::memcpy(c.cvar, value.data(), n);
        c.cvar[n] = '\0';
      }
      report(s, c);
      break;
    case CtlKind::Logical: {
      int v;
      if (!is_int(value, &v)) step_fail(step, "a toggle takes 0 or 1");
      if (c.ivar) *c.ivar = v ? 1 : 0;
      report(s, c);
      break;
    }
    case CtlKind::Radio:
      // The value is not looked at: setting a radio button is the same as pressing it, and the
      // common redraw below is skipped.
      activate_button(s, c);
      return;
    case CtlKind::StringList: {
      int v = -1;
      // A number is an index from 0, even if some entry's text looks like that number. Other text
      // is compared with the entries, the last match winning; v stays -1 when none matches.
      if (!is_int(value, &v)) {
        for (size_t k = 0; k < c.items.size(); ++k)
          if (!c.items[k].separator && trimmed(c.items[k].text) == trimmed(value)) v = static_cast<int>(k);
      }
      if (v < 0 || v >= static_cast<int>(c.items.size()) || c.items[v].separator)
        step_fail(step, "no such entry: " + value);
      if (c.ivar) *c.ivar = v;
      // An entry out of view becomes the last visible line: with 5 lines and top 0, entry 7 gives
      // top 7 - 5 + 1 = 3, which shows entries 3 to 7.
      if (v < c.top || v >= c.top + c.lines) c.top = std::max(0, v - c.lines + 1);
      report(s, c);
      break;
    }
    case CtlKind::SymbolList: {
      int v;
      if (!is_int(value, &v) || v < 0 || v >= c.value) step_fail(step, "no such symbol: " + value);
      if (c.ivar) *c.ivar = v;
      report(s, c);
      break;
    }
    case CtlKind::Slide: {
      int v;
      if (!is_int(value, &v) || !set_slide(s, c, v)) step_fail(step, "no value of the slide control: " + value);
      break;
    }
    case CtlKind::Register: {
      int v;
      // Members count from 1, as c.selected does, hence the v - 1. Only a member with flag 1 can
      // be chosen.
      if (!is_int(value, &v) || v < 1 || v > static_cast<int>(c.members.size()) || c.members[v - 1].flag != 1)
        step_fail(step, "no such register member: " + value);
      c.selected = v;
      s.pending.push_back(c.members[v - 1].id ? c.members[v - 1].id : c.handle);
      break;
    }
    default:
      step_fail(step, "this control takes no value");
  }
  draw_control(s, c);
  pxFlsh();
}

void press_named(Sheet& s, Control& c, const ScriptStep& step, const std::string& name) {
  if (c.activity != 1) step_fail(step, "control is not active");
  // The open edit is committed first, so that its value is in the variable before the press takes
  // effect.
  if (s.focus.control) end_focus(s, true);
  switch (c.kind) {
    case CtlKind::Button:
    case CtlKind::Help:
    case CtlKind::Logical:
    case CtlKind::Radio:
      if (c.fire) c.fire();
      activate_button(s, c);
      break;
    case CtlKind::Register: {
      // The name is read a second time because named_control gives only the register when a
      // member's id was named.
      int v = 0;
      is_int(name, &v);
      for (size_t k = 0; k < c.members.size(); ++k)
        if (c.members[k].id == v) {
          if (c.members[k].flag != 1) step_fail(step, "register member is not active");
          c.selected = static_cast<int>(k) + 1;
          s.pending.push_back(v);
          draw_control(s, c);
          pxFlsh();
          return;
        }
      // No member matched: the selection stays and the register reports its handle.
      s.pending.push_back(c.handle);
      break;
    }
    default:
      report(s, c);
      break;
  }
}

// Never returns null, since step_fail does not return. An open edit is dropped first, as the
// caller is about to change the cells or rows.
Control* table_named(Sheet& s, const ScriptStep& step, const std::string& name) {
  Control* t = named_control(s, name);
  if (!t || t->kind != CtlKind::Tabel) step_fail(step, "no table " + name);
  if (t->activity != 1) step_fail(step, "table is not active");
  if (s.focus.control) end_focus(s, false);
  return t;
}
}  // namespace

bool& handler_ran() { return g_handler_ran; }

// Strips blanks only, not tabs: "  OK " has a = 2 and b = 3, which gives "OK". A text of nothing
// but blanks gives an empty one.
std::string trimmed(const std::string& t) {
  size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

// Must not return: callers go on to use the control or number they have just checked without
// another test.
[[noreturn]] void step_fail(const ScriptStep& step, const std::string& why) {
  script_failure(kExitScriptFailed, "script line " + std::to_string(step.line) + " (" + step.source + "): " + why);
}

// False means no current sheet or an unknown verb. Wrong arguments or names do not come back as
// false, they end in step_fail.
bool sheet_run_step(const ScriptStep& step) {
  Sheet* sp = current_sheet();
  if (!sp) return false;
  Sheet& s = *sp;
  const auto& a = step.args;
  const std::string& v = step.verb;
  if (v == "sheet") {
    if (a.size() != 1) step_fail(step, "sheet takes one argument");
    int n;
    // A number must equal the sheet's number; other text need only occur somewhere in the title.
    // The step checks the sheet and changes nothing.
    bool ok = is_int(a[0], &n) ? n == s.number : (!a[0].empty() && s.title.find(a[0]) != std::string::npos);
    if (!ok) step_fail(step, "current sheet is '" + s.title + "' (number " + std::to_string(s.number) + ")");
    return true;
  }
  if (v == "set" || v == "button") {
    if (a.empty() || (v == "set" && a.size() != 2) || (v == "button" && a.size() != 1))
      step_fail(step, "bad arguments for '" + v + "'");
    Control* c = named_control(s, a[0]);
    if (!c) {
      int id;
      // a sheet-wide code named by its number presses that code
      if (v == "button" && is_int(a[0], &id) &&
          (id == s.break_code || id == s.ok_code || id == s.key_code || id == s.outside_code) && id != 0) {
        // Reached only when no control has that name, so a control's id goes before a sheet code
        // of the same number. A code of 0 never matches.
        s.pending.push_back(id);
        return true;
      }
      step_fail(step, "no control " + a[0] + " on sheet '" + s.title + "'");
    }
    if (v == "set")
      set_control(s, *c, step, a[1]);
    else
      press_named(s, *c, step, a[0]);
    return true;
  }
  if (v == "cell") {
    int row, col;
    if (a.size() != 4 || !is_int(a[1], &row) || !is_int(a[2], &col)) step_fail(step, "cell T ROW COL VALUE");
    Control* t = table_named(s, step, a[0]);
    if (!set_cell(*t, row, col, a[3])) step_fail(step, "cell not writable: " + a[3]);
    // The column's code is reported in place of the table's id.
    report(s, *t, t->cols[col].code);
    draw_control(s, *t);
    pxFlsh();
    return true;
  }
  if (v == "addrow" || v == "delrow") {
    int row = 0;
    if (a.empty() || (v == "delrow" && (a.size() != 2 || !is_int(a[1], &row)))) step_fail(step, "bad arguments");
    Control* t = table_named(s, step, a[0]);
    if (v == "addrow") {
      // One row more than now, at the end: 3 rows become 4. Further arguments of addrow are
      // ignored.
      ensure_rows(*t, static_cast<int>(t->cells.size()) + 1);
    } else {
      if (row < 0 || row >= static_cast<int>(t->cells.size())) step_fail(step, "no such row");
      // Rows count from 0, and those after the erased one move up by one.
      t->cells.erase(t->cells.begin() + row);
    }
    report(s, *t);
    draw_control(s, *t);
    pxFlsh();
    return true;
  }
  if (v == "scroll") {
    int x, y;
    if (a.size() != 3 || !is_int(a[1], &x) || !is_int(a[2], &y)) step_fail(step, "scroll A X Y");
    Control* c = named_control(s, a[0]);
    if (!c || c->kind != CtlKind::Scroll) step_fail(step, "no scrollable area " + a[0]);
    scroll_area_to(*c, x, y);
    return true;
  }
  return false;
}

// Registered again with every sheet, so that the sheets' verbs stay theirs.
void register_verbs() {
  for (const auto& verb : kVerbs) {
    register_verb(verb, [](const ScriptStep& step, const std::string& waiter) {
      Sheet* s = current_sheet();
      if (!s || !s->active) return false;
      (void)waiter;
      // Compared with the size after the step: the wait is woken only if the step queued a report.
      size_t before = s->pending.size();
      if (!sheet_run_step(step)) return false;
      g_handler_ran = true;
      if (s->pending.size() > before) {
        // Wake the wait; a program's own loop (GetQMUMessage, then
        // Quick_Check_Prop_Sheet) sees a click on the control.
        int id = s->pending.back();
        // The click goes to the middle of the reporting control (x 100 to 140 gives 120). If no
        // control carries the id, as can happen with a register member's id, the mouse position is
        // used.
        Control* c = nullptr;
        for (auto& p : s->controls)
          if (p->id == id || p->handle == id) c = p.get();
        Event d;
        d.type = EventType::MouseDown;
        d.x = c ? (c->x0 + c->x1) / 2 : M_XPOS;
        d.y = c ? (c->y0 + c->y1) / 2 : M_YPOS;
        // A prefix test: rfind from position 0 can match only at the start of the waiter's name.
        if (waiter.rfind("GetQMUMessage", 0) == 0) {
          push_event(d);
          Event u = d;
          u.type = EventType::MouseUp;
          push_event(u);
          press_consumed() = false;
        } else {
          wake();
        }
      }
      return true;
    });
  }
  set_sheet_name_provider([] {
    Sheet* s = current_sheet();
    if (!s) return std::string();
    return s->title.empty() ? "#" + std::to_string(s->number) : s->title;
  });
}

// The queue must not be empty. Reports leave in the order they came, and the busy buttons start
// here, until sheet_wait ends them.
int take_pending(Sheet& s) {
  int id = s.pending.front();
  s.pending.pop_front();
  trace("ps", "report " + std::to_string(id) + " on " + (s.title.empty() ? "#" + std::to_string(s.number) : s.title));
  start_busy(s, id);
  return id;
}

bool sheet_wait(const char* call, Event& out, bool& stepped, int timeout_ms) {
  stepped = false;
  // The program is waiting again, so the work on its last report is over and the busy faces go.
  if (Sheet* s = current_sheet()) end_busy(*s);
  g_handler_ran = false;
  WaitResult r = wait_event(out, call, kVerbs, timeout_ms);
  if (r == WaitResult::Timeout) return false;
  if (r == WaitResult::Step) {
    stepped = true;
    // The step is still on the script if no handler took it, for instance because the sheet was
    // not active; it is then run here, and one that cannot be run ends the script.
    if (!g_handler_ran) {
      const ScriptStep* st = peek_step();
      if (st) {
        // Copied before pop_step, since the run and the failure message still need the step after
        // it has left the script.
        ScriptStep copy = *st;
        pop_step();
        if (!sheet_run_step(copy))
          script_failure(kExitUnscriptedWait, std::string("unscripted wait in ") + call + " on sheet " +
                                                  current_sheet_name() + " (step '" + copy.source + "')");
      }
    }
    return true;
  }
  // A handler may have run during the wait and woken it with an event, so this case counts as
  // stepped too.
  if (g_handler_ran) stepped = true;
  set_mouse(out);
  return true;
}
}  // namespace zw
