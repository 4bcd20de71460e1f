/*
 * Builds the scale group of a sheet and keeps its number, toggle, step buttons and slider in
 * agreement. add has to run first: it stores the ids and control handles the other methods work
 * with, and hands the sheet the addresses of value, automatic and slider_, so the object must stay
 * in place while the sheet uses them. accepted_ remembers the last good value; step and takeTyped
 * renew it, and takeTyped falls back on it.
 */
#include "kestravo/ui/scale_controls.h"

#include <cmath>

#include "platform/window/message.h"
#include "platform/window/sheet.h"

namespace ui {

namespace {
// The slider's positions are hundredths of the logarithm.
constexpr double sliderSteps = 100;
}  // namespace

void showSheetMessage(const char* first, const char* second) {
  Init_Message();
  Fill_Message(first);
  Fill_Message(second);
  Draw_Message();
}

void ScaleControls::add(int x0, int y0, int x1, const ScaleControlIds& ids, double reach, float factor) {
  ids_ = ids;
  accepted_ = value;
  Draw_Funny_Text_to_PS(x0 + 6, y0 + 14, "Skalierungsfaktor", 0, 1);
  automaticBox_ = Add_Logical_Button_to_PS(x0 + 8, y0 + 22, 1, ids.automatic, &automatic, 0, 0, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS(automaticBox_, "automatisch", 0, 2);
  Draw_Funny_Text_to_PS(x0 + 8, y0 + 64, "numerisch", 0, 1);
  field_ = Add_Float_to_PS(x0 + 84, y0 + 50, 1, ids.field, 11, "%11.4g", &value);
  larger_ = Add_Single_Button_to_PS(x1 - 26, y0 + 38, 1, ids.larger, "+", nullptr, 0);
  smaller_ = Add_Single_Button_to_PS(x1 - 26, y0 + 61, 1, ids.smaller, "-", nullptr, 0);
  for (int button : {larger_, smaller_}) {
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
  }
  const int least = int(std::lround(-reach * sliderSteps)), greatest = int(std::lround(reach * sliderSteps));
  // A factor of 0 or less has no logarithm and starts at 0. Rounding makes the slider coarser than
  // the factor: 2 gives position 30, which sliderFactor turns back into about 1.995.
  slider_ = factor > 0 ? int(std::lround(std::log10(factor) * sliderSteps)) : 0;
  if (slider_ < least) slider_ = least;
  if (slider_ > greatest) slider_ = greatest;
  Draw_Funny_Text_to_PS(x0 + 8, y0 + 98, "-", 0, 1);
  Add_Slide_Control_to_PS(x0 + 22, y0 + 88, 1, ids.slider, x1 - x0 - 44, least, greatest, &slider_);
  Draw_Funny_Text_to_PS(x1 - 16, y0 + 98, "+", 0, 1);
  showActivity();
}

float ScaleControls::sliderFactor() const { return float(std::pow(10.0, slider_ / sliderSteps)); }

void ScaleControls::showActivity() const {
  const int manual = automatic ? -1 : 1;
  for (int control : {field_, larger_, smaller_}) Change_Activity_PS(control, manual);
}

void ScaleControls::show(double shown) {
  value = shown;
  Change_Activity_PS(field_, automatic ? -1 : 1);
}

bool ScaleControls::step(int id) {
  if (id != ids_.larger && id != ids_.smaller) return false;
  // The two steps do not undo each other: from 1, larger and then smaller gives 1.125.
  value = double(float(value) * (id == ids_.larger ? 1.5f : 0.75f));
  accepted_ = value;
  automatic = 0;
  Change_Activity_PS(automaticBox_, 1);
  showActivity();
  return true;
}

bool ScaleControls::takeTyped() {
  // The negated comparison also refuses NaN, for which value <= 0 would be false.
  if (!(value > 0) || !std::isfinite(value)) {
    showSheetMessage("Der Skalierungsfaktor muß", "größer als 0 sein.");
    show(accepted_);
    return false;
  }
  accepted_ = value;
  return true;
}

}  // namespace ui
