// The sheet "Deformationen" of the deformed shape: the scale group and
// whether the undeformed system is drawn too. The object changes only on
// OK; the scale itself is recomputed by the next refresh.
#include <cmath>

#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/scale_controls.h"
#include "platform/window/sheet.h"

namespace ui {

namespace {

enum : int {
  idUndeformed = 0,
  idCancel = 2,
  idSmaller = 3,
  idLarger = 4,
  idOk = 5,
  idAutomatic = 8,
  idFactor = 9,
  idSlider = 20,
};

constexpr int halfLeft = 124, halfTop = 96, halfRight = 124, halfBottom = 95;

// The sheet's kind, with its place of the run.
struct DeformationSheetKind;
SheetCentre& deformationSheetCentre() { return sheetCentre<DeformationSheetKind>(); }

// The factor as the user sees it.
double shownFactor(const DeformationProps& p) { return p.effectiveScale(); }

}  // namespace

bool DeformationProps::editSheet() {
  computeScale();
  ScaleControls scale;
  scale.value = shownFactor(*this);
  scale.automatic = !(flags & DEFORM_NUMERIC);
  int undeformed = (flags & DEFORM_DRAW_UNDEFORMED) ? 1 : 0;

  const SheetRect r = placeSheet(deformationSheetCentre(), halfLeft, halfTop, halfRight, halfBottom);
  Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Deformationen", 16, 1);
  scale.add(r.x0 + 6, r.y0 + 26, r.x1 - 6, {idAutomatic, idFactor, idLarger, idSmaller, idSlider}, 0.7,
            sliderFactor);
  Draw_Funny_Line_to_PS(1, r.x0 + 4, r.y0 + 138, r.x1 - 4, r.y0 + 138);
  const int undeformedBox =
      Add_Logical_Button_to_PS(r.x0 + 8, r.y0 + 146, 1, idUndeformed, &undeformed, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(undeformedBox, "undeformiertes System zeichnen", 0, 2);
  const int cancel = Add_Single_Button_to_PS(r.x0 + 8, r.y1 - 26, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(r.x0 + 100, r.y1 - 26, 1, 0, 0, "QTV:DeformationSheet");
  Add_Single_Button_to_PS(r.x1 - 64, r.y1 - 26, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int outcome = 0;
  while (outcome == 0) {
    const int code = Edit_Prop_Sheet();
    switch (code) {
      case idSmaller:
      case idLarger:
        scale.step(code);
        break;
      case idFactor:
        if (scale.takeTyped() && scale.automatic) {
          scale.automatic = 0;
          scale.showActivity();
        }
        break;
      case idAutomatic:
        if (scale.automatic) {
          // The automatic factor, worked out on a copy so that the object
          // keeps its scale and its stamp.
          DeformationProps probe(*this);
          probe.flags &= ~DEFORM_NUMERIC;
          probe.computeScale();
          scale.show(shownFactor(probe));
        }
        scale.showActivity();
        break;
      case idOk:
        outcome = idOk;
        break;
      case idCancel:
        outcome = idCancel;
        break;
      default:
        break;
    }
  }
  Undefine_Prop_Sheet();
  deformationSheetCentre().x += dx;
  deformationSheetCentre().y += dy;
  if (outcome != idOk) return false;
  flags = scale.automatic ? flags & ~DEFORM_NUMERIC : flags | DEFORM_NUMERIC;
  flags = undeformed ? flags | DEFORM_DRAW_UNDEFORMED : flags & ~DEFORM_DRAW_UNDEFORMED;
  numericFactor = float(std::fabs(displayFactor) * scale.value);
  sliderFactor = scale.sliderFactor();
  stamp();
  return true;
}

}  // namespace ui
