// The installed operations of the check module and the load-structure editor.
#include "stelvo/zelkextr/check_module.h"

#include <algorithm>
#include <string>

#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"

namespace {

// Holds the operation records of the check module and the load editor, and guards the two data
// mapping calls. Installing null selects an empty record, so the getters never return null and
// callers test only the slot they need. Only the pointer is kept, so an installed record must
// outlive its use.
const Check_Module_Ops kNoModule = {};
const Load_Structure_Ops kNoLoadStructure = {};
// What the host installed, and how many installations of a check module
// there were (the check editor adds its buttons once per installation).
struct Installed_Modules {
  const Check_Module_Ops* module;
  const Load_Structure_Ops* load_structure;
  int installation;
};
Installed_Modules installed = {&kNoModule, &kNoLoadStructure, 0};

}  // namespace

const Check_Module_Ops* Get_Check_Module() { return installed.module; }
int Check_Module_Installation() { return installed.installation; }
const Check_Module_Ops* Install_Check_Module(const Check_Module_Ops* ops) {
  // Counts each call, even with null or the same record, so the editor buttons are added again.
  ++installed.installation;
  const Check_Module_Ops* previous = installed.module;
  installed.module = ops ? ops : &kNoModule;
  // The first call returns the empty record, not null; handing the result back restores the former
  // state.
  return previous;
}
const Load_Structure_Ops* Get_Load_Structure_Module() { return installed.load_structure; }
const Load_Structure_Ops* Install_Load_Structure_Module(const Load_Structure_Ops* ops) {
  const Load_Structure_Ops* previous = installed.load_structure;
  installed.load_structure = ops ? ops : &kNoLoadStructure;
  return previous;
}

int Map_Check_Data_To_File(int check_type, const int* ints, int n_ints, int* values, int capacity) {
  if (values && capacity > 0) std::fill(values, values + capacity, 0);
  if (!installed.module->map_to_file || !values || capacity <= 0) return 0;
  const int n = installed.module->map_to_file(check_type, ints, n_ints, values, capacity);
  // With capacity 6, an answer of 9 becomes 6 and -1 becomes 0, so callers can use it as a length.
  return std::clamp(n, 0, capacity);
}

void Map_Check_Data_From_File(int check_type, const int* values, int n_values, int* ints, int n_ints) {
  // Zeroing comes first so that the ints are defined even when the slot is empty.
  if (ints && n_ints > 0) std::fill(ints, ints + n_ints, 0);
  if (installed.module->map_from_file && ints && n_ints > 0)
    installed.module->map_from_file(check_type, values, n_values, ints, n_ints);
}

std::string Handover_File_Name(const char* name) { return rt::join(rt::run_temp_dir(), name ? name : ""); }
