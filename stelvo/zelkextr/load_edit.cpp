// The load-editing pass: the load editor's dialog or the outside load editor.
#include "stelvo/zelkextr/load_edit.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/runtime/paths.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/handover.h"
#include "stelvo/zelkextr/load_lists.h"

namespace {

const char* const kLoadEditor = "KORVANTE.EXE";
constexpr int kLoadEditing = 1;
constexpr int kLcCodes[] = {1, 999, 2};       // additive, split, alternative
constexpr int kFolderCodes[] = {0, 999, 1, 2};

int Index_Of(const void* object) { return object ? static_cast<const QMUParam_Record*>(object)->value : -1; }

void Copy_Codes(const int* from, int n, int* to, int* count) {
  *count = std::clamp(n, 0, EINWIRK_ARGS_CODES);
  if (from) std::copy(from, from + *count, to);
}

// What the outside editor gets: state, load section, arguments.
bool Write_For_Editor(const char* path, const Einwirkung_Edit_Args* args) {
  FILE* f = rt::fopen(path, "w");
  if (!f) return false;
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  const bool ok = (!loads->write_state || loads->write_state(f)) && Write_EINWIRK_2003(f) == 1 &&
                  (!loads->write_args || loads->write_args(f, args));
  return Close_Stream_Clean(f) && ok;
}

// The editor's dialog on the load section handed to it; the edited structure
// is written back into the file.
bool Run_Dialog(const char* path, Einwirkung_Edit_Args* args) {
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  FILE* f = rt::fopen(path, "w+");
  if (!f) return false;
  bool ok = Write_EINWIRK_2003(f) == 1;
  if (ok) {
    std::rewind(f);
    ok = (!loads->read_einwirk || loads->read_einwirk(f)) && !std::ferror(f);
  }
  if (!Close_Stream_Clean(f) || !ok || !loads->edit || !loads->edit(args) || !(f = rt::fopen(path, "w")))
    return false;
  if (loads->write_einwirk) loads->write_einwirk(f);
  return Close_Stream_Clean(f);
}

// The request's current action and load case after the model came back: the
// load case of the index passed (or reported), with its action; else the
// action of the index passed (or reported), with its first load case when
// the current one is not of it; else the first action with load cases.
void Choose_Current(Einwirkung_Edit_Request* request, const Einwirkung_Edit_Args& args) {
  const Einwirkungsgruppe* model = Current_Einwirkungsgruppe;
  // The objects of the request may be gone: only the indices count.
  const int case_index = args.load_case >= 0 ? args.load_case : args.load_case_out;
  const int action_index = args.action >= 0 ? args.action : args.action_out;
  if (Lastfall* lf = case_index >= 0 ? Find_Lastfall_By_Index_All(model, case_index) : nullptr) {
    request->load_case = lf;
    request->action = lf->owner;
    return;
  }
  Einwirkung* action = action_index >= 0 ? Find_Einwirkung_By_Index(model, action_index) : nullptr;
  for (int i = 0; !action && i < Count_Einwirkungen(model); ++i) {
    Einwirkung* a = Get_Einwirkung(model, i);
    if (Count_Lastfaelle(a) > 0) action = a;
  }
  request->action = action;
  request->load_case = action ? Get_Lastfall(action, 0) : nullptr;
}

}  // namespace

void Make_Einwirkung_Edit_Args(const Einwirkung_Edit_Request* request, Einwirkung_Edit_Args* args) {
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  const Einwirkung_Edit_Args* defaults = loads->default_args ? loads->default_args() : nullptr;
  *args = defaults ? *defaults : Einwirkung_Edit_Args{};
  if (!request) return;
  const int flags = request->flags;
  args->flags = flags | 0x9E0;
  args->action = args->action_out = Index_Of(request->action);
  args->load_case = args->load_case_out = Index_Of(request->load_case);
  args->reserved_1 = args->reserved_2 = -1;
  // One slot per optional column whose bit is set; bit 0x20 adds one more.
  args->n_columns = 0;
  if (flags & LOAD_EDIT_COLUMNS_GIVEN) {
    for (int column = 0; column < 5; ++column)
      if (request->columns & (1 << column)) args->columns[args->n_columns++] = column;
    if (request->columns & 0x20) ++args->n_columns;
  } else {
    args->n_columns = 1;
  }
  if (flags & LOAD_EDIT_LC_CODES_GIVEN)
    Copy_Codes(request->lc_codes, request->n_lc_codes, args->lc_codes, &args->n_lc_codes);
  else
    Copy_Codes(kLcCodes, 3, args->lc_codes, &args->n_lc_codes);
  if (flags & LOAD_EDIT_FOLDER_CODES_GIVEN)
    Copy_Codes(request->folder_codes, request->n_folder_codes, args->folder_codes, &args->n_folder_codes);
  else
    Copy_Codes(kFolderCodes, 4, args->folder_codes, &args->n_folder_codes);
}

int Edit_Einwirkungen_External(Einwirkung_Edit_Request* request) {
  const std::string name = Handover_File_Name(HANDOVER_FILE);
  const char* path = name.c_str();
  Einwirkung_Edit_Args args;
  Make_Einwirkung_Edit_Args(request, &args);
  bool edited;
  if (request && (request->flags & LOAD_EDIT_OUTSIDE_PROGRAM)) {
    const std::string program = Find_Desktop_Program(kLoadEditor);
    edited = Write_For_Editor(path, &args) && !program.empty() && Run_Outside_Editor(program, name);
  } else {
    edited = Run_Dialog(path, &args);
  }
  bool read = false;
  if (edited) {
    if (FILE* f = rt::fopen(path, "r")) {
      read = Read_EINWIRK_2003(f) == 1;
      std::fclose(f);
    }
    if (read && request) Choose_Current(request, args);
    if (Current_Nachweisgruppe) Regenerate_Nachweise();
  }
  rt::remove(path);
  const Load_Structure_Ops* loads = Get_Load_Structure_Module();
  if (loads->free_structure) loads->free_structure();
  if (!read && Nachweis_Progress_Hook) Nachweis_Progress_Hook(kLoadEditing);
  return read ? 1 : 0;
}

int Edit_Einwirkungen_Choosing(Einwirkung** action, Lastfall** load_case) {
  const int editor_flags = Load_Check_Host.load_editor_flags;
  // Both code tables given, plus the editor's bit 0x200.
  Einwirkung_Edit_Request request = {
      editor_flags | 0x200 | LOAD_EDIT_LC_CODES_GIVEN | LOAD_EDIT_FOLDER_CODES_GIVEN,
      (editor_flags & LOAD_EDIT_COLUMNS_GIVEN) ? Load_Check_Host.load_case_columns_alt
                                               : Load_Check_Host.load_case_columns,
      *action, *load_case, 3, kLcCodes, 4, kFolderCodes};
  const int result = Edit_Einwirkungen_External(&request);
  // The model read back replaces the one the caller's objects belonged to:
  // only the objects chosen in the new model may be kept.
  if (result) {
    *action = request.action;
    *load_case = request.load_case;
  }
  return result;
}

int Edit_Einwirkungen_All() {
  Einwirkung* action = nullptr;
  Lastfall* load_case = nullptr;
  return Edit_Einwirkungen_Choosing(&action, &load_case);
}

int Edit_Einwirkungen_At(Einwirkung* action) {
  Lastfall* load_case = nullptr;
  return Edit_Einwirkungen_Choosing(&action, &load_case);
}

int Edit_Einwirkungen_At_Lastfall(Lastfall* load_case) {
  Einwirkung* action = load_case ? load_case->owner : nullptr;
  return Edit_Einwirkungen_Choosing(&action, &load_case);
}
