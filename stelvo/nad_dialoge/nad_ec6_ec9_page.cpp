/*
 * Builds two clause tables, one for masonry and one for aluminium, by adding rows through an
 * NAD_Page_Builder whose y runs down the area. Each builder selects its sections before asking
 * which are shown, and binds the number fields to the block, which must outlive the controls. Both
 * pages share one enable word, so building either sets it for the fields of both. Only the masonry
 * page has a heading that can be closed.
 */
#include "stelvo/nad_dialoge/nad_ec6_ec9_page.h"

#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_ec6_ec9.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"
#include "stelvo/nad_dialoge/nad_page_rows.h"

namespace {

// What the page keeps between its drawings (the controls keep pointers
// to these words).
struct Seite {
  int ec6_open = 1;
  int edit = 0;
} S;

const char* const kGamma = "\xC0";  // gamma
constexpr int kEc6ValueX = 106;
constexpr int kEc9ValueX = 136;

}  // namespace

int Build_NAD_EC6_Page(int area, NAD_EC6* b, int editable) {
  // Leaves before the area is cleared, so a call without a block keeps what is on the screen.
  if (!b) return 0;
  Select_EC6_Sections();
  NAD_Page_Builder p = Begin_NAD_Page(area, &S.edit, editable);
  NAD_Page_Section(p, "EN 1996-1-1 (Eurocode 6)", &S.ec6_open);
  // A closed page still has to go through End_NAD_Page, which updates the area so that the heading
  // shows.
  if (!S.ec6_open) return End_NAD_Page(p);
  NAD_Page_Table_Head(p);
  if (EC6_Section_Shown(kEC6PartialFactors)) {
    NAD_Page_Rows(p, "2.4.3", nullptr, {"Materialsicherheitsbeiwerte", "im Grenzzustand der Tragfähigkeit"});
    // Kept because the row moves p.y on, while the symbol and the grey line belong to this row.
    const int y = p.y;
    NAD_Page_Row(p, "(1)", nullptr, "Bemessungssituation:");
    Add_NAD_Symbol(area, 67, y, kGamma, "M");
    Add_Line_to_View_Area(area, 67, y + 4, 186, y + 4, Get_NAD_Page_Colours().grey);
    NAD_Page_Row(p, nullptr, nullptr, "ständig und vorübergehend");
    // The row has already moved p.y, so its own base line is one row height back: with this row at
    // y 135, p.y is 153 and the field goes to 135.
    NAD_Page_Field(p, kEc6ValueX, p.y - kNadRowHeight, &b->gamma_m_persistent, "%5.2f");
    if (EC6_Section_Shown(kEC6MoreSituations)) {
      NAD_Page_Row(p, nullptr, nullptr, "außergewöhnlich");
      NAD_Page_Field(p, kEc6ValueX, p.y - kNadRowHeight, &b->gamma_m_accidental, "%5.2f");
      NAD_Page_Row(p, nullptr, nullptr, "Erdbeben");
      NAD_Page_Field(p, kEc6ValueX, p.y - kNadRowHeight, &b->gamma_m_seismic, "%5.2f");
    }
    // A low row without texts: the coloured bands run on and set the next clause 7 pixels apart.
    NAD_Page_Row(p, nullptr, nullptr, nullptr, 7);
    NAD_Page_Value(p, "2.4.4", kGamma, "M", &b->gamma_m_service, "%5.2f", kEc6ValueX, "Materialsicherheitsbeiwert");
    NAD_Page_Row(p, nullptr, nullptr, "im Grenzzustand der Gebrauchstaugl.");
    NAD_Page_Row(p, nullptr, nullptr, nullptr, 7);
  }
  return End_NAD_Page(p);
}

int Build_NAD_EC9_Page(int area, NAD_EC9* b, int editable) {
  if (!b) return 0;
  Select_EC9_Sections();
  NAD_Page_Builder p = Begin_NAD_Page(area, &S.edit, editable);
  NAD_Page_Table_Head(p);
  NAD_Page_Row(p, "6.1.3", nullptr, "Teilsicherheitsbeiwerte");
  // Asked once because it rules two places: the factors of the cross-sections here and, together
  // with its own section, the connections below.
  const bool factors = EC9_Section_Shown(kEC9PartialFactors);
  if (factors) {
    NAD_Page_Rows(p, "(1)", nullptr, {"Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile"});
    NAD_Page_Value(p, nullptr, kGamma, "M0", &b->gamma_m0, "%5.2f", kEc9ValueX, "Querschnittsversagen");
    NAD_Page_Value(p, nullptr, kGamma, "M1", &b->gamma_m1, "%5.2f", kEc9ValueX, "Stabilitätsversagen");
    if (EC9_Section_Shown(kEC9Fracture))
      NAD_Page_Value(p, nullptr, kGamma, "M2", &b->gamma_m2, "%5.2f", kEc9ValueX, "Bruchversagen infolge Zug");
  }
  NAD_Page_Row(p, "6.2", nullptr, "Beanspruchbarkeit der Querschnitte");
  // Added whatever sections are shown. The symbol has no index, so Add_NAD_Symbol draws the base
  // letter alone.
  NAD_Page_Value(p, "(5)", "C", nullptr, &b->c, "%5.2f", kEc9ValueX, "Konstante C, Gleichung 6.15");
  if (factors && EC9_Section_Shown(kEC9Connections)) {
    NAD_Page_Row(p, "8", nullptr, "Bemessung von Anschlüssen");
    NAD_Page_Row(p, "8.1.1", nullptr, "Einführung");
    NAD_Page_Rows(p, "(2)", nullptr, {"Teilsicherheitsbeiwerte für", "Anschlüsse"});
    // All six rows share the gamma base and differ in index, value and text; the number format is
    // the default one.
    NAD_Page_Symbol_Rows(p, kGamma,
                         {{"Mp", &b->gamma_mp, "Bolzenverbindungen"},
                          {"Mw", &b->gamma_mw, "Schweißverbindungen"},
                          {"Ms,ser", &b->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
                          {"Ms,ult", &b->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf."},
                          {"Ma", &b->gamma_ma, "Geklebte Verbindungen"},
                          {"Mp,ser", &b->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst."}},
                         kEc9ValueX);
  }
  return End_NAD_Page(p);
}
