// Reinforcement layout and material tables of one member.
#include "stelvo/design/stbem_druck.h"

#include "platform/desktop/qmu.h"
#include "stelvo/design/stbem_validierung.h"
#include "stelvo/core/texttool.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"

// Prints a member's reinforcement layout and its concrete and steel data as text lines between an
// opening and a closing table marker. The beam and column functions choose the lines by program
// number or section kind, and both settle the record's section kind on the way out. The two
// material functions share one routine that picks the DIN 1045-1 or the Eurocode 2 fields. Nothing
// is printed for a null record or one whose design is 0.
const char STBEM_TABELLE_AUF[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
const char STBEM_TABELLE_ZU[] = "#END_OF_TEXT\n";

namespace {

int legende = 1;

// A raised multiplication dot of the list format.
const char PUNKT[] = "╬/.╬r";

void Max_Zeile(FILE* list, const char* symbol, const STBEM_DATA* r) {
  std::fprintf(list, " maximaler (rechnerischer) Bewehrungsgrad: max %s = %.2lf%%\n", symbol, r->max_reinf_ratio);
}

// n must be the length of texts. A value outside 0 to n-1 prints as "?": with the two texts of a
// wall, 1 gives "Zugbewehrung" and 2 gives "?".
void Anordnung(FILE* list, int value, const char* const* texts, int n) {
  std::fprintf(list, " Bewehrungsanordnung: %s\n", value >= 0 && value < n ? texts[value] : "?");
}

// The base stirrups continue the base-reinforcement line only above 0.01.
void Buegel(FILE* list, const STBEM_DATA* r) {
  if (r->base_stirrups > 0.01) std::fprintf(list, ",  a╬\\sb0l╬r = %.2lf cm╬/2╬r/m\n", r->base_stirrups);
  // Ends the line in either case, so callers leave their base-reinforcement line open.
  std::fputs("\n", list);
}

void Platte_84(FILE* list, const STBEM_DATA* r) {
  static const char* const texte[] = {"vollsymmetrisch", "symmetrisch um die n-Achse", "symmetrisch um die m-Achse",
                                      "unsymmetrisch"};
  std::fputs(" ╬SAbkürzungen für Achsabstände: o = oben,  u = unten,  l = links,  r = rechts\n", list);
  std::fputs(" ╬SAbkürzungen für Bewehrungslagen: ol = oben links,  or = oben rechts,  ul = unten links,  "
             "ur = unten rechts\n",
             list);
  std::fprintf(list, " Achsabstände: r╬\\o╬r = %.2lf cm,  r╬\\u╬r = %.2lf cm,  r╬\\l╬r = %.2lf cm,  r╬\\r╬r = %.2lf cm\n",
               r->axis_dist_o, r->axis_dist_u, r->axis_dist_l, r->axis_dist_r);
  std::fprintf(list,
               " Grundbewehrung: A╬\\s0ul╬r = %.2lf cm╬/2╬r,  A╬\\s0ur╬r = %.2lf cm╬/2╬r,  A╬\\s0or╬r = %.2lf "
               "cm╬/2╬r,  A╬\\s0ol╬r = %.2lf cm╬/2╬r\n",
               r->base_reinf_ul, r->base_reinf_ur, r->base_reinf_or, r->base_reinf_ol);
  Anordnung(list, r->arrangement, texte, 4);
}

const char* const WAND_ANORDNUNG[] = {"symmetrisch (innen = außen)", "Zugbewehrung"};

// Here spiral does not stand for a spiral: when set, vertical and horizontal bars are listed
// apart, else one value per face. The inner face takes the u, r, ur and ul fields, the outer face
// the o, l, or and ol fields, so swapping two arguments would print a value under the wrong face
// or direction.
void Wand_56(FILE* list, const STBEM_DATA* r) {
  if (r->spiral) {
    std::fputs(" ╬SAbkürzungen: i = innen (luftseitig),  a = außen (erdseitig),  v = vertikal (lotrecht),  "
               "h = horizontal (waagerecht)\n",
               list);
    std::fprintf(list,
                 " Achsabstände: r╬\\iv╬r = %.2lf cm,  r╬\\ih╬r = %.2lf cm,  r╬\\av╬r = %.2lf cm,  r╬\\ah╬r = %.2lf "
                 "cm\n",
                 r->axis_dist_u, r->axis_dist_r, r->axis_dist_o, r->axis_dist_l);
    std::fprintf(list,
                 " Grundbewehrung: A╬\\s0iv╬r = %.2lf cm╬/2╬r,  A╬\\s0ih╬r = %.2lf cm╬/2╬r,  A╬\\s0av╬r = %.2lf "
                 "cm╬/2╬r,  A╬\\s0ah╬r = %.2lf cm╬/2╬r\n",
                 r->base_reinf_ur, r->base_reinf_ul, r->base_reinf_or, r->base_reinf_ol);
    // Printed as a factor on the vertical steel: a transverse_ratio of 0.2 appears as 0.20 before
    // the dot.
    std::fprintf(list, " Querbewehrung (horizontal): A╬\\sh╬r = %.2lf%sA╬\\sv╬r\n", r->transverse_ratio, PUNKT);
  } else {
    std::fputs(" ╬SAbkürzungen: i = innen (luftseitig),  a = außen (erdseitig)\n", list);
    std::fprintf(list, " Achsabstände: r╬\\i╬r = %.2lf cm,  r╬\\a╬r = %.2lf cm\n", r->axis_dist_u, r->axis_dist_o);
    std::fprintf(list, " Grundbewehrung: A╬\\s0i╬r = %.2lf cm╬/2╬r/m,  A╬\\s0a╬r = %.2lf cm╬/2╬r/m\n",
                 r->base_reinf_ur, r->base_reinf_or);
  }
  Anordnung(list, r->arrangement, WAND_ANORDNUNG, 2);
}

void Oben_Unten_Kopf(FILE* list, const STBEM_DATA* r) {
  std::fputs(" ╬SAbkürzungen: o = oben,  u = unten\n", list);
  std::fprintf(list, " Achsabstände: r╬\\o╬r = %.2lf cm,  r╬\\u╬r = %.2lf cm\n", r->axis_dist_o, r->axis_dist_u);
}

void Platte_58(FILE* list, const STBEM_DATA* r) {
  Oben_Unten_Kopf(list, r);
  // One value above 0.001 is enough to print both, so 0 and 5 appear as 0.00 and 5.00; with
  // neither, the line is left out.
  if (r->base_reinf_or > 0.001 || r->base_reinf_ur > 0.001)
    std::fprintf(list, " Grundbewehrung: a╬\\s0o╬r = %.2lf cm╬/2╬r,  a╬\\s0u╬r = %.2lf cm╬/2╬r\n", r->base_reinf_or,
                 r->base_reinf_ur);
}

void Allgemein(FILE* list, const STBEM_DATA* r) {
  static const char* const texte[] = {"symmetrisch (oben = unten)", "Zugbewehrung"};
  Oben_Unten_Kopf(list, r);
  // No line feed here: Buegel adds the stirrups or just ends the line.
  std::fprintf(list, " Grundbewehrung: A╬\\s0o╬r = %.2lf cm╬/2╬r,  A╬\\s0u╬r = %.2lf cm╬/2╬r", r->base_reinf_or,
               r->base_reinf_ur);
  Buegel(list, r);
  Anordnung(list, r->arrangement, texte, 2);
}

// Fills in a section kind that is still unset (negative) and otherwise keeps the stored one: with
// 3 stored and 4 passed, 3 is returned. Printing can thus change the record, which is why the
// public functions take it non-const.
int Ergebnis_Querschnitt(STBEM_DATA* r, int section_kind) {
  if (r->section_kind < 0) r->section_kind = section_kind;
  return r->section_kind;
}

// ec2 selects the field family for every value, so an added value needs both its ec2_ and its d1_
// field. The reduction factor appears in the DIN 1045-1 line only.
void Materialien(FILE* list, const STBEM_DATA* r, bool ec2) {
  std::fputs(STBEM_TABELLE_AUF, list);
  const int kind = Stbem_Code_Kind(CurOb_Application_Number());
  const char* beton = Trim_Copy(Concrete_Class_Name(ec2 ? r->ec2_concrete : r->d1_concrete, kind));
  if (ec2)
    std::fprintf(list, " Materialdaten des Betons: %s,  Rohdichte ╦╬\\c╬r = %.0lf kg/m\xFA\n", beton, r->ec2_density);
  else
    std::fprintf(list, " Materialdaten des Betons: %s,  Rohdichte ╦╬\\c╬r = %.0lf kg/m\xFA,  Abminderungsbeiwert ║ = %.3lf\n",
                 beton, r->d1_density, r->d1_alpha);  // 0xFA: the cube exponent of the list font
  std::fprintf(list,
               // Two lines: on one the values run past the page.
               "   f╬\\ck╬r = %.1lf MN/m²,  ¥╬\\c2╬r = %.1lf%s,  ¥╬\\c2u╬r = %.1lf%s,  n╬\\c╬r = %.2lf\n"
               "   E╬\\cm╬r = %.1lf MN/m²,  f╬\\ctm╬r = %.2lf MN/m²\n",
               ec2 ? r->ec2_fck : r->d1_fck, ec2 ? r->ec2_eps_c2 : r->d1_eps_c2, "ë", ec2 ? r->ec2_eps_c2u : r->d1_eps_c2u,
               "ë", ec2 ? r->ec2_n : r->d1_n, ec2 ? r->ec2_ecm : r->d1_ecm, ec2 ? r->ec2_fctm : r->d1_fctm);
  std::fprintf(list, " Materialdaten der Bewehrung: %s\n",
               Trim_Copy(Long_Steel_Name(ec2 ? r->ec2_long_steel : r->d1_long_steel, kind, 0)));
  std::fprintf(list, "   f╬\\yk╬r = %.1lf MN/m²,  f╬\\tk╬r = %.1lf MN/m²,  ¥╬\\su╬r = %.1lf%s,  E╬\\s╬r = %.1lf MN/m²\n",
               ec2 ? r->ec2_fyk : r->d1_fyk, ec2 ? r->ec2_ftk : r->d1_ftk, ec2 ? r->ec2_eps_su : r->d1_eps_su, "ë",
               ec2 ? r->ec2_es : r->d1_es);
  std::fputs(STBEM_TABELLE_ZU, list);
}

}  // namespace


// The result has two meanings: the program number when nothing was printed, else the record's
// section kind.
int Print_Stbem_Reinforcement_Beam(FILE* list, int section_kind, STBEM_DATA* record) {
  int p = CurOb_Application_Number();
  // Program 35 is handled as 33 from here on, in the returned number too.
  if (p == 35) p = 33;
  if (!record || !record->design) return p;
  const char* symbol = Stbem_Ratio_Symbol(p);
  std::fputs(STBEM_TABELLE_AUF, list);
  switch (p) {
    case 84:
      Platte_84(list, record);
      Max_Zeile(list, symbol, record);
      break;
    case 56:
      Wand_56(list, record);
      Max_Zeile(list, symbol, record);
      break;
    case 58: Platte_58(list, record); break;
    // Only the two table markers are written for this program, with no lines between them.
    case 33: break;
    default:
      Allgemein(list, record);
      Max_Zeile(list, symbol, record);
  }
  std::fputs(STBEM_TABELLE_ZU, list);
  return Ergebnis_Querschnitt(record, section_kind);
}

// The layout follows the section_kind passed in, while the result is the record's own kind once
// that is set. Without a record or an active design the program number comes back unchanged, so 35
// stays 35 here.
int Print_Stbem_Reinforcement_Column(FILE* list, int section_kind, STBEM_DATA* record) {
  const int p = CurOb_Application_Number();
  if (!record || !record->design) return p;
  // 35 is named beside 33 because this function does not map one to the other.
  const bool max_zeile = p != 35 && p != 58 && p != 33;
  std::fputs(STBEM_TABELLE_AUF, list);
  std::fputs(" ╬SAbkürzungen: a = außen", list);
  if (section_kind == STBEM_KREISRING) {
    static const char* const texte[] = {"symmetrisch (außen = innen)", "Zugbewehrung"};
    std::fputs(",  i = innen\n", list);
    // For a ring the outer face takes the u and ur fields and the inner face the o and or fields.
    // Other sections use only the outer pair.
    std::fprintf(list, " Achsabstand: r╬\\a╬r = %.2lf cm,  r╬\\i╬r = %.2lf cm\n", record->axis_dist_u,
                 record->axis_dist_o);
    std::fprintf(list, " Grundbewehrung: A╬\\s0a╬r = %.2lf cm²,  A╬\\s0i╬r = %.2lf cm²", record->base_reinf_ur,
                 record->base_reinf_or);
    Buegel(list, record);
    Anordnung(list, record->arrangement, texte, 2);
  } else {
    std::fputs("\n", list);
    std::fprintf(list, " Achsabstand: r╬\\a╬r = %.2lf cm\n", record->axis_dist_u);
    std::fprintf(list, " Grundbewehrung: A╬\\s0a╬r = %.2lf cm²", record->base_reinf_ur);
    Buegel(list, record);
    // The spiral line needs both a solid circle and the spiral option; a ring never reaches it.
    if (section_kind == STBEM_KREIS && record->spiral)
      std::fprintf(list,
                   " Wendelbewehrung (nur DIN 1045 (7.88)): d╬\\w╬r = %.1lf cm,  d╬\\sw╬r = %.1lf mm,  s╬\\w╬r = "
                   "%.1lf cm,  Knicklänge der Stütze s╬\\k╬r = %.1lf m\n",
                   record->spiral_dw, record->spiral_dsw, record->spiral_sw, record->column_sk);
  }
  if (max_zeile) Max_Zeile(list, Stbem_Ratio_Symbol(p), record);
  std::fputs(STBEM_TABELLE_ZU, list);
  return Ergebnis_Querschnitt(record, section_kind);
}

void Print_Stbem_Materials_DIN1045_1(FILE* list, const STBEM_DATA* record) {
  // The test for null must stand before record->design, as the || chain stops at the first true
  // part. The tab mask comes first, so a code family that is switched off prints nothing whatever
  // the record holds.
  if (!(Stbem_Settings().tab_mask & STBEM_TAB_DIN1045_1) || !record || !record->design) return;
  Materialien(list, record, false);
}

// Tests its own tab bit, independent of DIN 1045-1: with both bits set, the two functions each
// print a table for the same record.
void Print_Stbem_Materials_EC2(FILE* list, const STBEM_DATA* record) {
  if (!(Stbem_Settings().tab_mask & STBEM_TAB_EC2) || !record || !record->design) return;
  Materialien(list, record, true);
}

void Set_Stbem_Print_Legend(int on) { legende = on; }
int Stbem_Print_Legend() { return legende; }
