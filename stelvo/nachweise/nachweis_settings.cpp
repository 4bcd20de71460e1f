// The check module's state and settings (see nachweis_settings.h).
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/nachweis_settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_lines.h"
#include "stelvo/nachweise/refresh.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/zelkextr/check_module.h"

// Holds the check module's parameters, switches, file names and editor buttons in one record that
// the setters change and the getters answer from. The settings exchange joins that record with the
// combination limits and generation defaults, which are kept elsewhere and reached through their
// own calls. The same state drives the warning about too many combinations and the written factor
// file.
const Nachweis_Module_Parameters STANDARD_NACHWEIS_PARAMETERS = {
    .snow = 0,
    .din18800_principle = 4,
    .din1055_set = 1,
    .din1045 = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    .service_class = 0,
    .gamma_m_standard = 1,
    .kmod_standard = 1,
    .holz_extra = 0,
    .gamma_m = {1.3, 1.3, 1.0},
    .kdef = 0.6,
    .kmod = {0.6, 0.7, 0.8, 0.9, 1.1},
    .limits_standard = 1,
    .limits = {300, 150, 200, 100, 200, 100},
    .auto_envelopes = 0,
};

namespace {

// The module's settings: the parameter record, the switches and names of the
// settings record, and the editor's extra buttons.
struct State {
  // A copy, so changes made through Nachweis_Module_Params leave the standard record as it is.
  Nachweis_Module_Parameters params = STANDARD_NACHWEIS_PARAMETERS;
  // 31 sets the bits 1, 2, 4, 8 and 16: Write_Bop_File, which tests 4, is on from the start, while
  // Uses_Auto_Extremierungen, which tests 32, is off.
  int flags = 31;
  int envelope_switch = 1;
  int hook_a = 0, hook_b = 0;
  // The file names keep the settings record's length: a shorter buffer
  // would cut a long name and silently open another file.
  char def_file[260] = "nachweis.def";
  char val_file[260] = "nachweis.val";
  char help_key[50] = "XNCHW_GLOBAL";
  // Any negative limit turns the warning off; 0 is a real limit that a single check already
  // exceeds.
  int warning_limit = -1;
  char program_name[50] = "";
  int situation = 0;
  Nachweis_Print_Switches print = {1, 1, 1, 1, 0, ""};
  Nachweis_Editor_Button buttons[4] = {};
  int n_buttons = 0;
};
State state;

// Copies at most `max` characters and terminates; null keeps the target.
void Copy_Max(char* to, const char* from, size_t max) {
  // The size passed on includes the terminator, so callers give the buffer length less one, such
  // as 259 for the 260 characters of a file name.
  if (from) Copy_Trim_Pad(from, to, static_cast<int>(max) + 1, 0);
}

}  // namespace

// The pointer leads into the live state: a write through it takes effect at once, and a reset
// changes the values behind it.
Nachweis_Module_Parameters* Nachweis_Module_Params() { return &state.params; }
// Also drops the registered editor buttons and the print switches. The combination limits and
// generation defaults are not part of this record and keep their values.
void Reset_Nachweis_Settings() { state = State{}; }

int Get_Nachweis_Module_Settings(Nachweis_Module_Settings* r) {
  if (!r) return 0;
  r->flags = state.flags;
  // The order of the four limits must match the call in Set_Nachweis_Module_Settings, since the
  // record holds them by position only; the same goes for the five generation defaults.
  Get_Lkom_Limits(&r->limits[0], &r->limits[1], &r->limits[2], &r->limits[3]);
  r->hook_a = state.hook_a;
  int* d = r->generation_defaults;
  Get_Lkom_Generation_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
  r->hook_b = state.hook_b;
  Copy_Max(r->def_file, state.def_file, 259);
  Copy_Max(r->val_file, state.val_file, 259);
  r->envelope_switch = state.envelope_switch;
  Copy_Max(r->help_key, state.help_key, 49);
  r->warning_limit = state.warning_limit;
  Copy_Max(r->program_name, state.program_name, 49);
  return 1;
}

int Set_Nachweis_Module_Settings(const Nachweis_Module_Settings* r) {
  if (!r) return 0;
  state.flags = r->flags;
  Set_Lkom_Limits(r->limits[0], r->limits[1], r->limits[2], r->limits[3]);
  state.hook_a = r->hook_a;
  const int* d = r->generation_defaults;
  Set_Lkom_Generation_Defaults(d[0], d[1], d[2], d[3], d[4]);
  state.hook_b = r->hook_b;
  Copy_Max(state.def_file, r->def_file, 259);
  Copy_Max(state.val_file, r->val_file, 259);
  state.envelope_switch = r->envelope_switch;
  Copy_Max(state.help_key, r->help_key, 49);
  state.warning_limit = r->warning_limit;
  Copy_Max(state.program_name, r->program_name, 43);
  return 1;
}

// Null has to be replaced by the default name here, because Copy_Max would take it as a request to
// keep the old one.
void Set_Nachweis_Def_File(const char* name) { Copy_Max(state.def_file, name ? name : "nachweis.def", 259); }
void Set_Nachweis_Val_File(const char* name) { Copy_Max(state.val_file, name ? name : "nachweis.val", 259); }
const char* Nachweis_Def_File() { return state.def_file; }
const char* Nachweis_Val_File() { return state.val_file; }
void Set_Nachweis_Help_Key(const char* key) { Copy_Max(state.help_key, key, 49); }
const char* Nachweis_Help_Key() { return state.help_key; }
void Set_Nachweis_Module_Flags(int flags) { state.flags = flags; }
int Get_Nachweis_Module_Flags() { return state.flags; }
void Set_Nachweis_Envelope_Switch(int value) { state.envelope_switch = value; }
int Nachweis_Envelope_Switch() { return state.envelope_switch; }
void Set_Nachweis_Hook_A(int value) { state.hook_a = value; }
void Set_Nachweis_Hook_B(int value) { state.hook_b = value; }
int Nachweis_Hook_A() { return state.hook_a; }
int Nachweis_Hook_B() { return state.hook_b; }

void Set_Nachweis_Print_Switches(int options, int envelopes, int objects) {
  state.print.options = options;
  state.print.envelopes = envelopes;
  state.print.objects = objects;
}
void Set_Nachweis_Print_Lkoms(int value) { state.print.lkoms = value; }
void Set_Nachweis_Print_Bookmarks(int on, const char* prefix) {
  state.print.bookmarks = on;
  // A null prefix changes only the switch and keeps the earlier prefix.
  Copy_Max(state.print.bookmark_prefix, prefix, sizeof state.print.bookmark_prefix - 1);
}
const Nachweis_Print_Switches* Nachweis_Print_Settings() { return &state.print; }

void Set_Lkom_Warning_Limit(int limit, const char* program_name) {
  state.warning_limit = limit;
  Copy_Max(state.program_name, program_name, 49);
}

// Every check adds one to its own combinations, and every generation rule adds the size of its
// run. Two checks with 10 and 0 combinations, the second with a rule at -500, give 11 + 1 + 500 =
// 512: a limit of 500 warns, a limit of 512 does not.
void Warn_Lkom_Count() {
  if (state.warning_limit < 0 || !First_Nachweis()) return;
  long sum = 0;
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    sum += c->n_lkom + 1;
    if (c->n_gen)
      // A negative count marks a run stopped at the limit; its size counts.
      for (Generierungsvorschrift* g = c->gen_head; g; g = g->next) sum += std::labs(g->generated);
  }
  if (state.warning_limit >= sum) return;
  char lines[2][200];
  std::snprintf(lines[0], sizeof lines[0], "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive",
                state.program_name);
  std::snprintf(lines[1], sizeof lines[1], "auf insgesamt %d. Es sind aktuell %ld Lastkollektive definiert.",
                state.warning_limit, sum);
  // The box only informs; no combination is removed and the caller gets no result.
  Report_Box("Warnung", {lines[0], lines[1], "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen",
                         "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."});
}

int Nachweis_Combination_Mode() { return 0; }

void Get_Holz_Material_Factors(double* a, double* b, double* c) {
  if (a) *a = state.params.gamma_m[0];
  if (b) *b = state.params.gamma_m[1];
  if (c) *c = state.params.gamma_m[2];
}

// Gives 1 only after the commit has succeeded; a cleared flag bit 4, a null prefix, a missing
// stream and a failed commit all give 0.
int Write_Bop_File(const char* prefix) {
  if (!(state.flags & 4) || !prefix) return 0;
  const std::string name = std::string(prefix) + "_BOP.EIN";
  rt::Save_Beside out(name.c_str());
  FILE* f = out.stream();
  if (!f) return 0;
  std::fprintf(f, "V2\n");
  // All eight factors go on one line in array order; only the last one ends it.
  for (int i = 0; i < 8; ++i) std::fprintf(f, i < 7 ? " %.2f " : " %.2f\n", state.params.din1045[i]);
  return out.commit() ? 1 : 0;
}

int Is_Lastfall_Action_Code(int code) {
  // 3875 is a bit mask over the offset from 110, with bits 0, 1, 5, 8, 9, 10 and 11 set: the codes
  // 110, 111, 115 and 118 to 121 pass, while 112 is offset 2 and fails. The range test must come
  // first, as it keeps the shift between 0 and 11.
  return code >= 110 && code <= 121 && ((3875 >> (code - 110)) & 1);
}

// The two results run against the order of the codes: 119 gives 2 and 120 gives 1.
int Situation_Of_Folder_Code(int code) {
  if (code == 119) return 2;
  if (code == 120) return 1;
  return 0;
}

void Set_Selection_Situation(int situation) {
  const int app = CurOb_Application_Number();
  // In other applications the call has no effect, so Selection_Situation goes on answering the
  // earlier value.
  if (app == 114 || app == 115) state.situation = situation;
}
int Selection_Situation() { return state.situation; }

int Add_Nachweis_Editor_Button(const char* picture, const char* tooltip, void (*callback)()) {
  // Matches the length of the buttons array; a fifth button is refused and the four present stay
  // unchanged.
  if (state.n_buttons >= 4) return 0;
  Nachweis_Editor_Button& b = state.buttons[state.n_buttons++];
  // Clearing comes first because Copy_Max skips a null text, which then stays empty.
  b = {};
  Copy_Max(b.picture, picture, 50);
  Copy_Max(b.tooltip, tooltip, 87);
  b.callback = callback;
  return 1;
}
int Count_Nachweis_Editor_Buttons() { return state.n_buttons; }
// Only the first Count_Nachweis_Editor_Buttons entries are filled.
const Nachweis_Editor_Button* Nachweis_Editor_Buttons() { return state.buttons; }
