// A check module for the tests of the wall's model: it hands the checks back
// as it got them, so that a build succeeds without the module's own refresh
// and generator (the generated groups then hold no combinations); and the
// release of the model a build left behind.
#pragma once

#include <cstdio>
#include <string>

#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_visitor.h"

namespace zktest {

inline std::string& echo_checks() {
  static std::string text;
  return text;
}
inline int Echo_Read(FILE* f) {
  echo_checks().clear();
  for (int c; (c = std::fgetc(f)) != EOF;) echo_checks() += static_cast<char>(c);
  return 1;
}
inline int Echo_Write(FILE* f) {
  const std::string& t = echo_checks();
  return std::fwrite(t.data(), 1, t.size(), f) == t.size();
}
// The module with the given writer (Echo_Write hands the checks back).
inline Check_Module_Ops Check_Module(int (*write)(FILE*)) {
  Check_Module_Ops ops{};
  ops.read_nachweise = Echo_Read;
  ops.write_nachweise = write;
  return ops;
}

// Frees the model a build left in the library's current lists.
inline void free_current_model() {
  Free_All_Nachweis_Data(Current_Nachweisgruppe);
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
  Current_Einwirkungsgruppe = nullptr;
}

}  // namespace zktest
