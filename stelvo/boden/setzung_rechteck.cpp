// The rectangle of the settlement check: the layer loop under the
// characteristic point with the tilt coefficients of a rigid footing, the
// settlements of the four corners and of the characteristic point, both
// tilts, and the summary over all combinations. The polygon is computed as
// its equivalent rectangle in the principal axes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/runtime/angles.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/boden/setzung_beiwerte.h"
#include "stelvo/boden/setzung_intern.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/sorting.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"

namespace {
// Tilt coefficients f_x / f_y of a rigid rectangular footing on the elastic
// half-space (Sherif and König, Abb. 19): side ratio (rows) against the depth
// ratio z / b_min (columns); the corner cell is unused.
constexpr int SCHIEF_ZEILEN = 7, SCHIEF_SPALTEN = 5;
// Stored row by row with a header row and a header column, so the array is 8 x 6 while the two
// constants count only the coefficients. The side ratios fall from 5.0 to 0.1 down the rows, the
// depth ratios rise from 0.1 to 100 across. Side ratio 1.0 at depth ratio 1.0 reads 3.61766.
constexpr double SCHIEFSTELLUNGSBEIWERTE[(SCHIEF_ZEILEN + 1) * (SCHIEF_SPALTEN + 1)] = {
    999.0, 0.1,     0.5,     1.0,     2.0,     100.0,    //
    5.0,   1.08839, 3.3862,  4.35837, 4.84047, 5.02415,  //
    2.0,   1.08688, 3.2411,  4.03471, 4.40759, 4.53229,  //
    1.0,   1.07545, 2.96706, 3.61766, 3.89869, 3.97516,  //
    0.5,   0.57336, 1.89217, 2.59553, 3.07369, 3.2878,   //
    0.25,  0.29523, 1.08392, 1.62471, 2.12626, 2.53126,  //
    0.15,  0.17906, 0.68747, 1.07595, 1.49164, 1.98958,  //
    0.1,   0.12023, 0.47087, 0.75442, 1.08183, 1.60017,
};
// Both limits lie just outside the tabulated coefficients, which run from 0.12023 to 5.02415, so
// the clamp never alters a table value itself.
constexpr double SCHIEF_MIN = 0.1, SCHIEF_MAX = 5.09;

// Each entry gives symbol, unit, decimals and print factor. The order must match the columns sp[0]
// to sp[7] that Calc_Setzung_Rechteck fills; settlements are kept in metres and become centimetres
// only through the factor 100.
const Setzung_Tabellenspalte SPALTEN[8] = {
    {"Kote", "m", 2, 1.0},          {"z", "m", 2, 1.0},           {"f", "-", 3, 1.0},
    {"f\316\\x", "-", 3, 1.0},      {"f\316\\y", "-", 3, 1.0},    {"s\316\\m", "cm", 2, 100.0},
    {"s\316\\x", "cm", 2, 100.0},   {"s\316\\y", "cm", 2, 100.0}};
}  // namespace

// The side ratio is the side across the tilt divided by the side along it, so swapping the two
// gives the coefficient of the other axis. The strip uses the same function.
double Schiefstellungsbeiwert(double seitenverhaeltnis, double tiefenverhaeltnis) {
  const double f = Interpolate_Table_2D(SCHIEFSTELLUNGSBEIWERTE, SCHIEF_ZEILEN, SCHIEF_SPALTEN,
                                        seitenverhaeltnis, tiefenverhaeltnis, 1);
  return std::clamp(f, SCHIEF_MIN, SCHIEF_MAX);
}

// Fills column j of the result fields and the layer table of the same index; d_s[j] and
// sigma_0s[j] must be set before. Returns false when a counted row has no positive stiffness; the
// settlements and tilts of j are then zero, but the layer table can still be printed.
bool Calc_Setzung_Rechteck(Setzung_Felder &f, int j, double M_x, double M_y, double b_x, double b_y) {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  const double sigma = f.sigma_0s[j];
  const double b_min = std::min(b_x, b_y);
  // Side ratios of the tilts about y and about x, capped at 10.
  const double q_x = std::min(b_y, SEITENVERHAELTNIS_MAX * b_x) / b_x;
  // Only the upper end is capped: sides of 1 m and 20 m give q_x = 10 and q_y = 1 / 20 = 0.05,
  // which is below the last table row.
  const double q_y = std::min(b_x, SEITENVERHAELTNIS_MAX * b_y) / b_y;
  const Setzung_Schichtlauf l = Setzung_Zeilen(f.d_s[j]);
  // Columns: level, z, f, f_x, f_y, s_m, s_x, s_y.
  Setzung_Schichtwerte &t = f.schichten[static_cast<size_t>(j)];
  t.C = l.C;
  std::vector<double> *sp = t.spalten;
  sp[0] = l.kote;
  sp[1] = l.tiefe;
  // The columns get the full length of the layer table, although only the first t.C rows are
  // computed and printed.
  for (int c = 2; c < 8; ++c) sp[c].assign(l.kote.size(), 0.0);
  std::vector<double> &f_m = sp[2], &f_x = sp[3], &f_y = sp[4], &s_m = sp[5], &s_x = sp[6], &s_y = sp[7];
  bool ok = true;
  for (int i = 0; i < l.C; ++i) {
    if (!l.Rechnet(i)) {
      // The row ends at or above the base: no share.
      for (int c = 2; c < 8; ++c) sp[c][i] = OLI_MISSING;
      continue;
    }
    const double tiefe = l.tiefe[i];
    // The coefficients are stored before the stiffness is tested, because the next row subtracts
    // them even if this row has no usable stiffness.
    f_m[i] = Calc_Setzungsbeiwert(b_x, b_y, tiefe);
    f_x[i] = Schiefstellungsbeiwert(q_x, tiefe / b_min);
    f_y[i] = Schiefstellungsbeiwert(q_y, tiefe / b_min);
    const double E = z.zeilen[i].e_s;
    // Written as a negation so that a NaN stiffness is caught as well. The loop goes on, so the
    // other rows still show their values.
    if (!(E > 0.0)) {
      ok = false;
      s_m[i] = s_x[i] = s_y[i] = OLI_NOT_DETERMINED;
      continue;
    }
    const bool folgt = l.Folgt(i);
    // The first counted row takes its whole coefficient, since the cell above it holds OLI_MISSING
    // and must not enter the difference.
    s_m[i] = (f_m[i] - (folgt ? f_m[i - 1] : 0.0)) * sigma * b_y / E;
    // M_y / (b_x² b_y E) times the coefficient is the tangent of the tilt; half the side turns it
    // into the settlement of the edge.
    s_x[i] = (f_x[i] - (folgt ? f_x[i - 1] : 0.0)) * b_x * 0.5 * M_y / (b_x * b_x * b_y * E);
    s_y[i] = (f_y[i] - (folgt ? f_y[i - 1] : 0.0)) * b_y * 0.5 * M_x / (b_y * b_y * b_x * E);
  }
  double s[5] = {}, S_x = 0.0, S_y = 0.0;
  // Without this test the OLI_NOT_DETERMINED cells would be added up as settlements. Starting at
  // l.k keeps the OLI_MISSING rows out in the same way.
  if (ok)
    for (int i = l.k; i < l.C; ++i) {
      // With sums s_m = 2.0, s_x = 0.5 and s_y = 0.3 cm the corners become 2.2, 1.2, 1.8 and 2.8
      // cm, and s[4] stays 2.0 cm.
      s[0] += s_m[i] + s_x[i] - s_y[i];
      s[1] += s_m[i] - s_x[i] - s_y[i];
      s[2] += s_m[i] - s_x[i] + s_y[i];
      s[3] += s_m[i] + s_x[i] + s_y[i];
      s[4] += s_m[i];
      S_x += s_x[i];
      S_y += s_y[i];
    }
  for (int c = 0; c < 5; ++c) f.s[c][j] = s[c];
  // The search covers the four corners only; s[4] is their mean and cannot exceed the largest of
  // them.
  f.s_max[j] = s[Index_Of_Extreme(4, s, 1)];
  // Reverses the half side used in s_x: a sum of 0.01 m at b_x = 2 m gives a tangent of 0.01. The
  // x share comes from M_y and therefore belongs to alpha_y.
  f.alpha_y[j] = std::atan(2.0 * S_x / b_x);
  f.alpha_x[j] = std::atan(2.0 * S_y / b_y);
  return ok;
}

void Setzung_Schichttabelle_Rechteck(FILE *liste, const Setzung_Felder &f, int j) {
  Setzung_Schichttabelle(liste, f.schichten[static_cast<size_t>(j)], 8, SPALTEN);
}

void Setzung_Zusammenfassung_Rechteck(FILE *liste, const Setzung_Felder &f, const int *marken,
                                      const Setzung_Optionen &o, const Setzung_Summe &s) {
  Oli_Indented_Text(liste,
                    "s\316\\1\316r = \262(s\316\\m,i\316r + s\316\\x,i\316r - s\316\\y,i\316r)   s\316\\2\316r = "
                    "\262(s\316\\m,i\316r - s\316\\x,i\316r - s\316\\y,i\316r)   s\316\\3\316r = "
                    "\262(s\316\\m,i\316r - s\316\\x,i\316r + s\316\\y,i\316r)   s\316\\4\316r = "
                    "\262(s\316\\m,i\316r + s\316\\x,i\316r + s\316\\y,i\316r)   s\316\\5\316r = \262s\316\\m,i\316r");
  Oli_Indented_Text(liste,
                    "tan %s\316\\x\316r = 2\316/.\316r\262s\316\\y,i\316r/b\316\\y\316r   tan %s\316\\y\316r = "
                    "2\316/.\316r\262s\316\\x,i\316r/b\316\\x\316r",
                    SETZUNG_ALPHA, SETZUNG_ALPHA);
  // The plan with its corner numbers beside the table.
  const int slot = Oli_Store_Position(liste);
  const double rand = Oli_Left_Margin();
  Oli_Symbol_Picture(liste, 2.5, 2.5, "SetzungsPos.ocm");
  // The table moves right by the width given to the picture and starts at the stored position, so
  // both stand side by side. The old margin is set again after the table.
  Oli_Set_Left_Margin(liste, rand + 2.5);
  Oli_Restore_Position(liste, slot);

  // The columns are handed pointers into these vectors, so they have to outlive the OliTabelle
  // call.
  const std::vector<double> w[8] = {Setzung_Anzeige(f, f.s[0]),    Setzung_Anzeige(f, f.s[1]),
                                    Setzung_Anzeige(f, f.s[2]),    Setzung_Anzeige(f, f.s[3]),
                                    Setzung_Anzeige(f, f.s[4]),    Setzung_Anzeige(f, f.s_max),
                                    Setzung_Anzeige(f, f.alpha_x), Setzung_Anzeige(f, f.alpha_y)};
  static const char *const kopf[6] = {"s\316\\1", "s\316\\2", "s\316\\3", "s\316\\4", "s\316\\5", "s\316\\max"};
  char alpha_x[20], alpha_y[20];
  std::snprintf(alpha_x, sizeof alpha_x, "%s\316\\x", SETZUNG_ALPHA);
  std::snprintf(alpha_y, sizeof alpha_y, "%s\316\\y", SETZUNG_ALPHA);
  Oli_Column *c = nullptr;
  Oli_Alloc_Columns(9, &c);
  Setzung_Spalte_LK(&c[0], f);
  for (int k = 0; k < 6; ++k) Setzung_Spalte(&c[k + 1], kopf[k], "cm", 6, 1, w[k].data(), 100.0, k == 5, marken);
  std::vector<double> grad;
  // Both tilts and both limits decide the number of decimals together, so table and closing line
  // show the angles alike.
  for (const std::vector<double> *v : {&f.alpha_x, &f.alpha_y})
    for (double a : *v) grad.push_back(Rad_To_Deg(a));
  grad.push_back(Rad_To_Deg(o.zul_neigung_x));
  grad.push_back(Rad_To_Deg(o.zul_neigung_y));
  const int stellen = Setzung_Neigung_Stellen(static_cast<int>(grad.size()), grad.data());
  Setzung_Spalte(&c[7], alpha_x, "°", 6, stellen, w[6].data(), DEG_PER_RAD, 2, marken);
  Setzung_Spalte(&c[8], alpha_y, "°", 6, stellen, w[7].data(), DEG_PER_RAD, 2, marken);
  OliTabelle(liste, 9, f.n, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&c);
  Oli_Set_Left_Margin(liste, rand);
  OLI_setYPositionCM(liste, 4, -0.4);

  // The table is printed in every case, the comparison of the maxima only for a complete summary.
  if (!s.vollstaendig) return;
  const bool x_ok = s.neigung_x_ok, y_ok = s.neigung_y_ok;
  char zeile[400];
  std::snprintf(zeile, sizeof zeile,
                "max s\316\\max\316r = %s    max |%s\316\\x\316r| = %s    max |%s\316\\y\316r| = %s",
                Setzung_Vergleich(s.setzung_ok, s.S, o.zul_setzung, 100.0, 1, " cm", false).c_str(), SETZUNG_ALPHA,
                Setzung_Vergleich(x_ok, s.A_x, o.zul_neigung_x, DEG_PER_RAD, stellen, "°", true).c_str(), SETZUNG_ALPHA,
                Setzung_Vergleich(y_ok, s.A_y, o.zul_neigung_y, DEG_PER_RAD, stellen, "°", true).c_str());
  Oli_Warning_Text(liste, zeile, s.setzung_ok && s.neigung_ok ? 1 : 0);
}
