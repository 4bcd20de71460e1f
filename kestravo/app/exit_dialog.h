// The dialog "Einstellungen" before the visualiser ends: what to keep for
// the next start of the display properties (the display-settings file
// QTV.INI of the data directory) and of the choice of what is shown (the
// session file QTVS.INI), each "speichern", "unverändert lassen" or "auf
// Standardwerte setzen". A file that cannot be written or removed is named
// in a message before the ending goes on.
#pragma once

namespace kestravo {

// Choice flags: the initial choice passed in and the answer formed.
enum ExitChoice : unsigned {
  EXIT_SETTINGS_SAVE = 0x01,
  EXIT_SETTINGS_KEEP = 0x02,
  EXIT_SETTINGS_RESET = 0x04,
  EXIT_SESSION_SAVE = 0x10,
  EXIT_SESSION_KEEP = 0x20,
  EXIT_SESSION_RESET = 0x40,
};

// Shows the dialog with the initial choice ("Ende": 0x11, closing the
// window: 0x22). OK hides the floating windows, regenerates the print file
// when the print selection changed in this run, carries out the choice and
// returns 1; cancel returns 0 with nothing changed or written.
int settingsExitDialog(unsigned flags);

// The answer flags of the two radio values (1 speichern, 2 unverändert
// lassen, 3 auf Standardwerte setzen; other values count as 2).
unsigned exitChoiceOf(int settingsValue, int sessionValue);

}  // namespace kestravo
