// The input dialogs of the main screen driven through the headless script:
// berms, soil layers and output options, each with OK and with cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/app/ausgabeoptionen.h"
#include "stelvo/app/bermen.h"
#include "stelvo/app/bodenschichten.h"
#include "stelvo/app/detailpunkte_dialog.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/programm.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_area_internal.h"
#include "support/headless_screen.h"

namespace {

class EingabeDialoge : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Reset_Hauptschirm_Zustand();
    // The detail points lie on the members of the main screen's wall.
    Init_Projekt(Main_Screen_Project());
  }
  void TearDown() override {
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    zktest::close_headless_screen();
  }
  static std::string shot(const char* name) { return zktest::screenshot_path("eingabe_dialoge", name); }
  // Runs the detail points' sheet and expects the one point it leaves: on
  // the base slab at `abstand`, with an individual scope; returns it.
  static const Detailnachweispunkt& one_individual_base_slab_point(double abstand) {
    static const Detailnachweispunkt none{};
    const int n = Edit_Detailnachweispunkte();
    EXPECT_EQ(n, 1);
    if (n < 1 || !Stabpunkte()) return none;
    const Detailnachweispunkt& p = Stabpunkte()[0];
    EXPECT_EQ(p.Bauteil, 1);
    EXPECT_EQ(p.Abstand, abstand);
    EXPECT_EQ(p.Umfang_Modus, UMFANG_INDIVIDUELL);
    return p;
  }
};

// The berm sheet lies at (133, 47); its view area starts at screen (142, 88),
// the table's first row at screen y 310, 21 pixels a row.
TEST_F(EingabeDialoge, BermsAreEditedOnCopiesAndStoredOnlyOnOk) {
  WSM_Berme* berms = static_cast<WSM_Berme*>(std::calloc(1, sizeof(WSM_Berme)));
  Init_Berme(&berms[0]);
  berms[0].Bermenbreite = 250, berms[0].Boeschungsbreite = 400, berms[0].Boeschungshoehe = 100, berms[0].Wichte = 18;
  int count = 1;
  double d12 = 0, d13 = 0, d14 = 19;
  const std::string edits =
      "click 535 367\nedit 30\n"     // d12
      "click 177 336\n"              // append: the new row {300, 800, 200, 19}
      "click 225 337\nedit 150\n"    // its width
      "click 285 316\nedit 0\n"      // slope width of row 1, raised to 1
      "click 225 316\nedit -5\n";    // width of row 1, raised to 0
  zktest::load_script(edits + "button 2\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(berms[0].Bermenbreite, 250);
  EXPECT_EQ(d12, 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);

  zktest::load_script(edits + "screenshot " + shot("bermen.png") + "\nbutton 1\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(berms[0].Bermenbreite, 0);
  EXPECT_EQ(berms[0].Boeschungsbreite, 1);
  EXPECT_EQ(berms[0].Boeschungshoehe, 100);
  EXPECT_EQ(berms[1].Bermenbreite, 150);
  EXPECT_EQ(berms[1].Boeschungsbreite, 800);
  EXPECT_EQ(berms[1].Wichte, 19);
  EXPECT_EQ(d12, 30);
  EXPECT_EQ(d14, 19);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);

  // Both rows deleted: the count 0, the array kept.
  WSM_Berme* before = berms;
  zktest::load_script("click 177 318\nclick 177 318\nbutton 1\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(berms, before);
  std::free(berms);
}

// On a soil of phi 30 the berm sheet refuses an end of the ground at 45
// degrees: OK opens the error sheet (Esc closes it) and the dialog stays
// open; at 30 it stores.
TEST_F(EingabeDialoge, BermsRefuseSlopesSteeperThanTheFrictionAngle) {
  WSM_Berme* berms = static_cast<WSM_Berme*>(std::calloc(1, sizeof(WSM_Berme)));
  int count = 0;
  double d12 = 0, d13 = 0, d14 = 19;
  zktest::load_script("click 535 367\nedit 45\nbutton 1\nscreenshot " + shot("bermen_zu_steil.png") +
                      "\nkey Esc\nbutton 2\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14, 30.0);
  EXPECT_EQ(d12, 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);
  zktest::load_script("click 535 367\nedit 30\nbutton 1\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14, 30.0);
  EXPECT_EQ(d12, 30);
  std::free(berms);
}

// Through the sheet: on a soil of phi 30 berm 1 keeps its slope of 8 m by
// 2 m (atan 0.25 = 14.04 degrees), the appended berm 2 is given 10 m of
// height on its 8 m (atan 1.25 = 51.34 degrees). OK opens the error sheet,
// whose box names berm 2 with that angle and nothing else; the dialog stays
// open and stores nothing.
TEST_F(EingabeDialoge, TheBermErrorBoxNamesTheSteepBermTypedInTheSheet) {
  WSM_Berme* berms = static_cast<WSM_Berme*>(std::calloc(1, sizeof(WSM_Berme)));
  Init_Berme(&berms[0]);
  berms[0].Bermenbreite = 300, berms[0].Boeschungsbreite = 800, berms[0].Boeschungshoehe = 200, berms[0].Wichte = 19;
  int count = 1;
  double d12 = 0, d13 = 0, d14 = 19;
  std::vector<std::string> box;
  zw::register_verb("box", [&box](const zw::ScriptStep&, const std::string&) {
    for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
      if (const Scrollable_View_Area* a = view_area::used(i))
        for (const View_Area_Element* e = a->first; e; e = e->next)
          if (e->kind == VIEW_ELEM_TEXT && e->text && std::strstr(e->text, "Böschungswinkel")) box.push_back(e->text);
    return true;
  });
  zktest::load_script("click 177 336\nclick 345 337\nedit 1000\nbutton 1\nbox\nscreenshot " +
                      shot("bermen_fehler_berme_2.png") + "\nbutton 8\nbutton 2\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14, 30.0);
  EXPECT_EQ(box, std::vector<std::string>{"Böschungswinkel der Berme 2 \xBB = 51.34° > \xDA = 30.00°"});
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);
  std::free(berms);
}

// The error sheet names each berm too steep by its number and angle: on a
// soil of phi 30, berm 1 (2 m wide, 0.5 m high: atan 0.25 = 14.04 degrees)
// stands, berm 2 (1 m by 1 m: 45 degrees) and berm 3 (falling 1 m over
// 1.5 m: -33.69 degrees) do not; the end of the ground at 40 degrees too.
TEST(BermenFehler, EachSteepBermIsNamedWithItsAngle) {
  const std::vector<Boeschung> bermen = {{200, 50}, {100, 100}, {150, -100}};
  const int bits = Boeschung_Fehler_Bits(bermen, 40.0, 30.0);
  const std::vector<std::string> expected = {
      "Böschungswinkel der Berme 3 \xBB = -33.69° < -\xDA = -30.00°",
      "Böschungswinkel der Berme 2 \xBB = 45.00° > \xDA = 30.00°",
      "Böschungswinkel am Geländeabschluss \xBB = 40.00° > \xDA = 30.00°",
  };
  EXPECT_EQ(Berm_Error_Lines(bits, bermen, 40.0, 30.0), expected);
}

// The soil sheet lies at (18, 117); its view area starts at screen (27, 158),
// the first row at screen y 258, 21 pixels a row; level and thickness fields
// at screen x 214 and 278, the check box of a level field left of it.
TEST_F(EingabeDialoge, SoilLayersKeepLevelsAndThicknessesConsistent) {
  WSM_Bodenschicht* layers = static_cast<WSM_Bodenschicht*>(std::calloc(3, sizeof(WSM_Bodenschicht)));
  const double thickness[3] = {100, 200, 50};
  for (int i = 0; i < 3; ++i) {
    Init_Bodenschicht(&layers[i]);
    layers[i].Dicke = thickness[i];
    layers[i].Vorgaben = 1 << 3;  // the levels are typed
    layers[i].Es = 20000;
  }
  int count = 3;
  const std::string edits =
      "click 345 264\nedit 60\n"          // phi of layer 1, cut to 55
      "click 120 264\nedit \"Sand\"\n"    // its name
      "click 200 281\n";                  // layer 2: the thickness is typed from now on
  zktest::load_script(edits + "button 2\n");
  Edit_Bodenschichten(&count, &layers);
  EXPECT_EQ(layers[0].Phi, 30);
  EXPECT_EQ(layers[1].Vorgaben, 1 << 3);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);

  zktest::load_script(edits + "screenshot " + shot("bodenschichten.png") + "\nbutton 1\n");
  Edit_Bodenschichten(&count, &layers);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(layers[0].Phi, 55);
  EXPECT_STREQ(layers[0].Name, "Sand");
  // Levels 100, 300 and the last one down to 9999; thicknesses 100, 200 and
  // 9999 - 300.
  const double level[3] = {100, 300, 9999}, dicke[3] = {100, 200, 9699};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layers[i].Unterkante, level[i]) << i;
    EXPECT_EQ(layers[i].Dicke, dicke[i]) << i;
    EXPECT_EQ(layers[i].Es, 20000) << i;
  }
  EXPECT_EQ(layers[1].Vorgaben, 1 << 4);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
  std::free(layers);
}

// The numbers the soil sheet's fields show (every number field of every view
// area), gathered when a step "shown" is reached.
std::vector<std::string> shownNumbers() {
  std::vector<std::string> out;
  for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i)
    if (const Scrollable_View_Area* a = view_area::used(i))
      for (const View_Area_Element* e = a->first; e; e = e->next)
        if (e->kind == VIEW_ELEM_FLOAT) out.push_back(view_area::float_text(e));
  return out;
}

// A layer whose typed thickness would reach below the last level (9999 cm)
// ends there, with the hint in the status strip; so does a typed level below
// it. A level then typed above the one before shows its negative thickness.
// No field shows the overflow mark for a value the sheet made itself.
// Layers: 9000 thick; 2000 thick (to 11000, cut to 9999 and 999 thick); the
// level 11500 typed (cut to 9999, no thickness), then typed as 100: -9899.
TEST_F(EingabeDialoge, LayersEndAtTheLastLevelAndEveryNumberShows) {
  WSM_Bodenschicht* layers = static_cast<WSM_Bodenschicht*>(std::calloc(3, sizeof(WSM_Bodenschicht)));
  const struct {
    double thickness;
    int typed;
  } given[3] = {{9000, 1 << 4}, {2000, 1 << 4}, {500, 1 << 3}};
  for (int i = 0; i < 3; ++i) {
    Init_Bodenschicht(&layers[i]);
    layers[i].Dicke = given[i].thickness;
    layers[i].Vorgaben = given[i].typed;
  }
  int count = 3;
  std::vector<std::vector<std::string>> shown;
  zw::register_verb("shown", [&](const zw::ScriptStep&, const std::string&) {
    shown.push_back(shownNumbers());
    return true;
  });
  zktest::load_script("shown\nstatus \"reichen höchstens bis 9999 cm\"\nclick 232 298\nedit 100\nshown\n"
                      "screenshot " + shot("bodenschichten_letzte_kote.png") + "\nbutton 1\n");
  Edit_Bodenschichten(&count, &layers);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& numbers : shown) {
    ASSERT_FALSE(numbers.empty());
    for (const std::string& n : numbers) EXPECT_EQ(n.find('*'), std::string::npos) << n;
  }
  auto holds = [](const std::vector<std::string>& numbers, const char* text) {
    for (const std::string& n : numbers)
      if (n.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(holds(shown[0], "9999"));
  EXPECT_TRUE(holds(shown[0], "999"));
  EXPECT_FALSE(holds(shown[0], "11000"));
  EXPECT_TRUE(holds(shown[1], "-9899"));
  // On OK the layer without thickness goes; the last one reaches 9999.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(layers[0].Unterkante, 9000);
  EXPECT_EQ(layers[1].Unterkante, 9999);
  EXPECT_EQ(layers[1].Dicke, 999);
  std::free(layers);
}

// Scrolled fully right, by the horizontal slider's right arrow or by a
// click on its track right of the thumb's last place, the soil table shows
// its last column (Es) whole, left of the vertical slider: the area stands
// at the end of its content and each Es field ends inside its visible part.
// The slider lies below the area (screen y 468 to 477), its track from x 37
// to 765 between the arrows; the content is 968 pixels wide, the visible
// part 748, so the thumb is 563 long and its last place starts at x 203.
TEST_F(EingabeDialoge, TheLastSoilColumnIsWhollyVisibleScrolledFullyRight) {
  std::string arrowClicks;
  for (int i = 0; i < 50; ++i) arrowClicks += "click 770 472\n";  // 5 pixels a click
  const struct {
    const char* what;
    std::string clicks;
  } cases[] = {{"right arrow", arrowClicks}, {"track right of the thumb", "click 700 472\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WSM_Bodenschicht* layers = static_cast<WSM_Bodenschicht*>(std::calloc(2, sizeof(WSM_Bodenschicht)));
    for (int i = 0; i < 2; ++i) Init_Bodenschicht(&layers[i]), layers[i].Dicke = 100, layers[i].Es = 123400;
    int count = 2;
    struct Seen {
      int scroll = -1, visible = 0, content = 0, esRight = -1;
    } seen;
    zw::register_verb("seen", [&seen](const zw::ScriptStep&, const std::string&) {
      for (int i = 0; i < MAX_SCROLLABLE_VIEW_AREAS; ++i) {
        const Scrollable_View_Area* a = view_area::used(i);
        if (!a) continue;
        for (const View_Area_Element* e = a->first; e; e = e->next)
          if (e->kind == VIEW_ELEM_FLOAT && view_area::float_text(e).find("123.4") != std::string::npos)
            seen.esRight = std::max(seen.esRight, e->x0 + View_Float_Width(e));
        if (seen.esRight < 0) continue;
        Inquire_View_Area_Scroll(i, &seen.scroll, nullptr);
        View_Area_Size(i, &seen.visible, nullptr);
        View_Area_Content_Size(i, &seen.content, nullptr);
        break;
      }
      return true;
    });
    zktest::load_script(c.clicks + "seen\nscreenshot " + shot("bodenschichten_rechts.png") + "\nbutton 2\n");
    Edit_Bodenschichten(&count, &layers);
    ASSERT_GE(seen.esRight, 0);
    EXPECT_EQ(seen.content - seen.visible, 220);
    EXPECT_EQ(seen.scroll, 220);
    EXPECT_LE(seen.esRight, seen.scroll + seen.visible);
    std::free(layers);
  }
}

// Values no wall can have are refused with the bound message that names the
// limit; the layer keeps what it had, an allowed value is taken. A given
// wall-friction angle lies from 0 to the layer's friction angle (DIN 4085):
// beyond phi = 30 and below 0 it is refused, and phi is refused below the
// given angle; 20 and then phi 25 are taken.
TEST_F(EingabeDialoge, ImpossibleSoilValuesAreRefusedWithTheirLimits) {
  WSM_Bodenschicht* layers = static_cast<WSM_Bodenschicht*>(std::calloc(1, sizeof(WSM_Bodenschicht)));
  Init_Bodenschicht(&layers[0]);
  layers[0].Es = 20000;
  layers[0].Delta_a = 10.0;
  int count = 1;
  zktest::load_script(
      "click 405 264\nedit -5\nstatus \"Die Wichte darf den Wert 1.00 nicht unterschreiten\"\n"
      "click 465 264\nedit 1e6\nstatus \"Die Wichte unter Auftrieb darf den Wert 40.00 nicht überschreiten\"\n"
      "click 525 264\nedit -3\nstatus \"Die Kohäsion darf den Wert 0.00 nicht unterschreiten\"\n"
      "click 405 264\nedit 21,5\n"
      "click 605 264\nedit 35\nstatus \"Der Wandreibungswinkel darf den Wert 30.00 nicht überschreiten\"\n"
      "click 605 264\nedit -5\nstatus \"Der Wandreibungswinkel darf den Wert 0.00 nicht unterschreiten\"\n"
      "click 605 264\nedit 20\n"
      "click 345 264\nedit 15\nstatus \"Der Reibungswinkel darf den Wert 20.00 nicht unterschreiten\"\n"
      "click 345 264\nedit 25\n"
      "screenshot " + shot("bodenschichten_grenzen.png") + "\nbutton 1\n");
  Edit_Bodenschichten(&count, &layers);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(layers[0].Gamma, 21.5);
  EXPECT_EQ(layers[0].Gamma_Auftrieb, 9.0);
  EXPECT_EQ(layers[0].Kohaesion, 0.0);
  EXPECT_EQ(layers[0].Delta_a, 20.0);
  EXPECT_EQ(layers[0].Phi, 25.0);
  EXPECT_EQ(layers[0].Vorgaben & 1, 1);
  std::free(layers);
}

// One rule for Enter, however a field was reached: the Enter after the
// Enter that ends a field's edit is the sheet's OK. Reached by Tab, typed
// and confirmed, the second Enter closes the soil sheet (it used to open
// the field again); reached by a click, the same.
TEST_F(EingabeDialoge, TheEnterAfterAFieldsEnterIsTheSheetsOk) {
  for (const bool by_tab : {true, false}) {
    SCOPED_TRACE(by_tab ? "by Tab" : "by a click");
    WSM_Bodenschicht* layers = static_cast<WSM_Bodenschicht*>(std::calloc(1, sizeof(WSM_Bodenschicht)));
    Init_Bodenschicht(&layers[0]);
    layers[0].Es = 20000;
    int count = 1;
    std::string keys;
    if (by_tab)
      // The sheet's buttons, the column menus, then the row's controls up
      // to φ.
      for (int i = 0; i < 21; ++i) keys += "key Tab\n";
    else
      keys = "click 345 264\n";
    zktest::load_script(keys + "type \"33\"\nkey Enter\nkey Enter\n");
    Edit_Bodenschichten(&count, &layers);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(layers[0].Phi, 33.0);
    std::free(layers);
  }
}

// Two soil layers of 100 cm whose thickness is typed (their level fields and
// level switches off), the second one's E_s given; the first one's name
// stands at Tab 18 (the sheet's three buttons, the twelve column menus, the
// row's delete and duplicate buttons), its phi at Tab 21.
WSM_Bodenschicht* two_soil_layers(double first_es) {
  auto* layers = static_cast<WSM_Bodenschicht*>(std::calloc(2, sizeof(WSM_Bodenschicht)));
  for (int i = 0; i < 2; ++i) {
    Init_Bodenschicht(&layers[i]);
    layers[i].Dicke = 100, layers[i].Vorgaben = 1 << 4, layers[i].Es = 20000;
  }
  layers[0].Es = first_es;
  return layers;
}

std::string tabs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "key Tab\n";
  return keys;
}

// Tab from the name field goes to the same next control whether the field
// is open or only framed: the thickness's switch, then the thickness, which
// "250" opens and replaces (phi keeps its 30). And no typed character is
// lost after a cell's Enter: "34" typed on the phi the Enter left framed
// opens it again, by a click as by Tab; the Enter after that is the OK.
TEST_F(EingabeDialoge, TheSoilSheetsKeysGoTheSameWayOpenOrFramed) {
  const std::string tab_into_thickness = "key Tab\nkey Tab\ntype \"250\"\nkey Enter\nkey Enter\n";
  const std::string phi_again = "type \"33\"\nkey Enter\ntype \"34\"\nkey Enter\nkey Enter\n";
  const struct {
    const char* what;
    std::string keys;
    double thickness, phi;
  } cases[] = {
      {"name framed by Tab", tabs(18) + tab_into_thickness, 250, 30},
      {"name opened by Tab", tabs(18) + "key Enter\ntype \"Sand\"\n" + tab_into_thickness, 250, 30},
      {"name opened by a click", "click 120 264\ntype \"Sand\"\n" + tab_into_thickness, 250, 30},
      {"name framed after a click's Enter", "click 120 264\ntype \"Sand\"\nkey Enter\n" + tab_into_thickness, 250, 30},
      {"phi typed on by Tab", tabs(21) + phi_again, 100, 34},
      {"phi typed on after a click", "click 345 264\n" + phi_again, 100, 34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WSM_Bodenschicht* layers = two_soil_layers(20000);
    int count = 2;
    Hauptschirm_Zustand_Global().Eingabe_Geaendert = 0;
    zktest::load_script(c.keys);
    Edit_Bodenschichten(&count, &layers);
    EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1) << "closed by OK";
    ASSERT_EQ(count, 2);
    EXPECT_EQ(layers[0].Dicke, c.thickness);
    EXPECT_EQ(layers[0].Phi, c.phi);
    std::free(layers);
  }
}

// A layer's stiffness modulus is saved at least at the 0.1 MN/m² = 100
// kN/m² its field takes, whether or not the keyboard passed the field: a
// layer that came with 0 keeps none, by the mouse's OK as by an Enter after
// another cell's edit; a given 20000 kN/m² stays.
TEST_F(EingabeDialoge, ASoilLayersStiffnessModulusZeroIsNeverSaved) {
  for (const char* keys : {"button 1\n", "click 345 264\ntype \"31\"\nkey Enter\nkey Enter\n"}) {
    SCOPED_TRACE(keys);
    WSM_Bodenschicht* layers = two_soil_layers(0.0);
    int count = 2;
    zktest::load_script(keys);
    Edit_Bodenschichten(&count, &layers);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(layers[0].Es, 100.0);
    EXPECT_EQ(layers[1].Es, 20000.0);
    std::free(layers);
  }
}

// Esc cancels and Enter confirms a modal sheet through its cancel and OK faces.
TEST_F(EingabeDialoge, EscCancelsAndEnterConfirms) {
  WSM_Berme* berms = static_cast<WSM_Berme*>(std::calloc(1, sizeof(WSM_Berme)));
  int count = 0;
  double d12 = 0, d13 = 0, d14 = 19;
  zktest::load_script("click 535 367\nedit 30\nkey Esc\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  EXPECT_EQ(d12, 0);
  zktest::load_script("click 535 367\nedit 30\nkey Enter\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  EXPECT_EQ(d12, 30);
  std::free(berms);
  zktest::load_script("key Esc\n");
  EXPECT_EQ(Finish_Editing_Dialog(), -1);
  zktest::load_script("key Enter\n");
  EXPECT_EQ(Finish_Editing_Dialog(), 1);
}

// Keyboard alone: Tab goes from the sheet's buttons (cancel, help, OK) into
// the picture and through it row by row as it is drawn: the table's four
// column menus, its append button "+", then the fields of the ground's end
// (d12, d13, d14). The space bar and Enter on "+" each append a row (the
// template {300, 800, 200, 19}), and the place stays on "+" below the new
// rows; Tab goes on to d12, whose Enter opens it.
TEST_F(EingabeDialoge, TheBermSheetsFieldsAreReachedAndOpenedByKey) {
  WSM_Berme* berms = static_cast<WSM_Berme*>(std::calloc(1, sizeof(WSM_Berme)));
  int count = 0;
  double d12 = 0, d13 = 0, d14 = 19;
  std::string keys;
  for (int i = 0; i < 8; ++i) keys += "key Tab\n";
  zktest::load_script(keys + "key Space\nkey Enter\n"   // two rows appended on "+"
                      "key Tab\nkey Enter\nedit 30\n"   // d12
                      "key Tab\nkey Enter\nedit 250\n"  // d13
                      "screenshot " + shot("bermen_tastatur.png") + "\nbutton 1\n");
  Edit_Bermen(&count, &berms, &d12, &d13, &d14);
  ASSERT_EQ(count, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(berms[i].Bermenbreite, 300) << i;
    EXPECT_EQ(berms[i].Boeschungsbreite, 800) << i;
    EXPECT_EQ(berms[i].Boeschungshoehe, 200) << i;
    EXPECT_EQ(berms[i].Wichte, 19) << i;
  }
  EXPECT_EQ(d12, 30);
  EXPECT_EQ(d13, 250);
  EXPECT_EQ(d14, 19);
  std::free(berms);
}

// The output sheet lies at (235, 17); its view area starts at (245, 59).
TEST_F(EingabeDialoge, OutputOptionsCancelDiscardsAndOkStoresEveryBit) {
  // Bit 13 has no box and survives; the system plot is always set; the slip
  // boxes are disabled while no slip circles are computed.
  int words[7] = {0, 0, 0, 0, 0, (1 << 13) | (1 << 0), 1};
  const std::string edits =
      "click 292 545\n"   // "Detailnachweispunkte", bit 14
      "click 292 392\n"   // "Tabellarische Ausgabe aller ... Gleitkreise": disabled
      "click 292 230\n"   // "Charakteristische Erddrucklasten": bit 0 off
      "click 311 247\n";  // "Grafik" below it: now disabled
  zktest::load_script(edits + "button 9\n");
  EXPECT_EQ(Edit_Ausgabeoptionen(words, 0), 0);
  EXPECT_EQ(words[0], 0);
  EXPECT_EQ(words[5], (1 << 13) | 1);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);

  zktest::load_script(edits + "button 8\n");
  Edit_Ausgabeoptionen(words, 0);
  EXPECT_EQ(words[0], 1);
  EXPECT_EQ(words[5], (1 << 13) | (1 << 14));
  EXPECT_EQ(words[6], 1);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);

  // With slip circles computed the slip box takes the click; the radio
  // buttons follow bit 4.
  zktest::load_script("click 292 392\nclick 292 315\nclick 311 369\nbutton 8\n");
  Edit_Ausgabeoptionen(words, 1);
  EXPECT_EQ(words[5], (1 << 13) | (1 << 14) | (1 << 12) | (1 << 4));
  EXPECT_EQ(words[6], 2);
}

}  // namespace

namespace {

// The point table lies at (88, 157); the scope sheet at (242, 172) with its
// view area from (252, 214): a box of content (x, y) is clicked at
// (x - 14 + 252, y - 4 + 214).
const char* kPointEdits =
    "cell 4 0 0 \"Fund\"\n"
    "cell 4 0 1 1.25\n"
    "cell 4 0 2 \"indiv\"\n"
    "button 101\nsheet \"Umfangseinstellungen für Stäbe\"\n"
    "click 273 264\n"  // entry 0 off
    "click 294 372\n"  // entry 6 on
    "button 2\n"
    "cell 4 1 1 0,5\n";

TEST_F(EingabeDialoge, DetailPointsWithAnIndividualScope) {
  Clear_Detailnachweispunkte();
  zktest::load_script(std::string(kPointEdits) + "button 2\n");
  EXPECT_EQ(Edit_Detailnachweispunkte(), 0);
  EXPECT_EQ(Anzahl_Detailnachweispunkte(2), 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);

  zktest::load_script(std::string(kPointEdits) + "screenshot " + shot("detailpunkte.png") + "\nbutton 1\n");
  ASSERT_EQ(Edit_Detailnachweispunkte(), 2);
  const Detailnachweispunkt* p = Stabpunkte();
  EXPECT_EQ(p[0].Bauteil, 1);
  EXPECT_EQ(p[0].Abstand, 1.25);
  EXPECT_EQ(p[0].Umfang_Modus, UMFANG_INDIVIDUELL);
  EXPECT_EQ(p[0].Art, 2);
  // The standard scope of members with entry 0 switched off and 6 on.
  Punkt_Umfang expected = *Standard_Punkt_Umfang(2);
  expected.Eintrag[0] = 0, expected.Eintrag[6] = 1;
  for (int i = 0; i < PUNKT_UMFANG_EINTRAEGE; ++i) EXPECT_EQ(p[0].Umfang.Eintrag[i], expected.Eintrag[i]) << i;
  // A new row: the wall, scope "maximal".
  EXPECT_EQ(p[1].Bauteil, 0);
  EXPECT_EQ(p[1].Abstand, 0.5);
  EXPECT_EQ(p[1].Umfang_Modus, UMFANG_MAXIMAL);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
  Clear_Detailnachweispunkte();
}

// Member and scope come from the columns' menus; a distance beyond the
// member (the default base slab is 3.50 m long) is refused at OK.
TEST_F(EingabeDialoge, DetailPointsAreChosenFromMenusAndLieOnTheirMember) {
  Clear_Detailnachweispunkte();
  zktest::load_script(
      "click 125 305\nmenu \"Fundament\"\n"   // a new row on the base slab
      "cell 4 0 1 9,5\n"
      "click 295 305\nmenu \"individuell\"\n"
      "screenshot " + shot("detailpunkte_menue.png") + "\n"
      "button 1\nanswer ok \"Der Abstand in Zeile 1 liegt nicht auf dem Bauteil\"\n"
      "cell 4 0 1 3,5\nbutton 1\n");
  one_individual_base_slab_point(3.5);
  Clear_Detailnachweispunkte();
}

// A distance cell typed into replaces its number, as the sheets' fields do
// (1.5, then 2: 2, not 1.5002); a word is refused with the fields' message
// and the number kept; a row whose distance was refused, never given, is
// refused at OK until it has one.
TEST_F(EingabeDialoge, DetailPointDistancesAreReplacedAndAWordIsRefused) {
  Clear_Detailnachweispunkte();
  zktest::load_script(
      "click 240 305\ntype \"1.5\"\nkey Enter\n"
      "click 240 305\ntype \"abc\"\nkey Enter\n"
      "status \"HINWEIS: Die Eingabe: \\\"abc\\\" ist keine Zahl, der Wert 1.500 bleibt.\"\n"
      "click 240 305\ntype \"2\"\nkey Enter\n"
      "click 125 323\nmenu \"Fundament\"\n"  // a second row, on the base slab
      "click 240 323\ntype \"abc\"\nkey Enter\n"
      "status \"HINWEIS: Die Eingabe: \\\"abc\\\" ist keine Zahl, das Feld bleibt leer.\"\n"
      "screenshot " + shot("detailpunkte_wort.png") + "\n"
      "button 1\nanswer ok \"Der Abstand in Zeile 2 fehlt.\"\n"
      "click 240 323\ntype \"0,75\"\nkey Enter\nbutton 1\n");
  ASSERT_EQ(Edit_Detailnachweispunkte(), 2);
  const Detailnachweispunkt* p = Stabpunkte();
  EXPECT_EQ(p[0].Abstand, 2.0);
  EXPECT_EQ(p[1].Bauteil, 1);
  EXPECT_EQ(p[1].Abstand, 0.75);
  Clear_Detailnachweispunkte();
}

// The keyboard alone: Tab runs over cancel, help, OK and "standard" into
// the table's empty row; Enter opens the member's menu, Down and Enter
// choose the base slab; Tab to the distance, typed; Tab to the scope, its
// menu down to "individuell"; Tab past the new empty row reaches the row's
// "..." button, whose Enter opens the row's scope sheet.
TEST_F(EingabeDialoge, DetailPointsAreEditedByKeyboardAlone) {
  Clear_Detailnachweispunkte();
  zktest::load_script(
      "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter\nkey Down\nkey Enter\n"
      "key Tab\ntype \"1,5\"\nkey Enter\nkey Tab\nkey Enter\nkey Down\nkey Down\nkey Enter\n"
      "screenshot " + shot("detailpunkte_tastatur.png") + "\n"
      "key Tab\nkey Tab\nkey Enter\nsheet \"Umfangseinstellungen für Stäbe\"\nclick 273 264\nbutton 2\n"
      "button 1\n");
  const Detailnachweispunkt& p = one_individual_base_slab_point(1.5);
  EXPECT_EQ(p.Umfang.Eintrag[0], 1 - Standard_Punkt_Umfang(2)->Eintrag[0]) << "the row's scope sheet edited";
  Clear_Detailnachweispunkte();
}

// Letters and arrows on the table: "f" on the new row's member takes the
// first entry starting with it ("Fundament"), Right moves from a closed
// cell to the next ("Abstand", then "Umfang"), and "i" takes "individuell";
// a letter no entry starts with ("x") opens the menu instead. The row's
// "..." button, active for an individual scope, is then reached by Tab and
// its sheet starts from the row's scope (the standard one of members).
TEST_F(EingabeDialoge, DetailPointCellsTakeLettersAndArrows) {
  Clear_Detailnachweispunkte();
  zktest::load_script(
      "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype \"f\"\nkey Right\ntype \"1,5\"\nkey Enter\n"
      "key Right\ntype \"x\"\nmenu\ntype \"i\"\n"
      "screenshot " + shot("detailpunkte_buchstaben.png") + "\n"
      "key Tab\nkey Tab\nkey Enter\nsheet \"Umfangseinstellungen für Stäbe\"\nclick 273 264\nbutton 2\n"
      "button 1\n");
  const Detailnachweispunkt& p = one_individual_base_slab_point(1.5);
  Punkt_Umfang expected = *Standard_Punkt_Umfang(2);
  expected.Eintrag[0] = 1 - expected.Eintrag[0];
  for (int i = 0; i < PUNKT_UMFANG_EINTRAEGE; ++i) EXPECT_EQ(p.Umfang.Eintrag[i], expected.Eintrag[i]) << i;
  Clear_Detailnachweispunkte();
}

TEST_F(EingabeDialoge, StandardScopesAreChosenByKindAndKeptOnCancel) {
  Clear_Detailnachweispunkte();
  zktest::load_script(
      "button 3\nmenu \"für Knoten\"\nsheet \"Umfangseinstellungen für Punkte\"\nclick 273 264\n"
      "screenshot " + shot("punkt_umfang.png") + "\nbutton 3\n"  // cancelled
      "button 3\nmenu \"für Knoten\"\nclick 273 264\nbutton 2\n"
      "button 3\nmenu\n"  // no kind chosen
      "button 2\n");
  EXPECT_EQ(Edit_Detailnachweispunkte(), 0);
  EXPECT_EQ(Standard_Punkt_Umfang(4)->Eintrag[0], 0);
  EXPECT_EQ(Standard_Punkt_Umfang(2)->Eintrag[0], 1);
  Clear_Detailnachweispunkte();
}

TEST_F(EingabeDialoge, DetailPointsLineInGreenMovesTwentyPixelsDown) {
  const int area = Reserve_Scrollable_View_Area();
  ASSERT_GE(area, 0);
  int y = 35;
  Draw_Detailpunkte_Line(area, &y);
  EXPECT_EQ(y, 55);
  const View_Area_Element* e = Get_View_Area(area)->first;
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, VIEW_ELEM_TEXT);
  EXPECT_STREQ(e->text, "Detailnachweispunkte  \x06");
  EXPECT_EQ(e->x0, 10);
  EXPECT_EQ(e->y0, 35);
  EXPECT_EQ(e->colour, Nearest_Color_Index(0, 120, 0));
  EXPECT_EQ(e->next, nullptr);
  Release_Scrollable_View_Area(area);
}

}  // namespace
