// The table of the soil parameters a profile may use: symbol, subscript,
// unit and description per column, some of them depending on whether a
// neighbouring column (top and bottom value, active and passive side) is used.
#include <cstdio>

#include "stelvo/boden/boden_profil.h"

namespace {
// Holds one program-wide table with the labels of the soil parameters and lets callers read and
// replace single texts. The table is empty until Init_Boden_Parameter_Tabelle fills it according
// to the columns in use. That call rewrites the entries it lists, so texts changed through the
// setters must be set after it and are lost when it runs again. Readers get a pointer into the
// table itself and therefore see later changes.
Boden_Parameter_Spalte tabelle[BODEN_PARAMETER_ANZAHL];

// Each text is cut to the size of its field and always terminated. The index is not checked here;
// the callers pass the column constants.
void Setzen(int k, const char *symbol, const char *index, const char *einheit, const char *text) {
  Boden_Parameter_Spalte &s = tabelle[k];
  std::snprintf(s.symbol, sizeof s.symbol, "%s", symbol);
  std::snprintf(s.index, sizeof s.index, "%s", index);
  std::snprintf(s.einheit, sizeof s.einheit, "%s", einheit);
  std::snprintf(s.text, sizeof s.text, "%s", text);
}

bool Gueltig(int k) { return k >= 0 && k < BODEN_PARAMETER_ANZAHL; }
}  // namespace

void Init_Boden_Parameter_Tabelle(const int *sp) {
  // sp is indexed by the column constants and must reach up to the highest partner asked for
  // below; any value other than 0 means used.
  auto an = [&](int k) { return sp[k] != 0; };
  // A pair of columns whose texts say "oben"/"unten" or the side only when
  // both of them are used.
  auto paar = [&](int partner, const char *kurz, const char *lang) { return an(partner) ? lang : kurz; };
  Setzen(BP_BODENTYP, "Bodentyp", "", "", "Bodentyp");
  Setzen(BP_NAME, "Bezeichnung", "", "", "");
  Setzen(BP_KURZNAME, "K.bez,", "", "", "Kurzbezeichnung");
  Setzen(BP_DICKE, "d", "", "m", "Schichtdicke");
  // The top level gets its "o" only beside a used bottom level, while the bottom level keeps its
  // "u" in any case.
  Setzen(BP_Z_OBEN, "z", an(BP_Z_UNTEN) ? "o" : "", "m", "Kote an Oberkante");
  Setzen(BP_Z_UNTEN, "z", "u", "m", "Kote an Unterkante");
  Setzen(BP_WICHTE, "\300", "", "kN/m\372", "Wichte");  // gamma; superscript three
  Setzen(BP_WICHTE_AUFTRIEB, "\300'", "", "kN/m\372", "Wichte unter Auftrieb");
  Setzen(BP_PHI, "\332", "", "°", "Reibungswinkel");  // phi
  Setzen(BP_KOHAESION, "c", "", "kN/m²", "Kohäsion");
  Setzen(BP_CU, "c", "u", "kN/m²", "Scherfestigkeit des undränierten Bodens");
  Setzen(BP_QC, "q", "c", "MN/m²", "mittl. Spitzenwiderstand der Drucksonde");
  Setzen(BP_QU, "q", "u", "MN/m²", "einaxiale Druckfestigkeit");
  // The loop needs the constants from BP_QBK1 to BP_QBK3 to follow one another; all of these
  // columns get the same labels.
  for (int k = BP_QBK1; k <= BP_QBK3; ++k) Setzen(k, "q", "bk", "kN/m²", "Pfahlspitzenwiderstand");
  Setzen(BP_QSK_STERN, "q", "sk, ssg*", "kN/m²", "Pfahlmantelreib. bei Mobil. des Bruchzustandes");
  Setzen(BP_QSK, "q", "sk, ssg", "kN/m²", "Pfahlmantelreib. bei Grenzsetzung");
  // The question is whether the partner is used, not the column itself. With the top column alone
  // the label is E with "s" and "Steifemodul"; with both in use it is "so" and "Steifemodul
  // (oben)", and the lower one gets "su".
  Setzen(BP_ES_OBEN, "E", paar(BP_ES_UNTEN, "s", "so"), "MN/m²",
         paar(BP_ES_UNTEN, "Steifemodul", "Steifemodul (oben)"));
  Setzen(BP_ES_UNTEN, "E", paar(BP_ES_OBEN, "s", "su"), "MN/m²",
         paar(BP_ES_OBEN, "Steifemodul", "Steifemodul (unten)"));
  Setzen(BP_KAPPA, "\325", "", "-", "Em = Es / \325");  // kappa
  Setzen(BP_EM_OBEN, "E", paar(BP_EM_UNTEN, "m", "mo"), "MN/m²",
         paar(BP_EM_UNTEN, "Zusammendrückungsmodul", "Zusammendrückungsmodul (oben)"));
  Setzen(BP_EM_UNTEN, "E", paar(BP_EM_OBEN, "m", "mu"), "MN/m²",
         paar(BP_EM_OBEN, "Zusammendrückungsmodul", "Zusammendrückungsmodul (unten)"));
  // The subscripts are fixed for this pair; only the description depends on the partner.
  Setzen(BP_KS_OBEN, "k", "so", "MN/m\372", paar(BP_KS_UNTEN, "Bettungsmodul", "Bettungsmodul (oben)"));
  Setzen(BP_KS_UNTEN, "k", "su", "MN/m\372", paar(BP_KS_OBEN, "Bettungsmodul", "Bettungsmodul (unten)"));
  // delta
  Setzen(BP_DELTA_A, "\275", "a", "°", paar(BP_DELTA_P, "Wandreibungswinkel", "Wandreibungswinkel (Aktivseite)"));
  Setzen(BP_FA, "f", "a", "-", "Faktor zur Berechnung von \275a");
  Setzen(BP_DELTA_P, "\275", "p", "°",
         paar(BP_DELTA_A, "Wandreibungswinkel", "Wandreibungswinkel (Passivseite)"));
  Setzen(BP_FP, "f", "p", "-", "Faktor zur Berechnung von \275p");
  // Partners are the active and passive values of the same kind: agh goes with pgh, ach with pch.
  // Using agh and ach together does not add the side to either text.
  Setzen(BP_KAGH, "K", "agh", "-",
         paar(BP_KPGH, "horiz. Erddruckbeiwert", "horiz. Erddruckbeiwert (Aktivseite)"));
  Setzen(BP_KACH, "K", "ach", "-",
         paar(BP_KPCH, "horiz. Kohäsionsbeiwert", "horiz. Kohäsionsbeiwert (Aktivseite)"));
  Setzen(BP_KPGH, "K", "pgh", "-",
         paar(BP_KAGH, "horiz. Erddruckbeiwert", "horiz. Erddruckbeiwert (Passivseite)"));
  Setzen(BP_KPCH, "K", "pch", "-",
         paar(BP_KACH, "horiz. Kohäsionsbeiwert", "horiz. Kohäsionsbeiwert (Passivseite)"));
}

// An index outside the table gives a null pointer, which the caller has to expect.
const Boden_Parameter_Spalte *Get_Boden_Parameter_Spalte(int k) { return Gueltig(k) ? &tabelle[k] : nullptr; }

void Set_Boden_Parameter_Symbol(int k, const char *text) {
  // An invalid index is ignored without a message. The text goes through "%s", so a percent sign
  // in it is copied as it stands, and a long text is cut to the field.
  if (Gueltig(k)) std::snprintf(tabelle[k].symbol, sizeof tabelle[k].symbol, "%s", text);
}
void Set_Boden_Parameter_Index(int k, const char *text) {
  if (Gueltig(k)) std::snprintf(tabelle[k].index, sizeof tabelle[k].index, "%s", text);
}
void Set_Boden_Parameter_Einheit(int k, const char *text) {
  if (Gueltig(k)) std::snprintf(tabelle[k].einheit, sizeof tabelle[k].einheit, "%s", text);
}
void Set_Boden_Parameter_Text(int k, const char *text) {
  // As with the other setters, the text is copied into the table, so the caller's buffer may be
  // reused afterwards.
  if (Gueltig(k)) std::snprintf(tabelle[k].text, sizeof tabelle[k].text, "%s", text);
}
