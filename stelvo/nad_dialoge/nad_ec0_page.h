// The page of the load factors (EN 1990) of an annex: a building section and
// a bridge section, each with pictures that carry the table lines and the
// row and column labels and number fields laid over them. The fields are
// bound to the block and editable only when the page is built editable; the
// sections open and close with their check boxes in either case.
#pragma once

struct NAD_EC0;

// Clears the area, adds the sections the current application shows and
// updates the area; 1, or 0 without a block.
int Build_NAD_EC0_Page(int area, NAD_EC0* block, int editable);

// Layout of the pictures (shared with the program that draws them): the
// building picture spans area y 30 to 1530; its field rows are 22 pixels
// apart, the first rows of the four tables at these area y, the psi rows
// from kEc0PsiFirstRowY with an empty step after rows 2 and 5.
constexpr int kEc0BuildingPictureTop = 30;
constexpr int kEc0BuildingPictureWidth = 519;
constexpr int kEc0BuildingPictureHeight = 1500;
constexpr int kEc0RowStep = 22;
constexpr int kEc0BuildingFirstRowY[4] = {124, 369, 613, 861};
constexpr int kEc0PsiFirstRowY = 1113;
// The area y of building psi row i.
constexpr int Ec0_Psi_Row_Y(int i) { return kEc0PsiFirstRowY + kEc0RowStep * (i + (i > 2) + (i > 5)); }

// Each bridge picture: the first field row kEc0BridgeFirstRow below its top,
// and its height for a number of rows.
constexpr int kEc0BridgeFirstRow = 66;
constexpr int Ec0_Bridge_Picture_Height(int rows) { return kEc0BridgeFirstRow + kEc0RowStep * rows - 8; }
constexpr int kEc0RailAlphaRows = 3;  // the factors a below the railway rows
