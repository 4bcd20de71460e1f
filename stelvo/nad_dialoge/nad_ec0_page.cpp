#include "stelvo/nad_dialoge/nad_ec0_page.h"

#include <initializer_list>

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/app_catalogue.h"
#include "stelvo/nad/nad_ec0.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"

namespace {

// What the page keeps between its drawings: the edit switch of the
// fields, the open switches of its sections and the enable word of the
// section boxes (the controls keep pointers to them).
struct Seite {
  int edit = 0;
  int building_open = 1, bridge_open = 1;
  int always = 1;
} S;

constexpr int kSupX = 262, kInfX = 321;
constexpr int kPsiX[4] = {231, 281, 331, 381};
constexpr int kPictureGap = 12;  // between two bridge pictures

struct Page {
  int area;
  int band;   // the section bands' colour
  int white;  // transparent colour of the pictures
  int black;
};

void Field(const Page& p, int x, int y, double* value, const char* format) {
  Add_Float_to_View_Area(p.area, x, y, value, format, kNadFontLabel, p.black, &S.edit);
}

void Section(const Page& p, int y, const char* title, int* open) {
  Add_Box_to_View_Area(p.area, 10, y - 15, 350, y + 4, p.band);
  Add_Checkbox_to_View_Area(p.area, 35, y - 1, " ", kNadFontTitle, p.black, open, &S.always);
  Add_Text_to_View_Area(p.area, 35, y, title, kNadFontTitle, p.black, 0);
}

void Gamma_Fields(const Page& p, int y, double (*rows)[2], std::initializer_list<int> order) {
  for (int r : order) {
    Field(p, kSupX, y, &rows[r][0], "%5.2f");
    Field(p, kInfX, y, &rows[r][1], "%5.2f");
    y += kEc0RowStep;
  }
}

void Building(const Page& p, NAD_EC0& b) {
  Add_Picture_to_View_Area(p.area, "NAD\\NAD-Kbws.bmp", 0, kEc0BuildingPictureTop, kEc0BuildingPictureWidth,
                           kEc0BuildingPictureTop + kEc0BuildingPictureHeight, p.white);
  Gamma_Fields(p, kEc0BuildingFirstRowY[0], b.building_gamma[0], {0, 1, 2, 3, 4});
  Gamma_Fields(p, kEc0BuildingFirstRowY[1], b.building_gamma[1], {0, 1, 2, 3, 4, 5});
  Gamma_Fields(p, kEc0BuildingFirstRowY[2], b.building_gamma[2], {0, 1, 2, 3, 4});
  // The earthquake row stands in its own place; the place of row 5 stays empty.
  Gamma_Fields(p, kEc0BuildingFirstRowY[2] + kEc0RowStep * 6, b.building_gamma[2], {6});
  Gamma_Fields(p, kEc0BuildingFirstRowY[3], b.building_gamma[3], {0, 1, 2, 3, 4});
  for (int i = 0; i < kEc0BuildingPsiRows; ++i)
    for (int k = 0; k < 4; ++k) Field(p, kPsiX[k], Ec0_Psi_Row_Y(i), &b.building_psi[i][k], "%4.2f");
}

// A bridge picture from y; the y below it.
int Picture(const Page& p, const char* file, int y, int rows) {
  const int height = Ec0_Bridge_Picture_Height(rows);
  Add_Picture_to_View_Area(p.area, file, 0, y, kEc0BuildingPictureWidth, y + height, p.white);
  return y + height + kPictureGap;
}

int Psi_Table(const Page& p, const char* file, int y, double (*rows)[3], int count) {
  const int first = y + kEc0BridgeFirstRow;
  const int next = Picture(p, file, y, count);
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 3; ++k) Field(p, kPsiX[k], first + kEc0RowStep * i, &rows[i][k], "%4.2f");
  return next;
}

void Bridge(const Page& p, NAD_EC0& b, int y) {
  static const char* const kGammaPictures[kEc0GammaTables] = {
      "NAD\\NAD_bridge_str_b.bmp", "NAD\\NAD_bridge_ausser.bmp", "NAD\\NAD_bridge_erdbeben.bmp",
      "NAD\\NAD_bridge_gebrauch.bmp"};
  // Rows 0 to 10 and 12 on every table; row 13 on the accidental one, row
  // 14 on the earthquake one.
  static const int kExtraRow[kEc0GammaTables] = {-1, 13, 14, -1};
  for (int t = 0; t < kEc0GammaTables; ++t) {
    const int rows = kExtraRow[t] < 0 ? 12 : 13;
    const int first = y + kEc0BridgeFirstRow;
    y = Picture(p, kGammaPictures[t], y, rows);
    Gamma_Fields(p, first, b.bridge_gamma[t], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
    if (kExtraRow[t] >= 0) Gamma_Fields(p, first + kEc0RowStep * 12, b.bridge_gamma[t], {kExtraRow[t]});
  }
  y = Psi_Table(p, "NAD\\NAD_bridge_str_psi.bmp", y, b.road_bridge_psi, kEc0RoadRows);
  y = Psi_Table(p, "NAD\\NAD_bridge_fuss_psi.bmp", y, b.footbridge_psi, kEc0FootRows);
  const int first = y + kEc0BridgeFirstRow;
  Picture(p, "NAD\\NAD_bridge_bahn_psi.bmp", y, kEc0RailRows + kEc0RailAlphaRows);
  for (int i = 0; i < kEc0RailRows; ++i)
    for (int k = 0; k < 3; ++k)
      if (k != 1 || (i != 0 && i != 1 && i != 8))  // the factor a stands in those places
        Field(p, kPsiX[k], first + kEc0RowStep * i, &b.railway_bridge_psi[i][k], "%4.2f");
  for (int i = 0; i < kEc0RailAlphaRows; ++i)
    Field(p, kPsiX[1], first + kEc0RowStep * (kEc0RailRows + i), &b.railway_alpha[i], "%4.2f");
}

}  // namespace

int Build_NAD_EC0_Page(int area, NAD_EC0* block, int editable) {
  if (!block) return 0;
  S.edit = editable != 0;
  Clear_Scrollable_View_Area(area);
  const Page p{area, Nearest_RGB_Color(83, 217, 190), Nearest_RGB_Color(255, 255, 255), Get_NAD_Page_Colours().black};
  Read_Application_Catalogue();  // the block may come from elsewhere than the accessors
  const bool building = Is_NAD_Part_Shown(0, 0);
  if (building) {
    Section(p, 29, "Faktoren für den Hochbau", &S.building_open);
    if (S.building_open) Building(p, *block);
  }
  if (Is_NAD_Part_Shown(0, 1)) {
    const int y = !building ? 29 : S.building_open ? kEc0BuildingPictureTop + kEc0BuildingPictureHeight + 40 : 59;
    Section(p, y, "Faktoren für den Brückenbau", &S.bridge_open);
    if (S.bridge_open) Bridge(p, *block, y + 10);
  }
  Update_Scrollable_View_Area(area);
  return 1;
}
