// Consistency checks of the checks (see state_checks.h).
#include "stelvo/nachweise_dialoge/state_checks.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// The legend of the dialog uses these same font codes, so each legend line looks like the findings
// it explains.
constexpr int BOLD = 0x11000, NORMAL = 4096, LIGHT = 4098;

// WARNING and MESSAGE count as findings; STATUS and HINT are text only and leave the count alone.
enum Line_Kind { WARNING, MESSAGE, STATUS, HINT };

// One writer serves one check: its count starts at 0, while y belongs to the caller, so the next
// check goes on below the last line written.
struct Writer {
  int area;
  int* y;
  int findings = 0;

  // The format is argument 3 for the attribute, because the hidden this pointer counts as argument
  // 1.
  void Line(Line_Kind kind, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    char text[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const int STATUS_COLOUR = Nearest_Color_Index(0, 120, 0);
    const int HINT_COLOUR = Nearest_Color_Index(30, 160, 180);
    const int font = kind == WARNING ? BOLD : kind == HINT ? LIGHT : NORMAL;
    const int colour = kind == STATUS ? STATUS_COLOUR : kind == HINT ? HINT_COLOUR : BLACK_CI;
    Add_Text_to_View_Area(area, 10, *y, text, font, colour, 0);
    *y += 15;
    if (kind == WARNING || kind == MESSAGE) ++findings;
  }
  // Ends a check: 5 pixels more after findings, else its status line.
  int Finish(const char* status) {
    // After findings the status line is left out, so it appears only for a check that found
    // nothing.
    if (findings) {
      *y += 5;
      return findings;
    }
    Line(STATUS, "%s %c", status, 6);
    *y += 5;
    return 0;
  }
};

}  // namespace

// Tests for each active check whether it has anything to compute with and any objects to apply it
// to.
int Check_Nachweise_State(int area, int* y) {
  Writer w{area, y};
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next) {
    // A deactivated check gets this one message and skips the remaining tests of this function;
    // the other three walks do not look at flags.
    if (c->flags == 0) {
      w.Line(MESSAGE, "Der Nachweis %d ist deaktiviert.", c->number);
      continue;
    }
    const bool none = c->n_lkom == 0 && c->n_gen == 0;
    // Envelope rules without any combination are reported only while the envelope switch is off.
    // Warning and hint together raise the count by one.
    if (c->n_extr > 0 && !Nachweis_Envelope_Switch() && none) {
      w.Line(WARNING, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.", c->number);
      w.Line(HINT, "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
    }
    // Cannot meet the case above for the same check, since that one needs n_extr > 0.
    if (c->n_extr == 0 && none)
      w.Line(WARNING, "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.", c->number);
    const NachweisTyp* t = c->type;
    // A check without a type gets 0 lists, so the loop never reaches t->list_name through a null
    // pointer.
    const int lists = t ? (t->n_lists > 3 ? 3 : t->n_lists) : 0;
    int excluded = 0;
    for (int k = 0; k < lists; ++k) {
      // Selection 2 means an explicit list, whose element 0 holds the number of entries; a null
      // list and a count of 0 are both taken as empty.
      if (c->selection[k] == 2 && (!c->explicit_list[k] || c->explicit_list[k][0] <= 0)) {
        w.Line(WARNING, "Dem Nachweis %d sind keine %s zugeordnet.", c->number, t->list_name[k]);
        ++excluded;
      } else if (c->selection[k] == 1) {
        // Selection 1 takes the list out without a warning of its own, but it still counts towards
        // the total below.
        ++excluded;
      }
    }
    // With two lists, one at selection 1 and one at selection 2 but empty, excluded is 2 and this
    // warning follows the one for the empty list. The test lists > 0 keeps a check without lists
    // from matching as 0 == 0.
    if (lists > 0 && excluded == lists) w.Line(WARNING, "Der Nachweis %d wird mit 0 Objekten geführt.", c->number);
  }
  return w.Finish("Nachweise");
}

// Looks at every envelope rule of every check: first for an empty table, then, for kind 2 only,
// for unknown object numbers and for a difference from the standard table.
int Check_Extremierungen_State(int area, int* y) {
  Writer w{area, y};
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next)
    for (const Extremierungsvorschrift* r = c->extr_head; r; r = r->next) {
      if (!r->lines || r->line_count <= 0) {
        w.Line(WARNING, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.", c->number, r->number);
        continue;
      }
      if (r->kind != 2) continue;
      for (int k = 0; k < r->line_count; ++k) {
        const int object = r->lines[k].object;
        // The rule's basis decides what the number means: a load case when it is set, an action
        // otherwise.
        if (r->basis && !Find_Flat_Lastfall(object))
          w.Line(WARNING, "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.", c->number, r->number, object);
        else if (!r->basis && !Find_Flat_Einwirkung(object))
          w.Line(WARNING, "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.", c->number, r->number,
                 object);
      }
      int count = 0, rule = 0, basis = 0, limit = 0, service = 0;
      // The standard table is built anew for each rule and belongs to this loop, which frees it
      // after the comparison. When none is built, the count passed on is 0 whatever the call left
      // in it.
      Extremierungsfaktor* standard = Build_Standard_Factor_Lines(c, &count, &rule, &basis, &limit, &service);
      if (Compare_Factor_Lines(standard, standard ? count : 0, r->lines, r->line_count) != 0)
        w.Line(MESSAGE, "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.", c->number,
               r->number);
      QMUFree(QMU_TAG, standard);
    }
  return w.Finish("Extremierungen");
}

// Works in two passes per combination: the first resolves the table's lines and counts them per
// load case, the second walks all load cases and judges the counts. Only the second can notice a
// load case that is absent.
int Check_Lastkollektive_State(int area, int* y) {
  Writer w{area, y};
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Without a case table the count is 0, so the counters are empty and the second pass does not
  // run.
  const int n_cases = t->cases ? t->n_cases : 0;
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next)
    for (const LastkollektivNode* l = c->lkom_head; l; l = l->next) {
      if (!l->lines || l->line_count <= 0) {
        w.Line(MESSAGE, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.", c->number, l->number);
        continue;
      }
      std::vector<int> listed(static_cast<size_t>(n_cases), 0);
      // Indexed directly by group codes 1 to 100; element 0 stays unused.
      int groups[101] = {};
      int imperfections = 0;
      for (int k = 0; k < l->line_count; ++k) {
        const int n = l->lines[k].lastfall;
        if (n > 0) {
          // The pointer difference is the case's position in the table, which holds only as long
          // as Find_Flat_Lastfall returns an element of t->cases itself.
          if (const FlatLastfall* found = Find_Flat_Lastfall(n))
            ++listed[static_cast<size_t>(found - t->cases)];
          else
            w.Line(WARNING, "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", c->number, l->number, n);
        } else if (n < 0) {
          // Imperfections stand in the same column as negative numbers: -3 looks up imperfection
          // 3.
          if (Find_Flat_Imperfektion(-n))
            ++imperfections;
          else
            w.Line(WARNING, "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", c->number, l->number,
                   n);
        } else {
          w.Line(WARNING, "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", c->number, l->number);
        }
      }
      // Absent permanent loads are reported only for a check that has a type, and not for type
      // number 989.
      const bool permanent_needed = c->type && c->type->number != 989;
      for (int i = 0; i < n_cases; ++i) {
        const FlatLastfall& lf = t->cases[i];
        const int times = listed[static_cast<size_t>(i)];
        if (times == 0 && permanent_needed && lf.action && lf.action->kind == 1)
          w.Line(MESSAGE, "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt.", c->number,
                 l->number, lf.number);
        if (times > 1)
          w.Line(MESSAGE, "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt.", c->number, l->number,
                 lf.number);
        // Counts load cases, not lines: a case of group 3 listed twice has times 2 but adds 1 to
        // groups[3], so it is reported as repeated and not as several cases of group C. The range
        // test also keeps the index inside the array.
        if (times > 0 && lf.group_code >= 1 && lf.group_code <= 100) ++groups[lf.group_code];
      }
      for (int g = 1; g <= 100; ++g)
        if (groups[g] > 1)
          w.Line(MESSAGE, "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %c aufgeführt.",
                 c->number, l->number, 'A' + g - 1);
      // Counted per line, so the same imperfection entered twice is reported here as well.
      if (imperfections > 1)
        w.Line(MESSAGE, "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.", c->number,
               l->number);
    }
  return w.Finish("Lastkollektive");
}

// Checks that every number in the explicit object lists names an existing object of the kind its
// type prescribes for that list.
int Check_Nachweis_Objects_State(int area, int* y) {
  Writer w{area, y};
  for (const NachweisNode* c = First_Nachweis(); c; c = c->next) {
    const NachweisTyp* t = c->type;
    if (!t) continue;
    const int lists = t->n_lists > 3 ? 3 : t->n_lists;
    for (int k = 0; k < lists; ++k) {
      const int* list = c->explicit_list[k];
      // A missing list is passed over here, as Check_Nachweise_State already warns about it.
      if (c->selection[k] != 2 || !list) continue;
      for (int i = 1; i <= list[0]; ++i)
        if (!Object_Exists(list[i], t->object_kind[k]))
          w.Line(WARNING, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", c->number, list[i], t->list_name[k]);
    }
  }
  return w.Finish("Nachweisobjekte");
}

namespace {

// The four checks in their fixed order; the sum of their findings.
int Run_All_Checks(int area, int* y) {
  // Each call moves y on, so the order of the calls is the order of the blocks on the screen. All
  // four run whatever the earlier ones found.
  int n = Check_Nachweise_State(area, y);
  n += Check_Extremierungen_State(area, y);
  n += Check_Lastkollektive_State(area, y);
  n += Check_Nachweis_Objects_State(area, y);
  return n;
}

}  // namespace

// For callers that bring their own view area; the warning at the end does not enter the returned
// sum.
int Run_Nachweis_State_Checks(int area, int* y) {
  const int n = Run_All_Checks(area, y);
  Warn_Lkom_Count();
  return n;
}

// Builds the sheet and its view area, fills in legend and findings, and only then activates the
// sheet and waits for it to close. The findings are those at the time of opening; they are not
// renewed while it is open.
void Show_Nachweis_State_Dialog() {
  // The dialog's centre, kept for the run: the screen's centre at first.
  static struct {
    // A negative x marks the centre as not yet set.
    int x = -1, y = -1;
  } centre;
  int& cx = centre.x;
  int& cy = centre.y;
  if (cx < 0) cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // Wide enough for the legend's lines; longer findings scroll sideways.
  const int w = NPIXEL_X < 635 ? NPIXEL_X - 15 : 620, h = NPIXEL_Y < 365 ? NPIXEL_Y - 15 : 350;
  // The corners are inclusive, hence the - 1: centre 640 and width 620 give x0 = 330 and x1 = 949.
  int x0 = cx - w / 2, y0 = cy - h / 2, x1 = x0 + w - 1, y1 = y0 + h - 1;
  // Takes the corners by address, so everything placed below must use them as they are after this
  // call.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Überprüfung des aktuellen Zustandes", 4, 0);
  Set_Windows_Break_Button(1);
  int dx = 0, dy = 0;
  // Both variables are handed over by address and must live until the loop has ended, when they
  // are added to the centre for the next opening.
  Prop_Sheet_Displacement(&dx, &dy);
  const int area = Define_Scrollable_View_Area(x0 + 8, y0 + 40, x1 - 8, y1 - 8, 1, 1);
  const int status = Nearest_Color_Index(0, 120, 0);
  // The picture is shared with the load structure's status sheet and drawn on
  // pure yellow, its transparent colour there too.
  Add_Picture_to_View_Area(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(255, 255, 0));
  Add_Text_to_View_Area(area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)", BOLD,
                        BLACK_CI, 0);
  Add_Text_to_View_Area(area, 80, 35, "normal gesetzte Meldungen (weisen auf außergewöhnliche Zustände hin)", NORMAL,
                        BLACK_CI, 0);
  Add_Text_to_View_Area(area, 90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", NORMAL,
                        status, 0);
  Add_Text_to_View_Area(area, 100, 63, "blass gesetzte Hinweise (geben Tipps, wie Missstände behoben werden können)",
                        LIGHT, Nearest_Color_Index(30, 160, 180), 0);
  Add_Line_to_View_Area(area, 10, 73, 510, 73, BLACK_CI);
  // The findings start below the legend and its dividing line at 73.
  int y = 105;
  // The dialog leaves the combination-count warning to the editor it returns to.
  if (Run_All_Checks(area, &y) == 0) Add_Text_to_View_Area(area, 10, y + 5, "keine auf Fehler hinweisende Datenzustände entdeckt.", BOLD, status, 0);
  Update_Scrollable_View_Area(area);
  Set_View_Area_Activity(area, 1);
  Activate_Prop_Sheet();
  while (Edit_Prop_Sheet() != 1) {
  }
  cx += dx, cy += dy;
  // The area lies on the sheet and is released before it.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}
