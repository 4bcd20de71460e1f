// The DIN 1045 (7.88) tab: materials per program, the shear block with the
// slab-strip rows of program 220, the crack methods of programs 56 and 58,
// the bar diameters and their coupling, the environment notes, the clamps,
// the rules switch and where the fatigue box lands; the tab through the
// sheet.
#include "stelvo/design_dialoge/stbem_din1045.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design_dialoge/stbem_blatt.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/einstellungen.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/elementdump.h"
#include "tests/stelvo/design_dialoge/seitenbereich.h"

namespace {

using elementdump::bindung;

// The geometry is pinned by writing through the const settings reference, which puts the page
// origin at (12, 20). The tests rely on it: Expected positions are written as 12 + x and 20 + y.
void Startgeometrie() {
  auto& s = const_cast<Stbem_Einstellungen&>(Stbem_Settings());
  s.page_x = 12, s.page_y = 20, s.page_width = 450, s.half_width = 225, s.picture_column = 220;
}

// A reference into the global working copy. A change made through it after laden() is what the
// next drawing sees; made before laden(), it is subject to the load. Some switches, such as
// d88_schubdeckung and d88_zwang, lie beside this record and are set on Stbem_Working_Copy itself.
STBEM_DATA& W() { return Stbem_Working_Copy.w; }

// Draws the page into an area without opening a sheet and searches the resulting elements by text
// or by bound field. The usual order is Programm, laden(), changes to the working copy,
// zeichnen(), then the lookups.
class StbemDin1045 : public Seitenbereich {
 protected:
  void SetUp() override {
    Seitenbereich::SetUp();
    Startgeometrie();
    Set_Stbem_Code_Family(1);
    Set_Stbem_Tab_Mask(STBEM_TAB_ALLGEMEIN | STBEM_TAB_DIN1045);
  }
  // The working copy from the template, with the record changed first.
  void laden(int sk, void (*aendern)(STBEM_DATA&) = nullptr) {
    STBEM_DATA* r = Create_Stbem_Data();
    // A fatal assertion in a helper leaves only the helper, so the calling test would carry on
    // with whatever the working copy held before.
    ASSERT_NE(r, nullptr);
    // A plain function pointer takes only lambdas without captures. Values that vary per case must
    // therefore reach the lambda through static storage, as in the crack method test.
    if (aendern) aendern(*r);
    Load_Stbem_Working_Copy(r, sk);
    // The record is gone before anything is drawn, so the page has to live on the working copy
    // alone.
    Free_Stbem_Data(r);
  }
  // May be called repeatedly in a test. The tests count on each drawing replacing the elements of
  // the one before, so element pointers should be looked up again afterwards.
  void zeichnen(int sk) { Fill_Stbem_Din1045_Page(area, sk); }
  // Returns the first exact match, so leading and trailing blanks count. Elements without a text
  // are skipped, and the result is null when nothing matches.
  const View_Area_Element* mit_text(const char* t, int kind = 0) const {
    for (const View_Area_Element* e : elemente(kind))
      if (e->text && std::strcmp(e->text, t) == 0) return e;
    return nullptr;
  }
  bool hat(const char* t) const { return mit_text(t) != nullptr; }
  // The element bound to a record field, of a kind (radios: with the value).
  const View_Area_Element* gebunden(const char* name, int kind = 0, int radio = -1) const {
    for (const View_Area_Element* e : elemente(kind)) {
      // Number fields carry their variable in number, while choices and radios carry it in value.
      // The pointer is turned into a field name, so a test can name the field without knowing
      // which of the two is used.
      const void* p = e->number ? static_cast<const void*>(e->number) : static_cast<const void*>(e->value);
      if (p && bindung(p) == name && (radio < 0 || e->param1 == radio)) return e;
    }
    return nullptr;
  }
  // An element without an enable flag counts as enabled. The flag is read through its pointer at
  // the time of the call, not as it stood during drawing.
  static bool an(const View_Area_Element* e) { return !e->enable || *e->enable; }
  // The y of the check box with the text, -1 when absent.
  int y_von(const char* t) const {
    const View_Area_Element* e = mit_text(t, VIEW_ELEM_CHECKBOX);
    return e ? e->y0 : -1;
  }
  // As a member it is constructed before SetUp() changes any setting and destroyed after
  // TearDown().
  Einstellungen_Sichern sichern_;
};

}  // namespace

TEST_F(StbemDin1045, DesignSwitchOffLeavesTheAreaEmpty) {
  Programm p("200");
  laden(3);
  zeichnen(3);
  EXPECT_TRUE(hat("Nachweise nach DIN 1045 (7.88)"));
  // Changed in the working copy without a reload, so the second drawing differs from the first by
  // this switch alone.
  W().design = 0;
  zeichnen(3);
  EXPECT_TRUE(elemente().empty());
}

TEST_F(StbemDin1045, MaterialChoicesGreyOnlyForProgram80) {
  for (const char* programm : {"80", "200"}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    // The values go into the record before loading, so the test covers the way from record to list
    // as well. Concrete 2 is the index of the entry checked below.
    laden(3, [](STBEM_DATA& r) { r.d88_shear = 1, r.d88_concrete = 2; });
    zeichnen(3);
    const bool editierbar = std::strcmp(programm, "80") != 0;
    for (const char* feld : {"d88_concrete", "d88_long_steel", "d88_shear_steel"}) {
      const View_Area_Element* e = gebunden(feld, VIEW_ELEM_CHOICE);
      ASSERT_NE(e, nullptr) << feld;
      EXPECT_EQ(an(e), editierbar) << feld;
    }
    // The record's values are shown: B35 and five classes, three steels.
    const View_Area_Element* beton = gebunden("d88_concrete", VIEW_ELEM_CHOICE);
    // For a choice, param2 holds the number of entries and data3 the table of entries, which is
    // indexed from 0 by the bound value.
    EXPECT_EQ(beton->param2, 5);
    EXPECT_STREQ(static_cast<const View_Choice_Item*>(beton->data3)[2].text, " B35");
    EXPECT_EQ(gebunden("d88_long_steel", VIEW_ELEM_CHOICE)->param2, 3);
  }
}

// Rows of the shear block: where "Rissnachweis" lands after it, and the
// slab-strip rows of program 220 with the section kind 3 only.
TEST_F(StbemDin1045, ShearBlockAndSlabStripRows) {
  struct Fall {
    const char* programm;
    int sk;
    int schub, deckung, platte;
    int riss_y;  // relative to the page origin 20
    int radios_k;
  };
  // The sums follow the rows. Plain shear gives 158 + 50 + 19 + 34 = 261, and the cover radios
  // raise 50 to 84, giving 295. For program 220 with kind 3 the strip box gives 278, and ticking
  // it adds 19 + 19 + 17 for 333. With kind 1 the ticked flag changes nothing: 261 again.
  const Fall faelle[] = {
      {"200", 3, 0, 0, 0, 183, 0},
      {"200", 3, 1, 0, 0, 158 + 50 + 19 + 34, 0},
      {"200", 3, 1, 1, 0, 158 + 84 + 19 + 34, 0},
      {"220", 3, 1, 0, 0, 158 + 50 + 19 + 19 + 32, 0},
      {"220", 3, 1, 0, 1, 158 + 50 + 19 + 19 + 19 + 19 + 17 + 32, 2},
      {"220", 1, 1, 0, 1, 158 + 50 + 19 + 34, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.sk) + " case " +
                 std::to_string(&f - faelle));
    Programm p(f.programm);
    laden(f.sk);
    // These must follow laden(), which fills the working copy anew for each case.
    W().d88_shear = f.schub, W().d88_slab_strip = f.platte;
    Stbem_Working_Copy.d88_schubdeckung = f.deckung;
    zeichnen(f.sk);
    EXPECT_EQ(y_von("Rissnachweis"), 20 + f.riss_y);
    EXPECT_EQ(hat("Fertigteil mit Ortbetonergänzung"), f.schub != 0);
    EXPECT_EQ(hat("Schubbereich 2") && hat("alle Schubbereiche"), f.deckung != 0);
    // The strip box depends on program and section kind only, not on its own flag; the rows below
    // it also need the flag, as the radio count shows.
    EXPECT_EQ(hat("als Plattenstreifen"), std::strcmp(f.programm, "220") == 0 && f.sk == 3);
    EXPECT_EQ(hat("gestaffelte Bewehrung"), f.radios_k != 0);
    int k = 0;
    for (const View_Area_Element* e : elemente(VIEW_ELEM_RADIO))
      if (bindung(e->value) == "d88_shear_k") ++k;
    EXPECT_EQ(k, f.radios_k);
  }
}

TEST_F(StbemDin1045, ShearCoverRadiosStoreTheRecordCode) {
  // Working radio 1 "Schubbereich 2" is record 2, radio 2 "alle" record 1.
  Programm p("200");
  // Each triple is the cover switch, the working radio and the expected record code. With the
  // switch off the code is 0 although radio 1 is still chosen.
  const int faelle[][3] = {{0, 1, 0}, {1, 1, 2}, {1, 2, 1}};
  for (const auto& f : faelle) {
    laden(3);
    Stbem_Working_Copy.d88_schubdeckung = f[0], Stbem_Working_Copy.d88_schubdeckung_wahl = f[1];
    // A second, fresh record takes the result, so the codes are read from what the store wrote and
    // not from the record used for loading.
    STBEM_DATA* r = Create_Stbem_Data();
    Store_Stbem_Working_Copy(r, 3);
    EXPECT_EQ(r->d88_full_shear_cover, f[2]);
    Free_Stbem_Data(r);
  }
}

TEST_F(StbemDin1045, CrackMethodRadiosOfPrograms56And58) {
  // Record values 1 to 3 select DIN, Schiessl, Noakowski; 4 selects none.
  for (const char* programm : {"56", "58", "200"}) {
    for (int methode = 1; methode <= 4; ++methode) {
      SCOPED_TRACE(std::string(programm) + " method " + std::to_string(methode));
      Programm p(programm);
      // Static so that the lambda can read it without a capture. The assignment stands apart
      // because a static initializer would run only in the first pass.
      static int g_methode;
      g_methode = methode;
      laden(3, [](STBEM_DATA& r) { r.d88_crack = 1, r.d88_crack_method = g_methode; });
      zeichnen(3);
      std::vector<std::string> gewaehlt;
      int radios = 0;
      for (const View_Area_Element* e : elemente(VIEW_ELEM_RADIO))
        if (bindung(e->value) == "d88_crack_method") {
          ++radios;
          // A radio is selected when the bound variable equals its own param1. Method 4 matches
          // none of the three, so the list stays empty while all three radios are still drawn.
          if (*e->value == e->param1) gewaehlt.push_back(e->text);
        }
      const bool mit = std::strcmp(programm, "200") != 0;
      EXPECT_EQ(radios, mit ? 3 : 0);
      EXPECT_EQ(hat("Nachweis-"), mit);
      if (!mit) continue;
      const char* const namen[] = {"DIN", "P. Schießl", "P. Noakowski"};
      if (methode <= 3)
        EXPECT_EQ(gewaehlt, std::vector<std::string>{namen[methode - 1]});
      else
        EXPECT_TRUE(gewaehlt.empty());
      // The diameter heading moves down by the radios.
      const View_Area_Element* kopf = mit_text("\x8C der rissverteilenden Längsbewehrung:");
      const View_Area_Element* riss = mit_text("Rissnachweis", VIEW_ELEM_CHECKBOX);
      ASSERT_TRUE(kopf && riss);
      EXPECT_EQ(kopf->y0 - riss->y0, 80);
    }
  }
}

TEST_F(StbemDin1045, DiameterRowsPerCase) {
  struct Fall {
    const char* programm;
    int sk, spiral;
    const char* koepfe;
    std::vector<std::string> felder;  // bound fields in their order
  };
  // Kinds 4 and 5 show one diameter. Kind 3 shows four under a heading for program 33, and for
  // program 56 with spiral set; otherwise it shows only the first and third.
  const Fall faelle[] = {
      {"200", 4, 0, nullptr, {"d88_ds_1"}},
      {"33", 5, 0, nullptr, {"d88_ds_1"}},
      {"33", 3, 0, "links   rechts", {"d88_ds_1", "d88_ds_2", "d88_ds_3", "d88_ds_4"}},
      {"56", 3, 1, "vertikal horizontal", {"d88_ds_1", "d88_ds_2", "d88_ds_3", "d88_ds_4"}},
      {"56", 3, 0, nullptr, {"d88_ds_1", "d88_ds_3"}},
      {"200", 3, 0, nullptr, {"d88_ds_1", "d88_ds_3"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.sk));
    Programm p(f.programm);
    laden(f.sk);
    W().d88_crack = 1, W().spiral = f.spiral;
    zeichnen(f.sk);
    std::vector<std::string> felder;
    // rfind with start 0 is a prefix test. The names are gathered in element order, so the
    // comparison checks the sequence of the fields as well as their presence.
    for (const View_Area_Element* e : elemente(VIEW_ELEM_FLOAT))
      if (bindung(e->number).rfind("d88_ds_", 0) == 0) felder.push_back(bindung(e->number));
    EXPECT_EQ(felder, f.felder);
    // Both headings are tried in every case, so a wrong one is noticed too. The null check must
    // come before strcmp.
    for (const char* k : {"links   rechts", "vertikal horizontal"})
      EXPECT_EQ(hat(k), f.koepfe && std::strcmp(k, f.koepfe) == 0) << k;
    const View_Area_Element* mm = mit_text("mm");
    ASSERT_NE(mm, nullptr);
    // With a heading the unit moves 41 pixels right, from x 143 to x 184, to clear the second
    // column of fields.
    EXPECT_EQ(mm->x0, 12 + (f.koepfe ? 172 : 131));
  }
}

TEST_F(StbemDin1045, FourDiametersFollowTheArrangement) {
  // ds_1..4 start as 10, 12, 14, 16; the coupled ones take their partner.
  struct Fall {
    int anordnung;
    double ds[4];
    bool an[4];
  };
  // Arrangement 0 ties all to the first diameter. Arrangement 1 ties the second to the first and
  // the fourth to the third. Arrangement 2 ties the third to the first and the fourth to the
  // second, so 10, 12, 14, 16 becomes 10, 12, 10, 12. Arrangement 3 leaves all four free.
  const Fall faelle[] = {{0, {10, 10, 10, 10}, {true, false, false, false}},
                         {1, {10, 10, 14, 14}, {true, false, true, false}},
                         {2, {10, 12, 10, 12}, {true, true, false, false}},
                         {3, {10, 12, 14, 16}, {true, true, true, true}}};
  for (const char* programm : {"33", "84", "105", "242"}) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(programm) + " arrangement " + std::to_string(f.anordnung));
      Programm p(programm);
      laden(3);
      STBEM_DATA& w = W();
      w.d88_crack = 1, w.arrangement = f.anordnung;
      w.d88_ds_1 = 10, w.d88_ds_2 = 12, w.d88_ds_3 = 14, w.d88_ds_4 = 16;
      // Drawing is not free of side effects here: it writes the partner's value into the coupled
      // diameters of the working copy, which the loop below reads back.
      zeichnen(3);
      const double* ds[4] = {&w.d88_ds_1, &w.d88_ds_2, &w.d88_ds_3, &w.d88_ds_4};
      const char* namen[4] = {"d88_ds_1", "d88_ds_2", "d88_ds_3", "d88_ds_4"};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(*ds[i], f.ds[i]) << namen[i];
        const View_Area_Element* e = gebunden(namen[i], VIEW_ELEM_FLOAT);
        ASSERT_NE(e, nullptr) << namen[i];
        EXPECT_EQ(an(e), f.an[i]) << namen[i];
      }
    }
  }
}

TEST_F(StbemDin1045, EnvironmentNotesPerRow) {
  const std::vector<std::vector<std::string>> zeilen = {
      {"Bauteile in geschlossenen Räumen z.B. Wohnungen", "(einschl. Küche und Bad), Büroräume ...   ",
       "ständig trockene Bauteile, wcal = 0.40 mm"},
      {"Bauteile, zu denen die Außenluft häufig oder", "ständig Zugang hat; Bauteile unter Wasser oder",
       "im Boden, wcal = 0.25 mm"},
      {"Bauteile im Freien; Bauteile mit wechselnder", "Durchfeuchtung, wcal = 0.25 mm"},
      {"Bauteile mit besonders korrosionsfördernder", "Umgebung, wcal = 0.25 mm"},
      {"Heft 400, DAfStb, wcal=0.20 mm"},
      {"Heft 400, DAfStb, wcal=0.15 mm"}};
  Programm p("200");
  for (int zeile = 0; zeile < 6; ++zeile) {
    SCOPED_TRACE(zeile);
    laden(3);
    W().d88_crack = 1, W().d88_env_row = zeile;
    zeichnen(3);
    // The row counts from 0: rows 0 to 3 belong to Tabelle 10, rows 4 and 5 to Heft 400.
    EXPECT_EQ(hat("Umweltbedingung nach Heft 400, Tabelle 17.6-1"), zeile > 3);
    EXPECT_EQ(hat("Umweltbedingung nach Tabelle 10"), zeile <= 3);
    // The note's lines: small texts 12 pixels apart below the "Zeile" row's box.
    const View_Area_Element* z = mit_text("Zeile");
    ASSERT_NE(z, nullptr);
    std::vector<std::string> notiz;
    for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT))
      if (e->font == 4098 && e->y0 >= z->y0 - 5 && e->y0 <= z->y0 + 19) notiz.push_back(e->text);
    EXPECT_EQ(notiz, zeilen[zeile]);
  }
}

TEST_F(StbemDin1045, CrackWidthClampAndKztNote) {
  Programm p("200");
  laden(3);
  W().d88_crack = 1;
  Stbem_Working_Copy.d88_zwang = 0;
  zeichnen(3);
  const View_Area_Element* w = gebunden("d88_crack_width", VIEW_ELEM_FLOAT);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->change_fct, nullptr);
  for (auto [ein, aus] : {std::pair{0.05, 0.1}, std::pair{1.5, 1.0}, std::pair{0.3, 0.3}, std::pair{-1.0, 0.1}}) {
    double v = ein;
    // The field's change function is called directly on a local value, so the limits 0.1 and 1.0
    // are tested without typing into a sheet. It corrects the value in place.
    w->change_fct(0, &v);
    EXPECT_EQ(v, aus) << ein;
  }
  const View_Area_Element* rot = mit_text("bei Begrenzung der Rissbreite");
  ASSERT_NE(rot, nullptr);
  EXPECT_EQ(rot->colour, RED_CI);
  Stbem_Working_Copy.d88_zwang = 1;
  zeichnen(3);
  EXPECT_FALSE(hat("bei Begrenzung der Rissbreite"));
  EXPECT_TRUE(hat("nur bei Berechnung der Mindestbewehrung"));
}

// The rules switch per family and program, and the fatigue box in every
// case: relative to the crack box (c) or the row e after the diameters.
TEST_F(StbemDin1045, RulesSwitchAndFatiguePosition) {
  struct Fall {
    const char* programm;
    int familie, riss, zwang;
    bool regeln, erforderlich;
    // Measured in pixels from the crack box to the fatigue box. A 0 selects the other branch of
    // the check, which measures from the 'DIN' heading.
    int ermuedung;  // rows below "Rissnachweis" (c); -1: below "nur für ... 'DIN':" + 4 = e + 190
  };
  // For program 200 the crack box stands at c; the diameters at c + 25,
  // rows at c + 45 and c + 66, so e = c + 87.
  const int e = 87;
  // For program 200 with the crack check on, family 1 gives 87 + 190 + 35 = 312. The restraint
  // switch adds 36 for 348, and family 2 adds 21 to either, giving 333 and 369.
  const Fall faelle[] = {
      {"200", 1, 0, 0, false, false, 25},
      {"200", 1, 1, 0, true, false, e + 190 + 35},
      {"200", 1, 1, 1, true, false, e + 190 + 71},
      {"200", 2, 1, 0, true, true, e + 190 + 21 + 35},
      {"200", 2, 1, 1, true, true, e + 190 + 21 + 71},
      {"242", 1, 1, 0, false, false, 0},  // rules off: e + 190 (242 has four diameters)
      {"242", 2, 1, 0, true, true, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " F" + std::to_string(f.familie) + " case " +
                 std::to_string(&f - faelle));
    Programm p(f.programm);
    Set_Stbem_Code_Family(f.familie);
    laden(3);
    // Shear is off so that the crack box stays at y 20 + 183 = 203. That is checked before the
    // distances, since an absent box would report -1 and distort them.
    W().d88_crack = f.riss, W().d88_shear = 0;
    Stbem_Working_Copy.d88_zwang = f.zwang;
    zeichnen(3);
    EXPECT_EQ(hat("Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"), f.regeln);
    EXPECT_EQ(hat("Regeln für die statisch erforderliche Bewehrung"), f.erforderlich);
    EXPECT_EQ(hat("unter zentr. Zwang"), f.regeln && f.zwang);
    const int c = y_von("Rissnachweis"), ermuedung = y_von("Schwingbreitennachweis");
    EXPECT_EQ(c, 20 + 183);
    if (f.ermuedung) {
      EXPECT_EQ(ermuedung - c, f.ermuedung);
    } else {
      const View_Area_Element* dinkopf = mit_text("nur für Nachweise nach 'DIN':");
      ASSERT_NE(dinkopf, nullptr);
      // The heading stands 4 pixels below e, so e is recovered from it. The fatigue box then
      // follows at 190 with the rules off, or at 190 + 21 + 35 = 246 with them on.
      const int e242 = dinkopf->y0 - 4;
      EXPECT_EQ(ermuedung - e242, f.regeln ? 190 + 21 + 35 : 190);
    }
  }
}

TEST_F(StbemDin1045, FatigueRangeRow) {
  Programm p("200");
  laden(3);
  // The crack check is off, so none of its rows lie between the two boxes.
  W().d88_fatigue = 1, W().d88_crack = 0;
  zeichnen(3);
  const View_Area_Element* f = gebunden("d88_fatigue_range", VIEW_ELEM_FLOAT);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->y0 - y_von("Schwingbreitennachweis"), 25);
  EXPECT_STREQ(f->text, "%5.1f");
  W().d88_fatigue = 0;
  zeichnen(3);
  // Searched over the default kind rather than number fields only, so the row must be gone and not
  // merely greyed.
  EXPECT_EQ(gebunden("d88_fatigue_range"), nullptr);
}

// ---- through the sheet -------------------------------------------------------------

namespace {

// Runs the real sheet on a headless screen, driven by a script that has to be loaded before the
// sheet is opened.
class StbemDin1045Blatt : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QMU_CUROB_PROGRAMPATH", ZK_SOURCE_DIR "/data/program", 1);
    zktest::open_headless_screen();
    Init_Prop_Sheets();
    Startgeometrie();
    Set_Stbem_Sheet_Title("Stabbezogene Bemessungsoptionen");
    Set_Stbem_Code_Family(1);
    Set_Stbem_Tab_Mask(STBEM_TAB_ALLGEMEIN | STBEM_TAB_DIN1045);
  }
  void TearDown() override {
    // Steps left over mean that the sheet closed earlier than the script expected, which the value
    // checks alone might not show.
    EXPECT_EQ(zw::peek_step(), nullptr) << "script not used up";
    zktest::close_headless_screen();
  }
  // Ends in a newline, so that script steps can be joined by plain concatenation.
  static std::string bild(const char* name) {
    return "screenshot " + zktest::screenshot_path("stbem_din1045", name) + "\n";
  }
  Einstellungen_Sichern sichern_;
};

}  // namespace

TEST_F(StbemDin1045Blatt, MethodRadioAndCrackWidthStore) {
  Programm p("56");
  STBEM_DATA* r = Create_Stbem_Data();
  // Shear on with full cover off is the 261 case of the page test: the crack box at y 20 + 261 =
  // 281, on which the click position rests.
  r->d88_shear = 1, r->d88_full_shear_cover = 0, r->d88_crack = 1, r->d88_crack_method = 1;
  r->d88_crack_width = 0.25;
  // The sheet (520 x 600 at the screen centre) has its page area at (186,
  // 93). With the shear block the crack box stands at page y 281: the
  // "P. Noakowski" radio at (115, 336).
  Stbem_Sheet_State() = {2, 0, 0, -1, -1};
  // The click is the page origin plus the radio's position, moved 3 right and 4 up into the
  // button: 186 + 115 + 3 = 304 and 93 + 336 - 4 = 425.
  zktest::load_script(bild("oben.png") + "click 304 425\n" + bild("noakowski.png") + "button 1\n");
  EXPECT_EQ(Edit_Stbem_Data(r, 3), 1);
  EXPECT_EQ(r->d88_crack_method, 3);
  // The end of the page, scrolled down.
  Stbem_Sheet_State() = {2, 0, 5000, -1, -1};
  zktest::load_script(bild("ende.png") + "button 1\n");
  EXPECT_EQ(Edit_Stbem_Data(r, 3), 1);
  // The second pass confirms without touching the radios, so method 3 has to survive a full load
  // and store.
  EXPECT_EQ(r->d88_crack_method, 3);
  Free_Stbem_Data(r);
}
