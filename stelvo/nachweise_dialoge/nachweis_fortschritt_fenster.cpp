// The progress window as the hooks of the check calculations (see
// nachweis_fortschritt_fenster.h).
#include "stelvo/nachweise_dialoge/nachweis_fortschritt_fenster.h"

#include "stelvo/zelkextr/nachweis_fortschritt.h"
#include "stelvo/zelkextr/nachweis_progress.h"

namespace {

// Wires the check calculations' progress hooks to the shared progress window: opening goes through
// a small adapter that adds flags and width, while the other four hooks are the window's own
// functions.
constexpr int TITEL_BREITE = 150;

void Beginn(const char* const titel[3]) {
  // Without NACHWEIS_PROGRESS_TITEL, Open_Nachweis_Progress would replace both the titles and this
  // width by its standard ones.
  const Nachweis_Progress_Param p{NACHWEIS_PROGRESS_ESC | NACHWEIS_PROGRESS_TITEL,
                                  {titel[0], titel[1], titel[2]}, TITEL_BREITE, 0, 0, 0};
  Open_Nachweis_Progress(&p);
}

}  // namespace

void Register_Nachweis_Fortschritt_Fenster() {
  Nachweis_Fortschritt_Hooks h = {};
  h.beginn = Beginn;
  h.bereich = Reset_Nachweis_Progress_Bar;
  h.stand = Step_Nachweis_Progress;  // polls Esc
  h.zeile = Set_Nachweis_Progress_Label;
  h.ende = Close_Nachweis_Progress;
  Set_Nachweis_Fortschritt_Hooks(h);
}
