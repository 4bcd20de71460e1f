// The hand-over of the load and check model to the check module.
#include "stelvo/zelkextr/handover.h"

#include <cstdio>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/report.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_text.h"
#include "stelvo/zelkextr/nachweise_section.h"

// Runs the round trip between the current load and check model and the check module.
// Pass_Model_To_Module writes the load section to a scratch file for the load-structure editor,
// then the check section to the same path for the check module; Take_Checks_Back uses that path
// again for the module's answer. The model must reach the module before its checks are taken back.
// Callers choose the scratch name and remove the file afterwards, whatever the outcome. The
// current list and model pointers are the state shared by the steps, which is why
// Regenerate_Nachweise_For swaps and restores them.
void (*Nachweis_Progress_Hook)(int operation) = nullptr;

namespace {

constexpr int kRegeneration = 3;


// The module writes its checks into the file, which is read back as the new
// current check list.
bool Take_Checks_Back(const char* path) {
  const Check_Module_Ops* module = Get_Check_Module();
  // Mode "w" drops the check section left at this path, so the module writes into an empty file.
  // Without a write_nachweise operation the file stays empty and the read decides the result.
  FILE* f = rt::fopen(path, "w");
  if (!f) return false;
  if (module->write_nachweise) module->write_nachweise(f);
  // The written file is closed before it is opened again for reading, so a failed flush is noticed
  // here and not as a short read.
  if (!Close_Stream_Clean(f) || !(f = rt::fopen(path, "r"))) return false;
  const int ok = Read_NACHWEISE_2003(f);
  std::fclose(f);
  return ok == 1;
}

int Failed(int operation) {
  if (Nachweis_Progress_Hook) Nachweis_Progress_Hook(operation);
  return 0;
}

}  // namespace

bool Pass_Model_To_Module(const char* path, bool refresh) {
  FILE* f = rt::fopen(path, "w+");
  if (!f) return false;
  bool ok = Write_EINWIRK_2003(f) == 1;
  // Stays 1 when the editor offers no read_einwirk, so a missing operation does not count as a
  // partial read.
  int complete = 1;
  if (ok) {
    std::rewind(f);
    const Load_Structure_Ops* loads = Get_Load_Structure_Module();
    if (loads->read_einwirk) complete = loads->read_einwirk(f);
    ok = !std::ferror(f);
    // A structure read only in part is not turned into combinations.
    if (ok && !complete) Report_Status("Fehler: Die Einwirkungen konnten nicht vollständig übergeben werden.");
    ok = ok && complete;
    if (ok && loads->build_flat_tables) loads->build_flat_tables(0);
  }
  // Close_Stream_Clean stands first so that the stream is closed even when ok is already false.
  ok = Close_Stream_Clean(f) && ok;
  rt::remove(path);
  if (!ok || !(f = rt::fopen(path, "w+"))) return false;
  ok = Write_NACHWEISE_2003(f) == 1;
  if (ok) {
    std::rewind(f);
    const Check_Module_Ops* module = Get_Check_Module();
    if (module->read_nachweise) module->read_nachweise(f);
    ok = !std::ferror(f);
    if (ok && refresh && module->refresh_factors) module->refresh_factors();
  }
  return Close_Stream_Clean(f) && ok;
}

int Regenerate_Nachweise() {
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const char* path = name.c_str();
  const bool ok = Pass_Model_To_Module(path, true) && Take_Checks_Back(path);
  rt::remove(path);
  return ok ? 1 : Failed(kRegeneration);
}

int Hand_Over_Nachweise() {
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const char* path = name.c_str();
  const bool ok = Pass_Model_To_Module(path, false);
  rt::remove(path);
  return ok ? 1 : 0;
}

Nachweisgruppe* Regenerate_Nachweise_For(Nachweisgruppe* list, Einwirkungsgruppe* model) {
  Nachweisgruppe* saved_list = Current_Nachweisgruppe;
  Einwirkungsgruppe* saved_model = Current_Einwirkungsgruppe;
  const Check_Model_Resolvers* saved_resolvers = Get_Check_Model_Type_Resolvers();
  Current_Nachweisgruppe = list;
  Current_Einwirkungsgruppe = model;
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const char* path = name.c_str();
  Nachweisgruppe* result = nullptr;
  if (Pass_Model_To_Module(path, false)) {
    // The read replaces and frees the current list: the caller's list is
    // taken out of its way first.
    Current_Nachweisgruppe = nullptr;
    if (Take_Checks_Back(path)) result = Current_Nachweisgruppe;
  }
  rt::remove(path);
  // The resolvers are put back along with both current pointers, on success and failure alike.
  Install_Check_Model_Resolvers(saved_resolvers);
  Current_Nachweisgruppe = saved_list;
  Current_Einwirkungsgruppe = saved_model;
  return result;
}

Nachweisgruppe* Pass_Nachweisgruppe_Through_Module(Nachweisgruppe* list, Einwirkungsgruppe* model) {
  return Regenerate_Nachweise_For(list, model);
}

// Once per installed module: a newly installed one has not been told yet.
void Set_Nachweis_Def_File_Once() {
  static int told = -1;
  if (told == Check_Module_Installation()) return;
  told = Check_Module_Installation();
  const Check_Module_Ops* module = Get_Check_Module();
  if (module->set_def_file) module->set_def_file(Load_Check_Host.def_file_name);
}

int Is_Nachweis_Type_Allowed(int check_type) {
  return Load_Check_Host.check_type_filter ? Load_Check_Host.check_type_filter(check_type) : 1;
}

int Is_Nachweis_Allowed(const Nachweis* check) {
  if (!check || !check->data) return 0;
  return Is_Nachweis_Type_Allowed(check->data->type);
}

int Write_Current_Nachweisgruppe(FILE* stream) {
  return Current_Nachweisgruppe ? Write_Nachweisgruppe_Text(stream, Current_Nachweisgruppe) : 1;
}

bool Close_Stream_Clean(FILE* f) {
  // The error flag is read first because the stream may not be used after fclose.
  const bool clean = !std::ferror(f);
  return std::fclose(f) == 0 && clean;
}

bool Run_Outside_Editor(const std::string& program, const std::string& file) {
  const char* base = CurOb_Basicname();
  // The argument vector starts with the program itself and ends with a null pointer; a missing
  // base name becomes an empty argument, so the number of arguments stays the same.
  const char* argv[] = {program.c_str(), file.c_str(), base ? base : "", nullptr};
  return QMUSpawnv(0, program.c_str(), argv) == 0;
}
