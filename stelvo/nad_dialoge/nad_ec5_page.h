// The page of the timber parameters: picture sections whose cut-outs carry
// the table lines and labels of the material factors, kmod, kdef, deflection
// limits, the crack and torsion factors and the third deflection check, with
// number fields and radio buttons over them; then the clause table of EN
// 1995-1-1 with the rows of the German annex for a German annex.
#pragma once

struct NAD_EC5;

// Clears the area, adds the sections the current application shows and
// updates the area; 1, or 0 without a block.
int Build_NAD_EC5_Page(int area, NAD_EC5* block, int editable);

// The check box of the German kcr rule: kcr mode 2 when ticked, else 1, in
// the block of the last build (the kcr values follow at the next build).
void On_EC5_Kcr_Switch(int value, double* unused = nullptr);

// Draws a cut-out of the page's picture (user data: the cut-out number 1..9
// as an int; any other number draws nothing) at the element's position.
void Draw_EC5_Picture(int x0, int y0, int x1, int y1, void* data);

// The picture file and its nine cut-outs, one below the other (shared with
// the program that draws it). Rows are picture rows, inclusive.
constexpr const char* kEc5PictureFile = "NAD\\NAD-EC5.bmp";
struct EC5_Cut_Out {
  int first_row, last_row, width;
};
constexpr EC5_Cut_Out kEc5CutOuts[10] = {{0, 0, 0},       {0, 130, 368},   {142, 237, 368}, {244, 304, 368},
                                         {310, 415, 368}, {418, 541, 368}, {540, 697, 376}, {700, 829, 376},
                                         {832, 944, 376}, {940, 1049, 376}};
constexpr int kEc5PictureWidth = 376, kEc5PictureHeight = 1050;

// Where the fields stand inside their cut-outs (rows from the cut-out's top).
constexpr int kEc5FirstRow = 46;   // first field row of every cut-out
constexpr int kEc5KmodStep = 18;   // kmod rows, load-duration classes
constexpr int kEc5LimitStep = 21;  // deflection-limit rows
constexpr int kEc5GammaStep = 22;  // material-factor rows
constexpr int kEc5CrackSecondRadio = 110;  // the rule of the German annex
constexpr int kEc5ThirdSecondRadio = 90;   // the quasi-permanent combination
