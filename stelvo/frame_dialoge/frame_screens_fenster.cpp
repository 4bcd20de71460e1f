// Installation of the frame run's screens.
#include "stelvo/frame_dialoge/frame_screens_fenster.h"

#include "platform/widgets/oli_view.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/frame_dialoge/fehler_editor.h"
#include "stelvo/frame_dialoge/rechenlauf_box.h"

void Register_Frame_Screens() {
  // The empty initialiser keeps any hook not assigned below from holding an indeterminate value.
  Frame_Screen_Hooks hooks = {};
  hooks.list_view = Quick_OLI_View;
  hooks.engine_box = Run_Under_Engine_Box;
  hooks.error_file = Show_Error_File;
  // Handed over last, once the hooks are filled in.
  Set_Frame_Screen_Hooks(hooks);
}
