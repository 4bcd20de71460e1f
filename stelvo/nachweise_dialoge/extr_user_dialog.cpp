// The dialog of user-defined envelope rules (see extr_user_dialog.h).
#include "stelvo/nachweise_dialoge/extr_user_dialog.h"

#include <algorithm>

#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/rule_sheet.h"
#include "stelvo/nachweise_dialoge/selection_list.h"

namespace {

// Runs a sheet in which the user sets how an envelope rule is formed and ticks the actions or load
// cases taking part, then builds the rule's factor lines anew. Edit_User_Extremierung turns the
// rule into list indexes, ticks the objects of its present lines and handles the sheet's codes
// until it is cancelled or told to generate. The rule itself is written by Generate alone, so a
// cancel leaves it as it was. The ticks live in the shared flat load tables and are changed as
// soon as the dialog opens.
enum { ID_RULE = RULE_LIST_RULE, ID_BASIS = 2, ID_LIMIT = RULE_LIST_LIMIT, ID_SERVICE = RULE_LIST_SERVICE, ID_SET = 6 };
// A rule's bit is 1 shifted by its index in RULES, so these are the entries 4 and 5, DIN 1072 and
// Brückenbau.
constexpr int BRIDGE_RULES = 16 | 32;

const char* const RULES[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", "Brückenbau"};
const char* const BASES[] = {"Einwirkungen", "Lastfälle"};

Sheet_Place g_place;  // where the user left the sheet

// Holds list indexes, not the words stored in the rule. The sheet's lists are bound to these
// fields, so the object must live as long as the sheet.
struct Choice {
  int rule = 0, basis = 0, limit = 0, service = 0, set = 0;
};
struct Controls {
  int rule, basis, limit, service, set;
};

const char* Heading(int basis) {
  return basis ? "Auswahl der an der Extremierung beteiligten Lastfälle"
               : "Auswahl der an der Extremierung beteiligten Einwirkungen";
}

void Apply_Activity(const Controls& c, const Choice& v, const NachweisTyp* type) {
  // Only the first two rules distinguish limit states. The service list appears for limit 1, the
  // set list for rule 0 with limit 0; rule 1 with limit 0 shows neither.
  const bool early = v.rule == 0 || v.rule == 1;
  Set_Rule_List_Activity(c.rule, RULE_LIST_ACTIVE);
  Set_Rule_List_Activity(c.basis, type->rule_class & BRIDGE_RULES ? RULE_LIST_INACTIVE : RULE_LIST_ACTIVE);
  Set_Rule_List_Activity(c.limit, early ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN);
  // Two lists share one place: the hidden one first.
  const bool service = early && v.limit == 1, set = v.rule == 0 && v.limit == 0;
  // If neither list is wanted, this line hides the service list and the next one the set list.
  Set_Rule_List_Activity(service ? c.set : c.service, RULE_LIST_HIDDEN);
  Set_Rule_List_Activity(service ? c.service : c.set, service || set ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN);
}

bool In_Lines(const Extremierungsvorschrift* rule, int number) {
  for (int k = 0; rule->lines && k < rule->line_count; ++k)
    if (rule->lines[k].object == number) return true;
  return false;
}

// Ticks the objects of the rule's lines (and the actions of ticked load
// cases).
void Preselect(const Extremierungsvorschrift* rule) {
  // Replaces all earlier ticks. The actions come first, because with load cases as basis the
  // second loop ticks the actions of ticked cases, and the first would clear them again.
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->actions && i < t->n_actions; ++i)
    t->actions[i].selected = rule->basis == 0 && In_Lines(rule, t->actions[i].number);
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& l = t->cases[i];
    if (rule->basis == 0) {
      // With actions as basis a load case follows its action; one without an action is never
      // ticked.
      l.selected = l.action && In_Lines(rule, l.action->number);
    } else {
      l.selected = In_Lines(rule, l.number);
      if (l.selected && l.action) l.action->selected = 1;
    }
  }
}

void Select_Standard_Actions() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  // Ticks each action except those of kinds 99 and 100; the ticks of the load cases stay as they
  // are.
  for (int i = 0; t->actions && i < t->n_actions; ++i)
    t->actions[i].selected = t->actions[i].kind != 99 && t->actions[i].kind != 100;
}

void Generate(NachweisNode* check, Extremierungsvorschrift* rule, const Choice& v) {
  // Turns the list index back into the rule's bit, for example 2 into 4.
  rule->rule = 1 << v.rule;
  rule->basis = v.basis;
  rule->limit_state[0] = Word_Of_List_Index(v.limit);
  rule->service[0] = Word_Of_List_Index(v.service);
  rule->spare2 = v.set;
  // The old lines are released and the count set to 0 before the build, which delivers a new array
  // and its count.
  QMUFree(QMU_TAG, rule->lines);
  rule->lines = nullptr;
  rule->line_count = 0;
  rule->lines = Build_Factor_Lines(check, &rule->line_count, rule->rule, rule->basis, rule->limit_state[0],
                                   rule->service[0], rule->spare2);
}

}  // namespace

int Edit_User_Extremierung(NachweisNode* check, Extremierungsvorschrift* rule) {
  if (!check || !check->type || !rule) return 0;
  const NachweisTyp* type = check->type;
  // Kept because the standard button returns to the rule the dialog opened with.
  const int opening_rule = Rule_Bit_Index(rule->rule);
  Choice v;
  v.rule = opening_rule;
  v.basis = rule->basis ? 1 : 0;
  // The word 2 selects entry 1; other values fall back to entry 0.
  v.limit = rule->limit_state[0] == 2 ? 1 : 0;
  v.service = List_Index_Of_Word(rule->service[0]);
  v.set = rule->spare2 >= 0 && rule->spare2 <= 2 ? rule->spare2 : 0;
  // The last accepted choice, against which Check_Rule_List_Choice judges the next change.
  Choice previous = v;
  Preselect(rule);

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  Selection_List_State& list = *Selection_List();
  list.shows_cases = v.basis;
  list.symbol_mode = 0;
  list.variable_only = 0;
  list.combination_type = 0;
  list.rows_per_column = 14;
  // The area is sized for the wider of both kinds, then the list takes its
  // own width.
  list.column_width = std::max(t->action_width, t->case_width) + 30;

  Rule_Sheet s;
  Open_Rule_Sheet(s, "Generierung benutzerdefinierter Extremierungsvorschriften", &g_place);
  bool red_rules[6], red_limits[2], red_services[3];
  Red_Entries(type->rule_class, 6, red_rules);
  Red_Entries(type->limit_state_class, 2, red_limits);
  Red_Entries(type->service_class, 3, red_services);
  Controls c;
  c.rule = Add_Rule_List(s, 66, "Überlagerungsregel:", ID_RULE, 1, &v.rule, RULES, 6, red_rules);
  c.basis = Add_Rule_List(s, 115, "Überlagerungsbasis:", ID_BASIS, 1, &v.basis, BASES, 2, nullptr);
  c.limit = Add_Rule_List(s, 164, "Nachweistyp:", ID_LIMIT, 1, &v.limit, RULE_LIMIT_STATES, 2, red_limits);
  // The caption is drawn on its own because the service and set lists share the place below it and
  // neither has a title.
  Draw_Funny_Text_to_PS(s.x0 + 17, s.y0 + 206, "Kombinationstyp:", 0, 1);
  c.service = Add_Rule_List(s, 213, nullptr, ID_SERVICE, 0, &v.service, RULE_SERVICES, 3, red_services);
  c.set = Add_Rule_List(s, 213, nullptr, ID_SET, 0, &v.set, RULE_GAMMA_SETS, 3, nullptr);
  Add_Rule_Sheet_Frame(s, Heading(v.basis), "alle Einstellungen", "auf Standard setzen",
                       "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen", "XNCHW_UDEFEXTR");
  Set_Selection_Column_Width();
  Apply_Activity(c, v, type);
  Activate_Prop_Sheet();

  const int x1 = s.x0 + SELECTION_AREA_X0, y1 = s.y0 + SELECTION_AREA_Y0;
  const int x2 = s.x0 + SELECTION_AREA_X1, y2 = s.y0 + SELECTION_AREA_Y1 - 17;
  int code;
  while ((code = Edit_Prop_Sheet()) != RULE_SHEET_CANCEL && code != RULE_SHEET_GENERATE) {
    // A copy, so that v takes over the three values only if the check reports a change.
    Rule_List_Choice lists{v.rule, v.limit, v.service};
    if (Check_Rule_List_Choice(code, type, check->name, &lists, {previous.rule, previous.limit, previous.service}))
      v.rule = lists.rule, v.limit = lists.limit, v.service = lists.service;
    switch (code) {
      case ID_BASIS:
      case RULE_SHEET_STANDARD:
        if (code == RULE_SHEET_STANDARD) {
          // The second words of limit state and service and spare1 hold the standard settings. The
          // set goes back to 0.
          v = Choice{opening_rule, rule->spare1 ? 1 : 0, rule->limit_state[1] == 2 ? 1 : 0,
                     List_Index_Of_Word(rule->service[1]), 0};
          Select_Standard_Actions();
        }
        // Needed for both codes, since the standard settings can change the basis too, and with it
        // the heading and the kind of objects listed.
        Redraw_Rule_Sheet_Heading(s, Heading(v.basis));
        list.shows_cases = v.basis;
        // The corners were computed when the sheet opened; dx and dy are added at each redraw.
        Redraw_Selection_List(x1 + s.dx, y1 + s.dy, x2 + s.dx, y2 + s.dy);
        break;
      case RULE_SHEET_AREA:
        Track_Rule_Sheet_Area(s);
        break;
      default:
        break;
    }
    // Updated after the switch, so the next check also sees a return to the standard settings as
    // the earlier state.
    previous = v;
    Apply_Activity(c, v, type);
  }
  Close_Rule_Sheet(s);
  if (code == RULE_SHEET_GENERATE) Generate(check, rule, v);
  return 0;
}
