// Floating ("move") windows: small non-modal sheets that live beside the
// program's screen and shrink to a 20 x 20 icon.
//
// Life cycle: Define_Move_Win makes the window (as an icon); the program
// hands the icon position, a build callback and a redraw callback to
// Set_Move_Win_Panel_Control. Opening the window (Show_Move_Win, or a click on
// its icon) calls the build callback with the window's sheet current: it sets
// the frame (Set_Move_Win_Start_Position), the event handler
// (Set_Move_Win_to_Prop_Sheet), draws and adds controls. Afterwards the sheet
// leaves the stack of modal sheets; Pop_Move_Win_Prop_Sheet makes it current
// again for changes, Push_Move_Win_Prop_Sheet puts it back.
//
// Clicks: after its own wait, the program asks Check_Move_Wins first; a press
// on a window's control runs the window's event handler with the control's
// id; a press on the title bar's close box turns the window into its icon.
//
// Headless script verb (in the program's own waits):
//   movewin H open|close      opens / iconises the window with handle H
//   movewin H button C        presses control C of the window (its event
//                             handler runs)
//   movewin H set C VALUE     sets control C (handler runs with its id)
#pragma once

typedef void (*MOVE_WIN_FCT)(int handle);
typedef int (*MOVE_WIN_EVENT_FCT)(int id);

void Init_Move_Wins();
// Colour codes of the windows and their icons: face, light edges, frame line
// and dark edges.
void Set_Move_Win_Colours(int menu, int sunny, int line);
void Set_Move_Win_Screen_Base(int x0, int y0, int x1, int y1);
// Opening animation on/off; returns the previous setting.
int Set_Move_Win_Animation(int on);
// 1: the library draws a title bar of 15 pixels (Set_Move_Win_Header_String).
int Get_Move_Win_Style();

// A new window (an icon until opened); the icons are 20 x 20 one-bit
// pictures of 3 bytes a row (normal and highlighted). Returns the handle (> 0).
int Define_Move_Win(int flags, const unsigned char* icon, const unsigned char* icon_hot);
void Set_Move_Win_Panel_Control(int handle, int icon_x, int icon_y, MOVE_WIN_FCT build, MOVE_WIN_FCT redraw);
// Inside the build callback: the frame of the window being built.
void Set_Move_Win_Start_Position(int handle, int x0, int y0, int x1, int y1);
// Inside the build callback: the event handler (kind kept).
void Set_Move_Win_to_Prop_Sheet(int kind, MOVE_WIN_EVENT_FCT handler);
void Set_Move_Win_Header_String(const char* title);
void Activate_Move_Win();

void Show_Move_Win(int handle);
void Refresh_Move_Win(int handle);
void Push_Move_Win_Prop_Sheet(int handle);
void Pop_Move_Win_Prop_Sheet(int handle);
void Undefined_Move_Win(int handle);
int Move_Win_Is_Icon(int handle);
void Inquire_Move_Win_Position(int handle, int* x, int* y);
// Turns the window into its icon.
void Iconify_Move_Win(int handle);

// 1 when a floating window (or icon) took the press in M_XPOS/M_YPOS; a
// press on a window takes the keyboard's place from the current sheet and
// the other windows.
int Check_Move_Wins();
// Key_to_Prop_Sheet over the current sheet and the floating windows shown,
// one Tab cycle through them all: Tab past the last control of one goes on
// to the first control of the next (the current sheet, then the windows in
// the order they were defined, round to the sheet), Shift+Tab back. The
// other keys go to the one the keyboard's place stands on; a window's
// reports run its event handler. 1 when the key was taken.
int Key_to_Prop_Sheet_and_Move_Wins(int key);
void Hide_Really_All_Move_Wins();
void Hide_Move_Wins_by_Rectangle(int x0, int y0, int x1, int y1);
void Repair_Destroyed_Move_Wins();

namespace zw {
// Tests: forgets every window and the windows' colours.
void reset_move_wins();
// Whether the window is open and shown.
bool move_win_visible(int handle);
// A press on a sheet of the program, or on the floating window `except`:
// the other floating windows shown lose the keyboard's place.
void drop_move_win_key_focus(int except = 0);
}  // namespace zw
