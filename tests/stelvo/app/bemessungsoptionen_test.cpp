// The design-options sheet driven through the headless script, its store and
// the load-type conversion of a concrete-code change.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/aeussere_seite.h"
#include "stelvo/app/bemessungsoptionen.h"
#include "stelvo/app/boeschungsbruch_seite.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/normwechsel.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/projekt/werkstoff_uebergabe.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_block.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "support/annex_fixture.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"
#include "stelvo/app/projekt_blatt_test.h"
#include "stelvo/app/klemmen.h"

namespace {

Bemessungsoptionen_Arbeitskopie& kopie() { return Bemessungsoptionen_Arbeitskopie_Global(); }

class Bemessung : public Projekt_Blatt_Test {
 protected:
  // Every case starts from the sheet as at the program's start.
  void SetUp() override {
    Projekt_Blatt_Test::SetUp();
    Reset_Bemessungsoptionen_Arbeitskopie();
    Reset_Bemessungsoptionen_Lauf();
  }
  static std::string shot(const char* name) { return zktest::screenshot_path("bemessungsoptionen", name); }
  // The project as the project file writes it.
  std::string file_text() {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&buffer, &size);
    EXPECT_EQ(Write_Projekt_INP(fp, &p), 0);
    std::fclose(fp);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
  }
  void add_loads(int area_type, int line_type) {
    p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p.Flaechenlasten);
    Init_Flaechenlast(&p.Flaechenlasten[0]);
    p.Flaechenlasten[0].Lasttyp = area_type;
    std::strcpy(p.Flaechenlasten[0].Lasttyp_Name, "alt");
    p.Anzahl_Linienlasten = Resize_Linienlasten(1, &p.Linienlasten);
    Init_Linienlast(&p.Linienlasten[0]);
    p.Linienlasten[0].Lasttyp = line_type;
    std::strcpy(p.Linienlasten[0].Lasttyp_Name, "alt");
  }
};

TEST(BemessungLimits, ChangeCallbacksClampTheirFields) {
  struct Case {
    void (*limit)(int, double*);
    double in, out;
  } cases[] = {
      {Limit_Bettungsmodul, 2.0, 3.0},        {Limit_Bettungsmodul, 3.0, 3.0},
      {Limit_Bettungsmodul, 3.5, 3.5},        {Limit_Faktor_0_1, 1.2, 1.0},
      {Limit_Faktor_0_1, -0.1, 0.0},          {Limit_Faktor_0_1, 0.4, 0.4},
      {Limit_Ausbreitungswinkel, 60, 45},     {Limit_Ausbreitungswinkel, 20, 30},
      {Limit_Ausbreitungswinkel, 33, 33},     {Limit_Positiv_Sonst_10, 0.0, 10},
      {Limit_Positiv_Sonst_10, -4, 10},       {Limit_Positiv_Sonst_10, 0.1, 10},
      {Limit_Positiv_Sonst_10, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    double v = c.in;
    c.limit(0, &v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

// Type indices and names after a change of code; the names are those of the
// new code's list (code 0, 1, 3: ständig, veränd., Sonderl., Verdicht).
TEST_F(Bemessung, LoadTypesFollowTheCodeChange) {
  struct Case {
    int from, to, area_type, line_type, area_after, line_after;
    const char* area_name;  // nullptr: the old name stays
  } cases[] = {
      {2, 1, 2, 4, 1, 3, "veränd."},  // TS becomes veränd., Verdicht moves down
      {2, 3, 3, 1, 2, 1, "Sonderl."},  // Außerg. becomes Sonderl., UDL stays veränd.
      {2, 0, 0, 2, 0, 1, "ständig"},
      {1, 0, 2, 3, 2, 3, "Sonderl."},
      {3, 0, 1, 0, 1, 0, "veränd."},
      {0, 1, 2, 3, 2, 3, nullptr},
      {1, 3, 2, 1, 2, 1, nullptr},
  };
  for (const Case& c : cases) {
    add_loads(c.area_type, c.line_type);
    Konvertiere_Lasttypen(&p, c.from, c.to);
    EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, c.area_after) << c.from << "->" << c.to;
    EXPECT_EQ(p.Linienlasten[0].Lasttyp, c.line_after) << c.from << "->" << c.to;
    const std::string name = p.Flaechenlasten[0].Lasttyp_Name;
    if (c.area_name)
      EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.area_name) << c.from << "->" << c.to;
    else
      EXPECT_EQ(name, "alt");
  }
}

TEST_F(Bemessung, WarningAnswersPerChoice) {
  EXPECT_EQ(Ask_Normwechsel(1, 3), 1);  // no sheet: the script is empty
  EXPECT_EQ(Ask_Normwechsel(3, 1), 1);
  zktest::load_script("sheet \"WARNUNG\"\nscreenshot " + shot("warnung.png") + "\nbutton 8\n");
  EXPECT_EQ(Ask_Normwechsel(2, 0), 1);
  zktest::load_script("sheet \"WARNUNG\"\nbutton 9\n");
  EXPECT_EQ(Ask_Normwechsel(0, 1), 0);
  zktest::load_script("sheet \"WARNUNG\"\nclick 300 306\nbutton 8\n");
  EXPECT_EQ(Ask_Normwechsel(1, 0), 0);
}

// Page 3 lies at screen = view + (28, 82): "Fundamentplatte" at (58, 124),
// "allgemeine Nachweisoptionen" at (168, 186).
const char* kInnereEdits =
    "button 10003\n"
    "click 58 124\n"      // Fundamentplatte on: its options and the general options enabled
    "click 58 208\n"      // Berechnung der Verformungen
    "click 58 292\n"      // area loads only together
    "click 58 388\n"      // dead loads unfavourable (only shown from code 1 on)
    "click 168 186\n"
    "sheet \"NACHWEISOPTIONEN\"\n"
    "screenshot SUB\n"
    "click 360 RISS\n"     // crack check "nach Schießl": third of four radios, second of three
    "button 8\n";

std::string with_shot(std::string script, const std::string& path, const char* riss_y = "281") {
  script.replace(script.find("SUB"), 3, path);
  return script.replace(script.find("RISS"), 4, riss_y);
}

TEST_F(Bemessung, InternalStabilityCancelLeavesTheProjectAlone) {
  p.Stahlbetonnorm = 3;
  p.Bemessung_Bauteile = 0;
  const std::string before = file_text();
  zktest::load_script(with_shot(kInnereEdits, shot("nachweisoptionen.png")) + "screenshot " + shot("innere.png") +
                      "\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(file_text(), before);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);
}

TEST_F(Bemessung, InternalStabilityOkStores) {
  struct Case {
    int code, dead_load_bit;
  } cases[] = {{3, 1}, {0, 0}};  // the dead-load box exists from code 1 on
  for (const Case& c : cases) {
    Free_Projekt_Listen(&p);
    Init_Projekt(&p);
    p.Stahlbetonnorm = c.code;
    p.Bemessung_Bauteile = 0, p.Verformungen_berechnen = 0, p.Erddruck_Optionen = 0, p.Rissnachweis_Verfahren = 1;
    p.Werkstoffe.Betonklasse = -1;
    Reset_Hauptschirm_Zustand();
    zktest::load_script(with_shot(kInnereEdits, shot(c.code ? "nachweisoptionen_neu.png" : "nachweisoptionen_alt.png"),
                                  c.code ? "281" : "305") +
                        "button 8\n");
    Edit_Bemessungsoptionen(&p);
    EXPECT_EQ(p.Bemessung_Bauteile, 2);
    EXPECT_EQ(p.Verformungen_berechnen, 1);
    EXPECT_EQ(p.Erddruck_Optionen, 4 | c.dead_load_bit << 4);
    EXPECT_EQ(p.Rissnachweis_Verfahren, 2);
    EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
    EXPECT_NE(p.Werkstoffe.Betonklasse, -1);  // the material record was rebuilt
  }
}

// Cancel on "NACHWEISOPTIONEN" drops the crack method chosen there; the
// outer OK then stores the method the project had.
TEST_F(Bemessung, CheckOptionsCancelDropsTheChoice) {
  p.Stahlbetonnorm = 3;
  p.Bemessung_Bauteile = 0, p.Rissnachweis_Verfahren = 1;
  std::string script = with_shot(kInnereEdits, shot("nachweisoptionen_abbruch.png"));
  script.replace(script.rfind("button 8\n"), 9, "button 9\n");
  zktest::load_script(script + "button 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Bemessung_Bauteile, 2);  // the outer edits are stored
  EXPECT_EQ(p.Rissnachweis_Verfahren, 1);
}

// The keyboard alone on page 3: Tab and Shift+Tab move the framed focus
// through the check boxes (round from the first to the last), the space bar
// ticks the focused one, the general options' tab that the base slab's box
// enables is in the walk and opens its sub-sheet, Enter is OK.
TEST_F(Bemessung, TabAndSpaceWorkThePageWithoutTheMouse) {
  p.Stahlbetonnorm = 3;
  p.Bemessung_Bauteile = 0, p.Verformungen_berechnen = 0, p.Erddruck_Optionen = 0, p.Berechnungsschalter = 0;
  zktest::load_script("button 10003\n"
                      "key Tab\nkey Tab\nkey Tab\n"  // Fundamentplatte, Wand, Berechnung der Verformungen
                      "screenshot " + shot("tab_fokus.png") + "\n"
                      "key Space\n"
                      "key Shift+Tab\nkey Shift+Tab\nkey Shift+Tab\n"  // Wand, Fundamentplatte, round to the dead loads
                      "key Space\n"
                      "key Tab\nkey Space\n"  // Fundamentplatte on: its options and the general options' tab
                      "key Tab\nkey Tab\nkey Tab\n"  // its options, Wand, the general options
                      "screenshot " + shot("tab_fokus_reiter.png") + "\n"
                      "key Space\n"
                      "sheet \"NACHWEISOPTIONEN\"\n"
                      "button 8\n"
                      "key Enter\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Verformungen_berechnen, 1);
  EXPECT_EQ(p.Erddruck_Optionen, 1 << 4);  // all dead loads unfavourable
  EXPECT_EQ(p.Bemessung_Bauteile, 2);      // the base slab
  EXPECT_EQ(p.Berechnungsschalter, 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
  // Esc still cancels.
  zktest::load_script("button 10003\nkey Tab\nkey Space\nkey Esc\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Bemessung_Bauteile, 2);
}

// Load and store without a sheet: shown units back to stored units, values
// whose shown form did not change kept exactly, the rules of the store.
TEST_F(Bemessung, StoreConvertsAndKeepsUnchangedValues) {
  p.Frei_fck = 25000.0, p.Frei_eps_c2 = 0.0021, p.Frei_Es = 200000000.0, p.Bettungsmodul = 12345.6789;
  p.Erhoehungsfaktor_Sohldruck = 1.234;
  p.Grundbaunorm = 1, p.Grundbruch_Bezugsgroesse = 3;
  p.Schiefstellung_zul = 120.0;
  p.Grundwasser_Optionen = 1, p.Nachweis_Schalter = 0x81;
  Load_Bemessungsoptionen(&p);
  EXPECT_EQ(kopie().Frei_fck, 25.0);
  EXPECT_NEAR(kopie().Frei_eps_c2, 2.1, 1e-12);
  EXPECT_NEAR(kopie().Bettungsmodul, 12.3456789, 1e-12);
  EXPECT_EQ(kopie().Erhoehung_Prozent, 23.0);  // round(23.4)
  EXPECT_EQ(kopie().Stroemungsdruck, 0);        // bit 1 of the groundwater word
  EXPECT_EQ(kopie().Nachweis_Schalter[7], 1);
  kopie().Raster_y = 7.9, kopie().Raster_z = 3.2;
  kopie().Stroemungsdruck = 1;
  kopie().Frei_fyk = 550.0;  // MN/m2
  Store_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Frei_fck, 25000.0);
  EXPECT_EQ(p.Frei_eps_c2, 0.0021);
  EXPECT_EQ(p.Frei_Es, 200000000.0);
  EXPECT_EQ(p.Bettungsmodul, 12345.6789);
  EXPECT_EQ(p.Erhoehungsfaktor_Sohldruck, 1.234);
  EXPECT_EQ(p.Frei_fyk, 550000.0);
  EXPECT_EQ(p.Grundbruch_Bezugsgroesse, 1);  // forced under DIN 1054:2005
  EXPECT_EQ(p.Schiefstellung_zul, 90.0);     // clamped also without its page
  EXPECT_EQ(p.Gleitkreis.Raster_y, 7);
  EXPECT_EQ(p.Gleitkreis.Raster_z, 3);
  EXPECT_EQ(p.Grundwasser_Optionen, 3);  // bit 0 kept, bit 1 set
  EXPECT_EQ(p.Nachweis_Schalter, 0x81);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);

  kopie().Erhoehung_Prozent = 30.0;
  kopie().Bettungsmodul = 20.0;
  kopie().Schiefstellung_zul = -3.0;
  Store_Bemessungsoptionen(&p);
  EXPECT_DOUBLE_EQ(p.Erhoehungsfaktor_Sohldruck, 1.30);
  EXPECT_DOUBLE_EQ(p.Bettungsmodul, 20000.0);
  EXPECT_EQ(p.Schiefstellung_zul, 0.0);
}

// Page 1: concrete codes at screen (140, 122), (140, 140), (140, 158) for
// 0, 1, 3; geotechnical codes at (140, 212), (140, 230), (140, 248).
TEST_F(Bemessung, CodesCoupleAndGradesFollow) {
  p.Stahlbetonnorm = 0, p.Grundbaunorm = 0, p.Betonklasse_DIN1045 = 7, p.Stahlsorte_DIN1045 = 2;
  zktest::load_script("button 10001\nscreenshot " + shot("normen_alt.png") + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Betonklasse_DIN1045, 4);  // shown as "B55", the last of the five
  EXPECT_EQ(p.Stahlbetonnorm, 0);

  zktest::load_script("button 10001\nclick 140 248\n"  // DIN EN 1997-1: code 0 becomes 1 at the next drawing
                      "screenshot " + shot("normen.png") + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Grundbaunorm, 2);
  EXPECT_EQ(p.Stahlbetonnorm, 1);
}

// The passive methods on page 1 (screen = view + (28, 82)), two to a row
// from view (440, 190): every method the earth-pressure library computes can
// be chosen, the record's default 2 at screen (468, 290) and 3 at (628, 290).
TEST_F(Bemessung, EveryPassiveMethodCanBeChosen) {
  p.Passiv_Optionen = 1 | 2, p.Passiv_Verfahren = 0;
  zktest::load_script("button 10001\nclick 472 295\nscreenshot " + shot("passiv_verfahren.png") + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Passiv_Verfahren, 2);
  zktest::load_script("button 10001\nclick 632 295\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Passiv_Verfahren, 3);
}

// The pictures beside the free grades (screen 210 384 and 388 384) open the
// curve sheets on the working copy; what they confirm is the project's after
// OK. The concrete sheet shows and computes moduli in MN/m2 (DIN 1045-1,
// fck 25: Ecm = 0.875 x 9500 x 33^(1/3) = 26662.6), the project keeps kN/m2.
TEST_F(Bemessung, FreeMaterialCurvesReachTheProject) {
  p.Stahlbetonnorm = 1, p.Grundbaunorm = 0, p.Betonklasse = 20, p.Stahlsorte = 5;
  p.Frei_fck = 25000.0, p.Frei_eps_c2 = -0.002, p.Frei_Ecm = 3e7, p.Frei_fyk = 500000.0;
  // The first opening sets the module's code family; with the family 2 the
  // concrete sheet (centre 430, 317) shows the fctm rows and is 314 high.
  zktest::load_script("button 9\n");
  Edit_Bemessungsoptionen(&p);
  Set_Stbem_Code_Family(2);
  zktest::load_script("button 10001\nscreenshot " + shot("freie_materialien.png") + "\nclick 210 384\n"
                      "click 220 323\n"                              // compute Ecm
                      "click 306 264\ntype \"2.2\"\nkey Enter\n"  // eps_c2 as a magnitude
                      "screenshot " + shot("kennlinie_beton.png") + "\nbutton 13\n"
                      "click 388 384\nclick 306 280\ntype \"550\"\nkey Enter\n"
                      "screenshot " + shot("kennlinie_stahl.png") + "\nbutton 13\n"
                      "click 388 384\nclick 306 280\ntype \"600\"\nkey Enter\nbutton 11\n"  // cancelled
                      "button 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_NEAR(kopie().Frei_Ecm, 26662.6e3, 100.0);
  EXPECT_NEAR(p.Frei_Ecm, 26662.6e3, 100.0);
  EXPECT_NEAR(p.Frei_eps_c2, -0.0022, 1e-12);
  EXPECT_EQ(p.Frei_fck, 25000.0);
  EXPECT_EQ(p.Frei_fyk, 550000.0);
}

// Under DIN EN 1997-1 the button "Parameter" opens the edition dialog on the
// sheet's working copy of the project's partial safety factors: the project
// takes the edited set only when the sheet is confirmed.
TEST_F(Bemessung, PartialSafetyFactorsOfDinEn1997) {
  p.Stahlbetonnorm = 1, p.Grundbaunorm = 2;
  p.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3] = 1.5;  // GEO-2 gamma_G, BS-P; 1.35 by default
  const std::string script = "button 10001\nclick 190 301\nbutton 1000\nscreenshot " + shot("tsb_dialog.png") +
                             "\nclick 400 148\nbutton 200\n";  // the restore link
  zktest::load_script(script + "button 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3], 1.5);
  zktest::load_script(script + "button 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3], 1.35);
  EXPECT_EQ(p.Teilsicherheitsbeiwerte.Anzeige_Maske, TSB_MASKE_PROJEKT);
}

// A concrete-code change with loads: refused, cancelled, confirmed.
TEST_F(Bemessung, CodeChangeWithLoads) {
  p.Stahlbetonnorm = 0, p.Grundbaunorm = 0;
  add_loads(2, 3);
  const std::string before = file_text();
  // Refused: the sheet stays open; its cancel then discards everything.
  zktest::load_script("button 10001\nclick 140 140\nbutton 8\nsheet \"WARNUNG\"\nclick 300 306\nbutton 8\n"
                      "click 140 140\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(file_text(), before);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);
  // Refused, the old code chosen again: OK stores without a warning.
  zktest::load_script("button 10001\nclick 140 140\nbutton 8\nsheet \"WARNUNG\"\nclick 300 306\nbutton 8\n"
                      "click 140 122\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Stahlbetonnorm, 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
  // Between the two newer codes: no warning, nothing converted.
  p.Stahlbetonnorm = 1;
  zktest::load_script("button 10001\nclick 140 158\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Stahlbetonnorm, 3);
  EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, 2);
  EXPECT_STREQ(p.Flaechenlasten[0].Lasttyp_Name, "alt");
}

// A project read with code 2 (five load types) changed to DIN 1045-1.
TEST_F(Bemessung, ConversionFromCodeTwo) {
  p.Stahlbetonnorm = 2, p.Grundbaunorm = 0;
  add_loads(2, 4);  // TS and Verdicht
  zktest::load_script("button 10001\nclick 140 140\nbutton 8\nsheet \"WARNUNG\"\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Stahlbetonnorm, 1);
  EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, 1);
  EXPECT_EQ(p.Linienlasten[0].Lasttyp, 3);
  EXPECT_EQ(std::string(p.Flaechenlasten[0].Lasttyp_Name).substr(0, 7), "veränd.");
  EXPECT_EQ(std::string(p.Linienlasten[0].Lasttyp_Name).substr(0, 8), "Verdicht");
}

// Page 2 at screen = view + (28, 82): approach 6 of the internal stability
// at (150, 212), its F field at (176, 234).
TEST_F(Bemessung, EarthPressurePage) {
  p.Nachweis_Schalter = 0x0c;  // overturning and sliding: only their factor rows open
  p.Erddruckansatz_innen = 3, p.Faktor_F_innen = 0.5, p.Lagerposition = 2;
  zktest::load_script("button 10002\n"
                      "click 150 212\n"              // F x E_a + (1 - F) x E_0: the F field opens
                      "click 176 234\nedit 1.2\n"   // becomes 1
                      "click 520 336\n"              // bearing at the end of the rear heel
                      "click 58 262\n"               // trapezoidal redistribution
                      "screenshot " + shot("erddruck.png") + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Erddruckansatz_innen, 6);
  EXPECT_EQ(p.Faktor_F_innen, 1.0);
  EXPECT_EQ(p.Lagerposition, 3);
  EXPECT_EQ(p.Erddruck_Optionen & 1, 1);
}

// The slip-circle page lies at screen = view + (28, 82).
TEST_F(Bemessung, SlipCirclePage) {
  p.Gleitkreis.Gleitkreis_Optionen = 0;
  p.Gleitkreis.Z1_Quelle = 0, p.Gleitkreis.Radiusvariation = 3;
  p.Schiefstellung_zul = 120.0;
  zktest::load_script("button 10005\nscreenshot " + shot("boeschungsbruch_aus.png") +
                      "\nclick 58 102\n"            // the search on
                      "screenshot " + shot("boeschungsbruch_z2.png") + "\n"
                      "click 283 174\nedit 0\n"     // slice width 0 becomes 10
                      "click 343 280\nedit 7.9\n"   // grid count in y
                      "click 313 536\nedit -5\n"    // radius step becomes 10
                      "click 150 376\n"              // between Z1 and Z2
                      "click 400 462\n"              // Z1 the rear lower end of the heel
                      "screenshot " + shot("boeschungsbruch.png") + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  const WSM_Gleitkreis_Vorgaben& g = p.Gleitkreis;
  EXPECT_EQ(g.Gleitkreis_Optionen, 1);
  EXPECT_EQ(g.Lamellenbreite_max, 10.0);
  EXPECT_EQ(g.Raster_y, 7);
  EXPECT_EQ(g.dr_min, 10.0);
  EXPECT_EQ(g.Radiusvariation, 2);
  EXPECT_EQ(g.Z1_Quelle, 2);
  // Default dimensions: heel end 190 cm behind the stem's back, 410 cm below its top.
  EXPECT_EQ(g.Z1_y, 190.0);
  EXPECT_EQ(g.Z1_z, 410.0);
  EXPECT_EQ(p.Schiefstellung_zul, 90.0);
  // Switched on, the search got what it needs: 10 grid points in z, centres
  // from the toe's front (d7 + d8 + d9 = 160 cm before the stem's back) to
  // the heel's end, from the head up by the wall's height of 410 cm.
  EXPECT_EQ(g.Raster_z, 10);
  EXPECT_EQ(g.y_von, -160.0);
  EXPECT_EQ(g.y_bis, 190.0);
  EXPECT_EQ(g.z_von, -410.0);
  EXPECT_EQ(g.z_bis, 0.0);
}

TEST_F(Bemessung, SheetOutlineCorners) {
  double y[8], z[8];
  Calc_Blatt_Wandumriss(p.Geometrie, y, z);
  EXPECT_EQ(y[4], 0.0);
  EXPECT_EQ(z[4], 0.0);
  EXPECT_EQ(y[7], 190.0);
  EXPECT_EQ(z[7], 410.0);
  EXPECT_LT(y[0], 0.0);  // the toe lies in front of the stem
  EXPECT_EQ(z[0], 410.0);
}

}  // namespace

namespace {

// Page 4: the bits that the way of checking fixes, applied before drawing.
TEST_F(Bemessung, ChecksForcedByTheWayOfChecking) {
  struct Case {
    int fuehrung, quelle, bits, expected;
  } cases[] = {
      // overturning 8, base pressure 64, eccentricity 32 and its copy 16;
      // sliding 4 and displacement 128 with the soil report only.
      {0, 1, 0x03, 0xFC},
      {0, 0, 0xFF, 0x78},
      {1, 0, 0x40, 0xBF},  // everything but the simplified check
      {2, 0, 0x41, 0x71},  // free; the simplified check brings eccentricity
      {2, 0, 0x05, 0x05},
  };
  for (const Case& c : cases) {
    p.Nachweisfuehrung = c.fuehrung, p.Sohldruck_Quelle = c.quelle, p.Nachweis_Schalter = c.bits;
    Load_Bemessungsoptionen(&p);
    Erzwinge_Nachweis_Schalter();
    Store_Bemessungsoptionen(&p);
    EXPECT_EQ(p.Nachweis_Schalter, c.expected) << c.fuehrung << " " << c.quelle << " " << c.bits;
  }
}

// Page 4 at screen = view + (28, 82). The first row of the left column is
// the overturning check under DIN 1054:2005 and DIN EN 1997-1 and the
// bearing capacity under DIN 1054:1976, which alone shows the reference
// quantity ("Scherbeiwerte" at (163, 214)).
TEST_F(Bemessung, ExternalChecksPerGeotechnicalCode) {
  struct Case {
    int code;
    const char* clicks;
    int bits, bezug;
  } cases[] = {
      {0, "click 68 170\nclick 163 214\n", 0x02, 2},
      {1, "click 68 170\nclick 68 192\n", 0x0A, 1},  // the reference quantity forced to "Last"
      {2, "click 68 170\nclick 460 192\n", 0x88, 3},  // second right row: displacement
  };
  for (const Case& c : cases) {
    p.Grundbaunorm = c.code, p.Nachweisfuehrung = 2, p.Nachweis_Schalter = 0, p.Grundbruch_Bezugsgroesse = 3;
    zktest::load_script(std::string("button 10004\n") + c.clicks + "screenshot " +
                        shot(("aeussere_" + std::to_string(c.code) + ".png").c_str()) + "\nbutton 8\n");
    Edit_Bemessungsoptionen(&p);
    EXPECT_EQ(p.Nachweis_Schalter, c.bits) << c.code;
    EXPECT_EQ(p.Grundbruch_Bezugsgroesse, c.bezug) << c.code;
  }
  // Fixed checks do not take clicks: "direkte Bemessung" sets them all.
  p.Grundbaunorm = 1, p.Nachweis_Schalter = 0x40;
  zktest::load_script("button 10004\nclick 497 106\nclick 68 170\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Nachweisfuehrung, 1);
  EXPECT_EQ(p.Nachweis_Schalter, 0xBF);
}

// Under DIN EN 1997-1 the base friction goes under the sliding check, or
// under the displacement check while sliding is off; the given angle is
// bounded to 1 ... 45 with a message.
TEST_F(Bemessung, BaseFrictionGroupAndItsBounds) {
  struct Case {
    int bits;
    const char* radio;  // "Sohlreibungswinkel vorgeben"
    const char* field;
  } cases[] = {
      {0x80, "484 258", "760 258"},
      {0x84, "92 280", "368 280"},
  };
  for (const Case& c : cases) {
    p.Grundbaunorm = 2, p.Nachweisfuehrung = 2, p.Nachweis_Schalter = c.bits;
    p.Sohlflaeche = 0, p.Sohlreibungswinkel = 30.0;
    zktest::load_script(std::string("button 10004\nclick ") + c.radio + "\nclick " + c.field + "\nedit 50\n" +
                        "click 700 520\nstatus \"Der Sohlreibungswinkel darf den Wert 45.0 nicht überschreiten\"\n" +
                        "click " + c.field + "\nedit 0.5\nclick 700 520\n" +
                        "status \"Der Sohlreibungswinkel darf den Wert 1.0 nicht unterschreiten\"\n" +
                        "screenshot " + shot(c.bits == 0x80 ? "sohlreibung_verschiebung.png" : "sohlreibung.png") +
                        "\nbutton 8\n");
    Edit_Bemessungsoptionen(&p);
    EXPECT_EQ(p.Sohlflaeche, 2) << c.bits;
    EXPECT_EQ(p.Sohlreibungswinkel, 1.0) << c.bits;
  }
}

// "Sohlreibungswinkel vorgeben" on a project that never gave the angle
// proposes what the sliding check computes for the base chosen before: the
// default layer has phi = 30, so 2/3 x 30 = 20.0 for the smooth base and
// min(30, 35) = 30.0 for the rough one.
TEST_F(Bemessung, GivenBaseFrictionStartsAtTheComputedAngle) {
  ASSERT_EQ(p.Anzahl_Bodenschichten, 1);
  ASSERT_EQ(p.Bodenschichten[0].Phi, 30.0);
  const struct {
    int before;
    double proposed;
  } cases[] = {{0, 20.0}, {1, 30.0}};
  for (const auto& c : cases) {
    p.Grundbaunorm = 2, p.Nachweisfuehrung = 2, p.Nachweis_Schalter = 0x84;
    p.Sohlflaeche = c.before, p.Sohlreibungswinkel = 0.0;
    zktest::load_script("button 10004\nclick 92 280\nscreenshot " +
                        shot(c.before ? "sohlreibung_vorschlag_rau.png" : "sohlreibung_vorschlag_glatt.png") +
                        "\nbutton 8\n");
    Edit_Bemessungsoptionen(&p);
    EXPECT_EQ(p.Sohlflaeche, 2) << c.before;
    EXPECT_NEAR(p.Sohlreibungswinkel, c.proposed, 1e-9) << c.before;
  }
}

// The layer under the base: of the layers below the excavation d17 (360 cm
// by default), the first whose bottom reaches the underside at H = d1 + d2 +
// d3 (410 cm by default), else the last.
TEST_F(Bemessung, ProposedBaseFrictionTakesTheLayerUnderTheBase) {
  p.Anzahl_Bodenschichten = Resize_Bodenschichten(3, &p.Bodenschichten);
  const double phi[3] = {20.0, 27.0, 40.0};
  for (int i = 0; i < 3; ++i) Init_Bodenschicht(&p.Bodenschichten[i]), p.Bodenschichten[i].Phi = phi[i];
  const struct {
    double bottom[3];
    double smooth, rough;
  } cases[] = {
      {{380.0, 410.0, 9999.0}, 18.0, 27.0},  // the second ends at the underside: 2/3 x 27
      {{380.0, 400.0, 9999.0}, 80.0 / 3.0, 35.0},  // the third reaches it: phi 40, rough at most 35
      {{380.0, 390.0, 400.0}, 80.0 / 3.0, 35.0},  // none reaches it: the last
      {{100.0, 200.0, 300.0}, 0.0, 0.0},  // all above the excavation at 360: no soil under the base
      {{500.0, 600.0, 9999.0}, 40.0 / 3.0, 20.0},  // the first reaches below the base
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 3; ++i) p.Bodenschichten[i].Unterkante = c.bottom[i];
    EXPECT_NEAR(Vorgeschlagener_Sohlreibungswinkel(&p, 0), c.smooth, 1e-9) << c.bottom[0] << " " << c.bottom[1];
    EXPECT_NEAR(Vorgeschlagener_Sohlreibungswinkel(&p, 1), c.rough, 1e-9) << c.bottom[0] << " " << c.bottom[1];
  }
}

TEST_F(Bemessung, SimplifiedCheckBringsEccentricity) {
  p.Grundbaunorm = 0, p.Nachweisfuehrung = 2, p.Nachweis_Schalter = 0;
  zktest::load_script("button 10004\nclick 68 306\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Nachweis_Schalter, 0x70);
}

// The increase of the allowable base pressure: 0 ... 50 %, stored as the
// factor 1 + p / 100, which the project file keeps.
TEST_F(Bemessung, IncreasePercentageSurvivesSaveAndReload) {
  struct Case {
    const char* typed;
    double factor, percent;
    const char* status;
  } cases[] = {
      {"30", 1.30, 30.0, nullptr},
      {"70", 1.50, 50.0, "Erhöhungsfaktor für hohe Bodenfestigkeit darf den Wert 50 nicht überschreiten"},
  };
  // A project as the program holds it: with the member design options.
  p.Stbem_Wand = Create_Stbem_Data();
  p.Stbem_Sohlplatte = Create_Stbem_Data();
  for (const Case& c : cases) {
    p.Grundbaunorm = 0, p.Nachweisfuehrung = 2, p.Nachweis_Schalter = 0x40, p.Sohldruck_Quelle = 0;
    p.Baugrundart = 0, p.Hohe_Bodenfestigkeit = 1, p.Erhoehungsfaktor_Sohldruck = 1.0;
    std::string script = std::string("button 10004\nclick 386 471\nedit ") + c.typed + "\nclick 700 520\n";
    if (c.status) script += std::string("status \"") + c.status + "\"\n";
    zktest::load_script(script + "screenshot " + shot("tabellenverfahren.png") + "\nbutton 8\n");
    Edit_Bemessungsoptionen(&p);
    EXPECT_DOUBLE_EQ(p.Erhoehungsfaktor_Sohldruck, c.factor) << c.typed;

    FILE* fp = zktest::stream_with(file_text());
    WSM_Projekt q;
    Init_Projekt(&q);
    EXPECT_EQ(Read_Projekt_INP(fp, &q), 0);
    std::fclose(fp);
    EXPECT_DOUBLE_EQ(q.Erhoehungsfaktor_Sohldruck, c.factor) << c.typed;
    Load_Bemessungsoptionen(&q);
    EXPECT_EQ(kopie().Erhoehung_Prozent, c.percent) << c.typed;
    Free_Projekt(&q);
  }
  Free_Projekt(&p);
  Init_Projekt(&p);
}

}  // namespace

namespace {

// Under DIN EN 1992-1 the flag button of the annex (screen (234, 158))
// opens the selection; the chosen annex is in force at once, and its load
// factors are in the Eurocode tables (EN 1990 Table A1.2(B): gamma_G,sup
// 1.35; Table A1.1: snow psi_0 0.5 below 1000 m).
TEST_F(Bemessung, AnnexButtonSelectsAndAppliesTheLoadFactors) {
  zktest::use_annex_fixture();
  Activate_NAD("Deutschland");
  p.Stahlbetonnorm = 3, p.Grundbaunorm = 2;
  FactorTables& t = *Get_Factor_Tables();
  t.Eurocode_gamma_sup1_norm[0] = 9.0, t.Eurocode_psi_0[6] = 9.0;
  zktest::load_script("button 10001\nscreenshot " + shot("anhang.png") +
                      "\nclick 234 158\nsheet \"Nationale Anwendungsdokumente\"\nclick 400 288\nbutton 2\n"
                      "button 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_STREQ(Get_Active_NAD_Name(), "\x99sterreich");
  EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[0], 1.35);
  EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[6], 0.5);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);  // the sheet's cancel stores nothing
  Activate_NAD("Deutschland");
  Reset_Factor_Tables();
}

// An annex name too long for its column ends in "..." before the column of
// the earth pressure (the page passes the layout check), and a project of
// the DIN-Fachbericht 102 shows its code chosen in "Bemessungsnorm".
TEST_F(Bemessung, CodesPageShowsLongAnnexNamesAndDinFb102) {
  const zktest::Scratch_Dir scratch("bemop_nad_");
  const std::string& dram = scratch.path();
  ASSERT_EQ(::mkdir((dram + "/NADS").c_str(), 0700), 0);
  const std::string name = "Ein sehr langer Name eines Anwendungsdokuments mit Nachtrag";
  std::FILE* f = std::fopen((dram + "/NADS/1.NAD").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "NAD/Version 1\n\n 1 \xAE%s\xAF 0\n", name.c_str());
  std::fclose(f);
  zktest::use_annex_fixture();
  ::setenv("DRAM", dram.c_str(), 1);
  Activate_NAD(name.c_str());
  ASSERT_STREQ(Get_Active_NAD_Name(), name.c_str());
  p.Stahlbetonnorm = 3, p.Grundbaunorm = 2;
  zktest::load_script("button 10001\nscreenshot " + shot("anhang_lang.png") + "\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_STREQ(Get_Active_NAD_Name(), name.c_str());
  // DIN-Fb 102 (code 2) stays chosen through OK; the radio beside DIN
  // 1045-1 at screen (248, 140) is the one that shows it.
  p.Stahlbetonnorm = 2, p.Grundbaunorm = 1;
  const std::string fb = shot("din_fb_102.png");
  zktest::load_script("button 10001\nscreenshot " + fb + "\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Stahlbetonnorm, 2);
  // The dot of a chosen radio fills its centre: there for DIN-Fb 102, not
  // for DIN 1045-1 at (68, 140).
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(fb, w, h, rgb));
  auto dark = [&](int x, int y) {
    const unsigned c = rgb[static_cast<size_t>(y) * w + x];
    return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 300;
  };
  EXPECT_TRUE(dark(248, 140));
  EXPECT_FALSE(dark(68, 140));
  zktest::use_annex_fixture();
  Activate_NAD("Deutschland");
}

}  // namespace

namespace {

// The member lists number C12/15 ... C100/115 from 6 on and "frei" 34; the
// steels BSt 500 S, (A) and (B) are one entry of them, "frei" 4.
TEST(BemessungWerkstoffe, GradeIndicesOfTheMemberRecords) {
  const int beton[][2] = {{0, 0}, {4, 4}, {5, 6}, {7, 8}, {19, 20}, {20, 34}};
  for (const auto& b : beton) EXPECT_EQ(Stbem_Betonklasse(b[0]), b[1]) << b[0];
  const int stahl[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 4}};
  for (const auto& s : stahl) EXPECT_EQ(Stbem_Stahlsorte(s[0]), s[1]) << s[0];
}

// OK hands the materials to both member records in MN/m2 and per mille;
// cancel leaves them as they were.
TEST_F(Bemessung, MaterialsGoToTheMemberRecordsAtOk) {
  p.Stbem_Wand = Create_Stbem_Data();
  p.Stbem_Sohlplatte = Create_Stbem_Data();
  p.Stahlbetonnorm = 3, p.Betonklasse = 20, p.Stahlsorte = 5, p.Betonklasse_DIN1045 = 2, p.Stahlsorte_DIN1045 = 1;
  p.Frei_fck = 30000.0, p.Frei_eps_c2 = -0.0022, p.Frei_eps_cu = -0.0036, p.Frei_n = 1.8, p.Frei_Ecm = 3.1e7;
  p.Frei_fyk = 450000.0, p.Frei_ftk = 480000.0, p.Frei_eps_uk = 0.05, p.Frei_Es = 2.05e8;
  const STBEM_DATA wand = *p.Stbem_Wand;
  zktest::load_script("button 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(std::memcmp(&wand, p.Stbem_Wand, sizeof wand), 0);

  zktest::load_script("button 8\n");
  Edit_Bemessungsoptionen(&p);
  for (const STBEM_DATA* r : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
    EXPECT_EQ(r->d88_concrete, 2);
    EXPECT_EQ(r->d88_long_steel, 1);
    EXPECT_EQ(r->d88_shear_steel, 1);
    for (int c : {r->d1_concrete, r->ec2_concrete}) EXPECT_EQ(c, 34);
    for (int s : {r->d1_long_steel, r->d1_shear_steel, r->ec2_long_steel, r->ec2_shear_steel}) EXPECT_EQ(s, 4);
    for (double c : {r->d1_fck, r->ec2_fck}) EXPECT_DOUBLE_EQ(c, 30.0);
    for (double e : {r->d1_eps_c2, r->ec2_eps_c2}) EXPECT_DOUBLE_EQ(e, -2.2);
    for (double e : {r->d1_eps_c2u, r->ec2_eps_c2u}) EXPECT_DOUBLE_EQ(e, -3.6);
    for (double n : {r->d1_n, r->ec2_n}) EXPECT_DOUBLE_EQ(n, 1.8);
    for (double e : {r->d1_ecm, r->ec2_ecm}) EXPECT_DOUBLE_EQ(e, 31000.0);
    for (double f : {r->d1_fyk, r->d1_fyk_2, r->ec2_fyk, r->ec2_fyk_2}) EXPECT_DOUBLE_EQ(f, 450.0);
    for (double f : {r->d1_ftk, r->d1_ftk_2, r->ec2_ftk, r->ec2_ftk_2}) EXPECT_DOUBLE_EQ(f, 480.0);
    for (double e : {r->d1_eps_su, r->d1_eps_su_2, r->ec2_eps_su, r->ec2_eps_su_2}) EXPECT_DOUBLE_EQ(e, 50.0);
    for (double e : {r->d1_es, r->d1_es_2, r->ec2_es, r->ec2_es_2}) EXPECT_DOUBLE_EQ(e, 205000.0);
  }
  Free_Projekt(&p);
  Init_Projekt(&p);
}

}  // namespace

// The member design takes a grade of the lists with its own strengths,
// whatever the free curve holds; only the free grade takes the curve. Under
// DIN EN 1992-1-1 (Table 3.1) C30/37 has f_ck = 30 MN/m2, and BSt 500 S
// f_yk = 500 MN/m2; the free curve here says 20 and 450.
TEST(Werkstoffuebergabe, AGradeOfTheListsKeepsItsOwnStrengths) {
  Set_Stbem_Settings_For_Code(3);
  Set_Stbem_Tab_Mask(STBEM_TAB_ALLGEMEIN | STBEM_TAB_EC2);
  struct Fall {
    int beton, stahl;
    double fck, fyk;
    const char* zeile;  // of the printed material table
  } faelle[] = {
      {9, 2, 30.0, 500.0, "f\316\\ck\316r = 30.0 MN/m"},
      {20, 5, 20.0, 450.0, "f\316\\ck\316r = 20.0 MN/m"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.beton);
    Bemessungsoptionen_Arbeitskopie a{};
    a.Betonklasse = f.beton, a.Stahlsorte = f.stahl, a.Betonklasse_DIN1045 = 2, a.Stahlsorte_DIN1045 = 2;
    a.Frei_fck = 20.0, a.Frei_eps_c2 = -2.0, a.Frei_eps_cu = -3.5, a.Frei_n = 2.0, a.Frei_Ecm = 3.0e7;
    a.Frei_fyk = 450.0, a.Frei_ftk = 480.0, a.Frei_eps_uk = 50.0, a.Frei_Es = 205000.0;
    STBEM_DATA* r = Create_Stbem_Data();
    Uebergebe_Werkstoffe(a, r);
    EXPECT_DOUBLE_EQ(r->d1_fck, f.fck);
    EXPECT_DOUBLE_EQ(r->ec2_fck, f.fck);
    EXPECT_DOUBLE_EQ(r->ec2_fyk, f.fyk);
    const std::string liste = zktest::capture([r](FILE* s) { Print_Stbem_Materials_EC2(s, r); });
    EXPECT_NE(liste.find(f.zeile), std::string::npos) << liste;
    Free_Stbem_Data(r);
  }
  Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
}

// The member option sheets from page 3 of the example wall: "Optionen" of
// the base slab at screen (290, 125), of the wall at (290, 151).
class BemessungBauteile : public Bemessung {
 protected:
  void SetUp() override {
    Bemessung::SetUp();
    FILE* f = std::fopen(ZK_SOURCE_DIR "/examples/WAND1_00.INP", "rb");
    ASSERT_NE(f, nullptr);
    Free_Projekt_Listen(&p);
    Init_Projekt(&p);
    ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
    std::fclose(f);
    ASSERT_NE(p.Stbem_Wand, nullptr);
    ASSERT_NE(p.Stbem_Sohlplatte, nullptr);
    p.Bemessung_Bauteile = 3;
    Reset_Hauptschirm_Zustand();
  }
};

TEST_F(BemessungBauteile, OptionenOpenTheMemberSheetsAndCancelKeepsTheProject) {
  const std::string before = file_text();
  zktest::load_script("button 10003\nclick 290 125\nsheet \"Bemessungsoptionen Fundament\"\nscreenshot " +
                      shot("bauteil_fundament.png") +
                      "\nbutton 1\n"  // confirmed into the sheet's copy
                      "click 290 151\nsheet \"Bemessungsoptionen Wand\"\nscreenshot " + shot("bauteil_wand.png") +
                      "\nbutton 2\nsheet \"BEMESSUNGSOPTIONEN\"\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(file_text(), before);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);
}

// What the member sheets store the project reader keeps: OK on both member
// sheets without a change (the base slab's side axes become 0, the mark of
// a section without side faces), the outer OK, the file written and read
// back without a corrected value.
TEST_F(BemessungBauteile, ConfirmedMemberOptionsReadBackWithoutCorrection) {
  zktest::load_script("button 10003\nclick 290 125\nsheet \"Bemessungsoptionen Fundament\"\nbutton 1\n"
                      "click 290 151\nsheet \"Bemessungsoptionen Wand\"\nbutton 1\n"
                      "sheet \"BEMESSUNGSOPTIONEN\"\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(p.Stbem_Sohlplatte->axis_dist_l, 0.0);
  EXPECT_EQ(p.Stbem_Sohlplatte->axis_dist_r, 0.0);
  const std::string saved = file_text();
  WSM_Projekt q{};
  Init_Projekt(&q);
  // A correction would show its box: the answer stays unused.
  zktest::load_script("answer ok \"Sie wurden korrigiert\"\n");
  FILE* fp = fmemopen(const_cast<char*>(saved.data()), saved.size(), "r");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(Read_Projekt_INP(fp, &q), 0);
  std::fclose(fp);
  EXPECT_NE(zw::peek_step(), nullptr) << zw::message_text();
  zw::clear_script();
  Free_Projekt(&q);
}

// DIN 1045-1 to DIN EN 1992-1-1 and back: each member's settings follow
// into the half of the new code; cancel after a change keeps the file.
TEST_F(BemessungBauteile, CodeChangeCarriesBothRecords) {
  p.Stahlbetonnorm = 1;
  p.Stbem_Wand->d1_crack_width = 0.15, p.Stbem_Sohlplatte->d1_crack_width = 0.25;
  p.Stbem_Wand->d1_bond = 1;
  p.Stbem_Wand->ec2_crack_width = p.Stbem_Sohlplatte->ec2_crack_width = 0.3;
  const std::string before = file_text();
  zktest::load_script("button 10001\nclick 140 158\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(file_text(), before);

  zktest::load_script("button 10001\nclick 140 158\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  ASSERT_EQ(p.Stahlbetonnorm, 3);
  EXPECT_DOUBLE_EQ(p.Stbem_Wand->ec2_crack_width, 0.15);
  EXPECT_DOUBLE_EQ(p.Stbem_Sohlplatte->ec2_crack_width, 0.25);
  EXPECT_EQ(p.Stbem_Wand->ec2_bond, 1);

  p.Stbem_Wand->ec2_crack_width = 0.1, p.Stbem_Sohlplatte->ec2_crack_width = 0.2;
  zktest::load_script("button 10001\nclick 140 140\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  ASSERT_EQ(p.Stahlbetonnorm, 1);
  EXPECT_DOUBLE_EQ(p.Stbem_Wand->d1_crack_width, 0.1);
  EXPECT_DOUBLE_EQ(p.Stbem_Sohlplatte->d1_crack_width, 0.2);
}

// A new concrete code carries the member options over at once: the wall's
// sheet opened after the change shows them under the new code, and what is
// changed there is kept at OK.
TEST_F(BemessungBauteile, CodeChangeCarriesTheMemberOptionsAtOnce) {
  p.Stahlbetonnorm = 1;
  p.Stbem_Wand->d1_crack_width = 0.15;
  p.Stbem_Wand->ec2_crack_width = 0.3;
  // DIN EN 1992-1-1 on page 1, the wall's options on page 3, its Eurocode 2
  // tab (screen 225 71) with the crack width at (234 455).
  zktest::load_script("button 10001\nclick 140 158\nbutton 10003\nclick 290 151\nsheet \"Bemessungsoptionen Wand\"\n"
                      "click 225 71\nscreenshot " + shot("bauteil_nach_normwechsel.png") +
                      "\nclick 234 455\ntype \"0.2\"\nkey Enter\nbutton 1\nsheet \"BEMESSUNGSOPTIONEN\"\nbutton 8\n");
  Edit_Bemessungsoptionen(&p);
  ASSERT_EQ(p.Stahlbetonnorm, 3);
  EXPECT_DOUBLE_EQ(p.Stbem_Wand->ec2_crack_width, 0.2);
}

// A DIN-Fb 102 project shows the member options on the Eurocode 2 tab.
TEST_F(BemessungBauteile, DinFb102ProjectsShowTheEurocode2Tab) {
  p.Stahlbetonnorm = 2;
  Set_Stbem_Tab_Mask(STBEM_TABS_UEBERTRAGEN);
  zktest::load_script("button 10003\nclick 290 151\nsheet \"Bemessungsoptionen Wand\"\nclick 225 71\nscreenshot " +
                      shot("bauteil_fb102.png") + "\nbutton 2\nsheet \"BEMESSUNGSOPTIONEN\"\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(Stbem_Settings().tab_mask, STBEM_TAB_ALLGEMEIN | STBEM_TAB_EC2);
  EXPECT_EQ(p.Stahlbetonnorm, 2);
}

// The example wall is C25/30 (index 8, member index 9) with the free
// concrete curve at 25 MN/m2: members whose blocks say otherwise (here the
// wall's, at C20/25) get the project's grade when the project is read, the
// agreeing base slab keeps its block as it is.
TEST_F(BemessungBauteile, ReadingHandsTheProjectsGradeToMembersThatDisagree) {
  ASSERT_EQ(p.Betonklasse, 8);
  for (const STBEM_DATA* r : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
    EXPECT_EQ(r->ec2_concrete, 9);
    EXPECT_DOUBLE_EQ(r->ec2_fck, 25.0);
    EXPECT_DOUBLE_EQ(r->d1_fck, 25.0);
  }
  p.Stbem_Wand->d1_concrete = p.Stbem_Wand->ec2_concrete = 8;
  p.Stbem_Wand->d1_fck = p.Stbem_Wand->ec2_fck = 20.0;
  p.Stbem_Sohlplatte->ec2_crack_width = 0.25;  // a member's own choice, not a material
  const std::string text = file_text();
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  ASSERT_NE(f, nullptr);
  Free_Projekt(&p);
  Init_Projekt(&p);
  ASSERT_EQ(Read_Projekt_INP(f, &p), 0);
  std::fclose(f);
  for (const STBEM_DATA* r : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
    EXPECT_EQ(r->d1_concrete, 9);
    EXPECT_EQ(r->ec2_concrete, 9);
    EXPECT_DOUBLE_EQ(r->d1_fck, 25.0);
    EXPECT_DOUBLE_EQ(r->ec2_fck, 25.0);
  }
  EXPECT_DOUBLE_EQ(p.Stbem_Sohlplatte->ec2_crack_width, 0.25);
}

// "Optionen" hands the sheet's materials to the member before its option
// sheet opens: the wall's block at C20/25 is shown with the project's
// C25/30 (member index 9, fck 25); cancelling both sheets keeps the project.
TEST_F(BemessungBauteile, OptionenShowTheMemberWithTheChosenMaterials) {
  p.Stbem_Wand->d1_concrete = p.Stbem_Wand->ec2_concrete = 8;
  p.Stbem_Wand->d1_fck = p.Stbem_Wand->ec2_fck = 20.0;
  const std::string before = file_text();
  zktest::load_script("button 10003\nclick 290 151\nsheet \"Bemessungsoptionen Wand\"\nbutton 2\n"
                      "sheet \"BEMESSUNGSOPTIONEN\"\nbutton 9\n");
  Edit_Bemessungsoptionen(&p);
  EXPECT_EQ(Stbem_Working_Copy.w.ec2_concrete, 9);
  EXPECT_DOUBLE_EQ(Stbem_Working_Copy.w.ec2_fck, 25.0);
  EXPECT_DOUBLE_EQ(Stbem_Working_Copy.w.d1_fck, 25.0);
  EXPECT_EQ(file_text(), before);
}
