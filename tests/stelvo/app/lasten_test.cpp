// The loads sheet driven through the headless script.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/window/zelkwin.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/app/hauptschirm.h"
#include "stelvo/app/lasten.h"
#include "stelvo/core/prefix.h"
#include "tests/support/golden.h"
#include "support/headless_screen.h"
#include "support/scratch_file.h"
#include "stelvo/app/projekt_blatt_test.h"

namespace {

class Lasten : public Projekt_Blatt_Test {
 protected:
  static std::string shot(const char* name) { return zktest::screenshot_path("lasten", name); }
};

// The sheet lies at (18, 77); page contents start at screen (30, 141). The
// first area-load row's controls lie on screen y 351 (21 pixels a row); the
// append button below the last row at x 177; a choice's items open 19, 32,
// 45 ... pixels below the row.
const char* kAreaEdits =
    "button 10001\n"                      // the sheet opens on the page shown last
    "click 177 347\n"                      // a new row: front toe, "ständig", LF 1
    "click 255 351\nedit \"Auflast\"\n"
    "click 738 351\nedit -3\n"             // q, raised to 0
    "click 528 351\nclick 520 396\n"       // place "Berme  1"
    "click 600 351\nedit 50\n"             // ya, enabled on the berm
    "click 634 351\n"                      // length switch on
    "click 676 351\nedit 0\n"              // l, raised to 1
    "click 360 351\nclick 340 396\n"       // type 2 "Sonderl.": LF 1 and 2 off under DIN EN 1992-1-1
    "click 446 349\n"                      // LF 3 on
    "click 781 351\n"                      // the options sub-sheet
    "sheet \"Auflast\"\n"
    "screenshot OPTIONS\n"
    "click 295 277\n"                      // block switch on
    "click 330 282\nedit 5\n"              // b, raised to 10
    "click 500 236\nedit 4\n"              // H
    "click 255 363\n"                      // "Rechteck"
    "button 9\n";                          // cancel keeps the edits in the row

std::string with_shots(std::string script, const std::string& options) {
  const auto at = script.find("OPTIONS");
  return script.replace(at, 7, options);
}

TEST_F(Lasten, AreaLoadOnABermWithItsOptions) {
  Resize_Bermen(1, &p.Bermen);
  Init_Berme(&p.Bermen[0]);
  p.Anzahl_Bermen = 1;
  zktest::load_script(with_shots(kAreaEdits, shot("cancel_optionen.png")) + "button 2\n");
  Edit_Lasten(&p);
  EXPECT_EQ(p.Anzahl_Flaechenlasten, 0);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 0);

  zktest::load_script(with_shots(kAreaEdits, shot("optionen.png")) + "screenshot " + shot("flaechenlasten.png") +
                      "\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1);
  const WSM_Flaechenlast& f = p.Flaechenlasten[0];
  EXPECT_STREQ(f.Name, "Auflast");
  EXPECT_EQ(f.Lasttyp, 2);
  EXPECT_STREQ(f.Lasttyp_Name, "Sonderl.  ");
  EXPECT_EQ(f.Ort, 2);
  EXPECT_STREQ(f.Ort_Name, "Berme  1");
  EXPECT_EQ(f.ya, 50);
  EXPECT_EQ(f.Laenge_gegeben, 1);
  EXPECT_EQ(f.l, 1);
  EXPECT_EQ(f.q, 0);
  // Split flag (bit 0, set by default for a type other than 0) and LF 3 only.
  EXPECT_EQ(f.Lastoptionen, 1 | (1 << 3));
  EXPECT_EQ(f.Blocklast_gegeben, 1);
  EXPECT_EQ(f.b, 10);
  EXPECT_EQ(f.H, 4);
  EXPECT_EQ(f.Erddruckform, 2);
  EXPECT_EQ(f.Schichtregel, 1);
  EXPECT_EQ(Hauptschirm_Zustand_Global().Eingabe_Geaendert, 1);
}

// A stored load without a length or block width (the record's mark -1):
// switching either on starts it from a length a wall load can have (1 m, the
// 2.40 m of a new row's block), never from -1; switched off, the length
// takes the load's horizontal force with it.
TEST_F(Lasten, SwitchedOnLengthAndBlockWidthStartAboveZero) {
  p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1, &p.Flaechenlasten);
  Init_Flaechenlast(&p.Flaechenlasten[0]);
  WSM_Flaechenlast& f = p.Flaechenlasten[0];
  std::strcpy(f.Name, "Last");
  f.Ort = 1, f.Laenge_gegeben = 0, f.l = -1.0, f.Blocklast_gegeben = 0, f.b = -1.0;
  // Runs the sheet and answers the one load as stored.
  auto edit = [this](const std::string& script) {
    zktest::load_script("button 10001\n" + script + "button 1\n");
    Edit_Lasten(&p);
    EXPECT_EQ(p.Anzahl_Flaechenlasten, 1);
    return p.Flaechenlasten[0];
  };
  const WSM_Flaechenlast an = edit("click 634 351\n"  // length switch on
                                   "screenshot " + shot("laenge_an.png") + "\n"
                                   "click 781 351\n"
                                   "sheet \"Last\"\n"
                                   "click 295 277\n"  // block switch on
                                   "screenshot " + shot("block_an.png") + "\n"
                                   "button 8\n");
  EXPECT_EQ(an.Laenge_gegeben, 1);
  EXPECT_EQ(an.l, 100.0);
  EXPECT_EQ(an.Blocklast_gegeben, 1);
  EXPECT_EQ(an.b, 240.0);
  // A horizontal force acts only on a load of a given length: switching the
  // length off again drops it, and the status line says so.
  p.Flaechenlasten[0].H = 4.0;
  const WSM_Flaechenlast aus =
      edit("click 634 351\n"  // length switch off
           "status \"Die Horizontallast H = 4.00 kN/m braucht eine Lastlänge: sie wurde auf 0 gesetzt\"\n");
  EXPECT_EQ(aus.Laenge_gegeben, 0);
  EXPECT_EQ(aus.H, 0.0);
}

// A load in front of the wall takes its start in the row like any other
// load, and the sheet keeps a start it was given: it never moves a load.
TEST_F(Lasten, ALoadInFrontKeepsItsStart) {
  zktest::load_script("button 10001\nclick 177 347\nclick 600 351\nedit 300\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1);
  EXPECT_EQ(p.Flaechenlasten[0].Ort, 0);
  EXPECT_EQ(p.Flaechenlasten[0].ya, 300);
  p.Flaechenlasten[0].ya = 5000;
  zktest::load_script("button 10001\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1);
  EXPECT_EQ(p.Flaechenlasten[0].ya, 5000);
  EXPECT_EQ(p.Flaechenlasten[0].l, -1);
}

TEST_F(Lasten, ToeLoadsAndLineLoadsStoreTheirDefaults) {
  p.Grundbaunorm = 2;  // DIN EN 1997-1: four situations
  zktest::load_script(
      "button 10001\n"
      "click 177 347\nclick 177 368\n"   // two rows at the front toe
      "click 360 372\n"                  // type choice of row 2: three entries, no "Verdicht"
      "screenshot " + shot("typen_vorn.png") + "\n"
      "click 340 422\n"                  // "Sonderl."
      "button 10002\n"
      "click 197 266\n"                  // a line load
      "click 360 271\nclick 340 316\n"   // type 2 "Sonderl."
      "click 555 271\nedit -20\n"        // z, raised to 0
      "click 620 271\nedit -7.5\n"       // Py
      "screenshot " + shot("linienlasten.png") + "\n"
      "button 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 2);
  for (int i = 0; i < 2; ++i) {
    const WSM_Flaechenlast& f = p.Flaechenlasten[i];
    EXPECT_EQ(f.Ort, 0) << i;
    EXPECT_STREQ(f.Ort_Name, "v. Sporn ") << i;
    EXPECT_EQ(f.ya, 0) << i;
    EXPECT_EQ(f.l, -1) << i;
    EXPECT_EQ(f.b, 240) << i;
    EXPECT_EQ(f.Erddruckform, 1) << i;
  }
  EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, 0);
  EXPECT_EQ(p.Flaechenlasten[0].Lastoptionen, 1 << 1);  // type 0: never split
  EXPECT_EQ(p.Flaechenlasten[1].Lasttyp, 2);
  // DIN EN 1992-1-1, type 2: situations P and T cleared, none set.
  EXPECT_EQ(p.Flaechenlasten[1].Lastoptionen, 1);
  ASSERT_EQ(p.Anzahl_Linienlasten, 1);
  const WSM_Linienlast& l = p.Linienlasten[0];
  EXPECT_STREQ(l.Ort_Name, "name_ort");
  EXPECT_STREQ(l.Lasttyp_Name, "Sonderl.  ");
  EXPECT_EQ(l.Lastoptionen, 0);
  EXPECT_EQ(l.z, 0);
  EXPECT_EQ(l.Py, -7.5);
  EXPECT_EQ(l.Pz, 0);
  EXPECT_EQ(l.Reserve_Linienlast, 1);  // a field the sheet does not edit: its default
}

// A line load lies on the stem: the project's stem of d3 = 350 cm (both
// faces meet the base slab d1 + d2 = d4 + d5 = 60 cm above its underside)
// refuses z = 400 with the bound that names its foot, and takes 350.
TEST_F(Lasten, ALineLoadBelowTheStemsFootIsRefused) {
  ASSERT_EQ(p.Geometrie.d3, 350.0);
  zktest::load_script("button 10002\n"
                      "click 197 266\n"  // a line load
                      "click 555 271\nedit 400\n"
                      "status \"Die Höhe der Linienlast darf den Wert 350 nicht überschreiten\"\n"
                      "click 555 271\nedit 350\n"
                      "button 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Linienlasten, 1);
  EXPECT_EQ(p.Linienlasten[0].z, 350.0);
}

// Keyboard alone: Tab stops at the page tabs first (the space bar turns to
// "Linienlasten"), then the buttons (cancel, help, OK), then the page row by
// row: the list button "Liste", the append button "+", whose space bar adds
// a line load; Shift+Tab from "+" goes back to the new row's last field, M,
// whose Enter opens it.
TEST_F(Lasten, ALineLoadIsAddedFromTheKeyboard) {
  zktest::load_script("button 10001\n"
                      "key Tab\nkey Space\n"                                     // page "Linienlasten"
                      "key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Space\n"  // "+"
                      "key Shift+Tab\nkey Enter\nedit 5\n"                       // M of the new row
                      "screenshot " + shot("linienlast_tastatur.png") + "\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Linienlasten, 1);
  EXPECT_EQ(p.Linienlasten[0].M, 5);
  EXPECT_EQ(p.Anzahl_Flaechenlasten, 0);
}

// A click on a row's control gives the sheet's keyboard to the table: the
// space bar works the box clicked (LF 3 on by the click, off by the key).
// The place chosen with Enter ("Wandkopf", next after the front toe) lays
// the row out anew: ya, enabled there, is the next Tab's stop.
TEST_F(Lasten, AfterAClickTheKeysWorkTheRowAndItsNewPlace) {
  zktest::load_script("button 10001\nclick 177 347\nclick 446 349\nkey Space\n"
                      "click 528 351\nkey Down\nkey Enter\nkey Tab\nkey Enter\nedit 50\n"
                      "screenshot " + shot("ort_tastatur.png") + "\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1);
  const WSM_Flaechenlast& f = p.Flaechenlasten[0];
  EXPECT_EQ(f.Lastoptionen & (1 << 3), 0) << "LF 3 off again";
  EXPECT_EQ(f.Ort, 1);
  EXPECT_EQ(f.ya, 50);
}

// The options sub-sheet names its load, and a load whose name is blank (a
// new row's ten blanks) by its row number.
TEST_F(Lasten, TheOptionsSheetNamesItsLoadOrItsRow) {
  Resize_Flaechenlasten(2, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 2;
  for (int i = 0; i < 2; ++i) {
    Init_Flaechenlast(&p.Flaechenlasten[i]);
    p.Flaechenlasten[i].Ort = 1;
  }
  std::strcpy(p.Flaechenlasten[0].Name, "          ");
  std::strcpy(p.Flaechenlasten[1].Name, "Auflast   ");
  zw::clear_trace();
  zktest::load_script("button 10001\n"
                      "click 781 351\nscreenshot " + shot("optionen_zeile.png") + "\nbutton 8\n"
                      "click 781 372\nbutton 8\n"
                      "button 2\n");
  Edit_Lasten(&p);
  std::vector<std::string> defined;
  for (const auto& line : zw::trace_lines())
    if (line.rfind("ps define Optionen", 0) == 0) defined.push_back(line);
  // The trace is UTF-8.
  EXPECT_EQ(defined, (std::vector<std::string>{"ps define Optionen der Fl\xC3\xA4" "chenlast 1",
                                               "ps define Optionen der Fl\xC3\xA4" "chenlast Auflast"}));
}

// Seven loads read from the project fill the table: the append button below
// them is refused, and OK without edits keeps every value, with names padded
// to ten characters and the type and place texts written anew.
TEST_F(Lasten, SevenRowsAtMostAndLoadsRoundTrip) {
  p.Stahlbetonnorm = 0;
  Resize_Bermen(2, &p.Bermen);
  Init_Berme(&p.Bermen[0]), Init_Berme(&p.Bermen[1]);
  p.Anzahl_Bermen = 2;
  Resize_Flaechenlasten(7, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 7;
  for (int i = 0; i < 7; ++i) {
    WSM_Flaechenlast& f = p.Flaechenlasten[i];
    Init_Flaechenlast(&f);
    std::snprintf(f.Name, sizeof f.Name, "L%d", i);
    f.Lasttyp = 1, f.Ort = 3, f.Laenge_gegeben = 1, f.l = 100 + i, f.ya = 20, f.q = 5 + i;
    f.Blocklast_gegeben = 1, f.b = 50, f.H = 2, f.Tiefe = 30, f.Erddruckform = 2, f.Schichtregel = 0;
    f.Lastoptionen = 1 | (1 << 2);
  }
  zktest::load_script("button 10001\nclick 177 494\nscreenshot " + shot("sieben.png") + "\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 7);
  for (int i = 0; i < 7; ++i) {
    const WSM_Flaechenlast& f = p.Flaechenlasten[i];
    char name[16];
    std::snprintf(name, sizeof name, "L%d        ", i);
    EXPECT_STREQ(f.Name, name);
    EXPECT_STREQ(f.Lasttyp_Name, "veränd.     ");  // DIN 1045 1988-07
    EXPECT_STREQ(f.Ort_Name, "Berme  2");
    EXPECT_EQ(f.l, 100 + i);
    EXPECT_EQ(f.q, 5 + i);
    EXPECT_EQ(f.ya, 20);
    EXPECT_EQ(f.b, 50);
    EXPECT_EQ(f.H, 2);
    EXPECT_EQ(f.Tiefe, 30);
    EXPECT_EQ(f.Erddruckform, 2);
    EXPECT_EQ(f.Schichtregel, 0);
    EXPECT_EQ(f.Lastoptionen, 1 | (1 << 2));
  }
}

// The name column holds ten characters: a longer name the project brought
// stays whole through the sheet unless its row's name is edited, for area
// and line loads alike.
TEST_F(Lasten, ALongerNameIsKeptUnlessEdited) {
  Resize_Flaechenlasten(2, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 2;
  for (int i = 0; i < 2; ++i) Init_Flaechenlast(&p.Flaechenlasten[i]);
  std::snprintf(p.Flaechenlasten[0].Name, LAST_NAME, "Verkehr S\x81" "d");  // "Süd" in the code page
  std::snprintf(p.Flaechenlasten[1].Name, LAST_NAME, "Auflast Nord-Ost 12");
  Resize_Linienlasten(1, &p.Linienlasten);
  p.Anzahl_Linienlasten = 1;
  Init_Linienlast(&p.Linienlasten[0]);
  std::snprintf(p.Linienlasten[0].Name, LAST_NAME, "Anprall Fahrzeug");
  // The second area row's name (y 351 + 21) edited, the rest left.
  zktest::load_script("button 10001\nclick 255 372\nedit \"Neu\"\nbutton 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 2);
  ASSERT_EQ(p.Anzahl_Linienlasten, 1);
  EXPECT_STREQ(p.Flaechenlasten[0].Name, "Verkehr S\x81" "d");
  EXPECT_STREQ(p.Flaechenlasten[1].Name, "Neu");
  EXPECT_STREQ(p.Linienlasten[0].Name, "Anprall Fahrzeug");
}

// A stored permanent load that becomes variable gets the split flag of a
// new variable load; a stored variable load keeps the flag it was stored
// with (splitting multiplies the load cases, so an unsplit one may be
// meant); a permanent load is stored unsplit.
TEST_F(Lasten, SplitFlagOfNewVariableLoadsAndOfStoredOnes) {
  Resize_Flaechenlasten(3, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 3;
  for (int i = 0; i < 3; ++i) {
    WSM_Flaechenlast& f = p.Flaechenlasten[i];
    Init_Flaechenlast(&f);
    std::snprintf(f.Name, sizeof f.Name, "L%d", i);
    f.Ort = 1;
    f.Lasttyp = i == 0 ? 0 : 1;
    f.Lastoptionen = 1 << 1;
  }
  p.Flaechenlasten[2].Lastoptionen |= 1;
  zktest::load_script("button 10001\n"
                      "click 781 351\nbutton 8\n"       // row 1's options under type 0: box cleared
                      "click 360 351\nclick 340 383\n"  // row 1: type 1 "veränd."
                      "button 1\n");
  Edit_Lasten(&p);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 3);
  EXPECT_EQ(p.Flaechenlasten[0].Lasttyp, 1);
  EXPECT_EQ(p.Flaechenlasten[0].Lastoptionen, 1 | (1 << 1));
  EXPECT_EQ(p.Flaechenlasten[1].Lastoptionen, 1 << 1);
  EXPECT_EQ(p.Flaechenlasten[2].Lastoptionen, 1 | (1 << 1));
}

}  // namespace

namespace {

// The listing hot area (top right of the page) shows the system listing of
// the loads as stored: a row added in the sheet and not yet stored is not in
// it, and the sheet stays open afterwards.
TEST_F(Lasten, ListingHotAreaShowsTheStoredLoads) {
  const zktest::Scratch_Dir scratch("lasten_liste");
  const std::string& dir = scratch.path();
  Set_Project_Prefix((dir + "/WAND1").c_str());
  Resize_Flaechenlasten(1, &p.Flaechenlasten);
  p.Anzahl_Flaechenlasten = 1;
  Init_Flaechenlast(&p.Flaechenlasten[0]);
  std::snprintf(p.Flaechenlasten[0].Name, LAST_NAME, "Gespeichert");
  p.Flaechenlasten[0].Lastoptionen = 2;
  zw::clear_trace();
  zktest::load_script("button 10001\nclick 177 368\nclick 720 176\nkey Esc\nbutton 2\n");
  Edit_Lasten(&p);
  const std::string list = dir + "/WAND1_sys.oli";
  bool shown = false;
  for (const auto& line : zw::trace_lines()) shown = shown || line.find("oli-view " + list) == 0;
  EXPECT_TRUE(shown);
  const std::string text = zktest::read_file(list);
  EXPECT_NE(text.find("  Lf101  Gespeichert "), std::string::npos);
  EXPECT_EQ(text.find("Lf102"), std::string::npos);
  EXPECT_EQ(p.Anzahl_Flaechenlasten, 1);
}

}  // namespace
