// The value ranges of the input dialogs (see dialog_bereiche.h).
#include "stelvo/app/dialog_bereiche.h"

#include "stelvo/dialogs/view_area.h"

namespace {
View_Value_Range g_dialog[WF_ANZAHL];
}  // namespace

const View_Value_Range* Dialog_Bereich(Wert_Feld feld) {
  View_Value_Range& r = g_dialog[feld];
  const Wertebereich& b = Wertebereich_Von(feld);
  // Factors below 0 would turn the range over; the table has none.
  r = {b.lower * b.display, b.upper * b.display, b.name};
  return &r;
}

void Bereich_Letztes_Feld(int area, Wert_Feld feld) { Set_Last_Field_Range(area, Dialog_Bereich(feld)); }
