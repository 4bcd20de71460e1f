// Installation of the load-structure editor (see load_structure_module.h).
#include "stelvo/loadeditor/load_structure_module.h"

#include "stelvo/loadeditor/assistent_dialog.h"
#include "stelvo/loadstruktur/edit_args_link.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/einwirk_editor.h"
#include "stelvo/loadeditor/property_pages.h"
#include "stelvo/loadstruktur/load_structure_ops.h"
#include "stelvo/zelkextr/check_module.h"

namespace {

// The editor on the model's argument record, with its property pages and
// the build assistant: the keys of the objects shown last come back in the
// record's selected keys when the user confirms.
int Edit_With_Model_Args(Einwirkung_Edit_Args* args) {
  Einwirkung_Edit_Args copy = args ? *args : *Default_Edit_Args();
  Einwirk_Args view;
  View_Edit_Args(&copy, &view);
  const Editor_Page_Hooks* previous = Set_Editor_Page_Hooks(Property_Page_Hooks());
  Set_Einwirk_Editor_Assistant(Run_Laststruktur_Assistent);
  const int result = Edit_Einwirkungen(&view);
  Set_Editor_Page_Hooks(previous);
  if (result && args) {
    args->action = view.selected_einwirkung;
    args->load_case = view.selected_lastfall;
    args->reserved_1 = view.selected_imperfektion;
  }
  return result;
}

}  // namespace

void Install_Load_Structure_Module() {
  static const Load_Structure_Ops ops = [] {
    Load_Structure_Ops o = Load_Structure_Data_Ops();
    o.edit = Edit_With_Model_Args;
    return o;
  }();
  Install_Load_Structure_Module(&ops);
}
