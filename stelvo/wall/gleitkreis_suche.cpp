// Slip-circle search (see gleitkreis_suche.h).
#include "stelvo/wall/gleitkreis_suche.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/boden/nachweis_tabelle.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_fortsetzung.h"
#include "stelvo/wall/gleitkreis_aufbau.h"
#include "stelvo/wall/gleitkreis_auswertung.h"
#include "stelvo/wall/gleitkreis_isolinien.h"
#include "stelvo/wall/gleitkreis_liste.h"
#include "stelvo/wall/gleitkreis_parallel.h"
#include "stelvo/wall/gleitkreis_tabellen.h"
#include "stelvo/wall/gleitkreis_zustand.h"
#include "stelvo/zelkextr/nachweis_fortschritt.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Minimum searches below start from KEIN and compare with a strict less-than, so a circle valued
// KEIN does not replace a start value.
constexpr double KEIN = GLEITKREIS_NICHT_SINNVOLL;
constexpr double LEER = OLI_NOT_DETERMINED;  // empty table cell ("n.e.")
constexpr double OHNE_WERT = -3e100;  // blank table cell
const char* const ETA = "\301";
const char* const MU = "\306";

// Whole part plus 1 when the fractional part (three decimals) is above 0.
int Aufrunden(double x) {
  // The three decimals keep rounding noise in a quotient from adding a step: 2.0004 leaves 0.000
  // and gives 2, while 2.001 gives 3. The cast cuts towards zero, so x is expected not to be
  // negative.
  const int n = static_cast<int>(x);
  return Round_To_Decimals(x - n, 3) > 0 ? n + 1 : n;
}

using Raster = Gleitkreis_Raster;
using Zentrum = Gleitkreis_Zentrum;
using Kombi = Gleitkreis_Zeile;

// A rectangle of ny x nz centres row by row; a count of 1 gives one line of
// centres at the first corner in that direction.
void Rechteck(double y1, double z1, double y2, double z2, int ny, int nz, Raster* r) {
  // The two corners may come in either order. Five centres between y = 0 and y = 10 get a spacing
  // of 10 / 4 = 2.5, so the first and the last lie on the edges.
  r->y_min = std::min(y1, y2);
  r->y_max = std::max(y1, y2);
  r->z_min = std::min(z1, z2);
  r->z_max = std::max(z1, z2);
  r->dy = ny > 1 ? (r->y_max - r->y_min) / (ny - 1) : 0.0;
  r->dz = nz > 1 ? (r->z_max - r->z_min) / (nz - 1) : 0.0;
  // With a single line the centre keeps y1 (or z1) as given and not the smaller coordinate. As y1
  // is itself either y_min or y_max, Am_Rand still finds such a centre on the edge.
  const double y0 = ny > 1 ? r->y_min : y1, z0 = nz > 1 ? r->z_min : z1;
  // y runs fastest, so centre (i, j) has the index j * ny + i. Results kept by centre index are
  // handed to the isolines in this same order. A count of 0 in either direction leaves the grid
  // empty.
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < ny; ++i) {
      r->y.push_back(y0 + i * r->dy);
      r->z.push_back(z0 + j * r->dz);
    }
}

// Fills the centres by raster_art: 2 gives half rings around a point, 3 a rectangle derived from
// the bodies' extent, and any other value the rectangle between the two given corners. Only the
// rectangles set the extent and spacing fields of r, so the ring grid must not be put through
// Am_Rand or the isolines.
void Build_Raster(const WSM_Gleitkreis_Lauf* l, Raster* r) {
  const int ny = std::max(0, l->raster_ny), nz = std::max(0, l->raster_nz);
  if (l->raster_art == 2) {
    const int k = ny;
    // For the rings, raster_ny is the number of radial divisions, not a count of columns. With a
    // radius of 8 and k = 4 the spacing d is 2 and the loop makes rings of radius 8, 6 and 4. For
    // k of 0 or 1 the loop does not run, so a d of 0 is not divided by, and the middle point alone
    // remains.
    const double d = k > 0 ? l->raster_r / k : 0.0;
    for (int i = 0; i + 2 <= k; ++i) {
      const double ri = l->raster_r - i * d;
      // The arc length over the spacing, rounded up, keeps neighbours on a ring about d apart or
      // closer: for ri = 8 and d = 2 the half ring of 25.13 gives 12.57, hence 13 centres. The
      // angles start at 0 and stop one step short of PI.
      const int m = Aufrunden(PI * ri / d);
      for (int j = 0; j < m; ++j) {
        r->y.push_back(l->raster_y1 + ri * std::cos(j * PI / m));
        r->z.push_back(l->raster_z1 + ri * std::sin(j * PI / m));
      }
    }
    r->y.push_back(l->raster_y1);
    r->z.push_back(l->raster_z1);
    return;
  }
  if (l->raster_art == 3) {
    // Reversed limits, so that the first body point replaces all four. If they are still reversed
    // after the loops, no body had a point.
    double y0 = 1e300, y1 = -1e300, z0 = 1e300, z1 = -1e300;
    for (int k = 0; k < l->anzahl_koerper; ++k)
      for (int i = 0; i < l->koerper[k].n; ++i) {
        y0 = std::min(y0, l->koerper[k].y[i]);
        y1 = std::max(y1, l->koerper[k].y[i]);
        z0 = std::min(z0, l->koerper[k].z[i]);
        z1 = std::max(z1, l->koerper[k].z[i]);
      }
    if (y0 > y1) {
      // Without a body point there is no extent to scale, and a fixed square stands in for it.
      Rechteck(-100, -100, 100, 100, ny, nz, r);
      return;
    }
    // The grid reaches three times the bodies' extent beyond them towards smaller y and smaller z,
    // which is upwards as z points down, and ends at their largest coordinates. Bodies from y = 0
    // to 2 give a grid from -6 to 2.
    Rechteck(y0 - 3 * (y1 - y0), z0 - 3 * (z1 - z0), y1, z1, ny, nz, r);
    return;
  }
  Rechteck(l->raster_y1, l->raster_z1, l->raster_y2, l->raster_z2, ny, nz, r);
}

// Whether the centre (y, z) is an outermost point of the rectangle: on its
// edge to the centimetre the list shows (a grid of one line lies wholly on
// its edge). A circle beyond such a centre may be worse.
bool Am_Rand(const Raster& r, double y, double z) {
  // The differences are rounded before the comparison: a centre 0.004 m inside the edge counts as
  // on it, one 0.02 m inside does not. The "<=" also takes in a centre slightly outside.
  return Round_To_Decimals(y - r.y_min, 2) <= 0 || Round_To_Decimals(r.y_max - y, 2) <= 0 ||
         Round_To_Decimals(z - r.z_min, 2) <= 0 || Round_To_Decimals(r.z_max - z, 2) <= 0;
}

// Fixed-width name texts of the tables.
std::vector<char> Namen(const std::vector<std::string>& namen, int breite) {
  // One block of `breite` bytes per name, zero-filled. As at most breite - 1 bytes are copied,
  // each block keeps a terminating zero. The size is at least one block, so the table gets a valid
  // pointer even without names.
  std::vector<char> t(std::max<size_t>(1, namen.size()) * breite, 0);
  for (size_t i = 0; i < namen.size(); ++i)
    std::strncpy(&t[i * breite], namen[i].c_str(), breite - 1);
  return t;
}

// The progress of one run through the installed hooks (none: nothing is
// shown), and whether the run is to stop. Reported from the calling thread
// only; every thread reads the stop.
class Fortschritt {
 public:
  // Every hook is optional and is tested before its call. Ende closes what the constructor opened.
  explicit Fortschritt(const char* const titel[3]) : h_(Nachweis_Fortschritt()) {
    if (h_.beginn) h_.beginn(titel);
  }
  // Covers a run that is left without an explicit Ende. After an explicit one, offen_ is already
  // false and the hook is not called twice; copying is ruled out for the same reason.
  ~Fortschritt() { Ende(); }
  Fortschritt(const Fortschritt&) = delete;
  Fortschritt& operator=(const Fortschritt&) = delete;

  void Bereich(int balken, int bis) {
    if (!gestoppt_ && h_.bereich) h_.bereich(balken, 0.0f, static_cast<float>(bis));
  }
  // The bar at `wert` with the text `format` (a, b) under it; then the
  // question whether to stop.
  void Schritt(int balken, long wert, const char* format, int a, int b) {
    // Once the run is stopped the display is left alone and the user is not asked again. The stop
    // is not taken back within a run.
    if (gestoppt_) return;
    if (h_.stand) h_.stand(balken, static_cast<float>(wert));
    if (h_.zeile) {
      char text[80];
      std::snprintf(text, sizeof text, format, a, b);
      h_.zeile(balken, text);
    }
    if (h_.abbrechen && h_.abbrechen()) gestoppt_ = true;
  }
  bool Gestoppt() const { return gestoppt_; }
  void Ende() {
    if (offen_ && h_.ende) h_.ende();
    offen_ = false;
  }

 private:
  const Nachweis_Fortschritt_Hooks h_;  // a run keeps the hooks it started with
  // Atomic because the calling thread sets it in Schritt while helper threads read it between
  // circles.
  std::atomic<bool> gestoppt_{false};
  bool offen_ = true;
};

// Writes one row per centre with its governing circle. Depending on ergebnisart the last column
// shows the utilisation (kehrwert) or the ratio of safety to required safety (wert), and the index
// of the radius symbol changes between max and min to match.
void Write_Centres(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* l, const std::vector<Zentrum>& zen,
                   int m, int breite) {
  const int n = static_cast<int>(zen.size());
  const bool mu = l->ergebnisart != 0;
  std::vector<double> y(n), z(n), rmin(n), rmax(n), r(n), w(n);
  std::vector<std::string> namen(n);
  for (int k = 0; k < n; ++k) {
    y[k] = zen[k].y;
    z[k] = zen[k].z;
    rmin[k] = zen[k].r_min;
    rmax[k] = zen[k].r_max;
    // A negative radius is the mark of a centre without a circle. It shows as "n.e." here and is
    // explained by the note under the table.
    r[k] = zen[k].radius < 0 ? LEER : zen[k].radius;
    // A centre without a circle has no ratio to show.
    w[k] = zen[k].radius < 0 ? OHNE_WERT : mu ? zen[k].kehrwert : zen[k].wert;
    namen[k] = zen[k].name;
  }
  const std::vector<char> texte = Namen(namen, breite);
  Oli_Heading(liste, ebene, "Berechnete Gleitkreise");
  OLI_setFlags(liste, 640);
  Oli_Column* spalten = nullptr;
  Oli_Alloc_Columns(9, &spalten);
  Nachweis_Tabelle t(spalten, n, 1);
  std::snprintf(spalten[0].symbol, sizeof spalten[0].symbol, "Nr");
  spalten[0].width = 4;
  t.Spalte("y\316\\m\316r", "m", 6, 2, y.data(), nullptr);
  t.Spalte("z\316\\m\316r", "m", 6, 2, z.data(), nullptr);
  char sym[2][40];
  const char* s = mu ? MU : ETA;
  // Only rules 2 and 3 vary the radius, so only they have a range to show beside the governing
  // radius. The other rules have a single radius per centre.
  if (l->radius_regel == 2 || l->radius_regel == 3) {
    t.Spalte("r\316\\min\316r", "m", 6, 2, rmin.data(), nullptr);
    t.Spalte("r\316\\max\316r", "m", 6, 2, rmax.data(), nullptr);
    std::snprintf(sym[0], sizeof sym[0], mu ? "r\316\\%s,max\316r" : "r\316\\%s,min\316r", s);
    t.Spalte(sym[0], "m", 6, 2, r.data(), nullptr);
  } else {
    t.Spalte("r", "m", 6, 2, r.data(), nullptr);
  }
  char bemsit[40];
  std::snprintf(bemsit, sizeof bemsit, "Bemsit.\316\\%s,min\316r", ETA);
  // With one combination the name would be the same in all rows, so the column is left out.
  if (m >= 2) t.Text_Spalte(bemsit, breite, 0, texte.data(), nullptr);
  std::snprintf(sym[1], sizeof sym[1], mu ? "%s\316\\max\316r" : "%s\316\\min\316r", s);
  t.Spalte(sym[1], "-", 5, 2, w.data(), nullptr).mark_a = mu ? 1 : -1;
  Oli_Table_Continued(liste, "Berechnete Gleitkreise");
  OliTabelle(liste, t.Anzahl(), n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  OLI_setFlags(liste, 896);
  Free_And_Null(&spalten);
  if (std::any_of(zen.begin(), zen.end(), [](const Zentrum& c) { return c.radius < 0; }))
    Oli_Text(liste, "n.e.: nicht ermittelt, um diesen Mittelpunkt ergibt sich kein sinnvoller Gleitkreis");
}

void Write_Summary(FILE* liste, const std::vector<Kombi>& kom, const std::vector<char>& texte, int breite) {
  const int m = static_cast<int>(kom.size());
  // The columns hold pointers into these vectors and into texte, not copies, so all of them must
  // live until OliTabelle has returned.
  std::vector<double> y(m), z(m), r(m);
  for (int c = 0; c < m; ++c) {
    y[c] = kom[c].y;
    z[c] = kom[c].z;
    r[c] = kom[c].r;
  }
  Oli_Column* spalten = nullptr;
  Oli_Alloc_Columns(4, &spalten);
  const char* sym[4] = {"Bemsit.", "y\316\\m\316r", "z\316\\m\316r", "Radius"};
  const double* werte[3] = {y.data(), z.data(), r.data()};
  for (int i = 0; i < 4; ++i) {
    Oli_Column& s = spalten[i];
    std::snprintf(s.symbol, sizeof s.symbol, "%s", sym[i]);
    std::snprintf(s.kind, sizeof s.kind, "%s", i == 0 ? "TXT" : "m");
    s.width = i == 0 ? breite : 7;
    s.decimals = i == 0 ? 0 : 2;
    // Column 0 takes the name texts, hence the index i - 1 for the three number columns after it.
    s.values = i == 0 ? static_cast<void*>(const_cast<char*>(texte.data()))
                      : static_cast<void*>(const_cast<double*>(werte[i - 1]));
    s.factor = 1.0;
  }
  OliTabelle(liste, 4, m, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Free_And_Null(&spalten);
}

// The safety (or utilisation) over the rectangle; centres without a circle
// have no value (NaN), so that they are not coloured like the best one.
void Write_Contours(FILE* liste, const WSM_Gleitkreis_Lauf* l, const Raster& r, const std::vector<Zentrum>& zen,
                    int k_best) {
  // Needs at least one centre and a k_best of at least 0, as r.y[0] and zen[k_best] are read
  // without a test. A search that found a sensible circle provides both.
  const int n = static_cast<int>(zen.size());
  std::vector<double> w(n);
  // The negated comparison also turns a value that is already NaN into an empty one, which "wert
  // >= KEIN" would let through.
  for (int k = 0; k < n; ++k)
    w[k] = !(zen[k].wert < KEIN) ? std::nan("") : l->ergebnisart ? zen[k].kehrwert : zen[k].wert;
  const int ny = std::max(0, l->raster_ny), nz = std::max(0, l->raster_nz);
  Write_Sicherheit_Isolinien(liste, ny, l->plot_wert, l->plot_wert, r.y[0], r.z[0], nz, r.dy, r.dz,
                             zen[k_best].y, zen[k_best].z, w.data());
}

// The table of forces and moments (when asked for) and the safeties of the
// rows (one per combination, or per given circle and combination).
void Write_Results(FILE* liste, int ebene, const WSM_Gleitkreis_Lauf* lauf,
                   const std::vector<Kombi>& kom, const int* zeilen, int breite, const std::vector<char>& texte,
                   const Gleitkreis_Urteil& urteil) {
  // The printers take one array per quantity, while kom holds one record per row. The lambda turns
  // rows into columns, with room for at least one value so that data() can be passed on without
  // rows.
  const int m = static_cast<int>(kom.size());
  auto spalte = [&](auto wert) {
    std::vector<double> v(std::max(1, m));
    for (int c = 0; c < m; ++c) v[c] = wert(kom[c]);
    return v;
  };
  // Built even when the moment table is not asked for, because the safeties below take GK_E and
  // GK_R from it. The structures mo and si only point into these vectors, which therefore have to
  // outlive the print calls.
  std::vector<std::vector<double>> b(GK_SLOTS);
  for (int i = 0; i < GK_SLOTS; ++i) b[i] = spalte([i](const Kombi& k) { return k.beitrag[i]; });
  if (lauf->tabelle_momente) {
    const Gleitkreis_Momente mo{b[GK_SUMME_T].data(), b[GK_TREIBEND].data(), b[GK_M_EP].data(),
                                b[GK_M_W_EP].data(),  b[GK_M_W_OBERFL].data(), b[GK_M_W_UE].data(),
                                b[GK_M_N_A].data(),   b[GK_M_A_D].data(),    b[GK_M_A0_D].data(),
                                b[GK_M_H].data(),     b[GK_M_M].data()};
    Write_Gleitkreis_Momente(liste, ebene, lauf, m, zeilen, breite, texte.data(), mo);
  }
  const std::vector<double> eta = spalte([](const Kombi& k) { return k.eta; });
  const std::vector<double> erf = spalte([](const Kombi& k) { return k.eta_erf; });
  const std::vector<double> verh = spalte([](const Kombi& k) { return k.verhaeltnis; });
  const Gleitkreis_Sicherheiten si{eta.data(), erf.data(), verh.data(), b[GK_E].data(), b[GK_R].data()};
  Print_Gleitkreis_Sicherheit(liste, ebene, lauf, m, zeilen, breite, texte.data(), si, urteil);
}

// The verdict over the rows' ratios.
Gleitkreis_Urteil Urteil(const WSM_Gleitkreis_Lauf* lauf, const std::vector<Kombi>& zeilen) {
  // The order of the rows is kept, so the governing index in the verdict can be used on the same
  // vector, as Rechne_Gleitkreise does.
  std::vector<double> verh(zeilen.size());
  for (size_t i = 0; i < zeilen.size(); ++i) verh[i] = zeilen[i].verhaeltnis;
  return Beurteile_Gleitkreise(lauf, static_cast<int>(verh.size()), verh.data());
}

// The names of the combinations and the width of their text column.
int Namensbreite(const WSM_Gleitkreis_Lauf* lauf) {
  size_t laengster = 0;
  for (int c = 0; c < lauf->anzahl_kombinationen; ++c)
    laengster = std::max(laengster, std::strlen(lauf->kombinationen[c].name));
  // One byte more than the longest name for the terminating zero: a longest name of 4 characters
  // gives 5. With this width Namen cuts no name.
  return static_cast<int>(laengster) + 1;
}

// The combination under the number of a given circle, which heads its listing.
Gleitkreis_Kombination Kopf(const WSM_Gleitkreis_Lauf* lauf, int c, int nummer) {
  // Works on a copy, so the run data keep their own name. Only the name is replaced; the required
  // safety and the other values stay those of combination c.
  Gleitkreis_Kombination kopf = lauf->kombinationen[c];
  std::snprintf(kopf.name, sizeof kopf.name, "Nr.%d", nummer);
  return kopf;
}

}  // namespace

// Searches in two passes. The first evaluates every centre, combination and radius for its value
// alone, possibly on several threads, and the best are gathered afterwards on the calling thread.
// The second evaluates each combination's governing circle again with its contributions. After a
// completed search the working state is left in place for the listing, and the caller has to
// release it with Free_Gleitkreis_Zustand; a stopped or fruitless search has released it already.
Gleitkreis_Suche Rechne_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf) {
  Gleitkreis_Suche suche;
  Raster& raster = suche.raster;
  Build_Raster(lauf, &raster);
  const int n = static_cast<int>(raster.y.size());
  const int m = std::max(0, lauf->anzahl_kombinationen);
  std::vector<Zentrum>& zen = suche.zentren;
  zen.resize(n);
  std::vector<Kombi>& kom = suche.kombinationen;
  kom.resize(m);
  std::vector<std::string> namen(m);
  for (int c = 0; c < m; ++c) {
    namen[c] = lauf->kombinationen[c].name;
    kom[c].eta_erf = lauf->kombinationen[c].eta_erf;
  }

  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  // The first circle is to build the state afresh from this run's data. The load flags must be
  // cleared here, since Gleitkreis_Parallel only adds the helpers' flags to them and those of an
  // earlier run would otherwise remain.
  z.Erste_Auswertung = 1;
  z.Letzte_Auswertung = 0;
  z.Mit_Horizontallast = z.Mit_Momentenlast = z.Mit_Auflast = 0;

  // Each centre's radius range and radius count.
  std::vector<int> radien(n, 1);
  // The number of circles decides on the threads: 100 centres with 20 radii and 2 combinations are
  // 4000 circles, which by default allow at most 2 threads.
  long kreise = 0;
  const bool variiert = lauf->radius_regel == 2 || lauf->radius_regel == 3;
  for (int k = 0; k < n; ++k) {
    Zentrum& c0 = zen[k];
    c0.y = raster.y[k];
    c0.z = raster.z[k];
    // The radii at which a circle around this centre passes through the points P1 and P2.
    const double d1 = std::hypot(lauf->p1_y - c0.y, lauf->p1_z - c0.z);
    const double d2 = std::hypot(lauf->p2_y - c0.y, lauf->p2_z - c0.z);
    // Rule 2 takes the range between the circles through P1 and P2, whichever is nearer; rule 3
    // goes from 0 to the circle through P2; any other rule takes the one circle through P1.
    if (lauf->radius_regel == 2) {
      c0.r_min = std::min(d1, d2);
      c0.r_max = std::max(d1, d2);
    } else if (lauf->radius_regel == 3) {
      c0.r_min = 0.0;
      c0.r_max = d2;
    } else {
      c0.r_min = c0.r_max = d1;
    }
    if (variiert) {
      const double spanne = c0.r_max - c0.r_min;
      // Rounding up keeps the step within radius_schritt: a range of 3.1 m at 0.5 m gives 6.2,
      // hence 7 radii about 0.44 m apart. At least two are taken, also for a range of 0 or without
      // a step width.
      radien[k] = lauf->radius_schritt > 0 ? std::max(2, Aufrunden(spanne / lauf->radius_schritt)) : 2;
    }
    kreise += static_cast<long>(radien[k]) * m;
  }

  static const char* const TITEL[3] = {"Mittelpunkt", "Lastkombination", "Radius"};
  Fortschritt f(TITEL);
  f.Bereich(0, n);
  // The best circle of each centre and combination: its value and radius.
  // A centre is one task, its radii taken in order on one thread, so that
  // the first of equal values governs as on one thread.
  std::vector<std::array<double, 2>> beste(static_cast<size_t>(n) * m);
  const int faeden = Gleitkreis_Faeden(kreise, n);
  // On one thread the bars follow every combination and radius; on more the
  // calling thread counts the centres done.
  const bool seriell = faeden <= 1;
  // A stopped run leaves the tasks still to come at once.
  auto zentrum = [&](long k) {
    // Runs on any of the threads, so it only reads the shared data and writes nothing but its own
    // entries of beste. The progress display is touched only when there is a single thread.
    const Zentrum& c0 = zen[k];
    if (seriell) {
      f.Schritt(0, k, "%d. von %d Positionen", static_cast<int>(k) + 1, n);
      if (m > 1) f.Bereich(1, m);
    }
    for (int c = 0; c < m; ++c) {
      if (seriell && m != 1) f.Schritt(1, c, "%d. von %d Lastkombinationen", c + 1, m);
      // Leaves the remaining entries of beste unset. That does no harm, because a stopped run
      // returns before they are gathered.
      if (f.Gestoppt()) return;
      double best = KEIN, r_best = -1.0;
      if (variiert) {
        const double spanne = c0.r_max - c0.r_min;
        const int s = radien[k];
        if (seriell) f.Bereich(2, s);
        for (int i = 0; i < s; ++i) {
          if (seriell) f.Schritt(2, i, "%d. von %d Radien", i + 1, s);
          if (f.Gestoppt()) return;
          const double r = c0.r_min + i * spanne / s;
          // Neither the combination's record nor slots for the contributions are passed, as only
          // the value counts here. The contributions are fetched in the second pass for the few
          // circles that govern.
          const double v = Calc_Gleitkreis(lauf, c, c0.y, c0.z, r, nullptr, nullptr);
          if (v < best) {
            best = v;
            r_best = r;
          }
          // A negative value ends the search over the radii for this centre and combination; the
          // radii after it are not evaluated.
          if (best < 0) break;
        }
      } else {
        best = Calc_Gleitkreis(lauf, c, c0.y, c0.z, c0.r_min, nullptr, nullptr);
        r_best = c0.r_min;
      }
      // Entry k * m + c belongs to this task alone, so the threads need no lock. The index is
      // formed in size_t so that many centres times many combinations do not overflow an int.
      beste[static_cast<size_t>(k) * m + c] = {best, r_best};
    }
  };
  // With one thread the task reports for itself and this callback stays silent. Otherwise it runs
  // on the calling thread, which keeps the hooks on that thread and lets the user stop the run.
  Gleitkreis_Parallel(n, faeden, zentrum, [&](long erledigt) {
    if (!seriell) f.Schritt(0, erledigt, "%d. von %d Positionen", static_cast<int>(erledigt), n);
  });
  f.Ende();
  if (f.Gestoppt()) {
    // The state was built from the run data and must not outlast the stopped run. The caller gets
    // the flag and may not use the other results.
    Free_Gleitkreis_Zustand();
    suche.abgebrochen = true;
    return suche;
  }

  // The governing circles, gathered in grid order.
  double bester = KEIN;
  int k_best = -1;
  for (int k = 0; k < n; ++k) {
    Zentrum& c0 = zen[k];
    for (int c = 0; c < m; ++c) {
      // Same index as in the task. Going through the centres in grid order makes the result
      // independent of which thread finished first; of equal values the earlier centre is kept.
      const auto [best, r_best] = beste[static_cast<size_t>(k) * m + c];
      Kombi& kc = kom[c];
      if (best < kc.eta) {
        kc.eta = best;
        kc.y = c0.y;
        kc.z = c0.z;
        kc.r = r_best;
      }
      // Combinations with different required safeties are compared by their ratio: 1.50 against a
      // required 1.50 gives 1.00 and governs over 1.40 against 1.30 with 1.08, although its safety
      // is the larger one.
      const double ratio = best / kc.eta_erf;
      if (ratio < c0.wert) {
        // KEIN divided by a required safety above 1 falls below KEIN and would pass for the value
        // of a circle, so it is set back to KEIN. A sensible circle of a later combination can
        // still replace it.
        c0.wert = best >= KEIN ? KEIN : ratio;
        c0.radius = r_best;
        c0.name = namen[c];
      }
      // Goes by the undivided value, unlike the ratio kept for the centre.
      if (best < bester) {
        bester = best;
        k_best = k;
      }
    }
  }
  suche.bester = bester;
  suche.k_best = k_best;

  // No centre gave a sensible circle, so there is nothing to evaluate again and the verdict only
  // says that the check could not be made.
  if (bester >= 9e99) {
    // The next run builds the working state afresh.
    Free_Gleitkreis_Zustand();
    suche.urteil = Gleitkreis_Ohne_Nachweis(
        "\316bDie vorgegebene Variationsvorschrift führt zu keinem sinnvollen Gleitkreis.",
        "Böschungsbruchnachweis für Gleitkreisvariation konnte nicht geführt werden.");
    return suche;
  }

  // Only now is wert final over all combinations. Centres without a circle get 0 rather than the
  // inverse of KEIN.
  for (Zentrum& c0 : zen) c0.kehrwert = c0.wert < KEIN ? Gleitkreis_Ausnutzung(c0.wert) : 0.0;
  // Only the rectangle from given corners is tested for its edge. The -1 becomes the return value
  // of Calc_Gleitkreise.
  if (lauf->raster_art == 1) {
    suche.ergebnis = Am_Rand(raster, zen[k_best].y, zen[k_best].z) ? -1 : 0;
  }

  for (int c = 0; c < m; ++c) {
    Kombi& kc = kom[c];
    // The slots point straight into the row's beitrag, so Calc_Gleitkreis writes the contributions
    // there. Its value replaces the one from the search, and the ratio is formed from the new
    // value.
    double* slots[GK_SLOTS];
    for (int i = 0; i < GK_SLOTS; ++i) slots[i] = &kc.beitrag[i];
    kc.eta = Calc_Gleitkreis(lauf, c, kc.y, kc.z, kc.r, &lauf->kombinationen[c], slots);
    kc.verhaeltnis = kc.eta / kc.eta_erf;
  }
  suche.urteil = Urteil(lauf, kom);
  if (lauf->raster_art == 1 && suche.urteil.massgebend >= 0) {
    // This hint looks at the row the verdict names as governing, whereas ergebnis above looks at
    // the centre with the smallest undivided value.
    const Kombi& g = kom[static_cast<size_t>(suche.urteil.massgebend)];
    suche.am_rand = Am_Rand(raster, g.y, g.z);
  }
  return suche;
}

// Computes first and writes afterwards, so that a stopped run leaves the list untouched. Returns
// GLEITKREIS_ABGEBROCHEN for a stop, 0 when no check could be made, and otherwise the search's
// ergebnis, which is -1 for a best centre on the grid's edge.
int Calc_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf) {
  const Gleitkreis_Suche s = Rechne_Gleitkreise(lauf);
  if (s.abgebrochen) return GLEITKREIS_ABGEBROCHEN;
  if (!s.urteil.gefuehrt) {
    Print_Nachweis_Urteil(liste, s.urteil);
    Nachweis_Urteil_Ablegen(s.urteil, notizliste);
    return 0;
  }
  const int m = static_cast<int>(s.kombinationen.size());
  const int breite = Namensbreite(lauf);
  if (lauf->liste_alle_kreise) Write_Centres(liste, ebene, lauf, s.zentren, m, breite);
  if (lauf->plot_sicherheit) {
    Oli_Keep_Lines(liste, 10);
    Oli_Heading(liste, ebene,
                lauf->ergebnisart ? "Ausnutzung in Abhängigkeit vom Gleitkreismittelpunkt"
                                  : "Sicherheit in Abhängigkeit vom Gleitkreismittelpunkt");
    Oli_Advance_Lines(liste, 0.3);
    if (lauf->raster_art == 1) Write_Contours(liste, lauf, s.raster, s.zentren, s.k_best);
  }

  Oli_Heading(liste, ebene, "Maßgebende Gleitkreise");
  // The governing circles, each with its derivation, on the state the
  // search left; then the state goes.
  if (lauf->liste_detailliert && liste)
    for (int c = 0; c < m; ++c) {
      const Kombi& kc = s.kombinationen[c];
      // The working state holds only the circle evaluated last, and Write_Gleitkreis_Liste reads
      // its slices from there. Each circle is therefore evaluated again directly before it is
      // listed.
      const double wert = Calc_Gleitkreis(lauf, c, kc.y, kc.z, kc.r, &lauf->kombinationen[c], nullptr);
      Write_Gleitkreis_Liste(liste, lauf, c, &lauf->kombinationen[c], ebene + 1, wert);
    }
  // From here on only values stored in s are used. A listing after this point would find no
  // slices.
  Free_Gleitkreis_Zustand();

  std::vector<std::string> namen(m);
  for (int c = 0; c < m; ++c) namen[c] = lauf->kombinationen[c].name;
  const std::vector<char> texte = Namen(namen, breite);
  if (!lauf->liste_detailliert) Write_Summary(liste, s.kombinationen, texte, breite);
  // No row numbers, as there is exactly one row per combination and its name identifies it.
  Write_Results(liste, ebene, lauf, s.kombinationen, nullptr, breite, texte, s.urteil);
  if (s.am_rand)
    Oli_Text(liste,
             "\316bHinweis:\316_ Der Mittelpunkt des maßgebenden Gleitkreises liegt am Rand des "
             "Mittelpunktrasters; ein Gleitkreis außerhalb kann ungünstiger sein. Das Raster sollte erweitert "
             "werden.");
  Nachweis_Urteil_Ablegen(s.urteil, notizliste);
  return s.ergebnis;
}

// Evaluates the given circles one after another on the calling thread, each with all combinations.
// Row (k - 1) * m + c belongs to circle k, counted from 1, and combination c. As after the search,
// a completed run leaves the working state for the caller to list from and release.
Gleitkreis_Vorgaben_Rechnung Rechne_Vorgegebene_Gleitkreise(const WSM_Gleitkreis_Lauf* lauf, int n,
                                                            const double* y, const double* z, const double* r) {
  Gleitkreis_Vorgaben_Rechnung v;
  n = std::max(0, n);
  const int m = std::max(0, lauf->anzahl_kombinationen);
  v.zeilen.resize(static_cast<size_t>(n) * m);
  // The -1 stays for a circle that is not sensible under any combination, and the listing passes
  // over it.
  v.massgebend.assign(static_cast<size_t>(n), -1);
  Gleitkreis_Zustand& zu = Gleitkreis_Zustand_Global();
  zu.Erste_Auswertung = 1;
  zu.Letzte_Auswertung = 0;
  zu.Mit_Horizontallast = zu.Mit_Momentenlast = zu.Mit_Auflast = 0;

  static const char* const TITEL[3] = {"Gleitkreis", "Lastkombination", nullptr};
  Fortschritt f(TITEL);
  f.Bereich(0, n);
  for (int k = 1; k <= n && !f.Gestoppt(); ++k) {
    f.Schritt(0, k - 1, "%d. von %d Gleitkreisen", k, n);
    f.Bereich(1, m);
    double bester = KEIN;
    for (int c = 0; c < m; ++c) {
      f.Schritt(1, c, "%d. von %d Lastkombinationen", c + 1, m);
      // Leaves the inner loop only; the condition of the outer loop then ends the run.
      if (f.Gestoppt()) break;
      Kombi& zeile = v.zeilen[static_cast<size_t>(k - 1) * m + c];
      double* slots[GK_SLOTS];
      for (int i = 0; i < GK_SLOTS; ++i) slots[i] = &zeile.beitrag[i];
      const Gleitkreis_Kombination kopf = Kopf(lauf, c, k);
      zeile.eta = Calc_Gleitkreis(lauf, c, y[k - 1], z[k - 1], r[k - 1], &kopf, slots);
      zeile.y = y[k - 1];
      zeile.z = z[k - 1];
      zeile.r = r[k - 1];
      zeile.eta_erf = lauf->kombinationen[c].eta_erf;
      // KEIN is not divided by the required safety: the quotient could fall below 9e99 and make a
      // set without any sensible circle look as if it had one.
      zeile.verhaeltnis = zeile.eta < 9e99 ? zeile.eta / zeile.eta_erf : KEIN;
      v.kleinstes = std::min(v.kleinstes, zeile.verhaeltnis);
      if (zeile.eta < bester) {
        bester = zeile.eta;
        v.massgebend[static_cast<size_t>(k - 1)] = c;
      }
    }
  }
  f.Ende();
  if (f.Gestoppt()) {
    Free_Gleitkreis_Zustand();
    v.abgebrochen = true;
    return v;
  }
  v.urteil = v.kleinstes >= 9e99
                 ? Gleitkreis_Ohne_Nachweis("\316bKeiner der vorgegebenen Gleitkreise ist sinnvoll.",
                                            "Böschungsbruchnachweis für vorgegebene Gleitkreise konnte nicht "
                                            "geführt werden.")
                 : Urteil(lauf, v.zeilen);
  return v;
}

int Calc_Vorgegebene_Gleitkreise(FILE* liste, int notizliste, int ebene, WSM_Gleitkreis_Lauf* lauf, int n,
                                 const double* y, const double* z, const double* r) {
  // The evaluation limits its own copy of n, but the loops and the copied ranges below use this
  // one, where a negative count would be invalid.
  n = std::max(0, n);
  const int m = std::max(0, lauf->anzahl_kombinationen);
  const Gleitkreis_Vorgaben_Rechnung v = Rechne_Vorgegebene_Gleitkreise(lauf, n, y, z, r);
  if (v.abgebrochen) return GLEITKREIS_ABGEBROCHEN;
  const int breite = Namensbreite(lauf);
  Oli_Heading(liste, ebene, "Gleitkreise");
  // Each circle listed under its number with its governing combination, on
  // the state the evaluation left; then the state goes.
  if (lauf->schalter_2)
    for (int k = 0; k < n; ++k) {
      const int c = v.massgebend[static_cast<size_t>(k)];
      if (c < 0) continue;
      const Gleitkreis_Kombination kopf = Kopf(lauf, c, k + 1);
      // Evaluated again because the state still holds the last circle of the run, not circle k
      // with its governing combination.
      const double wert = Calc_Gleitkreis(lauf, c, y[k], z[k], r[k], &kopf, nullptr);
      Write_Gleitkreis_Liste(liste, lauf, c, &kopf, ebene + 1, wert);
    }
  Free_Gleitkreis_Zustand();

  // The short form in place of the single listings: all given circles in one table, including
  // those that are not sensible.
  if (!lauf->schalter_2) {
    Oli_Keep_Lines(liste, 3);
    Oli_Text(liste, "\316bGleitkreise");
    std::vector<double> yy(y, y + n), zz(z, z + n), rr(r, r + n);
    Oli_Column* spalten = nullptr;
    Oli_Alloc_Columns(4, &spalten);
    Nachweis_Tabelle t(spalten, n, 1);
    std::snprintf(spalten[0].symbol, sizeof spalten[0].symbol, "Nr.");
    t.Spalte("y\316\\M\316r", "m", 6, 2, yy.data(), nullptr);
    t.Spalte("z\316\\M\316r", "m", 6, 2, zz.data(), nullptr);
    t.Spalte("Radius", "m", 6, 2, rr.data(), nullptr);
    OliTabelle(liste, t.Anzahl(), n, spalten, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Free_And_Null(&spalten);
    Oli_Advance_Lines(liste, 0.3);
  }
  // Tested only after the circles have been listed, so the reader sees what was given even when
  // none of it allows a check.
  if (!v.urteil.gefuehrt) {
    Oli_Advance_Lines(liste, 1);
    Print_Nachweis_Urteil(liste, v.urteil);
    Nachweis_Urteil_Ablegen(v.urteil, notizliste);
    return 0;
  }
  std::vector<int> nummern(v.zeilen.size());
  std::vector<std::string> namen(v.zeilen.size());
  for (size_t i = 0; i < v.zeilen.size(); ++i) {
    // Undoes the row index: with m = 3, row 4 belongs to circle 4 / 3 + 1 = 2 and combination 4 %
    // 3 = 1. Without combinations there are no rows, so m is not 0 in this loop.
    nummern[i] = static_cast<int>(i / m) + 1;
    namen[i] = lauf->kombinationen[i % m].name;
  }
  Write_Results(liste, ebene, lauf, v.zeilen, nummern.data(), breite, Namen(namen, breite), v.urteil);
  Nachweis_Urteil_Ablegen(v.urteil, notizliste);
  return 0;
}
