#include "kestravo/app/exit_dialog.h"

#include <string>

#include "kestravo/app/session_file.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/datapath.h"
#include "kestravo/print/print_handover.h"
#include "kestravo/print/print_regeneration.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/display_settings.h"
#include "platform/window/message_name.h"
#include "platform/window/zelkwin.h"

namespace kestravo {

namespace {

constexpr int halfWidth = 115, halfHeightUp = 141, halfHeightDown = 140;
enum { ID_OK = 25, ID_CANCEL = 26 };

const char* const settingsFile = "QTV.INI";

// The radio value of a part of the initial choice.
int initialValue(unsigned flags, unsigned save, unsigned reset) {
  if (flags & save) return 1;
  if (flags & reset) return 3;
  return 2;
}

// A group of three radio buttons under its heading.
void addChoiceGroup(int x0, int y0, int headingY, const char* heading, const int (&ids)[3], int* value) {
  Draw_Funny_Text_to_PS(x0 + 10, y0 + headingY, heading, 0x1000, 2);
  static const char* const labels[3] = {"speichern", "unverändert lassen", "auf Standardwerte setzen"};
  for (int k = 0; k < 3; ++k) {
    const int radio =
        Add_Alternativ_Button_to_PS(x0 + 36, y0 + headingY + 13 + 22 * k, 1, ids[k], RADIO_BUTTON_LAYOUT, value, k + 1);
    Add_Funny_Text_to_Button_of_PS(radio, labels[k], 0x1000, 2);
  }
}

// The answer flags, or 0 when the user cancelled.
unsigned askChoice(unsigned flags) {
  int settingsValue = initialValue(flags, EXIT_SETTINGS_SAVE, EXIT_SETTINGS_RESET);
  int sessionValue = initialValue(flags, EXIT_SESSION_SAVE, EXIT_SESSION_RESET);
  DialogPlace& place = viewerSession().exitDialog;
  const int buffering = pxBuff(-1);
  int x0, y0, x1, y1;
  place.placeSheet(halfWidth, halfHeightUp, halfHeightDown, x0, y0, x1, y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Einstellungen", 14, 1);
  addChoiceGroup(x0, y0, 60, "Eigenschaften der Darstellung", {12, 13, 14}, &settingsValue);
  addChoiceGroup(x0, y0, 163, "Auswahl der Ergebnisdarstellung", {18, 21, 24}, &sessionValue);
  Add_Single_Button_to_PS(x0 + 187, y0 + 254, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 18, y0 + 254, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  msStCu(x0 + 195, y0 + 262);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffering);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int id;
  do id = Edit_Prop_Sheet();
  while (id != ID_OK && id != ID_CANCEL);
  place.follow(dx, dy);
  Undefine_Prop_Sheet();
  return id == ID_OK ? exitChoiceOf(settingsValue, sessionValue) : 0;
}

// Names a file of the data directory that could not be written or removed.
void reportFileFailure(const char* name, const char* what) {
  const char* path = dataFileName(name);
  Init_Message();
  Fill_Message("Die Datei");
  Fill_Message_Name(path ? path : name);
  Fill_Message(what);
  Draw_Message();
}

// Removes a file of the data directory; one that is not there needs no
// removal.
void removeChosenFile(const char* name) {
  if (Prefixed_File_Exists(name) && removeDataFile(name)) reportFileFailure(name, "kann nicht gelöscht werden.");
}

}  // namespace

unsigned exitChoiceOf(int settingsValue, int sessionValue) {
  unsigned answer = settingsValue == 1   ? EXIT_SETTINGS_SAVE
                    : settingsValue == 3 ? EXIT_SETTINGS_RESET
                                         : EXIT_SETTINGS_KEEP;
  answer |= sessionValue == 1 ? EXIT_SESSION_SAVE : sessionValue == 3 ? EXIT_SESSION_RESET : EXIT_SESSION_KEEP;
  return answer;
}

int settingsExitDialog(unsigned flags) {
  const unsigned answer = askChoice(flags);
  if (answer == 0) return 0;
  Hide_Really_All_Move_Wins();
  // The print file follows a print selection changed in this run; the
  // display it hands over is back, and its files go.
  updatePrintFileIfChanged();
  removeSelectionTemps();

  if (answer & EXIT_SESSION_RESET) removeChosenFile(sessionFileName);
  if ((answer & EXIT_SESSION_SAVE) && !saveSession(viewerState().currentResultSet))
    reportFileFailure(sessionFileName, "kann nicht gespeichert werden.");

  if (answer & EXIT_SETTINGS_RESET) removeChosenFile(settingsFile);
  if ((answer & EXIT_SETTINGS_SAVE) && viewerState().currentView &&
      !view::saveSettings(viewerState().currentView, view::settingsUserFile, 0xffffff))
    reportFileFailure(settingsFile, "kann nicht gespeichert werden.");
  return 1;
}

}  // namespace kestravo
