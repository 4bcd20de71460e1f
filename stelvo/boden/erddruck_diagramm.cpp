/*
 * Lays out earth-pressure records as diagrams beside vertical axes and writes them as one graphic
 * block, or over several pages at one scale. Berechne first fixes factors, extents, page test and
 * ordinate scale in a Layout, then Zeichne draws from it. Settings arrive by value, so margins and
 * text shrunk during layout never reach the caller. Scale, page count, break index, picture width
 * and mark flag live in one module-wide state, which the paging loop reads between calls.
 */
#include "stelvo/boden/erddruck_diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/palette/colour.h"
#include "stelvo/boden/erddruck_bild.h"
#include "stelvo/core/output.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"

namespace {

// Apart from a reset, the page count changes only in the automatic scale search and the picture
// width only when a block is drawn, so either may stem from an earlier call. Scale, break index
// and flag are renewed by each layout.
struct Zustand {
  double massstab = -1.0;
  int seiten = 1;
  int umbruch = -1;
  double bildbreite = 0.0;
  int marke = 0;
};
Zustand zustand;

// Extents of one record in drawn ordinate units (factors applied).
struct Ausdehnung {
  bool links = false, rechts = false;
  double min_l = 0, max_l = 0, min_r = 0, max_r = 0;
  double faktor_l = 1, faktor_r = 1;
};

// The layout of one call: factors, extents, counts and the scales.
struct Layout {
  std::vector<Ausdehnung> e;
  int c_l = 0, c_r = 0;
  double summe = 0;  // T
  int status = 0;
  double massstab = 10.0;
};

bool Zweiter_Satz(const Erddruck_Ergebnis &r) { return r.mit_e_v || r.ordinate == 5; }

// Smallest and largest drawn ordinate of a distribution (missing values
// count as 0), unscaled.
void Grenzen(const Erddruck_Ergebnis &r, int n, const Erddruck_Abschnitt *a, double *kleinst, double *groesst) {
  *kleinst = 1e300, *groesst = -1e300;
  // The record's placeholder for a missing value must not enter the extents, or it would distort
  // the scale.
  auto nimm = [&](double v) {
    if (v == r.leerwert) v = 0;
    *kleinst = std::min(*kleinst, v);
    *groesst = std::max(*groesst, v);
  };
  for (int i = 0; i < n && a; ++i) {
    double o, u;
    Erddruck_Bild_Ordinaten(&a[i], r.ordinate, r.leerwert, &o, &u);
    nimm(o), nimm(u);
    if (Zweiter_Satz(r)) nimm(a[i].e_v_oben), nimm(a[i].e_v_unten);
  }
  if (*kleinst > *groesst) *kleinst = *groesst = 0;
}

bool Hat_Links(const Erddruck_Ergebnis &r) { return r.anzahl_links > 0 && r.abschnitte_links; }
bool Hat_Rechts(const Erddruck_Ergebnis &r) { return r.anzahl_rechts > 0 && r.abschnitte_rechts; }

// With gleiche_breite 1, both factors of a record are replaced by one that brings its width to
// summe / n. For two visible records 10 and 30 wide, the sum is 40 and the factors are 40 / (2 *
// 10) = 2 and 40 / (2 * 30) = 0.67, so both become 20 wide.
void Faktoren(const Erddruck_Diagramm &s, int n, const Erddruck_Ergebnis *r, Layout &l) {
  for (int i = 0; i < n; ++i) l.e[i].faktor_l = r[i].faktor_links, l.e[i].faktor_r = r[i].faktor_rechts;
  if (s.gleiche_breite != 1) return;
  std::vector<double> w(n, 0.0);
  double summe = 0;
  for (int i = 0; i < n; ++i) {
    if (!r[i].sichtbar) continue;
    double k1, g1, k2, g2;
    Grenzen(r[i], r[i].anzahl_links, r[i].abschnitte_links, &k1, &g1);
    Grenzen(r[i], r[i].anzahl_rechts, r[i].abschnitte_rechts, &k2, &g2);
    // Positive left and negative right ordinates share the left side of the axis, the others the
    // right side, so each side needs only the larger of its two.
    w[i] = std::max(std::fabs(g1), std::fabs(k2)) + std::max(std::fabs(k1), std::fabs(g2));
    summe += w[i];
  }
  for (int i = 0; i < n; ++i) {
    if (!r[i].sichtbar) continue;
    const double f = w[i] > 0 ? summe / (n * w[i]) : 1.0;
    l.e[i].faktor_l = l.e[i].faktor_r = f;
  }
}

void Ausdehnungen(int n, const Erddruck_Ergebnis *r, Layout &l) {
  for (int i = 0; i < n; ++i) {
    if (!r[i].sichtbar) continue;
    Ausdehnung &e = l.e[i];
    double k, g;
    if ((e.links = Hat_Links(r[i]))) {
      Grenzen(r[i], r[i].anzahl_links, r[i].abschnitte_links, &k, &g);
      e.min_l = std::min(0.0, k * e.faktor_l), e.max_l = std::max(0.0, g * e.faktor_l);
      ++l.c_l;
      l.summe += e.max_l - e.min_l;
    }
    if ((e.rechts = Hat_Rechts(r[i]))) {
      Grenzen(r[i], r[i].anzahl_rechts, r[i].abschnitte_rechts, &k, &g);
      e.min_r = std::min(0.0, k * e.faktor_r), e.max_r = std::max(0.0, g * e.faktor_r);
      ++l.c_r;
      l.summe += e.max_r - e.min_r;
    }
  }
}

// Room on the page for the distributions of c labelled diagrams.
double Verfuegbar(const Erddruck_Diagramm &s, int k, int c) {
  // Labels and gaps count per distribution, the outer margins once for all k pages. The default
  // settings leave two distributions on one page 5 - 2 * 1 - 0.5 - 0.5 = 2 cm.
  return k * s.bildbreite - c * s.beschriftungsbreite - (c - 1) * s.abstand - (s.rand_links + s.rand_rechts);
}

// With a given ordinate scale: the first record after which the records so
// far no longer fit sets the break index (to the record before it).
void Seitentest(const Erddruck_Diagramm &s, int n, const Erddruck_Ergebnis *r, Layout &l) {
  if (!(s.bildbreite > 0 && s.ordinatenmassstab > 0)) return;
  int c = 0;
  double breite = 0;
  for (int i = 0; i < n && zustand.umbruch < 0; ++i) {
    if (!r[i].sichtbar) continue;
    const Ausdehnung &e = l.e[i];
    if (e.links) ++c, breite += e.max_l - e.min_l;
    if (e.rechts) ++c, breite += e.max_r - e.min_r;
    // With default settings, scale 1 and three records, each with one right distribution 1 wide,
    // two need 2 cm of the 2 available and fit; three need 3 of 0.5, so the break index becomes 1.
    if (s.ordinatenmassstab * breite > Verfuegbar(s, 1, c)) {
      l.status = 1;
      zustand.umbruch = i - 1;
    }
  }
}

// The label strip grows in the same ratio as the text, so the two still match: text 0.144 with a
// strip of 0.72 becomes 0.15 with 0.75.
void Schrift_Mindestens(Erddruck_Diagramm &s) {
  if (s.schrifthoehe < 0.15) {
    s.beschriftungsbreite *= 0.15 / s.schrifthoehe;
    s.schrifthoehe = 0.15;
  }
}

constexpr int kHoechstensSeiten = 1000000;

// The automatic ordinate scale: shrink margins and text in up to five steps,
// then add pages, until the distributions get the width they demand.
void Auto_Massstab(Erddruck_Diagramm &s, Layout &l) {
  if (l.summe <= 0.01) {
    l.massstab = 10.0;
    zustand.seiten = 1;
    return;
  }
  const int c = l.c_l + l.c_r;
  const double bedarf = l.c_l + l.c_r * s.mindestbreite;
  int k = 1;
  double f = 1.0;
  // Without a page width there is nothing to shrink or add: the demanded
  // width is the available one.
  double a = s.bildbreite > 0 ? Verfuegbar(s, k, c) : bedarf;
  while (a < bedarf && k < kHoechstensSeiten) {
    // f falls by 0.1 per step and multiplies values already shrunk, so margins pass through 0.9,
    // 0.72 and 0.504 of their start. Rounding stops f at 0.5 despite the remainder that repeated
    // subtraction leaves. With default settings and one two-sided record, 3 cm are demanded and
    // 2.0, 2.3, 2.78, 2.996 and 3.198 become available, so four steps suffice and the status is
    // -1.
    if (k == 1 && s.nicht_verkleinern == 0 && Round_To_Decimals(f, 5) > 0.5) {
      f -= 0.1;
      s.rand_links *= f;
      s.rand_rechts *= f;
      s.abstand *= f;
      s.beschriftungsbreite *= f;
      s.schrifthoehe *= f;
      Schrift_Mindestens(s);
      l.status = -1;
    } else if (k == 1 && s.nicht_verkleinern == 0) {
      k = 2;
      f = 1.0;
      Schrift_Mindestens(s);
      l.status = 1;
    } else {
      // Straight to the page count that gives the room (a tiny page width
      // would otherwise take as many steps as pages).
      const double fehlt = bedarf - Verfuegbar(s, 0, c);
      // fehlt is the demand plus labels, gaps and margins, none of which grow with the page count.
      // floor may land one page short, which k + 1 makes good in the next round: 12.5 cm on 5 cm
      // pages takes 2, then 3.
      k = std::max(k + 1, static_cast<int>(std::min<double>(kHoechstensSeiten, std::floor(fehlt / s.bildbreite))));
      l.status = 1;
    }
    a = Verfuegbar(s, k, c);
  }
  // Only a page width too small for any page count ends the loop short.
  l.massstab = std::max(a, bedarf) / l.summe;
  zustand.seiten = k;
}

// The order matters: factors feed the extents, and these feed both page test and scale. A negative
// ordinate scale asks for the automatic one.
Layout Berechne(Erddruck_Diagramm &s, int n, const Erddruck_Ergebnis *r) {
  Layout l;
  l.e.resize(n);
  // The continuation mark -100 is kept here; being negative like -1, it still lets Seitentest
  // search for a break.
  if (zustand.umbruch != -100) zustand.umbruch = -1;
  zustand.marke = 0;
  Faktoren(s, n, r, l);
  Ausdehnungen(n, r, l);
  Seitentest(s, n, r, l);
  if (s.ordinatenmassstab < 0)
    Auto_Massstab(s, l);
  else
    l.massstab = s.ordinatenmassstab;
  zustand.massstab = l.massstab;
  return l;
}

void Satz(int code, int wert) { Fprintf_If_Open(Oli_Graf_State()->stream, " %d %d\n", code, wert); }

void Schwarz() {
  int r, g, b;
  pxQCR(BLACK_CI, &r, &g, &b);
  Oli_Graf_Set_Line_Colour(Oli_Graf_Pack_RGB(r, g, b));
}

// Width of a subscript in the units of the caption estimate.
double Index_Breite(const char *text) {
  double w = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    switch (*p) {
      case ' ': case ',': case '/': case ':': case ';': case 'I': w += 0.5; break;
      case '+': w += 19.0 / 18; break;
      case '-': w += 11.0 / 18; break;
      case '1': w += 16.0 / 18; break;
      case 'A': case 'B': case 'E': case 'K': case 'P': case 'S': case 'V': case 'X': case 'Y': w += 22.0 / 18; break;
      case 'C': case 'D': case 'R': case 'U': case 'w': w += 24.0 / 18; break;
      case 'F': case 'Z': w += 20.0 / 18; break;
      case 'G': w += 25.5 / 18; break;
      case 'H': w += 24.5 / 18; break;
      case 'J': w += 16.5 / 18; break;
      case 'M': w += 28.0 / 18; break;
      case 'N': w += 23.0 / 18; break;
      case 'O': case 'Q': w += 26.0 / 18; break;
      case 'T': w += 25.0 / 18; break;
      case 'W': w += 31.0 / 18; break;
      case 'c': case 'k': case 's': case 'v': case 'x': case 'y': case 'z': w += 17.0 / 18; break;
      case 'f': case 't': w += 9.5 / 18; break;
      case 'i': case 'j': case 'l': w += 7.5 / 18; break;
      case 'm': w += 27.5 / 18; break;
      case 'r': w += 11.5 / 18; break;
      default: w += 1; break;
    }
  }
  // The loop counted every byte, so bytes beyond the length MT_String_Length reports come off
  // again at 1 each. Before that, "a,k" gives 1 + 0.5 + 17/18 = 2.44.
  return w - static_cast<double>(std::strlen(text) - MT_String_Length(text));
}

// Labels show the depth less z_versatz, while the mark stays at the true depth: with an offset of
// 10, depth 12.5 is labelled 2.50 m.
void Hoehenmarken(const Erddruck_Diagramm &s, const Erddruck_Profil &p, int erste_ordinate, double u) {
  Schwarz();
  Satz(4, 1);
  char format[32], text[64];
  std::snprintf(format, sizeof format, "%%.%df %%s", std::clamp(s.dezimalen, 0, 15));
  const double x = -s.beschriftungsbreite * u;
  auto marke = [&](double z) {
    std::snprintf(text, sizeof text, format, z - s.z_versatz, s.einheit);
    Oli_Graf_Level_Mark(x, z, text, 0, 0.6);
    Oli_Graf_Line(x, z, 0, z);
  };
  auto im_bild = [&](double z) {
    // Layer depths are running sums of thicknesses, so a boundary on the picture's edge may miss
    // it by a rounding error; five decimals still count it as inside.
    return Round_To_Decimals(z - s.z_bild_oben, 5) >= 0 && Round_To_Decimals(z - s.z_bild_unten, 5) <= 0;
  };
  marke(s.z_bild_oben);
  if (Round_To_Decimals(p.z_oben - s.z_bild_oben, 5) >= 0) marke(p.z_oben);
  double z = p.z_oben;
  for (int i = 0; i < p.anzahl_schichten && p.schichten; ++i) {
    z += p.schichten[i].dicke;
    if (im_bild(z)) marke(z);
  }
  marke(s.z_bild_unten);
  if ((erste_ordinate == 1 || erste_ordinate == 2 || erste_ordinate == 4) && im_bild(p.z_wasser)) {
    std::snprintf(text, sizeof text, format, p.z_wasser - s.z_versatz, s.einheit);
    Oli_Graf_Water_Level_Mark(x / 2, p.z_wasser, text, 0.6);
  }
}

void Beschriftung(const Erddruck_Diagramm &s, const Erddruck_Ergebnis &r, const Ausdehnung &e, double x, double u,
                  double d, double z_kopf) {
  const double sgn = s.richtung == 2 ? 1.0 : -1.0;
  const double bb = s.beschriftungsbreite * u;
  Schwarz();
  if (e.links) {
    const double xl = x - e.max_l - bb;
    Satz(7, 4);
    Oli_Graf_Anchor_Printf(xl, z_kopf - 0.06 * d * sgn, 2, 3, "%s", r.symbol_links);
    Satz(7, 3);
    Oli_Graf_Anchor_Printf(xl + 0.174 * MT_String_Length(r.symbol_links) * u, z_kopf, 2, 3, "%s", r.index_links);
  }
  if (e.rechts) {
    const double xr = x + e.max_r + bb;
    Satz(7, 3);
    Oli_Graf_Anchor_Printf(xr, z_kopf, 2, 1, "%s", r.index_rechts);
    Satz(7, 4);
    // The right caption is built backwards from its end, so the subscript's estimated width
    // decides where the symbol goes.
    Oli_Graf_Anchor_Printf(xr - 0.145 * Index_Breite(r.index_rechts) * u, z_kopf - 0.06 * d * sgn, 2, 1, "%s",
                           r.symbol_rechts);
  }
}

// Positions are in ordinate units across and metres of depth, so centimetre settings are
// multiplied by u or d, the inverse scales. At 2 cm per unit, u is 0.5 and a 1 cm label strip
// spans 0.5 units.
void Zeichne(FILE *list, const Erddruck_Diagramm &s, const Erddruck_Profil *profil, int n,
             const Erddruck_Ergebnis *r, const Layout &l) {
  double tiefe = s.tiefenmassstab;
  if (tiefe < 0) {
    const double bereich = s.z_bild_unten - s.z_bild_oben;
    tiefe = bereich > 0.01 ? (s.bildhoehe - (s.rand_gegenueber + s.rand_beschriftung)) / bereich : 10.0;
  }
  const double u = 1.0 / l.massstab, d = 1.0 / tiefe;
  const int c = l.c_l + l.c_r;
  const double bb = s.beschriftungsbreite * u;
  const double x0 = -(s.rand_links * u + (profil ? bb : 0.0));
  const double x1 = s.nebeneinander == 0 ? s.bildbreite * u + bb + x0
                                          : c * bb + (c - 1) * s.abstand * u + s.rand_rechts * u + l.summe;
  double y0, y1, z_kopf;
  // y0 lies opposite the captions and y1 on their side, so y0 is the larger depth with richtung 2
  // and the smaller one otherwise.
  if (s.richtung == 2) {
    y0 = s.z_bild_unten + (s.rand_gegenueber + 0.5) * d;
    y1 = s.z_bild_oben - s.rand_beschriftung * d;
    z_kopf = s.z_bild_oben;
  } else {
    y0 = s.z_bild_oben - (s.rand_gegenueber + 0.5) * d;
    y1 = s.z_bild_unten + s.rand_beschriftung * d;
    z_kopf = s.z_bild_unten;
  }
  Oli_Graf_Open_Block(list, x0, y0, x1, y1, l.massstab, tiefe, 0.0, nullptr);
  zustand.bildbreite = l.massstab * (x1 - x0);
  FILE *g = Oli_Graf_State()->stream;
  Fprintf_If_Open(g, " 13 %lf\n", s.schrifthoehe);
  Fprintf_If_Open(g, " 8 %d\n", 6);
  Fprintf_If_Open(g, " 38 %d %s %d\n", 0, " ", 0);
  double x = s.nebeneinander == 0 ? s.erste_achse * u : 0.0;
  for (int i = 0; i < n; ++i) {
    if (!r[i].sichtbar) continue;
    const Ausdehnung &e = l.e[i];
    // Moves x from the record's left edge to its axis. With label strips of 1, max_l 3, max_r 4
    // and minima of 0, the axis is at 4 and the next record starts at 9 plus the gap.
    if (s.nebeneinander == 1) {
      if (e.rechts) x -= e.min_r;
      if (e.links) x += bb + e.max_l;
    }
    Beschriftung(s, r[i], e, x, u, d, z_kopf);
    Satz(4, 1);
    Satz(7, 4);
    if (e.links)
      Draw_Erddruck_Bild(&r[i], r[i].anzahl_links, r[i].abschnitte_links, e.faktor_l, r[i].dezimalen_links,
                         r[i].muster_aussen, r[i].muster_innen, r[i].vorzeichen, r[i].leerwert, r[i].ordinate,
                         r[i].mit_e_v, 0, x, e.max_l, bb, s.schrifthoehe * d, u, d, &s);
    if (e.rechts)
      Draw_Erddruck_Bild(&r[i], r[i].anzahl_rechts, r[i].abschnitte_rechts, e.faktor_r, r[i].dezimalen_rechts,
                         r[i].muster_aussen, r[i].muster_innen, r[i].vorzeichen, r[i].leerwert, r[i].ordinate,
                         r[i].mit_e_v, 1, x, e.max_r, bb, s.schrifthoehe * d, u, d, &s);
    Schwarz();
    Satz(4, 3);
    Oli_Graf_Line(x, s.z_bild_oben, x, s.z_bild_unten);
    if (s.nebeneinander == 0) {
      x += s.achsabstand * u;
    } else {
      if (e.rechts) x += bb + e.max_r;
      if (e.links) x -= e.min_l;
      x += s.abstand * u;
    }
  }
  if (profil) Hoehenmarken(s, *profil, r[0].ordinate, u);
  // Tested after the loop, because the flag is raised while the distributions are drawn; Berechne
  // cleared it beforehand.
  if (zustand.marke) {
    Schwarz();
    Satz(7, 3);
    Oli_Graf_Anchor_Printf(0, s.z_bild_unten + 0.3 * d, 2, 3, "%s - Mindesterddruck maßgebend", "M");
  }
  Fprintf_If_Open(g, " -1\n");
  OLI_setYPositionCM(list, 1, zustand.marke ? -0.2 : -0.5);
}

}  // namespace

Erddruck_Diagramm Init_Erddruck_Diagramm(Erddruck_Diagramm *s) {
  Erddruck_Diagramm d{};
  d.nebeneinander = 1;
  d.erste_achse = 2.5;
  d.achsabstand = 5.0;
  d.gleiche_breite = 0;
  d.bildhoehe = 5.0;
  d.bildbreite = 5.0;
  d.mindestbreite = 2.0;
  d.tiefenmassstab = -1.0;
  d.ordinatenmassstab = -1.0;
  d.rand_beschriftung = 0.5;
  d.rand_links = 0.25;
  d.rand_rechts = 0.25;
  d.rand_gegenueber = 0.2;
  d.abstand = 0.5;
  d.beschriftungsbreite = 1.0;
  d.schrifthoehe = 0.2;
  d.nicht_verkleinern = 0;
  d.z_versatz = 0;
  d.z_bild_oben = 0;
  d.z_bild_unten = 100.0;
  std::snprintf(d.einheit, sizeof d.einheit, "%s", "m");
  d.dezimalen = 2;
  d.richtung = 2;
  if (s) *s = d;
  return d;
}

// The layout comes first, so status 1 returns before anything is written, with the break index
// left for the paging loop.
int Plot_Erddruck_Diagramm(FILE *list, Erddruck_Diagramm settings, const Erddruck_Profil *profil, int n,
                           const Erddruck_Ergebnis *records) {
  if (n < 1 || !records) return 0;
  const Layout l = Berechne(settings, n, records);
  if (l.status == 1) return 1;
  Zeichne(list, settings, profil, n, records, l);
  return l.status;
}

int Plot_Erddruck_Seiten(FILE *list, Erddruck_Diagramm settings, const Erddruck_Profil *profil, int n,
                         const Erddruck_Ergebnis *records) {
  int status = Plot_Erddruck_Diagramm(list, settings, profil, n, records);
  if (status != 1 || !(settings.bildbreite > 0)) return status;
  // Fixing the scale found for the whole set makes the later calls run the page test instead of a
  // new scale search.
  settings.ordinatenmassstab = zustand.massstab;
  int erster = 0;
  while (erster < n) {
    // All remaining records are tried first; if they fit, this is the last page. Otherwise nothing
    // was drawn and the break index tells where to split.
    zustand.umbruch = -100;
    status = Plot_Erddruck_Diagramm(list, settings, profil, n - erster, records + erster);
    if (status != 1) {
      Oli_New_Page(list);
      return status;
    }
    if (zustand.umbruch < 0) return status;
    // Must be taken before the next call, which resets the index. A break index of 1 gives a page
    // of 2 records and moves erster on by 2.
    const int anzahl = zustand.umbruch + 1;
    status = Plot_Erddruck_Diagramm(list, settings, profil, anzahl, records + erster);
    if (status != 0) return status;
    Oli_New_Page(list);
    erster += anzahl;
  }
  return status;
}

// Although nothing is drawn, the layout renews the scale and break index and clears the mark flag,
// as a drawing call would.
int Calc_Erddruck_Massstab(Erddruck_Diagramm settings, int n, const Erddruck_Ergebnis *records, int *seiten,
                           double *massstab) {
  int status = 0;
  if (n >= 1 && records) status = Berechne(settings, n, records).status;
  if (seiten) *seiten = zustand.seiten;
  if (massstab) *massstab = zustand.massstab;
  return status;
}

double Get_Erddruck_Massstab() { return zustand.massstab; }
double Get_Erddruck_Bildbreite() { return zustand.bildbreite; }
int Get_Erddruck_Umbruch() { return zustand.umbruch; }
void Reset_Erddruck_Diagramm_Zustand() { zustand = Zustand{}; }

void Set_Erddruck_Mindestmarke() { zustand.marke = 1; }
int Erddruck_Mindestmarke() { return zustand.marke; }
void Clear_Erddruck_Mindestmarke() { zustand.marke = 0; }
