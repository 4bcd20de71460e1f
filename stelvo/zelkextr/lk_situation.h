// The generator type that has the check module generate a group's
// combinations from a design situation, options and per-load-case rows: its
// parameter record, the template the frame-analysis link fills, the
// parameters' text form and the generation round trip through "LGRP.TMP".
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/lk_generator.h"

struct LkSituationRow {
  int kind;    // 2: load case
  int number;  // load-case number
  int mode;    // 0 ... 3
  int host;    // from the host's data of the load case
};

struct LkFactorRow {
  int number;       // load-case number
  int participates; // 0 or 1
  float psi_leit, psi_begleit, gamma_sup, gamma_inf;
};

constexpr int LKGEN_STATE_GENERATED = 1;
constexpr int LKGEN_STATE_OVER_LIMIT = 2;  // the module refused: more than its generation limit
constexpr int LKGEN_STATE_CANCELLED = 4;   // the user ended the module's generation
constexpr int LKGEN_PARAM_VERSION = 4;
constexpr int LKGEN_MAX_ROWS = 100000;  // bound of every row count read

struct LkGeneratorParameter {
  int type_id;  // LKGEN_BY_SITUATION
  int version;
  int state;
  int generated_count;
  int situation_row_count;
  int situation;
  int option_a, option_b;
  int flag_a, flag_b, flag_c, flag_d, flag_e;
  LkSituationRow* situation_rows;
  int rows_1, rows_2, rows_3;
  int extra_a, extra_b;
  LkFactorRow* factor_rows;  // rows_1 + rows_2 + rows_3, kinds in this order
  Generated_List* generated;
};

struct LkGeneratorTemplate {
  int option_bits;
  int situation_bits;
  int option_a_bits;
  int option_b_bits;
  int n1, n2, n3;
  int extra_a, extra_b;
  const LkFactorRow* rows_1;
  const LkFactorRow* rows_2;
  const LkFactorRow* rows_3;
  int n_situation_rows;
  const LkSituationRow* situation_rows;
};

const LkGeneratorTemplate& Default_LkGenerator_Template();

// Defaults, room for the rows (negative counts count as 0); null on failure.
LkGeneratorParameter* Create_LkGeneratorParameter(int situation_rows, int n1, int n2, int n3);
void Free_LkGeneratorParameter(LkGeneratorParameter* params);
// Resizes both arrays keeping of each kind as many old rows as fit; all three
// counts 0 release the factor rows. 1 on success, 0 leaves the record as it was.
int Resize_LkGenerator_Rows(LkGeneratorParameter* params, int situation_rows, int n1, int n2, int n3);
// Parameters built from a template (null: the default template).
LkGeneratorParameter* Parameters_From_Template(const LkGeneratorTemplate* tpl);

// The group's parameters when its generator id is 100, else null.
LkGeneratorParameter* Get_LkGeneratorParameter(const LastkollektivGruppe* group);

LastkollektivGruppe* Create_Generated_LastkollektivGruppe(int flags, int id, int value, const char* name, int ignored,
                                                          const LkGeneratorTemplate* tpl);
// As above, appended to the check; on failure nothing stays behind.
LastkollektivGruppe* New_Generated_LastkollektivGruppe(Nachweis* check, int flags, int id, int value,
                                                       const char* name, int ignored, const LkGeneratorTemplate* tpl);

// The text form of the parameters (version 4); the reader takes versions 1
// to 4 and answers null on any failure.
[[nodiscard]] int Write_LkGeneratorParameter(FILE* stream, const LkGeneratorParameter* params);
[[nodiscard]] LkGeneratorParameter* Read_LkGeneratorParameter(FILE* stream);

// The parts the check section shares with the text form: the eleven head
// words behind the first one (generated count, situation rows, situation,
// options, flags; without the newline), and the rows with the counts line
// between them. A failed write stays in the stream's error flag for the
// file's writer.
int Write_LkGenerator_Head(FILE* stream, int first, const LkGeneratorParameter* params);
int Write_LkGenerator_Rows(FILE* stream, const LkGeneratorParameter* params);
// Reads the situation rows (as many as the record has room for), then, with
// `counts_line`, the counts line (rows_3 only `with_rows_3`) and the factor
// rows; negative counts count as 0. False on a value that cannot be read or
// a failed sizing.
[[nodiscard]] bool Read_LkGenerator_Rows(FILE* stream, LkGeneratorParameter* params, bool counts_line, bool with_rows_3);
// Stores head words 2 to 11 (`head` holds the words from the second on).
void Set_LkGenerator_Head(LkGeneratorParameter* params, const int* head);

// Has the check module generate the group's combinations (with all, those of
// every other group of the current list not yet generated as well). 1 on
// success; 0 leaves the group not generated, the groups done before keep
// their combinations. The exchange file never remains.
int Generate_LastkollektivGruppe(LastkollektivGruppe* group, LkGeneratorParameter* params, int all);

// 1 when the group's last generation was refused as more combinations than
// the module's generation limit, 2 when the user ended it (the group then
// has none), else 0.
int Lkgruppe_Over_Limit(const LastkollektivGruppe* group);

// The type record of id 100.
const LkGeneratorType* Get_Situation_Generator_Table();
