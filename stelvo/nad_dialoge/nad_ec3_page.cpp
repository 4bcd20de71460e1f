/*
 * Builds the page on which the Eurocode 3 partial factors and buckling parameters are shown and
 * edited. A full build clears the area, then runs two builders one after the other, which pass a
 * running y position along so that the second starts where the first ended. Both select the
 * sections to show before adding rows, and the controls are bound directly to the caller's
 * parameter set. Edit and open states live in one file-wide object, so they are shared by every
 * page built here, and the last build decides them.
 */
#include "stelvo/nad_dialoge/nad_ec3_page.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_ec3.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"
#include "stelvo/nad_dialoge/nad_page_rows.h"

namespace {

// What the page keeps between its drawings (the controls keep pointers
// to these words) and the set it edits.
struct Seite {
  // Open switches: EN 1993-1-1 and 1-8 start open.
  int open_1_1 = 1, open_1_2 = 0, open_1_8 = 1, open_1_5 = 0, open_1_9 = 0, open_6 = 0;
  // An int rather than a bool because controls take its address as their enable switch. Both
  // builders write it, so their calls for one page need the same editable value.
  int edit = 0;
  // The lateral torsional buckling controls that depend on "f given" and on
  // the choice of kc.
  int f_enable = 0, kc_choice_enable = 0, kc_enable = 0;
  // Lets the change callback reach the parameters, since its own arguments carry no pointer to the
  // set. The set must therefore outlive the page's controls.
  NAD_EC3_1* set = nullptr;
} S;

const char* const kGamma = "\xC0";  // gamma
const char* const kChi = "\xBC";    // chi
constexpr int kValueX = 136;
constexpr int kHighX = 186;  // the second column of the fatigue factors

bool On(int section) { return EC3_Section_Shown(section) != 0; }

// The parameters only satisfy the callback type and are ignored; their defaults allow the direct
// call during a build. The factor f and the choice of kc exclude each other. On an editable page,
// f_given 1 opens only f; f_given 0 with kc_from_table 1 opens only the choice; with both 0 the
// choice and the kc field are open.
void Update_Buckling_Enables(int = 0, double* = nullptr) {
  const bool f_given = S.set && S.set->f_given;
  S.f_enable = S.edit && f_given;
  S.kc_choice_enable = S.edit && !f_given;
  // Builds on the line above, so the order matters: kc can be typed only if the choice itself is
  // open.
  S.kc_enable = S.kc_choice_enable && S.set && !S.set->kc_from_table;
}

// Serves both the normal and the accidental factors; the caller passes the matching three fields.
// The M2 row depends on the fracture section, so the number of rows varies.
void Steel_Factor_Rows(NAD_Page_Builder& p, double* m0, double* m1, double* m2) {
  NAD_Page_Value(p, nullptr, kGamma, "M0", m0, "%5.2f", kValueX, "Querschnittsversagen");
  NAD_Page_Value(p, nullptr, kGamma, "M1", m1, "%5.2f", kValueX, "Stabilitätsversagen");
  if (On(kEC3Fracture)) NAD_Page_Value(p, nullptr, kGamma, "M2", m2, "%5.2f", kValueX, "Bruchversagen infolge Zug");
}

// "Abminderungsfaktor chi" in the explanation column, index LT behind chi.
void Reduction_Factor_Index(NAD_Page_Builder& p, int y) { NAD_Page_Index(p, 206, y, "Abminderungsfaktor \xBC", "LT"); }

void Lateral_Torsional_Rows(NAD_Page_Builder& p, NAD_EC3_1& s) {
  const int area = p.area;
  NAD_Page_Row(p, "6.3.2.2", nullptr, "Biegedrillknicken");
  // The long label over the check box, whose text leaves a gap for the index.
  NAD_Page_Row(p, "(2)", "Faktor f zur Modifizierung", nullptr);
  // The row position is taken before the check box is added, because adding it moves p.y on and
  // the index must land on the same row.
  int y = p.y;
  NAD_Page_Check(p, nullptr, "von \xBC      ansetzen", &s.modify_chi_lt, "Allgemeiner Fall");  // chi
  NAD_Page_Index(p, 67, y, "von \xBC", "LT");
  NAD_Page_Rows(p, "6.3.2.3", nullptr, {"Biegedrillknicken gewalzter oder", "gleichartig geschweißter Querschnitte"});
  NAD_Page_Value(p, "(1)", "\xC5", "LT,0", &s.lambda_lt0, "%5.2f", kValueX, "Schlankheitsgrad Gl. (6.57)");
  NAD_Page_Value(p, nullptr, "\xBB", nullptr, &s.beta, "%5.2f", kValueX, "Korrekturfaktor Gl. (6.57)");  // beta
  y = p.y;
  NAD_Page_Check(p, "(2)", "Faktor f vorgeben", &s.f_given, "Abminderungsfaktor \xBC");
  // Applies to the control added last, so it has to follow the check box before another control is
  // added.
  Set_Last_Change_Callback(area, Update_Buckling_Enables);
  Reduction_Factor_Index(p, y);
  NAD_Page_Value(p, nullptr, "f", nullptr, &s.f, "%5.3f", kValueX, nullptr, &S.f_enable);
  y = p.y;
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  NAD_Page_Row(p, "(2)", nullptr, "Abminderungsfaktor \xBC");
  // Both radio buttons share kc_from_table: this one stands for 1, the one a row lower for 0.
  Add_Radio_to_View_Area(area, 87, y, "aus Tabelle 6.6", kNadFontLabel, c.black, 1, &s.kc_from_table,
                         &S.kc_choice_enable);
  Set_Last_Change_Callback(area, Update_Buckling_Enables);
  Reduction_Factor_Index(p, y);
  NAD_Page_Row(p, nullptr, nullptr, "Korrekturbeiwert k");
  Add_Radio_to_View_Area(area, 87, y + kNadRowHeight, "k   vorgeben", kNadFontLabel, c.black, 0, &s.kc_from_table,
                         &S.kc_choice_enable);
  Set_Last_Change_Callback(area, Update_Buckling_Enables);
  // The index c of the radio text, grey while the choice is not open.
  const int index_colour = S.kc_choice_enable ? c.black : Nearest_RGB_Color(192, 192, 192);
  NAD_Page_Index(p, 87, y + kNadRowHeight, "k", "c", index_colour);
  NAD_Page_Index(p, 206, y + kNadRowHeight, "Korrekturbeiwert k", "c");
  NAD_Page_Value(p, nullptr, "k", "c", &s.kc, "%5.3f", kValueX, nullptr, &S.kc_enable);
}

}  // namespace

// Returns 0 without touching the area if there is no block.
int Build_NAD_EC3_Page(int area, NAD_EC3* block, int editable) {
  if (!block) return 0;
  Clear_Scrollable_View_Area(area);
  int y = 20;
  Build_NAD_EC3_1_Page(area, &y, &block->ec3_1, editable);
  Build_NAD_EC3_8_Page(area, &y, &block->ec3_8, editable);
  Update_Scrollable_View_Area(area);
  return 1;
}

// On entry *y is the top of the first section, on return the position below the last one; with a
// null argument nothing changes.
void Build_NAD_EC3_1_Page(int area, int* y, NAD_EC3_1* s, int editable) {
  if (!s || !y) return;
  Select_EC3_Sections();
  S.edit = editable != 0;
  S.set = s;
  // Needs S.edit and S.set from the lines above, and must come before the rows that read the
  // enable switches.
  Update_Buckling_Enables();
  NAD_Page_Builder p{area, *y, &S.edit};
  // The row lambdas capture p and other locals by reference, so they may run only while this
  // builder is active.
  NAD_Page_Table_Section(p, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &S.open_1_1, [&] {
    NAD_Page_Row(p, "6.1", nullptr, "Allgemeines");
    if (On(kEC3PartialFactors)) {
      // With a single design situation the middle column needs no situation label, so it is left
      // empty.
      const bool one = On(kEC3OneSituation);
      NAD_Page_Row(p, "(1)", one ? nullptr : "ständige und vorüber-", "Teilsicherheitsbeiwerte für");
      NAD_Page_Row(p, nullptr, one ? nullptr : "gehende Situation", "Baustahl");
      Steel_Factor_Rows(p, &s->gamma_m0, &s->gamma_m1, &s->gamma_m2);
      if (On(kEC3Fracture) && one) {
        NAD_Page_Row(p, nullptr, nullptr, "Beanspruchbarkeit von Schraube,");
        NAD_Page_Row(p, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung");
      }
      if (On(kEC3Accidental)) {
        NAD_Page_Row(p, nullptr, "außergewöhnliche", nullptr);
        NAD_Page_Row(p, nullptr, "Situation", nullptr);
        Steel_Factor_Rows(p, &s->gamma_m0_acc, &s->gamma_m1_acc, &s->gamma_m2_acc);
      }
    }
    if (On(kEC3LateralTorsional)) Lateral_Torsional_Rows(p, *s);
  });
  if (On(kEC3Fire))
    NAD_Page_Table_Section(p, "EN 1993-1-2 (Eurocode 3, Brandfall)", &S.open_1_2, [&] {
      NAD_Page_Row(p, "2.3", nullptr, "Mechanisches Verhalten");
      NAD_Page_Value(p, "(1)", kGamma, "M,fi", &s->gamma_m_fi, "%5.2f", kValueX, "Materialsicherheit (Brandfall)");
    });
  *y = p.y;
}

// Leaves S.set alone, as none of its controls use the buckling callback.
void Build_NAD_EC3_8_Page(int area, int* y, NAD_EC3_8* s, int editable) {
  if (!s || !y) return;
  Select_EC3_Sections();
  S.edit = editable != 0;
  NAD_Page_Builder p{area, *y, &S.edit};
  // The connection factors appear only if all three sections are shown, unlike the sections below,
  // which depend on one each.
  if (On(kEC3PartialFactors) && On(kEC3OneSituation) && On(kEC3Connections))
    NAD_Page_Table_Section(p, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &S.open_1_8, [&] {
      NAD_Page_Row(p, "2.2", nullptr, "Allgemeine Anforderungen");
      NAD_Page_Rows(p, "(2)", nullptr, {"Teilsicherheitsbeiwerte für", "Anschlüsse"});
      NAD_Page_Symbol_Rows(p, kGamma,
                           {{"M3", &s->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)"},
                            {"M3,ser", &s->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                            {"M4", &s->gamma_m4, "Injektionsschrauben"},
                            {"M6,ser", &s->gamma_m6_ser, "Bolzen (GZG)"},
                            {"M7", &s->gamma_m7, "Vorspannung hochfester Schrauben"},
                            {"M5", &s->gamma_m5, "Hohlprofile in Fachwerken"}},
                           kValueX);
    });
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  if (On(kEC3PlateBuckling))
    NAD_Page_Table_Section(p, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &S.open_1_5, [&] {
      NAD_Page_Row(p, "3.3", nullptr, "Schubverzerrungen");
      const int row = p.y;
      NAD_Page_Row(p, "(1)", "Anmerk.", "Anmerkungen");
      // The stored value is the number of the chosen note itself, 2 or 3, not an index from 0.
      Add_Radio_to_View_Area(area, 137, row, "2", kNadFontLabel, c.black, 2, &s->shear_lag_note, &S.edit);
      Add_Radio_to_View_Area(area, 177, row, "3", kNadFontLabel, c.black, 3, &s->shear_lag_note, &S.edit);
      NAD_Page_Row(p, "5.1", nullptr, "Schubbeulen");
      NAD_Page_Value(p, "(2)", "\xC1", nullptr, &s->eta, "%5.2f", kValueX, "Beiwert");  // eta
    });
  if (On(kEC3Fatigue))
    NAD_Page_Table_Section(p, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &S.open_1_9, [&] {
      NAD_Page_Row(p, "3", nullptr, "Bemessungskonzepte");
      NAD_Page_Row(p, "(7)", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte für");
      NAD_Page_Row(p, nullptr, "  niedrig             hoch", "die Ermüdungsfestigkeit");
      // Remembers the first of the two text rows, since the fields are placed by hand beside them
      // after p.y has moved on.
      const int row = p.y;
      NAD_Page_Row(p, nullptr, nullptr, "Schadenstoleranz");
      NAD_Page_Row(p, nullptr, nullptr, "Versagen ohne Vorankündigung");
      // Half a row down centres the one symbol between the two rows it stands for.
      Add_NAD_Symbol(area, 67, row + kNadRowHeight / 2, kGamma, "Mf");
      // The four fields form a grid: low consequences at x 136 - 40 = 96, high at 186 - 20 = 166,
      // with damage tolerance in the upper row and failure without warning in the lower.
      NAD_Page_Field(p, kValueX - 40, row, &s->gamma_mf_tolerant_low, "%5.2f");
      NAD_Page_Field(p, kHighX - 20, row, &s->gamma_mf_tolerant_high, "%5.2f");
      NAD_Page_Field(p, kValueX - 40, row + kNadRowHeight, &s->gamma_mf_safe_low, "%5.2f");
      NAD_Page_Field(p, kHighX - 20, row + kNadRowHeight, &s->gamma_mf_safe_high, "%5.2f");
    });
  if (On(kEC3CraneRunways))
    NAD_Page_Table_Section(p, "EN 1993-6 (Eurocode 3, Kranbahnen)", &S.open_6, [&] {
      NAD_Page_Row(p, "7.5", nullptr, "Elastisches Verhalten");
      NAD_Page_Value(p, "(1)", kGamma, "M,ser", &s->gamma_m_ser, "%5.2f", kValueX, "Materialsicherheit (GZG)");
    });
  *y = p.y;
}
