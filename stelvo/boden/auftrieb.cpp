// Safety against uplift of the foundation body in the ground water.
#include "stelvo/boden/auftrieb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"

namespace {
// Checks whether the normal force in the base exceeds the uplift of the ground water by the
// required safety, and lists the derivation, a table and the verdict. The entry routine first
// prepares the shared foundation state; the helpers read it back through Z(), so none of them may
// run earlier. All combinations are computed before the table is built, and the same vectors then
// serve the table, the verdict and the caller's results. When the water does not reach the base,
// the routine returns before any of this and leaves the unbounded safety in the results.
constexpr const char *ETA = "\301";
constexpr const char *GAMMA = "\313";  // the gamma glyph of the list font
constexpr const char *PFEIL = "\210";
// Without ground water nothing lifts the footing: the safety has no bound.
constexpr double KEIN_WASSER = VERHAELTNIS_UNBEGRENZT;

// Fetches the shared state afresh on each use instead of keeping a copy, so values prepared for
// the present footing are the ones seen. The pointer is dereferenced unchecked.
const Fundament_Zustand& Z() { return *Get_Fundament_Zustand(); }

// The legend call takes no list argument, so without this test a run that lists nothing would
// still add entries to the legend.
void Legende(FILE *liste, const char *symbol, const char *bedeutung) {
  if (liste) Oli_Legend_Add(symbol, bedeutung);
}

// What the uplift check computes before it lists: the uplift force, the
// safety of every combination and the governing one.
struct Auftrieb_Rechnung {
  bool teilweise = false;  // the footing is only partly in the ground water
  double N_a = 0.0;
  std::vector<double> V, eta, eta_erf, q;
  double q_min = UNBEGRENZT;
  int g = -1;  // the later of equal smallest ratios
};

// S and K must hold n entries each, and area, thickness and required safeties must not be zero,
// since they end up in divisors. With n = 0 the vectors stay empty, q_min stays unbounded and g
// stays -1.
Auftrieb_Rechnung Rechne_Auftrieb(int n, const Sohlfugen_Last *S, const Kombination_Sicherheiten *K) {
  Auftrieb_Rechnung r;
  const double e = Z().daten.einbindetiefe - Z().daten.wassertiefe;
  const double h = Z().daten.dicke;
  // Rounding keeps noise from deciding the case: with e - h = -0.004 the footing still counts as
  // fully submerged.
  r.teilweise = Round_To_Decimals(e - h, 2) < 0.0;
  // Only the submerged height displaces water. With A = 4 and h = 0.5, a depth e = 0.3 gives 0.3 *
  // 4 * 10 = 12 and e = 1.0 gives 4 * 0.5 * 10 = 20. At V = 30 the latter means eta = 1.5, and a
  // required 1.2 makes q = 1.25.
  r.N_a = r.teilweise ? e * Z().A * WICHTE_WASSER : Z().A * h * WICHTE_WASSER;
  const size_t m = static_cast<size_t>(n);
  r.V.assign(m, 0.0), r.eta.assign(m, 0.0), r.eta_erf.assign(m, 0.0), r.q.assign(m, 0.0);
  for (int i = 0; i < n; ++i) {
    const size_t u = static_cast<size_t>(i);
    r.V[u] = S[i].V;
    r.eta[u] = r.V[u] / r.N_a;
    r.eta_erf[u] = K[i].eta[4];
    r.q[u] = r.eta[u] / r.eta_erf[u];
    r.q_min = std::min(r.q_min, r.q[u]);
  }
  // Needs a second pass because the minimum must be final first. Ratios equal to three decimals
  // count as ties and the last one wins: of 1.2001 and 1.2004 the later combination governs, even
  // if its own ratio is slightly larger.
  for (int i = 0; i < n; ++i)
    if (Round_To_Decimals(r.q[static_cast<size_t>(i)] - r.q_min, 3) == 0.0) r.g = i;
  return r;
}

// The derivation of the uplift force in the list.
void Auftriebskraft(FILE *liste, bool streifen, const Auftrieb_Rechnung &r) {
  const char *faktor;
  // The factor chosen here must name the same height that Rechne_Auftrieb multiplied by, or the
  // printed formula would not match its result.
  if (r.teilweise) {
    Oli_Text(liste, "Der Gründungskörper liegt teilweise im Grundwasser.");
    Legende(liste, "t\316\\w\316r", "Grundwasserstand (unter OK Boden)");
    faktor = "(t-t\316\\w\316r)";
  } else {
    Oli_Text(liste, "Der Gründungskörper liegt vollständig im Grundwasser.");
    Legende(liste, "h", "Höhe des Gründungskörpers");
    faktor = "h";
  }
  const double N_a = r.N_a;
  if (streifen) {
    Oli_Text(liste, "Die Auftriebskraft beträgt n\316\\a\316r = b\316/.\316r%s\316/.\316r%s = %.2f kN/m.", GAMMA, faktor,
             N_a);
  } else {
    Oli_Text(liste, "Grundfläche des Gründungskörpers A = %.2f m\316/2", Z().A);
    Oli_Text(liste, "Die Auftriebskraft beträgt N\316\\a\316r = A\316/.\316r%s\316/.\316r%s = %.2f kN.", GAMMA, faktor, N_a);
  }
  if (liste) Oli_Legend_Add("\313\316\\w\316r", "Wichte Wasser (%.1f kN/m\316/3\316r)", WICHTE_WASSER);
  Oli_Advance_Lines(liste, 0.5);
}
}  // namespace

// A null drucken means that no extra output follows the introduction; massgebend is handed on to
// the preparation of the foundation data.
void Init_Auftrieb_Optionen(Auftrieb_Optionen *o) {
  o->reserve = 23.0;
  o->massgebend = 0;
  o->drucken = nullptr;
}

int Nachweis_Auftrieb(FILE *liste, int ebene, Fundament_Daten *d, int n, const Sohlfugen_Last *S,
                      const Kombination_Sicherheiten *K, Auftrieb_Optionen *o, int notizliste, double *ergebnisse) {
  Set_Fundament_Liste(liste);
  Prepare_Fundament_Daten(d, o->massgebend, notizliste);
  // A negative count would turn into a huge size when cast for the vectors.
  if (n < 0) n = 0;
  // Filled before the early return, so the caller finds defined values there too; the real ratios
  // overwrite them at the end.
  if (ergebnisse)
    for (int i = 0; i < n; ++i) ergebnisse[i] = KEIN_WASSER;
  // The same depth as in Rechne_Auftrieb. Stopping when it rounds to zero or less also keeps a
  // zero or negative uplift force out of the divisions there.
  const double e = Z().daten.einbindetiefe - Z().daten.wassertiefe;
  if (Round_To_Decimals(e, 2) <= 0.0) return 0;  // the ground water does not reach the base

  const bool streifen = Z().daten.grundriss == GRUNDRISS_STREIFEN;
  Oli_Heading(liste, ebene, "Auftrieb");
  Oli_Indented_Text(liste, "Die Sicherheit gegen Auftrieb ergibt sich zu %s\316\\vorh\316r = %s/%s\316\\a\316r", ETA,
                    Z().symbol_n, streifen ? "n" : "N");
  Oli_Advance_Lines(liste, 0.3);
  if (o->drucken) o->drucken(liste);
  const Auftrieb_Rechnung r = Rechne_Auftrieb(n, S, K);
  Auftriebskraft(liste, streifen, r);
  const std::vector<double> &V = r.V, &eta = r.eta, &eta_erf = r.eta_erf, &q = r.q;
  const double q_min = r.q_min;

  if (liste) {
    Oli_Column *s = nullptr;
    Oli_Alloc_Columns(5, &s);
    Nachweis_Tabelle T(s, n, Z().zeilenstart);
    T.Spalte(Z().symbol_n, streifen ? "kN/m" : "kN", 8, 2, V.data(), nullptr);
    T.Spalte("\301\316\\vorh", "-", 7, 2, eta.data(), nullptr);
    T.Spalte("\301\316\\erf", "-", 5, 2, eta_erf.data(), nullptr);
    T.Spalte("\301\316\\vorh\316r/\301\316\\erf", "-", 7, 2, q.data(), nullptr);
    OliTabelle(liste, T.Anzahl(), n, s, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Free_And_Null(&s);
  }

  // Judged on the two decimals that are printed, so number, sign and verdict agree: 0.996 shows as
  // 1.00 and passes, 0.994 shows as 0.99 and fails.
  const bool erfuellt = Round_To_Decimals(q_min - 1.0, 2) >= 0.0;
  char wert[200], zeile[300];
  std::snprintf(wert, sizeof wert, "(%s\316\\vorh\316r/%s\316\\erf\316r)\316\\min\316r = %s%.2f %c 1.0", ETA, ETA,
                erfuellt ? "" : "\316b", q_min, Oli_Compare_Sign(q_min, 1.0, 2));
  if (erfuellt) {
    Oli_Text(liste, "%s  \316b%s Sicherheit gegen Auftrieb ausreichend", wert, PFEIL);
  } else {
    std::snprintf(zeile, sizeof zeile, "%s  \316b%s Keine ausreichende Sicherheit gegen Auftrieb", wert, PFEIL);
    Oli_Warning_Text(liste, zeile, 0);
    Oli_Notes_Add(Z().notizliste, "Keine ausreichende Sicherheit gegen Auftrieb vorhanden.");
  }

  if (ergebnisse)
    for (int i = 0; i < n; ++i) ergebnisse[i] = q[static_cast<size_t>(i)];
  // Hands on the index of the governing combination, or -1 when there were none. The early return
  // above does not reach this.
  Set_Massgebende_Kombination(r.g);
  return 0;
}
