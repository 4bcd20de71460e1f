// The check-editing pass: the module's dialog or the outside check editor.
#include "stelvo/zelkextr/check_edit.h"

#include <cstdio>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/nachweise_section.h"

namespace {

// Sends the current checks to an editor through one hand-over file and reads the answer back as
// the current check list. Edit_Nachweise_External fills the argument record, then either runs the
// module's dialog or writes state, loads, checks and arguments for the outside program. Both ways
// leave their answer in the same file, which is read only after success and removed in either
// case. The positioned entry points all go through Edit_At.
const char* const kCheckEditor = "TRAVOKIN.EXE";
constexpr int kCheckEditing = 2;

// The cast needs a QMUParam_Record at the very start of the object; its value is the index, and
// null gives -1.
int Index_Of(const void* object) {
  return object ? static_cast<const QMUParam_Record*>(object)->value : -1;
}

// Writes what the outside editor gets: load state, load section, check
// state, check section and arguments.
bool Write_For_Editor(const char* path, const int* args) {
  FILE* f = rt::fopen(path, "w");
  if (!f) return false;
  const Check_Module_Ops* module = Get_Check_Module();
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  // The && chain fixes the order of the blocks and stops at the first failure; an empty slot
  // counts as written.
  bool ok = (!loads->write_state || loads->write_state(f)) && Write_EINWIRK_2003(f) == 1 &&
            (!module->write_state || module->write_state(f)) && Write_NACHWEISE_2003(f) == 1 &&
            (!module->write_args || module->write_args(f, args));
  // Closing stands first so that the stream is closed even when a block failed.
  return Close_Stream_Clean(f) && ok;
}

void Run_Annex_Selection() { Run_NAD_Selection(); }
void Run_Annex_Selection_After_Hook() {
  NAD_Hook_Empty();
  Run_NAD_Selection();
}
// The hook is looked up at the click, so one set after the button was added still runs.
void Run_Detail_Points() {
  if (Load_Check_Host.detail_points_hook) Load_Check_Host.detail_points_hook();
}

// The host's extra buttons in the module's check dialog (annex parameters,
// detail points), added once to each installed module.
void Add_Editor_Buttons(const Check_Module_Ops* module) {
  // Installation counts start at 0, so -1 matches none and the first call gets past this
  // comparison.
  static int added_for = -1;
  if (added_for == Check_Module_Installation() || !module->add_editor_button) return;
  added_for = Check_Module_Installation();
  const int options = Load_Check_Host.editor_options;
  const char* const annex_bitmap = "NAD\\Nad-EC2-Button.bmp";
  // Bit 0x10 wins over 0x20, while bit 8 is independent: 0x38 gives the EC2 button and the detail
  // points button.
  if (options & 0x10)
    module->add_editor_button(annex_bitmap, "Parameter der nationalen\nAnwendungsdokumente (EC2)",
                              Run_Annex_Selection);
  else if ((options & 0x20) && Load_Check_Host.annex_button_enable)
    module->add_editor_button(annex_bitmap, "Parameter der nationalen\nAnwendungsdokumente",
                              Run_Annex_Selection_After_Hook);
  if (options & 8)
    module->add_editor_button("dtlnchwb.bmp",
                              (options & 0x40) ? "Kontrollpunkte\nbearbeiten" : "Detailnachweispunkte\nbearbeiten",
                              Run_Detail_Points);
}

// The module's dialog on the checks handed to it; its checks are written
// back into the file.
bool Run_Dialog(const char* path, int* args) {
  if (!Pass_Model_To_Module(path, false)) return false;
  const Check_Module_Ops* module = Get_Check_Module();
  Add_Editor_Buttons(module);
  if (!module->edit || !module->edit(args)) return false;
  // Reached only after confirmation; opening for writing empties the file, which then takes the
  // module's checks alone.
  FILE* f = rt::fopen(path, "w");
  if (!f) return false;
  if (module->write_nachweise) module->write_nachweise(f);
  return Close_Stream_Clean(f);
}

}  // namespace

void Make_Nachweis_Edit_Args(const Nachweis_Edit_Request* request, int* args) {
  const Check_Module_Ops* module = Get_Check_Module();
  const int* defaults = module->default_args ? module->default_args() : nullptr;
  // Words 5 to 8 keep these values even with a request; a null request passes the defaults
  // unchanged.
  for (int i = 0; i < NACHWEIS_ARGS_WORDS; ++i) args[i] = defaults ? defaults[i] : 0;
  if (!request) return;
  // Flags 0x1000 go out as 0x1080.
  args[0] = request->flags | 0x80;
  args[1] = Index_Of(request->check);
  args[2] = Index_Of(request->rule);
  args[3] = Index_Of(request->combination);
  args[4] = Index_Of(request->group);
  args[9] = request->filter;
}

int Edit_Nachweise_External(Nachweis_Edit_Request* request) {
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const char* path = name.c_str();
  int args[NACHWEIS_ARGS_WORDS];
  Make_Nachweis_Edit_Args(request, args);
  bool ok;
  if (request && (request->flags & EDIT_OUTSIDE_PROGRAM)) {
    const std::string program = Find_Desktop_Program(kCheckEditor);
    ok = Write_For_Editor(path, args) && !program.empty() && Run_Outside_Editor(program, name);
  } else {
    ok = Run_Dialog(path, args);
  }
  // After a failure f stays null, so the reader is not called and the current list is left alone.
  FILE* f = ok ? rt::fopen(path, "r") : nullptr;
  ok = f && Read_NACHWEISE_2003(f) == 1;
  // The stream is closed before the removal, because Windows can refuse to delete an open file.
  if (f) std::fclose(f);
  rt::remove(path);
  if (!ok) {
    if (Nachweis_Progress_Hook) Nachweis_Progress_Hook(kCheckEditing);
    return 0;
  }
  // The dialog gets args writable, so an index it leaves in word 1 decides which check is looked
  // up in the newly read list.
  if (request)
    if (Nachweis* check = Find_Nachweis_By_Index(Current_Nachweisgruppe, args[1])) request->check = check;
  return 1;
}

namespace {

// The request is local, so the check found after reading does not reach the callers.
int Edit_At(Nachweis* check, Extremierung* rule, Lastkollektiv* combination, LastkollektivGruppe* group) {
  Nachweis_Edit_Request request = {Load_Check_Host.check_editor_flags, check, rule, combination, group, 0};
  return Edit_Nachweise_External(&request);
}

}  // namespace

int Edit_Nachweise_All() { return Edit_At(nullptr, nullptr, nullptr, nullptr); }
int Edit_Nachweise_At_Nachweis(Nachweis* check) { return Edit_At(check, nullptr, nullptr, nullptr); }
int Edit_Nachweise_At_Extremierung(Extremierung* rule) {
  // The owning check goes along so that word 1 holds its index; a null rule positions at nothing.
  return Edit_At(rule ? rule->owner : nullptr, rule, nullptr, nullptr);
}
int Edit_Nachweise_At_Lastkollektiv(Lastkollektiv* combination) {
  return Edit_At(combination ? combination->owner : nullptr, nullptr, combination, nullptr);
}
int Edit_Nachweise_At_Gruppe(LastkollektivGruppe* group) {
  return Edit_At(group ? group->owner : nullptr, nullptr, nullptr, group);
}
