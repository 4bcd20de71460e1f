// The check editor's state while its main dialog runs: where its pages sit
// on the screen, the flags of the caller, the delete lock, the table mode of
// the combination page, the page buffers that the page controls are bound
// to, and small drawing helpers shared by the pages.
#pragma once

// Return codes of the page controls (the main dialog's sheet reports them).
enum Nachweis_Editor_Code {
  NE_COMMENT = 14,
  NE_CHECK_NUMBER = 13, NE_CHECK_NAME = 15, NE_CHECK_ACTIVE = 16, NE_CHECK_HELP = 17, NE_CHECK_OPTIONS = 18,
  NE_MODE_1 = 19, NE_MODE_2 = 20, NE_MODE_3 = 21, NE_PICK_1 = 22, NE_PICK_2 = 23, NE_PICK_3 = 24,
  NE_EXTR_NUMBER = 25, NE_EXTR_NAME = 26, NE_EXTR_STANDARD = 27, NE_EXTR_USER = 28, NE_EXTR_MORE = 29,
  NE_EXTR_TABLE = 30,
  NE_LKOM_NUMBER = 31, NE_LKOM_NAME = 32, NE_LKOM_NEXT = 33, NE_LKOM_PREVIOUS = 34, NE_LKOM_DUPLICATE = 35,
  NE_LKOM_OVERVIEW = 36, NE_LKOM_MODE_0 = 37, NE_LKOM_FILL = 38, NE_LKOM_MODE_1 = 39, NE_LKOM_MODE_2 = 40,
  NE_LKOM_MODE_3 = 41, NE_LKOM_TABLE = 42,
  NE_GEN_NUMBER = 43, NE_GEN_NAME = 44, NE_GEN_LIST = 45, NE_GEN_EDIT = 46
};

// Bits of the caller's flags (word 0 of the editor arguments).
enum Nachweis_Editor_Flag {
  NEF_NO_NEW_CHECK = 2, NEF_NO_NEW_EXTR = 4, NEF_NO_NEW_LKOM = 8, NEF_NO_GENERATION = 32,
  NEF_CLEAR_SNOW = 64, NEF_NO_OBJECT_SELECTION = 128, NEF_NO_GEN_STORE = 2048, NEF_FULL_SCREEN = 4096
};

struct Nachweis_Editor {
  int ox, oy;          // screen position of the sheet's layout origin
  int flags;
  int delete_lock;
  int table_mode;      // combination page: 0 fixed, 1 psi and gamma, 2 factor -> psi, 3 factor -> gamma
  int check_area;      // view area of the check page (-1 none)
  int numbers[4];      // remembered numbers: check, envelope rule, combination, generation rule
  int open_page;       // the kind of the page shown (the tree's item kinds), -1 none or the empty page
  // Page buffers, bound to the page controls.
  double check_number;
  char check_name[51];
  int check_active;
  int selection[3];    // pick lists 19 to 21
  double extr_number;
  char extr_name[31];
  int extr_kind;
  double lkom_number;
  char lkom_name[31];
  double gen_number;
  char gen_name[31];
};
Nachweis_Editor* Nachweis_Editor_State();
// Back to the state of a closed editor (origin 0, no flags, no area).
void Reset_Nachweis_Editor_State();

// The page positions are given relative to the pages' origin: these turn
// them into screen positions.
int Page_X(int x);
int Page_Y(int y);

// A page text at a page position in the dialog font; bold prints it twice,
// one pixel apart.
void Page_Text(int x, int y, const char* text, int colour = 1, bool bold = false);
void Page_Line(int x0, int y0, int x1, int y1);
// Clears the page area (263, 73)-(599, 424) in the desktop's colour and
// forgets the texts drawn there; Frame_Page_Area draws its frame.
void Clear_Page_Area();
void Frame_Page_Area();
