/*
 * Lays out the Eurocode 2 parameters of a national annex as a table of clause, symbol, number
 * field and explanation, in up to three folding sections for buildings, fire and bridges.
 * Build_NAD_EC2_Page selects the sections to show and hands one page builder through the row
 * functions; its y position moves down with each row added, so the order of the calls is the order
 * on the page. Small helpers add one kind of row each, and the fields and radios are bound
 * straight to the caller's block, which must outlive the controls. Parameters that are either a
 * number or a formula are drawn according to their current mode, so a changed mode shows its new
 * layout when the page is built again. The switches in S are shared by all pages built here.
 */
#include "stelvo/nad_dialoge/nad_ec2_page.h"

#include <initializer_list>
#include <utility>

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad_ec2.h"
#include "stelvo/nad/nad_ec2_sections.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"
#include "stelvo/nad_dialoge/nad_page_rows.h"

namespace {

// What the page keeps between its drawings (the controls keep pointers
// to these words): the open switches, the edit switch of the fields and
// the enable word of the controls that are never enabled.
struct Seite {
  // Static, so a section stays open or closed when the page is rebuilt, even for another block.
  // The fire section starts closed.
  int open_1_1 = 1, open_fire = 0, open_bridges = 1;
  // Begin_NAD_Page receives its address, and Cover and Building_Rows also read it to drop the
  // references to the standard's tables while the page is editable.
  int edit = 0;
  // Stays 0. Its address serves as the enable word of controls that must remain locked even on an
  // editable page.
  int never = 0;
} S;

// One-byte codes of the label font's Greek letters. Some texts below contain the same codes
// directly, as in "cot \xB0", so a font with another layout would need changes in both places.
const char* const kGamma = "\xC0";    // gamma
const char* const kAlpha = "\xE0";    // alpha
const char* const kLambda = "\xC5";   // lambda
const char* const kNu = "\xC7";       // nu
const char* const kRho = "\xCB";      // rho
const char* const kBeta = "\xBB";     // beta
const char* const kTheta = "\xB0";    // theta
const char* const kDelta = "\xA3";    // Delta
constexpr int kValueX = 136;          // single values
// Three columns are the limit: Heads and Columns index this array once per item of their list
// without checking its length.
constexpr int kColumnX[3] = {96, 146, 186};  // columns of two or three values
constexpr int kRadioX = 78;           // mode pairs: the radio's text (its box 20 to the left)
constexpr int kPairSymbolX = 80;
constexpr int kPairValueX = 152;      // the value of a pair in either row

// Build_NAD_EC2_Page calls Select_EC2_Sections before the first query, so the answers match the
// current selection.
bool On(int section) { return EC2_Section_Shown(section) != 0; }

// A row with a symbol and its number field, then the explanation lines.
void Value(NAD_Page_Builder& p, const char* clause, const char* base, const char* index, double* value,
           std::initializer_list<const char*> explanation, const char* format = "%5.2f", int* enable = nullptr) {
  // The first explanation line shares the row of the value; an empty list gives a row without
  // explanation.
  const char* first = explanation.size() ? *explanation.begin() : nullptr;
  NAD_Page_Value(p, clause, base, index, value, format, kValueX, first, enable);
  bool first_line = true;
  // Further lines get a row each and null lines are skipped, so callers can pass an optional line
  // as null: {"a", "b", nullptr} takes two rows, {"a", "b", "c"} three.
  for (const char* line : explanation) {
    if (!first_line && line) NAD_Page_Row(p, nullptr, nullptr, line);
    first_line = false;
  }
}

// A row whose parameter is a name (label font) with an optional index
// behind it, and its number field.
void Named_Value(NAD_Page_Builder& p, const char* clause, const char* name, const char* index, double* value,
                 const char* explanation, const char* format = "%5.2f", int* enable = nullptr) {
  // Kept because NAD_Page_Row moves p.y on to the next row, while the index and the field belong
  // on this one.
  const int y = p.y;
  NAD_Page_Row(p, clause, name, explanation);
  if (index) NAD_Page_Index(p, 67, y, name, index);
  // 136 + 16 = 152, the same x as the value of a mode pair, which leaves room for names longer
  // than one symbol.
  NAD_Page_Field(p, kValueX + 16, y, value, format, enable);
}

// The column heads of a table of values over its first column x.
void Heads(NAD_Page_Builder& p, std::initializer_list<std::pair<const char*, const char*>> heads) {
  // Draws on the row added last, one row height above p.y, so a call must follow the text row that
  // is to carry the heads and come before the rows of values.
  int k = 0;
  for (const auto& [base, index] : heads) Add_NAD_Symbol(p.area, kColumnX[k++] + 4, p.y - kNadRowHeight, base, index);
}

// A row of two or three values in the columns.
void Columns(NAD_Page_Builder& p, const char* clause, const char* parameter, std::initializer_list<double*> values,
             const char* explanation, const char* format = "%5.2f") {
  // Like Named_Value, remembers the row before NAD_Page_Row advances, then puts the fields side by
  // side on it. The columns line up with those of Heads.
  const int y = p.y;
  NAD_Page_Row(p, clause, parameter, explanation);
  int k = 0;
  for (double* v : values) NAD_Page_Field(p, kColumnX[k++], y, v, format);
}

// How a mode pair shows its value.
struct Pair {
  const char* base;
  const char* index;
  // 1 means a fixed number, and Mode_Pair treats every other value as 2, the formula. Two pairs
  // may share one mode word; the second is then marked fixed.
  int* mode;
  // One number serves both modes: the parameter itself in mode 1, the x of the formula in mode 2.
  // Switching the mode does not convert it.
  double* value;
  const char* format;       // of the value (both modes unless format2)
  const char* picture;      // formula beside the pair, or null
  const char* function;     // first row in mode 2: "= Funktion von x" or "= Funkt. von x"
  bool fixed = false;       // the radios follow the mode set on another row
  // Mode_Pair tests this for null and then draws its own eta with index 1; the text given here
  // does not appear on the page.
  const char* after = nullptr;    // text behind the value in mode 1 (eta1)
  const char* format2 = nullptr;  // of the value in mode 2
  const char* over_gamma = nullptr;  // "/gamma_c" behind the value in mode 2 (its index)
  // German_Pair sets this from na_de; the pairs passed straight to Mode_Pair leave it false.
  bool no_x = false;                 // mode 1 without the "x" of the second row
};

// Where a text behind the pair's symbol and its index begins.
int Behind_Symbol(const Pair& m) {
  // 12 pixels for the symbol plus the width of the index: without an index the text begins at 80 +
  // 12 = 92.
  return kPairSymbolX + 12 + (m.index ? View_Text_Width(m.index, kNadFontLabel) : 0);
}

// Adds the two rows of a pair first and then lays radios, symbol and field over them at y1 and y2.
// The field sits on the upper row in mode 1 and on the lower row, behind "mit x =", in mode 2. The
// height depends on the mode: with a picture and two explanation lines a pair takes 2 + 1 + 2 = 5
// rows in mode 1 and 4 in mode 2.
void Mode_Pair(NAD_Page_Builder& p, const char* clause, const Pair& m, std::initializer_list<const char*> explanation) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  const int y1 = p.y, y2 = p.y + kNadRowHeight;
  // The i-th explanation line, or null past the end, which lets short or empty lists pass through
  // the two fixed rows and ends the loop at the bottom.
  const auto line = [&](int i) {
    int k = 0;
    for (const char* l : explanation)
      if (k++ == i) return l;
    return static_cast<const char*>(nullptr);
  };
  // With a picture the explanation stands on the rows below the pair.
  NAD_Page_Row(p, clause, nullptr, m.picture ? nullptr : line(0));
  NAD_Page_Row(p, nullptr, nullptr, m.picture ? nullptr : line(1));
  // A fixed pair shows the mode but cannot change it. Its number field is not affected and can
  // still be edited.
  int* enable = m.fixed ? &S.never : p.edit;
  Add_Radio_to_View_Area(p.area, kRadioX, y1, " ", kNadFontLabel, c.black, 1, m.mode, enable);
  Add_Radio_to_View_Area(p.area, kRadioX, y2, " ", kNadFontLabel, c.black, 2, m.mode, enable);
  Add_NAD_Symbol(p.area, kPairSymbolX, y1, m.base, m.index);
  const int x = kPairValueX;
  if (*m.mode == 1) {
    NAD_Page_Field(p, x, y1, m.value, m.format);
    if (m.after) Add_NAD_Symbol(p.area, x + 40, y1, "\xC1", "1");  // eta
    // The lone x labels the formula's variable, which has no number in this mode.
    if (!m.no_x) Add_Text_to_View_Area(p.area, kPairSymbolX, y2, "   x", kNadFontLabel, c.black, 0);
  } else {
    Add_Text_to_View_Area(p.area, Behind_Symbol(m), y1, m.function, kNadFontLabel, c.black, 0);
    Add_Text_to_View_Area(p.area, kPairSymbolX, y2, "   mit x =", kNadFontLabel, c.black, 0);
    NAD_Page_Field(p, x, y2, m.value, m.format2 ? m.format2 : m.format);
    if (m.over_gamma) Add_NAD_Symbol(p.area, x + 44, y2, "/\xC0", m.over_gamma);
  }
  // The picture starts 13 pixels above the y of the upper row, since text is placed by a y lower
  // than its top edge, and covers the explanation column beside the pair. White is its transparent
  // colour.
  if (m.picture) Add_Picture_to_View_Area(p.area, m.picture, 206, y1 - 13, 206 + kEc2FormulaWidth, y1 - 13 + kEc2FormulaHeight,
                                          Nearest_RGB_Color(255, 255, 255));
  // An extra row that exists in mode 1 alone and tells the user that the formula beside or behind
  // the pair has no effect.
  if (*m.mode == 1) NAD_Page_Row(p, nullptr, nullptr, "(Funktion wird ignoriert)");
  if (m.picture)
    for (const char* l : explanation) NAD_Page_Row(p, nullptr, nullptr, l);
  else
    for (int i = 2; line(i); ++i) NAD_Page_Row(p, nullptr, nullptr, line(i));
}

// A mode pair that the German annex's rules replace by "s. NA-DE" in mode 2.
void German_Pair(NAD_Page_Builder& p, const char* clause, const NAD_EC2& b, const Pair& m,
                 std::initializer_list<const char*> explanation) {
  // Mode 1, or an annex without the German rules, is shown as an ordinary pair. The copy is needed
  // because m is const and no_x depends on the block.
  if (*m.mode != 2 || !b.na_de) {
    Pair shown = m;
    shown.no_x = b.na_de != 0;
    return Mode_Pair(p, clause, shown, explanation);
  }
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  const int y1 = p.y;
  // Two empty rows make the space for the radios. No number field and no picture follow, because
  // the value comes from the annex's own rule; the radios stay bound to the mode, so an editable
  // page still allows a return to mode 1.
  NAD_Page_Row(p, clause, nullptr, nullptr);
  NAD_Page_Row(p, nullptr, nullptr, nullptr);
  Add_Radio_to_View_Area(p.area, kRadioX, y1, " ", kNadFontLabel, c.black, 1, m.mode, p.edit);
  Add_Radio_to_View_Area(p.area, kRadioX, y1 + kNadRowHeight, " ", kNadFontLabel, c.black, 2, m.mode, p.edit);
  Add_NAD_Symbol(p.area, kPairSymbolX, y1, m.base, m.index);
  Add_Text_to_View_Area(p.area, Behind_Symbol(m), y1, "(Fkt. wird ignoriert)", kNadFontLabel, c.black, 0);
  Add_NAD_Symbol(p.area, kPairSymbolX, y1 + kNadRowHeight, m.base, m.index);
  Add_Text_to_View_Area(p.area, kPairSymbolX + 40, y1 + kNadRowHeight, "s. NA-DE", kNadFontLabel, c.black, 0);
  for (const char* l : explanation) NAD_Page_Row(p, nullptr, nullptr, l);
}

// gc and gs are arrays indexed by design situation: 0 permanent and transient, 1 fatigue, 2
// earthquake, 3 accidental. With more set, four elements of each are bound, otherwise just the
// first.
void Partial_Factors(NAD_Page_Builder& p, double* gc, double* gs, bool more, const char* title2) {
  NAD_Page_Rows(p, "2.4.2.4", nullptr, {"Teilsicherheitsbeiwerte für", title2});
  NAD_Page_Row(p, "(1)", nullptr, "im Grenzzustand der Tragfähigkeit");
  NAD_Page_Row(p, nullptr, nullptr, "Bemessungssituation:");
  // The heads go onto the "Bemessungssituation:" row just added, above the columns that follow.
  Heads(p, {{kGamma, "c"}, {kGamma, "s"}});
  Columns(p, nullptr, nullptr, {&gc[0], &gs[0]}, "ständig und vorübergehend");
  if (more) {
    static const char* const kSituations[3] = {"Ermüdung", "Erdbeben", "außergewöhnlich"};
    for (int i = 1; i < 4; ++i) Columns(p, nullptr, nullptr, {&gc[i], &gs[i]}, kSituations[i - 1]);
  }
}

// A null cc or ct leaves out that coefficient, so a caller can show one of the two. The heading is
// added regardless, which is why callers with optional coefficients first test that at least one
// is shown. what may be null for normal concrete; Value then skips the third line. A null
// ct_clause leaves the clause column empty.
void Strength(NAD_Page_Builder& p, const char* clause, const char* cc_clause, const char* ct_clause, double* cc,
              double* ct, const char* cc_index, const char* ct_index, const char* what) {
  NAD_Page_Rows(p, clause, nullptr, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
  // The material (lightweight, plain concrete) on a line of its own.
  if (cc)
    Value(p, cc_clause, kAlpha, cc_index, cc,
          {"Abminderungsbeiwert für die", what ? "Betondruckfestigkeit bei" : "Betondruckfestigkeit", what});
  if (ct)
    Value(p, ct_clause, kAlpha, ct_index, ct,
          {"Abminderungsbeiwert für die", what ? "Betonzugfestigkeit bei" : "Betonzugfestigkeit", what});
}

void Cover(NAD_Page_Builder& p, NAD_EC2& b) {
  NAD_Page_Row(p, "4.4.1.2", nullptr, "Mindestbetondeckung");
  NAD_Page_Row(p, "(5)", "Exp.", "Mindestbetondeckung in Abhängig-");
  // The literal "\xA3" "c" is split on purpose: c is a hexadecimal digit, so "\xA3c" would be read
  // as one longer escape.
  Heads(p, {{"C", "min,dur"}, {"\xA3" "c", "dur,\xC0"}});
  NAD_Page_Row(p, nullptr, nullptr, "keit von der Expositionsklasse [cm]");
  // The table reference describes the displayed values, so it is dropped while they can be edited.
  if (!S.edit) {
    NAD_Page_Row(p, nullptr, nullptr, "für die Anforderungsklasse S4");
    NAD_Page_Row(p, nullptr, nullptr, "(vgl. Tabelle 4.4N)");
  }
  // One row per exposure class with both values. Rows 1 and 2 also carry the text of clause (6),
  // which explains the second column, because a row holds one explanation line: row 1 has the
  // clause number and first half, row 2 the second half.
  for (int i = 0; i < 12; ++i)
    Columns(p, i == 1 ? "(6)" : nullptr, b.exposure_class[i], {&b.c_min_dur[i], &b.dc_dur_gamma[i]},
            i == 1 ? "Mindestbetondeckung: additives" : i == 2 ? "Sicherheitselement [cm]" : nullptr);
  Value(p, "(7)", kDelta, "c,dur,st", &b.dc_dur_st, {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
  Value(p, "(8)", kDelta, "c,dur,add", &b.dc_dur_add, {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
  NAD_Page_Row(p, "4.4.1.3", nullptr, "Vorhaltemaß");
  Value(p, "(1)P", kDelta, "c,dev", &b.dc_dev, {"Vorhaltemaß für die", "Betondeckung [cm]"});
}

// Adds the coefficient, the minimum value and k1 as three consecutive entries. The building and
// the bridge part pass their own fields, so the same layout edits separate numbers.
void Shear_Resistance(NAD_Page_Builder& p, const char* clause, double* c_rd_c, int* mode_v_min, double* v_min,
                      double* k1, const char* picture, const char* index_c, const char* index_min, const char* index_k,
                      std::initializer_list<const char*> explanation) {
  // Needed after Value has moved on, to place "/gamma c" behind the coefficient's field on its
  // first row.
  const int y = p.y;
  Value(p, clause, "C", index_c, c_rd_c, explanation);
  Add_NAD_Symbol(p.area, kValueX + 40, y, "/\xC0", "c");
  // The mode 2 format has one more decimal, because the factor in front of the formula is small:
  // 0.0123 would read 0.012 with "%5.3f" and reads 0.0123 with "%6.4f". The last item adds "/gamma
  // c" in that mode.
  Mode_Pair(p, nullptr, {kNu, index_min, mode_v_min, v_min, "%5.3f", picture, "= Funkt. von x", false, nullptr, "%6.4f", "c"},
            {});
  Value(p, nullptr, "k", index_k, k1, {});
}

void Shear(NAD_Page_Builder& p, NAD_EC2& b) {
  const bool building = On(kEC2Building);
  // The heading does not depend on building, since the nu pair below it is shown in both cases.
  NAD_Page_Rows(p, "6.2.2", nullptr, {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
  if (building)
    Shear_Resistance(p, "(1)", &b.C_Rd_c, &b.mode_v_min, &b.v_min, &b.k1_shear, "NAD\\NAD_Func2a.bmp", "Rd,c", "min",
                     "1", {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
  Mode_Pair(p, "(6)", {kNu, nullptr, &b.mode_nu, &b.nu_shear, "%5.3f", "NAD\\NAD_Func2b.bmp", "= Funktion von x"},
            {"Festigkeitsabminderungsbeiwert", "für Querkraft"});
  // Torsion has its own number but shares mode_nu with the shear row above. Its radios are
  // therefore fixed and show what was chosen there.
  if (On(kEC2Torsion))
    Mode_Pair(p, "6.3.2(4)", {kNu, nullptr, &b.mode_nu, &b.nu_torsion, "%5.3f", "NAD\\NAD_Func2b.bmp",
                              "= Funktion von x", true},
              {"Festigkeitsabminderungsbeiwert", "für Torsion"});
  if (On(kEC2LightweightShear)) {
    NAD_Page_Rows(p, "11.6.1", nullptr, {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Value(p, "(1)", "C", "lRd,c", &b.C_lRd_c, {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    Mode_Pair(p, nullptr, {kNu, "l,min", &b.mode_v_l_min, &b.v_l_min, "%5.3f", "NAD\\NAD_Func2c.bmp", "= Funkt. von x",
                           false, nullptr, "%6.4f"},
              {});
    Value(p, nullptr, "k", "l1", &b.k_l1, {});
    // A non-null after puts eta 1 behind the number in mode 1. The torsion pair for lightweight
    // concrete uses the same mode word and is fixed in turn.
    Mode_Pair(p, "(2)", {kNu, "l", &b.mode_nu_l, &b.nu_l_shear, "%5.3f", "NAD\\NAD_Func2d.bmp", "= Funktion von x",
                         false, "eta"},
              {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"});
  }
  if (On(kEC2LightweightTorsion))
    Mode_Pair(p, nullptr, {kNu, "l", &b.mode_nu_l, &b.nu_l_torsion, "%5.3f", "NAD\\NAD_Func2d.bmp", "= Funktion von x",
                           true, "eta"},
              {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"});
  if (On(kEC2PlainShear)) {
    NAD_Page_Rows(p, "12.6.3", nullptr, {"Querkraftbemessung, Bauteile aus", "unbewehrtem Beton"});
    // Under the German rules no number applies, so a note replaces the field. k_p keeps its value
    // in the block.
    if (b.na_de) {
      const int y = p.y;
      NAD_Page_Rows(p, "(2)", nullptr, {"Beiwert für die Bemessungs-", "spannung"});
      Add_NAD_Symbol(p.area, 67, y, "k", "p");
      Add_Text_to_View_Area(p.area, kValueX, y, "s. NA-DE", kNadFontLabel, Get_NAD_Page_Colours().black, 0);
    } else {
      Value(p, "(2)", "k", "p", &b.k_p, {"Beiwert für die Bemessungs-", "spannung"});
    }
  }
  // Second block for normal concrete: members with shear reinforcement, after the clauses for
  // members without it.
  if (building) {
    NAD_Page_Rows(p, "6.2.3", nullptr, {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    NAD_Page_Row(p, "(2)", nullptr, "Grenzen für die Druckstrebenneigung");
    Named_Value(p, nullptr, "min  cot \xB0", nullptr, &b.cot_theta_min, "untere Grenze");
    Named_Value(p, nullptr, "max cot \xB0", nullptr, &b.cot_theta_max, "obere Grenze");
    NAD_Page_Rows(p, "(3)", nullptr, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"});
    Value(p, nullptr, kAlpha, "cw", &b.alpha_cw, {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
    Mode_Pair(p, nullptr, {kNu, "1", &b.mode_nu_1, &b.nu_1, "%5.3f", "NAD\\NAD_Func7a.bmp", "= Funktion von x"},
              {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"});
  }
  if (On(kEC2LightweightShear)) {
    NAD_Page_Rows(p, "11.6.2", nullptr, {"Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    Mode_Pair(p, "(1)", {kNu, "1l", &b.mode_nu_1l, &b.nu_1l, "%5.3f", "NAD\\NAD_Func7b.bmp", "= Funktion von x", false,
                         "eta"},
              {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"});
  }
  // The strut angle has separate values for tension flanges (fz) and compression flanges (fd); k
  // follows as a single value.
  if (On(kEC2Flanges)) {
    NAD_Page_Rows(p, "6.2.4", nullptr, {"Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
    Named_Value(p, "(4)", "cot \xB0", "fz", &b.cot_theta_f_tension, "Druckstrebenneigung für Zuggurte");
    Named_Value(p, nullptr, "cot \xB0", "fd", &b.cot_theta_f_compression, "Druckstrebenneigung für Druckgurte");
    Value(p, "(6)", "k", nullptr, &b.k_flange, {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
  }
  if (On(kEC2Joints)) {
    NAD_Page_Row(p, "6.2.5", nullptr, "Schubkraftübertragung in Fugen");
    NAD_Page_Row(p, "(1)", nullptr, "Rauigkeitsbeiwerte c, \xC6 und \xC7");
    // Placed between the text rows so that the heads stand on the "(1)" row; the three factors
    // then use all of kColumnX. The four value rows take their explanation text from the block's
    // surface names.
    Heads(p, {{"c", nullptr}, {"\xC6", nullptr}, {kNu, nullptr}});  // mu, nu
    NAD_Page_Row(p, nullptr, nullptr, "in Abhängigkeit von der");
    NAD_Page_Row(p, nullptr, nullptr, "Oberflächenkategorie");
    for (int i = 0; i < 4; ++i)
      Columns(p, nullptr, nullptr, {&b.joint_c[i], &b.joint_mu[i], &b.joint_nu[i]}, b.joint_surface[i], "%4.2f");
  }
}

// 6.8.7 of the building part and of the bridge part.
void Fatigue_Strength(NAD_Page_Builder& p, const char* clause, double* k1) {
  NAD_Page_Rows(p, "6.8.7", nullptr, {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung"});
  Value(p, clause, "k", "1", k1, {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
}

// Adds the rows of the building part in page order. Each group is tested on its own, so a group
// that is not shown leaves no gap.
void Building_Rows(NAD_Page_Builder& p, NAD_EC2& b) {
  if (On(kEC2PartialFactors)) {
    Partial_Factors(p, b.gamma_c, b.gamma_s, On(kEC2MoreSituations), "Beton und Betonstahl");
    // Continues the table of Partial_Factors and relies on its heads, so it must follow that call
    // directly.
    Columns(p, "(2)", nullptr, {&b.gamma_c_sls, &b.gamma_s_sls}, "im Grenzzustand der");
    NAD_Page_Row(p, nullptr, nullptr, "Gebrauchstauglichkeit");
  }
  // The inner test keeps the heading from standing alone when neither coefficient is shown; each
  // coefficient is then passed or left out by its own section.
  if (On(kEC2Building) && (On(kEC2AlphaCc) || On(kEC2AlphaCt)))
    Strength(p, "3.1.6", "(1)P", "(2)P", On(kEC2AlphaCc) ? &b.alpha_cc : nullptr, On(kEC2AlphaCt) ? &b.alpha_ct : nullptr,
             "cc", "ct", nullptr);
  if (On(kEC2LightweightStrength))
    Strength(p, "11.3.5", "(1)", "(2)", &b.alpha_lcc, &b.alpha_lct, "lcc", "lct", "Leichtbeton");
  if (On(kEC2PlainStrength))
    Strength(p, "12.3.1", "(1)", nullptr, &b.alpha_cc_pl, &b.alpha_ct_pl, "cc,pl", "ct,pl", "unbewehrtem Beton");
  if (On(kEC2Cover)) Cover(p, b);
  if (On(kEC2Imperfection)) {
    NAD_Page_Row(p, "5.2", nullptr, "Imperfektionen");
    // The block stores the denominator. "1/" is drawn in front of the field on the saved row, so a
    // stored 200 reads as 1/200; "%5.0f" shows it without decimals.
    const int y = p.y;
    Value(p, "(5)", kTheta, "0", &b.theta0_denominator, {"Grundwert der Schiefstellung"}, "%5.0f");
    Add_Text_to_View_Area(p.area, kValueX - 12, y, "1/", kNadFontLabel, Get_NAD_Page_Colours().black, 0);
  }
  if (On(kEC2Redistribution)) {
    NAD_Page_Rows(p, "5.5", nullptr, {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    // One sentence runs down the four rows of k1, k3, k5 and k6, so reordering them would scramble
    // the text. k2 and k4 come last because they are mode pairs with a picture.
    Value(p, "(4)", "k", "1", &b.k1_redistribution, {"Linear-elastische Berechnung mit"});
    Value(p, nullptr, "k", "3", &b.k3_redistribution, {"begrenzter Umlagerung: Beiwerte"});
    Value(p, nullptr, "k", "5", &b.k5_redistribution, {"zur Ermittlung des erlaubten"});
    Value(p, nullptr, "k", "6", &b.k6_redistribution, {"Umlagerungsverhältnisses"});
    Mode_Pair(p, nullptr, {"k", "2", &b.mode_k2, &b.k2_redistribution, "%5.2f", "NAD\\NAD_Func1.bmp", "= Funktion von x"},
              {});
    Mode_Pair(p, nullptr, {"k", "4", &b.mode_k4, &b.k4_redistribution, "%5.2f", "NAD\\NAD_Func1.bmp", "= Funktion von x"},
              {});
  }
  if (On(kEC2SlendernessLimit)) {
    NAD_Page_Rows(p, "5.8.3.1", nullptr, {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
    // The German rules replace the whole pair, radios included, unlike German_Pair, which keeps
    // the choice of mode.
    if (b.na_de) {
      const int y = p.y;
      NAD_Page_Row(p, "(1)", nullptr, nullptr);
      Add_NAD_Symbol(p.area, 67, y, kLambda, "lim");
      Add_Text_to_View_Area(p.area, kValueX, y, "s. NA-DE", kNadFontLabel, Get_NAD_Page_Colours().black, 0);
    } else {
      Mode_Pair(p, "(1)", {kLambda, "lim", &b.mode_lambda_lim, &b.lambda_lim, "%5.2f", "NAD\\NAD_Func8.bmp",
                           "= Funktion von x"},
                {});
    }
  }
  if (On(kEC2ModulusFactor)) {
    NAD_Page_Rows(p, "5.8.6", nullptr, {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
    Value(p, "(3)", kGamma, "cE", &b.gamma_cE, {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
  }
  if (On(kEC2Shear)) Shear(p, b);
  // The load factor applies wherever fatigue is shown; the concrete check of 6.8.7 needs the
  // building section, and the bridge part adds its own with another k1.
  if (On(kEC2Fatigue)) {
    NAD_Page_Rows(p, "6.8.4", nullptr, {"Nachweis gegen Ermüdung für", "Beton- und Spannstahl"});
    Value(p, "(1)", kGamma, "F,fat", &b.gamma_F_fat, {"Sicherheitsbeiwert für die", "Einwirkungen"});
    if (On(kEC2Building)) Fatigue_Strength(p, "(1)", &b.k1_fatigue);
  }
  if (On(kEC2CrackWidth)) {
    NAD_Page_Row(p, "7.3.4", nullptr, "Berechnung der Rissbreite");
    Value(p, "(3)", "k", "3", &b.k3_crack, {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem"});
    Value(p, nullptr, "k", "4", &b.k4_crack, {"Rissbild"}, "%5.3f");
  }
  if (On(kEC2Deflection)) {
    NAD_Page_Rows(p, "7.4.2", nullptr, {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    // One text line for each of the five structural systems; the systems themselves are named by
    // the index of K. The fourth line, the table reference, is null on an editable page, and the
    // row then shows just its value.
    const char* const explanation[5] = {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems",
                                        S.edit ? nullptr : "(vgl. Tabelle 7.4N)", nullptr};
    for (int i = 0; i < 5; ++i)
      Value(p, i == 0 ? "(2)" : nullptr, "K", kEC2StructuralSystemNames[i], &b.K_system[i], {explanation[i]});
  }
  if (On(kEC2BarSpacing)) {
    NAD_Page_Row(p, "8.2", nullptr, "Stababstände von Betonstählen");
    Value(p, "(2)", "k", "1", &b.k1_bar_spacing, {"Beiwert für den lichten Abstand zw.", "parallelen Einzelstählen od. Stahllagen"});
  }
  if (On(kEC2BeamMinReinforcement)) {
    NAD_Page_Row(p, "9.2.1.1", nullptr, "Mindestbewehrung für Balken [cm\xFD]");
    // No explanation lines here, because the heading already names the quantity and its unit.
    German_Pair(p, "(1)", b, {"A", "s,min", &b.mode_as_min_beam, &b.as_min_beam, "%5.2f", "NAD\\NAD_Func5.bmp",
                              "= Funkt. von x"},
                {});
  }
  if (On(kEC2SupportMoments)) {
    NAD_Page_Rows(p, "9.2.1.2", nullptr, {"Mindeststützmomente", "an gelenkigen Endauflagern"});
    Value(p, "(1)", kBeta, "1", &b.beta1, {"Anteil des größten Feldmoments", "am Stützmoment"}, "%5.3f");
  }
  if (On(kEC2Anchorage)) {
    NAD_Page_Rows(p, "9.2.1.4", nullptr, {"Verankerung der unteren", "Bewehrung an Endauflagern"});
    Value(p, "(1)", kBeta, "2", &b.beta2, {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, "%5.3f");
  }
  if (On(kEC2ShearReinforcementRatio)) {
    NAD_Page_Row(p, "9.2.2", nullptr, "Querkraftbewehrung");
    German_Pair(p, "(5)", b, {kRho, "w,min", &b.mode_rho_w_min, &b.rho_w_min, "%5.3f", "NAD\\NAD_Func6.bmp",
                              "= Funktion von x"},
                {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
  }
  // Also asks for the building section, because the bridge part shows this clause with its own
  // fields under the column section alone.
  if (On(kEC2ColumnMinReinforcement) && On(kEC2Building)) {
    NAD_Page_Row(p, "9.5.2", nullptr, "Mindestbewehrung für Stützen [cm\xFD]");
    // Without a picture the rows beside the pair stay empty, and mode 2 shows the number with
    // three decimals instead of two.
    Mode_Pair(p, "(2)", {"A", "s,min", &b.mode_as_min_column, &b.as_min_column, "%5.2f", nullptr, "= Funkt. von x",
                         false, nullptr, "%5.3f"},
              {});
    // A lower limit that is shown in both modes, independent of the pair above.
    Named_Value(p, nullptr, "   min A", "s,min", &b.as_min_column_limit, nullptr, "%5.3f");
  }
  if (On(kEC2WallMinReinforcement)) {
    NAD_Page_Rows(p, "9.6.2", nullptr, {"Vertikale Mindestbewehrung", "für Wände [cm\xFD]"});
    German_Pair(p, "(1)", b, {"A", "s,vmin", &b.mode_as_vmin_wall, &b.as_vmin_wall, "%5.3f", "NAD\\NAD_Func3b.bmp",
                              "= Funkt. von x"},
                {});
  }
}

// Uses hand-placed radios where the choice is a class or a mode without a number of its own. In
// those places y is saved before the row is added, and the controls are laid over it afterwards.
void Fire_Rows(NAD_Page_Builder& p, NAD_EC2& b) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  NAD_Page_Row(p, "3.2.3", nullptr, "Betonstahl");
  int y = p.y;
  NAD_Page_Row(p, "(5)", "Klasse", "Betonstahl-Klasse");
  // Class N is stored as 0 and X as 1, unlike the mode words, which count from 1.
  Add_Radio_to_View_Area(p.area, 136, y, "N", kNadFontLabel, c.black, 0, &b.fire_steel_class, p.edit);
  Add_Radio_to_View_Area(p.area, 176, y, "X", kNadFontLabel, c.black, 1, &b.fire_steel_class, p.edit);
  NAD_Page_Row(p, "3.3.3", nullptr, "thermische Leitfähigkeit des Betons");
  y = p.y;
  NAD_Page_Row(p, "(1)", nullptr, nullptr);
  NAD_Page_Row(p, nullptr, nullptr, nullptr);
  // Built by hand rather than through Mode_Pair because mode 1 means the limit curve and has no
  // number to edit; the x field appears in mode 2. The picture is shown in both modes.
  Add_Radio_to_View_Area(p.area, kRadioX, y, " ", kNadFontLabel, c.black, 1, &b.mode_lambda_c, p.edit);
  Add_Radio_to_View_Area(p.area, kRadioX, y + kNadRowHeight, " ", kNadFontLabel, c.black, 2, &b.mode_lambda_c, p.edit);
  Add_NAD_Symbol(p.area, kPairSymbolX, y, kLambda, "c");
  if (b.mode_lambda_c == 1) {
    Add_Text_to_View_Area(p.area, kPairSymbolX + 20, y, "=  Grenzwert", kNadFontLabel, c.black, 0);
  } else {
    Add_Text_to_View_Area(p.area, kPairSymbolX + 20, y, "= Funkt. von x", kNadFontLabel, c.black, 0);
    Add_Text_to_View_Area(p.area, kPairSymbolX, y + kNadRowHeight, "   mit x =", kNadFontLabel, c.black, 0);
    NAD_Page_Field(p, kPairValueX, y + kNadRowHeight, &b.lambda_c_x, "%5.3f");
  }
  Add_Picture_to_View_Area(p.area, "NAD\\NAD_Func4.bmp", 206, y - 13, 206 + kEc2FormulaWidth, y - 13 + kEc2FormulaHeight,
                           Nearest_RGB_Color(255, 255, 255));
  NAD_Page_Row(p, "6.1", nullptr, "Hochfester Beton");
  y = p.y;
  NAD_Page_Row(p, "(5)", "Klasse", "Beton-Klasse für hochfesten Beton");
  // Classes 1 to 3 are stored as they are named and stand at x 146, 176 and 206; entry 0 of the
  // names is a filler that keeps the index equal to the class.
  for (int k = 1; k <= 3; ++k) {
    static const char* const kNames[4] = {"", "1", "2", "3"};
    Add_Radio_to_View_Area(p.area, 116 + 30 * k, y, kNames[k], kNadFontLabel, c.black, k, &b.hsc_class_fire, p.edit);
  }
  // With the German annex's rules both factors are 1.0 and fixed.
  int* const fixed = b.na_de ? &S.never : nullptr;
  // In both fire groups a null enable word leaves the field to the page's usual edit switch, while
  // the German rules lock it.
  if (On(kEC2FireColumns)) {
    NAD_Page_Row(p, "6.4.2.1", nullptr, "Stützen und Wände");
    Value(p, "(3)", "   k     ", nullptr, &b.k_hsc_fire, {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"},
          "%5.3f", fixed);
  }
  if (On(kEC2FireBeams)) {
    NAD_Page_Row(p, "6.4.2.2", nullptr, "Balken und Platten");
    Value(p, "(2)", "   k     ", nullptr, &b.k_m_hsc_fire, {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"},
          "%5.3f", fixed);
  }
}

// Follows the order of the building part but binds the block's separate bridge fields, so a change
// here leaves the building values alone.
void Bridge_Rows(NAD_Page_Builder& p, NAD_EC2& b) {
  if (On(kEC2PartialFactors)) {
    Partial_Factors(p, b.gamma_c_bridge, b.gamma_s_bridge, On(kEC2MoreSituations), "Beton und Betonstahl nach Tab. 2.1DE");
    NAD_Page_Rows(p, "5.10.9", nullptr, {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
    NAD_Page_Row(p, "(1)P", nullptr, "und der Ermüdung");
    // New heads for the two scatter factors of the prestressing force, upper and lower. The row
    // for post-tensioning with bond is added just when the further design situations are shown.
    Heads(p, {{"r", "sup"}, {"r", "inf"}});
    Columns(p, nullptr, nullptr, {&b.r_sup_immediate, &b.r_inf_immediate}, "sofortiger oder ohne Verbund");
    if (On(kEC2MoreSituations))
      Columns(p, nullptr, nullptr, {&b.r_sup_post, &b.r_inf_post}, "Nachträglicher Verbund");
  }
  if (On(kEC2AlphaCc) || On(kEC2AlphaCt))
    Strength(p, "3.1.6", "(101)P", "(102)P", On(kEC2AlphaCc) ? &b.alpha_cc_bridge : nullptr,
             On(kEC2AlphaCt) ? &b.alpha_ct_bridge : nullptr, "cc", "ct", nullptr);
  if (On(kEC2Shear)) {
    NAD_Page_Rows(p, "6.2.2", nullptr, {"Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Shear_Resistance(p, "(101)", &b.C_Rd_c_bridge, &b.mode_v_min_bridge, &b.v_min_bridge, &b.k1_shear_bridge,
                     "NAD\\NAD_Func2a.bmp", "Rd,c", "min", "1", {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    NAD_Page_Row(p, "6.2.3", nullptr, "Grenzen für die Druckstrebenneigung");
    Named_Value(p, "(2)", "min  cot \xB0", nullptr, &b.cot_theta_min_bridge, "untere Grenze");
    Named_Value(p, nullptr, "max cot \xB0", nullptr, &b.cot_theta_max_bridge, "obere Grenze");
    Value(p, "(103)", kAlpha, "cw", &b.alpha_cw_bridge, {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
    // No picture here, so the two explanation lines stand beside the pair: it takes two rows in
    // mode 2 and three in mode 1.
    Mode_Pair(p, nullptr, {kNu, "1", &b.mode_nu_1_bridge, &b.nu_1_bridge, "%5.3f", nullptr, "= Funktion von x"},
              {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"});
  }
  if (On(kEC2Fatigue)) Fatigue_Strength(p, "(101)", &b.k1_fatigue_bridge);
  // The stress limits have no section of their own and appear together with alpha cc.
  if (On(kEC2AlphaCc)) {
    NAD_Page_Row(p, "7.2", nullptr, "Begrenzung der Spannungen");
    Value(p, "(102)", "k", "1", &b.k1_stress, {"Faktor für zulässige", "Betondruckspannung"});
    Value(p, "(3)", "k", "2", &b.k2_stress, {"Faktor fü Betondruckspannung", "(lineares Kriechen)"});
    Value(p, "(5)", "k", "3", &b.k3_stress, {"Faktor fü Stahlspannung"});
    Value(p, "(5)", "k", "4", &b.k4_stress, {"Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"});
    Value(p, "(5)", "k", "5", &b.k5_stress, {"Faktor fü Spannstahlspannung"});
  }
  if (On(kEC2ColumnMinReinforcement)) {
    NAD_Page_Row(p, "9.5.2", nullptr, "Mindestbewehrung für Stützen [cm\xFD]");
    Mode_Pair(p, "(2)", {"A", "s,min", &b.mode_as_min_column_bridge, &b.as_min_column_bridge, "%5.2f", nullptr,
                         "= Funkt. von x", false, nullptr, "%5.3f"},
              {});
    Named_Value(p, nullptr, "   min A", "s,min", &b.as_min_column_limit_bridge, nullptr, "%5.3f");
  }
}

}  // namespace

int Build_NAD_EC2_Page(int area, NAD_EC2* block, int editable) {
  // A missing block leaves the area as it was.
  if (!block) return 0;
  NAD_EC2& b = *block;
  // Must precede the On tests below and those inside the row functions.
  Select_EC2_Sections();
  // Writes into the caller's block, not just the display, and does so on a read-only page too. It
  // has to happen before the fields are added so that they show 1.0.
  if (b.na_de) b.k_hsc_fire = b.k_m_hsc_fire = 1.0;
  NAD_Page_Builder p = Begin_NAD_Page(area, &S.edit, editable);
  // The building section is added unconditionally, fire and bridges by selection. The row
  // functions run inside the call and share p, so each section begins where the previous one
  // ended; the open switch lets a section collapse to its title.
  NAD_Page_Table_Section(p, "EN 1992-1-1 (Eurocode 2, Hochbau)", &S.open_1_1, [&] { Building_Rows(p, b); });
  if (On(kEC2Fire))
    NAD_Page_Table_Section(p, "EN 1992-1-2 (Eurocode 2, Brandfall)", &S.open_fire, [&] { Fire_Rows(p, b); });
  if (On(kEC2Bridges))
    NAD_Page_Table_Section(p, "EN 1992-2 (Eurocode 2, Betonbrücken)", &S.open_bridges, [&] { Bridge_Rows(p, b); });
  return End_NAD_Page(p);
}
