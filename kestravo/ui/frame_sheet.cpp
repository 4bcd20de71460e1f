// The sheet "Grenzlinien" of the limit lines: the scale group, and whether
// and how numbers are written at the lines. The object changes only on OK;
// the scale itself is recomputed by the next refresh.
#include <algorithm>
#include <cmath>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/scale_controls.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_bounds.h"

namespace ui {

namespace {

// These codes come back from the sheet's event call. react uses 0 for "carry on", so idOk and
// idCancel, which it returns to end the loop, must not be 0.
enum : int {
  idDigits = 0,
  idCancel = 2,
  idSmaller = 3,
  idLarger = 4,
  idOk = 5,
  idAbsolute = 6,
  idPercent = 7,
  idNumbers = 10,
  idAutomatic = 11,
  idScale = 12,
  idSlider = 20,
};

constexpr int halfLeft = 124, halfTop = 135, halfRight = 124, halfBottom = 134;

// The sheet's kind, with its place of the run.
struct FrameSheetKind;
// The undefined struct serves only as a type tag that picks this sheet's own centre. The reference
// lets run() shift it, so the next opening appears where the user left the sheet.
SheetCentre& frameSheetCentre() { return sheetCentre<FrameSheetKind>(); }

// Runs the sheet on copies of the settings. The controls hold the addresses of these members, so
// the object must stay in place from build() until the sheet is undefined.
class FrameSheet {
 public:
  explicit FrameSheet(FrameProps& props) : p_(props) {}

  bool run() {
    // Brings the scale up to date, so that the field opens with the factor that applies now.
    p_.computeScale();
    scale_.value = p_.scale;
    scale_.automatic = !(p_.flags & FRAME_NUMERIC);
    numbers_ = !(p_.flags & FRAME_NO_NUMBERS);
    digits_ = p_.digits;
    percent_ = acceptedPercent_ = p_.percentLimit;
    absolute_ = acceptedAbsolute_ = p_.absoluteLimit;
    build();
    int outcome = 0;
    while (outcome == 0) outcome = react(Edit_Prop_Sheet());
    Undefine_Prop_Sheet();
    // The move is kept after Cancel too.
    frameSheetCentre().x += dx_;
    frameSheetCentre().y += dy_;
    if (outcome != idOk) return false;
    p_.flags = scale_.automatic ? p_.flags & ~FRAME_NUMERIC : p_.flags | FRAME_NUMERIC;
    p_.flags = numbers_ ? p_.flags & ~FRAME_NO_NUMBERS : p_.flags | FRAME_NO_NUMBERS;
    // The shown scale is stored even in automatic mode, so a later switch to the numeric scale
    // starts from it.
    p_.numericFactor = float(scale_.value);
    p_.sliderFactor = scale_.sliderFactor();
    p_.absoluteLimit = float(absolute_);
    p_.percentLimit = float(percent_);
    // The field delivers a double: 3.7 becomes 3, and 7 becomes 5.
    p_.digits = uint32_t(std::clamp(std::trunc(digits_), 0.0, double(FrameProps::maxDigits)));
    p_.stamp();
    return true;
  }

 private:
  void build() {
    const SheetRect r = placeSheet(frameSheetCentre(), halfLeft, halfTop, halfRight, halfBottom);
    const int x0 = r.x0, y0 = r.y0;
    Define_Prop_Sheet(r.x0, r.y0, r.x1, r.y1, 1, 0, "Grenzlinien", 20, 1);
    scale_.add(x0 + 6, y0 + 26, r.x1 - 6, {idAutomatic, idScale, idLarger, idSmaller, idSlider}, 1.0,
               p_.sliderFactor);
    Draw_Funny_Line_to_PS(1, x0 + 4, y0 + 138, r.x1 - 4, y0 + 138);
    const int numbersBox = Add_Logical_Button_to_PS(x0 + 8, y0 + 146, 1, idNumbers, &numbers_, 0, 0, nullptr, nullptr);
    Add_Aligned_Connected_Text_to_Button_of_PS(numbersBox, "Zahlenwerte", 0, 2);
    Draw_Funny_Text_to_PS(x0 + 30, y0 + 186, "Anzahl Stellen", 0, 1);
    // Called with the address of digits_; the field handle is kept because showNumberActivity
    // needs it, which is why that call comes after all three fields exist.
    digitsField_ = Add_Float_to_PS(x0 + 170, y0 + 172, 1, idDigits, 1, "%1.0f", &digits_);
    Add_SingleStep_to_Float(digitsField_, 0, 1, FrameProps::maxDigits);
    Bound_Float_of_PS(digitsField_, "Die Anzahl der Stellen");
    Draw_Funny_Text_to_PS(x0 + 30, y0 + 208, "Grenze prozentual", 0, 1);
    percentField_ = Add_Float_to_PS(x0 + 170, y0 + 194, 1, idPercent, 3, "%3.0f", &percent_);
    Add_SingleStep_to_Float(percentField_, 0, 5, 100);
    Draw_Funny_Text_to_PS(x0 + 30, y0 + 230, "Grenze absolut", 0, 1);
    absoluteField_ = Add_Float_to_PS(x0 + 150, y0 + 216, 1, idAbsolute, 9, "%9.3g", &absolute_);
    const int cancel = Add_Single_Button_to_PS(x0 + 8, r.y1 - 26, 1, idCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 100, r.y1 - 26, 1, 0, 0, "QTV:FramePropsSheet");
    Add_Single_Button_to_PS(r.x1 - 64, r.y1 - 26, 1, idOk, nullptr, SYMBOLIC_OK_RASTER, 0);
    showNumberActivity();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx_, &dy_);
  }

  // Digits and limits only matter while numbers are written, so the three fields follow the
  // "Zahlenwerte" box.
  void showNumberActivity() const {
    for (int field : {digitsField_, percentField_, absoluteField_}) Change_Activity_PS(field, numbers_ ? 1 : -1);
  }

  // A float was edited: the scale first, then the two limits, each refused
  // with its message.
  void numberEdited(int code) {
    // takeTyped stands first in the condition so that it runs whichever field was edited.
    // Automatic mode ends only when the scale itself was typed.
    if (scale_.takeTyped() && code == idScale && scale_.automatic) {
      scale_.automatic = 0;
      scale_.showActivity();
    }
    // Written as !(x >= 0) so that NaN is caught as well. Both limits go back to the last accepted
    // pair: after 80 percent was accepted, typing -5 shows the message and restores 80.
    if (!(percent_ >= 0) || !(absolute_ >= 0) || !std::isfinite(percent_) || !std::isfinite(absolute_)) {
      showSheetMessage("Der Grenzwert darf", "nicht negativ sein.");
      percent_ = acceptedPercent_;
      absolute_ = acceptedAbsolute_;
      showNumberActivity();
      return;
    }
    acceptedPercent_ = percent_;
    acceptedAbsolute_ = absolute_;
  }

  // Handles one event and returns 0 to keep the sheet open, or the code of OK or Cancel to close
  // it. An edit of the digits needs no action here, since they are limited when OK is pressed.
  int react(int code) {
    switch (code) {
      case idSmaller:
      case idLarger:
        scale_.step(code);
        break;
      case idAbsolute:
      case idPercent:
      case idScale:
        numberEdited(code);
        break;
      case idNumbers:
        showNumberActivity();
        break;
      case idAutomatic:
        // Switching automatic off leaves the shown scale alone, as the starting point for typing.
        if (scale_.automatic) {
          // The automatic scale, worked out on a copy so that the object
          // keeps its scale and its stamp.
          FrameProps probe(p_);
          // With this bit set computeScale would just return numericFactor, so it is cleared on
          // the copy first.
          probe.flags &= ~FRAME_NUMERIC;
          probe.computeScale();
          scale_.show(probe.scale);
        }
        scale_.showActivity();
        break;
      case idOk:
      case idCancel:
        return code;
      default:
        break;
    }
    return 0;
  }

  FrameProps& p_;
  ScaleControls scale_;
  int numbers_ = 1;
  // Doubles, because the float fields write through pointers to double; they are narrowed to float
  // only on OK.
  double digits_ = 3, percent_ = 0, absolute_ = 0, acceptedPercent_ = 0, acceptedAbsolute_ = 0;
  int digitsField_ = 0, percentField_ = 0, absoluteField_ = 0;
  int dx_ = 0, dy_ = 0;
};

}  // namespace

// The temporary lives until run() returns, which covers the whole time its members are bound to
// the controls.
bool FrameProps::editSheet() { return FrameSheet(*this).run(); }

}  // namespace ui
