// The load and check model of the wall, built from the project record into
// the library's current lists, and the visitor that copies the regenerated
// combinations back into the project's check entries.
#include "stelvo/frame/wall_load_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/beiwerte_nachweis.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/material/bop.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_walk.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// ---- templates -------------------------------------------------------------------------------

// Sources of actions and groups in a template row.
constexpr int NEU = -1;
constexpr int ERSTE_STUFE = 0x10000000;  // + k: row k of the first stage
constexpr int KEINE_GRUPPE = -1;         // group value: the row has no group

struct Einwirkung_Vorlage {
  int action_source;
  const char* action_name;
  int action_type, action_kind, action_flag;
  int group_source;
  const char* group_name;
  int group_type, group_value;
  int lastfall_kind;  // 98 permanent, 1 variable, 30 special
  int union_bits;
  int case_bits;
};

// First stage: the permanent action; with DIN-Fachbericht 102 its group "G1".
const Einwirkung_Vorlage ERSTE_STUFE_FB102[] = {
    {NEU, "ständig", 0, 1, 0, NEU, "G1", 1000, 0, 98, 1, 11},
    {0, nullptr, 0, 0, 0, 0, nullptr, 0, 0, 98, 1, 11},
    {0, nullptr, 0, 0, 0, 0, nullptr, 0, 0, 98, 1, 11},
};
const Einwirkung_Vorlage ERSTE_STUFE_SONST[] = {
    {NEU, "ständig", 0, 1, 0, NEU, nullptr, 0, KEINE_GRUPPE, 98, 1, 11},
    {0, nullptr, 0, 0, 0, NEU, nullptr, 0, KEINE_GRUPPE, 98, 1, 11},
    {0, nullptr, 0, 0, 0, NEU, nullptr, 0, KEINE_GRUPPE, 98, 1, 11},
};

// Second stage: the rows a load's load-case choice names.
const Einwirkung_Vorlage ZWEITE_STUFE_DIN[] = {
    {ERSTE_STUFE + 0, nullptr, 0, 0, 0, NEU, nullptr, 0, KEINE_GRUPPE, 98, 1, 11},
    {NEU, "veränderlich", 1, 2, 1, NEU, nullptr, 0, KEINE_GRUPPE, 1, 1, 3},
    {NEU, "Sonderlasten", 1, 6, 0, NEU, nullptr, 0, KEINE_GRUPPE, 30, 2, 2},
    {NEU, "Verdichtung", 1, 2, 1, NEU, nullptr, 0, KEINE_GRUPPE, 1, 8, 8},
};
const Einwirkung_Vorlage ZWEITE_STUFE_FB102[] = {
    {ERSTE_STUFE + 0, nullptr, 0, 0, 0, ERSTE_STUFE + 0, nullptr, 0, 0, 98, 1, 11},
    {NEU, "veränderlich", 1, 2, 1, NEU, "UDL", 1000, 12, 1, 1, 3},
    {1, nullptr, 0, 0, 0, NEU, "TS", 1000, 17, 1, 1, 3},
    {NEU, "außergewöhnlich", 1, 6, 0, NEU, "außergewöhnlich", 1000, 19, 1, 2, 2},
    {NEU, "Verdichtung", 1, 2, 0, NEU, "Verdichtung", 1000, 18, 1, 8, 8},
};

// The three fixed load cases: id, host kind and their source.
struct Festlastfall_Vorlage {
  int id;
  int kind;
  Festlastfall_Daten* daten;
};
Festlastfall_Daten festdaten[3] = {
    {0, "Winkelstützwand", 25.0},
    {1, "Boden", 0.0},
    {2, "Wasserüberdruck", 0.0},
};
const Festlastfall_Vorlage FESTLASTFAELLE[3] = {
    {1, HOST_EIGENGEWICHT_WAND, &festdaten[0]},
    {2, HOST_BODEN, &festdaten[1]},
    {3, HOST_WASSERUEBERDRUCK, &festdaten[2]},
};

// Design-situation bits of a check row.
constexpr int BS_1 = 1, BS_2 = 2, BS_4 = 4, BS_8 = 8, BS_16 = 16;

struct Nachweis_Vorlage {
  int create_flags;
  int check_type;
  const char* name;
  int factor_selector;
  int code_family;
  int table_selector;
  int situation_bits;
};
constexpr int NW_FLAGS = 0x10000007;

const Nachweis_Vorlage STAHLBETON_DIN1045[] = {
    {NW_FLAGS, 1, "DIN 1045 Bemessung", 1, 8, 0, 1},
    // DIN 1045 (7.88) works with working loads: every check takes them
    // in full, none a quasi-permanent share.
    {NW_FLAGS, 2, "DIN 1045 Rissnachweis", 2, 8, 1, 1},
    {NW_FLAGS, 3, "DIN 1045 Schwingbreitennachweis", 2, 8, 1, 1},
    {NW_FLAGS, 999, "Verformungsberechnung", 2, 8, 1, 1},
};
const Nachweis_Vorlage STAHLBETON_DIN1045_1[] = {
    {NW_FLAGS, 31, "DIN 1045-1 Bemessung", 1, 1, 1, 15},
    {NW_FLAGS, 32, "DIN 1045-1 Rissnachweis", 2, 1, 4, 1},
    {NW_FLAGS, 33, "DIN 1045-1 Ermüdungsnachweis", 1, 1, 0, 1},
    {NW_FLAGS, 34, "DIN 1045-1 Spannungsnachweis", 2, 1, 1, 1},
    {NW_FLAGS, 999, "Verformungsberechnung", 2, 8, 1, 1},
};
const Nachweis_Vorlage STAHLBETON_FB102[] = {
    {NW_FLAGS, 61, "FB 102 Bemessung", 1, 32, 1, 15},
    {NW_FLAGS, 62, "FB 102 Rissnachweis", 2, 32, 4, 1},
    {NW_FLAGS, 63, "FB 102 Ermüdungsnachweis", 1, 32, 0, 1},
    {NW_FLAGS, 64, "FB 102 Spannungsnachweis", 2, 32, 1, 1},
    {NW_FLAGS, 999, "Verformungsberechnung", 2, 8, 1, 1},
};
const Nachweis_Vorlage STAHLBETON_EC2[] = {
    {NW_FLAGS, 41, "DIN EN 1992-1-1 Bemessung", 1, 2, 1, 15},
    {NW_FLAGS, 42, "DIN EN 1992-1-1 Rissnachweis", 2, 2, 4, 1},
    {NW_FLAGS, 43, "DIN EN 1992-1-1 Ermüdungsnachweis", 1, 2, 0, 1},
    {NW_FLAGS, 44, "DIN EN 1992-1-1 Spannungsnachweis", 2, 2, 1, 1},
    {NW_FLAGS, 999, "Verformungsberechnung", 2, 8, 1, 1},
};

const Nachweis_Vorlage GRUNDBAU_1976[] = {
    {NW_FLAGS, 401, "DIN 1054 1976 Regelfallbemessung", 1, 8, 0, 27},
    {NW_FLAGS, 402, "DIN 1054 1976 Kippen Gesamtlast", 1, 8, 0, 27},
    {NW_FLAGS, 403, "DIN 1054 1976 Kippen ständige Lasten", 2, 8, 4, 1},
    {NW_FLAGS, 404, "DIN 1054 1976 Gleiten", 1, 8, 0, 27},
    {NW_FLAGS, 405, "DIN 1054 1976 Grundbruch", 1, 8, 0, 27},
    {NW_FLAGS, 406, "DIN 1054 1976 Setzungen", 2, 8, 4, 1},
    {NW_FLAGS, 407, "DIN 1054 1976 Auftrieb", 1, 8, 0, 27},
    {NW_FLAGS, 408, "DIN 1054 1976 Boeschungsbruch", 1, 8, 0, 27},
    {NW_FLAGS, 409, "DIN 1054 1976 Verformungen", 2, 8, 4, 1},
};
const Nachweis_Vorlage GRUNDBAU_2005[] = {
    {NW_FLAGS, 430, "DIN 1054 2005 Kippen GZ 1A", 1, 8, 0, 27},
    {NW_FLAGS, 431, "DIN 1054 2005 Regelfallbemessung GZ 2", 1, 8, 0, 27},
    {NW_FLAGS, 432, "DIN 1054 2005 Kippen Gesamtlast GZ 1A", 1, 8, 0, 27},
    {NW_FLAGS, 433, "DIN 1054 2005 Kippen ständige Lasten GZ 2", 2, 8, 4, 1},
    {NW_FLAGS, 434, "DIN 1054 2005 Gleiten GZ 1A", 1, 8, 0, 27},
    {NW_FLAGS, 435, "DIN 1054 2005 Grundbruch GZ 1B", 1, 8, 0, 27},
    {NW_FLAGS, 436, "DIN 1054 2005 Setzungen GZ 2", 2, 8, 4, 1},
    {NW_FLAGS, 437, "DIN 1054 2005 Auftrieb GZ 1A", 1, 8, 0, 27},
    {NW_FLAGS, 438, "DIN 1054 2005 Boeschungsbruch GZ 1C", 1, 8, 0, 27},
    {NW_FLAGS, 439, "DIN 1054 2005 Verformungen GZ 2", 2, 8, 4, 1},
};
const Nachweis_Vorlage GRUNDBAU_EN1997[] = {
    {NW_FLAGS, 450, "DIN EN 1997 Kippen ULS", 1, 8, 0, 27},
    {NW_FLAGS, 460, "DIN EN 1997 Regelfallbemessung ULS", 1, 8, 0, 27},
    {NW_FLAGS, 470, "DIN EN 1997 Kippen Gesamtlast EQU", 1, 8, 0, 27},
    {NW_FLAGS, 471, "DIN EN 1997 Kippen ständige Lasten SLS", 2, 8, 4, 1},
    {NW_FLAGS, 451, "DIN EN 1997 Gleiten ULS", 1, 8, 0, 27},
    {NW_FLAGS, 473, "DIN EN 1997 Verschiebung SLS", 2, 8, 4, 27},
    {NW_FLAGS, 452, "DIN EN 1997 Grundbruch GEO-2", 1, 8, 0, 27},
    {NW_FLAGS, 472, "DIN EN 1997 Setzungen SLS", 2, 8, 4, 1},
    {NW_FLAGS, 453, "DIN EN 1997 Auftrieb GZ 1A", 1, 8, 0, 27},
    {NW_FLAGS, 454, "DIN EN 1997 Boeschungsbruch GEO-3", 1, 8, 0, 27},
    {NW_FLAGS, 474, "DIN EN 1997 Verformungen SLS", 2, 8, 4, 1},
};

template <int N>
constexpr int Rows(const Einwirkung_Vorlage (&)[N]) { return N; }
template <int N>
constexpr int Rows(const Nachweis_Vorlage (&)[N]) { return N; }

// ---- module state ----------------------------------------------------------------------------

// The module's one record: the project, whether the library was configured,
// the host's load-case records with the unions of their bits, and the
// template tables (with their row counts) that the design code chose.
struct Lastmodell_Zustand {
  WSM_Projekt* projekt = nullptr;
  int library_configured = 0;
  std::vector<Host_Lastfall_Info> host_infos;
  int union_kombination = 0;
  int union_situation = 0;
  const Einwirkung_Vorlage* erste_stufe = nullptr;
  int erste_stufe_rows = 0;
  const Einwirkung_Vorlage* zweite_stufe = nullptr;
  int zweite_stufe_rows = 0;
  const Nachweis_Vorlage* nachweis_vorlage = nullptr;
  int nachweis_vorlage_rows = 0;
} zustand;

const int NULL_INTS[10] = {};

// The actions and groups a stage's rows resolved to.
struct Stufe {
  std::vector<Einwirkung*> actions;
  std::vector<Lastfallgruppe*> groups;
};

// Running numbers of one build.
struct Zaehler {
  int action = 0;
  int group = 0;
  int load_case = 0;
  int check_index = 0;
  int generated_groups = 0;
  int rc_groups = 0;
  int geo_checks = 0;
};

// The generation context of one build.
struct Generierungs_Kontext {
  int n_lastfaelle = 0;
  int n_teilnehmend = 0;
  int situation_code = 0;
  LkGeneratorTemplate parameter{};
  std::vector<LkFactorRow> factor_rows;
  std::vector<LkSituationRow> rule_rows;
  Nachweis* check = nullptr;
  const NachweisData* data = nullptr;
  const Nachweis_Vorlage* row = nullptr;
};

// ---- configuration ---------------------------------------------------------------------------

int Accept_Any_Type(int) { return 1; }
int Accept_Any_Check(const Nachweis*) { return 1; }

void Configure_Library() {
  if (zustand.library_configured) return;
  Load_Check_Host.load_editor_flags = 1055;  // program id
  Load_Check_Host.load_case_columns = 0;     // second id, in the load section's header
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  Load_Check_Host.editor_options = 11;
  Load_Check_Host.def_file_name = "NACH0081.DEF";
  Load_Check_Host.check_editor_flags = 128;
  Load_Check_Host.check_type_filter = Accept_Any_Type;
  Load_Check_Host.nachweis_flags_hook = Accept_Any_Check;
  Apply_NAD_EC0_Factors();
  Set_Action_Factors_Host_Hook(Get_Action_Factors_Host);
  Set_Nachweis_Def_File_Once();
  zustand.library_configured = 1;
}

// ---- stages and load cases -------------------------------------------------------------------

// The object of a source: row k of the first stage, or an earlier row of the
// current stage; none for a later or missing row.
template <class T>
T* Referenced(int source, int r, const std::vector<T*>& current, const std::vector<T*>& first) {
  if (source >= ERSTE_STUFE) {
    const int k = source - ERSTE_STUFE;
    return k < static_cast<int>(first.size()) ? first[k] : nullptr;
  }
  return source >= 0 && source < r ? current[source] : nullptr;
}

// Resolves row r of a stage: a new action or group, one of an earlier row of
// the same stage or one of the first stage. False for a reference to a later
// or missing row, or a failed constructor or append.
bool Resolve_Row(const Einwirkung_Vorlage& row, int r, Stufe& stufe, const Stufe& erste, Zaehler& z) {
  Einwirkung* action = nullptr;
  if (row.action_source == NEU) {
    ++z.action;
    action = New_Einwirkung(Current_Einwirkungsgruppe, row.action_type, row.action_kind, row.action_flag, z.action,
                            z.action, row.action_name, 1, const_cast<Einwirkung_Vorlage*>(&row));
  } else {
    action = Referenced(row.action_source, r, stufe.actions, erste.actions);
  }
  if (!action) return false;
  Lastfallgruppe* group = nullptr;
  if (row.group_value != KEINE_GRUPPE) {
    if (row.group_source == NEU) {
      ++z.group;
      group = New_Lastfallgruppe(action, row.group_type, row.group_value, z.group, z.group, row.group_name, 1,
                                 const_cast<Einwirkung_Vorlage*>(&row), nullptr);
    } else {
      group = Referenced(row.group_source, r, stufe.groups, erste.groups);
    }
    if (!group) return false;
  }
  stufe.actions[r] = action;
  stufe.groups[r] = group;
  return true;
}

bool Build_Stage(const Einwirkung_Vorlage* rows, int n, Stufe& stufe, const Stufe& erste, Zaehler& z) {
  stufe.actions.assign(n, nullptr);
  stufe.groups.assign(n, nullptr);
  for (int r = 0; r < n; ++r)
    if (!Resolve_Row(rows[r], r, stufe, erste, z)) return false;
  return true;
}

// One library load case with its host record, attached to row r of a stage.
bool Add_Load_Case(Host_Lastfall_Info& info, const Einwirkung_Vorlage& row, Einwirkung* action,
                   Lastfallgruppe* group, int id, const char* name, Zaehler& z) {
  info.combination_bits = row.case_bits;
  zustand.union_kombination |= row.union_bits;
  zustand.union_situation |= info.situation_flags;
  Get_Action_Kind_Flags(&info.situation_flags, &info.joint_group, id, info.source);
  ++z.load_case;
  return New_Lastfall(action, row.lastfall_kind, id, z.load_case, name, 1, &info, group) != nullptr;
}

bool Add_Fixed_Load_Cases(const Stufe& erste, Zaehler& z) {
  for (int i = 0; i < 3; ++i) {
    const Festlastfall_Vorlage& f = FESTLASTFAELLE[i];
    const int r = f.daten->row;
    Host_Lastfall_Info& info = zustand.host_infos[i];
    info = {f.kind, 0, SITUATION_P, 0, f.daten};
    if (!Add_Load_Case(info, zustand.erste_stufe[r], erste.actions[r], erste.groups[r], f.id, f.daten->name, z))
      return false;
  }
  return true;
}

// The design-situation bits of a load (bits 1 to 4 of its options).
int Load_Situations(int options) { return options & (SITUATION_P | SITUATION_T | SITUATION_A | SITUATION_E); }

bool Add_Project_Loads(const Stufe& zweite, Zaehler& z) {
  int slot = 3;
  auto attach = [&](int kind, int choice, int options, int id, const char* name, const void* source) {
    if (choice < 0 || choice >= zustand.zweite_stufe_rows) return false;
    Host_Lastfall_Info& info = zustand.host_infos[slot++];
    info = {kind, 0, Load_Situations(options), 0, source};
    return Add_Load_Case(info, zustand.zweite_stufe[choice], zweite.actions[choice], zweite.groups[choice], id, name,
                         z);
  };
  for (int i = 0; i < zustand.projekt->Anzahl_Flaechenlasten; ++i) {
    const WSM_Flaechenlast& l = zustand.projekt->Flaechenlasten[i];
    if (!attach(HOST_FLAECHENLAST, l.Lasttyp, l.Lastoptionen, 101 + i, l.Name, &l)) return false;
  }
  for (int i = 0; i < zustand.projekt->Anzahl_Linienlasten; ++i) {
    const WSM_Linienlast& l = zustand.projekt->Linienlasten[i];
    if (!attach(HOST_LINIENLAST, l.Lasttyp, l.Lastoptionen, 201 + i, l.Name, &l)) return false;
  }
  return true;
}

Host_Lastfall_Info* Info_Of(const Lastfall* lf) { return lf ? static_cast<Host_Lastfall_Info*>(lf->user_data) : nullptr; }

int Merge_Unions(void* object, int*, void*) {
  Host_Lastfall_Info* info = Info_Of(static_cast<Lastfall*>(object));
  if (!info) return 1;
  if (info->kind >= HOST_EIGENGEWICHT_WAND) info->situation_flags |= zustand.union_situation;
  info->combination_bits &= zustand.union_kombination;
  return 1;
}

int Number_Load_Case(void* object, int*, void* data) {
  int& n = *static_cast<int*>(data);
  static_cast<Lastfall*>(object)->header.value = n++;
  return 1;
}

// ---- checks and generated groups -------------------------------------------------------------

// The action rule of a load case in the reinforced-concrete groups from its
// two superposition marks.
int Action_Rule(int flags) {
  const bool never_favourable = flags & NIE_GUENSTIG, always_unfavourable = flags & IMMER_UNGUENSTIG;
  if (never_favourable && always_unfavourable) return 0;
  if (never_favourable) return 1;
  if (always_unfavourable) return 2;
  return 3;
}

// Whether the excess water pressure can act: the ground water differs on the
// two sides and does not lie below the wall on both.
bool Water_Acts() {
  const WSM_Geometrie& g = zustand.projekt->Geometrie;
  if (std::fabs(g.d15 - g.d16) < 1e-5) return false;
  const double height = g.d1 + g.d2 + g.d3 + (g.d6 > 0.0 ? g.d6 : 0.0);
  return !(g.d15 >= height && g.d16 >= height);
}

// The per-load-case rule of one group: writes factor row and action-rule row
// r and decides whether the load case takes part.
int Generate_Row(void* object, int*, void* data) {
  Generierungs_Kontext& k = *static_cast<Generierungs_Kontext*>(data);
  Lastfall* lf = static_cast<Lastfall*>(object);
  const int r = k.parameter.n1;
  if (r < 0 || r >= k.n_lastfaelle || !lf->owner) return 0;
  FactorRequest query = Default_Factor_Request();
  query.check_code = k.row->check_type;
  query.limit_state = k.row->factor_selector;
  query.code_family = k.row->code_family;
  query.variant = k.row->table_selector;
  query.action_kind = lf->owner->kind;
  query.action_subcode = lf->owner->sub_kind;
  query.action_type_code = Get_Nachweis_Type_Code(k.check, lf);
  query.check_data = k.data && k.data->ints ? k.data->ints : NULL_INTS;

  LkFactorRow& f = k.factor_rows[r];
  LkSituationRow& a = k.rule_rows[r];
  f = {lf->header.id, 0, 0.0f, 0.0f, 0.0f, 0.0f};
  a = {KIND_LASTFALL, lf->header.id, 3, 0};
  const Host_Lastfall_Info* info = Info_Of(lf);
  const int code = k.situation_code;
  bool asked = false;
  int situation = 1;
  if (!info || !lf->owner->user_data) {
    asked = true;  // default situation
  } else {
    const int flags = info->situation_flags;
    const bool no_water = info->kind == HOST_WASSERUEBERDRUCK && !Water_Acts();
    const bool eqk = k.row->check_type == 470 || k.row->check_type == 471;
    if (code >= 1 && code <= 4) {
      a.host = flags & OHNE_VERBUND_GEOTECHNIK ? 0 : info->joint_group;
      static const int FLAG[] = {SITUATION_P, SITUATION_T, SITUATION_A, SITUATION_E};
      static const int QUERY[] = {1, 2, 8, 16};
      asked = (flags & FLAG[code - 1]) && !(code >= 3 && eqk);
      situation = QUERY[code - 1];
    } else if (code >= 101 && code <= 103) {
      a.host = info->joint_group;
      a.mode = Action_Rule(flags);
      static const int BIT[] = {KOMBI_STANDARD, KOMBI_AUSSERGEWOEHNLICH, KOMBI_VERDICHTUNG};
      static const int QUERY[] = {1, 2, 1};
      asked = info->combination_bits & BIT[code - 101];
      situation = QUERY[code - 101];
    }
    if (no_water) asked = false;
  }
  if (asked) {
    query.situation = situation;
    double psi_leit = 0, psi_begleit = 0, gamma_sup = 0, gamma_inf = 0;
    f.participates = Get_Action_Factors_Hook(&query, &psi_leit, &psi_begleit, &gamma_sup, &gamma_inf) ? 1 : 0;
    f.psi_leit = static_cast<float>(psi_leit);
    f.psi_begleit = static_cast<float>(psi_begleit);
    f.gamma_sup = static_cast<float>(gamma_sup);
    f.gamma_inf = static_cast<float>(gamma_inf);
  }
  ++k.parameter.n1;
  ++k.parameter.n_situation_rows;
  if (f.participates) ++k.n_teilnehmend;
  return 1;
}

// Walks all load cases for one situation and appends the group when a load
// case takes part. False when the walk or the group fails.
bool Generate_Group(Generierungs_Kontext& k, int situation_code, int id, int number, const char* name) {
  k.situation_code = situation_code;
  k.n_teilnehmend = 0;
  k.parameter.n1 = 0;
  k.parameter.n_situation_rows = 0;
  if (k.n_lastfaelle > 0 && !For_Each_Lastfall(Current_Einwirkungsgruppe, Generate_Row, &k)) return false;
  if (k.n_teilnehmend == 0) return true;
  return New_Generated_LastkollektivGruppe(k.check, 1, id, number, name, 1, &k.parameter) != nullptr;
}

bool Add_Check(Generierungs_Kontext& k, const Nachweis_Vorlage& row, int number, Zaehler& z) {
  NachweisData* data = Create_Host_Nachweis_Data(row.check_type);
  if (!data) return false;
  ++z.check_index;
  Nachweis* check = New_Nachweis(Current_Nachweisgruppe, row.create_flags, number, z.check_index, row.name,
                                 row.check_type, data);
  if (!check) return false;
  k.check = check;
  k.data = check->data;
  k.row = &row;
  k.parameter.option_bits = 0;
  k.parameter.situation_bits = row.code_family;
  k.parameter.option_a_bits = row.factor_selector;
  k.parameter.option_b_bits = row.table_selector;
  return true;
}

int Stbem_Switch(const STBEM_DATA* s, std::int32_t STBEM_DATA::*field) { return s && s->*field; }

// Whether a reinforced-concrete check of the row is switched on.
bool Rc_Check_On(int check_type) {
  std::int32_t STBEM_DATA::*field = nullptr;
  switch (check_type) {
    case 2: field = &STBEM_DATA::d88_crack; break;
    case 3: field = &STBEM_DATA::d88_fatigue; break;
    case 32: case 62: field = &STBEM_DATA::d1_crack; break;
    case 42: field = &STBEM_DATA::ec2_crack; break;
    case 33: case 63: field = &STBEM_DATA::d1_fatigue; break;
    case 43: field = &STBEM_DATA::ec2_fatigue; break;
    case 34: case 64: field = &STBEM_DATA::d1_stress; break;
    case 44: field = &STBEM_DATA::ec2_stress; break;
    case 999:
      return zustand.projekt->Verformungen_berechnen != 0;
    default: return true;
  }
  return Stbem_Switch(zustand.projekt->Stbem_Wand, field) || Stbem_Switch(zustand.projekt->Stbem_Sohlplatte, field);
}

// The name of a check's group of the persistent situation: the combination
// that a serviceability check or the fatigue check takes, so that every
// list of the check says which combination it shows; the design keeps the
// situation's name. The checks of DIN 1045 (7.88) name the working loads.
const char* Persistent_Group_Name(const Nachweis_Vorlage& row) {
  // The checks of DIN 1045 (7.88) know no design situations.
  if (row.check_type >= 1 && row.check_type <= 3) return "Gebrauchslasten";
  if (row.factor_selector == 2) {
    switch (row.table_selector) {
      case 1: return "selten";
      case 2: return "häufig";
      case 4: return "quasi-ständig";
      default: break;
    }
  }
  const int kind = row.check_type % 10;
  if (kind == 3 && row.check_type > 10 && row.check_type < 100) return "Ermüdung";
  return "standard";
}

bool Build_Rc_Checks(Generierungs_Kontext& k, Zaehler& z) {
  static const int BITS[] = {BS_1, BS_2, BS_8, BS_4};
  static const int CODES[] = {101, 102, 103, 104};
  static const char* const NAMES[] = {"standard", "außergewöhnlich", "Verdichtung", nullptr};
  for (int i = 0; i < zustand.nachweis_vorlage_rows; ++i) {
    const Nachweis_Vorlage& row = zustand.nachweis_vorlage[i];
    if (!Rc_Check_On(row.check_type)) continue;
    if (!Add_Check(k, row, row.check_type, z)) return false;
    for (int s = 0; s < 4; ++s) {
      if (!(row.situation_bits & BITS[s])) continue;
      const int id = z.generated_groups + 1, number = z.rc_groups + 1;
      const int before = Count_LastkollektivGruppen(k.check);
      if (!Generate_Group(k, CODES[s], id, number, s == 0 ? Persistent_Group_Name(row) : NAMES[s])) return false;
      if (Count_LastkollektivGruppen(k.check) > before) z.generated_groups = id, z.rc_groups = number;
    }
  }
  return true;
}

// The bit of the project's check selection that builds a geotechnical check;
// -1 for the rows that are never built.
int Geo_Selection_Bit(int check_type) {
  switch (check_type) {
    case 401: case 431: case 460: return 6;
    case 402: case 432: case 470: return 4;
    case 403: case 433: case 471: return 5;
    case 404: case 434: case 451: return 2;
    case 405: case 435: case 452: return 1;
    case 406: case 436: case 472: return 0;
    case 430: case 450: return 3;
    case 473: return 7;
    default: return -1;
  }
}

bool Build_Geo_Checks(Generierungs_Kontext& k, int geotechnical_code, Zaehler& z) {
  const Nachweis_Vorlage* rows = nullptr;
  int n = 0;
  switch (geotechnical_code) {
    case 0: rows = GRUNDBAU_1976, n = Rows(GRUNDBAU_1976); break;
    case 1: rows = GRUNDBAU_2005, n = Rows(GRUNDBAU_2005); break;
    case 2: rows = GRUNDBAU_EN1997, n = Rows(GRUNDBAU_EN1997); break;
    default: return true;
  }
  static const int BITS[] = {BS_1, BS_2, BS_8, BS_16};
  static const char* const NAMES_EN[] = {"BS-P", "BS-T", "BS-A", "BS-E"};
  static const char* const NAMES_LF[] = {"LF1", "LF2", "LF3", "LF4"};
  const char* const* names = zustand.projekt->Grundbaunorm == 2 ? NAMES_EN : NAMES_LF;
  for (int i = 0; i < n; ++i) {
    const Nachweis_Vorlage& row = rows[i];
    const int bit = Geo_Selection_Bit(row.check_type);
    if (bit < 0 || !(zustand.projekt->Nachweis_Schalter & (1 << bit))) continue;
    if (!Add_Check(k, row, 101 + z.geo_checks++, z)) return false;
    for (int s = 0; s < 4; ++s) {
      if (!(row.situation_bits & BITS[s])) continue;
      const int number = z.generated_groups + 1;
      const int before = Count_LastkollektivGruppen(k.check);
      if (!Generate_Group(k, s + 1, number + 65536 * s, number, names[s])) return false;
      if (Count_LastkollektivGruppen(k.check) > before) z.generated_groups = number;
    }
  }
  return true;
}

int Touch_Groups(Nachweis* check, int*, void*) {
  for (int g = 0; g < Count_LastkollektivGruppen(check); ++g) Get_LastkollektivGruppe(check, g);
  return 1;
}

// Every check entry and reinforced-concrete entry without combinations.
void Empty_Check_Entries() {
  static const int TYPES[] = {401, 402, 403, 404, 405, 406, 430, 431, 432, 433, 434,
                              435, 436, 450, 451, 452, 460, 470, 471, 472, 473};
  for (int typ : TYPES) Free_Nachweis_Ergebnis(zustand.projekt, typ);
  Reset_Bemessung_Eintraege(zustand.projekt);
}

}  // namespace

int Anzahl_Lasttypen(int concrete_code) {
  if (concrete_code == 2) return Rows(ZWEITE_STUFE_FB102);
  if (concrete_code == 0 || concrete_code == 1 || concrete_code == 3) return Rows(ZWEITE_STUFE_DIN);
  return 0;
}

namespace {

void Select_Templates() {
  const int code = zustand.projekt->Stahlbetonnorm;
  if (code == 2) {
    zustand.erste_stufe = ERSTE_STUFE_FB102, zustand.erste_stufe_rows = Rows(ERSTE_STUFE_FB102);
    zustand.zweite_stufe = ZWEITE_STUFE_FB102, zustand.zweite_stufe_rows = Rows(ZWEITE_STUFE_FB102);
    zustand.nachweis_vorlage = STAHLBETON_FB102, zustand.nachweis_vorlage_rows = Rows(STAHLBETON_FB102);
    return;
  }
  zustand.erste_stufe = ERSTE_STUFE_SONST, zustand.erste_stufe_rows = Rows(ERSTE_STUFE_SONST);
  zustand.zweite_stufe = nullptr, zustand.zweite_stufe_rows = 0;
  zustand.nachweis_vorlage = nullptr, zustand.nachweis_vorlage_rows = 0;
  if (code == 0 || code == 1 || code == 3)
    zustand.zweite_stufe = ZWEITE_STUFE_DIN, zustand.zweite_stufe_rows = Rows(ZWEITE_STUFE_DIN);
  switch (code) {
    case 0:
      zustand.nachweis_vorlage = STAHLBETON_DIN1045, zustand.nachweis_vorlage_rows = Rows(STAHLBETON_DIN1045);
      break;
    case 1:
      zustand.nachweis_vorlage = STAHLBETON_DIN1045_1, zustand.nachweis_vorlage_rows = Rows(STAHLBETON_DIN1045_1);
      break;
    case 3:
      zustand.nachweis_vorlage = STAHLBETON_EC2, zustand.nachweis_vorlage_rows = Rows(STAHLBETON_EC2);
      break;
    default: break;
  }
}

bool Build(int geotechnical_code) {
  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
  Free_All_Nachweis_Data(Current_Nachweisgruppe);
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Current_Nachweisgruppe = Create_Nachweisgruppe();
  if (!Current_Einwirkungsgruppe || !Current_Nachweisgruppe) return false;
  zustand.host_infos.assign(
      static_cast<size_t>(zustand.projekt->Anzahl_Flaechenlasten + zustand.projekt->Anzahl_Linienlasten + 3),
      Host_Lastfall_Info{});
  festdaten[0].value = zustand.projekt->Materialwichte;
  zustand.union_kombination = zustand.union_situation = 0;
  Select_Templates();
  // The annex factors feed every generated row; they are taken over once per
  // build, since taking them over re-derives every check's combinations.
  Apply_NAD_EC0_Factors();

  Zaehler z;
  Stufe erste, zweite;
  if (!Build_Stage(zustand.erste_stufe, zustand.erste_stufe_rows, erste, erste, z)) return false;
  if (!Add_Fixed_Load_Cases(erste, z)) return false;
  if (!Build_Stage(zustand.zweite_stufe, zustand.zweite_stufe_rows, zweite, erste, z)) return false;
  if (!Add_Project_Loads(zweite, z)) return false;

  For_Each_Lastfall(Current_Einwirkungsgruppe, Merge_Unions, nullptr);
  Generierungs_Kontext k;
  For_Each_Lastfall(Current_Einwirkungsgruppe, Number_Load_Case, &k.n_lastfaelle);

  k.parameter = Default_LkGenerator_Template();
  k.parameter.extra_a = 2;
  k.parameter.extra_b = 2;
  k.factor_rows.assign(static_cast<size_t>(k.n_lastfaelle), LkFactorRow{});
  k.rule_rows.assign(static_cast<size_t>(k.n_lastfaelle), LkSituationRow{});
  k.parameter.rows_1 = k.factor_rows.data();
  k.parameter.situation_rows = k.rule_rows.data();

  if (!Build_Rc_Checks(k, z)) return false;
  if (!Build_Geo_Checks(k, geotechnical_code, z)) return false;
  if (!Regenerate_Nachweise()) return false;
  For_Each_Nachweis(Current_Nachweisgruppe, Touch_Groups, nullptr);
  return true;
}

// ---- factor hook -----------------------------------------------------------------------------

int Zero(double* out1, double* out2, double* out3, double* out4) {
  *out1 = *out2 = *out3 = *out4 = 0.0;
  return 0;
}

// DIN-Fachbericht 102: the check's factor code by situation.
int Fb102_Factor_Code(int check_type, int situation) {
  if (check_type == 61) return situation == 1 ? 331 : situation == 2 ? 332 : situation == 4 ? 333 : 0;
  if (check_type == 62) return situation == 1 ? 343 : 0;
  if (check_type == 64) return situation == 1 ? 361 : 0;
  return 0;
}

// DIN-Fachbericht 102: the factors of the check's factor code over the
// bridge action types the groups carry (G1 101, UDL 113, TS 118, accidental
// 120, compaction 119). Those are the check module's own action types: the
// query asks for them (code family 16 beside the bridge family 32), or the
// factor tables of the other codes would answer it with none, and the
// checks would have no combinations and the engine no loads.
//
// The fatigue check (63) takes the states of DIN 1045-1's (33): the
// permanent loads alone and with each variable load (psi 1.0, gamma 1.0 /
// 0). The bridge code's states come from its fatigue load model 3, a
// vehicle crossing a deck, which a retaining wall does not carry; under it
// the wall's loads would leave the permanent state alone, with no stress
// range to check.
int Fb102_Factors(const FactorRequest& request, double* out1, double* out2, double* out3, double* out4) {
  if (request.check_code == 63) {
    FactorRequest q = request;
    q.check_code = 33;
    q.code_family = 1;
    return Get_Action_Factors(&q, out1, out2, out3, out4);
  }
  constexpr int MODULE_ACTION_TYPES = 16;
  const int code = Fb102_Factor_Code(request.check_code, request.situation);
  if (!code) return Zero(out1, out2, out3, out4);
  FactorRequest q = request;
  q.check_code = code;
  q.code_family |= MODULE_ACTION_TYPES;
  return Get_Action_Factors(&q, out1, out2, out3, out4);
}

// DIN 1054:2005 from the project's table of partial factors of actions.
int Din1054_2005_Factors(const FactorRequest& q, double* out1, double* out2, double* out3, double* out4) {
  Zero(out1, out2, out3, out4);
  int column;
  switch (q.situation) {
    case 1: column = 0; break;
    case 2: column = 1; break;
    case 4: case 8: column = 2; break;
    default: return 0;
  }
  if (q.action_kind > 100 || q.check_code >= 440) return 0;
  const bool permanent = q.action_kind == 1;
  int main_row = -1, second_row = -1;
  switch (q.check_code) {
    case 430: case 437: main_row = permanent ? 1 : 4, second_row = permanent ? 0 : -1; break;
    case 431: case 432: case 436: case 439: main_row = permanent ? 11 : 12, second_row = permanent ? 11 : -1; break;
    case 433: if (!permanent) return 0; main_row = 11, second_row = 11; break;
    case 434: case 435: main_row = permanent ? 5 : 8, second_row = permanent ? 7 : -1; break;
    case 438: main_row = permanent ? 9 : 10, second_row = permanent ? 9 : -1; break;
    default: return 0;
  }
  *out3 = zustand.projekt->Einwirkungsbeiwerte_2005[main_row][column];
  *out4 = second_row >= 0 ? zustand.projekt->Einwirkungsbeiwerte_2005[second_row][column] : 0.0;
  if (*out3 == 0.0 && *out4 == 0.0) return 0;
  *out1 = *out2 = 1.0;
  return 1;
}

// ---- visitor ---------------------------------------------------------------------------------

bool Is_Rc_Type(int t) {
  return (t >= 1 && t <= 3) || (t >= 31 && t <= 34) || (t >= 41 && t <= 44) || (t >= 61 && t <= 64) || t == 999;
}
bool Is_Geo_Entry_Type(int t) {
  return (t >= 401 && t <= 406) || (t >= 430 && t <= 436) || (t >= 450 && t <= 452) || t == 460 ||
         (t >= 470 && t <= 473);
}

// Why some design situation of the check lost its combinations: 1 the
// generator's limit, 2 the user ended the generation; 0 none lost.
int Over_Limit(Nachweis* check) {
  int grund = 0;
  for (int g = 0; g < Count_LastkollektivGruppen(check); ++g)
    grund = std::max(grund, Lkgruppe_Over_Limit(Get_LastkollektivGruppe(check, g)));
  return grund;
}

int On_Visit_Nachweis(Nachweisgruppe*, Nachweis* check, void* user) {
  Visit_Zaehler& v = *static_cast<Visit_Zaehler*>(user);
  v.index = 0;
  const int n = Count_Nachweis_Generated_Lastkollektive(check);
  if (Is_Rc_Type(check->check_type)) {
    Create_Bemessung_Ergebnis(zustand.projekt, check->check_type, n);
    Get_Bemessung_Eintrag(zustand.projekt, check->check_type)->ueber_grenze = Over_Limit(check);
  } else if (Is_Geo_Entry_Type(check->check_type)) {
    Create_Nachweis_Ergebnis(zustand.projekt, check->check_type, n);
    Get_Nachweis_Eintrag(zustand.projekt, check->check_type)->ueber_grenze = Over_Limit(check);
  }
  return 1;
}

int On_Visit_Generated_Lastkollektiv(Nachweisgruppe*, Nachweis* check, LastkollektivGruppe* group,
                                     Lastkollektiv* combination, void* user) {
  Visit_Zaehler& v = *static_cast<Visit_Zaehler*>(user);
  const int situation = static_cast<std::int16_t>(static_cast<std::uint32_t>(group->header.id) >> 16);
  const int c = v.index++;
  const int type = check->check_type;
  for (int i = 0; i < Count_Lastkollektiv_Lines(combination); ++i) {
    const Lastkollektivzeile* line = Get_Lastkollektiv_Line(combination, i);
    if (!line || (line->kind & LINE_KIND_MASK) != KIND_LASTFALL) continue;
    const Lastfall* lf = static_cast<const Lastfall*>(line->target);
    const Host_Lastfall_Info* info = Info_Of(lf);
    if (!info || info->kind < HOST_FLAECHENLAST || info->kind > HOST_WASSERUEBERDRUCK || !info->source) continue;
    if (type >= 401 && type <= 499)
      Add_Lastfall_Nachweis_Lastkollektiv(type, zustand.projekt, situation, c, i, c + v.offset, info->kind,
                                          line->faktor, line->faktor2, info->source, lf->header.id, combination);
    else
      Add_Lastfall_Bemessung_Lastkollektiv(type, zustand.projekt, situation, c, c + v.offset, info->kind,
                                           line->faktor * line->faktor2, info->source, lf->header.id, combination);
  }
  return 1;
}

int On_Visit_Nachweis_End(Nachweisgruppe*, Nachweis*, void* user) {
  Visit_Zaehler& v = *static_cast<Visit_Zaehler*>(user);
  v.offset += v.index;
  return 1;
}

int Continue_Rule(Nachweisgruppe*, Nachweis*, Extremierung*, void*) { return 1; }
int Continue_Combination(Nachweisgruppe*, Nachweis*, Lastkollektiv*, void*) { return 1; }
int Continue_Group(Nachweisgruppe*, Nachweis*, LastkollektivGruppe*, void*) { return 1; }

NachweisVisitor host_visitor = {On_Visit_Nachweis, Continue_Rule, Continue_Combination, Continue_Group,
                                On_Visit_Generated_Lastkollektiv, Continue_Group, On_Visit_Nachweis_End, nullptr};

}  // namespace

namespace {

template <size_t N>
const char* Name_In(const Nachweis_Vorlage (&rows)[N], int check_type) {
  for (const Nachweis_Vorlage& row : rows)
    if (row.check_type == check_type) return row.name;
  return nullptr;
}

// The reinforced-concrete check's name; the deformation row (999) has one
// name in every concrete code.
const char* Stahlbeton_Name(int check_type) {
  for (const char* n : {Name_In(STAHLBETON_DIN1045, check_type), Name_In(STAHLBETON_DIN1045_1, check_type),
                        Name_In(STAHLBETON_FB102, check_type), Name_In(STAHLBETON_EC2, check_type)})
    if (n) return n;
  return nullptr;
}

}  // namespace

const char* Nachweis_Name(int check_type) {
  for (const char* n : {Name_In(GRUNDBAU_1976, check_type), Name_In(GRUNDBAU_2005, check_type),
                        Name_In(GRUNDBAU_EN1997, check_type), Stahlbeton_Name(check_type)})
    if (n) return n;
  return "";
}

bool Ist_Stahlbeton_Nachweis(int check_type) { return Stahlbeton_Name(check_type) != nullptr; }

void Set_Load_Model_Project(WSM_Projekt* p) { zustand.projekt = p; }
WSM_Projekt* Get_Load_Model_Project() { return zustand.projekt; }

int Init_Nachweis_Library() {
  Configure_Library();
  return 0;
}

int Build_Load_And_Check_Model(Rahmen_Lauf& lauf, int geotechnical_code) {
  lauf.nachweise = nullptr;
  Set_Load_Model_Project(lauf.projekt);
  if (!zustand.projekt) return 0;
  Configure_Library();
  // The check module reads the check definitions while the model passes
  // through it; a file that failed before is read (and named) once more.
  Ask_Nachweis_Def_Afresh();
  bool built = false;
  try {
    built = Build(geotechnical_code);
  } catch (const std::bad_alloc&) {
    built = false;  // the host records or the row tables could not be had
  }
  if (built) {
    lauf.nachweise = Current_Nachweisgruppe;
    return 1;
  }
  Empty_Check_Entries();
  return 0;
}

NachweisData* Create_Host_Nachweis_Data(int check_type) {
  NachweisData* data = Create_Nachweis_Data(check_type, 10, 10, nullptr);
  if (!data) return nullptr;
  Bop_Partial_Factors(check_type, data->doubles);
  const int crack = zustand.projekt ? zustand.projekt->Rissnachweis_Verfahren : 1;
  const int lever = zustand.projekt ? zustand.projekt->Schub_Hebelarm : 1;
  std::vector<int> first;
  switch (check_type) {
    case 1: first = {1, 1, 0, 0}; break;
    case 2: first = {crack, 1, 1, 1, 1}; break;
    // DIN-Fachbericht 102 designs as DIN 1045-1 does: its checks carry the
    // same switches (the crack-width method and lever arm of the project).
    case 32: case 42: case 62: first = {crack, 1, 1, 1, 1, 2}; break;
    case 3: first = {1}; break;
    case 31: case 41: case 61: first = {1, 1, lever - 1, 0, 2}; break;
    case 33: case 43: case 63: first = {1, 1, 1, 1, 2}; break;
    case 34: case 44: case 64: first = {1, 1, 1, 1}; break;
    default: break;
  }
  for (size_t i = 0; i < first.size(); ++i) data->ints[i] = first[i];
  return data;
}

void Get_Action_Kind_Flags(int* situation_flags, int* joint_group, int id, const void* source) {
  const int rules = zustand.projekt ? zustand.projekt->Erddruck_Optionen : 0;
  if (id >= 1 && id <= 4) {
    if (rules & (1 << 4)) *situation_flags |= IMMER_UNGUENSTIG;
    *joint_group = VERBUND_EIGENGEWICHT;
  } else if (id >= 101 && id <= 199) {
    const WSM_Flaechenlast* l = static_cast<const WSM_Flaechenlast*>(source);
    if (!l || l->Ort < 1) return;
    if (rules & (1 << 3)) *situation_flags |= IMMER_UNGUENSTIG | OHNE_VERBUND_GEOTECHNIK;
    if (rules & (1 << 2)) *joint_group = VERBUND_FLAECHENLASTEN;
  } else if (id >= 201 && id <= 299) {
    if (rules & (1 << 6)) *situation_flags |= IMMER_UNGUENSTIG | OHNE_VERBUND_GEOTECHNIK;
    if (rules & (1 << 5)) *joint_group = VERBUND_LINIENLASTEN;
  }
}

int Get_Action_Factors_Host(const FactorRequest* request, double* out1, double* out2, double* out3, double* out4) {
  double a, b, c, d;
  if (!out1) out1 = &a;
  if (!out2) out2 = &b;
  if (!out3) out3 = &c;
  if (!out4) out4 = &d;
  if (!request) return Get_Action_Factors(request, out1, out2, out3, out4);
  const int type = request->check_code;
  // The crack check of DIN 1045 (7.88) is not carried out: its states are
  // the working loads in full, as the range check's, not a share of the
  // variable loads that would read as a crack combination of its own.
  if (type == 2) {
    FactorRequest q = *request;
    q.check_code = 3;
    return Get_Action_Factors(&q, out1, out2, out3, out4);
  }
  if (type >= 61 && type <= 79) return Fb102_Factors(*request, out1, out2, out3, out4);
  if (type >= 401 && type <= 429) return Get_Beiwerte_Nachweis_Global(request, out1, out2, out3, out4);
  if (type >= 430 && type <= 449) {
    if (!zustand.projekt) return Zero(out1, out2, out3, out4);
    return Din1054_2005_Factors(*request, out1, out2, out3, out4);
  }
  if (type >= 450 && type <= 479) {
    if (!zustand.projekt) return Zero(out1, out2, out3, out4);
    return Get_Beiwerte_Nachweis_NA(request, &zustand.projekt->Teilsicherheitsbeiwerte, out1, out2, out3, out4);
  }
  return Get_Action_Factors(request, out1, out2, out3, out4);
}

NachweisVisitor* Get_Host_Nachweis_Visitor() { return &host_visitor; }

const Host_Lastfall_Info* Get_Host_Lastfall_Infos(int* count) {
  if (count) *count = static_cast<int>(zustand.host_infos.size());
  return zustand.host_infos.data();
}
