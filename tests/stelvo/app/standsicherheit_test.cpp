// End to end: the example wall under the three geotechnical codes. Its
// characteristic loads and external earth pressures are computed, each check
// type of the code gets its combinations (beispielwand.h), and the checks run
// with the real foundation checks in the order of the list writer.
// The list of each code is pinned by a golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/core/prefix.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "stelvo/wall/nachweis_vorbereitung.h"
#include "stelvo/wall/schnittgroessen.h"
#include "tests/support/beispielwand.h"
#include "tests/support/golden.h"
#include "tests/support/scratch_file.h"

namespace {

using beispielwand::REIHENFOLGE;

std::string Liste_Der_Norm(int norm, const std::string& dir) {
  WSM_Projekt* p = new WSM_Projekt;
  std::string liste;
  if (beispielwand::Laden(p, norm, dir)) {
    p->Ausgabe_Ergebnisse &= ~(1 << 4);  // the checks' load tables are not asked for
    zktest::Scratch_File datei;
    Oli_Init_Headings(3, 2, 1);  // each code's list numbers its headings afresh
    for (int typ : REIHENFOLGE[norm])
      if (Get_Nachweis_Eintrag(p, typ)->anzahl > 0) Run_Standsicherheit_Nachweis(datei.fp, typ, p);
    liste = datei.contents();
    // Bit 4 clear: every listed check leaves its empty marker file.
    for (int typ : REIHENFOLGE[norm])
      EXPECT_TRUE(Prefixed_File_Exists(("NW" + std::to_string(typ) + ".tmp").c_str())) << typ;
    for (int typ : REIHENFOLGE[norm]) Free_Nachweis_Ergebnis(p, typ);
    Free_Fundament_Daten(&p->Fundament);
  } else {
    ADD_FAILURE() << "example wall not read";
  }
  Free_Projekt(p);
  delete p;
  return liste;
}

}  // namespace

TEST(Standsicherheit, ExampleWallPerCode) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  for (int norm = 0; norm < 3; ++norm) {
    const zktest::Scratch_Dir scratch("standsich");
    const std::string& dir = scratch.path();
    const std::string liste = Liste_Der_Norm(norm, dir);
    EXPECT_FALSE(liste.empty());
    EXPECT_GOLDEN_IN("wall", "standsicherheit_norm" + std::to_string(norm) + ".oli", liste);
  }
}

// The example wall on cohesive soil (phi 25, c 10, 19 kN/m3): the active
// pressure K_a 19 z - 2 c sqrt(K_a) stays below the minimum earth pressure
// over most of the wall, so the minimum governs. Sliding's permanent
// combination factors wall, soil and water alike by 1.35, and the earth
// pressure (minimum included) grows in proportion to the stresses: the design
// horizontal force is exactly 1.35 times the characteristic one.
TEST(Standsicherheit, CohesiveSoilDesignEarthPressureIsTheFactorTimesTheCharacteristic) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  const zktest::Scratch_Dir scratch("standsich");
  const std::string& dir = scratch.path();
  WSM_Projekt* p = new WSM_Projekt;
  ASSERT_TRUE(beispielwand::Laden(p, 2, dir));
  WSM_Bodenschicht& s = p->Bodenschichten[0];
  s.Vorgaben = 0;  // coefficients computed
  s.Phi = 25.0;
  s.Kohaesion = 10.0;
  Free_Erddruck_Lastfaelle(&p->Erddruck_Lastfaelle_Aussen);
  Calc_Erddruck_Lastfaelle_Standsicherheit(p, &p->Erddruck_Lastfaelle_Aussen, 0);
  Run_Standsicherheit_Nachweis(nullptr, NW_2010_GLEITEN, p);
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, NW_2010_GLEITEN);
  ASSERT_LT(e->sohllasten_char[0].H_y, -1.0);
  EXPECT_NEAR(1.35 * e->sohllasten_char[0].H_y, e->sohllasten[0].H_y, 1e-9);
  for (int typ : REIHENFOLGE[2]) Free_Nachweis_Ergebnis(p, typ);
  Free_Fundament_Daten(&p->Fundament);
  Free_Projekt(p);
  delete p;
}

// A variable load of 10 kN/m2 behind the wall head, unbounded, in the second
// combination of every check with 1.5. Not split, its part on the heel
// enters the vertical force of sliding, where it helps, and that check names
// it with the words "Lastbild nicht geteilt"; split, it leaves it (its earth
// pressure stays) and nothing is named. Bearing capacity, where the weight
// raises the design force, takes it either way and names nothing. The
// heel behind the stem's back face is 10 + 180 = 190 cm long: 19 kN/m on
// it, 28.5 kN/m with 1.5.
TEST(Standsicherheit, UnsplitVariableLoadOnTheHeelIsNamedWhereItHelps) {
  Install_Fundament_Pruefungen(nullptr);
  Install_Nachweis_Ausgabe_Aufzeichnung();
  double v_ungeteilt = 0, v_geteilt = 0;
  for (int teilen : {0, 1}) {
    SCOPED_TRACE(teilen);
    const zktest::Scratch_Dir scratch("standsich");
    const std::string& dir = scratch.path();
    WSM_Projekt* p = new WSM_Projekt;
    ASSERT_TRUE(beispielwand::Laden(p, 2, dir, [teilen](WSM_Projekt* q) {
      q->Anzahl_Flaechenlasten = 1;
      Resize_Flaechenlasten(1, &q->Flaechenlasten);
      WSM_Flaechenlast& l = q->Flaechenlasten[0];
      Init_Flaechenlast(&l);
      std::snprintf(l.Name, LAST_NAME, "Verkehr");
      l.Lasttyp = 1, l.Ort = 1, l.ya = 0, l.l = -1, l.q = 10, l.b = -1;
      l.Lastoptionen = 2 | teilen;
    }));
    EXPECT_NEAR(p->Flaechenlasten[0].Arbeitswerte[LAST_P], 19.0, 1e-9);
    zktest::Scratch_File datei;
    for (int typ : {NW_2010_GLEITEN, NW_2010_GRUNDBRUCH, NW_2010_KIPPEN}) {
      Oli_Init_Headings(3, 2, 1);
      const long vor = std::ftell(datei.fp);
      Run_Standsicherheit_Nachweis(datei.fp, typ, p);
      const std::string teil = datei.contents().substr(static_cast<size_t>(vor));
      const bool genannt = teil.find("Lastbild nicht geteilt") != std::string::npos;
      EXPECT_EQ(genannt, !teilen && typ == NW_2010_GLEITEN) << typ;
      if (genannt) {
        EXPECT_NE(teil.find("Lf101 (Verkehr)"), std::string::npos) << typ;
      }
    }
    (teilen ? v_geteilt : v_ungeteilt) = Get_Nachweis_Eintrag(p, NW_2010_GLEITEN)->sohllasten[1].V;
    for (int typ : REIHENFOLGE[2]) Free_Nachweis_Ergebnis(p, typ);
    Free_Fundament_Daten(&p->Fundament);
    Free_Projekt(p);
    delete p;
  }
  EXPECT_NEAR(v_ungeteilt - v_geteilt, 28.5, 1e-9);
}
