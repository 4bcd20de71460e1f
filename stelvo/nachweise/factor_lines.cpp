// Factor lines of envelope rules (see factor_lines.h).
#include "stelvo/nachweise/factor_lines.h"

#include <initializer_list>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"

namespace {

// Builds the factor lines of envelope rules: an object number with its leading and accompanying
// psi and its upper and lower gamma. One path serves a rule with a given family and limit state,
// the other the defaults of the check's type; both pick four tables and let Make_Factor_Lines turn
// the selected loads into lines. Bridge families take their factors per load case instead. The
// selection marks in the flat load tables are shared input, and the standard and bridge paths also
// change them. The lists are newly allocated and pass to the caller.
constexpr int KIND_ACCIDENTAL = 99;
constexpr int KIND_EARTHQUAKE = 100;

// Shared by all calls. found_action is a borrowed pointer, overwritten by the next successful
// search for either kind.
struct Module_State {
  int warnings_off = 0;
  int ndt_lines = 0;
  double accidental_kmod = 0;
  double earthquake_kmod = 0;
  const FlatEinwirkung* found_action = nullptr;
} state;

// The four tables of one choice; null gamma tables: no list.
struct Tables {
  // The builders test this one pointer to see whether a choice was made, so a choice must set it.
  const double* gamma_sup = nullptr;
  const double* gamma_inf = nullptr;
  const double* psi_dom = nullptr;
  const double* psi_sub = nullptr;
};

Tables Pick(const double* sup, const double* inf, const double* dom, const double* sub) { return {sup, inf, dom, sub}; }

bool Is_One_Of(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

// 0 for a missing check or type matches none of the special type numbers below.
int Type_Id(const NachweisNode* check) { return check && check->type ? check->type->number : 0; }

// The action of a flat object of the basis (0 actions, else load cases).
const FlatEinwirkung* Action_Of(int basis, int index) {
  // The index is not checked and must lie below Object_Count of the same basis. The action of a
  // load case can be null, so callers test the result.
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return basis == 0 ? &t->actions[index] : t->cases[index].action;
}
int Object_Count(int basis) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return basis == 0 ? t->n_actions : t->n_cases;
}
int Object_Selected(int basis, int index) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return basis == 0 ? t->actions[index].selected : t->cases[index].selected;
}
int Object_Number(int basis, int index) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return basis == 0 ? t->actions[index].number : t->cases[index].number;
}


// The accidental or the persistent (linear) gamma pair of DIN 1055-100 by
// set 0 ... 2; false for another set.
bool Din_Set_Pair(int set, bool accidental, const double*& sup, const double*& inf) {
  using Table = Gamma_Table FactorTables::*;
  // The first index is the accidental flag, the second the set. Member pointers keep the table
  // independent of the object that Get_Factor_Tables returns.
  static const Table sups[2][3] = {
      {&FactorTables::DIN1045_gamma_sup1_linear_norm, &FactorTables::DIN1045_gamma_sup1_linear_nor1,
       &FactorTables::DIN1045_gamma_sup1_linear_nor2},
      {&FactorTables::DIN1045_gamma_sup1_linear_spec, &FactorTables::DIN1045_gamma_sup1_linear_spe1,
       &FactorTables::DIN1045_gamma_sup1_linear_spe2}};
  static const Table infs[2][3] = {
      {&FactorTables::DIN1045_gamma_inf1_linear_norm, &FactorTables::DIN1045_gamma_inf1_linear_nor1,
       &FactorTables::DIN1045_gamma_inf1_linear_nor2},
      {&FactorTables::DIN1045_gamma_inf1_linear_spec, &FactorTables::DIN1045_gamma_inf1_linear_spe1,
       &FactorTables::DIN1045_gamma_inf1_linear_spe2}};
  // Another set leaves sup and inf untouched, so callers must look at the result or pass a set
  // within the range.
  if (set < 0 || set > 2) return false;
  FactorTables& t = *Get_Factor_Tables();
  sup = t.*sups[accidental][set];
  inf = t.*infs[accidental][set];
  return true;
}

// Serviceability of DIN 1055-100 (family 1) or of the Eurocode (family 2)
// by combination 1 rare, 2 frequent, 4 quasi-permanent.
Tables Serviceability_Tables(int family, int combination) {
  FactorTables& t = *Get_Factor_Tables();
  const bool din = family == FAMILY_DIN1055;
  const double* sup = din ? t.gamma_sup_gebrauch_allways : t.Eurocode_gebrauch_sup;
  const double* inf = din ? t.gamma_inf_gebrauch_allways : t.Eurocode_gebrauch_inf;
  // The psi of the leading action comes first, that of the accompanying ones second. Frequent
  // takes psi 1 and psi 2, quasi-permanent psi 2 for both.
  switch (combination) {
    case 1: return Pick(sup, inf, din ? t.DIN1045_psi_X : t.Eurocode_psi_X, din ? Din1055_Psi_Table(0) : t.Eurocode_psi_0);
    case 2: return Pick(sup, inf, din ? Din1055_Psi_Table(1) : t.Eurocode_psi_1, din ? Din1055_Psi_Table(2) : t.Eurocode_psi_2);
    case 4: return Pick(sup, inf, din ? Din1055_Psi_Table(2) : t.Eurocode_psi_2, din ? Din1055_Psi_Table(2) : t.Eurocode_psi_2);
    // Any other value, such as 3, gives null tables and in the end no list.
    default: return {};
  }
}

// Just the upper gamma depends on the type: 1 and 2 have their own table, the others share one.
// Leading and accompanying actions use the same psi.
Tables Characteristic_Tables(int type_id) {
  FactorTables& t = *Get_Factor_Tables();
  const double* sup = type_id == 1   ? t.gamma_altenorm_NCHW001_sup
                      : type_id == 2 ? t.gamma_altenorm_NCHW002_sup
                                     : t.gamma_altenorm_allways_sup;
  return Pick(sup, t.gamma_altenorm_allways_inf, t.DIN1045_psi_X, t.DIN1045_psi_X);
}

// ---- warnings ----------------------------------------------------------

void Show_Warning(const char* title, std::initializer_list<const char*> lines) { Report_Box(title, lines); }

// A, A2, E and C: two lines naming the situation, and with more than one
// such action the lines that ask whether that was meant.
void Situation_Warning(const char* first, const char* second, int count, const char* several_a,
                       const char* several_b, bool short_form) {
  if (state.warnings_off) return;
  // The question appears from the second such action on; the short form suppresses it whatever the
  // count.
  if (!short_form && count > 1)
    Report_Box(nullptr, {first, second, " ", "------- WARNUNG: -------", several_a, several_b, "ausgewählt !?!",
                         "-----------------------------"});
  else
    Report_Box(nullptr, {first, second});
}

void Warning_A(int n_acc, bool short_form) {
  Situation_Warning("Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Bemessungssituation\"!",
                    n_acc, "Es sind mehrere", "Sonderlastfälle", short_form);
}
void Warning_A2(int n_acc) {
  Situation_Warning("Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Bemessungssituation\"!",
                    n_acc, "Es sind mehr als eine", "Sonderlasteinwirkung", false);
}
void Warning_E(int n_eq) {
  Situation_Warning("Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!", n_eq,
                    "Es sind mehrere", "Erdbebenlastfälle", false);
}
void Warning_C(int n_acc, bool short_form) {
  Situation_Warning("Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Kombination\"!", n_acc,
                    "Es sind mehrere", "Sonderlastfälle", short_form);
}
void Warning_S() {
  if (!state.warnings_off)
    Show_Warning("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
}
void Warning_T() {
  if (!state.warnings_off)
    Show_Warning("Warnung", {"Sonder- und Erdbebenlasten werden", "beim Gebrauchstauglichkeitsnachweis",
                             "i.d.R. nicht angesetzt!"});
}
void Warning_F() {
  if (!state.warnings_off)
    Show_Warning("Warnung",
                 {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis", "i.d.R. nicht angesetzt!"});
}

// ---- table choices -------------------------------------------------------

// Family 1 ultimate of a user rule (step 4; the North German Plain choice
// with ndt).
Tables Din_Ultimate(const NachweisNode* check, int n_acc, int n_eq, int set, bool ndt) {
  // The order of the tests is the order of precedence: the ndt switch, then accidental actions,
  // then earthquake, and only then the type of the check. One accidental action therefore
  // overrides the tables that types 71 or 81 would get. check must not be null.
  FactorTables& t = *Get_Factor_Tables();
  const double *sup = nullptr, *inf = nullptr;
  if (ndt) {
    Warning_A(n_acc, true);
    if (!Din_Set_Pair(set, true, sup, inf)) return {};
    return Pick(sup, inf, Din1055_Psi_Table(1), Din1055_Psi_Table(2));
  }
  if (n_acc > 0) {
    Warning_A(n_acc, false);
    if (!Din_Set_Pair(set, true, sup, inf)) return {};
    return Pick(sup, inf, Din1055_Psi_Table(1), Din1055_Psi_Table(2));
  }
  if (n_eq > 0) {
    Warning_E(n_eq);
    if (!Din_Set_Pair(set, true, sup, inf)) return {};
    // Earthquake shares the accidental gammas but takes psi 2 for the leading action too, where
    // the accidental case takes psi 1.
    return Pick(sup, inf, Din1055_Psi_Table(2), Din1055_Psi_Table(2));
  }
  const int id = Type_Id(check);
  if (check->type && check->type->default_service == 1)
    return Pick(t.DIN1045_gamma_sup1_linear_mued, t.DIN1045_gamma_inf1_linear_mued, t.DIN1045_psi_mued,
                t.DIN1045_psi_mued);
  // These types always use the accidental gammas of set 0, whatever set was passed.
  if (Is_One_Of(id, {71, 72, 124}))
    return Pick(t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(1), Din1055_Psi_Table(2));
  if (Is_One_Of(id, {81, 82}))
    return Pick(t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(2), Din1055_Psi_Table(2));
  // The persistent case is the one left over, with psi_X for the leading action and psi 0 for the
  // others.
  if (!Din_Set_Pair(set, false, sup, inf)) return {};
  return Pick(sup, inf, t.DIN1045_psi_X, Din1055_Psi_Table(0));
}

Tables Eurocode_Ultimate(const NachweisNode* check, int n_acc, int n_eq, bool ndt) {
  FactorTables& t = *Get_Factor_Tables();
  // Prepared once because three of the paths below return it: the ndt switch, accidental actions
  // and the listed types.
  const Tables accidental = Pick(t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec, t.Eurocode_psi_1,
                                 t.Eurocode_psi_2);
  if (ndt) {
    Warning_A(n_acc, true);
    return accidental;
  }
  if (n_acc > 0) {
    Warning_A2(n_acc);
    return accidental;
  }
  // Reached only without accidental actions; with both kinds selected the accidental tables have
  // already been returned.
  if (n_eq > 0) {
    Warning_E(n_eq);
    return Pick(t.Eurocode_situation4_sup, t.Eurocode_situation4_inf, t.Eurocode_situation4, t.Eurocode_situation4);
  }
  if (Is_One_Of(Type_Id(check), {71, 72, 124, 81, 82, 214, 224})) return accidental;
  return Pick(t.Eurocode_gamma_sup1_norm, t.Eurocode_gamma_inf1_norm, t.Eurocode_psi_X, t.Eurocode_psi_0);
}

Tables Din18800_Tables(int n_acc, bool ndt) {
  FactorTables& t = *Get_Factor_Tables();
  // The ndt switch has the same effect as a selected accidental action. Earthquake actions do not
  // influence this choice.
  if (ndt || n_acc > 0) {
    Warning_C(n_acc, ndt);
    return Pick(t.DIN18800_gamma_sup1_spec, t.DIN18800_gamma_inf1_spec, t.DIN18800_psi_H, t.DIN18800_psi_H);
  }
  return Pick(t.DIN18800_gamma_sup1_norm, t.DIN18800_gamma_inf1_norm, t.DIN18800_psi_N, t.DIN18800_psi_H);
}

// Lines of the fatigue rule of type 43: the Eurocode serviceability pair
// with psi 1 / psi 2, every line kept, psi 1.0 for actions with code a.
Extremierungsfaktor* Eurocode_Fatigue_Lines(int basis, int* count) {
  FactorTables& t = *Get_Factor_Tables();
  // Make_Factor_Lines takes the lower gamma before the upper one, the reverse of Pick. Swapping
  // them would compile without complaint.
  Extremierungsfaktor* list = Make_Factor_Lines(basis, t.Eurocode_gebrauch_inf, t.Eurocode_gebrauch_sup,
                                                t.Eurocode_psi_1, t.Eurocode_psi_2, count, 1);
  // count must not be null here, because it bounds the loop as soon as there is a list.
  for (int i = 0; list && i < *count; ++i) {
    // The action is looked up by the line's object number; the position in the list is no index
    // into the load tables, as unselected objects are missing from it.
    const FlatEinwirkung* a = Action_Of_Line(basis, list[i].object);
    if (a && a->code_a != 0) list[i].t_dom = list[i].t_sub = 1.0;
  }
  return list;
}

// For these types the builders pass the finished list on to Adjust_Psi_By_Ec1.
bool Is_Ec1_Adjusted_Type(int id) { return Is_One_Of(id, {214, 224, 81, 82}); }

// Copies the kept lines into a list of exactly that length.
Extremierungsfaktor* Hand_Out(const std::vector<Extremierungsfaktor>& lines, int* count) {
  // The count is set to 0 first, so an empty result and a failed allocation both leave null
  // together with 0.
  if (count) *count = 0;
  if (lines.empty()) return nullptr;
  auto* list = static_cast<Extremierungsfaktor*>(
      QMUMalloc(QMU_TAG, static_cast<int>(lines.size() * sizeof(Extremierungsfaktor))));
  if (!list) return nullptr;
  for (size_t i = 0; i < lines.size(); ++i) list[i] = lines[i];
  if (count) *count = static_cast<int>(lines.size());
  return list;
}

}  // namespace

// psi tables of DIN 1055-100 with the snow switch: above 1000 m the tables
// ending in "snow" stand in for psi 0, 1 and 2.
const double* Din1055_Psi_Table(int which) {
  // Any value other than 0 and 1 means psi 2. The snow switch is read at each call, so a change
  // affects the next lists but not those already built.
  FactorTables& t = *Get_Factor_Tables();
  const bool snow = Nachweis_Module_Params()->snow != 0;
  switch (which) {
    case 0: return snow ? t.DIN1045_psi_0snow : t.DIN1045_psi_0;
    case 1: return snow ? t.DIN1045_psi_1snow : t.DIN1045_psi_1;
    default: return snow ? t.DIN1045_psi_2snow : t.DIN1045_psi_2;
  }
}

// Silences the messages tied to the table choice. The bridge path shows its boxes regardless of
// this switch.
void Set_Factor_Warnings_Off(int on) { state.warnings_off = on; }
int Factor_Warnings_Off() { return state.warnings_off; }
// Has an effect only in Build_Factor_Lines with basis 0; the standard lists do not look at it.
void Set_NdT_Lines_Switch(int on) { state.ndt_lines = on; }
int NdT_Lines_Switch() { return state.ndt_lines; }

Extremierungsfaktor* Make_Factor_Lines(int basis, const double* gamma_inf, const double* gamma_sup,
                                       const double* psi_dom, const double* psi_sub, int* count, int all) {
  const int n = Object_Count(basis);
  int selected = 0;
  for (int i = 0; i < n; ++i) selected += Object_Selected(basis, i) != 0;
  // This return leaves count as it was, so a caller must set it to 0 beforehand or go by the null
  // pointer.
  if (selected == 0 || !gamma_inf || !gamma_sup || !psi_dom || !psi_sub) return nullptr;
  std::vector<Extremierungsfaktor> lines;
  for (int i = 0; i < n; ++i) {
    if (!Object_Selected(basis, i)) continue;
    const FlatEinwirkung* a = Action_Of(basis, i);
    if (!a) continue;
    int column;
    // Kinds 1 to 5 use columns 0 to 4, while 99 and 100 share column 5, so a gamma table needs six
    // entries. Kind 4 reads column 3. Objects of another kind are dropped even when all is set.
    if (a->kind >= 1 && a->kind <= 5)
      column = a->kind - 1;
    else if (a->kind == KIND_ACCIDENTAL || a->kind == KIND_EARTHQUAKE)
      column = 5;
    else
      continue;
    // The psi tables are read at 0 to 10. The test also drops objects of kinds that take no psi.
    if (a->category < 0 || a->category > 10) continue;
    Extremierungsfaktor line = {Object_Number(basis, i), 1.0, 1.0, gamma_sup[column], gamma_inf[column]};
    // Kinds 2 and 4 alone take psi from the tables; the others keep the 1.0 set above.
    const bool with_psi = a->kind == 2 || a->kind == 4;
    if (with_psi) {
      line.t_dom = psi_dom[a->category];
      line.t_sub = psi_sub[a->category];
    }
    if (!all) {
      // Dropped only when both values are zero or less: psi 0 and 0.3 keeps the line, 0 and 0 does
      // not.
      if (with_psi && line.t_dom <= 0 && line.t_sub <= 0) continue;
      // An action needs an upper gamma above 0, while for a load case the lower one is enough.
      // With 0 above and 1.0 below, the action is dropped and the load case stays.
      const bool takes_part = basis == 0 ? line.t_sup > 0 : line.t_sup > 0 || line.t_inf > 0;
      if (!takes_part) continue;
    }
    lines.push_back(line);
  }
  return Hand_Out(lines, count);
}

// Takes the selection marks as they stand and keeps lines with zero factors. set matters only for
// the DIN 1055-100 ultimate state, combination only for serviceability. A family or limit state
// without a branch below yields null with count 0.
Extremierungsfaktor* Build_Factor_Lines(const NachweisNode* check, int* count, int family, int basis,
                                        int limit_state, int combination, int set) {
  if (count) *count = 0;
  if (!check) return nullptr;
  const NachweisTyp* type = check->type;
  // The type's own default rule decides this, not the family passed in, so such a check never
  // reaches the tables below.
  if (type && (type->default_rule == FAMILY_DIN1072 || type->default_rule == FAMILY_BRIDGE))
    return Build_Bridge_Factor_Lines(check, count, 1);

  int n_acc = 0, n_eq = 0;
  // Only selected objects count, and these two numbers steer both the table choice and the
  // warnings.
  for (int i = 0; i < Object_Count(basis); ++i) {
    if (!Object_Selected(basis, i)) continue;
    const FlatEinwirkung* a = Action_Of(basis, i);
    if (!a) continue;
    n_acc += a->kind == KIND_ACCIDENTAL;
    n_eq += a->kind == KIND_EARTHQUAKE;
  }
  const bool ndt = basis == 0 && state.ndt_lines;
  const int id = Type_Id(check);
  Tables t;
  if (family == FAMILY_DIN1055 || family == FAMILY_EUROCODE) {
    if (limit_state == 1) {
      if (family == FAMILY_DIN1055) {
        t = Din_Ultimate(check, n_acc, n_eq, set, ndt);
      } else if (id == 43) {
        if (n_acc > 0 || n_eq > 0) Warning_F();
        return Eurocode_Fatigue_Lines(basis, count);
      } else {
        t = Eurocode_Ultimate(check, n_acc, n_eq, ndt);
      }
    } else if (limit_state == 2) {
      if (family == FAMILY_DIN1055) {
        // The warning does not alter the result. DIN 1055-100 warns about accidental actions
        // alone, the Eurocode about earthquake as well.
        if (ndt || n_acc > 0) Warning_S();
      } else if (ndt || n_acc > 0 || n_eq > 0) {
        Warning_T();
      }
      t = Serviceability_Tables(family, combination);
    }
  } else if (family == FAMILY_DIN18800) {
    t = Din18800_Tables(n_acc, ndt);
  } else if (family == FAMILY_CHARACTERISTIC) {
    t = Characteristic_Tables(id);
  }
  if (!t.gamma_sup) return nullptr;
  Extremierungsfaktor* list = Make_Factor_Lines(basis, t.gamma_inf, t.gamma_sup, t.psi_dom, t.psi_sub, count, 1);
  // The length is read through count, so count must not be null for the types concerned.
  if (list && Is_Ec1_Adjusted_Type(id)) Adjust_Psi_By_Ec1(basis, list, *count);
  return list;
}

Extremierungsfaktor* Build_Standard_Factor_Lines(const NachweisNode* check, int* count, int* rule, int* basis,
                                                 int* limit_state, int* combination) {
  if (count) *count = 0;
  if (!check || !check->type) return nullptr;
  const NachweisTyp* type = check->type;
  // The mode is used as a bit number: mode 2 needs the bit with value 4 in the mask. Otherwise
  // there is no standard list, and the output parameters stay untouched.
  if (!(type->envelope_mask & (1 << Nachweis_Combination_Mode()))) return nullptr;
  // Each output may be null. They are filled before the list is built, so they can hold values
  // even when null is returned.
  auto results = [&](int b) {
    if (rule) *rule = type->default_rule;
    if (basis) *basis = b;
    if (limit_state) *limit_state = type->default_limit_state;
    if (combination) *combination = type->default_service;
  };
  Flat_Load_Tables* flat = Flat_Load_Tables_For_Update();
  const int r = type->default_rule;
  if (r == FAMILY_DIN1072 || r == FAMILY_BRIDGE) {
    // Marks every load case first; the bridge path, called with all = 0, then clears those of an
    // accidental or earthquake situation.
    for (int i = 0; i < flat->n_cases; ++i) flat->cases[i].selected = 1;
    results(1);
    return Build_Bridge_Factor_Lines(check, count, 0);
  }
  results(0);
  const int id = type->number;
  const int ls = type->default_limit_state;
  FactorTables& ft = *Get_Factor_Tables();
  Tables t;
  if (r == FAMILY_DIN1055 && ls == 1) {
    // Picked by type number here, whereas Din_Ultimate looks at the type's default service for the
    // same tables.
    if (id == 33) {
      t = Pick(ft.DIN1045_gamma_sup1_linear_mued, ft.DIN1045_gamma_inf1_linear_mued, ft.DIN1045_psi_mued,
               ft.DIN1045_psi_mued);
    } else if (Is_One_Of(id, {71, 72, 124})) {
      t = Pick(ft.DIN1045_gamma_sup1_linear_spec, ft.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(1), Din1055_Psi_Table(2));
    } else if (Is_One_Of(id, {81, 82})) {
      t = Pick(ft.DIN1045_gamma_sup1_linear_spec, ft.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(2), Din1055_Psi_Table(2));
    } else {
      // The module numbers its sets 1 ... 3; any other value is the first.
      const int module_set = Nachweis_Module_Params()->din1055_set;
      const double *sup = nullptr, *inf = nullptr;
      // 2 gives set 1, 3 gives set 2, and 0, 1 or 7 give set 0. The set is thus always valid and
      // the result needs no test.
      Din_Set_Pair(module_set == 2 || module_set == 3 ? module_set - 1 : 0, false, sup, inf);
      t = Pick(sup, inf, ft.DIN1045_psi_X, Din1055_Psi_Table(0));
    }
  } else if (r == FAMILY_DIN1055 && ls == 2) {
    t = Serviceability_Tables(r, type->default_service);
  } else if (r == FAMILY_EUROCODE && id == 43) {
    // Overwrites the earlier selection; accidental (99) and earthquake (100) actions are left out.
    for (int i = 0; i < flat->n_actions; ++i) flat->actions[i].selected = flat->actions[i].kind <= 98;
    return Eurocode_Fatigue_Lines(0, count);
  } else if (r == FAMILY_EUROCODE && ls == 1) {
    t = Is_Ec1_Adjusted_Type(id)
            ? Pick(ft.Eurocode_gamma_sup1_spec, ft.Eurocode_gamma_inf1_spec, ft.Eurocode_psi_1, ft.Eurocode_psi_2)
            : Pick(ft.Eurocode_gamma_sup1_norm, ft.Eurocode_gamma_inf1_norm, ft.Eurocode_psi_X, ft.Eurocode_psi_0);
  } else if (r == FAMILY_EUROCODE && ls == 2) {
    t = Serviceability_Tables(r, type->default_service);
  } else if (r == FAMILY_DIN18800) {
    t = Pick(ft.DIN18800_gamma_sup1_norm, ft.DIN18800_gamma_inf1_norm, ft.DIN18800_psi_N, ft.DIN18800_psi_H);
  } else if (r == FAMILY_CHARACTERISTIC) {
    t = Characteristic_Tables(id);
  }
  if (!t.gamma_sup) return nullptr;
  // Must run before the lines are made, which follow these marks. The characteristic family takes
  // all actions, the others just those up to kind 98.
  for (int i = 0; i < flat->n_actions; ++i)
    flat->actions[i].selected = r == FAMILY_CHARACTERISTIC || flat->actions[i].kind <= 98;
  // With all = 0 lines without effect are dropped, unlike in Build_Factor_Lines.
  Extremierungsfaktor* list = Make_Factor_Lines(0, t.gamma_inf, t.gamma_sup, t.psi_dom, t.psi_sub, count, 0);
  if (list && Is_Ec1_Adjusted_Type(id)) Adjust_Psi_By_Ec1(0, list, *count);
  return list;
}

// Works in two passes over the load cases: the first settles the selection and its situation, the
// second fetches the factors. With all = 1 the selection stays as it is and zero lines are kept.
Extremierungsfaktor* Build_Bridge_Factor_Lines(const NachweisNode* check, int* count, int all) {
  if (count) *count = 0;
  if (!check) return nullptr;
  Flat_Load_Tables* flat = Flat_Load_Tables_For_Update();
  int n_acc = 0, n_eq = 0, selected = 0;
  for (int i = 0; i < flat->n_cases; ++i) {
    FlatLastfall& c = flat->cases[i];
    if (!c.selected) continue;
    // A case without a folder gets code 0, and codes up to 100 count as no special situation.
    const int code = c.folder ? c.folder->type_code : 0;
    const int situation = code > 100 ? Situation_Of_Folder_Code(code) : 0;
    if (situation != 0 && !all) {
      // Clears the mark in the shared table, so the second pass skips the case and it remains
      // unselected after the call.
      c.selected = 0;
      continue;
    }
    n_acc += situation == 1;
    n_eq += situation == 2;
    ++selected;
  }
  if (selected == 0) return nullptr;

  int situation = 0;
  // With both kinds selected the accidental situation wins, and the message says so.
  if (n_acc > 0 && n_eq > 0) {
    Show_Warning("Warnung", {"Die aktuelle Auswahl enthält sowohl Sonderlasten als",
                             "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                             "ist von der Norm nicht abgedeckt. Sie wird hier als",
                             "außergewöhnliche Bemessungssituation behandelt!"});
    situation = 1;
  } else if (n_eq > 0) {
    Show_Warning(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "Bemessungssituation vom Typ \"Erdbeben\"."});
    situation = 2;
  } else if (n_acc > 0) {
    Show_Warning(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."});
    situation = 1;
  }
  // Also called with 0, so the situation of an earlier selection does not linger.
  Set_Selection_Situation(situation);

  std::vector<Extremierungsfaktor> lines;
  for (int i = 0; i < flat->n_cases; ++i) {
    const FlatLastfall& c = flat->cases[i];
    if (!c.selected) continue;
    const int code = c.folder ? c.folder->type_code : 0;
    if (code > 100) {
      Extremierungsfaktor line = {c.number, 0, 0, 0, 0};
      Get_Check_Factors(Type_Id(check), code, check->data, &line.t_dom, &line.t_sub, &line.t_sup, &line.t_inf);
      // Without all a line needs a psi above 0 and a gamma above 0. Psi 1.0 and 0 with both gammas
      // 0 is dropped.
      if (all || ((line.t_dom > 0 || line.t_sub > 0) && (line.t_sup > 0 || line.t_inf > 0))) lines.push_back(line);
    } else if (all) {
      lines.push_back({c.number, 0, 0, 0, 0});
    }
  }
  return Hand_Out(lines, count);
}

// Changes the list in place, and only for actions of kinds 2 and 4. Without a list, or when the
// annex gives no switches, nothing happens.
void Adjust_Psi_By_Ec1(int basis, Extremierungsfaktor* list, int count) {
  int lead = 0, wind = 0;
  if (!list || !Annex_Lead_Psi_Switches(&lead, &wind)) return;
  for (int i = 0; i < count; ++i) {
    const FlatEinwirkung* a = Action_Of_Line(basis, list[i].object);
    if (!a || (a->kind != 2 && a->kind != 4)) continue;
    // Category 7 follows the wind switch, the other categories the lead switch. At value 2 the
    // leading psi is replaced by the accompanying one: 0.5 and 0.2 become 0.2 and 0.2.
    if ((a->category == 7 ? wind : lead) == 2) list[i].t_dom = list[i].t_sub;
  }
}

// Gives 0 for equal lists and 1 otherwise. The order of the lines matters and the factors are
// compared exactly, so the same lines in another order count as different.
int Compare_Factor_Lines(const Extremierungsfaktor* a, int count_a, const Extremierungsfaktor* b, int count_b) {
  if (count_a != count_b) return 1;
  // With a count above 0 two null lists are equal, while one null list differs from a real one.
  if (count_a > 0 && (!a || !b)) return a == b ? 0 : 1;
  for (int i = 0; i < count_a; ++i)
    if (a[i].object != b[i].object || a[i].t_dom != b[i].t_dom || a[i].t_sub != b[i].t_sub ||
        a[i].t_sup != b[i].t_sup || a[i].t_inf != b[i].t_inf)
      return 1;
  return 0;
}

double Kmod_Of_Duration_Class(int duration_class) {
  // The five classes are 0 to 4; any other gives 0, which a caller must not use as a divisor.
  if (duration_class < 0 || duration_class > 4) return 0;
  return Nachweis_Module_Params()->kmod[duration_class];
}

namespace {

// The first line of the rule whose object has the wanted kind decides, even if later ones match
// too. Without a hit kmod and found_action keep the values of an earlier search.
int Find_Kmod_Of_Kind(const Extremierungsvorschrift* rule, int kind, double& kmod) {
  if (!rule || !rule->lines) return 0;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  for (int i = 0; i < rule->line_count; ++i) {
    const int number = rule->lines[i].object;
    const FlatEinwirkung* found = nullptr;
    if (rule->basis != 0) {
      for (int j = 0; j < t->n_cases && !found; ++j)
        if (t->cases[j].number == number && t->cases[j].action && t->cases[j].action->kind == kind)
          found = t->cases[j].action;
    } else {
      for (int j = 0; j < t->n_actions && !found; ++j)
        if (t->actions[j].number == number && t->actions[j].kind == kind) found = &t->actions[j];
    }
    if (found) {
      // The result is 1 even when the duration class is out of range; kmod is then 0.
      kmod = Kmod_Of_Duration_Class(found->duration);
      state.found_action = found;
      return 1;
    }
  }
  return 0;
}

// The category's entry of a psi table for actions that combine with psi.
double Psi_Of_Action(const FlatEinwirkung* a, const double* table) {
  // Kind 2 reads the table for categories 0 to 10, kind 4 only for 8 to 10. Kind 4 with category 3
  // therefore gives 1.0, with category 8 the entry table[8].
  if (!a || (a->kind != 2 && a->kind != 4) || (a->kind == 4 && a->category <= 7) || a->category < 0 ||
      a->category > 10)
    return 1.0;
  return table[a->category];
}

}  // namespace

// Accidental_Kmod belongs to this rule only after a result of 1; otherwise it still shows the
// previous hit.
int Find_Accidental_Kmod(const Extremierungsvorschrift* rule) {
  return Find_Kmod_Of_Kind(rule, KIND_ACCIDENTAL, state.accidental_kmod);
}
int Find_Earthquake_Kmod(const Extremierungsvorschrift* rule) {
  return Find_Kmod_Of_Kind(rule, KIND_EARTHQUAKE, state.earthquake_kmod);
}
double Accidental_Kmod() { return state.accidental_kmod; }
double Earthquake_Kmod() { return state.earthquake_kmod; }
const FlatEinwirkung* Kmod_Found_Action() { return state.found_action; }

double Psi2_Of_Action(const FlatEinwirkung* action) {
  FactorTables& t = *Get_Factor_Tables();
  return Psi_Of_Action(action, Nachweis_Module_Params()->snow ? t.DIN1045_psi_2snow : t.DIN1045_psi_2);
}
double Eurocode_Psi2_Of_Action(const FlatEinwirkung* action) {
  return Psi_Of_Action(action, Get_Factor_Tables()->Eurocode_psi_2);
}
double Eurocode_Psi1_Of_Action(const FlatEinwirkung* action) {
  return Psi_Of_Action(action, Get_Factor_Tables()->Eurocode_psi_1);
}

// number is the object's own number, not its index: that of an action for basis 0, else that of a
// load case. Callers must expect null, since a load case can lack an action.
const FlatEinwirkung* Action_Of_Line(int basis, int number) {
  if (basis == 0) return Find_Flat_Einwirkung(number);
  const FlatLastfall* c = Find_Flat_Lastfall(number);
  return c ? c->action : nullptr;
}
