// The progress window installed as the hooks of the check calculations draws
// what the calculations drew when they opened it themselves: the same
// window with the Esc hint, bars and lines, pixel for pixel, and closes it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/headless.h"
#include "stelvo/nachweise_dialoge/nachweis_fortschritt_fenster.h"
#include "stelvo/zelkextr/nachweis_fortschritt.h"
#include "stelvo/zelkextr/nachweis_progress.h"
#include "support/headless_screen.h"

namespace {

const char* const TITEL[3] = {"Mittelpunkt", "Lastkombination", "Radius"};

// One run's steps on the open screen, the way the slip-circle search takes
// them; the frame while the window is open.
template <class Beginn, class Bereich, class Stand, class Zeile, class Ende>
std::vector<unsigned> Lauf(Beginn beginn, Bereich bereich, Stand stand, Zeile zeile, Ende ende) {
  beginn();
  bereich(0, 0.0f, 9.0f);
  stand(0, 4.0f);
  zeile(0, "5. von 9 Positionen");
  bereich(1, 0.0f, 2.0f);
  stand(1, 1.0f);
  zeile(1, "2. von 2 Lastkombinationen");
  std::vector<unsigned> bild = zw::frame_pixels();
  ende();
  return bild;
}

TEST(NachweisFortschrittFenster, DrawsWhatTheCalculationDrewItself) {
  zktest::open_headless_screen();
  const std::vector<unsigned> selbst = Lauf(
      [] {
        const Nachweis_Progress_Param p{NACHWEIS_PROGRESS_ESC | NACHWEIS_PROGRESS_TITEL,
                                        {TITEL[0], TITEL[1], TITEL[2]}, 150, 0, 0, 0};
        Open_Nachweis_Progress(&p);
      },
      Reset_Nachweis_Progress_Bar, Step_Nachweis_Progress, Set_Nachweis_Progress_Label, Close_Nachweis_Progress);

  Register_Nachweis_Fortschritt_Fenster();
  const Nachweis_Fortschritt_Hooks& h = Nachweis_Fortschritt();
  Nachweis_Progress_Lage offen{}, geschlossen{};
  const std::vector<unsigned> gehakt = Lauf(
      [&] {
        h.beginn(TITEL);
        offen = Get_Nachweis_Progress_Lage();
      },
      h.bereich, h.stand, h.zeile, [&] {
        h.ende();
        geschlossen = Get_Nachweis_Progress_Lage();
      });
  // 150 + 316 pixels wide, with the Esc line 152 high.
  EXPECT_EQ(offen.breite, 466);
  EXPECT_EQ(offen.hoehe, 152);
  EXPECT_TRUE(selbst == gehakt);
  EXPECT_EQ(h.abbrechen, nullptr);  // the window's own Esc question ends the program
  EXPECT_EQ(geschlossen.breite, 0);
  Set_Nachweis_Fortschritt_Hooks({});
  zktest::close_headless_screen();
}

}  // namespace
