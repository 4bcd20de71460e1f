// The DIN 1045-1 page (DIN-Fb 102 for the bridge programs): the texts of the
// family and the fire protection of walls after DIN 4102 part 4, which only
// this page has. Everything else is the newer families' page design.
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design_dialoge/stbem_normseite.h"
#include "stelvo/design_dialoge/stbem_normseite_intern.h"

namespace stbem_seite {

// Gives the shared page code what is particular to the DIN 1045-1 page: a table of texts and an
// extra section for walls. The fill function adds the table to the caller's area and section kind
// and leaves the drawing to the shared filler. The section draws from s.y downwards, leaves s.y at
// the next row and binds its fields by address to the working copy instead of the half's fields.
void Wandbrandschutz(Seite& s) {
  STBEM_DATA& w = Stbem_Working_Copy.w;
  const int x0 = s.x0;
  band(s, s.y);
  schalter(s, x0 + 20, s.y, "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)", &w.d1_utilisation, FETT);
  s.y += 25;
  // With the switch off the section takes 25 pixels, and the three values keep what they hold.
  if (!w.d1_utilisation) return;
  // alpha as the dialog font draws 0xBA.
  const struct {
    const char *label, *index;
    int ix;
    const char* rechts;
    double* wert;
    const char* format;
  } zeilen[] = {
      {"zulässige Ausnutzung \xBA" /* alpha */, "1", 161, nullptr, &w.d1_fire_alpha1, "%5.2f"},
      {"Anpassungsfaktor \xBA*" /* alpha */, nullptr, 0, "zur Anwendung von Tabelle 35", &w.d1_fire_alpha_star,
       "%5.2f"},
      {"Abminderungsfaktor f", "Ed", 146, "der Bemessungsgrößen", &w.d1_eta_fi, "%5.3f"},
  };
  for (const auto& z : zeilen) {
    // A null index marks a label without subscript; the ix of such a row is not read.
    if (z.index)
      symbol(s, x0 + 20, s.y, z.label, x0 + z.ix, z.index);
    else
      text(s, x0 + 20, s.y, z.label);
    zahl(s, x0 + 194, s.y, z.wert, z.format);
    if (z.rechts) text(s, x0 + 250, s.y, z.rechts);
    s.y += 21;
  }
  // The last pass already stepped 21, so this makes the closing gap 33; the open section is 25 + 3
  // * 21 + 12 = 100 pixels high.
  s.y += 33 - 21;
}

}  // namespace stbem_seite

int Fill_Stbem_Din1045_1_Page(int area, int section_kind) {
  return Fill_Stbem_Norm_Page(area, section_kind, Stbem_D1_Texts());
}

const Stbem_Normtexte& Stbem_D1_Texts() {
  // Filled by position, so each entry must keep the order of the struct's fields. The table is
  // built at the first call and then lives until the program ends, so references to it stay valid.
  // The null after "F 180" ends the fire classes: Brand counts up to it and gets five.
  static const Stbem_Normtexte t{
      0, 1, 2, 1, 2, 1, 4, 1,
      {"XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "XM1", "XM2", "XM3", "---"},
      {"gemäß DIN 1045-1, 13.1.1/13.7.1", "gemäß DIN 1045-1, 13.1.1", "gemäß DIN 1045-1, 13.7.1"},
      "gemäß DIN 1045-1, 13.7.1",
      "gemäß DIN 1045-1, 13.5.2",
      "gemäß DIN 1045-1, 13.1.1",
      "gemäß DIN 1045-1, 13.1.1",
      "gemäß DIN 1045-1, 13.1.1",
      {"gemäß DIN 1045-1, 13.1.1/13.5.2", "gemäß DIN 1045-1, 13.1.1", "gemäß DIN 1045-1, 13.5.2"},
      "gemäß DIN 1045-1, 8.2(5)",
      "gemäß DIN 1045-1, 13.2.1(1)",
      "gemäß DIN 1045-1, 8.2(3)",
      "gemäß DIN 1045-1, 13.3.3(2)",
      "gemäß DIN 1045-1, 13.2.3(5)",
      "gemäß DIN 1045-1, 13.3.3(2)",
      "gemäß DIN 1045-1, 10.3.3(1)",
      "gemäß DIN 1045-1, 10.3.2(2)",
      "gemäß DIN 1045-1, Tabelle 31",
      "(= 0: gemäß DIN 1045-1, 10.4.2(2))",
      {"F 30 ", "F 60 ", "F 90 ", "F 120", "F 180", nullptr},
      {"DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4", "P. Schießl", "P. Noakowski"},
      {"wk < 0.30 mm: häufige oder seltene Ewk", "wk \xF2 0.30 mm: quasi-ständige Ewk" /* 0xF2: >= */},
      {"zur Berücksichtigung der Verbund-", "eigenschaften der Bewehrung"},
      "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ",
      "bezogene Spannungsschwingbreite der",
      "Längsbewehrung (s. Anhang 106)",
      "nach DIN 1045-1, 11.3.2",
      "Abminderungsbeiwert",
      "gemäß DIN-Fb 102, 5.4.2.1.1",
      {"gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1", "gemäß DIN-Fb 102, 5.4.2.1.1", "gemäß DIN-Fb 102, 5.4.1.2.1"},
      "gemäß DIN-Fb 102, 5.4.2.2(3)*P",
      "gemäß DIN-Fb 102, 5.4.3.3(2)*P",
      "(= 0: gemäß DIN-Fb 102, 4.3.3.1(6)*P)",
      "gemäß DIN-Fb 102, 4.3.2.3 (1)*P",
      "gemäß DIN 1045-1, 13.2.3(9)",
      {"Stützenlänge im Brandfall l", "col,fi"},
      174};
  return t;
}
