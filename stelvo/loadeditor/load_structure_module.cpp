// Installation of the load-structure editor (see load_structure_module.h).
#include "stelvo/loadeditor/load_structure_module.h"

#include "stelvo/loadeditor/edit_args_link.h"
#include "stelvo/loadeditor/flatten.h"
#include "stelvo/loadeditor/load_print.h"
#include "stelvo/loadeditor/load_section.h"
#include "stelvo/loadeditor/load_structure.h"
#include "stelvo/zelkextr/check_module.h"

void Install_Load_Structure_Module() {
  static const Load_Structure_Ops ops = [] {
    Load_Structure_Ops o = {};
    o.read_einwirk = Read_EINWIRK_2003_Editor;
    o.build_flat_tables = [](int only_marked) { Build_Flat_Load_Tables(only_marked); };
    o.write_einwirk = Write_EINWIRK_2003_Editor;
    o.free_structure = Free_Load_Structure;
    o.write_args = Write_Edit_Args;
    o.default_args = Default_Edit_Args;
    o.print_structure = [](FILE* stream) { Print_Load_Structure(stream); };
    return o;
  }();
  Install_Load_Structure_Module(&ops);
}
