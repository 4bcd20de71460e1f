#include "stelvo/nad/nad.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Nad_Module_State {
  NAD active{-1, -1, -1, {}, {}};
  std::string active_name;  // empty: none chosen yet
  int ec2_variant = 1;
  int fire_prestandard = 0;
  int trace = 0;
};

Nad_Module_State& state() {
  static Nad_Module_State s;
  return s;
}

// Accessor shape: choose "Deutschland" when nothing is chosen, and put the
// defaults in place while the record is not loaded.
void Choose(const char* name) {
  Nad_Module_State& s = state();
  s.active_name = name;
  if (s.trace) std::printf("\nSET: Preparing %s ...\n", s.active_name.c_str());
}

NAD& Prepared() {
  Nad_Module_State& s = state();
  if (s.active_name.empty()) Choose("Deutschland");
  if (s.active.number < 0) Reinit_NAD(&s.active);
  return s.active;
}

}  // namespace

NAD* Active_NAD_Record() { return &state().active; }

void Reinit_NAD(NAD* record) {
  if (!record) return;
  record->number = kNadNumberStandard;
  record->user_set = 0;
  record->header_flag = 0;
  std::snprintf(record->name, sizeof record->name, "%s", "EC-Standard");
  Init_NAD_EC2_Recommended(&record->ec2);
}

NAD_EC2* Get_NAD_EC2() { return &Prepared().ec2; }

int Get_NAD_Header_Flag() { return Prepared().header_flag; }

const char* Get_Active_NAD_Name() {
  Prepared();
  return state().active_name.c_str();
}

int Activate_NAD(const char* name) {
  if (!name || !*name || !std::strcmp(name, "lokale Definitionen")) name = "Deutschland";
  Choose(name);
  // Each change of annex starts the record afresh from the defaults.
  Reinit_NAD(&state().active);
  return 0;
}

int Set_NAD_EC2_Variant(int value) { return state().ec2_variant = value; }
int Get_NAD_EC2_Variant() { return state().ec2_variant; }
int Set_Fire_Prestandard_Switch(int value) { return state().fire_prestandard = value; }
int Get_Fire_Prestandard_Switch() { return state().fire_prestandard; }
void Set_NAD_Trace(int on) { state().trace = on; }
void NAD_Hook_Empty() {}
