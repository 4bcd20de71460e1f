// The combination tables dialog (see lkom_table_dialog.h).
#include "stelvo/nachweise_dialoge/lkom_table_dialog.h"

#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_table.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/rule_sheet.h"
#include "stelvo/nachweise_dialoge/selection_list.h"

namespace {

// Lets the user choose rule, leading action, limit state and combination type for one combination
// and builds its lines from the factor tables. Open_Choice turns the stored words into list
// positions, the lists then work on that Choice, and Generate turns the positions back into words
// and replaces the lines. The ticks of the load cases are not part of the Choice: they sit in the
// shared flat tables, which are already set on opening. The combination itself is written only
// after the generate button.
enum { ID_RULE = RULE_LIST_RULE, ID_LEADING = 2, ID_LIMIT = RULE_LIST_LIMIT, ID_SERVICE = RULE_LIST_SERVICE, ID_SET = 6, ID_MAIN = 7 };
// The values are positions in RULES and also bit numbers in the combination's rule word, so both
// lists must keep their order.
enum { RULE_DIN1055 = 0, RULE_EUROCODE = 1, RULE_DIN18800 = 2, RULE_CHARACTERISTIC = 3, RULE_BRIDGE = 5 };

const char* const RULES[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072", "Brückenbau"};
const char* const MAIN_SECONDARY[] = {"Hauptkombination", "Nebenkombination"};

Sheet_Place g_place;  // where the user left the sheet

// List positions, not the stored words. The lists get pointers to these fields, so the object must
// outlive the sheet.
struct Choice {
  int rule = 0, leading = 0, limit = 0, service = 0, set = 0, main = 0;
};

// The flat actions the leading-action list offers (kinds above 1).
std::vector<int> Leading_Candidates() {
  std::vector<int> out;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  for (int i = 0; t->actions && i < t->n_actions; ++i)
    if (t->actions[i].kind > 1) out.push_back(i);
  return out;
}

// Decides what spare1 of a combination means: the index of a flat action for these rules, the main
// or secondary choice for the others. Reading and writing must both ask here.
bool Uses_Leading_Action(int rule) { return rule == RULE_DIN1055 || rule == RULE_EUROCODE || rule == RULE_BRIDGE; }

struct Controls {
  int rule, leading, limit, service, set, main;
};

void Apply_Activity(const Controls& c, const Choice& v) {
  const bool early = v.rule == RULE_DIN1055 || v.rule == RULE_EUROCODE;
  Set_Rule_List_Activity(c.rule, RULE_LIST_ACTIVE);  // shows a refused choice undone
  Set_Rule_List_Activity(c.leading, v.rule == RULE_DIN18800 || v.rule == RULE_CHARACTERISTIC ? RULE_LIST_INACTIVE
                                                                                        : RULE_LIST_ACTIVE);
  // The limit state can be chosen for DIN 1055-100 and Eurocode only.
  Set_Rule_List_Activity(c.limit, early ? RULE_LIST_ACTIVE : RULE_LIST_INACTIVE);
  // Three lists share one place: the hidden ones go first, so that hiding
  // does not wipe the one shown. Without any of them the combination types
  // stand there inactive.
  const bool set = v.rule == RULE_DIN1055 && v.limit == 0, main = v.rule == RULE_DIN18800;
  // DIN 1055-100 with limit 0 shows the gamma sets and with limit 1 the combination types; DIN
  // 18800 shows main or secondary. Eurocode with limit 0 leaves the combination types visible but
  // inactive.
  const int service = early && v.limit == 1 ? RULE_LIST_ACTIVE : set || main ? RULE_LIST_HIDDEN : RULE_LIST_INACTIVE;
  const struct {
    int control, activity;
  } shared[] = {{c.service, service},
                {c.set, set ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN},
                {c.main, main ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN}};
  for (const auto& l : shared)
    if (l.activity == RULE_LIST_HIDDEN) Set_Rule_List_Activity(l.control, l.activity);
  for (const auto& l : shared)
    if (l.activity != RULE_LIST_HIDDEN) Set_Rule_List_Activity(l.control, l.activity);
}

// Takes the words and ticks of the combination.
Choice Open_Choice(const NachweisTyp* type, const LastkollektivNode* l) {
  // Besides filling the Choice this overwrites the ticks in the flat tables, so marks left there
  // by an earlier combination do not carry over.
  Choice v;
  v.rule = Rule_Bit_Index(l->rule);
  v.limit = l->limit_state[0] == 2 ? 1 : 0;
  v.service = List_Index_Of_Word(l->service[0]);
  // A stored value outside 0 to 2 falls back to the first set, since the list has just three
  // entries.
  v.set = l->spare3 >= 0 && l->spare3 <= 2 ? l->spare3 : 0;
  if (Uses_Leading_Action(v.rule)) {
    // Translates the stored action index back to a list position. If that action is no longer a
    // candidate, the position stays 0.
    const std::vector<int> candidates = Leading_Candidates();
    for (size_t i = 0; i < candidates.size(); ++i)
      if (candidates[i] == l->spare1) v.leading = static_cast<int>(i);
  } else {
    v.main = l->spare1 == 1 ? 1 : 0;
  }
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& c = t->cases[i];
    c.selected = 0;
    // Default for a case without a line; a case found in the lines takes the kind of its first
    // line instead.
    c.unfavourable = 1;
    for (int k = 0; l->lines && k < l->line_count; ++k)
      if (l->lines[k].lastfall == c.number) {
        c.selected = 1;
        c.unfavourable = l->lines[k].kind;
        break;
      }
  }
  for (int i = 0; t->imperfections && i < t->n_imperfections; ++i) {
    FlatImperfektion& m = t->imperfections[i];
    m.selected = 0;
    // Imperfections are found by their negated number, and stay unticked for a check whose
    // calc_mode is not 2.
    for (int k = 0; type->calc_mode == 2 && l->lines && k < l->line_count; ++k)
      if (l->lines[k].lastfall == -m.number) m.selected = 1;
  }
  return v;
}

// Writes the words back and builds the lines.
void Generate(const NachweisTyp* type, LastkollektivNode* l, const Choice& v) {
  // Turns the position into a bit: rule 3 is stored as 8.
  l->rule = 1 << v.rule;
  l->limit_state[0] = Word_Of_List_Index(v.limit);
  l->service[0] = Word_Of_List_Index(v.service);
  l->spare3 = v.set;
  if (Uses_Leading_Action(v.rule)) {
    const std::vector<int> candidates = Leading_Candidates();
    // An empty candidate list or a position outside it stores 0 instead of reading past the
    // vector.
    l->spare1 = v.leading >= 0 && v.leading < static_cast<int>(candidates.size()) ? candidates[v.leading] : 0;
  } else {
    l->spare1 = v.main;
  }
  // The old lines belong to the combination and are released here; pointer and count are cleared
  // with them, so it never refers to freed memory.
  QMUFree(QMU_TAG, l->lines);
  l->lines = nullptr;
  l->line_count = 0;
  // The owner is set just for the selection below and taken back afterwards, so later callers do
  // not inherit it.
  Set_Table_Lkom_Check(l->owner);
  l->lines = Select_Table_Lkom_Factors_If_Allowed(type, &l->line_count, l->rule, l->spare1, l->limit_state[0],
                                                  l->service[0], l->spare3);
  Set_Table_Lkom_Check(nullptr);
}

}  // namespace

int Edit_Lkom_Table(const NachweisTyp* type, LastkollektivNode* combination) {
  if (!type || !combination) return RULE_SHEET_CANCEL;
  Choice v = Open_Choice(type, combination);
  // Holds the state before the latest event, against which a new choice is checked.
  Choice previous = v;

  // This state is shared, so the settings of the list are written anew before the sheet is built.
  Selection_List_State& list = *Selection_List();
  list.shows_cases = 1;
  list.symbol_mode = type->calc_mode == 2 ? 2 : 1;
  list.variable_only = 0;
  list.combination_type = 0;
  list.rows_per_column = 14;
  Set_Selection_Column_Width();

  Rule_Sheet s;
  Open_Rule_Sheet(s, "Programmgestützte Erzeugung von Lastkollektiv-Tabellen", &g_place);
  bool red_rules[6], red_limits[2], red_services[3];
  Red_Entries(type->rule_class, 6, red_rules);
  Red_Entries(type->limit_state_class, 2, red_limits);
  Red_Entries(type->service_class, 3, red_services);
  // Built in the order of Leading_Candidates, so that the chosen row is a valid position for
  // Generate.
  std::vector<const char*> leading_labels;
  for (int i : Leading_Candidates()) leading_labels.push_back(Get_Flat_Load_Tables()->actions[i].label);
  Controls c;
  c.rule = Add_Rule_List(s, 66, "Überlagerungsregel:", ID_RULE, 1, &v.rule, RULES, 6, red_rules);
  c.leading = Add_Rule_List(s, 115, "führende Einwirkung:", ID_LEADING, 1, &v.leading, leading_labels.data(),
                            static_cast<int>(leading_labels.size()), nullptr);
  c.limit = Add_Rule_List(s, 164, "Nachweistyp:", ID_LIMIT, 1, &v.limit, RULE_LIMIT_STATES, 2, red_limits);
  Draw_Funny_Text_to_PS(s.x0 + 17, s.y0 + 206, "Kombinationstyp:", 0, 1);
  // Three lists at the same height; they pass no heading of their own, since the one drawn above
  // serves them all.
  c.service = Add_Rule_List(s, 213, nullptr, ID_SERVICE, 0, &v.service, RULE_SERVICES, 3, red_services);
  c.set = Add_Rule_List(s, 213, nullptr, ID_SET, 0, &v.set, RULE_GAMMA_SETS, 3, nullptr);
  c.main = Add_Rule_List(s, 213, nullptr, ID_MAIN, 0, &v.main, MAIN_SECONDARY, 2, nullptr);
  Add_Rule_Sheet_Frame(s, "Auswahl der am Lastkollektiv beteiligten Lastfälle", "Grundeinstellungen",
                       "auf Standard setzen", "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen",
                       "XNCHW_UDEFLKOM");
  Apply_Activity(c, v);
  Activate_Prop_Sheet();

  int code;
  while ((code = Edit_Prop_Sheet()) != RULE_SHEET_CANCEL && code != RULE_SHEET_GENERATE) {
    // The check works on copies, and v takes them over only when it returns true.
    Rule_List_Choice lists{v.rule, v.limit, v.service};
    if (Check_Rule_List_Choice(code, type, type->name, &lists, {previous.rule, previous.limit, previous.service}))
      v.rule = lists.rule, v.limit = lists.limit, v.service = lists.service;
    switch (code) {
      case RULE_SHEET_AREA:
        Track_Rule_Sheet_Area(s);
        break;
      case RULE_SHEET_STANDARD:
        // Limit state and combination type come from the second entries of their words, while
        // opening reads the first. The leading action and the main or secondary choice stay as
        // they are.
        v.rule = Rule_Bit_Index(combination->rule);
        v.limit = combination->limit_state[1] == 2 ? 1 : 0;
        v.service = List_Index_Of_Word(combination->service[1]);
        v.set = 0;
        break;
      default:
        break;
    }
    // Runs after every event, so the next check compares with the state that was accepted last.
    previous = v;
    Apply_Activity(c, v);
  }
  Close_Rule_Sheet(s);
  if (code == RULE_SHEET_GENERATE) Generate(type, combination, v);
  return code;
}
