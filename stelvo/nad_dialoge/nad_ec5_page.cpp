/*
 * Builds the timber parameter page in one run from top to bottom: each section moves the running y
 * of the NAD_Page_Builder and the next one starts where it ended. Number fields and switches are
 * bound to members of the block, so the block must outlive the controls; the German kcr check box
 * goes through S and a callback instead. The sections are selected first and then asked for
 * through On, and a section that is shown but closed adds its heading alone. Enable words, open
 * switches and cut-out numbers live in the static S, which serves one page at a time.
 */
#include "stelvo/nad_dialoge/nad_ec5_page.h"

#include "platform/window/bitmap.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad_block_sections.h"
#include "stelvo/nad/nad_ec5.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"
#include "stelvo/nad_dialoge/nad_page_rows.h"

namespace {

// What the page keeps between its drawings (the controls keep pointers
// to these words) and the block it edits.
struct Seite {
  // Enable word of the page's fields, rewritten to 0 or 1 by Begin_NAD_Page at each build.
  int edit = 0;
  // Indexed by the section constants. The page starts with these sections open, and a build does
  // not reset the switches.
  int open[kEC5SectionCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Set by each build that gets a block; On_EC5_Kcr_Switch writes through it, so it has to stay
  // valid while the check box can be clicked.
  NAD_EC5* block = nullptr;
  // A copy, not a word of the block: German_Rows derives it from kcr_mode and the change callback
  // carries a click back.
  int kcr_german = 0;  // the check box of the German kcr rule
  int kcr_values_enable = 0;
  // User data of the picture elements: the cut-out numbers.
  int cut_out[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
} S;

// The heading's band ends 6 pixels below its base line, so the content of an open section starts
// clear of it at y + 12.
constexpr int kAfterHeading = 12;  // from a section heading to its content
// The next heading's band reaches 13 pixels above its base line, which leaves 11 of these 24
// pixels free.
constexpr int kAfterContent = 24;  // from content to the next heading
const char* const kGamma = "\xC0";  // gamma

bool On(int section) { return EC5_Section_Shown(section) != 0; }

// Adds cut-out n at y; the y of its top (for the fields over it).
int Cut_Out(NAD_Page_Builder& p, int n) {
  // Cut-out 5 covers the picture rows 418 to 541: placed at y 100 it reaches down to 223, and p.y
  // becomes 224.
  const EC5_Cut_Out& c = kEc5CutOuts[n];
  const int top = p.y;
  // The element gets the address of a word in S because the picture is drawn after this function
  // has returned.
  Add_Custom_to_View_Area(p.area, 4, top, 4 + c.width, top + c.last_row - c.first_row, &S.cut_out[n],
                          Draw_EC5_Picture);
  p.y = top + c.last_row - c.first_row + 1;
  return top;
}

// Here p.y is the top of the note and not its base line: the text stands 10 pixels lower, and what
// follows begins 6 pixels below that.
void Note(NAD_Page_Builder& p, const char* text) {
  Add_Text_to_View_Area(p.area, 10, p.y + 10, text, kNadFontNote, Get_NAD_Page_Colours().black, 0);
  p.y += 16;
}

// The caption is a blank since the cut-out carries the wording. Buttons given the same group form
// one choice, and value is what *group holds for this one.
void Radio(NAD_Page_Builder& p, int x, int y, int value, int* group) {
  Add_Radio_to_View_Area(p.area, x, y, " ", kNadFontLabel, Get_NAD_Page_Colours().black, value, group, p.edit);
}

// A picture section: heading bound to its open switch, then `content` while
// open.
template <typename Content>
void Picture_Section(NAD_Page_Builder& p, int section, const char* title, Content content) {
  // Returning before the heading leaves p.y as it was, so a section that is not shown takes no
  // room.
  if (!On(section)) return;
  NAD_Page_Section(p, title, &S.open[section], kAfterHeading);
  // Closed content is not added at all; it appears when the page is built again with the switch
  // set.
  if (!S.open[section]) return;
  content();
  p.y += kAfterContent;
}

void Material_Factors(NAD_Page_Builder& p, NAD_EC5& b) {
  // The fields must meet the lines of the picture: rows 46, 68 and 90 of cut-out 5, then row 46 of
  // cut-out 8 below it. The first three values also have fields in Clause_Table, bound to the same
  // doubles.
  int top = Cut_Out(p, 5) + kEc5FirstRow;
  double* rows[3] = {&b.gamma_m_solid, &b.gamma_m_glulam, &b.gamma_m_accidental};
  for (int i = 0; i < 3; ++i) NAD_Page_Field(p, 201, top + kEc5GammaStep * i, rows[i], "%4.2f");
  top = Cut_Out(p, 8) + kEc5FirstRow;
  NAD_Page_Field(p, 201, top, &b.gamma_m_fire, "%4.2f");
}

void Modification(NAD_Page_Builder& p, NAD_EC5& b) {
  static const int kX[3] = {94, 148, 202};
  Note(p, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
  // Index d picks the line and s the column. The five lines stand at rows 46, 64, 82, 100 and 118,
  // inside the 131 rows of cut-out 1.
  const int top = Cut_Out(p, 1) + kEc5FirstRow;
  for (int d = 0; d < 5; ++d)
    for (int s = 0; s < 3; ++s) NAD_Page_Field(p, kX[s], top + kEc5KmodStep * d, &b.kmod[d][s], "%4.2f");
  Note(p, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
  const int box = Cut_Out(p, 2) + kEc5FirstRow;
  Add_Checkbox_to_View_Area(p.area, 38, box, "                                   ", kNadFontLabel,
                            Get_NAD_Page_Colours().black, &b.kmod_mean_short, p.edit);
}

void Deformation(NAD_Page_Builder& p, NAD_EC5& b) {
  static const int kX[3] = {92, 146, 200};
  Note(p, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
  const int top = Cut_Out(p, 3) + kEc5FirstRow;
  for (int s = 0; s < 3; ++s) NAD_Page_Field(p, kX[s], top, &b.kdef[s], "%4.2f");
}

void Deflection_Limits(NAD_Page_Builder& p, NAD_EC5& b) {
  Note(p, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
  const int top = Cut_Out(p, 4) + kEc5FirstRow;
  // Each array fills one line, element 0 at x 106 and element 1 at x 170, on the rows 46, 67 and
  // 88. The format shows them without decimals.
  double* rows[3] = {b.w_inst, b.w_fin, b.w_net_fin};
  for (int i = 0; i < 3; ++i) {
    NAD_Page_Field(p, 106, top + kEc5LimitStep * i, &rows[i][0], "%3.0f");
    NAD_Page_Field(p, 170, top + kEc5LimitStep * i, &rows[i][1], "%3.0f");
  }
}

void Crack_Factor(NAD_Page_Builder& p, NAD_EC5& b) {
  // The plain top is kept because the parts have different offsets: the radio buttons at rows 46
  // and 110, the two fields between them at 68 and 90.
  const int top = Cut_Out(p, 6);
  Radio(p, 114, top + kEc5FirstRow, 1, &b.kcr_mode);
  Radio(p, 114, top + kEc5CrackSecondRadio, 2, &b.kcr_mode);
  // The values count only in kcr mode 1, as the block held it at this build.
  S.kcr_values_enable = S.edit && b.kcr_mode == 1;
  NAD_Page_Field(p, 187, top + kEc5FirstRow + 22, &b.kcr_solid, "%4.2f", &S.kcr_values_enable);
  NAD_Page_Field(p, 187, top + kEc5FirstRow + 44, &b.kcr_other, "%4.2f", &S.kcr_values_enable);
}

void Torsion(NAD_Page_Builder& p, NAD_EC5& b) {
  const int top = Cut_Out(p, 9) + kEc5FirstRow;
  NAD_Page_Field(p, 290, top, &b.kshape_coefficient, "%4.2f");
  NAD_Page_Field(p, 290, top + 22, &b.kshape_max, "%4.2f");
}

void Third_Deflection(NAD_Page_Builder& p, NAD_EC5& b) {
  const int top = Cut_Out(p, 7);
  Radio(p, 160, top + kEc5FirstRow, 1, &b.third_deflection);
  Radio(p, 160, top + kEc5ThirdSecondRadio, 2, &b.third_deflection);
}

void Buckling_Factor(NAD_Page_Builder& p, NAD_EC5& b) {
  Note(p, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
  p.y += 14;
  // The run of blanks in the text leaves the gap in which the field at x 76 stands; a change of
  // wording or font has to keep that gap.
  Add_Text_to_View_Area(p.area, 10, p.y, "Faktor                   (nur für Brettschichtholz)", kNadFontLabel,
                        Get_NAD_Page_Colours().black, 0);
  NAD_Page_Field(p, 76, p.y, &b.ltb_factor_glulam, "%4.2f");
  p.y += 8;
}

void Gamma_Row(NAD_Page_Builder& p, const char* clause, double* value, const char* material) {
  NAD_Page_Value(p, clause, kGamma, "M", value, "%5.2f", 136, material);
}

// A check box row of three lines: clause, the box, the explanation.
void Switch_Row(NAD_Page_Builder& p, const char* clause, const char* text, int* value, const char* explanation) {
  // The heights are 18, 18 and 6, so one switch moves p.y by 42 pixels. The last row has no text
  // and only carries the bands on as spacing.
  NAD_Page_Row(p, clause, nullptr, nullptr);
  NAD_Page_Check(p, nullptr, text, value, explanation);
  NAD_Page_Row(p, nullptr, nullptr, nullptr, 6);
}

void German_Rows(NAD_Page_Builder& p, NAD_EC5& b) {
  Gamma_Row(p, nullptr, &b.gamma_m_steel, "Stahl in Verbindungen");
  Gamma_Row(p, nullptr, &b.gamma_m_gypsum, "Gipskarton, etc.");
  NAD_Page_Row(p, "3.1.3", nullptr, "Modifikationsbeiwerte");
  NAD_Page_Check(p, nullptr, "Tabelle NA.4 anwenden", &b.na_table_4, nullptr);
  NAD_Page_Row(p, "8.3.2", nullptr, "fax, fhead für profilierte Nägel");
  NAD_Page_Check(p, nullptr, "Tabelle NA.15 anwenden", &b.na_table_15, nullptr);
  NAD_Page_Row(p, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen");
  NAD_Page_Check(p, "(2)P", "NA.11 anwenden", &b.na_11, "Einschlagtiefen > 4 d");
  NAD_Page_Row(p, "6.1.7", nullptr, "GZT: Schub");
  // NAD_Page_Check moves p.y to the next row, so the base line is kept for the symbol drawn into
  // the box's text.
  const int y = p.y;
  // Derived afresh at each build, so a mode chosen with the radio buttons of Crack_Factor shows
  // here after the next build.
  S.kcr_german = b.kcr_mode == 2;
  NAD_Page_Check(p, "(2)", "   cr nach NA-DE anwenden", &S.kcr_german, nullptr);
  // This applies to the element added last, so it must follow the check box directly, before
  // another row or symbol is added.
  Set_Last_Change_Callback(p.area, On_EC5_Kcr_Switch);
  NAD_Page_Row(p, nullptr, nullptr, nullptr, 0);
  Add_NAD_Symbol(p.area, 71, y, "k", "cr");  // the letter in the gap of the box text
  NAD_Page_Row(p, "8.5.3", nullptr, "Gewindestangen zulassen");
  NAD_Page_Check(p, "(2)", "Gewindestangen nach NA-DE", &b.threaded_rods, nullptr);
  NAD_Page_Row(p, "6.3.3", nullptr, "Biegedrillknicknachweis");
  NAD_Page_Check(p, "(7)", "Biegedrillknicken nach NA-DE", &b.ltb_german, nullptr);
  NAD_Page_Row(p, "8.2.4", nullptr, "Verbindungsmittel");
  NAD_Page_Check(p, "(1)", "Vereinfachtes Verfahren nach NA-DE", &b.simplified_fasteners, nullptr);
  NAD_Page_Row(p, "9.2.4.2", nullptr, "Wandscheiben Verfahren A");
  Switch_Row(p, nullptr, "NA.20 anwenden", &b.na_20, "Abminderung d. Tragfähigkeit");
  Switch_Row(p, nullptr, "NA.21 anwenden", &b.na_21, "Erhöhung d. Tragfähigkeit");
  Switch_Row(p, nullptr, "NA.8.1.6 anwenden", &b.na_8_1_6, "Zugverbindungen");
  Switch_Row(p, nullptr, "NA.8.6 (NA.7) anwenden", &b.na_7, "Bohrloch Stahlteil");
}

void Clause_Table(NAD_Page_Builder& p, NAD_EC5& b) {
  NAD_Page_Table_Head(p);
  NAD_Page_Row(p, "2.3.1.2", nullptr, "Zuordnung von Einwirkungen zu");
  NAD_Page_Check(p, "(2)P", "Tabelle NA.1 anwenden", &b.na_table_1, "Klassen der Lasteinwirkungsdauer");
  NAD_Page_Row(p, "2.4.1", nullptr, "Teilsicherheitsbeiwerte");
  Gamma_Row(p, "Tab. 2.3", &b.gamma_m_solid, "Vollholz");
  // The order of the table is the order on the page. Solid timber is added before it because its
  // row alone carries the table reference.
  const struct {
    double* value;
    const char* material;
  } rows[] = {{&b.gamma_m_glulam, "Brettschichtholz"},
              {&b.gamma_m_clt, "Brettsperrholz"},
              {&b.gamma_m_lvl, "LVL, Sperrholz, OSB"},
              {&b.gamma_m_particle, "Spanplatten"},
              {&b.gamma_m_hard_fibre, "Harte Faserplatten"},
              {&b.gamma_m_medium_fibre, "Mittelharte Faserplatten"},
              {&b.gamma_m_mdf, "MDF-Faserplatten"},
              {&b.gamma_m_soft_fibre, "Weiche Faserplatten"},
              {&b.gamma_m_connections, "Verbindungen"},
              {&b.gamma_m_nail_plates, "Nagelplatten"},
              {&b.gamma_m_accidental, "Außergewöhnliche Kombinationen"}};
  for (const auto& r : rows) Gamma_Row(p, nullptr, r.value, r.material);
  // A block with flag set gets the German rows, where kcr is a choice of rule; otherwise the two
  // kcr values are entered directly, with fields that follow the page's edit switch.
  if (b.flag) {
    German_Rows(p, b);
  } else {
    NAD_Page_Row(p, "6.1.7", nullptr, "GZT: Schub");
    NAD_Page_Value(p, "(2)", "k", "cr", &b.kcr_solid, "%5.2f", 136, "Voll- und Brettschichtholz");
    NAD_Page_Value(p, nullptr, "k", "cr", &b.kcr_other, "%5.2f", 136, "Andere");
  }
  p.y += kNadRowHeight;
}

}  // namespace

void On_EC5_Kcr_Switch(int value, double*) {
  // Only the mode changes here. S.kcr_values_enable keeps its value until Crack_Factor runs again.
  if (S.block) S.block->kcr_mode = value ? 2 : 1;
}

void Draw_EC5_Picture(int x0, int y0, int, int, void* data) {
  const int n = data ? *static_cast<const int*>(data) : 0;
  // Entry 0 of the table is an empty place holder and 9 is the last index, so the number is tested
  // before it is used as an index.
  if (n < 1 || n > 9) return;
  const EC5_Cut_Out& c = kEc5CutOuts[n];
  pxDrawPartialTransparentDIB(kEc5PictureFile, 0, c.first_row, c.width, c.last_row, x0, y0, x0 + c.width,
                              y0 + c.last_row - c.first_row, 201, -1, 255, 251, 240);
}

int Build_NAD_EC5_Page(int area, NAD_EC5* block, int editable) {
  // Tested before S and the area are touched: without a block the previous page and its binding
  // stay as they are.
  if (!block) return 0;
  NAD_EC5& b = *block;
  Select_EC5_Sections();
  S.block = block;
  NAD_Page_Builder p = Begin_NAD_Page(area, &S.edit, editable);
  // The line stands at y 20, where the builder starts, and moves the first heading to y 45.
  if (On(kEC5AllPrograms)) {
    Add_Text_to_View_Area(area, 6, 20, "Parameter für alle zelk-Stabwerksprogramme", 0x21004,
                          Get_NAD_Page_Colours().black, 0);
    p.y += 25;
  }
  // The lambdas capture p and b by reference; Picture_Section calls them before it returns and
  // does not keep them.
  Picture_Section(p, kEC5MaterialFactors, "Materialsicherheitsbeiwerte", [&] { Material_Factors(p, b); });
  Picture_Section(p, kEC5Modification, "Modifikationsbeiwerte", [&] { Modification(p, b); });
  Picture_Section(p, kEC5Deformation, "Verformungsbeiwerte", [&] { Deformation(p, b); });
  Picture_Section(p, kEC5DeflectionLimits, "Verformungsgrenzwerte", [&] { Deflection_Limits(p, b); });
  Picture_Section(p, kEC5CrackFactor, "Tragfähigkeit: Rissfaktor", [&] { Crack_Factor(p, b); });
  Picture_Section(p, kEC5Torsion, "Tragfähigkeit: Nachweis der Torsionsspannungen", [&] { Torsion(p, b); });
  Picture_Section(p, kEC5ThirdDeflection, "Gebrauchstauglichkeit: 3. Teilnachweis", [&] { Third_Deflection(p, b); });
  // This section shares its constant with the title line at the top, so both appear or stay away
  // together.
  Picture_Section(p, kEC5AllPrograms, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
                  [&] { Buckling_Factor(p, b); });
  if (On(kEC5ClauseTable)) {
    NAD_Page_Section(p, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &S.open[kEC5ClauseTable]);
    if (S.open[kEC5ClauseTable]) Clause_Table(p, b);
  }
  return End_NAD_Page(p);
}
