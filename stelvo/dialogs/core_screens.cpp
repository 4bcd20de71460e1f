// Installation of the screens of core's services.
#include "stelvo/dialogs/core_screens.h"

#include "stelvo/core/screen_hooks.h"
#include "stelvo/dialogs/messages_window.h"
#include "stelvo/screens/report_screens.h"

// Fills one hook table with the report screens, the progress window's open, draw and close, and
// the hint screens, then installs it in a single call; the table starts zeroed, so a hook left
// unassigned here is null.
void Register_Core_Screens() {
  Core_Screen_Hooks hooks = {};
  hooks.status_line = Screen_Status_Line;
  hooks.message_box = Screen_Message_Box;
  hooks.question = Screen_Question;
  hooks.progress_open = Progress_View_Open;
  hooks.progress_draw = Progress_View_Draw;
  hooks.progress_close = Progress_View_Close;
  hooks.hint_window = Run_Message_Hint_Window;
  hooks.hint_line = Draw_Message_Window_Line;
  Set_Core_Screen_Hooks(hooks);
}
