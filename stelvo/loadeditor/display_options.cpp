// The dialog choosing the display standard (see editor_dialogs.h).
#include "platform/window/zelkwin.h"
#include "stelvo/loadeditor/editor_dialogs.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {
// Lets the user choose the display standard in a list and stores it in the load structure. The
// list works with positions, which are translated from the stored standard on opening and back to
// it on OK; cancelling returns before anything is written.
constexpr int ID_LIST = 3;
}

int Edit_Darstellungsoptionen() {
  static Editor_Sheet_Place place;
  Load_Structure* ls = Get_Load_Structure();
  const int* norms = nullptr;
  const int n = Offered_Norms(&norms);
  int chosen = 0;  // a standard not offered preselects the first entry
  for (int i = 0; i < n; ++i)
    if (norms[i] == ls->norm) chosen = i;

  Editor_Sheet s;
  Open_Editor_Sheet(&place, 254, 189, "Darstellungsoptionen", "XEINW_VIEW", &s);
  Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 34, "Die Eigenschaften der Einwirkungen", 4098, 2);
  Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 46, "werden dargestellt, wie sie nach", 4098, 2);
  // The list is given room for at least one entry even when no standard is offered.
  const int list = Add_Stringlist_to_PS(s.x0 + 14, s.y0 + 50, 1, ID_LIST, 26, 6, n > 0 ? n : 1, &chosen);
  for (int i = 0; i < n; ++i) Fill_Stringlist_of_PS(list, 0, Get_Norm_Name(norms[i]));
  Draw_Funny_Text_to_PS(s.x0 + 14, s.y0 + 162, "berücksichtigt werden.", 4098, 2);
  if (Run_Editor_Sheet(&place, &s) != EDITOR_SHEET_OK) return 0;

  // An index outside the offered entries, as with an empty list, stores 0.
  ls->norm = (chosen >= 0 && chosen < n) ? norms[chosen] : 0;
  // The labels are rewritten first, so the page shown again picks them up.
  Set_Einwirkung_Typ_Labels(0);
  Redisplay_Einwirkung_Page();
  return 1;
}
