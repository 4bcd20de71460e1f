// List pieces both bearing-capacity checks share: heading, row marks, the
// table columns, the load table, the failure-load formula, the factor texts,
// the texts of a check that cannot be made, and the summary.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "stelvo/boden/grundbruch_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {
constexpr const char *KEY = "Grundbruch";
constexpr const char *PUNKT = "\316/.\316r";  // the multiplication dot of the formulas

const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }

// One factor of a formula term: the dot, the symbol and its subscript.
void Faktor(char *ziel, size_t groesse, const char *symbol, char index) {
  // Appends behind the text already in ziel, so Term has to write the N first. The room left is
  // the size less that length, and a longer text is cut off.
  const size_t l = std::strlen(ziel);
  std::snprintf(ziel + l, groesse - l, "%s%s\316\\%c\316r", PUNKT, symbol, index);
}

// The term of one bearing-capacity factor: N with its shape, inclination,
// base-inclination and depth factors.
void Term(char *ziel, size_t groesse, char index, const char *grund, const char *neigung,
          const Grundbruch_Optionen &o) {
  std::snprintf(ziel, groesse, "N\316\\%c%s\316r", index, grund);
  Faktor(ziel, groesse, "\307", index);
  Faktor(ziel, groesse, neigung, index);
  // The same condition decides on the column in the factor table and on the explaining text, so
  // formula, table and text show the factor together.
  if (Grundbruch_Sohlneigung_Gezeigt(o)) Faktor(ziel, groesse, "\321", index);
  // The width term has no depth factor; the table likewise heads its depth column with d_c = d_d
  // alone.
  if (o.tiefenbeiwerte && index != 'b') Faktor(ziel, groesse, "d", index);
}

void Ueberschrift(FILE *liste, int ebene, const Grundbruch_Optionen &o) {
  Oli_Heading(liste, ebene, "Nachweis der Grundbruchsicherheit");
  // The callback runs when there is both a list and a callback; without a list the heading call is
  // still made.
  if (liste && o.drucken) o.drucken(liste);
}

const char *Flaechentext() {
  switch (Z().daten.grundriss) {
    case GRUNDRISS_STREIFEN:
      return "b'";
    case GRUNDRISS_KREIS:
      return "???";
    default:  // rectangle, and the polygon by its equivalent rectangle
      return "a'\316/.\316rb'";
  }
}
}  // namespace

bool Grundbruch_Sohlneigung_Gezeigt(const Grundbruch_Optionen &o) {
  // Either angle alone is enough. Both are compared at 3 decimals, so 0.0004 degrees shows
  // nothing.
  return Round_To_Decimals(o.zweiter_winkel, 3) != 0.0 || Round_To_Decimals(o.sohlneigung, 3) != 0.0;
}

void Grundbruch_Kopf(FILE *liste, int ebene, const Grundbruch_Optionen &o) {
  Ueberschrift(liste, ebene, o);
  // The angle is printed for the strip alone, the one ground plan for which
  // Grundbruch_Ersatzabmessungen sets an alpha_w other than 0.
  if (Z().daten.grundriss == GRUNDRISS_STREIFEN && Round_To_Decimals(o.sohlneigung, 3) != 0.0) {
    Oli_Advance_Lines(liste, 0.3);
    Oli_Text(liste, "Sohlneigungswinkel %s = %.2f °", "\272", o.sohlneigung);
  }
}

int *Grundbruch_Zeilenmarken(const Grundbruch_Optionen &o, int n, int g) {
  if (o.zeilenmarke_aus != 0 || n < 1) return nullptr;
  // Row g is the one entry written here; the other rows rely on the block as Alloc_Block delivers
  // it with the last argument 1.
  int *m = static_cast<int *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(int)), 1));
  // g = -1, no governing combination, leaves the rows unmarked.
  if (g >= 0 && g < n) m[g] = 1;
  return m;
}

Grundbruch_Tabelle::Grundbruch_Tabelle(int spalten, int n, int *marken)
    : spalten_(spalten), n_(n), marken_(marken) {
  Oli_Alloc_Columns(spalten, &s_);
  std::strcpy(s_[0].kind, "ZZ");
  std::strcpy(s_[0].symbol, "LK");
  // At least 3 wide, more when the row count has more digits: n = 1200 needs 4.
  s_[0].width = std::max(3, Count_Digits(n));
  // For this numbering column the decimals field takes the row start from the foundation state,
  // not a number of places.
  s_[0].decimals = Z().zeilenstart;
}

// Frees the column descriptions alone. The value arrays and the row marks are borrowed and remain
// with the caller; a copied table would free the same columns twice, hence the deleted copy
// operations.
Grundbruch_Tabelle::~Grundbruch_Tabelle() { Free_And_Null(&s_); }

void Grundbruch_Tabelle::Zahl(const char *symbol, const char *einheit, int breite, int stellen, double *werte,
                              int extrem) {
  Spalte(symbol, einheit, breite, stellen, werte, extrem);
}

// The kind field holds the unit of a number column; for columns of characters or text it holds a
// type word instead.
void Grundbruch_Tabelle::Zeichen(const char *symbol, char *werte) { Spalte(symbol, "CHAR", 6, 0, werte, 0); }

void Grundbruch_Tabelle::Text(const char *symbol, char *werte) {
  Spalte(symbol, "TXT", GRUNDBRUCH_METHODE_LAENGE, 0, werte, 0);
}

void Grundbruch_Tabelle::Spalte(const char *symbol, const char *einheit, int breite, int stellen, void *werte,
                                int extrem) {
  // A column beyond the number given to the constructor is dropped without a message, so that
  // number has to include the combination column and each optional one.
  if (c_ >= spalten_) return;
  Oli_Column &s = s_[c_++];
  // Symbol and unit are copied, so callers may reuse their buffers at once. The values are kept as
  // a pointer, and the array has to live until Ausgeben.
  std::snprintf(s.symbol, sizeof s.symbol, "%s", symbol);
  std::snprintf(s.kind, sizeof s.kind, "%s", einheit);
  s.width = breite;
  s.decimals = stellen;
  s.values = werte;
  s.factor = 1.0;
  s.mark_a = extrem;
  s.bold_rows = marken_;
}

void Grundbruch_Tabelle::Ausgeben(FILE *liste) {
  // Passes the columns filled so far, c_, and not the number reserved.
  OliTabelle(liste, c_, n_, s_, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
}

int *Grundbruch_Liste_Anfang(FILE *liste, int ebene, const Grundbruch_Optionen &o, const Grundbruch_Felder &f,
                             int g, bool din1979) {
  Grundbruch_Kopf(liste, ebene, o);
  Oli_Heading(liste, ebene + 1, "Belastung und Ersatzabmessungen");
  // The marks are made once and returned, so that the later tables of the check can highlight the
  // same row; they must outlive the last of these tables.
  int *marken = Grundbruch_Zeilenmarken(o, f.n, g);
  Grundbruch_Tabelle_Lasten(liste, f, marken, din1979);
  Oli_Heading(liste, ebene + 1, "Maßgebende Bodenkennwerte");
  Oli_Indented_Text(liste, "Ermittlung der maßgebenden Werte mit der Methode des gewogenen Mittels");
  Oli_Indented_Text(liste, "Werte oberhalb der Sohle bis OK Boden: %s\316\\1\316r, %s\316\\1\316r, c\316\\1\316r",
                    "\300", "\332");
  return marken;
}

// Adds four columns, which the caller has to include in the count it gives the table.
void Grundbruch_Spalten_Oben(Grundbruch_Tabelle &t, const Grundbruch_Felder &f) {
  t.Zahl("\300\316\\1", "kN/m\316/3", 6, 2, f.gamma_1);
  t.Zahl("\332\316\\1", "°", 6, 2, f.phi_1);
  t.Zahl("c\316\\1", "kN/m\316/2", 6, 2, f.c_1);
  t.Zahl("d\316\\s", "m", 6, 2, f.d_s);
}

void Grundbruch_Tabelle_Beiwerte(FILE *liste, const Grundbruch_Felder &f, int *marken, const Grundbruch_Optionen &o,
                                 const char *grund, const char *neigung, int stellen) {
  const bool sohlneigung = Grundbruch_Sohlneigung_Gezeigt(o);
  // 10 is the combination column and the nine factors; depth and base inclination bring it to 12
  // at most. The conditions have to match those of the two optional columns below, or a column
  // would be lost.
  Grundbruch_Tabelle t(10 + (o.tiefenbeiwerte ? 1 : 0) + (sohlneigung ? 1 : 0), f.n, marken);
  char symbol[32];
  // N carries the suffix of the basic factors; nu and the inclination factors do not.
  const struct {
    const char *zeichen, *zusatz;
    char index;
    double *werte;
    int stellen;
  } spalten[] = {{"N", grund, 'b', f.N_b, 2},           {"N", grund, 'd', f.N_d, 2},
                 {"N", grund, 'c', f.N_c, 2},           {"\307", "", 'b', f.nu_b, stellen},
                 {"\307", "", 'd', f.nu_d, stellen},    {"\307", "", 'c', f.nu_c, stellen},
                 {neigung, "", 'b', f.i_b, stellen},    {neigung, "", 'd', f.i_d, stellen},
                 {neigung, "", 'c', f.i_c, stellen}};
  for (const auto &s : spalten) {
    std::snprintf(symbol, sizeof symbol, "%s\316\\%c%s", s.zeichen, s.index, s.zusatz);
    t.Zahl(symbol, "-", 6, s.stellen, s.werte);
  }
  if (o.tiefenbeiwerte) t.Zahl("d\316\\c\316r=d\316\\d\316r", "-", 6, 2, f.d);
  // One array serves all three terms, since the base-inclination factor is the same for each.
  if (sohlneigung) t.Zahl("\321\316\\c\316r=\321\316\\d\316r=\321\316\\b\316r", "-", 6, 5, f.xi);
  t.Ausgeben(liste);
}


double Grundbruch_Quotient(double zulaessig, double vorhanden) {
  // Tension is tested first, so a tiny negative force also gives 99, and just 0 up to 0.00001
  // reaches the next test. Otherwise 300 over 200 gives 1.5.
  if (vorhanden < 0.0) return 99.0;
  if (-0.00001 < vorhanden && vorhanden < 0.00001) return VERHAELTNIS_UNBEGRENZT;
  return zulaessig / vorhanden;
}

// Overwrites the computed values with the marker, so it belongs after the last calculation that
// uses them. c_1 is judged by itself, while a missing c_2 takes N_c, nu_c and i_c with it.
void Grundbruch_Markieren(Grundbruch_Felder *f, int i) {
  if (Round_To_Decimals(f->c_1[i], 3) <= 0.0) f->c_1[i] = GRUNDBRUCH_ENTFAELLT;
  if (Round_To_Decimals(f->c_2[i], 3) <= 0.0)
    f->c_2[i] = f->N_c[i] = f->nu_c[i] = f->i_c[i] = GRUNDBRUCH_ENTFAELLT;
}

void Grundbruch_Tabelle_Lasten(FILE *liste, const Grundbruch_Felder &f, int *marken, bool din1979) {
  const int grundriss = Z().daten.grundriss;
  const bool streifen = grundriss == GRUNDRISS_STREIFEN, kreis = grundriss == GRUNDRISS_KREIS;
  const bool k = !din1979 || Z().daten.norm != 0;  // characteristic values under partial factors
  const char *suffix = k ? "\316\\,k\316r" : "";
  // Strip: combination, normal force, moment, b' and h make 5. Circle: combination, normal force,
  // two moments and A' make 5. Otherwise both sides and both horizontal loads make 8. The 1979
  // check adds the reference text, and the direction where there are two sides.
  const int spalten = (streifen || kreis ? 5 : 8) + (din1979 ? (streifen || kreis ? 1 : 2) : 0);
  Grundbruch_Tabelle t(spalten, f.n, marken);
  char n_sym[64], m_sym[64], my_sym[64];
  std::snprintf(n_sym, sizeof n_sym, "%s%s", Z().symbol_n, suffix);
  if (streifen) {
    std::snprintf(m_sym, sizeof m_sym, "%s%s", Z().symbol_m, suffix);
    char h[32];
    std::snprintf(h, sizeof h, "h%s", din1979 ? (k ? "\316\\k\316r" : "") : "\316\\,k\316r");
    // The strip shows M_1 and H_b', the two load values its effective width and load inclination
    // are computed from.
    t.Zahl(n_sym, "kN/m", 8, 2, f.V);
    t.Zahl(m_sym, "kNm/m", 8, 2, f.M_1);
    t.Zahl("b'", "m", 6, 2, f.b);
    t.Zahl(h, "kN/m", 7, 2, f.H_b);
  } else {
    std::snprintf(m_sym, sizeof m_sym, "%s%s", Z().symbol_mx, suffix);
    std::snprintf(my_sym, sizeof my_sym, "%s%s", Z().symbol_my, suffix);
    t.Zahl(n_sym, "kN", 8, 2, f.V);
    t.Zahl(m_sym, "kNm", 8, 2, f.M_1);
    t.Zahl(my_sym, "kNm", 8, 2, f.M_2);
    if (kreis) {
      t.Zahl("A'", "m\316/2", 6, 3, f.A);
    } else {
      // Goes inside a subscript that is already open, so unlike suffix it carries no control
      // characters of its own.
      const char *hk = k ? ",k" : "";
      char h_a[32], h_b[32];
      std::snprintf(h_a, sizeof h_a, "H\316\\a'%s\316r", hk);
      std::snprintf(h_b, sizeof h_b, "H\316\\b'%s\316r", hk);
      t.Zahl("a'", "m", 6, 2, f.a);
      t.Zahl("b'", "m", 6, 2, f.b);
      t.Zahl(h_a, "kN", 7, 2, f.H_a);
      t.Zahl(h_b, "kN", 7, 2, f.H_b);
      if (din1979) t.Zeichen("maßgeb.Ri.", f.richtung);
    }
  }
  if (din1979) t.Text("Bezugsgröße", f.methode);
  t.Ausgeben(liste);
  // The legend calls take no list, so without this return they would add entries even when nothing
  // is printed.
  if (!liste) return;
  Oli_Legend_Add(Z().symbol_n, "Normalkraft in Sohlfuge");
  Oli_Legend_Add(Z().symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
  if (streifen) {
    Oli_Legend_Add("b'", "Ersatzbreite infolge exzentr. Belastung");
  } else if (!kreis) {
    Oli_Legend_Add("a'/b'", "Ersatzbreiten infolge exzentr. Belastung mit a'>b'");
    Oli_Legend_Add("H\316\\a\316r/H\316\\b\316r", "Horizontallasten in Richtung der entspr. Breiten");
  }
}

void Grundbruch_Formel(FILE *liste, const char *vorsatz, const char *symbol, const char *grund,
                       const char *neigung, const Grundbruch_Optionen &o) {
  char n_b[160], n_d[160], n_c[160], zeile[700];
  Term(n_b, sizeof n_b, 'b', grund, neigung, o);
  Term(n_d, sizeof n_d, 'd', grund, neigung, o);
  Term(n_c, sizeof n_c, 'c', grund, neigung, o);
  // The width term takes the soil below the base (index 2), the depth term the soil above it
  // (index 1), and the cohesion term c_2.
  std::snprintf(zeile, sizeof zeile,
                "%s%s = %s\316/.\316r(%s\316\\2\316r\316/.\316rb'\316/.\316r%s + %s\316\\1\316r\316/.\316rt\316/.\316r%s"
                " + c\316\\2\316r\316/.\316r%s)",
                vorsatz, symbol, Flaechentext(), "\300", n_b, "\300", n_d, n_c);
  // The finished line goes in as an argument, so a percent sign in a symbol is not read as a
  // format.
  Oli_Indented_Text(liste, "%s", zeile);
}

void Grundbruch_Beiwerttexte(FILE *liste, const Grundbruch_Optionen &o) {
  // States the rule that Grundbruch_Tiefenbeiwert computes; a change of its limits or conditions
  // has to be made here too.
  if (o.tiefenbeiwerte)
    Oli_Indented_Text(liste,
                      "Tiefenbeiwerte für t>b', %s\316\\1\316r%s%s\316\\2\316r und c\316\\1\316r%sc\316\\2\316r:  "
                      "d\316\\c\316r = d\316\\d\316r = 1+0.1\316/.\316rt/b %s 2.5",
                      "\332", "\362", "\332", "\362", "\363");
  if (Grundbruch_Sohlneigung_Gezeigt(o))
    Oli_Indented_Text(liste,
                      "Sohlneigungsbeiwerte, %s\316\\c\316r = %s\316\\d\316r = %s\316\\b\316r = "
                      "e^(-0.045\316/.\316r%s\316/.\316rtan(%s\316\\m\316r))",
                      "\321", "\321", "\321", "\272", "\332");
  if (liste) Oli_Legend_Add("t", "Einbindetiefe");
}

void Grundbruch_Ohne_Schichten(FILE *liste, int ebene, const Grundbruch_Optionen &o, const char *notiz, bool global,
                               int n, double *ergebnisse) {
  Ueberschrift(liste, ebene, o);
  const Nachweis_Urteil u =
      Nachweis_Nicht_Gefuehrt("\316bFür den Nachweis sind keine Bodenschichten vorhanden!", notiz);
  Print_Nachweis_Urteil(liste, u);
  Nachweis_Urteil_Ablegen(u, Z().notizliste);
  if (ergebnisse)
    for (int i = 0; i < n; ++i) ergebnisse[i] = 0.0;
  // -1 stands for no governing combination, the same value that Massgebend returns when neither z
  // nor g is set.
  Set_Massgebende_Kombination(-1);
  // Both values are the unfavourable end of their scale: a smallest ratio of 0, or an unbounded
  // largest utilisation.
  Grundbruch_Zusammenfassung(global, global ? 0.0 : VERHAELTNIS_UNBEGRENZT);
}

void Grundbruch_Ablegen(const Grundbruch_Rechnung &r, bool global) {
  // A combination without effective width goes before the one governing by value. The summary
  // below takes the extreme value itself, not the number of that combination.
  Set_Massgebende_Kombination(r.Massgebend());
  Nachweis_Urteil_Ablegen(r.urteil, Z().notizliste);
  Grundbruch_Zusammenfassung(global, global ? r.kleinster : r.mu_max);
}

void Grundbruch_Abschliessen(FILE *liste, Grundbruch_Rechnung &r, bool global, double *ergebnisse) {
  Print_Nachweis_Urteil(liste, r.urteil);
  // The ratios have to be copied before the arrays are freed at the end, which also sets n to 0.
  // ergebnisse needs room for r.f.n values; after this call r.f holds no arrays.
  if (ergebnisse)
    for (int i = 0; i < r.f.n; ++i) ergebnisse[i] = r.f.quotient[i];
  Grundbruch_Ablegen(r, global);
  Grundbruch_Felder_Freigeben(&r.f);
}

void Grundbruch_Zusammenfassung(bool global, double wert) {
  // The word tells which extreme the value is: the minimum of the ratios under global safety, the
  // maximum of the utilisations under partial factors.
  Nachweis_Summe(KEY, nullptr, global ? "\301" : "\306", global ? "min" : "max", wert);
}
