// The check executor against recording stand-ins of the foundation checks:
// which runs it makes, what it lists, the row-start numbers, the files it
// leaves, the air-side rules, the water depth around bearing capacity and the
// precondition of the table check. The overturning table is checked against
// sums worked by hand from the wall's weights and the earth-pressure
// resultants of the external set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "stelvo/core/prefix.h"
#include "stelvo/lists/oli_notes.h"
#include "stelvo/wall/erddruck_aussen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_ausgabe.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "stelvo/wall/schnittgroessen.h"
#include "tests/stelvo/wall/test_projekt.h"
#include "tests/support/scratch_file.h"

namespace {

// One call of a faked check.
struct Aufruf {
  bool liste;
  int erste, anzahl;  // first combination (from the base-load pointer) and count
  double wert;        // the precondition, or the water depth, as the check saw it
};

std::vector<Aufruf> aufrufe;
std::vector<double> quoten;           // the ratio the fake gives each combination
const Sohlfugen_Last* basis = nullptr;  // base loads of the entry under test

void Quoten(int n, const Sohlfugen_Last* S, double* r) {
  for (int i = 0; i < n; ++i) r[i] = quoten[S - basis + i];
}

int Fake_Tabelle(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                 Regelfall_Optionen*, double s, int, double* r) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, s});
  Quoten(n, S, r);
  return 0;
}
double Fake_Gesamtlast(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, Klaffende_Fuge_Optionen*, int,
                       double* r) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, 0.0});
  Quoten(n, S, r);
  return 0.0;
}
double Fake_Staendig(FILE* l, int, Fundament_Daten*, Sohlfugen_Last, Ausmitte_Staendig_Optionen*, int) {
  aufrufe.push_back({l != nullptr, 0, 1, 0.0});
  return quoten[0];
}
int Fake_Gleiten(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                 const Kombination_Sicherheiten*, const double*, const double*, Gleiten_Optionen*, int notiz,
                 double* r) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, 0.0});
  Quoten(n, S, r);
  // Every run notes its failed combinations, as the real checks do.
  for (int i = 0; i < n; ++i)
    if (r[i] < 1.0) Oli_Notes_Add(notiz, "Gleiten LK %d nicht erfüllt", static_cast<int>(S - basis) + i + 1);
  return 0;
}
int Fake_Grundbruch(FILE* l, int, Fundament_Daten* d, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                    const Kombination_Sicherheiten*, const double*, Grundbruch_Optionen*, int, double* r) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, d->wassertiefe});
  Quoten(n, S, r);
  return 0;
}
int Fake_Setzung(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, Setzung_Optionen*, int, double* r,
                 double*) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, 0.0});
  Quoten(n, S, r);
  return 0;
}
double Fake_Kippen(FILE* l, int, Fundament_Daten*, int, const Sohlfugen_Last*, const double*, Kippen_Optionen* o, int,
                   double* r) {
  aufrufe.push_back({l != nullptr, 0, o->n, 0.0});
  for (int i = 0; i < o->n; ++i) r[i] = quoten[i];
  return 0.0;
}
int Fake_Verschiebung(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                      const Kombination_Sicherheiten*, const double*, Verschiebung_Optionen*, int, double* r) {
  aufrufe.push_back({l != nullptr, static_cast<int>(S - basis), n, 0.0});
  Quoten(n, S, r);
  return 0;
}

constexpr Fundament_Pruefungen FAKES = {Fake_Tabelle,     Fake_Gesamtlast, Fake_Staendig, Fake_Gleiten,
                                        Fake_Grundbruch,  Fake_Setzung,    Fake_Kippen,   Fake_Verschiebung};

// A project whose entries get n combinations of wall and soil weight, with
// the faked checks installed and the project prefix in a fresh directory.
struct Lauf : Test_Projekt, ::testing::Test {
  const zktest::Scratch_Dir scratch{"nwlauf"};
  const std::string dir = scratch.path();
  zktest::Scratch_File liste;
  Lauf() {
    Set_Project_Prefix((dir + "/WAND").c_str());
    Install_Fundament_Pruefungen(&FAKES);
    Install_Nachweis_Ausgabe_Aufzeichnung();
    Nachweis_Ausgabe_Aufzeichnung().clear();
    aufrufe.clear();
    Init_Fundament_Daten(get(), p->Grundbaunorm);
    Calc_Charakteristische_Schnittgroessen(get(), 0);
  }
  ~Lauf() override {
    Install_Fundament_Pruefungen(nullptr);
    for (int t : {401, 402, 403, 404, 405, 406, 430, 431, 432, 433, 434, 435, 436, 450, 451, 452, 460, 470, 471, 472,
                  473})
      Free_Nachweis_Ergebnis(get(), t);
    Free_Fundament_Daten(&p->Fundament);
  }
  Nachweis_Eintrag* Eintrag(int typ, int n, int situation = 0) {
    Create_Nachweis_Ergebnis(get(), typ, n);
    for (int k = 0; k < n; ++k) {
      Add_Lastfall_Nachweis_Lastkollektiv(typ, get(), situation, k, 0, k, LFA_EIGENGEWICHT_WAND, 1.0, 1.0, nullptr,
                                          LF_EIGENGEWICHT_WAND, nullptr);
      Add_Lastfall_Nachweis_Lastkollektiv(typ, get(), situation, k, 1, k, LFA_EIGENGEWICHT_BODEN, 1.0, 1.0, nullptr,
                                          LF_EIGENGEWICHT_BODEN, nullptr);
    }
    Nachweis_Eintrag* e = Get_Nachweis_Eintrag(get(), typ);
    basis = e->sohllasten;
    return e;
  }
  // The overturning table after a run of 450 on the project as it stands.
  const Kippen_Optionen& Kipptabelle() {
    Calc_Charakteristische_Schnittgroessen(get(), 0);
    Calc_Erddruck_Lastfaelle_Standsicherheit(get(), &p->Erddruck_Lastfaelle_Aussen, 0);
    quoten = {2};
    Eintrag(450, 1);
    Run_Standsicherheit_Nachweis(liste.fp, 450, get());
    return p->Nachweisoptionen.kippen;
  }
  bool Marke(int typ) { return Prefixed_File_Exists(("NW" + std::to_string(typ) + ".tmp").c_str()) != 0; }
};

}  // namespace

// Output bit 10 clear: silently over all twelve, then listed on the first of
// the two smallest ratios; its number is the table's first row.
TEST_F(Lauf, GoverningRunListsTheFirstSmallestRatio) {
  quoten = {3, 2, 5, 4, 1.2, 6, 7, 1.2, 9, 8, 2, 3};
  Nachweis_Eintrag* e = Eintrag(404, 12);
  Run_Standsicherheit_Nachweis(liste.fp, 404, get());
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_FALSE(aufrufe[0].liste);
  EXPECT_EQ(aufrufe[0].anzahl, 12);
  EXPECT_TRUE(aufrufe[1].liste);
  EXPECT_EQ(aufrufe[1].erste, 4);
  EXPECT_EQ(aufrufe[1].anzahl, 1);
  EXPECT_EQ(p->Nachweisoptionen.gleiten.massgebend, 5);
  EXPECT_EQ(e->massgebend, 4);
  EXPECT_EQ(e->ergebnis[7], 1.2);
  // Bit 4 clear: an empty marker file and no include writer.
  EXPECT_TRUE(Marke(404));
  FILE* f = Open_Prefixed_File("NW404.tmp", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(std::fgetc(f), EOF);
  std::fclose(f);
  EXPECT_EQ(p->Nachweisoptionen.gleiten.drucken, nullptr);
  EXPECT_TRUE(Nachweis_Ausgabe_Aufzeichnung().empty());
}

// The frame's note list keeps the warnings of the silent run once: the
// listed repeat of the governing combination adds nothing; with bit 10 the
// one listed run notes each failed combination.
TEST_F(Lauf, GoverningRunNotesEachWarningOnce) {
  quoten = {3, 0.8, 0.5};
  for (bool alle : {false, true}) {
    SCOPED_TRACE(alle ? "all listed" : "governing run");
    p->Ausgabe_Ergebnisse = alle ? 1 << 10 : 0;
    Oli_Notes_Open(1);
    Oli_Notes_Add(1, "vorher");
    Eintrag(404, 3);
    Run_Standsicherheit_Nachweis(liste.fp, 404, get());
    ASSERT_EQ(Oli_Notes_Count(1), 3);
    EXPECT_STREQ(Oli_Notes_Line(1, 0), "vorher");
    EXPECT_STREQ(Oli_Notes_Line(1, 1), "Gleiten LK 2 nicht erfüllt");
    EXPECT_STREQ(Oli_Notes_Line(1, 2), "Gleiten LK 3 nicht erfüllt");
    Oli_Notes_Print(1, 0, nullptr);
    aufrufe.clear();
  }
}

// Bit 10 lists every combination in one run numbered from 1; bit 4 installs
// the include writer and hands the governing combination to the list.
TEST_F(Lauf, AllCombinationsAndTheGoverningList) {
  quoten = {3, 0.8, 5};
  p->Ausgabe_Ergebnisse = (1 << 10) | (1 << 4);
  p->Nachweisoptionen.ausmitte_gesamtlast.massgebend = 9;
  Nachweis_Eintrag* e = Eintrag(402, 3);
  Run_Standsicherheit_Nachweis(liste.fp, 402, get());
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_TRUE(aufrufe[0].liste);
  EXPECT_EQ(aufrufe[0].anzahl, 3);
  EXPECT_EQ(p->Nachweisoptionen.ausmitte_gesamtlast.massgebend, 1);
  EXPECT_EQ(e->massgebend, 1);
  ASSERT_NE(p->Nachweisoptionen.ausmitte_gesamtlast.drucken, nullptr);
  EXPECT_FALSE(Marke(402));
  ASSERT_EQ(Nachweis_Ausgabe_Aufzeichnung().size(), 1u);
  EXPECT_EQ(Nachweis_Ausgabe_Aufzeichnung()[0], "lastkollektiv 402 1 1 2 gz 4");
  // The installed writer puts the include directive into the list.
  zktest::Scratch_File l;
  p->Nachweisoptionen.ausmitte_gesamtlast.drucken(l.fp);
  EXPECT_EQ(l.contents(), "#INCLUDE\n%PROJ%nw_kippen_gesamtlast.oli\n");
}

// Without a list (the subgrade-modulus run): one silent run, the governing
// index kept, no file. Without combinations: nothing at all.
TEST_F(Lauf, NoListAndNoCombinations) {
  quoten = {2, 1, 3};
  Nachweis_Eintrag* e = Eintrag(406, 3);
  e->massgebend = 7;
  Run_Standsicherheit_Nachweis(nullptr, 406, get());
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_FALSE(aufrufe[0].liste);
  EXPECT_EQ(e->massgebend, 7);
  EXPECT_EQ(e->ergebnis[1], 1.0);
  EXPECT_FALSE(Marke(406));

  aufrufe.clear();
  e = Eintrag(404, 0);
  e->massgebend = 3;
  Run_Standsicherheit_Nachweis(liste.fp, 404, get());
  EXPECT_TRUE(aufrufe.empty());
  EXPECT_EQ(e->massgebend, 3);
  EXPECT_FALSE(Marke(404));
  EXPECT_EQ(liste.contents(), "");
}

// The permanent-load check runs once, listed, on the first combination.
TEST_F(Lauf, PermanentLoadOnTheFirstCombination) {
  quoten = {0.7, 5, 5};
  Nachweis_Eintrag* e = Eintrag(403, 3);
  Run_Standsicherheit_Nachweis(liste.fp, 403, get());
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_TRUE(aufrufe[0].liste);
  EXPECT_EQ(e->ergebnis[0], 0.7);
  EXPECT_EQ(e->massgebend, 0);
}

// The precondition of the table check from the two eccentricity entries.
TEST_F(Lauf, PreconditionOfTheTableCheck) {
  const struct {
    int n_gesamt, n_staendig;
    double gesamt, staendig, erwartet;
  } faelle[] = {
      {2, 2, 1.0, 1.3, 1.0},   // both met
      {2, 2, 0.9, 1.3, 0.0},   // total load failed
      {2, 2, 1.2, 0.5, 0.0},   // permanent load failed
      {2, 0, 1.2, 0.0, -1.0},  // permanent load not carried out
      {0, 2, 0.0, 0.5, 0.0},   // one failed, the other not carried out
  };
  for (const auto& f : faelle) {
    Nachweis_Eintrag* g = Eintrag(402, f.n_gesamt);
    for (int i = 0; i < f.n_gesamt; ++i) g->ergebnis[i] = f.gesamt + i;
    Nachweis_Eintrag* s = Eintrag(403, f.n_staendig);
    for (int i = 0; i < f.n_staendig; ++i) s->ergebnis[i] = i == 0 ? f.staendig : 0.1;  // only the first counts
    EXPECT_EQ(Voraussetzung_Regelfall(get(), 401), f.erwartet) << f.gesamt << " " << f.staendig;
  }
  // The value reaches the check; 401 numbers its listed row g + 1.
  aufrufe.clear();
  quoten = {4, 2};
  Eintrag(401, 2);
  Run_Standsicherheit_Nachweis(liste.fp, 401, get());
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].wert, 0.0);
  EXPECT_EQ(p->Nachweisoptionen.regelfall.massgebend, 2);
}

// Bearing capacity: the check sees the air-side water below the ground (not
// above it: 0); afterwards the water depth is min(D15, D16) - D17, negative.
TEST_F(Lauf, WaterDepthAroundBearingCapacity) {
  quoten = {2, 3};
  Eintrag(405, 2);
  Run_Standsicherheit_Nachweis(liste.fp, 405, get());
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].wert, 0.0);
  EXPECT_NEAR(p->Fundament.wassertiefe, (100.0 - 360.0) * 0.01, 1e-12);
}

// Air side: passive pressure in BS-P but not in BS-A; the combination of
// BS-A gets no air-side case. With the ground at the base nothing at all.
TEST_F(Lauf, AirSideByDesignSituation) {
  p->Geometrie.d17 = 200.0;
  p->Passiv_Optionen = 1 | (1 << 1);  // on, in situation 0 only
  p->f_red_Gleiten = 0.5;
  quoten = {2, 2};
  Create_Nachweis_Ergebnis(get(), 434, 2);
  for (int k = 0; k < 2; ++k)
    Add_Lastfall_Nachweis_Lastkollektiv(434, get(), k == 0 ? 0 : 2, k, 0, k, LFA_EIGENGEWICHT_BODEN, 1.0, 1.0, nullptr,
                                        LF_EIGENGEWICHT_BODEN, nullptr);
  Nachweis_Eintrag* e = Get_Nachweis_Eintrag(get(), 434);
  basis = e->sohllasten;
  Run_Standsicherheit_Nachweis(liste.fp, 434, get());
  EXPECT_GT(e->erddruck.anzahl_abschnitte_luft[0], 0);
  EXPECT_EQ(e->erddruck.anzahl_abschnitte_luft[1], 0);
  // Sliding keeps the passive part apart, the design base load takes none of it.
  EXPECT_GT(e->sohllasten[0].H_luft, 0.0);
  EXPECT_EQ(e->sohllasten[1].H_luft, 0.0);

  p->Geometrie.d17 = p->Geometrie.d1 + p->Geometrie.d2 + p->Geometrie.d3;
  p->Passiv_Optionen = 0x1F;
  Nachweis_Eintrag* f = Eintrag(404, 1);
  Run_Standsicherheit_Nachweis(liste.fp, 404, get());
  EXPECT_EQ(f->erddruck.anzahl_abschnitte_luft[0], 0);
  EXPECT_EQ(f->sohllasten[0].H_luft, 0.0);
}

// The earth pressure of a combination enters its base load: H the negated
// horizontal resultant, M about the centre of the 3.5 m base.
TEST_F(Lauf, EarthPressureIntoTheBaseLoad) {
  quoten = {2};
  Nachweis_Eintrag* e = Eintrag(402, 1);
  const Sohlfugen_Last vorher = e->sohllasten[0];
  Run_Standsicherheit_Nachweis(liste.fp, 402, get());
  const Erddruck_Lastfaelle& s = e->erddruck;
  ASSERT_GT(s.anzahl_abschnitte_erde[0], 0);
  EXPECT_STREQ(s.namen_erde[0], "Lfk 0");
  const double eh = s.eh_erde[0], ev = s.ev_erde[0];
  EXPECT_LT(eh, 0.0);
  EXPECT_NEAR(e->sohllasten[0].H_y, vorher.H_y + eh, 1e-9);
  EXPECT_NEAR(e->sohllasten[0].V, vorher.V + ev, 1e-9);
  EXPECT_NEAR(e->sohllasten[0].M_x, vorher.M_x - eh * s.z_erde[0] * 0.01 + (s.y_erde[0] * 0.01 - 1.75) * ev, 1e-9);
}

// The first step alone: cohesive dry backfill (phi 30, c 40, 20 kN/m3)
// behind the smooth wall of 4.1 m under the given minimum coefficient 0.25:
// e = 0.25 * 20 z, E_h = 0.5 * 5 * 4.1^2 = 42.025 kN/m against the wall, no
// vertical part. It enters the base load of the combination; no check runs.
TEST_F(Lauf, EarthPressureComputedAlone) {
  p->Geometrie.d15 = p->Geometrie.d16 = 2000.0;
  p->Wandbeschaffenheit = 4;
  p->Erddruck_Optionen = 2;
  p->Mindesterddruckbeiwert = 0.25;
  WSM_Bodenschicht& b = p->Bodenschichten[0];
  b.Vorgaben = 0;
  b.Gamma = 20.0;
  b.Kohaesion = 40.0;
  quoten = {2};
  Nachweis_Eintrag* e = Eintrag(402, 1);
  const Sohlfugen_Last vorher = e->sohllasten[0];
  EXPECT_EQ(Rechne_Standsicherheit_Lasten(402, get()), e);
  EXPECT_NEAR(e->erddruck.eh_erde[0], -42.025, 1e-6);
  EXPECT_NEAR(e->sohllasten[0].H_y, vorher.H_y - 42.025, 1e-6);
  EXPECT_NEAR(e->sohllasten[0].V, vorher.V, 1e-9);
  EXPECT_TRUE(aufrufe.empty());
  EXPECT_FALSE(Marke(402));
  EXPECT_EQ(liste.contents(), "");
  // An entry without combinations has nothing to compute.
  Eintrag(404, 0);
  EXPECT_EQ(Rechne_Standsicherheit_Lasten(404, get()), nullptr);
}

// The overturning table of the default wall (water 100 below the crown, so
// the external set holds "Wasserüberdruck"), with one load on the stem.
TEST_F(Lauf, OverturningTable) {
  Resize_Linienlasten(1, &p->Linienlasten);
  p->Anzahl_Linienlasten = 1;
  Init_Linienlast(&p->Linienlasten[0]);
  p->Linienlasten[0].Py = 4.0;
  p->Linienlasten[0].Pz = 10.0;
  p->Linienlasten[0].M = 1.5;
  p->Linienlasten[0].z = 100.0;
  const Kippen_Optionen& o = Kipptabelle();
  // Slots: wall, soil, the stem load (equal water on both sides: no
  // overpressure slot); then the earth pressure, the uplift, the water and
  // the earth resistance (none in front of this wall).
  ASSERT_EQ(o.m, 7);
  EXPECT_TRUE(o.zeilen[6].widerstand);
  EXPECT_EQ(o.zeilen[6].V + o.zeilen[6].H_y + o.zeilen[6].M_x, 0.0);
  EXPECT_FALSE(o.zeilen[1].widerstand);
  // Wall 101.5 at 153.505747 and uplift -35.314286 (the outline below the
  // water, 3.5314286 m2) at 156.275620, b/2 = 175 cm.
  EXPECT_NEAR(o.zeilen[0].V, 101.5, 1e-5);
  EXPECT_NEAR(o.zeilen[0].M_x, 1.015 * (153.505747 - 175.0), 1e-5);
  EXPECT_NEAR(o.zeilen[4].V, -35.3142857, 1e-5);
  EXPECT_NEAR(o.zeilen[4].M_x, -0.353142857 * (156.275620 - 175.0), 1e-5);
  // Soil on the heel 35.828571 at 255.712482 (the dry part's own centroid)
  // and 42.113571 at 258.814285;
  // the self-weight earth pressure of the external set in its own row.
  const Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  EXPECT_NEAR(o.zeilen[1].V, 35.828571 + 42.113571, 1e-5);
  EXPECT_EQ(o.zeilen[1].H_y, 0.0);
  EXPECT_NEAR(o.zeilen[1].M_x, 0.35828571 * (255.712482 - 175.0) + 0.42113571 * (258.814285 - 175.0), 1e-4);
  EXPECT_NEAR(o.zeilen[3].V, a.ev_erde[0], 1e-9);
  EXPECT_NEAR(o.zeilen[3].H_y, a.eh_erde[0], 1e-9);
  EXPECT_NEAR(o.zeilen[3].M_x, (a.y_erde[0] * 0.01 - 1.75) * a.ev_erde[0] - a.z_erde[0] * a.eh_erde[0] * 0.01, 1e-9);
  // The stem load acts at (135, 310): m = ((135 - 175) * 10 - 4 * (-310)) * 0.01 + 1.5.
  EXPECT_NEAR(o.zeilen[2].H_y, 4.0, 1e-12);
  EXPECT_NEAR(o.zeilen[2].V, 10.0, 1e-12);
  EXPECT_NEAR(o.zeilen[2].M_x, (-400.0 + 1240.0) * 0.01 + 1.5, 1e-9);
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_EQ(o.zeilenmarke_aus, 0);
}

// Water lower in front than behind: the overpressure case of the external set
// gets its own row, between the soil and the loads.
TEST_F(Lauf, OverturningTableWaterRow) {
  p->Geometrie.d16 = 300.0;
  const Kippen_Optionen& o = Kipptabelle();
  const Erddruck_Lastfaelle& a = p->Erddruck_Lastfaelle_Aussen;
  ASSERT_EQ(o.m, 7);  // wall, soil, water; earth pressure, uplift, water pressure, earth resistance
  ASSERT_STREQ(a.namen_erde[1], "Wasserüberdruck");
  EXPECT_EQ(o.zeilen[2].H_y, 0.0);
  EXPECT_NEAR(o.zeilen[5].H_y, a.eh_erde[1], 1e-9);
  EXPECT_NEAR(o.zeilen[5].V, a.ev_erde[1], 1e-9);
  EXPECT_NEAR(o.zeilen[5].M_x, (a.y_erde[1] * 0.01 - 1.75) * a.ev_erde[1] - a.z_erde[1] * a.eh_erde[1] * 0.01, 1e-9);
}

namespace {

// A stand-in of the base-pressure check whose ratio follows the normal
// force of the loads it is given: rising with it (what adds to V helps) or
// falling (what adds to V hurts). The listed run keeps the V it saw.
bool steigt = true;
double gelistet_V = 0.0;
int Fake_Tabelle_V(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                   Regelfall_Optionen*, double, int, double* r) {
  for (int i = 0; i < n; ++i) r[i] = steigt ? S[i].V / 100.0 : 100.0 / S[i].V;
  if (l) gelistet_V = S[0].V;
  return 0;
}

}  // namespace

// Base pressure, as every check of the base loads, tries a combination with
// and without the parts of variable loads that may help and keeps the
// worse: the weight on the heel of a split terrain load (50 kN/m x 1.5 =
// 75) and the vertical part of a stem load whose horizontal part drives
// (40 kN/m x 1.5 = 60). With a ratio that rises with V the combination
// without both governs, 135 kN/m less than with them, and the list names
// both; with one that falls it keeps them and names nothing.
TEST_F(Lauf, BasePressureTakesTheWorseOfWithAndWithoutTheHelpingParts) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.sohldruck_tabelle = Fake_Tabelle_V;
  Install_Fundament_Pruefungen(&fakes);
  WSM_Flaechenlast& a = Last(1, 0.0, -1.0, 0);
  a.Lasttyp = 1, a.Lastoptionen = 1 | 2;
  a.Arbeitswerte[LAST_P] = 50.0, a.Arbeitswerte[LAST_X] = 300.0;
  Resize_Linienlasten(1, &p->Linienlasten);
  p->Anzahl_Linienlasten = 1;
  WSM_Linienlast& s = p->Linienlasten[0];
  Init_Linienlast(&s);
  std::snprintf(s.Name, LAST_NAME, "Kopf");
  s.Lasttyp = 1, s.Py = -20.0, s.Pz = 40.0, s.Angriff_y = 100.0, s.Angriff_z = -300.0;
  double V[2] = {0.0, 0.0};
  for (bool hilft : {true, false}) {
    SCOPED_TRACE(hilft);
    steigt = hilft;
    zktest::Scratch_File l;
    Nachweis_Eintrag* e = Eintrag(401, 1);
    Add_Lastfall_Nachweis_Lastkollektiv(401, get(), 0, 0, 2, 0, LFA_LINIENLAST, 1.5, 1.0, &a, 101, nullptr);
    Add_Lastfall_Nachweis_Lastkollektiv(401, get(), 0, 0, 3, 0, LFA_FLAECHENLAST, 1.5, 1.0, &s, 201, nullptr);
    Run_Standsicherheit_Nachweis(l.fp, 401, get());
    V[hilft] = gelistet_V;
    EXPECT_EQ(e->sohllasten[0].V, gelistet_V);
    const Lastkollektiv_Satz& lk = e->lastkollektive[0];
    EXPECT_EQ(lk.ohne_fersenanteil, hilft ? 1u : 0u);
    EXPECT_EQ(lk.ohne_vertikalanteil, hilft ? 1u : 0u);
    const std::string t = l.contents();
    EXPECT_EQ(t.find("LK 1 ohne den Anteil auf der Ferse\316_ von Lf101 (Last 1) - ohne ihn ist der Sohldruck") !=
                  std::string::npos,
              hilft)
        << t;
    EXPECT_EQ(t.find("LK 1 ohne Vertikalanteil\316_ von Lf201 (Kopf) - ohne ihn ist der Sohldruck") != std::string::npos,
              hilft)
        << t;
  }
  EXPECT_NEAR(V[false] - V[true], 135.0, 1e-9);
}

namespace {

// A fake check of the base pressure whose ratio comes from a function of
// the base loads, and one of settlement and tilt that keeps the rows and
// numbers of every run.
double (*quote_von)(const Sohlfugen_Last&) = nullptr;
long bewertungen = 0;  // ratios the fake table check computed
int Fake_Tabelle_Funktion(FILE*, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                          Regelfall_Optionen*, double, int, double* r) {
  for (int i = 0; i < n; ++i) r[i] = quote_von(S[i]);
  bewertungen += n;
  return 0;
}
int Fake_Gleiten_Funktion(FILE*, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                          const Kombination_Sicherheiten*, const double*, const double*, Gleiten_Optionen*, int,
                          double* r) {
  for (int i = 0; i < n; ++i) r[i] = quote_von(S[i]);
  return 0;
}
struct Setzungslauf {
  bool liste;
  std::vector<Sohlfugen_Last> zeilen;
  std::vector<int> nummern;
};
std::vector<Setzungslauf> setzungslaeufe;
double b_teile = 0.0;  // the base's width (m) for the bearing capacity's ratio
double v_grenze = 0.0;  // the normal force below which a fake check cannot be carried out
// Settlement V/1000 m and tilt |M|/1000 rad against limits of 1: the
// ratio of the measure the options ask for.
int Fake_Setzung_Mass(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, Setzung_Optionen* o, int,
                      double* r, double*) {
  for (int i = 0; i < n; ++i) {
    const double s = S[i].V / 1000.0, a = std::fabs(S[i].M_x) / 1000.0;
    const double eta = o->massstab == SETZUNG_NUR_SETZUNG ? s : o->massstab == SETZUNG_NUR_NEIGUNG ? a : std::max(s, a);
    r[i] = 1.0 / eta;
  }
  if (o->massstab == SETZUNG_BEIDE)
    setzungslaeufe.push_back({l != nullptr, std::vector<Sohlfugen_Last>(S, S + n),
                              o->nummern ? std::vector<int>(o->nummern, o->nummern + n) : std::vector<int>{}});
  return 0;
}

// Settlement and tilt by the combination's number (1 ..): the ratio of the
// measure the options ask for against limits of 1.
const double setzung_je_lk[] = {0.5, 1.1, 0.3}, neigung_je_lk[] = {1.2, 0.1, 0.2};
int Fake_Setzung_Je_Lk(FILE* l, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, Setzung_Optionen* o, int,
                       double* r, double*) {
  std::vector<int> nummern;
  for (int i = 0; i < n; ++i) {
    const int k = o->nummern ? o->nummern[i] : static_cast<int>(S - basis) + i + 1;
    nummern.push_back(k);
    const double s = setzung_je_lk[k - 1], a = neigung_je_lk[k - 1];
    r[i] = 1.0 / (o->massstab == SETZUNG_NUR_SETZUNG ? s : o->massstab == SETZUNG_NUR_NEIGUNG ? a : std::max(s, a));
  }
  if (o->massstab == SETZUNG_BEIDE) setzungslaeufe.push_back({l != nullptr, std::vector<Sohlfugen_Last>(S, S + n), nummern});
  return 0;
}

// The entry of check `typ` with one combination of the wall's weights and
// the loads `lasten` adds; `mit` gets its base loads with every part and
// the earth pressures the run adds (from an entry built alike before).
template <class Lasten>
Nachweis_Eintrag* Mit_Erddruck(Lauf& t, int typ, Lasten lasten, Sohlfugen_Last* mit) {
  for (int mal = 0; mal < 2; ++mal) {
    if (mal) Free_Nachweis_Ergebnis(t.get(), typ);
    lasten(t.Eintrag(typ, 1));
    if (!mal) *mit = Rechne_Standsicherheit_Lasten(typ, t.get())->sohllasten[0];
  }
  return Get_Nachweis_Eintrag(t.get(), typ);
}

// Split terrain loads (no surcharge of their own, so no earth pressure) of
// weight P[j] at x[j] (cm from the toe) with factor 1.5 in the one
// combination of the entry; the base loads with all of them.
struct Teile : Lauf {
  std::vector<double> P, x;
  Sohlfugen_Last alle{};
  double b2() const {
    const WSM_Geometrie& g = p->Geometrie;
    return (g.d7 + g.d8 + g.d9 + g.d10 + g.d11) * 0.5;
  }
  Nachweis_Eintrag* Mit_Teilen(int typ, const std::vector<double>& p_, const std::vector<double>& x_) {
    P = p_, x = x_;
    p->Anzahl_Flaechenlasten = 0;
    for (size_t j = 0; j < P.size(); ++j) {
      WSM_Flaechenlast& a = Last(1, 0.0, -1.0, 0);
      a.Lasttyp = 1, a.Lastoptionen = 1 | 2, a.q = 0.0, a.H = 0.0;
      a.Arbeitswerte[LAST_P] = P[j], a.Arbeitswerte[LAST_X] = x[j];
    }
    return Mit_Erddruck(
        *this, typ,
        [&](Nachweis_Eintrag*) {
          for (size_t j = 0; j < P.size(); ++j)
            Add_Lastfall_Nachweis_Lastkollektiv(typ, get(), 0, 0, 2 + static_cast<int>(j), 0, LFA_LINIENLAST, 1.5,
                                                1.0, &p->Flaechenlasten[j], 101 + static_cast<int>(j), nullptr);
        },
        &alle);
  }
  // The base loads without the parts of `ohne` (bit j: part j), by hand:
  // each part is 1.5 P at x, its moment about the base's centre 1.5 P (x - b/2).
  Sohlfugen_Last Ohne(std::uint64_t ohne) const {
    Sohlfugen_Last s = alle;
    for (size_t j = 0; j < P.size(); ++j)
      if (ohne >> j & 1) {
        s.V -= 1.5 * P[j];
        s.M_x -= 1.5 * P[j] * 0.01 * (x[j] - b2());
      }
    return s;
  }
  // The smallest ratio over all 2^m arrangements, and the arrangement.
  std::pair<double, std::uint64_t> Brute_Force() const {
    std::pair<double, std::uint64_t> worst{quote_von(alle), 0};
    for (std::uint64_t ohne = 1; ohne < (std::uint64_t{1} << P.size()); ++ohne) {
      const double r = quote_von(Ohne(ohne));
      if (r < worst.first) worst = {r, ohne};
    }
    return worst;
  }
};

}  // namespace

// Any number of helping parts takes its worst arrangement, checked against
// all 2^m arrangements enumerated here. Seven, nine and twelve split loads,
// some lifting (negative weights), under a ratio of the bearing
// capacity's form (b'^2 / V with b' = b - 2|M|/V: it rises and falls with
// V and falls with |M|, and its regions "ratio >= c" are not convex, so
// the worst need not lie at a corner of the arrangements' hull); fourteen
// under the eccentricity's ratio V/|M|. Neither worst is all parts out or
// all in. The search computes far fewer ratios than the 4096 arrangements
// of twelve parts.
TEST_F(Teile, TheWorstArrangementOfSevenTwelveAndFourteenParts) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.sohldruck_tabelle = Fake_Tabelle_Funktion;
  Install_Fundament_Pruefungen(&fakes);
  struct Fall {
    int m;
    bool ausmitte;
  };
  for (const Fall f : {Fall{7, false}, Fall{9, false}, Fall{12, false}, Fall{14, true}}) {
    SCOPED_TRACE(f.m);
    std::vector<double> P, x;
    for (int j = 0; j < f.m; ++j) {
      P.push_back((10.0 + 7.0 * j + (j * j) % 5) * (j % 4 == 1 ? -0.5 : 1.0));
      x.push_back(30.0 + 37.0 * ((j * 5) % f.m));  // across the base, on both sides of its centre
    }
    Nachweis_Eintrag* e = Mit_Teilen(401, P, x);
    if (f.ausmitte) {
      quote_von = [](const Sohlfugen_Last& s) { return s.V / std::max(std::fabs(s.M_x), 1e-9); };
    } else {
      b_teile = 2.0 * b2() * 0.01;
      quote_von = [](const Sohlfugen_Last& s) {
        const double b = s.V > 0.0 ? b_teile - 2.0 * std::fabs(s.M_x) / s.V : 0.0;
        return b > 0.0 ? 500.0 * b * b / s.V : 0.0;
      };
    }
    const auto [worst, ohne] = Brute_Force();
    ASSERT_NE(ohne, 0u);
    ASSERT_NE(ohne, (std::uint64_t{1} << f.m) - 1);
    bewertungen = 0;
    Run_Standsicherheit_Nachweis(nullptr, 401, get());
    EXPECT_NEAR(quote_von(e->sohllasten[0]), worst, 1e-9);
    if (f.m == 12) EXPECT_LT(bewertungen, 1000);
    // The loads kept are those of the arrangement the record names.
    const Sohlfugen_Last genannt = Ohne(e->lastkollektive[0].ohne_fersenanteil);
    EXPECT_NEAR(genannt.V, e->sohllasten[0].V, 1e-9);
    EXPECT_NEAR(genannt.M_x, e->sohllasten[0].M_x, 1e-9);
    Free_Nachweis_Ergebnis(get(), 401);
  }
}

// A check that cannot be carried out without a part (the table method's
// prerequisites fail, its ratio 0, though the pressure it would print is
// lower) takes the combination without it, and the note gives that reason,
// not a worse check; a part whose absence only lowers the ratio keeps the
// old reason.
TEST_F(Teile, TheNoteSaysWhyAPartIsLeftOut) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.sohldruck_tabelle = Fake_Tabelle_Funktion;
  fakes.grundbruch = [](FILE*, int, Fundament_Daten*, int n, const Sohlfugen_Last* S, const Sohlfugen_Last*,
                        const Kombination_Sicherheiten*, const double*, Grundbruch_Optionen*, int, double* r) {
    for (int i = 0; i < n; ++i) r[i] = quote_von(S[i]);
    return 0;
  };
  Install_Fundament_Pruefungen(&fakes);
  struct Fall {
    int typ;
    bool ausserhalb;  // without the load's weight the ratio is 0, else only lower
    const char* grund;
  };
  const Fall faelle[] = {
      {401, true, "ohne ihn sind die Voraussetzungen der Regelfallbemessung nicht gegeben."},
      {401, false, "ohne ihn ist der Sohldruck ungünstiger."},
      {405, true, "ohne ihn kann der Grundbruch nicht nachgewiesen werden."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grund);
    Mit_Teilen(f.typ, {}, {});
    v_grenze = alle.V + 1.0;  // the wall alone, and with the load's 1.5 x 40 = 60
    Free_Nachweis_Ergebnis(get(), f.typ);
    quote_von = f.ausserhalb ? +[](const Sohlfugen_Last& s) { return s.V < v_grenze ? 0.0 : 2.0; }
                             : +[](const Sohlfugen_Last& s) { return s.V < v_grenze ? 1.5 : 2.0; };
    Nachweis_Eintrag* e = Mit_Teilen(f.typ, {40.0}, {b2()});
    zktest::Scratch_File l;
    Run_Standsicherheit_Nachweis(l.fp, f.typ, get());
    EXPECT_EQ(e->lastkollektive[0].ohne_fersenanteil, 1u);
    const std::string t = l.contents();
    EXPECT_NE(t.find(std::string("LK 1 ohne den Anteil auf der Ferse\316_ von Lf101 (Last 1) - ") + f.grund),
              std::string::npos)
        << t;
    Free_Nachweis_Ergebnis(get(), f.typ);
  }
}

// A variable stem load pushing towards the soil (Py +30, Pz 150, factor
// 1.5): its horizontal part helps sliding (the fake's ratio 2 + H_y/100
// falls as the thrust towards the air side grows), so the combination is
// taken without it, H_y 45 lower (1.5 x 30), and the vertical part, on which
// the ratio does not depend, stays.
TEST_F(Lauf, AHorizontalPartTowardsTheSoilIsTriedWithout) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.gleiten = Fake_Gleiten_Funktion;
  Install_Fundament_Pruefungen(&fakes);
  quote_von = [](const Sohlfugen_Last& s) { return 2.0 + s.H_y / 100.0; };
  Resize_Linienlasten(1, &p->Linienlasten);
  p->Anzahl_Linienlasten = 1;
  WSM_Linienlast& s = p->Linienlasten[0];
  Init_Linienlast(&s);
  std::snprintf(s.Name, LAST_NAME, "Kopf");
  s.Lasttyp = 1, s.Py = 30.0, s.Pz = 150.0, s.Angriff_y = 100.0, s.Angriff_z = -300.0;
  Sohlfugen_Last mit{};
  Nachweis_Eintrag* e = Mit_Erddruck(
      *this, 434,
      [&](Nachweis_Eintrag*) {
        Add_Lastfall_Nachweis_Lastkollektiv(434, get(), 0, 0, 2, 0, LFA_FLAECHENLAST, 1.5, 1.0, &s, 201, nullptr);
      },
      &mit);
  Run_Standsicherheit_Nachweis(liste.fp, 434, get());
  EXPECT_NEAR(e->sohllasten[0].H_y, mit.H_y - 45.0, 1e-9);
  EXPECT_NEAR(e->sohllasten[0].V, mit.V, 1e-9);
  // Its moment about the base goes with it: -(1.5 x 30) x (-3.00 m) = +135 less.
  EXPECT_NEAR(e->sohllasten[0].M_x, mit.M_x - 135.0, 1e-9);
  EXPECT_EQ(e->lastkollektive[0].ohne_horizontalanteil, 1u);
  EXPECT_EQ(e->lastkollektive[0].ohne_vertikalanteil, 0u);
  const std::string t = liste.contents();
  EXPECT_NE(t.find("LK 1 ohne Horizontalanteil\316_ von Lf201 (Kopf) - ohne ihn ist das Gleiten ungünstiger."),
            std::string::npos)
      << t;
}

// Settlement and tilt each take their own worst arrangement: a split load
// whose moment halves the wall's raises the settlement (V/1000) and lowers
// the tilt (|M|/1000). The check gets the combination twice under number 1:
// with the load (the settlement's loads, kept in the entry) and without it
// (the tilt's, twice the moment), and the list names what the tilt's row
// leaves out.
TEST_F(Teile, SettlementAndTiltEachTakeTheirWorstArrangement) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.setzung = Fake_Setzung_Mass;
  Install_Fundament_Pruefungen(&fakes);
  setzungslaeufe.clear();
  Mit_Teilen(436, {}, {});
  const Sohlfugen_Last ohne_last = alle;
  Free_Nachweis_Ergebnis(get(), 436);
  ASSERT_GT(std::fabs(ohne_last.M_x), 1.0);
  // 1.5 x 40 x 0.01 (x - b/2) = -M/2
  const double x_last = b2() - ohne_last.M_x / 2.0 / (1.5 * 40.0 * 0.01);
  Nachweis_Eintrag* e = Mit_Teilen(436, {40.0}, {x_last});
  EXPECT_NEAR(alle.M_x, ohne_last.M_x / 2.0, 1e-9);
  Run_Standsicherheit_Nachweis(liste.fp, 436, get());
  ASSERT_EQ(setzungslaeufe.size(), 2u);
  for (const Setzungslauf& l : setzungslaeufe) {
    SCOPED_TRACE(l.liste);
    ASSERT_EQ(l.zeilen.size(), 2u);
    EXPECT_EQ(l.nummern, (std::vector<int>{1, 1}));
    EXPECT_NEAR(l.zeilen[0].V, alle.V, 1e-9);
    EXPECT_NEAR(l.zeilen[1].V, ohne_last.V, 1e-9);
    EXPECT_NEAR(l.zeilen[1].M_x, ohne_last.M_x, 1e-9);
  }
  EXPECT_NEAR(e->sohllasten[0].V, alle.V, 1e-9);
  EXPECT_EQ(e->lastkollektive[0].ohne_fersenanteil, 0u);
  // The combination's ratio is the worse of its rows.
  EXPECT_NEAR(e->ergebnis[0], std::min(1000.0 / alle.V, 1000.0 / std::fabs(ohne_last.M_x)), 1e-12);
  const std::string t = liste.contents();
  EXPECT_NE(t.find("LK 1 ohne den Anteil auf der Ferse\316_ von Lf101 (Last 1) - ohne ihn ist die Schiefstellung "
                   "ungünstiger."),
            std::string::npos)
      << t;
}

// The governing combination (1: its tilt 1.2 exceeds the limit, ratio
// 1/1.2) is listed together with the one of the largest settlement (2: 1.1
// over its limit, though its ratio 1/1.1 does not govern), so that the
// list's summary and the register, which take the largest of the rows
// listed, show the settlement exceeded; 3 (0.3, 0.2) is worst by neither.
// Without a list the silent run takes every combination alone.
TEST_F(Lauf, TheLargestSettlementAndTiltAreListedBesideTheGoverningCombination) {
  Fundament_Pruefungen fakes = FAKES;
  fakes.setzung = Fake_Setzung_Je_Lk;
  Install_Fundament_Pruefungen(&fakes);
  setzungslaeufe.clear();
  Nachweis_Eintrag* e = Eintrag(436, 3);
  Run_Standsicherheit_Nachweis(liste.fp, 436, get());
  std::vector<std::vector<int>> gelistet;
  for (const Setzungslauf& l : setzungslaeufe)
    if (l.liste) gelistet.push_back(l.nummern);
  EXPECT_EQ(gelistet, (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_NEAR(e->ergebnis[0], 1.0 / 1.2, 1e-12);
  EXPECT_NEAR(e->ergebnis[1], 1.0 / 1.1, 1e-12);
  EXPECT_NEAR(e->ergebnis[2], 1.0 / 0.3, 1e-12);
}

// A load in front of the toe rests on the toe, which the lists call the
// front spur; a load behind the wall on the heel.
TEST_F(Lauf, TheNoteNamesWhereTheLeftOutWeightRests) {
  Last(0, 0.0, 100.0, 1);
  Last(1, 0.0, -1.0, 0);
  Lastkollektiv_Satz lk{};
  lk.ohne_fersenanteil = 3;
  Anteil_Hinweis(liste.fp, get(), 401, lk, 0);
  const std::string t = liste.contents();
  EXPECT_NE(t.find("LK 1 ohne den Anteil auf dem vorderen Sporn\316_ von Lf101 (Last 1)"), std::string::npos) << t;
  EXPECT_NE(t.find("LK 1 ohne den Anteil auf der Ferse\316_ von Lf102 (Last 2)"), std::string::npos) << t;
}
