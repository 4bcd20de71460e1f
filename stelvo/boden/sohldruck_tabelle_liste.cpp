// List texts, result tables and verdict of the base pressure check.
#include <cstdio>
#include <initializer_list>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/boden/sohldruck_tabelle_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// Put in front of the two warnings that refuse the simplified method: the ground-water line and
// the closing line of Schluss.
constexpr const char *PFEIL = "\210";
// Kept as a string rather than a char so that it can be passed to the %s of the symbol formats.
constexpr const char *SIGMA = "\314";
constexpr const char *KM2 = "kN/m\316/2";

// Sources of the three editions, by code mode.
constexpr const char *QUELLE[] = {
    "DIN 1054: Baugrund, Zulässige Belastung des Baugrunds, November 1976",
    "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005",
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu DIN EN 1997-1, "
    "Dezember 2010"};

// S1 existing pressure, S2 table value, S3 soil-report value, S4 allowable
// or design resistance.
struct Symbole {
  // Each text is cut at 31 characters by snprintf; the longest one built here has 12. The texts
  // stay empty until Symbole_Bilden has run.
  char s1[32], s2[32], s3[32], s4[32];
} SYM = {};

// Fetches the shared footing state anew on each call and dereferences it unchecked, so the
// foundation data must be prepared before a piece of this list is written.
const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }
// A strip is listed per metre of length: it has one moment and the side b' only, so the a' side,
// the second moment and the horizontal forces drop out of texts and tables.
bool Streifen() { return Z().daten.grundriss == GRUNDRISS_STREIFEN; }

// Fills SYM for one code mode. Modes 0 and 1 share their notation, and there s3 and s4 come out as
// the same text; only mode 2 separates the characteristic value from the design value. SYM is
// shared by the whole file, so a later call for another mode replaces the texts for every piece
// printed afterwards.
void Symbole_Bilden(int modus) {
  const bool bem = modus == 2;
  // Both formats of each choice take exactly one %s, so the single SIGMA argument fits whichever
  // is chosen.
  std::snprintf(SYM.s1, sizeof SYM.s1, bem ? "%s\316\\E,d\316r" : "%s\316\\0,vorh\316r", SIGMA);
  std::snprintf(SYM.s2, sizeof SYM.s2, bem ? "%s\316\\R,d,Tab\316r" : "%s\316\\Tab\316r", SIGMA);
  std::snprintf(SYM.s3, sizeof SYM.s3, bem ? "%s\316\\R,k\316r" : "%s\316\\0,zul\316r", SIGMA);
  std::snprintf(SYM.s4, sizeof SYM.s4, bem ? "%s\316\\R,d\316r" : "%s\316\\0,zul\316r", SIGMA);
}

// Writes the heading and, when the value comes from the tables, the edition they are taken from.
// With a soil-report value no edition is quoted, so the function ends after the heading.
void Kopf(FILE *liste, int ebene, int modus, bool tabellen) {
  if (!tabellen) {
    Oli_Heading(liste, ebene, modus == 0 ? "Nachweis der zulässigen Bodenpressung"
                                         : "Nachweis des aufnehmbaren Sohldruckes");
    return;
  }
  Oli_Heading(liste, ebene, modus == 0 ? "Ermittlung der zulässigen Bodenpressung"
                                       : "Ermittlung des aufnehmbaren Sohldruckes");
  // The number quoted in the brackets. Without a list no source is registered and the 0 is merely
  // passed along. The mode indexes QUELLE directly and so has to lie between 0 and 2.
  const int k = liste ? Oli_Literature_Add(QUELLE[modus]) : 0;
  if (modus == 0)
    Oli_Indented_Text(liste, "Verfahren für Regelfälle mit Hilfe der Tabellen aus [%d], Abschn. 4.2:", k);
  else if (modus == 1)
    Oli_Indented_Text(liste,
                      "Ermittlung des aufnehmbaren Sohldruckes für einfache Fälle nach [%d], Abschn. 7.7 und "
                      "Anhang A:",
                      k);
  else
    Oli_Indented_Text(liste, "Ermittlung des aufnehmbaren Sohldruckes für einfache Fälle nach [%d], Abschn. A 6.10",
                      k);
}

// States the formula of the existing pressure: normal force over effective area, where a strip
// divides by b' alone because its force is per metre. Mode 2 builds the symbol of the design force
// from the single character zeichen_n, hence %c there and %s in the other modes.
void Vorhandener_Druck(FILE *liste, int modus) {
  const char *flaeche = Streifen() ? "b'" : "(a'\316/.\316rb')";
  if (modus == 0)
    Oli_Indented_Text(liste, "Die vorhandene Bodenpressung ergibt sich zu %s = %s/%s.", SYM.s1, Z().symbol_n, flaeche);
  else if (modus == 1)
    Oli_Indented_Text(liste, "Der vorhandene Sohldruck ergibt sich zu %s = %s/%s.", SYM.s1, Z().symbol_n, flaeche);
  else
    Oli_Indented_Text(liste, "Der Bemessungswert des Sohldruckes ergibt sich zu %s = %c\316\\0,E,d\316r/%s.", SYM.s1,
                      Z().daten.zeichen_n, flaeche);
}

// States how the resistance follows from the value found: table value times f, or the soil-report
// value.
void Widerstand(FILE *liste, int modus, bool tabellen) {
  if (!tabellen) {
    // Only mode 2 converts a soil-report value. In modes 0 and 1 its symbol equals that of the
    // resistance, so a formula would say nothing. The factor 1.4 appears again as a number in
    // Baugrund, and the two must stay equal.
    if (modus == 2)
      Oli_Indented_Text(liste, "Der Bemessungswert des aufnehmbaren Sohldrucks ergibt sich zu  %s = 1.4\316/.\316r%s.",
                        SYM.s4, SYM.s3);
    return;
  }
  Oli_Indented_Text(liste, "Mit dem Faktor f ist der ausgelesene Wert %s zu erhöhen bzw. abzumindern.", SYM.s2);
  Oli_Indented_Text(liste, "Der Faktor f ist abhängig von Seitenverhältnis, Breite, Einbindetiefe und Grundwasserstand.");
  if (modus == 0)
    Oli_Indented_Text(liste, "Die maßgebende zulässigen Bodenpressung sich zu  %s = f\316/.\316r%s.", SYM.s4, SYM.s2);
  else if (modus == 1)
    Oli_Indented_Text(liste, "Der maßgebende aufnehmbare Sohldruck ergibt sich zu  %s = f\316/.\316r%s.", SYM.s4,
                      SYM.s2);
  else
    Oli_Indented_Text(liste, "Der Bemessungswert des aufnehmbaren Sohldrucks ergibt sich zu  %s = f\316/.\316r%s.",
                      SYM.s4, SYM.s2);
}

// A hint in the list: its first line, then its second padded with blanks as
// a continuation (the check files both in note list 0).
void Hinweis(FILE *liste, const Sohldruck_Hinweis &h) {
  // The width in %-*s is taken from h.breite: a second line of 45 characters with breite 60 gets
  // 15 blanks. A text longer than breite is not shortened by it; only the buffer limits it, at 159
  // characters.
  char gefuellt[160];
  std::snprintf(gefuellt, sizeof gefuellt, "%-*s", h.breite, h.zweite);
  Oli_Text(liste, "\316bHinweis:");
  Oli_Text(liste, "\316u%s", h.erste);
  Oli_Text(liste, "\316u%s", gefuellt);
}

// Picks the text for an option index. An index outside the list gives an empty string, so the
// label is printed with nothing after it: index 3 of three texts fails the test 3 >= 3. The
// returned pointer outlives the initializer list because the texts are string literals.
const char *Auswahl(int wert, std::initializer_list<const char *> texte) {
  if (wert < 0 || wert >= static_cast<int>(texte.size())) return "";
  return texte.begin()[wert];
}

// Describes non-cohesive soil from the options; the embedment depth alone comes from the footing
// state.
void Nichtbindig(FILE *liste, const Regelfall_Optionen &o, int modus) {
  Oli_Text(liste, "\316/o\316r nichtbindiger Boden");
  Oli_Text(liste, o.setzungsempfindlich ? "\316/o\316r setzungsempfindliches Bauwerk"
                                        : "\316/o\316r setzungsunempfindliches Bauwerk");
  if (o.hohe_festigkeit) {
    // The option holds a factor, the list shows the increase: 1.5 gives (1.5 - 1.0) * 100 = 50
    // percent.
    const double p = (o.erhoehung - 1.0) * 100.0;
    // The text of mode 0 has no bracket for a source number, so nothing is registered for it.
    const int k = modus > 0 && liste ? Oli_Literature_Add(QUELLE[modus]) : 0;
    // A printf-style pass turns the four percent signs into two, so halving them changes what
    // reaches the list.
    if (modus == 0)
      Oli_Text(liste, "\316/o\316r Boden weist hohe Festigkeit auf (Erhöhung des aufnehmbaren Sohldruckes um %.0f%%%%) ",
               p);
    else if (modus == 1)
      Oli_Text(liste, "\316/o\316r Boden weist hohe Festigkeit gem. [%d] 7.7.2.2 (3) auf (Erhöhung um %.0f%%%%) ", k, p);
    else
      Oli_Text(liste, "\316/o\316r Boden weist hohe Festigkeit gem. [%d] A 6.10.2.2 A(3) auf (Erhöhung um %.0f%%%%) ",
               k, p);
  }
  Oli_Text(liste, "\316/o\316r Einbindetiefe des Fundamentes  t = %.2f m ", Z().daten.einbindetiefe);
}

// The lines of the ground-water rule: a space when the water stands at or
// above the base, and the reason when the rule stops the check.
void Grundwasser(FILE *liste, const Sohldruck_Ergebnis &r) {
  if (!r.wasser_ueber_sohle) return;
  Oli_Advance_Lines(liste, 0.3);
  // Without a reason the water stands at or above the base but did not stop the check, and the
  // space above is all that is shown.
  if (!r.grundwasser) return;
  Oli_Text(liste, "\316b%s Der Grundwasserspiegel liegt oberhalb der Gründungssohle", PFEIL);
  Oli_Warning_Text(liste, r.grundwasser, 0);
}

// The first table: loads and effective sides, with the table value and f.
void Lasttabelle(FILE *liste, const Sohldruck_Ergebnis &f, bool tabellen, const int *marken) {
  // Modes 1 and 2 mark forces and moments with the index k, since this table shows the working
  // resultants; mode 0 knows no such distinction.
  const char *k = Sohldruck_Modus() == 0 ? "" : "\316\\,k\316r";
  const bool streifen = Streifen();
  char n_sym[48], mx_sym[48], my_sym[48], tab[32];
  std::snprintf(n_sym, sizeof n_sym, "%s%s", Z().symbol_n, k);
  // The single moment of a strip is kept in M_x, so only its symbol and unit change, not the data
  // column.
  std::snprintf(mx_sym, sizeof mx_sym, "%s%s", streifen ? Z().symbol_m : Z().symbol_mx, k);
  std::snprintf(my_sym, sizeof my_sym, "%s%s", Z().symbol_my, k);
  std::snprintf(tab, sizeof tab, "%s\316\\Tab\316r", SIGMA);
  Oli_Column *s = nullptr;
  Oli_Alloc_Columns(15, &s);
  Nachweis_Tabelle t(s, f.n, Z().zeilenstart);
  t.Spalte(n_sym, streifen ? "kN/m" : "kN", 8, 2, f.N.data(), marken);
  t.Spalte(mx_sym, streifen ? "kNm/m" : "kNm", 8, 2, f.M_x.data(), marken);
  if (!streifen) {
    t.Spalte(my_sym, "kNm", 8, 2, f.M_y.data(), marken);
    t.Spalte("a'", "m", 6, 2, f.a.data(), marken);
  }
  t.Spalte("b'", "m", 6, 2, f.b.data(), marken);
  // A soil-report value is used without f, so the horizontal forces, the table value and f would
  // have nothing to show.
  if (tabellen) {
    if (!streifen) {
      t.Spalte("H\316\\a'\316r", "kN", 7, 2, f.H_a.data(), marken);
      t.Spalte("H\316\\b'\316r", "kN", 7, 2, f.H_b.data(), marken);
    }
    t.Spalte(tab, KM2, 8, 2, f.sigma_Tab.data(), marken);
    t.Spalte("f", "-", 5, 2, f.f.data(), marken);
  }
  OliTabelle(liste, t.Anzahl(), f.n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  // The columns are released only after the table is written, since OliTabelle still reads them.
  Free_And_Null(&s);
  // The table call above is made even with a null list, but legend entries are added only when
  // there is one.
  if (!liste) return;
  Oli_Legend_Add(Z().symbol_n, "Normalkraft in Sohlfuge");
  Oli_Legend_Add(Z().symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
  if (!streifen && tabellen)
    Oli_Legend_Add("H\316\\a\316r/H\316\\b\316r", "Horizontallasten in Richtung der entspr. Breiten");
  Oli_Legend_Add_Format("%s\316\\Tab\316r", "Tabellenwert für aufnehmbaren Sohldruck", SIGMA);
}

// The second table: existing pressure, resistance and utilisation (safety
// under DIN 1054:1976).
void Drucktabelle(FILE *liste, const Sohldruck_Ergebnis &f, const int *marken) {
  // Mode 2 lists the existing pressure before the resistance, the older editions the other way
  // round. The last column is the safety in mode 0 and the utilisation otherwise.
  const int modus = Sohldruck_Modus();
  Oli_Column *s = nullptr;
  Oli_Alloc_Columns(5, &s);
  Nachweis_Tabelle t(s, f.n, Z().zeilenstart);
  // Only mode 2 repeats the normal force: the pressure here comes from the design force V, while
  // the first table shows N, which can be the characteristic one.
  if (modus == 2) {
    char v_sym[32];
    std::snprintf(v_sym, sizeof v_sym, "%c\316\\0,E,d\316r", Z().daten.zeichen_n);
    t.Spalte(v_sym, Streifen() ? "kN/m" : "kN", 8, 2, f.V.data(), marken);
    t.Spalte(SYM.s1, KM2, 8, 2, f.sigma_E.data(), marken);
    t.Spalte(SYM.s4, KM2, 8, 2, f.sigma_R.data(), marken);
    t.Spalte("\306", "-", 6, 2, f.mu.data(), marken).mark_a = 1;
  } else {
    t.Spalte(SYM.s4, KM2, 8, 2, f.sigma_R.data(), marken);
    t.Spalte(SYM.s1, KM2, 8, 2, f.sigma_E.data(), marken);
    if (modus == 0)
      t.Spalte("\301", "-", 6, 2, f.eta.data(), marken).mark_a = -1;
    else
      t.Spalte("\306", "-", 6, 2, f.mu.data(), marken).mark_a = 1;
  }
  OliTabelle(liste, t.Anzahl(), f.n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&s);
  if (!liste) return;
  if (modus == 2) {
    Oli_Legend_Add_Format("%s\316\\R,d\316r", "Bemessungswert des aufnehmbaren Sohldrucks", SIGMA);
  } else if (modus == 1) {
    Oli_Legend_Add_Format("%s\316\\0,zul\316r", "aufnehmbarer Sohldruck", SIGMA);
  } else {
    Oli_Legend_Add_Format("%s\316\\0,zul\316r", "zulässige Bodenpressung", SIGMA);
    Oli_Legend_Add_Format("%s", "vorhandene Sicherheit", "\301");
  }
}
}  // namespace

// Has to run before Print_Sohldruck_Tabelle, which prints the symbols built here without building
// them itself.
void Sohldruck_Erklaerung(FILE *liste, int ebene, const Regelfall_Optionen &o) {
  const int modus = Sohldruck_Modus();
  // A negative soil-report value means that the tables are used; zero already counts as a given
  // value. Baugrund and Tabellen split on the same sign.
  const bool tabellen = o.bodengutachten < 0.0;
  // Comes first, because the pieces below read SYM.
  Symbole_Bilden(modus);
  Kopf(liste, ebene, modus, tabellen);
  Oli_Indented_Text(liste, Streifen() ? "Zur Berücksichtigung einer Lastexzentrizität wird die Ersatzbreite b' ermittelt."
                                      : "Zur Berücksichtigung von Lastexzentrizitäten werden die Ersatzbreiten a' > b' "
                                        "ermittelt.");
  Vorhandener_Druck(liste, modus);
  Widerstand(liste, modus, tabellen);
  if (modus == 0)
    Oli_Indented_Text(liste, "Die Sicherheit ergibt sich zu  %s = %s/%s.", "\301", SYM.s4, SYM.s1);
  else
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s/%s.", "\306", SYM.s1, SYM.s4);
  Oli_Advance_Lines(liste, 0.5);
  // The callback is optional and is called only with a list, so it never receives a null one.
  if (liste && o.drucken) o.drucken(liste);
}

namespace {

// The soil-report value or the soil description with the ground-water rule.
void Baugrund(FILE *liste, const Regelfall_Optionen &o, const Sohldruck_Ergebnis &r) {
  const int modus = Sohldruck_Modus();
  // A soil-report value takes precedence: the soil type and the ground-water rule are then not
  // printed at all.
  if (o.bodengutachten >= 0.0) {
    // Mode 2 shows the design value, so a reported 200 appears as 1.4 * 200 = 280; the other modes
    // show the reported value unchanged.
    if (modus == 2)
      Oli_Text(liste, "Bemessungswert des aufnehmbaren Sohldrucks laut Bodengutachten: %s = %.2f kN/m\316/2", SYM.s4,
               1.4 * o.bodengutachten);
    else
      Oli_Text(liste, "Der aufnehmbare Sohldruck beträgt laut Bodengutachten %s = %.2f kN/m\316/2", SYM.s3,
               o.bodengutachten);
    return;
  }
  Oli_Text(liste, "Beschaffenheit des Baugrundes:");
  switch (o.bodenart) {
    case 0:
      Nichtbindig(liste, o, modus);
      // Only non-cohesive soil has a ground-water rule, so the other soil types return without
      // these lines.
      Grundwasser(liste, r);
      return;
    case 1:
      Oli_Text(liste, "\316/o\316r Bodentyp (bindiger Boden): %s",
               Auswahl(o.bodentyp, {"reiner Schluff", "gemischtkörniger Boden", "tonig schluffiger Boden", "fetter Ton"}));
      Oli_Text(liste, "\316/o\316r Konsistenz: %s", Auswahl(o.konsistenz, {"steif", "halbfest", "fest"}));
      return;
    case 2:
      Oli_Text(liste, "\316/o\316r Fels");
      Oli_Text(liste, "\316/o\316r Lagerungszustand: %s",
               Auswahl(o.lagerung, {"in gleichmäßig festem Verband", "in wechselnden Schichten oder klüftig"}));
      Oli_Text(liste, "\316/o\316r Zustand des Gesteins: %s",
               Auswahl(o.zustand, {"nicht brüchig bzw. wenige bis gar keine Verwitterungsspuren",
                                   "brüchig bzw. mit deutlichen Verwitterungsspuren"}));
      return;
    // An unknown soil type leaves just the heading line above.
    default:
      return;
  }
}

// The table reference and both result tables of the run.
void Tabellen(FILE *liste, const Regelfall_Optionen &o, const Sohldruck_Ergebnis &r) {
  const bool tabellen = o.bodengutachten < 0.0;
  // Without a reference (rock, or no combination reached a table) there is
  // no table to name.
  if (tabellen && !r.referenz.empty()) {
    Oli_Advance_Lines(liste, 0.5);
    Oli_Text(liste, "Der Wert %s ist aus %s zu ermitteln.", SYM.s2, r.referenz.c_str());
  }
  // One set of row marks serves both tables, so the governing combination is marked alike in each.
  // The array belongs to this function and is freed after the second table.
  int *marken = Nachweis_Zeilenmarken(r.n, r.massgebend, o.zeilenmarke_aus);
  Oli_Advance_Lines(liste, 0.3);
  Lasttabelle(liste, r, tabellen, marken);
  Oli_Advance_Lines(liste, 0.3);
  Drucktabelle(liste, r, marken);
  Free_And_Null(&marken);
}

// The verdict of a run inside the method (zero width, exceeded or kept) and
// the narrow-width hint.
void Urteil(FILE *liste, const Sohldruck_Ergebnis &r) {
  // The verdict text was composed by the computation and is only printed here, for a zero width as
  // well as for a completed check.
  Print_Nachweis_Urteil(liste, r.urteil);
  if (r.schmal) {
    Oli_Advance_Lines(liste, 0.5);
    Hinweis(liste, SOHLDRUCK_HINWEIS_SCHMAL);
    Oli_Advance_Lines(liste, 0.5);
  }
}

// Remarks of note list 10 and the closing line that the simplified method
// does not apply.
void Schluss(FILE *liste) {
  // Only combinations outside the method leave remarks. After a stop for a missing precondition or
  // for ground water the freshly opened note list is still empty, and just the closing line
  // appears.
  if (Oli_Notes_Count(SOHLDRUCK_ANMERKUNGEN) > 0) {
    Oli_Text(liste, "\316bAnmerkungen:");
    Oli_Notes_Print(SOHLDRUCK_ANMERKUNGEN, 0, liste);
    // Together with the 0.3 below this moves back one full line, so that the closing line follows
    // the remarks closely.
    Oli_Advance_Lines(liste, -1.3);
  }
  Oli_Advance_Lines(liste, 0.3);
  char zeile[120];
  std::snprintf(zeile, sizeof zeile, "\316b%s die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.",
                PFEIL);
  Oli_Warning_Text(liste, zeile, 0);
}

}  // namespace

// Prints a computed result and decides nothing itself: ausgang selects how far the list goes. A
// missing precondition ends it before the soil description, the ground-water rule after it, and
// the other outcomes show both tables.
void Print_Sohldruck_Tabelle(FILE *liste, const Sohldruck_Ergebnis &r, const Regelfall_Optionen &o) {
  // Opened on every run, so that a stop before the combinations never prints
  // the remarks of an earlier run.
  Oli_Notes_Open(SOHLDRUCK_ANMERKUNGEN);
  // This hint does not end the list; the check went on although the preconditions were not
  // examined.
  if (r.hinweis_voraussetzung) {
    Hinweis(liste, SOHLDRUCK_HINWEIS_VORAUSSETZUNG);
    Oli_Advance_Lines(liste, 1.0);
  }
  if (r.ausgang == Sohldruck_Ergebnis::VORAUSSETZUNG_FEHLT) {
    Oli_Text(liste, "Nachweis gegen Kippen und/oder Nachweis der zulässigen Ausmitte nicht erbracht.");
    Schluss(liste);
    return;
  }
  Baugrund(liste, o, r);
  // Baugrund has already given the reason, so only the closing line is left to print.
  if (r.ausgang == Sohldruck_Ergebnis::GRUNDWASSER) {
    Schluss(liste);
    return;
  }
  // The remarks must be in the note list before Schluss prints it. Kombinationsnummer turns the
  // index into the number shown to the reader.
  for (const Sohldruck_Ergebnis::Ausserhalb &a : r.ausserhalb)
    Oli_Notes_Add(SOHLDRUCK_ANMERKUNGEN, "LK %d: %s", Kombinationsnummer(a.kombination), a.grund.c_str());
  Tabellen(liste, o, r);
  // One combination outside the method is enough to replace the verdict by the closing line, even
  // if others held. With no combination at all the tables are followed by neither.
  if (r.ausgang == Sohldruck_Ergebnis::AUSSERHALB)
    Schluss(liste);
  else if (r.ausgang != Sohldruck_Ergebnis::OHNE_KOMBINATION)
    Urteil(liste, r);
}
