// The load structure's operations without the editor (see load_structure_ops.h).
#include "stelvo/loadstruktur/load_structure_ops.h"

#include <cstdio>

#include "stelvo/loadstruktur/edit_args_link.h"
#include "stelvo/loadstruktur/einwirk_state.h"
#include "stelvo/loadstruktur/flatten.h"
#include "stelvo/loadstruktur/load_print.h"
#include "stelvo/loadstruktur/load_section.h"
#include "stelvo/loadstruktur/load_structure.h"

Load_Structure_Ops Load_Structure_Data_Ops() {
  // Value-initialisation clears every slot first, so an operation that gets no assignment below
  // stays null.
  Load_Structure_Ops o = {};
  o.read_einwirk = Read_EINWIRK_2003_Editor;
  o.build_flat_tables = [](int only_marked) { Build_Flat_Load_Tables(only_marked); };
  o.write_einwirk = Write_EINWIRK_2003_Editor;
  o.free_structure = Free_Load_Structure;
  o.write_state = [](FILE* stream) -> int {
    // The settings are fetched into a local record before anything is written. If the fetch
    // returns 0, the && skips the write, so the stream stays untouched and the result is 0.
    Einwirk_State settings;
    return Get_XEINW_GLOBAL(&settings) && Write_EINWIRK_STATE(stream, &settings);
  };
  o.write_args = Write_Edit_Args;
  o.default_args = Default_Edit_Args;
  o.print_structure = [](FILE* stream) { Print_Load_Structure(stream); };
  return o;
}

void Install_Load_Structure_Data() {
  // The installer receives a pointer, so the record is static and outlives this call. It is built
  // on the first call, and later calls pass the same address.
  static const Load_Structure_Ops ops = Load_Structure_Data_Ops();
  Install_Load_Structure_Module(&ops);
}
