// The generator type of id 100: parameters, template, text form and the
// generation round trip through the check module.
#include "stelvo/zelkextr/lk_situation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Keeps the parameters of a group whose combinations the check module generates, and fetches those
// combinations when they are first asked for. A count or get query goes through Generated_Params;
// while LKGEN_STATE_GENERATED is unset it starts Generate_LastkollektivGruppe, which hands the
// model to the module and then lets Fetch_Group write and read one group after another through the
// same exchange file. The text form stores the parameters but not the combinations, so a group
// read from a file starts without them. The module addresses groups by position, so a group has to
// belong to a check in the current list.
const char* const kExchangeFile = "LGRP.TMP";

template <class T>
T* Alloc_Rows(int n) {
  // Null stands both for no rows and for a failed allocation; callers tell them apart by n. The
  // rows start zeroed.
  return n > 0 ? static_cast<T*>(QMUCalloc(QMU_TAG, n, static_cast<int>(sizeof(T)))) : nullptr;
}
void Free_Rows(void* rows) {
  if (rows) QMUFree(QMU_TAG, rows);
}

LkGeneratorParameter* Params_Of(const LastkollektivGruppe* group, const LkGeneratorType* type) {
  if (!group || !type || !group->params) return nullptr;
  auto* params = static_cast<LkGeneratorParameter*>(group->params);
  return params->type_id == type->id ? params : nullptr;
}

// The count goes back to 0 with the list, since Count_Generated answers from generated_count and
// not from the list. The state bits are left alone.
void Release_Generated(LkGeneratorParameter* params) {
  Free_Generated_List(params->generated);
  params->generated = nullptr;
  params->generated_count = 0;
}

// ---- operations of the type -----------------------------------------------------------

void* New_Params(LastkollektivGruppe* group) { return group ? Create_LkGeneratorParameter(0, 0, 0, 0) : nullptr; }

void Free_Params(void* data, const LkGeneratorType* type) {
  auto* params = static_cast<LkGeneratorParameter*>(data);
  if (!params) return;
  if (type && params->type_id == type->id)
    Free_LkGeneratorParameter(params);
  else
    QMUFree(QMU_TAG, params);
}

void* Read_Params(FILE* stream, LastkollektivGruppe* group, const Einwirkungsgruppe* model) {
  return stream && group && model ? Read_LkGeneratorParameter(stream) : nullptr;
}

int Write_Params(FILE* stream, const LastkollektivGruppe*, const void* params, const LkGeneratorType*) {
  return Write_LkGeneratorParameter(stream, static_cast<const LkGeneratorParameter*>(params));
}

// Removes the target's lines from every generated combination, so that no
// line keeps pointing at an object that leaves the load model.
void Forget_Target(LastkollektivGruppe* group, const void* target, const LkGeneratorType* type) {
  LkGeneratorParameter* params = Params_Of(group, type);
  if (!params) return;
  for (int i = 0; i < Count_Generated_List(params->generated); ++i)
    Remove_Lastkollektiv_Lines_Of(Get_Generated_Lastkollektiv(params->generated, i), target);
}

// Starts generation on the first query. The last argument 1 also generates the other waiting
// groups, so that one hand-over serves them all. A failure is not reported here: when the group's
// own fetch fails, the state bit stays unset, the count is 0 and the next query tries again.
LkGeneratorParameter* Generated_Params(LastkollektivGruppe* group, const LkGeneratorType* type) {
  LkGeneratorParameter* params = Params_Of(group, type);
  if (params && !(params->state & LKGEN_STATE_GENERATED)) Generate_LastkollektivGruppe(group, params, 1);
  return params;
}

int Count_Generated(LastkollektivGruppe* group, const LkGeneratorType* type) {
  LkGeneratorParameter* params = Generated_Params(group, type);
  return params ? params->generated_count : 0;
}

Lastkollektiv* Get_Generated(LastkollektivGruppe* group, int index, const LkGeneratorType* type) {
  LkGeneratorParameter* params = Generated_Params(group, type);
  return params ? Get_Generated_Lastkollektiv(params->generated, index) : nullptr;
}

int Flags_Op(const LastkollektivGruppe*, const LkGeneratorType*) { return LKGEN_GROUP_FLAGS; }

const LkGeneratorType kSituationType = {LKGEN_BY_SITUATION, New_Params,      Free_Params,   Read_Params, Write_Params,
                                        Forget_Target,      Count_Generated, Get_Generated, Flags_Op,    0};

// ---- template ----------------------------------------------------------------------------

int Lowest_Situation(int bits) {
  // The lowest set bit among the first six wins: 12 has bits 2 and 3 set and gives 2. No set bit
  // gives 0.
  for (int i = 0; i < 6; ++i)
    if (bits & (1 << i)) return i;
  return 0;
}
// The lowest of the three bits decides: 6 gives 1, 4 gives 2. An empty word, or one with higher
// bits only, gives 1.
int Option_B(int bits) {
  if (bits == 0) return 1;
  if (bits & 1) return 0;
  if (bits & 2) return 1;
  if (bits & 4) return 2;
  return 1;
}

// ---- text form ------------------------------------------------------------------------------

bool Read_Ints(FILE* stream, int* values, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(stream, " %d", &values[i]) != 1) return false;
  return true;
}

// ---- round trip -------------------------------------------------------------------------------

// The position of the group in its check and of the check in the current list.
bool Positions(const LastkollektivGruppe* group, int* check_index, int* group_index) {
  if (!group || !group->owner) return false;
  *group_index = Index_Of_LastkollektivGruppe(group->owner, group);
  *check_index = Index_Of_Nachweis(Current_Nachweisgruppe, group->owner);
  // The module is asked by position, so an index below 0 ends the generation before anything is
  // handed over.
  return *group_index >= 0 && *check_index >= 0;
}

// Asks the module for the combinations of one group and reads them back.
bool Fetch_Group(const char* path, LastkollektivGruppe* group, LkGeneratorParameter* params, int check_index,
                 int group_index) {
  Release_Generated(params);
  // Forgets the outcome of the previous run, so that Lkgruppe_Over_Limit reports this one.
  params->state &= ~(LKGEN_STATE_OVER_LIMIT | LKGEN_STATE_CANCELLED);
  FILE* f = rt::fopen(path, "w");
  if (!f) return false;
  const Check_Module_Ops* module = Get_Check_Module();
  // Above 0 there are combinations to read back; 0 also stands for a missing operation and gives
  // an empty group that counts as generated.
  const int n = module->write_generated ? module->write_generated(check_index, group_index, f) : 0;
  if (std::fclose(f) != 0) return false;
  // -1 marks a group over the limit, lower values a cancelled run. Both go on to the GENERATED bit
  // with a count of 0, so later queries do not start the module again.
  if (n == -1) params->state |= LKGEN_STATE_OVER_LIMIT;
  if (n < -1) params->state |= LKGEN_STATE_CANCELLED;
  if (n > 0) {
    if (!(f = rt::fopen(path, "r"))) return false;
    params->generated = Read_Generated_Lastkollektive(f, group, Current_Einwirkungsgruppe);
    std::fclose(f);
    if (!params->generated) return false;
    params->generated_count = Count_Generated_List(params->generated);
  }
  params->state |= LKGEN_STATE_GENERATED;
  return true;
}

bool Fetch_All_Others(const char* path) {
  // The indices i and j are the positions passed to the module, so the loop must walk the same
  // list that was handed over. No new hand-over is made per group.
  for (int i = 0; i < Count_Nachweise(Current_Nachweisgruppe); ++i) {
    Nachweis* check = Get_Nachweis(Current_Nachweisgruppe, i);
    for (int j = 0; check && j < Count_LastkollektivGruppen(check); ++j) {
      LastkollektivGruppe* group = Get_LastkollektivGruppe(check, j);
      LkGeneratorParameter* params = Params_Of(group, &kSituationType);
      // Groups already generated are passed over, among them the one Generate_LastkollektivGruppe
      // has just fetched.
      if (!params || group->generator != &kSituationType || (params->state & LKGEN_STATE_GENERATED)) continue;
      if (!Fetch_Group(path, group, params, i, j)) return false;
    }
  }
  return true;
}

}  // namespace

// ---- parameters ----------------------------------------------------------------------------------

LkGeneratorParameter* Create_LkGeneratorParameter(int situation_rows, int n1, int n2, int n3) {
  auto* params = static_cast<LkGeneratorParameter*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(LkGeneratorParameter))));
  if (!params) return nullptr;
  params->type_id = LKGEN_BY_SITUATION;
  params->version = LKGEN_PARAM_VERSION;
  params->situation = params->option_a = params->option_b = -1;
  params->flag_d = 1;
  params->extra_a = params->extra_b = 1;
  // On failure the resize has attached no rows, so freeing the record alone is enough.
  if (!Resize_LkGenerator_Rows(params, situation_rows, n1, n2, n3)) {
    QMUFree(QMU_TAG, params);
    return nullptr;
  }
  return params;
}

void Free_LkGeneratorParameter(LkGeneratorParameter* params) {
  if (!params) return;
  Free_Rows(params->situation_rows);
  Free_Rows(params->factor_rows);
  Free_Generated_List(params->generated);
  QMUFree(QMU_TAG, params);
}

// Builds the new blocks completely before the old ones are released: on a count over
// LKGEN_MAX_ROWS or a failed allocation the parameters stay as they were. Negative counts are
// taken as 0. The rows of the three kinds lie one after another in factor_rows.
int Resize_LkGenerator_Rows(LkGeneratorParameter* params, int situation_rows, int n1, int n2, int n3) {
  if (!params) return 0;
  situation_rows = std::max(situation_rows, 0);
  const int n[3] = {std::max(n1, 0), std::max(n2, 0), std::max(n3, 0)};
  if (situation_rows > LKGEN_MAX_ROWS || n[0] > LKGEN_MAX_ROWS || n[1] > LKGEN_MAX_ROWS || n[2] > LKGEN_MAX_ROWS)
    return 0;
  const int total = n[0] + n[1] + n[2];
  LkSituationRow* srows = Alloc_Rows<LkSituationRow>(situation_rows);
  LkFactorRow* frows = Alloc_Rows<LkFactorRow>(total);
  if ((situation_rows > 0 && !srows) || (total > 0 && !frows)) {
    Free_Rows(srows);
    Free_Rows(frows);
    return 0;
  }
  if (params->situation_rows)
    std::memcpy(srows, params->situation_rows,
                sizeof(LkSituationRow) * static_cast<size_t>(std::min(situation_rows, params->situation_row_count)));
  // Each kind keeps as many of its old rows as fit.
  const int old_n[3] = {params->rows_1, params->rows_2, params->rows_3};
  // from and to are the old and new start of each kind. Going from 2, 1, 0 rows to 1, 2, 0, the
  // first kind keeps row 0; then from is 2 and to is 1, so old row 2 moves to row 1 and new row 2
  // stays zero.
  for (int k = 0, from = 0, to = 0; k < 3; from += old_n[k], to += n[k], ++k)
    if (params->factor_rows && frows)
      std::memcpy(frows + to, params->factor_rows + from, sizeof(LkFactorRow) * static_cast<size_t>(std::min(n[k], old_n[k])));
  Free_Rows(params->situation_rows);
  Free_Rows(params->factor_rows);
  params->situation_rows = srows;
  params->situation_row_count = situation_rows;
  params->factor_rows = frows;
  params->rows_1 = n[0];
  params->rows_2 = n[1];
  params->rows_3 = n[2];
  return 1;
}

const LkGeneratorTemplate& Default_LkGenerator_Template() {
  static const LkGeneratorTemplate tpl = {0, -1, -1, -1, 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, 0, nullptr};
  return tpl;
}

// Builds parameters from the template's rows and bit words; no template means the default one. The
// rows are copied, so the parameters do not depend on the template afterwards.
LkGeneratorParameter* Parameters_From_Template(const LkGeneratorTemplate* tpl) {
  if (!tpl) tpl = &Default_LkGenerator_Template();
  LkGeneratorParameter* p = Create_LkGeneratorParameter(tpl->n_situation_rows, tpl->n1, tpl->n2, tpl->n3);
  if (!p) return nullptr;
  const LkFactorRow* from[3] = {tpl->rows_1, tpl->rows_2, tpl->rows_3};
  const int n[3] = {p->rows_1, p->rows_2, p->rows_3};
  for (int k = 0, to = 0; k < 3; to += n[k], ++k)
    if (from[k] && n[k] > 0) std::memcpy(p->factor_rows + to, from[k], sizeof(LkFactorRow) * static_cast<size_t>(n[k]));
  if (tpl->situation_rows && p->situation_row_count > 0)
    std::memcpy(p->situation_rows, tpl->situation_rows, sizeof(LkSituationRow) * static_cast<size_t>(p->situation_row_count));
  const int o = tpl->option_bits;
  // Bits 4 and 16 work the other way round and clear their flags. Option bits 5 give flag_a 1,
  // flag_b 0, flag_c 0, flag_d 0 and flag_e 1.
  p->flag_a = o & 1 ? 1 : 0;
  p->flag_b = o & 2 ? 1 : 0;
  p->flag_c = o & 8 ? 1 : 0;
  p->flag_d = o & 4 ? 0 : 1;
  p->flag_e = o & 16 ? 0 : 1;
  p->situation = Lowest_Situation(tpl->situation_bits);
  p->option_a = tpl->option_a_bits & 1 ? 0 : (tpl->option_a_bits & 2 ? 1 : 0);
  p->option_b = Option_B(tpl->option_b_bits);
  p->extra_a = tpl->extra_a;
  p->extra_b = tpl->extra_b;
  return p;
}

LkGeneratorParameter* Get_LkGeneratorParameter(const LastkollektivGruppe* group) {
  return group && group->generator_id == LKGEN_BY_SITUATION ? static_cast<LkGeneratorParameter*>(group->params)
                                                             : nullptr;
}

LastkollektivGruppe* Create_Generated_LastkollektivGruppe(int flags, int id, int value, const char* name, int,
                                                          const LkGeneratorTemplate* tpl) {
  LkGeneratorParameter* params = Parameters_From_Template(tpl);
  if (!params) return nullptr;
  // The group owns the parameters from here on, also when it fails.
  return Create_LastkollektivGruppe(flags, id, value, name, LKGEN_BY_SITUATION, params);
}

// Creates the group and hands it to the check. If the append fails, the group is freed here; the
// owner is set only once the check holds it.
LastkollektivGruppe* New_Generated_LastkollektivGruppe(Nachweis* check, int flags, int id, int value,
                                                       const char* name, int ignored, const LkGeneratorTemplate* tpl) {
  if (!check) return nullptr;
  LastkollektivGruppe* group = Create_Generated_LastkollektivGruppe(flags, id, value, name, ignored, tpl);
  if (!group) return nullptr;
  if (!Append_LastkollektivGruppe(check, group)) {
    Free_LastkollektivGruppe(group);
    return nullptr;
  }
  group->owner = check;
  return group;
}

// ---- text form --------------------------------------------------------------------------------------

int Write_LkGenerator_Head(FILE* stream, int first, const LkGeneratorParameter* p) {
  return std::fprintf(stream, "%d %d %d %d %d %d %d %d %d %d %d", first, p->generated_count, p->situation_row_count,
                      p->situation, p->option_a, p->option_b, p->flag_a, p->flag_b, p->flag_c, p->flag_d,
                      p->flag_e) >= 0;
}

int Write_LkGenerator_Rows(FILE* stream, const LkGeneratorParameter* p) {
  for (int i = 0; i < p->situation_row_count; ++i) {
    const LkSituationRow& r = p->situation_rows[i];
    std::fprintf(stream, "%d %d %d %d\n", r.kind, r.number, r.mode, r.host);
  }
  // rows_3 stands last because the reader takes it only for versions above 2; the counts line of
  // version 2 ends after extra_b.
  std::fprintf(stream, "%d %d %d %d %d\n", p->rows_1, p->rows_2, p->extra_a, p->extra_b, p->rows_3);
  for (int i = 0; i < p->rows_1 + p->rows_2 + p->rows_3; ++i) {
    const LkFactorRow& r = p->factor_rows[i];
    std::fprintf(stream, "%d %d %.4f %.4f %.4f %.4f\n", r.number, r.participates, r.psi_leit, r.psi_begleit,
                 r.gamma_sup, r.gamma_inf);
  }
  return std::ferror(stream) ? 0 : 1;
}

// head starts behind the version number. head[1], the number of situation rows, is left out
// because the rows were already allocated for it.
void Set_LkGenerator_Head(LkGeneratorParameter* p, const int* head) {
  p->generated_count = head[0];
  p->situation = head[2];
  p->option_a = head[3];
  p->option_b = head[4];
  p->flag_a = head[5];
  p->flag_b = head[6];
  p->flag_c = head[7];
  p->flag_d = head[8];
  p->flag_e = head[9];
}

// The situation rows must have been allocated before; the factor rows are sized here from the
// counts line. Version 1 has no counts line and ends after the situation rows.
bool Read_LkGenerator_Rows(FILE* stream, LkGeneratorParameter* p, bool counts_line, bool with_rows_3) {
  for (int i = 0; i < p->situation_row_count; ++i) {
    LkSituationRow& r = p->situation_rows[i];
    if (std::fscanf(stream, " %d %d %d %d", &r.kind, &r.number, &r.mode, &r.host) != 4) return false;
  }
  if (!counts_line) return true;
  int n[3] = {0, 0, 0};
  if (std::fscanf(stream, " %d %d %d %d", &n[0], &n[1], &p->extra_a, &p->extra_b) != 4 ||
      (with_rows_3 && std::fscanf(stream, " %d", &n[2]) != 1) ||
      !Resize_LkGenerator_Rows(p, p->situation_row_count, n[0], n[1], n[2]))
    return false;
  for (int i = 0; i < p->rows_1 + p->rows_2 + p->rows_3; ++i) {
    LkFactorRow& r = p->factor_rows[i];
    if (std::fscanf(stream, " %d %d %f %f %f %f", &r.number, &r.participates, &r.psi_leit, &r.psi_begleit,
                    &r.gamma_sup, &r.gamma_inf) != 6)
      return false;
  }
  return true;
}

int Write_LkGeneratorParameter(FILE* stream, const LkGeneratorParameter* p) {
  if (!stream || !p) return 0;
  return Write_LkGenerator_Head(stream, LKGEN_PARAM_VERSION, p) && std::fputc('\n', stream) != EOF &&
         Write_LkGenerator_Rows(stream, p);
}

LkGeneratorParameter* Read_LkGeneratorParameter(FILE* stream) {
  if (!stream) return nullptr;
  int head[11] = {};
  // The row count is checked before it sizes an allocation; versions above LKGEN_PARAM_VERSION are
  // refused.
  if (!Read_Ints(stream, head, 10) || head[0] > LKGEN_PARAM_VERSION || head[2] < 0 || head[2] > LKGEN_MAX_ROWS)
    return nullptr;
  const int version = head[0];
  // Only version 4 has the eleventh number; for others head[10] stays 0 and so does flag_e.
  if (version == 4 && !Read_Ints(stream, &head[10], 1)) return nullptr;
  LkGeneratorParameter* p = Create_LkGeneratorParameter(head[2], 0, 0, 0);
  if (!p) return nullptr;
  Set_LkGenerator_Head(p, head + 1);
  if (!Read_LkGenerator_Rows(stream, p, version > 1, version > 2)) {
    Free_LkGeneratorParameter(p);
    return nullptr;
  }
  p->version = LKGEN_PARAM_VERSION;
  // The combinations are not in the file. With the state cleared, the first query generates them
  // and replaces the generated_count read from the file.
  p->state = 0;
  return p;
}

// ---- generation ---------------------------------------------------------------------------------------

int Generate_LastkollektivGruppe(LastkollektivGruppe* group, LkGeneratorParameter* params, int all) {
  if (!group || !params) return 0;
  Release_Generated(params);
  int check_index, group_index;
  if (!Positions(group, &check_index, &group_index)) return 0;
  const std::string name = Handover_File_Name(kExchangeFile);
  const char* path = name.c_str();
  // The order matters: the module must hold the refreshed model before it is asked for a group,
  // and the file at path is used again at each step. The && stops at the first failure.
  const bool ok = Pass_Model_To_Module(path, true) && Fetch_Group(path, group, params, check_index, group_index) &&
                  (!all || Fetch_All_Others(path));
  rt::remove(path);
  return ok ? 1 : 0;
}

int Lkgruppe_Over_Limit(const LastkollektivGruppe* group) {
  // Reports the last generation without starting one: 1 for over the limit, 2 for cancelled, 0
  // otherwise.
  const LkGeneratorParameter* params = Params_Of(group, &kSituationType);
  if (!params) return 0;
  if (params->state & LKGEN_STATE_OVER_LIMIT) return 1;
  return params->state & LKGEN_STATE_CANCELLED ? 2 : 0;
}

const LkGeneratorType* Get_Situation_Generator_Table() { return &kSituationType; }
