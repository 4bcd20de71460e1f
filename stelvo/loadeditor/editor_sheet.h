// The frame of the editor's small dialogs: a movable sheet centred on its own
// remembered point (the screen centre the first time) with cancel (result
// 2), help and OK (result 1) along the bottom.
#pragma once

#include "stelvo/dialogs/sheet_place.h"

using Editor_Sheet_Place = Sheet_Place;

struct Editor_Sheet {
  int x0, y0, x1, y1;  // the sheet's corners
  int width, height;   // the size asked for (the corners may be clipped)
  int cancel, ok;      // button handles
  int dx, dy;          // how far the user moved the sheet
  int mouse_on_ok;     // the mouse starts on OK (else on cancel)
};

constexpr int EDITOR_SHEET_OK = 1;
constexpr int EDITOR_SHEET_CANCEL = 2;

// Defines the sheet and its buttons; the caller adds its controls, then calls
// Run_Editor_Sheet.
void Open_Editor_Sheet(Editor_Sheet_Place* place, int width, int height, const char* title, const char* help_key,
                       Editor_Sheet* sheet);
// Activates the sheet with the mouse on the cancel (or OK) button and waits for OK or
// cancel (the close box cancels); removes the sheet, moves the remembered
// centre by the user's move and answers EDITOR_SHEET_OK or _CANCEL.
// `on_event` (may be null) sees every other id the sheet reports, and OK
// while the sheet's controls can still be read.
using Editor_Sheet_Event = void (*)(int id, void* data);
int Run_Editor_Sheet(Editor_Sheet_Place* place, Editor_Sheet* sheet, Editor_Sheet_Event on_event = nullptr,
                     void* data = nullptr);
