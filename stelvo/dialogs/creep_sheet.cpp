// The stand-alone sheet "Kriechzahl und Schwindmaß": final creep coefficient
// and shrinkage strain from cement class, humidity, notional size and age at
// loading.
#include "stelvo/dialogs/creep_sheet.h"

#include <algorithm>

#include "platform/window/sheet_bounds.h"
#include "platform/window/zelkwin.h"
#include "stelvo/material/creep.h"

namespace {

// Runs a modal sheet on a working copy of the caller's values and shows the creep and shrinkage
// results as the inputs change. The entry function loads the copy, computes once so that the
// fields open with valid results, builds the sheet and then loops over its events. Each event
// except cancel recomputes the results and adjusts which fields are active. The caller's variables
// are written only on an accepted OK. The sheet's position is kept between calls in file-level
// state.
constexpr double kEndOfLife = 25550;  // t in days (70 years)
enum {
  ID_OK = 1,
  ID_CANCEL = 2,
  ID_CREEP_FLAG = 10,
  ID_SHRINK_FLAG,
  ID_CEMENT,
  ID_RH,
  ID_INPUT_UA,
  ID_INPUT_H0,
  ID_U,
  ID_A,
  ID_H0,
  ID_T0,
  ID_EFFECTIVE,
  ID_HELP,
};

struct Creep_Sheet_Place {
  bool placed = false;
  int x = 0, y = 0;
};
// Shared by all modes of the sheet; the first call centres it and later calls reopen it at the
// stored position.
Creep_Sheet_Place g_place;

// The sheet fields hold pointers into this struct, so it must outlive the sheet. Lengths are in cm
// and the area in cm².
struct Sheet_Values {
  int creep_flag, shrink_flag, cement;
  double rh, u, a, h0_cm, t0, effective;
  int input;  // ID_INPUT_UA or ID_INPUT_H0
  double creep, shrinkage;
};

// The threshold of -0.1 instead of 0 tolerates rounding: -1 becomes 0, while -0.05 passes
// unchanged.
double Given(double v) { return v < -0.1 ? 0.0 : v; }

// Twice the area over the perimeter: A 900 cm² and u 120 cm give 15 cm. A perimeter near zero
// gives 0 instead of a division by zero.
double Notional_Size_cm(const Sheet_Values& v) {
  if (v.input == ID_INPUT_H0) return v.h0_cm;
  return v.u <= 0.001 ? 0.0 : 2 * v.a / v.u;
}

void Recompute(Sheet_Values& v, double fcm, double fck) {
  v.rh = std::clamp(v.rh, 40.0, 100.0);
  if (v.t0 < 0) v.t0 = 0;
  if (v.effective < 0) v.effective = 0;
  // Stores the derived size in the inactive h0 field, so that switching to direct input starts
  // from the value last computed.
  if (v.input == ID_INPUT_UA) v.h0_cm = Notional_Size_cm(v);
  // The material functions take the size in mm, so 15 cm is passed on as 150.
  const double h0_mm = Notional_Size_cm(v) * 10;
  // Both results are computed whatever the flags say; the flags decide which inputs are active and
  // what is written back.
  v.creep = Creep_Coefficient(v.rh, v.cement, h0_mm, v.t0, kEndOfLife, fcm);
  v.shrinkage = Shrinkage_Strain(v.rh, v.cement, h0_mm, 0, kEndOfLife, fcm, fck);
}

}  // namespace

int Creep_Shrinkage_Sheet(int mode, double* creep, double* shrinkage, int* creep_flag, int* shrink_flag,
                          int* cement, double* rh, double* area, double* perimeter, double* h0,
                          double* t0, double* effective, double fcm, double fck) {
  if (!creep || !shrinkage || !creep_flag || !shrink_flag || !cement || !rh || !area || !perimeter || !h0 ||
      !t0 || !effective)
    return 0;
  Sheet_Values v{};
  // Modes 1 and 2 force the two flags to opposite values and ignore what the caller passed; only
  // the other modes take the caller's flags.
  v.creep_flag = mode == 2 ? 0 : (mode == 1 ? 1 : *creep_flag);
  v.shrink_flag = mode == 1 ? 0 : (mode == 2 ? 1 : *shrink_flag);
  // The value serves as the index of the selected list entry, so it is held within the available
  // classes.
  v.cement = std::clamp(*cement, 0, kCementClasses - 1);
  v.rh = *rh;
  v.u = Given(*perimeter);
  v.a = Given(*area);
  v.h0_cm = Given(*h0);
  // A negative h0 is the mark that the size came from u and A. OK writes -1 back in that case, so
  // the next call reopens with the same kind of input.
  v.input = *h0 < -0.1 ? ID_INPUT_UA : ID_INPUT_H0;
  v.t0 = *t0;
  v.effective = *effective;
  Recompute(v, fcm, fck);

  const char* title = mode == 1 ? "Endkriechzahl" : mode == 2 ? "Endschwindmaß" : "Kriechzahl und Schwindmaß";
  const int w = 340, h = 350;
  if (!g_place.placed) {
    g_place.x = (NPIXEL_X - w) / 2;
    g_place.y = (NPIXEL_Y - h) / 2;
    g_place.placed = true;
  }
  int x0 = g_place.x, y0 = g_place.y, x1 = x0 + w - 1, y1 = y0 + h - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 24, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const int lx = x0 + 14, fx = x0 + 230;
  int y = y0 + 36;

  // The flag can be switched only in mode 0; in the single-result modes the box is shown but
  // inactive.
  int creep_box = Add_Logical_Button_to_PS(lx, y, mode == 0 ? 1 : -1, ID_CREEP_FLAG, &v.creep_flag, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(creep_box, "Kriechzahl berechnen", 0, 2);
  int creep_field = Add_Float_to_PS(fx, y, -1, 0, 7, "%5.3f", &v.creep);
  y += 24;
  int shrink_box = Add_Logical_Button_to_PS(lx, y, mode == 0 ? 1 : -1, ID_SHRINK_FLAG, &v.shrink_flag, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(shrink_box, "Schwindmaß berechnen", 0, 2);
  int shrink_field = Add_Float_to_PS(fx, y, -1, 0, 7, "%5.3f", &v.shrinkage);
  y += 34;
  Draw_Funny_Text_to_PS(lx, y + 12, "Zementfestigkeitsklasse", 0, 2);
  int list = Add_Stringlist_to_PS(fx, y, 1, ID_CEMENT, 7, 3, kCementClasses, &v.cement);
  for (int i = 0; i < kCementClasses; ++i) Fill_Stringlist_of_PS(list, 0, Cement_Class_Name(i));
  y += 56;
  Draw_Funny_Text_to_PS(lx, y + 12, "relative Luftfeuchte [%]", 0, 2);
  int rh_field = Add_Float_to_PS(fx, y, 1, ID_RH, 7, "%3.0f", &v.rh);
  Add_SingleStep_to_Float(rh_field, 40, 1, 100);
  Bound_Float_of_PS(rh_field, "Die relative Luftfeuchte");  // refused as typed, not cut silently
  y += 30;
  // Both alternative buttons share v.input, and each stores its own ID there, which is why the IDs
  // also serve as the values compared in the computation.
  Add_Alternativ_Button_to_PS(lx, y, 1, ID_INPUT_UA, 0, &v.input, ID_INPUT_UA);
  Draw_Funny_Text_to_PS(lx + 24, y + 12, "Querschnittsumfang u [cm]", 0, 2);
  int u_field = Add_Float_to_PS(fx, y, 1, ID_U, 7, "%8.1f", &v.u);
  y += 24;
  Draw_Funny_Text_to_PS(lx + 24, y + 12, "Querschnittsfläche A [cm²]", 0, 2);
  int a_field = Add_Float_to_PS(fx, y, 1, ID_A, 7, "%8.1f", &v.a);
  y += 24;
  Add_Alternativ_Button_to_PS(lx, y, 1, ID_INPUT_H0, 0, &v.input, ID_INPUT_H0);
  Draw_Funny_Text_to_PS(lx + 24, y + 12, "wirksame Dicke h0 [cm]", 0, 2);
  int h0_field = Add_Float_to_PS(fx, y, 1, ID_H0, 7, "%8.1f", &v.h0_cm);
  y += 30;
  Draw_Funny_Text_to_PS(lx, y + 12, "Belastungsbeginn t0 [d]", 0, 2);
  int t0_field = Add_Float_to_PS(fx, y, v.creep_flag ? 1 : -1, ID_T0, 7, "%5.0f", &v.t0);
  y += 24;
  Draw_Funny_Text_to_PS(lx, y + 12, "effektive Kriechzahl", 0, 2);
  int eff_field = Add_Float_to_PS(fx, y, v.creep_flag ? 1 : -1, ID_EFFECTIVE, 7, "%4.2f", &v.effective);
  Add_Help_to_PS(x0 + 150, y1 - 30, 1, ID_HELP, 0, "CALC_MATERIAL");
  Add_Single_Button_to_PS(x0 + 14, y1 - 30, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 - 44, y1 - 30, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(ID_CANCEL);

  // Makes the active fields match the chosen input kind and the creep flag; the two result fields
  // stay read-only throughout.
  auto show = [&] {
    const bool ua = v.input == ID_INPUT_UA;
    Change_Activity_PS(u_field, ua ? 1 : -1);
    Change_Activity_PS(a_field, ua ? 1 : -1);
    Change_Activity_PS(h0_field, ua ? -1 : 1);
    Change_Activity_PS(t0_field, v.creep_flag ? 1 : -1);
    Change_Activity_PS(eff_field, v.creep_flag ? 1 : -1);
    Change_Activity_PS(creep_field, -1);
    Change_Activity_PS(shrink_field, -1);
  };
  show();
  Activate_Prop_Sheet();

  int result = 0;
  for (;;) {
    int id = Edit_Prop_Sheet();
    // Leaves before the recomputation and the write-back, so cancelling changes none of the
    // caller's variables.
    if (id == ID_CANCEL) break;
    Recompute(v, fcm, fck);
    show();
    if (id != ID_OK) continue;
    // Only the u and A input is checked here; a refused OK keeps the sheet open with the entries
    // intact.
    if (v.input == ID_INPUT_UA && (v.u < 0.001 || v.a < 0.001)) {
      PrintMessage("Querschnittsangaben überprüfen !");
      continue;
    }
    *creep_flag = v.creep_flag;
    *shrink_flag = v.shrink_flag;
    *creep = v.creep;
    *shrinkage = v.shrinkage;
    // With both flags off, only the flags and the two results reach the caller; the inputs keep
    // their former values.
    if (v.creep_flag || v.shrink_flag) {
      *cement = v.cement;
      *rh = v.rh;
      *perimeter = v.u;
      *area = v.a;
      *h0 = v.input == ID_INPUT_UA ? -1 : v.h0_cm;
    }
    if (v.creep_flag) {
      *t0 = v.t0;
      *effective = v.effective;
    }
    result = 1;
    break;
  }
  // Reached after cancel as well as OK, so the position is stored either way.
  g_place.x = x0 + dx;
  g_place.y = y0 + dy;
  Undefine_Prop_Sheet();
  return result;
}
