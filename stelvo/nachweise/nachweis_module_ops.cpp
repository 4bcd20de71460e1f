// The check module's operations without the editor (see nachweis_module_ops.h).
#include "stelvo/nachweise/nachweis_module_ops.h"

#include <cstdio>
#include <cstring>

#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/lkom_lines.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/refresh.h"
#include "stelvo/zelkextr/action_factors.h"

// Builds the table of function pointers through which the load and check model reaches this
// module, and installs it with the factor query. Lambdas stand where a signature or result has to
// be adapted. Slots not assigned stay null.
Check_Module_Ops Nachweis_Module_Data_Ops() {
  Check_Module_Ops o = {};
  o.set_def_file = Set_Nachweis_Def_File;
  o.add_editor_button = Add_Nachweis_Editor_Button;
  o.read_nachweise = Read_NACHWEISE_2003_Module;
  o.write_nachweise = Write_NACHWEISE_2003_Module;
  o.refresh_factors = [] { Refresh_Nachweis_Factors_Hook(); };
  o.write_generated = Write_Generated_Lkoms;
  o.map_to_file = Map_Nachweis_Data_To_File;
  o.map_from_file = [](int type, const int* values, int n_values, int* ints, int n_ints) {
    Map_Nachweis_Data_From_File(type, values, n_values, ints, n_ints);
  };
  o.write_state = [](FILE* f) -> int {
    Nachweis_Module_Settings s;
    return Get_Nachweis_Module_Settings(&s) && Write_NACHWEISE_STATE(f, &s);
  };
  o.write_args = [](FILE* f, const int* words) -> int {
    if (!words) return Write_NACHWEISE_ARGS(f, nullptr);
    // The copy reads sizeof args.word bytes from words, so the caller's array must be that long;
    // the build stops when the two word counts differ.
    static_assert(NACHWEIS_EDITOR_ARGS == NACHWEIS_ARGS_WORDS);
    Nachweis_Editor_Args args;
    std::memcpy(args.word, words, sizeof args.word);
    return Write_NACHWEISE_ARGS(f, &args);
  };
  o.default_args = [] { return static_cast<const int*>(Default_Nachweis_Editor_Args()->word); };
  return o;
}

void Install_Nachweis_Module_Data() {
  // Static because the installer receives its address: a local table would be gone after the
  // return.
  static const Check_Module_Ops ops = Nachweis_Module_Data_Ops();
  Install_Check_Module(&ops);
  Set_Check_Factors_Function(Get_Check_Factors);
}
