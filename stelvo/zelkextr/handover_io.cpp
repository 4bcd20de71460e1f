// Reading checks in for regeneration and printing through the modules.
#include "stelvo/zelkextr/handover_io.h"

#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_text.h"

// Feeds checks from a stream into the current list and regenerates them, and prints checks or load
// actions through their modules. Both printing paths hand the model over through the scratch file
// first, since the modules print from what they have read. Reading alone decides the result of
// Update_Nachweise_From; the regeneration runs after a failed read too, and its outcome is not
// reported.
int Update_Nachweise_From(FILE* stream) {
  Set_Nachweis_Def_File_Once();
  Nachweisgruppe* list = stream ? Read_Nachweisgruppe_Text_Into(stream, Current_Einwirkungsgruppe,
                                                                Current_Nachweisgruppe)
                                : nullptr;
  if (list) Current_Nachweisgruppe = list;
  Regenerate_Nachweise();
  return list ? 1 : 0;
}

int Read_Nachweise_And_Regenerate(FILE* stream) {
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  // Cleared at once, so that the read below starts a new list instead of adding to the freed one.
  Current_Nachweisgruppe = nullptr;
  return Update_Nachweise_From(stream);
}

int Print_Nachweise_To(FILE* stream) {
  if (!stream) return 0;
  if (!Hand_Over_Nachweise()) return 0;
  const Check_Module_Ops* module = Get_Check_Module();
  if (module->print_nachweise) module->print_nachweise(stream);
  return std::ferror(stream) ? 0 : 1;
}

int Print_Einwirkungen_To(FILE* stream) {
  if (!stream) return 0;
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  FILE* f = rt::fopen(name.c_str(), "w+");
  bool ok = f && Write_EINWIRK_2003(f) == 1;
  if (ok) {
    std::rewind(f);
    if (loads->read_einwirk) loads->read_einwirk(f);
    ok = !std::ferror(f);
  }
  if (f) ok = Close_Stream_Clean(f) && ok;
  rt::remove(name.c_str());
  if (ok && loads->print_structure) loads->print_structure(stream);
  // Runs on failure too, so a structure that was read but not printed is also released.
  if (loads->free_structure) loads->free_structure();
  return ok ? 1 : 0;
}
