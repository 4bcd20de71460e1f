// The combination tables dialog (see lkom_table_dialog.h).
#include "stelvo/nachweise/lkom_table_dialog.h"

#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_table.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/rule_sheet.h"
#include "stelvo/nachweise/selection_list.h"

namespace {

// Edits the settings of one table-driven load combination and, on request, rebuilds its lines from
// them. Open_Choice turns the stored words into list positions and the existing lines into ticks
// in the flat load tables; the loop in Edit_Lkom_Table changes the positions, and Generate turns
// them back into words and has the lines built. The ticks do not travel in Choice: they stay in
// the shared flat tables, from which the line builder takes its selected load cases. Until
// Generate runs, the combination itself is not written.
enum { ID_RULE = 1, ID_LEADING = 2, ID_LIMIT = 3, ID_SERVICE = 4, ID_SET = 6, ID_MAIN = 7 };
// Positions in RULES, which are also bit numbers: position p stands for the rule word 1 << p, so
// Eurocode (1) is word 2 and bridge construction (5) is word 32. Reordering RULES would change
// what stored words mean.
enum { RULE_DIN1055 = 0, RULE_EUROCODE = 1, RULE_DIN18800 = 2, RULE_CHARACTERISTIC = 3, RULE_BRIDGE = 5 };

const char* const RULES[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072", "Brückenbau"};
const char* const LIMIT_STATES[] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
const char* const SERVICES[] = {"selten", "häufig", "quasiständig"};
const char* const SETS[] = {"\xC0(G) = 1.00 / 1.35" /* gamma */, "\xC0(G) = 0.90 / 1.10" /* gamma */,
                            "\xC0(G) = 0.95 / 1.05" /* gamma */};
const char* const MAIN_SECONDARY[] = {"Hauptkombination", "Nebenkombination"};

// Kept outside the function so that the values outlast one opening of the sheet, which receives
// their addresses.
int centre_x = -1, centre_y = -1;

struct Choice {
  // List positions counted from 0, not the words stored in the combination. leading is a position
  // among the candidates of Leading_Candidates, not in the flat action table.
  int rule = 0, leading = 0, limit = 0, service = 0, set = 0, main = 0;
};

// Position of the lowest set bit (0 for 1 or less).
int Bit_Index(int word) {
  int i = 0;
  while (word > 1 && !(word & 1)) word >>= 1, ++i;
  // A word with exactly one bit is shifted down to 1, so 4 gives 2. A word with several bits stops
  // at an odd value above 1 and gives 0, as 6 does at 3.
  return word > 1 ? 0 : i;
}
// Turns positions 0, 1, 2 into the words 1, 2, 4. The formula holds for these three only, since
// position 3 would give 6.
int Word_Of_Index(int index) { return index == 0 ? 1 : 2 * index; }
// Inverse of Word_Of_Index for 1, 2 and 4; other words fall back to position 0.
int Index_Of_Word(int word) { return word == 4 ? 2 : word == 2 ? 1 : 0; }

// The flat actions the leading-action list offers (kinds above 1).
std::vector<int> Leading_Candidates() {
  // Holds positions in the flat action table. With actions of kinds 1, 3, 2 the result is {1, 2},
  // so list entry 0 means action 1. Opening and generating must both translate through this same
  // order.
  std::vector<int> out;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  for (int i = 0; t->actions && i < t->n_actions; ++i)
    if (t->actions[i].kind > 1) out.push_back(i);
  return out;
}

// Decides how spare1 is read and written: as a flat action position for these rules, as the main
// (0) or secondary (1) flag for the others.
bool Uses_Leading_Action(int rule) { return rule == RULE_DIN1055 || rule == RULE_EUROCODE || rule == RULE_BRIDGE; }

struct Controls {
  int rule, leading, limit, service, set, main;
};

void Apply_Activity(const Controls& c, const Choice& v) {
  const bool early = v.rule == RULE_DIN1055 || v.rule == RULE_EUROCODE;
  Change_Activity_PS(c.rule, RULE_LIST_ACTIVE);  // shows a refused choice undone
  Change_Activity_PS(c.leading, v.rule == RULE_DIN18800 || v.rule == RULE_CHARACTERISTIC ? RULE_LIST_INACTIVE
                                                                                        : RULE_LIST_ACTIVE);
  Change_Activity_PS(c.limit, early ? RULE_LIST_ACTIVE : RULE_LIST_INACTIVE);
  // Three lists share one place: the hidden ones go first, so that hiding
  // does not wipe the one shown. Without any of them the combination types
  // stand there inactive.
  const bool set = v.rule == RULE_DIN1055 && v.limit == 0, main = v.rule == RULE_DIN18800;
  // The combination types count only for serviceability under the first two rules. In the ultimate
  // state DIN 1055-100 puts the gamma sets in their place, while Eurocode leaves them visible but
  // inactive.
  const int service = early && v.limit == 1 ? RULE_LIST_ACTIVE : set || main ? RULE_LIST_HIDDEN : RULE_LIST_INACTIVE;
  const struct {
    int control, activity;
  } shared[] = {{c.service, service},
                {c.set, set ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN},
                {c.main, main ? RULE_LIST_ACTIVE : RULE_LIST_HIDDEN}};
  for (const auto& l : shared)
    if (l.activity == RULE_LIST_HIDDEN) Change_Activity_PS(l.control, l.activity);
  for (const auto& l : shared)
    if (l.activity != RULE_LIST_HIDDEN) Change_Activity_PS(l.control, l.activity);
}

// Takes the words and ticks of the combination.
Choice Open_Choice(const NachweisTyp* type, const LastkollektivNode* l) {
  Choice v;
  v.rule = Bit_Index(l->rule);
  v.limit = l->limit_state[0] == 2 ? 1 : 0;
  v.service = Index_Of_Word(l->service[0]);
  v.set = l->spare3 >= 0 && l->spare3 <= 2 ? l->spare3 : 0;
  if (Uses_Leading_Action(v.rule)) {
    const std::vector<int> candidates = Leading_Candidates();
    // When the stored action is no longer a candidate, leading keeps its initial 0, the first
    // entry.
    for (size_t i = 0; i < candidates.size(); ++i)
      if (candidates[i] == l->spare1) v.leading = static_cast<int>(i);
  } else {
    v.main = l->spare1 == 1 ? 1 : 0;
  }
  // Ticks are rebuilt from the combination's lines, so whatever an earlier combination left
  // selected in the shared tables is overwritten.
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& c = t->cases[i];
    c.selected = 0;
    // Load cases without a line start as unfavourable, which is what they count as if the user
    // ticks them later.
    c.unfavourable = 1;
    for (int k = 0; l->lines && k < l->line_count; ++k)
      if (l->lines[k].lastfall == c.number) {
        c.selected = 1;
        // The first line naming the load case decides; later lines for the same number are not
        // looked at.
        c.unfavourable = l->lines[k].kind;
        break;
      }
  }
  for (int i = 0; t->imperfections && i < t->n_imperfections; ++i) {
    FlatImperfektion& m = t->imperfections[i];
    m.selected = 0;
    // Lines name imperfections by negated number, so imperfection 3 is found as -3. Outside
    // calculation mode 2 the loop does not run and the imperfections end up unselected.
    for (int k = 0; type->calc_mode == 2 && l->lines && k < l->line_count; ++k)
      if (l->lines[k].lastfall == -m.number) m.selected = 1;
  }
  return v;
}

// Writes the words back and builds the lines.
void Generate(const NachweisTyp* type, LastkollektivNode* l, const Choice& v) {
  l->rule = 1 << v.rule;
  l->limit_state[0] = Word_Of_Index(v.limit);
  l->service[0] = Word_Of_Index(v.service);
  l->spare3 = v.set;
  if (Uses_Leading_Action(v.rule)) {
    const std::vector<int> candidates = Leading_Candidates();
    // Stores the position in the flat action table, not the list position. An empty candidate list
    // or a position out of range gives 0.
    l->spare1 = v.leading >= 0 && v.leading < static_cast<int>(candidates.size()) ? candidates[v.leading] : 0;
  } else {
    l->spare1 = v.main;
  }
  // The old lines belong to the combination and are released before the pointer is replaced.
  // Pointer and count are cleared together so that they agree while the new lines are built.
  QMUFree(QMU_TAG, l->lines);
  l->lines = nullptr;
  l->line_count = 0;
  // The bridge rules read their factors from this check and yield null without one. It is set for
  // the length of the call only and reset afterwards.
  Set_Table_Lkom_Check(l->owner);
  l->lines = Select_Table_Lkom_Factors_If_Allowed(type, &l->line_count, l->rule, l->spare1, l->limit_state[0],
                                                  l->service[0], l->spare3);
  Set_Table_Lkom_Check(nullptr);
}

// A choice of a red entry: the message and the previous value.
bool Refused(int allowed_mask, int bit, const NachweisTyp* type) {
  // A set bit in the type's mask allows the entry. By now the list has already written the new
  // position, so on true the caller has to restore the old one.
  if (allowed_mask & bit) return false;
  Show_Not_Allowed(type->name);
  return true;
}

}  // namespace

int Edit_Lkom_Table(const NachweisTyp* type, LastkollektivNode* combination) {
  if (!type || !combination) return RULE_SHEET_CANCEL;
  Choice v = Open_Choice(type, combination);
  Choice previous = v;

  // This state is shared by users of the selection list, so the fields needed here are set before
  // the sheet is opened.
  Selection_List_State& list = *Selection_List();
  list.shows_cases = 1;
  list.symbol_mode = type->calc_mode == 2 ? 2 : 1;
  list.variable_only = 0;
  list.combination_type = 0;
  list.rows_per_column = 14;
  Set_Selection_Column_Width();

  Rule_Sheet s;
  Open_Rule_Sheet(s, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen", &centre_x, &centre_y);
  bool red_rules[6], red_limits[2], red_services[3];
  // An entry is red when its bit is missing from the class mask: a rule_class of 3 allows entries
  // 0 and 1 and marks 2 to 5 red.
  for (int i = 0; i < 6; ++i) red_rules[i] = !(type->rule_class & (1 << i));
  for (int i = 0; i < 2; ++i) red_limits[i] = !(type->limit_state_class & (1 << i));
  for (int i = 0; i < 3; ++i) red_services[i] = !(type->service_class & (1 << i));
  std::vector<const char*> leading_labels;
  // Collected in the order of Leading_Candidates, so that a label's position matches the value
  // kept in v.leading.
  for (int i : Leading_Candidates()) leading_labels.push_back(Get_Flat_Load_Tables()->actions[i].label);
  Controls c;
  c.rule = Add_Rule_List(s, 66, "Überlagerungsregel:", ID_RULE, 1, &v.rule, RULES, 6, red_rules);
  c.leading = Add_Rule_List(s, 115, "führende Einwirkung:", ID_LEADING, 1, &v.leading, leading_labels.data(),
                            static_cast<int>(leading_labels.size()), nullptr);
  c.limit = Add_Rule_List(s, 164, "Nachweistyp:", ID_LIMIT, 1, &v.limit, LIMIT_STATES, 2, red_limits);
  Draw_Funny_Text_to_PS(s.x0 + 17, s.y0 + 206, "Kombinationstyp:", 0, 1);
  c.service = Add_Rule_List(s, 213, nullptr, ID_SERVICE, 0, &v.service, SERVICES, 3, red_services);
  c.set = Add_Rule_List(s, 213, nullptr, ID_SET, 0, &v.set, SETS, 3, nullptr);
  c.main = Add_Rule_List(s, 213, nullptr, ID_MAIN, 0, &v.main, MAIN_SECONDARY, 2, nullptr);
  Add_Rule_Sheet_Frame(s, "Auswahl der am Lastkollektiv beteiligten Lastfälle", "Grundeinstellungen",
                       "auf Standard setzen", "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen",
                       "XNCHW_UDEFLKOM");
  Apply_Activity(c, v);
  Activate_Prop_Sheet();

  int code;
  // Each pass handles one event; the lists have changed v through the pointers given to them
  // above. Only cancel and generate leave the loop.
  while ((code = Edit_Prop_Sheet()) != RULE_SHEET_CANCEL && code != RULE_SHEET_GENERATE) {
    switch (code) {
      case ID_RULE:
        if (Refused(type->rule_class, 1 << v.rule, type)) v.rule = previous.rule;
        break;
      case ID_LIMIT:
        if (Refused(type->limit_state_class, 1 << v.limit, type)) v.limit = previous.limit;
        break;
      case ID_SERVICE:
        if (Refused(type->service_class, 1 << v.service, type)) v.service = previous.service;
        break;
      case RULE_SHEET_AREA:
        Track_Rule_Sheet_Area(s);
        break;
      case RULE_SHEET_STANDARD:
        // Goes back to the rule stored in the combination and to the second entries of its limit
        // state and service words. The leading action, the main or secondary choice and the ticks
        // stay as they are.
        v.rule = Bit_Index(combination->rule);
        v.limit = combination->limit_state[1] == 2 ? 1 : 0;
        v.service = Index_Of_Word(combination->service[1]);
        v.set = 0;
        break;
      default:
        break;
    }
    // Taken after a refused value has been put back, so previous holds the state to return to at
    // the next refusal. The activities are then set again because a change of rule or limit state
    // can swap the visible lists.
    previous = v;
    Apply_Activity(c, v);
  }
  Close_Rule_Sheet(s);
  if (code == RULE_SHEET_GENERATE) Generate(type, combination, v);
  return code;
}
