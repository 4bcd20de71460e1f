// The scale group that the sheets "Deformationen" and "Grenzlinien" share,
// under the heading "Skalierungsfaktor": the toggle "automatisch", the
// numeric factor with a button that enlarges it by half and one that takes
// a quarter off (both greyed while "automatisch" is on), and the fine
// slider, whose position is the decimal logarithm of the slider factor.
#pragma once

namespace ui {

// The ids the sheet reports for the group's controls.
struct ScaleControlIds {
  int automatic, field, larger, smaller, slider;
};

class ScaleControls {
 public:
  // The factor shown and "automatisch", bound to their controls.
  double value = 1;
  int automatic = 1;

  // Adds the group below (x0, y0), reaching right to x1; the slider runs
  // from -reach to +reach in the logarithm. sliderFactor <= 0 puts the
  // slider at 0.
  void add(int x0, int y0, int x1, const ScaleControlIds& ids, double reach, float sliderFactor);
  // The slider factor 10^logarithm of the slider's position.
  float sliderFactor() const;
  // The field and its buttons greyed while "automatisch" is on.
  void showActivity() const;
  // A press of one of the step buttons: the value by 1.5 or 0.75 (in single
  // precision), "automatisch" switched off. False for another id.
  bool step(int id);
  // A typed value: one not above 0 is refused with the message "Der
  // Skalierungsfaktor muß" / "größer als 0 sein." and the previous value
  // comes back (false); otherwise it is kept and becomes the previous one.
  bool takeTyped();
  // Shows a value computed by the program (the automatic factor).
  void show(double shown);

 private:
  ScaleControlIds ids_{};
  int automaticBox_ = 0, field_ = 0, larger_ = 0, smaller_ = 0;
  int slider_ = 0;
  double accepted_ = 1;
};

// A message box of two lines, waited for.
void showSheetMessage(const char* first, const char* second);

}  // namespace ui
