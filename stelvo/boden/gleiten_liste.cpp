// The list of the sliding and displacement checks: derivation texts, the
// result tables of the base and of the substitute shear joint, verdicts and
// the summary.
#include <cmath>
#include <cstdio>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/gleiten_intern.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// These one-byte codes go into the texts through %s. The code of ETA also stands inline in the
// table heads and in Summe, where a change here does not reach.
constexpr const char *ETA = "\301";
constexpr const char *MU = "\306";
constexpr const char *ALPHA = "\272";
constexpr const char *DELTA = "\275";
constexpr const char *PHI = "\332";
constexpr int SUMMENLISTE = 9;
// Number of columns allocated before the table is filled, so it must not fall below the longest
// path through Gleiten_Tabelle: 12 Spalte calls, for an unconsolidated rectangle under partial
// factors with earth resistance.
constexpr int SPALTEN_SOHLE = 19;
// The longest path through Gleiten_Ersatzfuge makes 10 Spalte calls, under partial factors on
// unconsolidated soil.
constexpr int SPALTEN_ERSATZFUGE = 16;

const Fundament_Zustand &Z() { return *Get_Fundament_Zustand(); }
// 0 selects the global safety concept, every other value partial factors. Among those, 1 differs
// from the rest in this file only in the indices of the gamma symbols.
int Norm() { return Z().daten.norm; }
bool Streifen() { return Z().daten.grundriss == GRUNDRISS_STREIFEN; }

// Oli_Legend_Add takes no list argument, so the null check has to be made here; without it a run
// without a list would still enter symbols in the legend.
void Legende(FILE *liste, const char *symbol, const char *bedeutung) {
  if (liste) Oli_Legend_Add(symbol, bedeutung);
}
void Legende_b(FILE *liste) { Legende(liste, "b'", "Ersatzbreite infolge exzentr. Belastung"); }
void Legende_A(FILE *liste) { Legende(liste, "A'", "Ersatzfläche infolge exzentr. Belastung"); }

void Bemessungswiderstand(FILE *liste) {
  if (Norm() == 1)
    Oli_Indented_Text(liste, "Bemessungswert des Gleitwiderstandes  R\316\\t,d\316r = R\316\\t,k\316r/\300\316\\Gl\316r");
  else
    Oli_Indented_Text(liste, "Bemessungswert des Gleitwiderstandes  R\316\\t,d\316r = R\316\\t,k\316r/\300\316\\R,h\316r");
}

// e is the letter of the earth resistance: small for the strip, where forces are per metre,
// capital for the other shapes, where they are total forces.
void Erdwiderstand_Bemessung(FILE *liste, const char *e) {
  Oli_Indented_Text(liste, "Bemessungswert des mobilisierten Erdwiderstandes  %s\316\\p,d\316r = %s\316\\p,k,mob\316r/%s", e,
                    e, Norm() == 1 ? "\300\316\\Ep\316r" : "\300\316\\R,e\316r");
}

// Shared by the horizontal strip, the area shapes and the substitute joint under partial factors,
// so a change of wording shows in all three.
void Konsolidiert_Waagerecht(FILE *liste) {
  Oli_Indented_Text(liste, "Gleitwiderstand bei konsolidiertem Boden  R\316\\t,k\316r = %s\316\\,k\316r\316/.\316rtan(%s\316\\s\316r)",
                    Z().symbol_n, DELTA);
}

// Partial factors: the strip, with or without an inclined base.
void Herleitung_Streifen(FILE *liste, int ebene, bool schraeg, bool konsolidiert, int modus) {
  // The heading is needed only with an inclined base, because Gleiten_Ersatzfuge then adds a
  // second joint under a heading of the same level.
  if (schraeg) Oli_Heading(liste, ebene + 1, "Gleiten in der schrägen Sohlfuge");
  // The soil state is tested before the inclination: b' times c_u contains no normal force, so the
  // same formula serves the horizontal and the inclined base.
  if (!konsolidiert) {
    Oli_Indented_Text(liste, "Gleitwiderstand bei unkonsolidiertem Boden  R\316\\t,k\316r = b'\316/.\316rc\316\\u\316r");
    Legende_b(liste);
  } else if (schraeg) {
    // The bracket is the force normal to the inclined base. With alpha = 10 degrees, h = 100, n =
    // 300 and delta_s = 30 degrees it is 17.4 + 295.4 = 312.8, which gives a resistance of about
    // 180.6 kN/m.
    Oli_Indented_Text(liste,
                      "Gleitwiderstand bei konsolidiertem Boden  R\316\\t,k\316r = "
                      "(sin(%s)\316/.\316rh+cos(%s)\316/.\316r%s\316\\,k\316r)\316/.\316rtan(%s\316\\s\316r)",
                      ALPHA, ALPHA, Z().symbol_n, DELTA);
  } else {
    Konsolidiert_Waagerecht(liste);
  }
  Bemessungswiderstand(liste);
  if (modus == 0) Erdwiderstand_Bemessung(liste, "e");
  // The component along the base: the vertical load counts against the horizontal one. With alpha
  // = 10 degrees, h = 100 and n = 300 it is 98.5 - 52.1 = 46.4 kN/m.
  if (schraeg)
    Oli_Indented_Text(liste,
                      "Beanspruchung in der schrägen Sohle  h\316\\d\316r\316/*\316r = "
                      "cos(%s)\316/.\316rh\316\\d\316r-sin(%s)\316/.\316r%s\316\\,d\316r",
                      ALPHA, ALPHA, Z().symbol_n);
  // The utilisation is the action over the resistance, as the table computes it.
  const char *h = schraeg ? "h\316\\d\316r\316/*\316r" : "h\316\\d\316r";
  // Example: h = 60, R_t,d = 100 and e_p,d = 20 give 60/120 = 0.50 for sliding; the displacement
  // check has no earth resistance and gives 60/100 = 0.60.
  if (modus == 0)
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s/(R\316\\t,d\316r+e\316\\p,d\316r)", MU, h);
  else
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = %s/R\316\\t,d\316r", MU, h);
}

// Partial factors: rectangle, circle and polygon.
void Herleitung_Flaeche(FILE *liste, bool konsolidiert, int modus) {
  if (konsolidiert) {
    Konsolidiert_Waagerecht(liste);
  } else {
    Oli_Indented_Text(liste, "Gleitwiderstand bei unkonsolidiertem Boden  R\316\\t,k\316r = A'\316/.\316rc\316\\u\316r");
    Legende_A(liste);
  }
  Bemessungswiderstand(liste);
  // The earth resistance is explained before the utilisation formula that uses it, and only for
  // sliding; displacement sets the resultant against the base resistance alone.
  if (modus == 1) {
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = H\316\\Res,d\316r/R\316\\t,d\316r", MU);
  } else {
    Erdwiderstand_Bemessung(liste, "E");
    Oli_Indented_Text(liste, "Der Ausnutzungsgrad ergibt sich zu  %s = H\316\\Res,d\316r/(R\316\\t,d\316r+E\316\\p,d\316r)", MU);
  }
}

// For strips only, since the unconsolidated case works with the width b'; the area shapes use A'
// and have their own text in Herleitung_Global.
void Sohlwiderstand_Waagerecht(FILE *liste, bool konsolidiert) {
  if (konsolidiert) {
    Oli_Indented_Text(liste, "Sohlwiderstand bei konsolidiertem Boden  s = %s\316/.\316rtan(%s\316\\s\316r)", Z().symbol_n,
                      DELTA);
  } else {
    Oli_Indented_Text(liste, "Sohlwiderstand bei unkonsolidiertem Boden  s = b'\316/.\316rc\316\\u\316r");
    Legende_b(liste);
  }
}

// Global safety.
void Herleitung_Global(FILE *liste, int ebene, bool schraeg, bool konsolidiert, int modus) {
  // Rectangle, circle and polygon end here, so the inclination is considered for the strip alone.
  // Their load is the resultant H_Res instead of the single component h.
  if (!Streifen()) {
    Oli_Indented_Text(liste, "Die Sicherheit gegen Gleiten ergibt sich zu %s\316\\vorh\316r = (S+E\316\\pr\316r)/H\316\\Res\316r.",
                      ETA);
    if (konsolidiert) {
      Oli_Indented_Text(liste, "Sohlwiderstand bei konsolidiertem Boden  S = %s\316/.\316rtan(%s\316\\s\316r)",
                        Z().symbol_n, DELTA);
    } else {
      Oli_Indented_Text(liste, "Sohlwiderstand bei unkonsolidiertem Boden  S = A'\316/.\316rc\316\\u\316r");
      Legende_A(liste);
    }
    if (modus == 0) Oli_Indented_Text(liste, "Reduzierter stützender Erddruck  E\316\\pr\316r = E\316\\p,mob\316r");
    return;
  }
  if (schraeg) {
    Oli_Heading(liste, ebene + 1, "Gleitsicherheit in der schrägen Sohlfuge");
    Oli_Indented_Text(liste,
                      "Die Sicherheit gegen Gleiten ergibt sich zu %s\316\\vorh\316r = "
                      "(s+e\316\\pr\316r)/(cos(%s)\316/.\316rh-sin(%s)\316/.\316r%s)",
                      ETA, ALPHA, ALPHA, Z().symbol_n);
    // Only the consolidated resistance depends on the inclination; the unconsolidated one falls
    // back on the text of the horizontal base.
    if (konsolidiert)
      Oli_Indented_Text(liste,
                        "Sohlwiderstand bei konsolidiertem Boden  s = "
                        "(sin(%s)\316/.\316rh+cos(%s)\316/.\316r%s)\316/.\316rtan(%s\316\\s\316r)",
                        ALPHA, ALPHA, Z().symbol_n, DELTA);
    else
      Sohlwiderstand_Waagerecht(liste, false);
  } else {
    Oli_Indented_Text(liste, "Die Sicherheit gegen Gleiten ergibt sich zu %s\316\\vorh\316r = (s+e\316\\pr\316r)/h", ETA);
    Sohlwiderstand_Waagerecht(liste, konsolidiert);
  }
  if (modus == 0) Oli_Indented_Text(liste, "Reduzierter stützender Erddruck  e\316\\pr\316r = e\316\\p,mob\316r");
}

// The summary lines and the register row of one value.
void Summe(const char *titel, const char *kurz, double wert) {
  // Under partial factors the governing value is a maximum (mu) and the shared helper writes it.
  // Global safety is governed by a minimum, so the note lines and the register entry are made here
  // with "min".
  if (Norm() != 0) {
    Nachweis_Summe(titel, kurz, MU, "max", wert);
    return;
  }
  Oli_Notes_Add(SUMMENLISTE, "\316b%s", titel);
  Oli_Notes_Add(SUMMENLISTE, "\316b%s", "\301\316\\min\316r");
  Oli_Notes_Add(SUMMENLISTE, "\316b= %.2f", wert);
  Ausnutzung_Add(titel, kurz, ETA, "min", wert);
}

}  // namespace

void Print_Gleiten_Herleitung(FILE *liste, int ebene, const Gleiten_Optionen *o) {
  // Rounding to 3 decimals decides what counts as inclined: 0.0004 degrees is still horizontal,
  // 0.0006 is not. The absolute value lets a negative inclination count as well.
  const bool schraeg = Streifen() && Round_To_Decimals(std::fabs(o->alpha), 3) != 0.0;
  double phi = 0.0, c_u = 0.0;
  const bool konsolidiert = Get_Sohlschicht_Kennwerte(&phi, &c_u) == 1;
  // The mode is not part of the options, which have the sliding type for both checks. It is read
  // from the worker's state and must already be that of the current check when this is called.
  const int modus = Get_Gleiten_Modus();
  if (Norm() == 0)
    Herleitung_Global(liste, ebene, schraeg, konsolidiert, modus);
  else if (Streifen())
    Herleitung_Streifen(liste, ebene, schraeg, konsolidiert, modus);
  else
    Herleitung_Flaeche(liste, konsolidiert, modus);
  Oli_Advance_Lines(liste, 0.3);
  if (o->drucken) o->drucken(liste);
  if (schraeg) Oli_Text(liste, "Sohlneigungswinkel %s = %.2f °", ALPHA, o->alpha);
  if (konsolidiert) {
    // Called for its list line; the returned angle is not needed here. An unconsolidated layer has
    // no friction angle to report, so its cohesion is printed instead.
    Calc_Sohlreibungswinkel(liste, o, phi);
  } else {
    Oli_Text(liste, "Die Sohle liegt innerhalb einer unkonsolidierten Bodenschicht (%s = 0).", PHI);
    Oli_Text(liste, "Kohäsion des unkonsolidierten Bodens dieser Schicht:  c\316\\u\316r = %.1f kN/m\316/2\316r", c_u);
  }
  Oli_Advance_Lines(liste, 0.3);
}

// Builds the columns from left to right as load, effective size, resistance, action and ratio. The
// columns are given pointers into f and l, so the vectors must hold n values and stay unchanged
// until OliTabelle has run.
void Gleiten_Tabelle(FILE *liste, int n, const Gleiten_Felder &f, const Gleiten_Lauf &l) {
  if (!liste) return;
  const int norm = Norm();
  const bool streifen = Streifen();
  const int grundriss = Z().daten.grundriss;
  // The columns of the passive earth pressure appear under partial factors only if it entered at
  // least one combination. The global table below goes by the mode alone and shows the column for
  // every sliding check.
  const bool mit_ep = l.erdwiderstand && l.modus == 0;
  // The row marks belong to this function. All columns share the one array, so it may be released
  // only after the table is written.
  int *marken = Nachweis_Zeilenmarken(n, l.g1, l.zeilenmarke_aus);
  Oli_Column *s = nullptr;
  Oli_Alloc_Columns(SPALTEN_SOHLE, &s);
  Nachweis_Tabelle T(s, n, Z().zeilenstart);
  // Only partial factors distinguish characteristic from design values, so the index k is dropped
  // for global safety.
  const char *k = norm == 0 ? "" : "\316\\,k\316r";
  const char *kn = streifen ? "kN/m" : "kN";
  // Buffers for the composed column heads. They are declared at function level so that they
  // outlive the branches that fill them and are still valid when OliTabelle runs.
  char sym[3][80];
  std::snprintf(sym[0], sizeof sym[0], "%s%s", Z().symbol_n, k);
  T.Spalte(sym[0], kn, 8, 2, f.V_k.data(), marken);
  Legende(liste, Z().symbol_n, "Normalkraft in Sohlfuge");
  // Moments matter only for unconsolidated soil, where eccentricity reduces the effective size and
  // with it the resistance: b' = 2.0 m and c_u = 30 kN/m² give 60 kN/m. The friction resistance
  // needs the normal force alone.
  if (!l.konsolidiert) {
    if (streifen) {
      std::snprintf(sym[1], sizeof sym[1], "%s%s", Z().symbol_m, k);
      T.Spalte(sym[1], "kNm/m", 8, 2, f.M_x.data(), marken);
    } else {
      std::snprintf(sym[1], sizeof sym[1], "%s%s", Z().symbol_mx, k);
      std::snprintf(sym[2], sizeof sym[2], "%s%s", Z().symbol_my, k);
      T.Spalte(sym[1], "kNm", 8, 2, f.M_x.data(), marken);
      T.Spalte(sym[2], "kNm", 8, 2, f.M_y.data(), marken);
    }
    Legende(liste, Z().symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
    if (streifen) {
      T.Spalte("b'", "m", 6, 2, f.w.data(), marken);
      Legende_b(liste);
    } else if (grundriss == GRUNDRISS_RECHTECK) {
      T.Spalte("b\316\\x\316r'", "m", 6, 2, f.a.data(), marken);
      T.Spalte("b\316\\y\316r'", "m", 6, 2, f.b.data(), marken);
      Legende(liste, "b\316\\x\316r'/b\316\\y\316r'", "Ersatzbreiten infolge exzentr. Belastung");
    } else {
      T.Spalte("A'", "m\316/2", 6, 3, f.A.data(), marken);
    }
  }
  if (norm == 0) {
    // For global safety the field R_td carries the base resistance s or S and E_pd the reduced
    // earth pressure. Example: s = 90, e_pr = 30 and h = 80 give eta = 1.50; with eta_erf = 1.50
    // the ratio is 1.00, just met.
    T.Spalte(streifen ? "s" : "S", kn, 8, 2, f.R_td.data(), marken);
    if (l.modus == 0) T.Spalte(streifen ? "e\316\\pr\316r" : "E\316\\pr\316r", kn, 7, 2, f.E_pd.data(), marken);
    if (streifen)
      T.Spalte("h", kn, 7, 2, f.H_y.data(), marken);
    else
      T.Spalte("H\316\\Res\316r", kn, 7, 2, f.H.data(), marken);
    T.Spalte("\301\316\\vorh", "-", 6, 2, f.eta.data(), marken);
    T.Spalte("\301\316\\erf", "-", 5, 2, f.eta_erf.data(), marken);
    // mark_b is -1 here, where the smallest ratio governs, and 1 in the column of mu, where the
    // largest does.
    T.Spalte("\301\316\\vorh\316r/\301\316\\erf", "-", 5, 2, f.r.data(), marken).mark_b = -1;
  } else {
    T.Spalte("R\316\\t,k\316r", kn, 8, 2, f.R_tk.data(), marken);
    T.Spalte(norm == 1 ? "\300\316\\Gl\316r" : "\300\316\\R,h\316r", "-", 5, 2, l.gamma_h, marken);
    if (mit_ep) T.Spalte(norm == 1 ? "\300\316\\Ep\316r" : "\300\316\\R,e\316r", "-", 5, 2, l.gamma_e, marken);
    T.Spalte("R\316\\t,d\316r", kn, 8, 2, f.R_td.data(), marken);
    if (streifen) {
      if (mit_ep) T.Spalte("e\316\\p,d\316r", kn, 7, 2, f.E_pd.data(), marken);
      // With an inclined base the action compared is the component along the base, matching the
      // derivation text, not the horizontal force.
      if (l.schraeg)
        T.Spalte("h\316\\d\316r\316/*\316r", kn, 7, 2, f.h_stern.data(), marken);
      else
        T.Spalte("h\316\\d\316r", kn, 7, 2, f.H_y.data(), marken);
    } else {
      if (mit_ep) T.Spalte("E\316\\p,d\316r", kn, 7, 2, f.E_pd.data(), marken);
      T.Spalte("H\316\\Res,d\316r", kn, 7, 2, f.H.data(), marken);
    }
    T.Spalte(MU, "-", 5, 2, f.mu.data(), marken).mark_b = 1;
  }
  // The number of columns actually filled is passed, not the allocated 19, since the count varies
  // with norm, soil, shape and mode.
  OliTabelle(liste, T.Anzahl(), n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&s);
  Free_And_Null(&marken);
}


// Writes derivation, table and verdict of the horizontal substitute joint in one go. The texts and
// the verdict are called with liste as it is; only the table, which allocates memory, is skipped
// for a null list.
void Gleiten_Ersatzfuge(FILE *liste, int ebene, int n, const Gleiten_Felder &f, const Gleiten_Lauf &l) {
  const int norm = Norm();
  const char *e_pr = "Reduzierter stützender Erddruck  e\316\\pr\316r = f\316\\Red\316r\316/.\316r(e\316\\p\316r+e\316\\p,Ersatz\316r";
  if (norm == 0) {
    Oli_Heading(liste, ebene + 1, "Gleitsicherheit in der horizontalen Ersatzscherfuge");
    Oli_Indented_Text(liste, "Die Sicherheit gegen Gleiten ergibt sich zu %s\316\\vorh\316r = (s+e\316\\pr\316r)/h", ETA);
    if (!l.konsolidiert) {
      Oli_Indented_Text(liste, "Sohlwiderstand bei unkonsolidiertem Boden  s = b'\316/.\316rc\316\\u\316r");
      Oli_Indented_Text(liste, "%s", e_pr);
    } else {
      Oli_Indented_Text(liste, "Sohlwiderstand bei konsolidiertem Boden  s = %s\316/.\316rtan(%s\316\\s\316r)",
                        Z().symbol_n, DELTA);
      Oli_Indented_Text(liste, "%s", e_pr);
      // The substitute joint is listed with the full phi as its friction angle, whatever roughness
      // was chosen for the base; l.delta_s does not apply here.
      Oli_Text(liste, "Sohlreibungswinkel %s\316\\s\316r = %s = %.1f °", DELTA, PHI, l.phi);
    }
  } else {
    Oli_Heading(liste, ebene + 1, "Gleiten in der horizontalen Ersatzscherfuge");
    Oli_Indented_Text(liste,
                      "Bemessungswert des mobilisierten Erdwiderstandes  e\316\\p,d\316r = "
                      "f\316\\Red\316r\316/.\316r(e\316\\p,k\316r+e\316\\p,k,Ersatz\316r)/\300\316\\Ep\316r");
    if (l.konsolidiert) {
      Konsolidiert_Waagerecht(liste);
      Oli_Text(liste, "Sohlreibungswinkel %s\316\\s\316r = %s = %.1f °", DELTA, PHI, l.phi);
    }
  }

  if (liste) {
    // This table marks its own governing row g2, which can be a different combination from g1 of
    // the base.
    int *marken = Nachweis_Zeilenmarken(n, l.g2, l.zeilenmarke_aus);
    Oli_Column *s = nullptr;
    Oli_Alloc_Columns(SPALTEN_ERSATZFUGE, &s);
    Nachweis_Tabelle T(s, n, Z().zeilenstart);
    T.Spalte(Z().symbol_n, "kN/m", 8, 2, f.V_k.data(), marken);
    Legende(liste, Z().symbol_n, "Normalkraft in Sohlfuge");
    if (norm != 0) {
      T.Spalte("R\316\\t,k\316r", "kN/m", 8, 2, f.R_jk.data(), marken);
      T.Spalte(norm == 1 ? "\300\316\\Gl\316r" : "\300\316\\R,h\316r", "-", 5, 2, l.gamma_h, marken);
      T.Spalte(norm == 1 ? "\300\316\\Ep\316r" : "\300\316\\R,e\316r", "-", 5, 2, l.gamma_e, marken);
    }
    // Moment and effective width are the same fields as in the base table; only resistance, earth
    // pressure and ratios have values of their own for this joint.
    if (!l.konsolidiert) {
      T.Spalte(Z().symbol_m, "kNm/m", 8, 2, f.M_x.data(), marken);
      T.Spalte("b'", "m", 6, 2, f.w.data(), marken);
      Legende(liste, Z().symbol_m, "Momentenbelastung im Schwerpunkt der Sohlfuge");
    }
    // Earth resistance and driving force take eight places: a negative force
    // of two integer digits would otherwise touch the value before it.
    if (norm == 0) {
      T.Spalte("s", "kN/m", 8, 2, f.R_jd.data(), marken);
      T.Spalte("e\316\\pr\316r", "kN/m", 8, 2, f.E_pdj.data(), marken);
      // The joint is horizontal, so the horizontal force enters unprojected although the base
      // above it is inclined; h_stern belongs to the base table only.
      T.Spalte("h", "kN/m", 8, 2, f.H_y.data(), marken);
      T.Spalte("\301\316\\vorh", "-", 6, 2, f.eta_j.data(), marken);
      T.Spalte("\301\316\\erf", "-", 5, 2, f.eta_erf.data(), marken);
      T.Spalte("\301\316\\vorh\316r/\301\316\\erf", "-", 5, 2, f.r_j.data(), marken).mark_b = -1;
    } else {
      T.Spalte("R\316\\t,d\316r", "kN/m", 8, 2, f.R_jd.data(), marken);
      T.Spalte("e\316\\p,d\316r", "kN/m", 8, 2, f.E_pdj.data(), marken);
      T.Spalte("h", "kN/m", 8, 2, f.H_y.data(), marken);
      T.Spalte(MU, "-", 5, 2, f.mu_j.data(), marken).mark_b = 1;
    }
    OliTabelle(liste, T.Anzahl(), n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Free_And_Null(&s);
    Free_And_Null(&marken);
  }

  Print_Nachweis_Urteil(liste, l.urteil_ersatzfuge);
}

void Gleiten_Zusammenfassung(const Gleiten_Lauf &l) {
  const bool global = Norm() == 0;
  // For global safety the value passed on is the ratio of existing to required safety, so 1.80
  // against 1.50 is entered as 1.20 and the limit is 1.0. For partial factors it is mu, where
  // smaller is better.
  if (l.modus == 1)
    Summe("Verschiebung in der Sohlfläche", global ? "Verschieb. Sohlfläche" : "Versch. Sohle",
          global ? l.r_min : l.mu_max);
  else
    Summe("Gleiten", nullptr, global ? l.r_min : l.mu_max);
  const double ersatz = global ? l.r_j_min : l.mu_j_max;
  // The value itself serves as the sign that the joint was evaluated: anything up to 0.001 writes
  // neither notes nor a register row.
  if (ersatz > 0.001) Summe("Gleiten in der Ersatzscherfuge", "Gleiten Ersatzscherfuge", ersatz);
}
