// List sections of the DIN 1054:2010 and 2021 partial safety factors.
#include "stelvo/boden/tsb_liste.h"

#include <string>

#include "stelvo/boden/beiwert_tabelle.h"
#include "stelvo/boden/tsb.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {

constexpr int kSymbolZelle = 25;
// The order is that of the situation index s in the factor arrays, where row r and situation s
// stand at 4r + s. A heading moved here would stand over another situation's values.
constexpr const char* kSpalten[] = {"BS-P", "BS-T", "BS-A", "BS-E"};

const char* literatur(int edition_2021) {
  return edition_2021 ? "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu "
                        "DIN EN 1997-1, April 2021"
                      : "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu "
                        "DIN EN 1997-1, Dezember 2010";
}

constexpr const char* kGeo2 =
    "\316b\316_GEO-2: Grenzzustd. des Versag. von Bauwerken,-teilen u. Baugrnd.\316r";
constexpr const char* kGeo3 =
    "\316b\316_GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit\316r";

// Adds a row of one factor row of the set, its values per situation.
void zeile(Beiwert_Tabelle& t, const char* text, const std::string& symbol, const double* gamma, int row,
           int edition_2021, bool widerstand) {
  // Copies the row out of the flat array and looks up its defaults cell by cell. For row 5 and
  // situation 2 the value comes from gamma[4 * 5 + 2], which is gamma[22].
  double values[TSB_SITUATIONEN], defaults[TSB_SITUATIONEN];
  for (int s = 0; s < TSB_SITUATIONEN; ++s) {
    values[s] = gamma[TSB_SITUATIONEN * row + s];
    // The flag must match the array passed as gamma: both sides number their rows from 0, so a
    // wrong flag would compare with defaults of the other side without any error.
    defaults[s] = widerstand ? Tsb_Default_Widerstand(edition_2021, row, s)
                             : Tsb_Default_Einwirkung(edition_2021, row, s);
  }
  t.Zeile(text, symbol, values, defaults);
}

// The opening sentence; true when the section is complete with it.
bool einleitung(FILE* list, int level, const char* heading, bool is_default, const char* seite,
                const char* tabelle, int edition_2021) {
  Oli_Heading(list, level, "%s", heading);
  // The number returned for the citation is printed in brackets in either sentence, so the title
  // has to be registered before the text is written.
  const int n = Oli_Literature_Add(literatur(edition_2021));
  if (is_default) {
    // Without a heading nothing else names the side, so the long sentence begins with it.
    if (level < 0)
      Oli_Text(list, "%s entsprechen [%d] %s", seite, n, tabelle);
    else
      Oli_Text(list, "Entsprechend [%d] %s", n, tabelle);
    return true;
  }
  Oli_Indented_Text(list, "Die fettgedruckten Werte entsprechen nicht [%d] %s", n, tabelle);
  return false;
}

void print_einwirkung(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set, int edition_2021) {
  // A null set leaves before the citation is registered, unlike a null list.
  if (!set) return;
  const bool is_default =
      (edition_2021 ? Is_Default_Einwirkungen_2021(set) : Is_Default_Einwirkungen(set)) != 0;
  if (einleitung(list, level, "Teilsicherheitsbeiwerte auf der Einwirkungsseite", is_default,
                 "Teilsicherheitsbeiwerte auf der Einwirkungsseite", "Tabelle A 2.1", edition_2021))
    return;

  // The project mask 1567 is 1024 + 512 + 31, so it contains the bits 0x02, 0x04, 0x08 and 0x10 of
  // all four parts and also 0x200, which leaves out the pile rows on the resistance side.
  const int m = set->Anzeige_Maske;
  const double* g = set->Gamma_Einwirkung;
  Beiwert_Tabelle t(TSB_SITUATIONEN, kSymbolZelle);
  // The symbol arrives as a pattern with %s, which Beiwert_Symbol turns into the final text. The
  // row number must be one of the action side, because the defaults are looked up there.
  auto z = [&](const char* text, const char* symbol, int row) {
    zeile(t, text, Beiwert_Symbol(symbol), g, row, edition_2021, false);
  };
  if (m & TSB_EQU) {
    t.Marker_Zeile("\316b\316_EQU: Grenzzustand des Verlusts der Lagesicherheit\316r", OLI_MISSING);
    z("Ungünstige ständige Einwirkungen", "%s\316\\G,dst\316r", 0);
    z("Günstige ständige Einwirkungen", "%s\316\\G,stb\316r", 1);
    z("Ungünstige veränderliche Einwirkungen", "%s\316\\Q,dst\316r", 2);
  }
  if (m & TSB_GEO_2) {
    t.Marker_Zeile(kGeo2, OLI_MISSING);
    // The helper calls z for the rows, and their numbers are passed as 3, 5, 4, 6 rather than
    // ascending. The order of these arguments decides which label gets which factors.
    Beanspruchungs_Zeilen(z, 3, 5, 4, 6);
  }
  if (m & TSB_GEO_3) {
    t.Marker_Zeile(kGeo3, OLI_MISSING);
    Gesamtstandsicherheits_Zeilen(z, 7, 8);
  }
  if (m & TSB_SLS) {
    // The serviceability factors are two single values without a column per situation, so they
    // bypass z and the row arithmetic.
    t.Gebrauch("\316b\316_SLS: Grenzzustand der Gebrauchstauglichkeit\316r", set->Gamma_G_SLS, set->Gamma_Q_SLS);
  }
  t.Drucke(list, "-Einwirkung bzw. Beanspruchung", kSpalten);
}

void print_widerstand(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set, int edition_2021) {
  if (!set) return;
  const bool is_default =
      (edition_2021 ? Is_Default_Widerstaende_2021(set) : Is_Default_Widerstaende(set)) != 0;
  if (einleitung(list, level, "Teilsicherheitsbeiwerte auf der Widerstandsseite", is_default,
                 "Teilsicherheitsbeiwerte auf der Widerstandsseite", "Tabellen A 2.2 und A 2.3", edition_2021))
    return;

  const int m = set->Anzeige_Maske;
  const double* g = set->Gamma_Widerstand;
  Beiwert_Tabelle t(TSB_SITUATIONEN, kSymbolZelle);
  // Symbols come in finished here, unlike on the action side, because several rows share the same
  // one and it is built just once.
  auto z = [&](const char* text, const std::string& symbol, int row) {
    zeile(t, text, symbol, g, row, edition_2021, true);
  };
  auto text_zeile = [&](const char* text) { t.Marker_Zeile(text, OLI_BLANK); };
  const std::string gamma_a = Beiwert_Symbol("%s\316\\a\316r");
  const std::string gamma_phi = Beiwert_Symbol("%s\316\\" BEIWERT_PHI "\316r,%s\316\\" BEIWERT_PHI "\316r");
  const std::string gamma_c = Beiwert_Symbol("%s\316\\c\316r,%s\316\\cu\316r");
  // The three switches and the three rows run in parallel. With (21, 10), switch 22 governs row
  // 11; with (24, 13), switch 25 governs row 14.
  auto herausziehen = [&](int first_switch, int first_row) {
    const int32_t* on = &set->Zeile_Aktiv[first_switch];
    // With all three switches off the heading is dropped too, so it never stands without rows
    // under it.
    if (!on[0] && !on[1] && !on[2]) return;
    text_zeile("\316bHerauszieh-Widerstände\316r");
    if (on[0]) z("Boden bzw. Felsnägel", gamma_a, first_row);
    if (on[1]) z("Verpresskörper von Verpressankern", gamma_a, first_row + 1);
    if (on[2]) z("Flexible Bewehrungselemente", gamma_a, first_row + 2);
  };
  // Each label is too long for one line, so a text row without values follows each factor row and
  // continues it. Putting another row between the two would tear the sentence apart.
  auto scherfestigkeit = [&](int phi_row, int c_row) {
    text_zeile("\316bScherfestigkeit\316r");
    z("Reibungsbeiwert tan " BEIWERT_PHI "' des dränierten Bodens", gamma_phi, phi_row);
    text_zeile("und Reibungsbeiwert tan " BEIWERT_PHI " des undränierten Bodens");
    z("Kohäsion c' des dränierten Bodens", gamma_c, c_row);
    text_zeile("und Scherfestigkeit c\316\\u\316r des undränierten Bodens");
  };

  if (m & TSB_GEO_2) {
    text_zeile(kGeo2);
    text_zeile("\316bBodenwiderstände\316r");
    z("Erdwiderstand und Grundbruchwiderstand", BEIWERT_GAMMA "\316\\R,e/v\316r", 4);
    z("Gleitwiderstand", Beiwert_Symbol("%s\316\\R,h\316r"), 5);
    // This bit works the other way round from the part bits: when it is set, rows 6 to 9 and their
    // two headings are left out.
    if (!(m & TSB_OHNE_PFAEHLE)) {
      const std::string druck = Beiwert_Symbol("%s\316\\b\316r,%s\316\\s\316r,");
      const std::string zug = Beiwert_Symbol("  %s\316\\s,t\316r  ");
      text_zeile("\316bPfahlwiderstände aus Probebelastung\316r");
      z("Druckpfähle", druck, 6);
      z("Zugpfähle", zug, 7);
      text_zeile("\316bPfahlwiderstände aus Erfahrungswerten\316r");
      z("Druckpfähle", druck, 8);
      z("Zugpfähle (nur in Ausnahmefällen)", zug, 9);
    }
    herausziehen(21, 10);
    scherfestigkeit(0, 1);
  }
  if (m & TSB_GEO_3) {
    text_zeile(kGeo3);
    // GEO-3 lists the shear strength before the pull-out rows, the reverse of GEO-2. The row
    // numbers are passed explicitly, so the printed order does not depend on the storage order.
    scherfestigkeit(2, 3);
    herausziehen(24, 13);
  }
  t.Drucke(list, "-Widerstand", kSpalten);
}

}  // namespace

// The four entry points differ just in the side and the edition flag. The flag selects the default
// check, the defaults of each row and the cited title together, so these cannot get out of step.
void Print_Teilsicherheitsbeiwerte(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set) {
  print_einwirkung(list, level, set, 0);
}
void Print_Teilsicherheitsbeiwerte_2021(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set) {
  print_einwirkung(list, level, set, 1);
}
void Print_Teilsicherheitsbeiwerte_Widerstand(FILE* list, int level, const Teilsicherheitsbeiwerte_Satz* set) {
  print_widerstand(list, level, set, 0);
}
void Print_Teilsicherheitsbeiwerte_Widerstand_2021(FILE* list, int level,
                                                   const Teilsicherheitsbeiwerte_Satz* set) {
  print_widerstand(list, level, set, 1);
}
