// List sections of the DIN 1054:2005 partial safety factors.
#include <string>

#include "stelvo/boden/beiwert_tabelle.h"
#include "stelvo/boden/tsb2005.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

constexpr int L = TSB2005_LASTFAELLE;
// Width argument shared by both sections, so the action table and the resistance table are built
// alike.
constexpr int kSymbolZelle = 18;
constexpr const char* kSpalten[] = {"LF 1", "LF 2", "LF 3"};
constexpr const char* kLiteratur = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
constexpr const char* kGz1b = "\316b\316_GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen\316r";
constexpr const char* kGz1c = "\316b\316_GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit\316r";

// Copies the factors of one row out of the flat array, where load case l of the row sits at 3 *
// row + l, and pairs them with their defaults. Row 4, load case index 2 is element 14. The row
// must exist in the array behind gamma: the default functions answer 0.0 for a row out of range,
// but the read of gamma has no such check.
void zeile(Beiwert_Tabelle& t, const char* text, const char* symbol, const double* gamma, int row,
           double (*default_of)(int, int)) {
  double values[L], defaults[L];
  for (int l = 0; l < L; ++l) {
    values[l] = gamma[L * row + l];
    defaults[l] = default_of(row, l);
  }
  t.Zeile(text, Beiwert_Symbol(symbol), values, defaults);
}

}  // namespace

// Heading and literature entry come first because both outcomes need them: the one-sentence form
// for default factors and the table cite the source by the number n.
void Print_Teilsicherheitsbeiwerte_2005(FILE* list, int level, const Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return;
  Oli_Heading(list, level, "Teilsicherheitsbeiwerte auf der Einwirkungsseite");
  const int n = Oli_Literature_Add(kLiteratur);
  // The test covers all 11 rows and both GZ 2 factors whatever the mask says. With only TSB_GZ_1B
  // set and a changed row 0, the table is therefore printed although it shows rows 5 to 8 only.
  if (Is_Default_Einwirkungen_2005(set)) {
    Oli_Text(list, "Entsprechend [%d] Tab.2, inklusive der Berichtigungen 1 bis 4.", n);
    return;
  }
  Oli_Indented_Text(list, "Die fettgedruckten Werte entsprechen nicht [%d] Tab.2, inkl. Berichtigungen 1 bis 4.",
                    n);
  const int m = set->Anzeige_Maske;
  Beiwert_Tabelle t(L, kSymbolZelle);
  // Binds the array and the default function of the same side; mixing the two sides would compare
  // a row with foreign defaults.
  auto z = [&](const char* text, const char* symbol, int row) {
    zeile(t, text, symbol, set->Gamma_Einwirkung, row, Tsb2005_Default_Einwirkung);
  };
  if (m & TSB_GZ_1A) {
    t.Marker_Zeile("\316b\316_GZ 1A: Grenzzustand des Verlustes der Lagesicherheit\316r", OLI_MISSING);
    // The row numbers must follow the default table in tsb2005.cpp. Row 0 is the favourable action
    // here, while the 2010 and 2021 sets start with the unfavourable one.
    z("Günstige ständige Einwirkungen", "%s\316\\G,stb\316r", 0);
    z("Ungünstige ständige Einwirkungen", "%s\316\\G,dst\316r", 1);
    z("Ungünstige veränderliche Einwirkungen", "%s\316\\Q,dst\316r", 2);
    z("Strömungskraft bei günstigem Untergrund", "%s\316\\H,inf\316r", 3);
    z("Strömungskraft bei ungünstigem Untergrund", "  %s\316\\H\316r", 4);
  }
  if (m & TSB_GZ_1B) {
    t.Marker_Zeile(kGz1b, OLI_MISSING);
    Beanspruchungs_Zeilen(z, 5, 6, 7, 8);
  }
  if (m & TSB_GZ_1C) {
    t.Marker_Zeile(kGz1c, OLI_MISSING);
    Gesamtstandsicherheits_Zeilen(z, 9, 10);
  }
  if (m & TSB_GZ_2) {
    // These two factors have no load cases and lie outside the row array, so they bypass zeile.
    t.Gebrauch("\316b\316_GZ 2: Grenzzustand der Gebrauchstauglichkeit\316r", set->Gamma_G_GZ2, set->Gamma_Q_GZ2);
  }
  // The list is handed to the table only here, so every row must have been added before this call.
  t.Drucke(list, "-Einwirkung bzw. Beanspruchung", kSpalten);
}

// Works like the action section, but only GZ 1B and GZ 1C have resistance rows: a mask with just
// TSB_GZ_1A or TSB_GZ_2 adds no row at all.
void Print_Teilsicherheitsbeiwerte_Widerstand_2005(FILE* list, int level,
                                                   const Teilsicherheitsbeiwerte_2005_Satz* set) {
  if (!set) return;
  Oli_Heading(list, level, "Teilsicherheitsbeiwerte auf der Widerstandsseite");
  const int n = Oli_Literature_Add(kLiteratur);
  if (Is_Default_Widerstaende_2005(set)) {
    Oli_Text(list, "Entsprechend [%d] Tab.3.", n);
    return;
  }
  Oli_Indented_Text(list, "Die fettgedruckten Werte entsprechen nicht [%d] Tab.3.", n);
  const int m = set->Anzeige_Maske;
  Beiwert_Tabelle t(L, kSymbolZelle);
  auto z = [&](const char* text, const char* symbol, int row) {
    zeile(t, text, symbol, set->Gamma_Widerstand, row, Tsb2005_Default_Widerstand);
  };
  auto text_zeile = [&](const char* text) { t.Marker_Zeile(text, OLI_BLANK); };
  if (m & TSB_GZ_1B) {
    text_zeile(kGz1b);
    text_zeile("\316bBodenwiderstände\316r");
    z("Erdwiderstand und Grundbruchwiderstand", "%s\316\\Ep\316r,%s\316\\Gr\316r", 0);
    z("Gleitwiderstand", "%s\316\\Gl\316r", 1);
    // The two OHNE bits work the other way round: a set bit removes rows, and only inside GZ 1B.
    // Mask 0x202 gives rows 0, 1, 5 and 6; rows 9 and 10 below for anchor piles and grouted
    // anchors ignore both bits.
    if (!(m & TSB_2005_OHNE_PFAEHLE)) {
      text_zeile("\316bPfahlwiderstände\316r");
      z("Pfahldruckwiderstand bei Probebelastung", "  %s\316\\Pc\316r ", 2);
      z("Pfahlzugwiderstand bei Probebelastung", "  %s\316\\Pt\316r ", 3);
      z("Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", "  %s\316\\P\316r  ", 4);
    }
    if (!(m & TSB_OHNE_ANKER)) {
      text_zeile("\316bVerpressankerwiderstände\316r");
      z("Widerstand des Stahlzuggliedes", "  %s\316\\M\316r  ", 5);
      z("Herausziehen des Verpresskörpers", "  %s\316\\A\316r  ", 6);
    }
  }
  if (m & TSB_GZ_1C) {
    text_zeile(kGz1c);
    text_zeile("\316bScherfestigkeit\316r");
    // Drained and undrained friction coefficient: gamma phi and gamma phi,u.
    z("Reibungsbeiwert tan " BEIWERT_PHI "' des dränierten Bodens",
      "%s\316\\" BEIWERT_PHI "\316r,%s\316\\" BEIWERT_PHI "u\316r", 7);
    // Continues the label of the row above, whose single factor serves both the drained and the
    // undrained soil, so it must directly follow that row.
    text_zeile("und Reibungsbeiwert tan " BEIWERT_PHI "  des undränierten Bodens");
    z("Kohäsion c' des dränierten Bodens", "%s\316\\c\316r,%s\316\\cu\316r", 8);
    text_zeile("und Scherfestigkeit c\316\\u\316r des undränierten Bodens");
    text_zeile("\316bHerausziehwiderstände\316r");
    z("Boden- bzw. Felsnägel, Ankerzugpfähle", "%s\316\\N\316r,%s\316\\Z\316r", 9);
    // Carries the same symbol as row 6 but is a separate stored factor, so the two can differ.
    z("Verpresskörper von Verpressankern", "  %s\316\\A\316r  ", 10);
    z("Flexible Bewehrungselemente", "%s\316\\B\316r", 11);
  }
  t.Drucke(list, "-Widerstand", kSpalten);
}
