// Combination tables (see lkom_table.h).
#include "stelvo/nachweise/lkom_table.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/zelkextr/action_factors.h"

namespace {

constexpr int KIND_ACCIDENTAL = 99;
constexpr int KIND_EARTHQUAKE = 100;
constexpr int WIND_CATEGORY = 7;

// Shared by the functions of this file. The check is only pointed to, so it must stay alive until
// it is replaced, and the bridge builder needs it. The imperfection mode is set anew by each
// Select_Table_Lkom_Factors call that has a type, and it outlasts the call.
struct Table_State {
  const NachweisNode* check = nullptr;
  int imperfections = 1;  // 2: non-linear computation, imperfection lines follow
} state;

// The four tables of one choice; no gamma tables: no lines.
struct Tables {
  // The table sup is read by action column 0 to 5, inf at element 0 alone, and the two psi tables
  // by category 0 to 10. A null sup makes Select_Table_Lkom_Factors answer without lines.
  const double *sup = nullptr, *inf = nullptr, *lead = nullptr, *accompanying = nullptr;
};

bool Is_One_Of(int value, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), value) != set.end(); }

int Position_Of(const FlatEinwirkung* action) { return action ? action->index : -1; }

void Message(const char* title, std::initializer_list<const char*> lines) {
  if (Factor_Warnings_Off()) return;
  Report_Box(title, lines);
}

// A and K: the situation, and with a second accidental load case the lines
// asking whether that was meant.
void Accidental_Warning(const char* situation, int accidental) {
  if (accidental > 1)
    Message(nullptr, {"Einwirkungen vom Typ \"Sonderlast\" bewirken", situation, " ", "------- WARNUNG: -------",
                      "Es sind mehr als eine", "Sonderlasteinwirkung", "ausgewählt !?!", "-----------------------------"});
  else
    Message(nullptr, {"Einwirkungen vom Typ \"Sonderlast\" bewirken", situation});
}
void Warning_A(int accidental) { Accidental_Warning("eine \"außergewöhnliche Bemessungssituation\"!", accidental); }
void Warning_K(int accidental) { Accidental_Warning("eine \"außergewöhnliche Kombination\"!", accidental); }
void Warning_E() {
  Message(nullptr, {"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"});
}
void Warning_S() {
  Message("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
}
void Warning_F() {
  Message("Warnung", {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis", "i.d.R. nicht angesetzt!"});
}

// 0, 1, or 2 when a second selected load case of the kind is met.
int Selected_Of_Kind(int kind) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int n = 0;
  for (int i = 0; t->cases && i < t->n_cases && n < 2; ++i)
    n += t->cases[i].selected && t->cases[i].action && t->cases[i].action->kind == kind;
  return n;
}


// Serviceability by combination 1 rare, 2 frequent, 4 quasi-permanent.
Tables Serviceability(const double* sup, const double* inf, const double* x, const double* p0, const double* p1,
                      const double* p2, int service) {
  // The codes 1, 2 and 4 differ from the 0, 1 and 2 of Lkom_Generator_Parameters, so a value must
  // not be passed across unchanged. Another code gives empty tables and so no lines.
  switch (service) {
    case 1: return {sup, inf, x, p0};
    case 2: return {sup, inf, p1, p2};
    case 4: return {sup, inf, p2, p2};
    default: return {};
  }
}

// The cases are tried in order and the first match wins: serviceability, then accidental or
// earthquake loads, then the rules of the type, then the tables of the set. Moving a test changes
// the tables wherever two of them apply.
Tables Din1055(const NachweisTyp* type, int limit_state, int service, int set, int accidental, int earthquake) {
  FactorTables& t = *Get_Factor_Tables();
  if (limit_state == 2) {
    if (accidental) Warning_S();
    return Serviceability(t.gamma_sup_gebrauch_allways, t.gamma_inf_gebrauch_allways, t.DIN1045_psi_X, Din1055_Psi_Table(0),
                          Din1055_Psi_Table(1), Din1055_Psi_Table(2), service);
  }
  if (limit_state != 1) return {};
  const double* const spec_sup[3] = {t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_sup1_linear_spe1,
                                     t.DIN1045_gamma_sup1_linear_spe2};
  const double* const spec_inf[3] = {t.DIN1045_gamma_inf1_linear_spec, t.DIN1045_gamma_inf1_linear_spe1,
                                     t.DIN1045_gamma_inf1_linear_spe2};
  // A set outside 0 to 2 would read past the three-element arrays, so it gives empty tables. The
  // branches that go by the type do not use the set and are served with any value.
  const bool set_ok = set >= 0 && set <= 2;
  if (accidental || earthquake) {
    if (accidental) Warning_A(accidental);
    else Warning_E();
    if (!set_ok) return {};
    // Accidental loads win over earthquake loads when both are selected: the leading psi is then
    // psi 1, with an earthquake alone psi 2. The accompanying psi is psi 2 in both cases.
    return {spec_sup[set], spec_inf[set], accidental ? Din1055_Psi_Table(1) : Din1055_Psi_Table(2), Din1055_Psi_Table(2)};
  }
  const int number = type->number;
  if (type->default_service == 1)
    return {t.DIN1045_gamma_sup1_linear_mued, t.DIN1045_gamma_inf1_linear_mued, t.DIN1045_psi_mued, t.DIN1045_psi_mued};
  if (Is_One_Of(number, {71, 72, 124}))
    return {t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(1), Din1055_Psi_Table(2)};
  if (Is_One_Of(number, {81, 82}))
    return {t.DIN1045_gamma_sup1_linear_spec, t.DIN1045_gamma_inf1_linear_spec, Din1055_Psi_Table(2), Din1055_Psi_Table(2)};
  if (!set_ok) return {};
  const bool nonlinear = type->calc_mode == 2;
  // Calculation mode 2 changes only the unfavourable gammas; the favourable ones are shared by
  // both modes.
  const double* const sup[3] = {
      nonlinear ? t.DIN1045_gamma_sup1_nonlin_norm : t.DIN1045_gamma_sup1_linear_norm,
      nonlinear ? t.DIN1045_gamma_sup1_nonlin_nor1 : t.DIN1045_gamma_sup1_linear_nor1,
      nonlinear ? t.DIN1045_gamma_sup1_nonlin_nor2 : t.DIN1045_gamma_sup1_linear_nor2};
  const double* const inf[3] = {t.DIN1045_gamma_inf1_linear_norm, t.DIN1045_gamma_inf1_linear_nor1,
                                t.DIN1045_gamma_inf1_linear_nor2};
  return {sup[set], inf[set], t.DIN1045_psi_X, Din1055_Psi_Table(0)};
}

Tables Eurocode(const NachweisTyp* type, int limit_state, int service, int accidental, int earthquake) {
  FactorTables& t = *Get_Factor_Tables();
  if (limit_state == 2) {
    if (accidental) Warning_S();
    return Serviceability(t.Eurocode_gebrauch_sup, t.Eurocode_gebrauch_inf, t.Eurocode_psi_X, t.Eurocode_psi_0,
                          t.Eurocode_psi_1, t.Eurocode_psi_2, service);
  }
  if (limit_state != 1) return {};
  // Type 43 is tested first so that it keeps its fatigue tables even with accidental or earthquake
  // loads, which only bring a warning here.
  if (type->number == 43) {
    if (accidental || earthquake) Warning_F();
    return {t.Eurocode_gebrauch_sup, t.Eurocode_gebrauch_inf, t.Eurocode_psi_1, t.Eurocode_psi_2};
  }
  // The listed types take these tables without an accidental load too, and the message appears
  // only when there is one. Since this test precedes the earthquake one, an earthquake load does
  // not change their tables.
  if (Is_One_Of(type->number, {214, 224, 81, 82}) || accidental) {
    if (accidental) Warning_A(accidental);
    return {t.Eurocode_gamma_sup1_spec, t.Eurocode_gamma_inf1_spec, t.Eurocode_psi_1, t.Eurocode_psi_2};
  }
  if (earthquake) {
    Warning_E();
    return {t.Eurocode_situation4_sup, t.Eurocode_situation4_inf, t.Eurocode_situation4, t.Eurocode_situation4};
  }
  return {t.Eurocode_gamma_sup1_norm, t.Eurocode_gamma_inf1_norm, t.Eurocode_psi_X, t.Eurocode_psi_0};
}

Tables Din18800(int accidental) {
  FactorTables& t = *Get_Factor_Tables();
  // Limit state, service code and earthquake loads play no part under this rule; a selected
  // accidental load case alone switches the gammas and the leading psi.
  if (accidental) {
    Warning_K(accidental);
    return {t.DIN18800_gamma_sup1_spec, t.DIN18800_gamma_inf1_spec, t.DIN18800_psi_H, t.DIN18800_psi_H};
  }
  return {t.DIN18800_gamma_sup1_norm, t.DIN18800_gamma_inf1_norm, t.DIN18800_psi_N, t.DIN18800_psi_H};
}

Tables Characteristic(const NachweisTyp* type) {
  FactorTables& t = *Get_Factor_Tables();
  const double* sup = type->number == 1 || type->number == 9 ? t.gamma_altenorm_NCHW001_sup
                      : type->number == 2                    ? t.gamma_altenorm_NCHW002_sup
                                                             : t.gamma_altenorm_allways_sup;
  return {sup, t.gamma_altenorm_allways_inf, t.DIN1045_psi_X, t.DIN1045_psi_X};
}

// Copies the lines into a QMUMalloc block that passes to the caller. With no lines or no memory
// the answer is null and the count 0, so a loop up to the count does not touch a null list.
Lastkollektivfaktor* Hand_Out(const std::vector<Lastkollektivfaktor>& lines, int* count) {
  *count = 0;
  if (lines.empty()) return nullptr;
  auto* list = static_cast<Lastkollektivfaktor*>(
      QMUMalloc(QMU_TAG, static_cast<int>(lines.size() * sizeof(Lastkollektivfaktor))));
  if (!list) return nullptr;
  for (size_t i = 0; i < lines.size(); ++i) list[i] = lines[i];
  *count = static_cast<int>(lines.size());
  return list;
}

// Imperfection lines carry a negative number and so give null, which keeps the later psi
// corrections away from them.
const FlatLastfall* Case_Of_Line(const Lastkollektivfaktor& line) {
  return line.lastfall > 0 ? Find_Flat_Lastfall(line.lastfall) : nullptr;
}

// The leading action's psi becomes the accompanying one where the active
// annex's EN 1991 switches ask for it.
void Adjust_Leading_Psi(Lastkollektivfaktor* lines, int count, int key, const double* accompanying) {
  int lead_switch = 0, wind_switch = 0;
  if (!Annex_Lead_Psi_Switches(&lead_switch, &wind_switch)) return;
  for (int i = 0; i < count; ++i) {
    const FlatLastfall* l = Case_Of_Line(lines[i]);
    const FlatEinwirkung* a = l ? l->action : nullptr;
    // Limited to the leading action of kind 2 or 4, the kinds to which the builder gives a leading
    // psi under rules 1 and 2. The category test guards the index into the psi table.
    if (!a || Position_Of(a) != key || (a->kind != 2 && a->kind != 4) || a->category < 0 || a->category > 10)
      continue;
    if (a->category == WIND_CATEGORY) {
      if (wind_switch == 2) lines[i].psi = accompanying[WIND_CATEGORY];
    } else if (lead_switch == 2) {
      lines[i].psi = accompanying[a->category];
    }
    // The factor is a stored product and must follow psi: with gamma 1.5, a psi lowered from 1.0
    // to 0.6 takes it from 1.5 to 0.9.
    lines[i].factor = lines[i].psi * lines[i].gamma;
  }
}

}  // namespace

void Set_Table_Lkom_Check(const NachweisNode* check) { state.check = check; }
const NachweisNode* Table_Lkom_Check() { return state.check; }
void Set_Table_Lkom_Imperfections(int mode) { state.imperfections = mode; }

// The key changes its meaning with the rule. Under rules 1 and 2 it is the index of the leading
// action, whose load cases take psi_lead; under rule 4 the value 1 gives psi_lead to every line
// that takes a psi at all. Rule 8 reads no psi table, so its lines keep the starting psi.
Lastkollektivfaktor* Build_Table_Lkom_Lines(int rule, int key, const double* gamma_inf, const double* gamma_sup,
                                            const double* psi_lead, const double* psi_accompanying, int* count,
                                            double multiplier) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  std::vector<Lastkollektivfaktor> lines;
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    const FlatLastfall& l = t->cases[i];
    const FlatEinwirkung* a = l.action;
    if (!l.selected || !a) continue;
    const bool special = a->kind == KIND_ACCIDENTAL || a->kind == KIND_EARTHQUAKE;
    if (!special && (a->kind < 1 || a->kind > 6)) continue;
    if (a->category < 0 || a->category > 10) continue;  // beyond the rows of the psi tables
    // Kinds 1 to 6 map to columns 0 to 5, so kind 3 reads gamma_sup[2]. Kinds 99 and 100 share the
    // last column with kind 6.
    const int column = special ? 5 : a->kind - 1;
    Lastkollektivfaktor line{l.number, 1, 1.0, 0.0, 0.0};
    if (a->kind == 1) {
      line.kind = l.unfavourable ? 1 : 0;
      line.gamma = l.unfavourable ? gamma_sup[0] : gamma_inf[0];
    } else {
      line.gamma = gamma_sup[column];
      const bool leading = Position_Of(a) == key;
      if (rule == 1 || rule == 2) {
        // Columns 2, 4 and 5, that is kinds 3, 5, 6, 99 and 100, take no psi from the tables and
        // keep the starting value.
        if (column != 2 && column != 4 && column != 5)
          line.psi = leading ? psi_lead[a->category] : psi_accompanying[a->category];
      } else if (rule == 4 && a->kind != KIND_ACCIDENTAL) {
        line.psi = key == 1 ? psi_lead[a->category] : psi_accompanying[a->category];
      }
    }
    // The multiplier goes into gamma before the product, so that the factor carries it too. The
    // imperfection lines added below are not scaled.
    line.gamma *= multiplier;
    line.factor = line.psi * line.gamma;
    lines.push_back(line);
  }
  if (state.imperfections == 2)
    for (int i = 0; t->imperfections && i < t->n_imperfections; ++i)
      if (t->imperfections[i].selected) lines.push_back({-t->imperfections[i].number, 1, 1.0, 1.0, 1.0});
  return Hand_Out(lines, count);
}

Lastkollektivfaktor* Build_Bridge_Table_Lkom_Lines(const NachweisTyp* type, int* count, int key) {
  *count = 0;
  // Set_Table_Lkom_Check must have been called before, as the factors are looked up with the
  // check's data; without it the answer is null and the count 0.
  if (!state.check || !type) return nullptr;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  std::vector<Lastkollektivfaktor> lines;
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    const FlatLastfall& l = t->cases[i];
    if (!l.selected) continue;
    // A selected load case that has no folder, or whose folder code is 100 or below, still gets
    // its line, with psi, gamma and factor 0.
    Lastkollektivfaktor line{l.number, 1, 0.0, 0.0, 0.0};
    const int code = l.folder ? l.folder->type_code : 0;
    if (code > 100) {
      double psi_dom = 0, psi_sub = 0, gamma_sup = 0, gamma_inf = 0;
      Get_Check_Factors(type->number, code, state.check->data, &psi_dom, &psi_sub, &gamma_sup, &gamma_inf);
      const bool favourable = l.action && l.action->kind == 1 && l.unfavourable == 0;
      line.kind = favourable ? 0 : 1;
      line.gamma = favourable ? gamma_inf : gamma_sup;
      line.psi = Position_Of(l.action) == key ? psi_dom : psi_sub;
      line.factor = line.psi * line.gamma;
    }
    lines.push_back(line);
  }
  return Hand_Out(lines, count);
}

Lastkollektivfaktor* Select_Table_Lkom_Factors(const NachweisTyp* type, int* count, int rule, int key,
                                               int limit_state, int service, int set) {
  *count = 0;
  if (!type) return nullptr;
  Set_Table_Lkom_Imperfections(type->calc_mode == 2 ? 2 : 1);
  // Rules 16 and 32 leave before the accidental and earthquake counts, so they show none of the
  // messages that depend on them.
  if (rule == 16 || rule == 32) return Build_Bridge_Table_Lkom_Lines(type, count, key);
  const int accidental = Selected_Of_Kind(KIND_ACCIDENTAL);
  const int earthquake = Selected_Of_Kind(KIND_EARTHQUAKE);
  Tables tables;
  double multiplier = 1.0;
  switch (rule) {
    case 1: tables = Din1055(type, limit_state, service, set, accidental, earthquake); break;
    case 2: tables = Eurocode(type, limit_state, service, accidental, earthquake); break;
    case 4: tables = Din18800(accidental); break;
    case 8:
      tables = Characteristic(type);
      multiplier = type->char_factor;
      break;
    default: break;
  }
  // An unknown rule, or a limit state or service code without tables, arrives here with sup null;
  // the count is still 0.
  if (!tables.sup) return nullptr;
  Lastkollektivfaktor* lines =
      Build_Table_Lkom_Lines(rule, key, tables.inf, tables.sup, tables.lead, tables.accompanying, count, multiplier);
  if (rule == 2 && limit_state == 1 && type->number == 43) {
    // Fatigue: actions with the code a act with their partial factor alone.
    for (int i = 0; i < *count; ++i) {
      const FlatLastfall* l = Case_Of_Line(lines[i]);
      if (!l || !l->action || l->action->code_a == 0) continue;
      lines[i].psi = 1.0;
      lines[i].factor = lines[i].gamma;
    }
    return lines;
  }
  // The correction comes before the zero test, so that the message goes by the final factors.
  if (Is_One_Of(type->number, {214, 224, 81, 82})) Adjust_Leading_Psi(lines, *count, key, tables.accompanying);
  for (int i = 0; i < *count; ++i)
    if (lines[i].factor == 0.0) {
      Message(nullptr, {"Gemäß Anwendung der aktuellen Norm", "ergeben sich einige Faktoren zu 0!", " ",
                        "Bitte überprüfen Sie die entsprechenden Zeilen."});
      break;
    }
  return lines;
}

Lastkollektivfaktor* Select_Table_Lkom_Factors_If_Allowed(const NachweisTyp* type, int* count, int rule, int key,
                                                          int limit_state, int service, int set) {
  *count = 0;
  // The mode is a bit position: mode 2 asks for the bit of value 4 in the type's mask. A type that
  // lacks it gets null and a count of 0, without a message.
  if (!type || !(type->combination_mask & (1 << Nachweis_Combination_Mode()))) return nullptr;
  return Select_Table_Lkom_Factors(type, count, rule, key, limit_state, service, set);
}
