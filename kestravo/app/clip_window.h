// The clip window "AUSSCHNITT": a floating window (index 1 of the
// floating-window table) that offers the graphic view's zoom commands as
// buttons (fit once, rubber rectangle, the previous window; the plane button
// stays inactive) and shows with its toggle "automat." whether the view fits
// its window automatically. The zoom commands of the shell call
// refreshClipWindow after every change so that the toggle follows the view.
//
// No command of the visualiser opens the window; its operations are complete
// for a menu that wants to offer it. Unlike the other floating windows it
// neither records its handle in the floating-window table nor restores a
// stored open state: it always starts as its icon.
#pragma once

namespace kestravo {

// Removes an existing window and defines it anew as its icon.
void openClipWindow();
// Removes the window when it exists.
void closeClipWindow();
// When the window is open and shown (not an icon, not hidden), the view
// exists and its automatic-fit state differs from the one shown: the toggle
// shows the view's state again; 1 then, else 0 and nothing changes.
int refreshClipWindow();
// The view's property-sheet hook (the system display sheet of the 2D-frame
// application); nothing without a view.
void openViewPropertySheet();

// The window's library handle (-1 while it does not exist), the automatic-fit
// state it shows, and its controls' ids: the four buttons. The toggle has no
// id; it reports its handle.
int clipWindowHandle();
int clipWindowShownState();
int clipWindowToggle();
enum ClipWindowControl : int {
  clipPlaneButton = 1,  // inactive
  clipFitOnceButton = 2,
  clipRubberButton = 3,
  clipPreviousButton = 4,
};
// The window's event handler (the library calls it with the control's id).
int clipWindowEvent(int id);

}  // namespace kestravo
