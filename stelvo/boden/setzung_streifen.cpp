// The strip of the settlement check: the layer loop under the characteristic
// point of the long rectangle 100 b x b, the settlements of both edges, the
// tilt, and the summary over all combinations.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/runtime/angles.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/boden/setzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"

namespace {
// The order must match sp[0] to sp[5] in Setzung_Streifen, because the printing pairs entries and
// columns by index alone.
const Setzung_Tabellenspalte SPALTEN[6] = {{"Kote", "m", 2, 1.0},          {"z", "m", 2, 1.0},
                                           {"f", "-", 3, 1.0},             {"f\316\\r", "-", 3, 1.0},
                                           {"s\316\\m", "cm", 2, 100.0}, {"s\316\\r", "cm", 2, 100.0}};
}  // namespace

// Works like the rectangle but with one moment, M_x, and one tilt. It writes the two edges to s[0]
// and s[1], the characteristic point to s[2], and returns false if a counted row lacks a positive
// stiffness.
bool Setzung_Streifen(Setzung_Felder &f, int j, double b) {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  const double L = 100.0 * b, M = f.M_x[j], sigma = f.sigma_0s[j];
  // The strip is the long rectangle L x b: its side ratio is capped.
  const double q = std::min(L, SEITENVERHAELTNIS_MAX * b) / b;
  const Setzung_Schichtlauf l = Setzung_Zeilen(f.d_s[j]);
  // Columns: level, z, f, f_r, s_m, s_r.
  Setzung_Schichtwerte &t = f.schichten[static_cast<size_t>(j)];
  t.C = l.C;
  std::vector<double> *sp = t.spalten;
  sp[0] = l.kote;
  sp[1] = l.tiefe;
  for (int c = 2; c < 6; ++c) sp[c].assign(l.kote.size(), 0.0);
  std::vector<double> &beiwert = sp[2], &f_r = sp[3], &s_m = sp[4], &s_r = sp[5];
  bool ok = true;
  for (int i = 0; i < l.C; ++i) {
    if (!l.Rechnet(i)) {
      // The row ends at or above the base: no share.
      beiwert[i] = f_r[i] = s_m[i] = s_r[i] = OLI_MISSING;
      continue;
    }
    // The settlement coefficient sees the full length of 100 b, whereas the tilt coefficient below
    // uses the capped ratio q, which is 10 for any width.
    beiwert[i] = Calc_Setzungsbeiwert(L, b, l.tiefe[i]);
    f_r[i] = Schiefstellungsbeiwert(q, l.tiefe[i] / b);
    const double E = z.zeilen[i].e_s;
    if (!(E > 0.0)) {
      ok = false;
      // Only the settlements are marked; both coefficients stay in place for the difference in the
      // next row.
      s_m[i] = s_r[i] = OLI_NOT_DETERMINED;
      continue;
    }
    // Each row takes the increments of both coefficients over its own depth,
    // so that splitting a homogeneous layer changes neither sum.
    const bool folgt = l.Folgt(i);
    // A coefficient increment of 0.5 with sigma = 200, b = 2 and E = 10000 gives 0.02 m, printed
    // as 2.0 cm.
    s_m[i] = (beiwert[i] - (folgt ? beiwert[i - 1] : 0.0)) * sigma * b / E;
    // The share of the edge: an increment of 2 with M = 50, b = 2 and E = 10000 gives 2 · 2 · 0.5
    // · 50 / 40000 = 0.0025 m.
    s_r[i] = (f_r[i] - (folgt ? f_r[i - 1] : 0.0)) * b * 0.5 * M / (b * b * E);
  }
  double s1 = 0.0, s2 = 0.0, s3 = 0.0, S_r = 0.0;
  // Marker values must not reach the sums, so one undetermined row leaves all of them at zero.
  if (ok)
    for (int i = l.k; i < l.C; ++i) {
      s1 += s_m[i] - s_r[i];
      s2 += s_m[i] + s_r[i];
      s3 += s_m[i];
      S_r += s_r[i];
    }
  f.s[0][j] = s1;
  f.s[1][j] = s2;
  f.s[2][j] = s3;
  // The characteristic point lies midway between s1 and s2 and needs no comparison.
  f.s_max[j] = std::max(s1, s2);
  // A sum of 0.0025 m at b = 2 m gives a tangent of 0.0025. With no counted row or a missing
  // stiffness the tilt is set to zero.
  f.alpha_x[j] = l.k < l.C && ok ? std::atan(2.0 * S_r / b) : 0.0;
  // Written explicitly so that the field holds a defined value for a strip too.
  f.alpha_y[j] = 0.0;
  return ok;
}

void Setzung_Schichttabelle_Streifen(FILE *liste, const Setzung_Felder &f, int j) {
  Setzung_Schichttabelle(liste, f.schichten[static_cast<size_t>(j)], 6, SPALTEN);
}

void Setzung_Zusammenfassung_Streifen(FILE *liste, const Setzung_Felder &f, const int *marken,
                                      const Setzung_Optionen &o, const Setzung_Summe &s) {
  Oli_Indented_Text(liste,
                    "s\316\\1\316r = \262(s\316\\m,i\316r - s\316\\r,i\316r)   s\316\\2\316r = "
                    "\262(s\316\\m,i\316r + s\316\\r,i\316r)   s\316\\3\316r = \262s\316\\m,i\316r");
  Oli_Indented_Text(liste, "tan %s = 2\316/.\316r\262s\316\\y,i\316r/b\316\\y\316r", SETZUNG_ALPHA);
  // These vectors must live until the table is printed, since the columns point into them.
  const std::vector<double> w[5] = {Setzung_Anzeige(f, f.s[0]), Setzung_Anzeige(f, f.s[1]),
                                    Setzung_Anzeige(f, f.s[2]), Setzung_Anzeige(f, f.s_max),
                                    Setzung_Anzeige(f, f.alpha_x)};
  Oli_Column *c = nullptr;
  // Nine columns are allocated but six are filled, and OliTabelle is told six.
  Oli_Alloc_Columns(9, &c);
  Setzung_Spalte_LK(&c[0], f);
  Setzung_Spalte(&c[1], "s\316\\1", "cm", 6, 1, w[0].data(), 100.0, 0, marken);
  Setzung_Spalte(&c[2], "s\316\\2", "cm", 6, 1, w[1].data(), 100.0, 0, marken);
  Setzung_Spalte(&c[3], "s\316\\3", "cm", 6, 1, w[2].data(), 100.0, 0, marken);
  Setzung_Spalte(&c[4], "s\316\\max", "cm", 6, 1, w[3].data(), 100.0, 1, marken);
  // A copy is converted to degrees here; f.alpha_x itself stays in radians, as the table column
  // and the comparison apply DEG_PER_RAD themselves.
  std::vector<double> grad = f.alpha_x;
  for (double& a : grad) a = Rad_To_Deg(a);
  grad.push_back(Rad_To_Deg(o.zul_neigung_x));
  const int stellen = Setzung_Neigung_Stellen(static_cast<int>(grad.size()), grad.data());
  Setzung_Spalte(&c[5], SETZUNG_ALPHA, "°", 6, stellen, w[4].data(), DEG_PER_RAD, 2, marken);
  OliTabelle(liste, 6, f.n, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);

  // An incomplete summary ends with the table, without maxima or verdict colour.
  if (!s.vollstaendig) return;
  char zeile[300];
  std::snprintf(zeile, sizeof zeile, "max s\316\\max\316r = %s    max |%s| = %s",
                Setzung_Vergleich(s.setzung_ok, s.S, o.zul_setzung, 100.0, 1, " cm", false).c_str(), SETZUNG_ALPHA,
                Setzung_Vergleich(s.neigung_ok, s.A_x, o.zul_neigung_x, DEG_PER_RAD, stellen, "°", true).c_str());
  // The flag is 1 only if settlement and tilt are both within their limits.
  Oli_Warning_Text(liste, zeile, s.setzung_ok && s.neigung_ok ? 1 : 0);
}
