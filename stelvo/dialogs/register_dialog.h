// The register dialog: the program's standard modal dialog, a property sheet
// with a row of tabs over a page area and a button row. Each page is drawn by
// a callback of the caller into a scrollable view area of its own, using the
// sheet operations; the dialog redraws the selected page every round, hands
// clicks on the page to its view area, switches pages on tab clicks and ends
// on the cancel or confirm button.
//
// Key codes of the sheet: 100 cancel, 200 confirm, 1000 + i the tab of page
// i, 2000 + i an event in the area of page i.
#pragma once

#include "stelvo/dialogs/record_table.h"

struct Register_Dialog_Desc {
  int kind;            // placement and button set (1: "Weiter" button only)
  int extra_elements;  // sheet capacity beyond 100 + 5 per page
  char title[100];
  int height, width;   // wanted size of the page area
  int top_margin, bottom_margin, left_margin, right_margin;
  int tab_height;      // <= 0: 30
  int tab_width;       // <= 0: shared among the visible tabs
  char tab_picture[100];
  char help_key[52];
  void (*status_callback)(char* text);
  void (*frame_callback)(int x0, int y0, int x1, int y1);
  int (*key_callback)(int key);
  int (*confirm_callback)();
  int (*cancel_callback)();
  int (*page_change_callback)(int old_page, int new_page);
  void (*round_callback)(int page);
  void (*end_callback)();
  int page;            // page to open (< 0: 0); on return the page shown last
  int preset_key;      // >= 0: taken by the next round instead of the user's
};

struct Register_Page_Desc {
  int state;           // 1 enabled, 0 disabled, -2 hidden
  char upper_caption[50];
  char caption[50];
  int caption_colour, disabled_colour;
  int area_x_offset, area_y_offset, area_width, area_height;
  int hslider, vslider;
  int scroll_x, scroll_y;
  int record_size;
  int table_width, table_left, table_top;
  Record_Row_Fct row_callback;  // record-table row drawing
  void (*init_callback)(int table);
  void (*draw_callback)(int area, int table);
  int (*check_callback)(int table);
};

Register_Dialog_Desc* Init_Register_Dialog_Desc(Register_Dialog_Desc* desc);
void Init_Register_Page_Descs(int count, Register_Page_Desc* pages);
// 1 when confirmed, 0 when cancelled or when count < 1.
int Run_Register_Dialog(Register_Dialog_Desc* desc, int count, Register_Page_Desc* pages);
int Run_Single_Page_Dialog(Register_Dialog_Desc* desc, Register_Page_Desc* page);

// At most five dialogs are open at a time: a sixth is refused with a console
// message and returns 0.
int Register_Dialog_Depth();

// Commits the page of the dialog at the level (depth - 1): display factors
// undone, integer fields written back, then the check callbacks of its pages
// in order; 0 or the first nonzero check result.
int Sheet_Commit_Page(int level);

// For page callbacks of the innermost open dialog.
void Set_Register_Page_State(int page, int state);
int Register_Page_State(int page);  // -2 for no such page
// The page-change callback may refuse.
void Select_Register_Page(int page);
int Selected_Register_Page();
void Set_Register_Page_Table_Drawing(int page, int flag);
// The dialog's current top-left corner on the screen.
void Register_Dialog_Origin(int* x, int* y);
void Set_Mouse_To_Default_Button(int flag);
void Mouse_To_Default_Button_On();
void Mouse_To_Default_Button_Off();
// Undoes the factors and writes back the ints of the innermost level (the
// ints stay registered) and runs the checks of every open dialog from the
// innermost outwards; 0 or the first nonzero result.
int Commit_All_Register_Pages();
void Request_Register_Cancel();
void Request_Register_Confirm();
void Request_Register_Redraw();

// A second form with fixed measures, its own remembered centre and the keys
// 1 (cancel, result 0) and 2 (commit the page and confirm, result 1): one
// page 7 pixels inside the frame; several pages 10 inside a register 10
// inside the frame, under a tab strip of 30.
// Only the status callback of the descriptor callbacks; pages as above.
int Run_Register_Dialog_Variant(int height, int width, const char* title, int count, Register_Page_Desc* pages,
                                void (*status_callback)(char* text), const char* help_key);
