// Installation of the check module's operations with its editor.
#include "stelvo/nachweise_dialoge/nachweis_installation.h"

#include <cstring>

#include "stelvo/nachweise/check_factors.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise/nachweis_module_ops.h"
#include "stelvo/nachweise_dialoge/nachweis_editor.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"

void Install_Nachweis_Module() {
  static const Check_Module_Ops ops = [] {
    Check_Module_Ops o = Nachweis_Module_Data_Ops();
    o.edit = [](int* words) -> int {
      Nachweis_Editor_Args args;
      std::memcpy(args.word, words, sizeof args.word);
      const int result = Edit_Nachweise(&args);
      std::memcpy(words, args.word, sizeof args.word);
      return result;
    };
    return o;
  }();
  Install_Check_Module(&ops);
  // The model's factor queries for the bridge-specific action types.
  Set_Check_Factors_Function(Get_Check_Factors);
}
