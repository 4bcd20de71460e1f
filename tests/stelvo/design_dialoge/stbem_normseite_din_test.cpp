// The DIN 1045-1 page (DIN-Fb 102 for the bridge programs): the same page
// design as the Eurocode 2 page over the d1_ half, with its own texts, the
// alpha row, the XM classes, the fire protection of walls, the cover-line
// option, the fire classes F 30 to F 180, the crack-limit options of the
// older family and the slenderness rows of the deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/nad/nad.h"
#include "support/headless_screen.h"
#include "tests/stelvo/design/programm.h"
#include "tests/stelvo/design_dialoge/blatt_skript.h"
#include "tests/stelvo/design_dialoge/normseite.h"

namespace {

// Draws the DIN 1045-1 option page without a screen and compares the resulting elements with the
// texts, positions and values expected for a program, code family and section kind. A test makes a
// Programm, loads the global working copy with laden, changes it through W() or F(), draws with
// zeichnen, then finds elements by text or by the field they are bound to. Drawing also corrects
// values, so the working copy is read back after it, and speichern gives the record that
// confirming would produce. Loading has to come before the changes and drawing after them. The
// last tests run scripted input through the whole sheet on a real record.
class StbemNormseiteDIN : public Normseite {
 protected:
  StbemNormseiteDIN() : Normseite(Stbem_D1_Texts()) {}
};

// The d1 half of the values that the working copy keeps beside the flat record w, such as zwang
// and ohne_min_v. It is a reference, so an assignment through it is seen by the next drawing.
Stbem_Familie_Werte& F() { return Stbem_Working_Copy.d1; }

// The y of the first element that reads t (or -1).
int zeile_von(const std::vector<const View_Area_Element*>& alle, const char* t) {
  // The text has to match whole and byte for byte. Elements without a text are skipped before
  // strcmp, which must not be given a null pointer.
  for (const View_Area_Element* e : alle)
    if (e->text && std::strcmp(e->text, t) == 0) return e->y0;
  return -1;
}

}  // namespace

TEST_F(StbemNormseiteDIN, TextsPerProgram) {
  // A "-" entry must be absent. Every case ticks the options whose notes it
  // names.
  struct Fall {
    const char* programm;
    int sk;
    // Runs between loading and drawing: set earlier, the ticks would be overwritten by laden, and
    // set later, the drawn page would not show them.
    std::function<void()> vorher;
    std::vector<const char*> texte;
  };
  // Shared by 104 and 114, so both programs are drawn with the same ticks and the differences
  // between their expected texts come from the program alone.
  const auto traeger = [] {
    W().d1_min_reinf = 1, W().d1_shear = 1, W().d1_no_min_shear_reinf = 0, W().d1_fatigue = 1;
    W().d1_long_steel = 2;
  };
  // Several cases differ in one input, which ties a text to its cause. Program 115 with
  // d1_min_reinf 1 names two clauses and with 3 just the second of them; program 32 keeps the
  // label "Deckungslinie einschneiden" when its box is unticked, but loses the note with
  // 13.2.3(9).
  const Fall faelle[] = {
      {"104", 3, traeger,
       {"Nachweise nach DIN 1045-1", "für Träger", "gemäß DIN 1045-1, 13.1.1", "gemäß DIN 1045-1, 13.2.3(5)",
        "(= 0: gemäß DIN 1045-1, 10.4.2(2))", "\xA3\xCC", "Spannungsschwingbreite der", "Längsbewehrung",
        "-Längsbewehrung (s. Anhang 106)", "-= B500B", "-Nachweise nach EC 2", "-gemäß EC 2, 9.2.1.1"}},
      {"114", 3, traeger,
       {"Nachweise nach DIN-Fb 102", "= B500B", "für Träger", "gemäß DIN-Fb 102, 5.4.2.1.1",
        "gemäß DIN-Fb 102, 5.4.2.2(3)*P", "(= 0: gemäß DIN-Fb 102, 4.3.3.1(6)*P)", "\xA3\xCC    /\xC5",
        "bezogene Spannungsschwingbreite der", "Längsbewehrung (s. Anhang 106)", "-Nachweise nach DIN 1045-1",
        "-gemäß DIN 1045-1, 13.1.1", "-gemäß DIN 1045-1, 13.2.3(5)"}},
      {"115", 3, [] { W().d1_min_reinf = 1, W().d1_no_min_shear_reinf = 0; },
       {"gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1", "gemäß DIN-Fb 102, 5.4.2.2(3)*P"}},
      {"115", 3, [] { W().d1_min_reinf = 3; }, {"gemäß DIN-Fb 102, 5.4.1.2.1"}},
      {"200", 3, [] { W().d1_min_reinf = 1; },
       {"Nachweise nach DIN 1045-1", "gemäß DIN 1045-1, 13.1.1/13.5.2", "-gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1",
        "wk < 0.30 mm: häufige oder seltene Ewk", "wk \xF2 0.30 mm: quasi-ständige Ewk",
        "zur Berücksichtigung der Verbund-", "eigenschaften der Bewehrung",
        "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) "}},
      {"220", 3, [] { W().d1_min_reinf = 2, W().d1_no_min_shear_reinf = 1; },
       {"gemäß DIN 1045-1, 13.1.1", "Bemessung als Plattenstreifen", "gemäß DIN 1045-1, 13.3.3(2)"}},
      {"80", 3, [] { W().d1_min_reinf = 1, W().d1_no_min_shear_reinf = 0; },
       {"gemäß DIN 1045-1, 13.1.1/13.7.1", "gemäß DIN 1045-1, 13.3.3(2)", "Schubbewehrung vermeiden"}},
      {"80", 3, [] { W().d1_min_reinf = 3; }, {"gemäß DIN 1045-1, 13.7.1"}},
      {"56", 3, [] { W().d1_min_reinf = 1; },
       {"für Wände", "gemäß DIN 1045-1, 13.7.1", "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)",
        "DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4", "P. Schießl", "P. Noakowski", "-Brandbemessung",
        "-Ermüdungsnachweis"}},
      {"33", 3, [] { W().d1_min_reinf = 1, W().d1_fire = 1; },
       {"für Stützen", "gemäß DIN 1045-1, 13.5.2", "Stützenlänge im Brandfall l", "col,fi",
        "-Ersatzlänge im Brandfall l", "-Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"}},
      {"32", 3,
       [] {
         // These ticks bring out the notes named in this case; the next case for 32 clears
         // d1_cut_cover_line to show that the note belongs to the tick and the label does not.
         W().d1_min_reinf = 1, W().d1_at_support_face = 1, W().d1_free_end_support = 1, W().d1_max_xd = 1;
         W().d1_staggered_stirrups = 1, W().d1_point_loads_near_support = 1, W().d1_cut_cover_line = 1;
       },
       {"für Träger/Platten", "gemäß DIN 1045-1, 13.1.1", "gemäß DIN 1045-1, 8.2(5)",
        "gemäß DIN 1045-1, 13.2.1(1)", "gemäß DIN 1045-1, 8.2(3)", "gemäß DIN 1045-1, Tabelle 31",
        "gemäß DIN 1045-1, 10.3.2(2)", "Deckungslinie einschneiden", "gemäß DIN 1045-1, 13.2.3(9)",
        "-Plattenbalken / Überzug"}},
      {"32", 3, [] { W().d1_cut_cover_line = 0; },
       {"Deckungslinie einschneiden", "-gemäß DIN 1045-1, 13.2.3(9)"}},
      {"32", 1, [] {},
       {"Deckungslinie einschneiden", "Plattenbalken / Überzug", "Anteil der in die Flansche",
        "ausgelagerten Bewehrung", "je Flanschseite", "(wird           bemessen)", "nicht",
        "-(Anschluss wird           nachgewiesen)"}},
      {"58", 3, [] { W().d1_min_reinf = 1; }, {"für Platten", "gemäß DIN 1045-1, 13.1.1"}},
  };
  // Each case makes its own Programm and loads again, so the ticks of one case do not reach the
  // next through the global working copy.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " kind " + std::to_string(f.sk));
    Programm p(f.programm);
    laden(f.sk);
    f.vorher();
    zeichnen(f.sk);
    for (const char* t : f.texte) {
      // The leading '-' is a mark of the table and is cut off with t + 1 before the search. A page
      // text that itself begins with '-' can therefore not be listed as expected.
      if (t[0] == '-')
        EXPECT_EQ(steht(t + 1), nullptr) << t;
      else
        EXPECT_NE(steht(t), nullptr) << t;
    }
  }
}

TEST_F(StbemNormseiteDIN, TheCoverLineFollowsTheStaggeredStirrups) {
  Programm p("32");
  for (int sk : {1, 3}) {
    SCOPED_TRACE(sk);
    laden(sk);
    zeichnen(sk);
    const auto alle = elemente();
    // The row from which the other positions are measured. If the label were missing, zeile_von
    // would give -1 and the box would be expected at 24, so the comparison below also fails for a
    // lost label.
    const int gestaffelt = zeile_von(alle, "gestaffelte Bügelbewehrung");
    const View_Area_Element* box = gebunden("d1_cut_cover_line", VIEW_ELEM_CHECKBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->y0, gestaffelt + 25);
    EXPECT_EQ(box->x0, 12 + 20);
    // Section kind 1 adds the flange rows under the cover-line option. Their title stands 25 + 31
    // = 56 below the staggered stirrups, and the share field sits on the row of its last label
    // line.
    if (sk == 1) {
      EXPECT_EQ(zeile_von(alle, "Plattenbalken / Überzug"), gestaffelt + 25 + 31);
      const View_Area_Element* anteil = gebunden("d1_flange_share", VIEW_ELEM_FLOAT);
      ASSERT_NE(anteil, nullptr);
      EXPECT_EQ(anteil->x0, 12 + 274);
      EXPECT_EQ(anteil->y0, zeile_von(alle, "je Flanschseite"));
    }
  }
  // The flange share is stored as a fraction, as on the other page.
  laden(1);
  // The loop ended with kind 3, so kind 1 is loaded again before the share is set. The working
  // copy holds the percentage 30 as typed, and storing divides it by 100.
  W().d1_flange_share = 30.0;
  EXPECT_DOUBLE_EQ(speichern(1).d1_flange_share, 0.3);
}

// ---- materials -------------------------------------------------------------------

TEST_F(StbemNormseiteDIN, AlphaRowAndProgram80) {
  {
    // The inner block ends the life of this Programm before the one for 200 is made below.
    Programm p("80");
    laden(3);
    W().d1_alpha = 0.8;
    zeichnen(3);
    const View_Area_Element* alpha = gebunden("d1_alpha", VIEW_ELEM_FLOAT);
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(an(alpha));
    EXPECT_EQ(alpha->x0, 12 + 90);
    EXPECT_TRUE(hat("\xE0"));  // the symbol alpha
    EXPECT_TRUE(hat("Abminderungsbeiwert"));
    // Program 80 shows its materials greyed, while the alpha field checked above stays open for
    // input and its 0.8 reaches the record.
    for (const char* f : {"d1_concrete", "d1_long_steel"}) {
      const View_Area_Element* e = gebunden(f, VIEW_ELEM_CHOICE);
      ASSERT_NE(e, nullptr) << f;
      EXPECT_FALSE(an(e)) << f;
    }
    EXPECT_EQ(gebunden("d1_fck"), nullptr);
    EXPECT_DOUBLE_EQ(speichern(3).d1_alpha, 0.8);
  }
  // The free class: the alpha row without its note, the free rows below it.
  Programm p("200");
  laden(3);
  // The list index of the concrete class with freely entered properties. Choosing it adds the rows
  // for fck and fctm, and alpha then loses its explaining text because fck takes the next row, 21
  // below.
  W().d1_concrete = Concrete_Free_Index(1);
  zeichnen(3);
  const View_Area_Element* alpha = gebunden("d1_alpha", VIEW_ELEM_FLOAT);
  const View_Area_Element* fck = gebunden("d1_fck", VIEW_ELEM_FLOAT);
  ASSERT_TRUE(alpha && fck);
  EXPECT_FALSE(hat("Abminderungsbeiwert"));
  EXPECT_EQ(fck->y0, alpha->y0 + 21);
  EXPECT_NE(gebunden("d1_fctm", VIEW_ELEM_FLOAT), nullptr);
  // The Eurocode 2 page has no alpha row.
  Fill_Stbem_EC2_Page(area, 3);
  // Filling the Eurocode 2 page has replaced the contents of the same area, so the symbol drawn
  // before must be gone. The element pointers fetched above belong to the earlier drawing and are
  // not used past this point.
  EXPECT_FALSE(hat("\xE0"));
  EXPECT_EQ(gebunden("ec2_alpha"), nullptr);
}

TEST_F(StbemNormseiteDIN, FreeConcreteModulusAndStrengthOfDIN1045_1) {
  Programm p("200");
  laden(3);
  W().d1_concrete = Concrete_Free_Index(1);
  W().d1_fck = 30.0;
  W().d1_density = 2200.0;
  zeichnen(3);
  // Imitates a click: data3 of a hot area points to a slot, and the click puts the area's marker
  // data2 into it. The areas are fetched anew on each call because a drawing lies between the two
  // clicks.
  auto klick = [&](int i) {
    const auto hot = elemente(VIEW_ELEM_HOT_AREA);
    // An ASSERT leaves just the function it stands in, here the lambda, and needs that function to
    // return void. The test itself goes on after a wrong count.
    ASSERT_EQ(hot.size(), 2u);
    *static_cast<void**>(hot[i]->data3) = hot[i]->data2;
  };
  klick(0);
  // Request 0 belongs to the DIN page and request 1 to the Eurocode 2 page. The click merely
  // records the request; the modulus is worked out by the drawing that follows.
  EXPECT_EQ(Stbem_Page_Request(0), 1);
  EXPECT_EQ(Stbem_Page_Request(1), 0);  // the other page's request is its own
  zeichnen(3);
  // DIN 1045-1, 9.1.3: Eci = 9500 (fck + 8)^(1/3), Ecm = (0.8 + 0.2 fcm / 88) Eci.
  const double fcm = 38.0;
  // With fck = 30 the mean strength is 38, the factor 0.8 + 0.2 x 38 / 88 = 0.886 and Eci about
  // 31939, which gives an Ecm of about 28309. The tolerance of 1.0 leaves room for rounding.
  EXPECT_NEAR(W().d1_ecm, (0.8 + 0.2 * fcm / 88.0) * 9500.0 * std::cbrt(fcm), 1.0);
  klick(1);
  zeichnen(3);
  // DIN 1045-1, Table 9: fctm = 0.30 fck^(2/3).
  EXPECT_NEAR(W().d1_fctm, 0.3 * std::pow(30.0, 2.0 / 3.0), 0.001);
  // The older family has no fctm row.
  Set_Stbem_Code_Family(1);
  // The family was changed without loading again, so the redraw has to drop the fctm row by itself
  // while the modulus row stays.
  zeichnen(3);
  EXPECT_EQ(gebunden("d1_fctm"), nullptr);
  EXPECT_NE(gebunden("d1_ecm"), nullptr);
}

TEST_F(StbemNormseiteDIN, ExposureClassesNameXM) {
  Programm p("200");
  Set_Stbem_Exposure_Classes(1);
  // Pairs of the value in the record and the entry shown for it. The XM classes follow XA3 as 8 to
  // 10, and 0 stands for no class.
  const struct {
    int wert;
    const char* text;
  } faelle[] = {{8, "XM1"}, {9, "XM2"}, {10, "XM3"}, {7, "XA3"}, {0, "---"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    STBEM_DATA* r = Create_Stbem_Data();
    r->d1_exp_xc = 2;
    r->d1_exp_xf = f.wert;
    Load_Stbem_Working_Copy(r, 3);
    // The record is freed straight after loading. What the page shows and what speichern returns
    // must then come from the working copy.
    Free_Stbem_Data(r);
    zeichnen(3);
    const View_Area_Element* xf = gebunden("d1_exp_xf", VIEW_ELEM_CHOICE);
    ASSERT_NE(xf, nullptr);
    // The quotes around the text make the search ask for the whole entry as it stands in the
    // element's dump line, not for a part of a longer one.
    EXPECT_NE(elementdump::zeile(xf).find(std::string("\"") + f.text + "\""), std::string::npos)
        << elementdump::zeile(xf);
    EXPECT_EQ(speichern(3).d1_exp_xf, f.wert);
  }
}

// ---- program 94 ------------------------------------------------------------------

TEST_F(StbemNormseiteDIN, Program94GeneralBandColumnsAndOneDiameter) {
  Programm p("94");
  Set_Stbem_Creep_Shrinkage(1);
  laden(3);
  W().d1_creep_shrink = 1;
  W().d1_min_reinf = 1;
  // Two different diameters, so that the 20 found in d1_ds_3 after drawing can only have come from
  // d1_ds_1.
  W().d1_ds_1 = 20.0, W().d1_ds_3 = 12.0;
  zeichnen(3);
  const auto alle = elemente();
  const int allgemein = zeile_von(alle, "Allgemeines");
  ASSERT_GE(allgemein, 0);
  EXPECT_FALSE(hat("Nachweise nach DIN 1045-1"));
  const View_Area_Element* box = gebunden("d1_creep_shrink", VIEW_ELEM_CHECKBOX);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->y0, allgemein + 25);
  const View_Area_Element* knick = steht("(nur für Knicknachweise und Nachweise im GZG)");
  ASSERT_NE(knick, nullptr);
  EXPECT_EQ(knick->y0, box->y0);
  // "für Stützen" ticked, without a note and without a note box.
  const View_Area_Element* stuetzen = gebunden("d1_min_reinf", VIEW_ELEM_CHECKBOX);
  ASSERT_NE(stuetzen, nullptr);
  EXPECT_EQ(steht("gemäß DIN 1045-1, 13.5.2"), nullptr);
  // A box counts as a note on this row if it begins above the row's y, ends below it and starts to
  // the right of the tick. None may do so, because program 94 shows the minimum reinforcement
  // without its clause.
  for (const View_Area_Element* b : elemente(VIEW_ELEM_BOX))
    EXPECT_FALSE(b->y0 < stuetzen->y0 && b->y1 > stuetzen->y0 && b->x0 > stuetzen->x0) << b->x0 << "," << b->y0;
  // The one diameter is also the bottom face's.
  EXPECT_DOUBLE_EQ(W().d1_ds_3, 20.0);
  // Unticked: the band stays, the note goes.
  W().d1_creep_shrink = 0;
  zeichnen(3);
  EXPECT_TRUE(hat("Allgemeines"));
  EXPECT_EQ(steht("(nur für Knicknachweise und Nachweise im GZG)"), nullptr);
  // The Eurocode 2 page keeps its own layout for 94.
  Stbem_Working_Copy.w.ec2_ds_1 = 20.0, Stbem_Working_Copy.w.ec2_ds_3 = 12.0;
  Stbem_Working_Copy.w.ec2_creep_shrink = 1;
  // The same program on the other page: no general band, a shorter note, and the bottom diameter
  // keeps its 12 instead of taking over the 20 of the top.
  Fill_Stbem_EC2_Page(area, 3);
  EXPECT_FALSE(hat("Allgemeines"));
  EXPECT_NE(steht("(nur für Nachweise im GZG)"), nullptr);
  EXPECT_DOUBLE_EQ(Stbem_Working_Copy.w.ec2_ds_3, 12.0);
}

// ---- the closing hand-over -------------------------------------------------------

TEST_F(StbemNormseiteDIN, Program33CopiesItsMaterialsIntoTheEurocodeHalf) {
  Programm p("33");
  laden(3);
  W().d1_concrete = 6, W().d1_long_steel = 1, W().d1_shear_steel = 1;
  W().d1_density = 2200.0, W().d1_ecm = 33000.0, W().d1_fck = 35.0, W().d1_es = 195000.0;
  W().d1_alpha = 0.8;
  // The Eurocode half starts with values that differ from the DIN half, so equality after the
  // drawing proves the copy. The 0.6 against 0.8 shows in the same way that alpha stays out of it.
  W().ec2_concrete = 2, W().ec2_long_steel = 2, W().ec2_ecm = 1.0, W().ec2_alpha = 0.6;
  zeichnen(3);
  // Compared with the DIN index as it stands after drawing, not with the 6 set above, so the check
  // is about the two halves agreeing.
  EXPECT_EQ(W().ec2_concrete, W().d1_concrete);
  EXPECT_EQ(W().ec2_long_steel, 1);
  EXPECT_EQ(W().ec2_shear_steel, W().d1_shear_steel);
  EXPECT_DOUBLE_EQ(W().ec2_ecm, 33000.0);
  EXPECT_DOUBLE_EQ(W().ec2_fck, 35.0);
  EXPECT_DOUBLE_EQ(W().ec2_es, 195000.0);
  EXPECT_DOUBLE_EQ(W().ec2_alpha, 0.6);  // alpha is not handed over
  EXPECT_DOUBLE_EQ(W().d1_alpha, 0.8);
  // Programs without the hand-over leave the other half alone.
  Programm q("104");
  // 1.0 differs from the 33000 still standing in d1_ecm, so a hand-over by program 104 would be
  // noticed.
  W().ec2_ecm = 1.0;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().ec2_ecm, 1.0);
}

// ---- shear, wall fire protection, fire design ---------------------------------------

TEST_F(StbemNormseiteDIN, WithoutMinimumShearForceNoteFollowsTheAnnexVariant) {
  // The annex variant is a global setting that outlives the test. It is remembered here and put
  // back at the end so that later tests find it as it was.
  const int vorher = Get_NAD_EC2_Variant();
  const struct {
    const char* programm;
    int variante, ohne;
    const char* notiz;
  } faelle[] = {{"56", 1, 0, "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"},
                {"56", 0, 0, "gemäß DIN 1045-1, 10.3.3(1)"},
                {"58", 1, 0, "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"},
                {"58", 0, 0, "gemäß DIN 1045-1, 10.3.3(1)"},
                {"56", 1, 1, nullptr}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " variant " + std::to_string(f.variante));
    Programm p(f.programm);
    Set_NAD_EC2_Variant(f.variante);
    laden(3);
    F().ohne_min_v = f.ohne;
    zeichnen(3);
    ASSERT_TRUE(hat("OHNE min V"));
    // Both notes are looked up in each case, so the wrong one showing up fails as well. With a
    // null notiz the right side is false before strcmp is reached, and neither note may appear.
    for (const char* n : {"gemäß DIN-Fb 102, 4.3.2.3 (1)*P", "gemäß DIN 1045-1, 10.3.3(1)"})
      EXPECT_EQ(steht(n) != nullptr, f.notiz && std::strcmp(n, f.notiz) == 0) << n;
  }
  Set_NAD_EC2_Variant(vorher);
}

TEST_F(StbemNormseiteDIN, WallFireProtectionOfProgram56) {
  Programm p("56");
  laden(3);
  // In program 56 this member is the tick for the fire protection of walls, which opens the three
  // factor rows below it.
  W().d1_utilisation = 1;
  W().d1_fire_alpha1 = 0.7, W().d1_fire_alpha_star = 2.0, W().d1_eta_fi = 0.65;
  zeichnen(3);
  const auto alle = elemente();
  const View_Area_Element* box = gebunden("d1_utilisation", VIEW_ELEM_CHECKBOX);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)");
  EXPECT_GT(box->y0, zeile_von(alle, "Schubbemessung"));
  EXPECT_LT(box->y0, zeile_von(alle, "Rissnachweis"));
  const char* felder[] = {"d1_fire_alpha1", "d1_fire_alpha_star", "d1_eta_fi"};
  for (int i = 0; i < 3; ++i) {
    const View_Area_Element* e = gebunden(felder[i], VIEW_ELEM_FLOAT);
    ASSERT_NE(e, nullptr) << felder[i];
    EXPECT_EQ(e->x0, 12 + 194);
    // The first factor row stands 25 below the tick and the others follow at a pitch of 21, so
    // they lie at 25, 46 and 67.
    EXPECT_EQ(e->y0, box->y0 + 25 + 21 * i);
  }
  EXPECT_TRUE(hat("zur Anwendung von Tabelle 35"));
  EXPECT_TRUE(hat("der Bemessungsgrößen"));
  // The crack title follows 33 below the last factor row, 25 + 42 + 33 = 100 below the tick.
  // Unticked, it moves up to 25 below, as checked at the end of the test.
  EXPECT_EQ(zeile_von(alle, "Rissnachweis"), box->y0 + 25 + 2 * 21 + 33);
  const STBEM_DATA s = speichern(3);
  EXPECT_DOUBLE_EQ(s.d1_fire_alpha1, 0.7);
  EXPECT_DOUBLE_EQ(s.d1_eta_fi, 0.65);
  // Unticked: the bold box alone.
  W().d1_utilisation = 0;
  zeichnen(3);
  ASSERT_NE(gebunden("d1_utilisation", VIEW_ELEM_CHECKBOX), nullptr);
  for (const char* f : felder) EXPECT_EQ(gebunden(f), nullptr) << f;
  EXPECT_EQ(zeile_von(elemente(), "Rissnachweis"), gebunden("d1_utilisation")->y0 + 25);
}

TEST_F(StbemNormseiteDIN, FireClassesF30ToF180) {
  Programm p("33");
  laden(3);
  W().d1_fire = 1;
  W().d1_l_col_fi = 4.2;
  zeichnen(3);
  const View_Area_Element* klasse = gebunden("d1_fire_class", VIEW_ELEM_CHOICE);
  ASSERT_NE(klasse, nullptr);
  // For a choice, param2 is the number of entries and data3 points to them. The count is asserted
  // first because the loop below reads five entries.
  ASSERT_EQ(klasse->param2, 5);
  const auto* items = static_cast<const View_Choice_Item*>(klasse->data3);
  // The two-digit classes carry a trailing blank, so the five entries have the same length; the
  // comparison includes it.
  const char* erwartet[] = {"F 30 ", "F 60 ", "F 90 ", "F 120", "F 180"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(items[i].text, erwartet[i]);
  const View_Area_Element* laenge = gebunden("d1_l_col_fi", VIEW_ELEM_FLOAT);
  ASSERT_NE(laenge, nullptr);
  EXPECT_EQ(laenge->x0, 12 + 240);
  EXPECT_EQ(laenge->y0, zeile_von(elemente(), "Stützenlänge im Brandfall l"));
  // Program 32 has the fire design, the others none.
  for (const char* programm : {"32", "104", "56"}) {
    Programm q(programm);
    laden(3);
    W().d1_fire = 1;
    zeichnen(3);
    EXPECT_EQ(hat("Brandbemessung"), std::strcmp(programm, "32") == 0) << programm;
  }
}

// ---- crack control ----------------------------------------------------------------

TEST_F(StbemNormseiteDIN, CrackMethodRadiosStoreTheirRecordValues) {
  Programm p("56");
  laden(3);
  zeichnen(3);
  std::vector<const View_Area_Element*> radios;
  // The buttons of a group are bound to the same value, so the group is gathered by that binding,
  // in drawing order.
  for (const View_Area_Element* e : elemente(VIEW_ELEM_RADIO))
    if (elementdump::bindung(e->value) == "d1_crack_method") radios.push_back(e);
  ASSERT_EQ(radios.size(), 4u);
  const char* labels[] = {"DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4", "P. Schießl", "P. Noakowski"};
  // The record values do not follow the order of the buttons: the second button is stored as 4,
  // the third as 2 and the fourth as 3. A reordering of the buttons must keep these pairs, or
  // stored records would change their meaning.
  const int werte[] = {1, 4, 2, 3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(radios[i]->text, labels[i]);
    *radios[i]->value = radios[i]->param1;  // the click
    EXPECT_EQ(speichern(3).d1_crack_method, werte[i]);
  }
}

TEST_F(StbemNormseiteDIN, CrackLimitOptionsPerFamily) {
  const char* begrenzung = "Begrenzung der Rissbreite (aus Lastbeanspruchung)";
  const struct {
    int familie;
    const char* programm;
    bool box, kzt0;
  } faelle[] = {{1, "200", false, false}, {2, "200", true, true}, {2, "84", true, false}};
  // Family 1 has no limit from loading. Family 2 has it, with an input for k_zt0 in program 200,
  // whereas program 84 shows no such input and its drawing sets the 0.5 given here to 1.0.
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.programm) + " F" + std::to_string(f.familie));
    Programm p(f.programm);
    Set_Stbem_Code_Family(f.familie);
    laden(3);
    W().d1_crack_from_load = 1;
    W().d1_kzt0 = 0.5;
    F().zwang = 1;
    zeichnen(3);
    EXPECT_EQ(hat(begrenzung), f.box);
    EXPECT_EQ(gebunden("d1_kzt0") != nullptr, f.kzt0);
    EXPECT_TRUE(hat("Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) "));
    if (std::strcmp(f.programm, "84") == 0) {
      EXPECT_DOUBLE_EQ(W().d1_kzt0, 1.0);
    }
  }
  // The k_zt row stands further left than on the other page.
  Programm p("200");
  Set_Stbem_Code_Family(2);
  laden(3);
  F().zwang = 1;
  zeichnen(3);
  const View_Area_Element* kzt = gebunden("d1_kzt", VIEW_ELEM_FLOAT);
  ASSERT_NE(kzt, nullptr);
  EXPECT_GE(kzt->x0, 12 + 90);
  const View_Area_Element* beiwert = nullptr;
  // The label "Beiwert" alone would not identify the row, so the text must also stand at the y of
  // the k_zt field.
  for (const View_Area_Element* e : elemente(VIEW_ELEM_TEXT))
    if (e->y0 == kzt->y0 && std::strcmp(e->text, "Beiwert") == 0) beiwert = e;
  ASSERT_NE(beiwert, nullptr);
  EXPECT_EQ(beiwert->x0, 12);
  // The position is copied out of the element because the next call draws the other page into the
  // same area.
  const int x = kzt->x0;
  Stbem_Working_Copy.ec2.zwang = 1;
  Fill_Stbem_EC2_Page(area, 3);
  const View_Area_Element* ec2_kzt = gebunden("ec2_kzt", VIEW_ELEM_FLOAT);
  ASSERT_NE(ec2_kzt, nullptr);
  EXPECT_LT(x, ec2_kzt->x0);
}

TEST_F(StbemNormseiteDIN, Kzt0IsRaisedToKztForProgram104) {
  Programm p("104");
  laden(3);
  W().d1_crack_from_load = 1;
  // The minimum reinforcement from restraint couples the two factors: with it, a k_zt0 of 0.5 is
  // lifted to the k_zt of 0.8. Without it, the same 0.5 stays in the second half of the test.
  F().zwang = 1;
  W().d1_kzt = 0.8;
  W().d1_kzt0 = 0.5;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().d1_kzt0, 0.8);
  F().zwang = 0;
  W().d1_kzt0 = 0.5;
  zeichnen(3);
  EXPECT_DOUBLE_EQ(W().d1_kzt0, 0.5);
}

// ---- deflection -----------------------------------------------------------------------

TEST_F(StbemNormseiteDIN, SlendernessRowsOfProgram32) {
  Programm p("32");
  const char* alpha_zeile = "\xBA = l  /l     =";
  // Choice 2 opens an extra row for a limit typed by the user. The k row below it then moves from
  // 21 to 42 under the choice, one row pitch further.
  const struct {
    int wahl;
    bool lambda;
  } faelle[] = {{0, false}, {1, false}, {2, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wahl);
    laden(3);
    W().d1_deflection = 1;
    W().d1_slenderness_kind = f.wahl;
    zeichnen(3);
    EXPECT_TRUE(hat("nach DIN 1045-1, 11.3.2"));
    const View_Area_Element* art = gebunden("d1_slenderness_kind", VIEW_ELEM_CHOICE);
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(art->param2, 3);
    const auto* items = static_cast<const View_Choice_Item*>(art->data3);
    EXPECT_STREQ(items[0].text, "  35  ");
    EXPECT_STREQ(items[1].text, "150/li");
    EXPECT_STREQ(items[2].text, "  \xC5" "d  ");
    const View_Area_Element* ld = gebunden("d1_ld_limit", VIEW_ELEM_FLOAT);
    EXPECT_EQ(ld != nullptr, f.lambda);
    const View_Area_Element* k = gebunden("d1_defl_k", VIEW_ELEM_FLOAT);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->y0, art->y0 + (f.lambda ? 42 : 21));
    // The label of the ratio must move together with its field, whichever of the two positions the
    // field takes.
    EXPECT_EQ(zeile_von(elemente(), alpha_zeile), k->y0);
    EXPECT_TRUE(hat("vom Programm ermittelt"));
    EXPECT_FALSE(hat("K ="));
  }
}

// ---- through the sheet ------------------------------------------------------------------

namespace {

// Runs the same page inside the real sheet: a record is opened on the DIN tab, scripted actions
// are played and the confirmed record is examined. The creep and exposure switches are set after
// the base class has done its own set-up.
class StbemNormseiteDINBlatt : public Normseite_Blatt {
 protected:
  StbemNormseiteDINBlatt() : Normseite_Blatt(STBEM_TAB_DIN1045_1, "stbem_normseite_din") {}
  void SetUp() override {
    Normseite_Blatt::SetUp();
    Set_Stbem_Creep_Shrinkage(1);
    Set_Stbem_Exposure_Classes(1);
  }
  // Puts the script last so that a plain picture can leave it out. The result is that of
  // ausfuehren, which the tests expect to be 1.
  int bild(STBEM_DATA* r, int scroll, const std::string& name, std::vector<blatt_skript::Aktion> aktionen = {}) {
    return ausfuehren(r, scroll, std::move(aktionen), name);
  }
};

}  // namespace

TEST_F(StbemNormseiteDINBlatt, PagesOfPrograms80And114) {
  for (const char* programm : {"80", "114"}) {
    SCOPED_TRACE(programm);
    Programm p(programm);
    STBEM_DATA* r = Create_Stbem_Data();
    r->d1_creep_shrink = 1, r->d1_fatigue = 1, r->d1_crack_from_load = 1, r->d1_min_reinf = 1;
    r->d1_exp_xc = 2, r->d1_exp_xf = 9;
    r->d1_alpha = 0.85;
    const std::string name = std::string("programm") + programm;
    // The script finds the alpha field by its binding, types 0.8 and confirms the input with
    // Enter. The two runs after it have no actions, so the typed value must also survive two more
    // openings of the same record.
    EXPECT_EQ(bild(r, 0, name + ".png", {{"d1_alpha", VIEW_ELEM_FLOAT, 0, "type \"0.8\"\nkey Enter\n"}}), 1);
    EXPECT_EQ(bild(r, 600, name + "_mitte.png"), 1);
    EXPECT_EQ(bild(r, 5000, name + "_ende.png"), 1);
    // The typed alpha is stored; the rest of the half comes back unchanged.
    EXPECT_DOUBLE_EQ(r->d1_alpha, 0.8);
    EXPECT_EQ(r->d1_exp_xf, 9);
    EXPECT_EQ(r->d1_fatigue, 1);
    Free_Stbem_Data(r);
  }
}

TEST_F(StbemNormseiteDINBlatt, Programs32And56) {
  Programm p("32");
  STBEM_DATA* r = Create_Stbem_Data();
  r->d1_deflection = 1, r->d1_slenderness_kind = 2, r->d1_cut_cover_line = 1, r->d1_staggered_stirrups = 1;
  r->d1_fire = 1;
  EXPECT_EQ(bild(r, 300, "programm32_mitte.png"), 1);
  EXPECT_EQ(bild(r, 5000, "programm32_ende.png"), 1);
  EXPECT_EQ(r->d1_cut_cover_line, 1);
  Free_Stbem_Data(r);
  Programm q("56");
  r = Create_Stbem_Data();
  // Starts unticked, so that the first action ticks it. The order of the actions matters: the row
  // of d1_eta_fi does not exist until the box is ticked.
  r->d1_utilisation = 0;
  r->d1_crack_method = 1;
  EXPECT_EQ(bild(r, 300, "programm56.png",
                 {{"d1_utilisation", VIEW_ELEM_CHECKBOX, 0, ""},
                  {"d1_eta_fi", VIEW_ELEM_FLOAT, 0, "type \"0.6\"\nkey Enter\n"},
                  {"d1_crack_method", VIEW_ELEM_RADIO, 1, ""}}),
            1);
  EXPECT_EQ(r->d1_utilisation, 1);
  EXPECT_DOUBLE_EQ(r->d1_eta_fi, 0.6);
  // The action names button 1, yet the record gets 4, in line with the pairs of the crack method
  // test above.
  EXPECT_EQ(r->d1_crack_method, 4);  // the radio "DIN, 11.2.2 + 4"
  Free_Stbem_Data(r);
}

TEST_F(StbemNormseiteDINBlatt, Program94TypesOneDiameterForBothFaces) {
  Programm p("94");
  STBEM_DATA* r = Create_Stbem_Data();
  // The bottom diameter starts at 12 and is not touched by the script, so its 20 at the end comes
  // from the coupling with the typed top diameter.
  r->d1_ds_1 = 16.0, r->d1_ds_3 = 12.0;
  EXPECT_EQ(bild(r, 5000, "programm94_ende.png",
                 {{"d1_ds_1", VIEW_ELEM_FLOAT, 0, "type \"20\"\nkey Enter\n"}}),
            1);
  EXPECT_DOUBLE_EQ(r->d1_ds_1, 20.0);
  EXPECT_DOUBLE_EQ(r->d1_ds_3, 20.0);
  Free_Stbem_Data(r);
}
