// Registration of the toolkit's windows as core's screen hooks.
#include "stelvo/dialogs/core_screens.h"

#include "stelvo/core/screen_hooks.h"
#include "stelvo/dialogs/messages_window.h"

void Register_Core_Screens() {
  Core_Screen_Hooks hooks = {};
  hooks.progress_area = Progress_View_Area;
  hooks.progress_draw = Progress_View_Draw;
  hooks.progress_release = Progress_View_Release;
  hooks.hint_window = Run_Message_Hint_Window;
  hooks.hint_line = Draw_Message_Window_Line;
  Set_Core_Screen_Hooks(hooks);
}
