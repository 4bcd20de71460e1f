// The keyboard's way through the window library: the codes of the keys
// beyond the characters, the keys that reach a program's own controls on a
// sheet, menus opened from the keyboard, and Esc while the program waits
// for one it started.
#pragma once

// Key codes beyond the characters (the PC keyboard's extended codes + 256):
// F1 315 ... F10 324, Shift+F10 349; the Menu key gives the code of
// Shift+F10, as both ask for the context menu. Scripts name them "F1" ...
// "F10", "Shift+F10" and "Menu".
constexpr int QMU_KEY_F1 = 315, QMU_KEY_F10 = 324, QMU_KEY_SHIFT_F10 = 349;
constexpr int QMU_KEY_SHIFT_TAB = 271, QMU_KEY_UP = 328, QMU_KEY_DOWN = 336;

// An escape area whose controls the program draws itself (a view area)
// takes the keyboard: Tab and Shift+Tab reach it at its place among the
// sheet's controls, and while the sheet's keyboard place stands on it,
// every key (Tab, Shift+Tab, Enter, the space bar, a typed character) ends
// the edit with the area's code and stays pending for hitkey/getkey, so
// that the program moves its own focus among the area's controls, opens the
// one it stands on, and drops a key it does not use. Esc, F1, PgUp and
// PgDn keep their meaning on the sheet.
void Set_Escape_Area_Keys(int area, int on);
// A field of the program's own in that area ended its edit with Enter: the
// next key, if it is Enter, is the sheet's (its OK) and not the area's, as
// after an edit that a click opened; any other key cancels this.
void Set_Escape_Area_Enter_To_Sheet(int area);
// 1 while the area's next Enter is the sheet's.
int Escape_Area_Enter_To_Sheet(int area);
// The handle of the escape area the keyboard place of the current sheet
// stands on (0: none).
int Key_Focus_Escape_Area(void);
// Moves the current sheet's keyboard place from that escape area on to the
// next (step 1) or the previous (step -1) control that takes keys: the
// program's own focus has run past the area's last or first control.
void Pass_Key_Focus_of_PS(int step);

// A key the program read itself (getkey) handed to the current sheet's
// keyboard place as if it had come to the sheet: Tab and Shift+Tab move the
// place among the sheet's controls that take keys, the space bar presses
// the button it stands on and Enter a push button (whose code the sheet
// then reports, as after a click), Up and Down move a list's choice, and a
// slider or a slide control moves with the arrow keys, Page Up and Page
// Down and goes to its ends with Home and End (a slider that reports its
// moves reports, as after a click). 1 when
// the sheet took the key, 0 when it is the program's (no sheet, a field
// being edited, nothing the key acts on).
int Key_to_Prop_Sheet(int key);

// 1 when the string list's last report came from Up or Down on the
// keyboard, 0 after a click or a program's choice: a program that follows a
// list's pick with a second list (dropped open for the mouse) switches at
// once instead, as a keyboard user does not see that list wait.
int Stringlist_Chosen_By_Key_PS(int list);

// A press that the program took itself on its escape area (one that hands
// its keys to the program): the sheet's keyboard place goes there, so that
// the next key reaches the control the program shows as pressed.
void Set_Key_Focus_of_PS(int control);

// The next Menue_Manager opens at (x, y) instead of at the mouse, with its
// first active entry marked, as a menu opened from the keyboard: Up and
// Down move the mark, Enter or Right opens it (a sub-menu with its first
// entry marked), Esc or Left closes.
void Open_Next_Menue_by_Key(int x, int y);
// The same with the given entry marked (the first active one when it is out
// of range or inactive): a list dropped down opens on the entry it shows.
void Open_Next_Menue_by_Key_Marked(int x, int y, int entry);

// While on, an Esc key pressed while the program waits for one it started
// raises SIGINT, whose response (the signal dialog) then offers to end the
// run; every other input during such a wait is dropped.
void Set_Escape_Signals_While_Waiting(int on);
