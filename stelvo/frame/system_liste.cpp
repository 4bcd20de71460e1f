// The system listing and its plot (see system_liste.h).
#include "stelvo/frame/system_liste.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/listfile/oli_layout.h"
#include "platform/runtime/codepage.h"
#include "stelvo/frame/frame_screens.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/boden/boden_farbe.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/output.h"
#include "stelvo/core/prefix.h"
#include "stelvo/frame/eingabe_liste.h"
#include "stelvo/frame/listen_datei.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/nad/version.h"
#include "stelvo/wall/bodenkoerper.h"
#include "stelvo/wall/gleitkeil.h"

namespace {

// The stacked area loads: 0.6 cm apart on the paper, in at most 8 cm; the
// scale leaves 1 cm a load of the 16 cm for them, at most those 8.
constexpr double STAPEL_SCHRITT = 0.6;
constexpr int STAPEL_RAUM = 8;

constexpr double MASSSTAEBE[] = {1,   2,   5,   10,  15,  20,  25,   30,   40,   50,   60,   70,   75,    80,
                                 90,  100, 125, 150, 175, 200, 250,  500,  750,  1000, 2000, 2500, 5000, 10000};
constexpr double Y0 = 40.0;  // abscissa of the toe's front edge in the plot
constexpr double PI = 3.14159265358979323846;

bool Null(double v) { return std::fabs(v) < 1e-5; }

// The wall and its terrain as drawn: outline P0 ... P7, the earth-side
// polygon (surface points 0 ... n - 5) and the air-side polygon.
struct Plot_Geometrie {
  double wy[8], wz[8];
  std::vector<double> ty, tz, ay, az;
  int n = 0, m = 0;
};

Plot_Geometrie Baue_Geometrie(const WSM_Projekt& p) {
  Plot_Geometrie g;
  const WSM_Geometrie& d = p.Geometrie;
  Calc_Wall_Outline(Y0, g.wy, g.wz, d);
  const size_t platz = 2 * static_cast<size_t>(std::max(p.Anzahl_Bermen, 0)) + 8;
  g.ty.resize(platz), g.tz.resize(platz), g.ay.resize(8), g.az.resize(8);
  const int bermen = p.Bermen ? p.Anzahl_Bermen : 0;
  const int lasten = p.Flaechenlasten ? p.Anzahl_Flaechenlasten : 0;
  Calc_Earthside_Terrain(&g.n, g.ty.data(), g.tz.data(), g.wy, g.wz, lasten, p.Flaechenlasten, bermen, p.Bermen,
                         d.d13, d.d12, 50.0);
  Calc_Airside_Terrain(&g.m, g.ay.data(), g.az.data(), g.wy, g.wz, lasten, p.Flaechenlasten, d.d17);
  return g;
}

// The line loads at the stem head: arrows PFEIL paper cm long with a head
// SPITZE long and BREITE wide beyond the tail, labels SCHRIFT cm high; a
// moment's label 0.25 cm below its point. A label is taken as ZEICHEN of its
// height a character wide (the rendered digits take about 0.78).
constexpr double PFEIL = 1.3, SPITZE = 0.12, BREITE = 0.132, SCHRIFT = 0.18, ZEICHEN = 0.85;

bool Linienlasten_Gezeigt(const WSM_Projekt& p) { return (p.Ausgabe_Linienlasten & 1) && p.Linienlasten; }

// The point at the stem head's axis a line load acts on, z above it.
void Linienlast_Punkt(const Plot_Geometrie& g, const WSM_Linienlast& l, double* y, double* z) {
  *y = (g.wy[3] + g.wy[4]) / 2, *z = (g.wz[3] + g.wz[4]) / 2 - l.z;
}

// A line load's label (empty without the values switched on).
std::string Linienlast_Text(const WSM_Projekt& p, double wert, const char* einheit) {
  if (!(p.Ausgabe_Linienlasten & 2)) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.2lf %s", wert, einheit);
  return text;
}

// Widens the plot window {left, bottom, right, top} (plot units, d a paper
// cm) to the line loads' arrows and labels with a margin of 0.2 cm: a
// horizontal arrow ends at its point with its label left of its tail, a
// vertical one points down on it with its label above its tail, a moment's
// label stands centred below.
void Linienlasten_Raum(const WSM_Projekt& p, const Plot_Geometrie& g, double d, double fenster[4]) {
  if (!Linienlasten_Gezeigt(p)) return;
  const double rand = 0.2 * d, h = SCHRIFT * d, schwanz = (PFEIL + BREITE) * d;
  auto umfasse = [&](double y0, double z0, double y1, double z1) {
    fenster[0] = std::min(fenster[0], y0 - rand), fenster[1] = std::min(fenster[1], z0 - rand);
    fenster[2] = std::max(fenster[2], y1 + rand), fenster[3] = std::max(fenster[3], z1 + rand);
  };
  auto breite = [&](const std::string& t) { return ZEICHEN * h * static_cast<double>(t.size()); };
  for (int i = 0; i < p.Anzahl_Linienlasten; ++i) {
    const WSM_Linienlast& l = p.Linienlasten[i];
    double y, z;
    Linienlast_Punkt(g, l, &y, &z);
    if (!Null(l.Py)) {
      const double w = breite(Linienlast_Text(p, l.Py, "kN/m"));
      umfasse(y - schwanz - w, z - std::max(h, BREITE * d) / 2, y, z + std::max(h, BREITE * d) / 2);
    }
    if (!Null(l.Pz)) {
      const double w = breite(Linienlast_Text(p, l.Pz, "kN/m"));
      umfasse(y - std::max(w, BREITE * d) / 2, z, y + std::max(w, BREITE * d) / 2, z + schwanz + h);
    }
    if (!Null(l.M)) {
      const double w = breite(Linienlast_Text(p, l.M, "kNm/m"));
      umfasse(y - w / 2, z - 0.25 * d - h, y + w / 2, z);
    }
  }
}

int Anzahl_Bermen(const WSM_Projekt& p) { return p.Bermen ? std::max(p.Anzahl_Bermen, 0) : 0; }
int Anzahl_Lasten(const WSM_Projekt& p) { return p.Flaechenlasten ? std::max(p.Anzahl_Flaechenlasten, 0) : 0; }

// The extent of a surface load across the wall: its length when one is
// given, else -1 (it runs to the end of the terrain). The block load's width
// lies along the wall and does not show in the section.
bool Laenge_Begrenzt(const WSM_Flaechenlast& l) { return l.Laenge_gegeben != 0; }
double Laenge(const WSM_Flaechenlast& l) { return Laenge_Begrenzt(l) ? l.l : -1.0; }

// The far edge of a surface load.
double Fernes_Ende(const Plot_Geometrie& g, const WSM_Flaechenlast& l, int bermen) {
  if (l.Ort <= 0) return g.wy[2] - l.ya - Laenge(l);
  if (l.Ort == 1) return g.wy[4] + l.ya + Laenge(l);
  return g.ty[Terrain_Load_Reference(l.Ort, bermen)] + l.ya + Laenge(l);
}

std::string Kote(double tiefe) {
  char s[40];
  std::snprintf(s, sizeof s, "%+.0lf", tiefe + 0.0);  // never "-0"
  return s;
}

// A level or water mark of the earth side's column of marks.
struct Hoehenmarke {
  double z;  // the level it marks
  std::string text;
  bool wasser;
  double y = 0.0;        // where it stands, set by Setze_Marken
  bool daneben = false;  // its value left of the triangle rather than above it
};

// The gap between a triangle and the value written left of it (paper cm).
constexpr double LINKS_ABSTAND = 0.22;

// The paper rectangle (cm, relative to the mark's point) that a mark of size
// t covers: its triangle and its value, above it or left of it, and for
// water the two bars below. Texts are taken generously wide (0.85 of their
// height a character: rendered digits take about 0.78), so that marks set
// apart never touch.
void Marken_Rechteck(const Hoehenmarke& m, double t, double r[4]) {
  const double n = static_cast<double>(m.text.size());
  r[0] = -0.17 * t;
  r[1] = (m.wasser ? -0.16 : 0.0) * t;
  if (m.daneben) {
    r[0] = -(LINKS_ABSTAND + 0.85 * 0.24 * n) * t;
    r[2] = 0.17 * t;
    r[3] = 0.26 * t;
  } else {
    r[2] = std::max(0.17, -0.14 + 0.85 * 0.24 * n) * t;
    r[3] = (0.33 + 0.24) * t;
  }
}

// Places the marks of one column from the highest down. A mark that would
// cover one placed before it writes its value left of its triangle, in the
// room between the soil and the column (a level mark), or, where that does
// not help either, moves right past the other one.
// x the column's abscissa, d the scale denominator (plot units a paper cm).
void Setze_Marken(std::vector<Hoehenmarke>& marken, double x, double d, double t) {
  std::vector<Hoehenmarke*> folge;
  for (Hoehenmarke& m : marken) folge.push_back(&m);
  std::stable_sort(folge.begin(), folge.end(), [](const Hoehenmarke* a, const Hoehenmarke* b) { return a->z > b->z; });
  std::vector<std::array<double, 4>> gesetzt;
  auto rechteck = [&](const Hoehenmarke& m) {
    double r[4];
    Marken_Rechteck(m, t, r);
    return std::array<double, 4>{m.y + r[0] * d, m.z + r[1] * d, m.y + r[2] * d, m.z + r[3] * d};
  };
  // The right edge of the first placed mark that the mark covers, or none.
  auto deckt = [&](const Hoehenmarke& m, double* rand) {
    const std::array<double, 4> a = rechteck(m);
    for (const auto& b : gesetzt)
      if (a[2] > b[0] && b[2] > a[0] && a[3] > b[1] && b[3] > a[1]) return *rand = b[2], true;
    return false;
  };
  for (Hoehenmarke* m : folge) {
    m->y = x;
    double rand = 0.0;
    if (deckt(*m, &rand) && !m->wasser) {
      m->daneben = true;
      if (deckt(*m, &rand)) m->daneben = false;
    }
    while (deckt(*m, &rand)) {
      double r[4];
      Marken_Rechteck(*m, t, r);
      m->y = rand - r[0] * d + 0.1 * t * d;
    }
    gesetzt.push_back(rechteck(*m));
  }
}

struct Plot {
  const WSM_Projekt& p;
  Plot_Geometrie& g;
  double d, t;  // scale denominator, size factor of marks
  bool nummern, koten;
  std::vector<Hoehenmarke>* rechts;  // the earth side's marks, drawn last
  double stapel;  // the step of the stacked area loads on the paper (cm)

  // The air side's far end at the ground (air point 2). Without soil above
  // the base the polygon has only two points; the far end at the base lies
  // straight below, so its abscissa stands in.
  double Luft_y() const { return g.m > 2 ? g.ay[2] : g.ay[1]; }

  // The earth side's level and water marks stand right of the soil's end,
  // clear of its hatching.
  double Rechts_Marke() const { return g.ty[g.n - 4] + 1.2 * d; }
  double Rechts_Nummer() const { return g.ty[g.n - 4] - 1.4 * d; }

  void Linienbreite(FILE* f, double b) const { Fprintf_If_Open(f, " 6 %lf\n", b); }
  void Kote_Bei(double y, double z, double tiefe) const {
    Oli_Graf_Level_Value_Mark(y, z, 0, Kote(tiefe).c_str(), "", 64, t);
  }
  void Kote_Rechts(double z, double tiefe) const { rechts->push_back({z, Kote(tiefe), false}); }
  // The column of marks beside the soil, set apart where they would meet;
  // a mark moved right gets its level drawn on to it.
  void Rechte_Marken(FILE* f) const {
    Setze_Marken(*rechts, Rechts_Marke(), d, t);
    for (const Hoehenmarke& m : *rechts) {
      if (m.y > Rechts_Marke()) {
        Oli_Graf_Set_Fill_RGB(m.wasser ? 20 : 0, m.wasser ? 20 : 0, m.wasser ? 255 : 0);
        Linienbreite(f, m.wasser ? 0.05 : 0.02);
        Oli_Graf_Line(Rechts_Marke(), m.z, m.y, m.z);
      }
      if (m.wasser) {
        Oli_Graf_Set_Fill_RGB(20, 20, 255);
        Oli_Graf_Water_Level_Mark(m.y, m.z, m.text.c_str(), t);
      } else {
        Schwarz();
        Oli_Graf_Level_Value_Mark(m.y, m.z, 0, m.daneben ? "" : m.text.c_str(), "", 64, t);
        if (m.daneben) {
          Fprintf_If_Open(f, " 13 %lf\n", 0.24 * t);
          Oli_Graf_Box_Printf(m.y - LINKS_ABSTAND * t * d, m.z, 0, 1, "%s", m.text.c_str());
        }
      }
    }
    Schwarz();
  }
  void Boden_Fuellung(const WSM_Bodenschicht& s) const {
    Oli_Graf_Set_Fill_Colour(Get_Boden_Farbe(s.Phi, s.Kohaesion, 0));
    Oli_Graf_Fill_Pattern(Get_Boden_Schraffur(s.Phi, s.Kohaesion, 0));
  }
  void Schwarz() const { Oli_Graf_Set_Fill_RGB(0, 0, 0); }

  void Gelaende(FILE* f) const {
    const int schichten = p.Bodenschichten ? p.Anzahl_Bodenschichten : 0;
    const WSM_Geometrie& dm = p.Geometrie;
    Linienbreite(f, 0.05);
    if (schichten > 0) Boden_Fuellung(p.Bodenschichten[0]);
    Oli_Graf_Fill_Polygon(g.n, g.ty.data(), g.tz.data());
    if (g.m > 2 && schichten > 0) {
      int k = schichten - 1;
      for (int i = 0; i < schichten; ++i)
        if (p.Bodenschichten[i].Unterkante >= dm.d17) {
          k = i;
          break;
        }
      Boden_Fuellung(p.Bodenschichten[k]);
      Oli_Graf_Fill_Polygon(g.m, g.ay.data(), g.az.data());
    }
    Schwarz();
    Linienbreite(f, 0.05);
    if (g.m > 3) Oli_Graf_Line(g.ay[2], g.az[2], g.ay[3], g.az[3]);
    for (int i = 0; i + 1 <= g.n - 5; ++i) Oli_Graf_Line(g.ty[i], g.tz[i], g.ty[i + 1], g.tz[i + 1]);
    Linienbreite(f, 0.08);
    Oli_Graf_Line(g.ay[1], g.az[1], g.wy[0], g.wz[0]);
    Oli_Graf_Line(g.wy[0], g.wz[0], g.wy[7], g.wz[7]);
    Oli_Graf_Line(g.wy[7], g.wz[7], g.ty[g.n - 4], g.tz[g.n - 4]);
  }

  void Bermen_Und_Abschluss(FILE* f) const {
    const int c = Anzahl_Bermen(p);
    double tiefe = 0.0;
    Linienbreite(f, 0.02);
    for (int k = 0; k < c; ++k) {
      const double z = g.tz[2 * k + 1];
      Oli_Graf_Line(g.ty[2 * k + 1], z, g.ty[g.n - 4], z);
      if (nummern) {
        char text[16];
        std::snprintf(text, sizeof text, "B%d", k + 1);
        Oli_Graf_Label_Frame(Rechts_Nummer(), z + 0.25 * d, 0.2, 1.0 / d, text);
      }
      if (koten) Kote_Rechts(z, -tiefe);
      tiefe += p.Bermen[k].Boeschungshoehe;
    }
    const WSM_Geometrie& dm = p.Geometrie;
    if (!Null(dm.d12)) {
      const int fuss = dm.d13 > 0 ? 2 * c + 1 : 2 * c;
      const double z = g.tz[2 * c];
      Oli_Graf_Line(g.ty[fuss], z, g.ty[g.n - 4], z);
      if (koten) Kote_Rechts(z, -tiefe);
    }
    if (nummern) Oli_Graf_Circled_Number(Rechts_Nummer(), g.wz[4] - 0.4 * d, 0.2, 1.0 / d, 1);
  }

  void Schichten(FILE* f) const {
    const int schichten = p.Bodenschichten ? p.Anzahl_Bodenschichten : 0;
    for (int k = 0; k + 1 < schichten; ++k) {
      const double tk = p.Bodenschichten[k].Unterkante;
      if (!(g.wz[4] - tk > g.wz[7])) continue;
      int cnt = 0;
      double py[6], pz[6], ly[2], lz[2];
      Calc_Depth_Polygon(g.n, g.ty.data(), g.tz.data(), &cnt, py, pz, tk);
      Boden_Fuellung(p.Bodenschichten[k + 1]);
      Oli_Graf_Fill_Polygon(cnt, py, pz);
      Schwarz();
      Linienbreite(f, 0.02);
      Calc_Depth_Line(g.n, g.ty.data(), g.tz.data(), ly, lz, tk);
      Oli_Graf_Line(ly[0], lz[0], ly[1], lz[1]);
      if (nummern) Oli_Graf_Circled_Number(Rechts_Nummer(), lz[0] - 0.4 * d, 0.2, 1.0 / d, k + 2);
      if (koten) Kote_Rechts(lz[0], tk);
      if (g.m >= 3 && g.wz[4] - tk > g.wz[0] && tk >= p.Geometrie.d17) {
        Calc_Airside_Depth_Polygon(g.wz[4], g.m, g.ay.data(), g.az.data(), g.wy, g.wz, &cnt, py, pz, tk);
        Boden_Fuellung(p.Bodenschichten[k + 1]);
        Oli_Graf_Fill_Polygon(cnt, py, pz);
        Schwarz();
        Linienbreite(f, 0.02);
        Calc_Airside_Depth_Line(g.wz[4], g.m, g.ay.data(), g.az.data(), g.wy, g.wz, ly, lz, tk);
        Oli_Graf_Line(ly[0], lz[0], ly[1], lz[1]);
      }
    }
  }

  void Wand() const {
    Oli_Graf_Fill_Pattern(9);
    Oli_Graf_Set_Fill_RGB(102, 103, 94);
    Oli_Graf_Fill_Polygon(8, g.wy, g.wz);
    Schwarz();
    Oli_Graf_Polyline(8, g.wy, g.wz);
  }

  // The inclined slip planes through the soil over the heel, layer by layer.
  void Gleitflaechen() const {
    if (!(p.Gleitflaechen_Aussen & 1)) return;
    WSM_Projekt* kopie = new WSM_Projekt(p);  // the wedge construction writes its end point
    WSM_Bodenschicht* s = nullptr;
    int n = Copy_Aktive_Bodenschichten(&s, kopie);
    const double ferse = g.wz[4] - g.wz[6];
    if (!Null(g.wy[6] - g.wy[5])) s = Split_Bodenschichten_At(s, &n, ferse);
    if (p.Arbeitswerte.Gleitfuge_t > 0) s = Split_Bodenschichten_At(s, &n, p.Arbeitswerte.Gleitfuge_t);
    Calc_Gleitkeil_Geometrie(kopie, s, n, GLEITKEIL_WAND_HOEHE);
    const double schnitt = kopie->Arbeitswerte.Gleitfuge_t;
    for (int i = 0; i + 1 < n; ++i) {
      if (s[i].Unterkante > ferse || !(s[i + 1].Unterkante > schnitt)) continue;
      const Schicht_Arbeitswerte &a = s[i].Arbeitswerte, &b = s[i + 1].Arbeitswerte;
      Oli_Graf_Line(a.Gleitpunkt_y + Y0, a.Gleitpunkt_t, b.Gleitpunkt_y + Y0, b.Gleitpunkt_t);
    }
    QMUFree(QMU_TAG, s);
    delete kopie;
  }

  void Wasser(FILE* f) const {
    const WSM_Geometrie& dm = p.Geometrie;
    Oli_Graf_Set_Fill_RGB(20, 20, 255);
    double ly[2], lz[2];
    if (g.wz[4] - dm.d15 > g.wz[7]) {
      Linienbreite(f, 0.05);
      Calc_Depth_Line(g.n, g.ty.data(), g.tz.data(), ly, lz, dm.d15);
      Oli_Graf_Line(ly[0], lz[0], ly[1], lz[1]);
      // The level runs on to its mark beside the soil.
      Oli_Graf_Line(ly[1], lz[1], Rechts_Marke(), lz[1]);
      rechts->push_back({lz[0], Kote(dm.d15), true});
    }
    if (g.m > 1 && g.wz[4] - dm.d16 > g.wz[0]) {
      Linienbreite(f, 0.05);
      Calc_Airside_Depth_Line(g.wz[4], g.m, g.ay.data(), g.az.data(), g.wy, g.wz, ly, lz, dm.d16);
      Oli_Graf_Line(ly[0], lz[0], ly[1], lz[1]);
      if (!Null(dm.d15 - dm.d16)) Oli_Graf_Water_Level_Mark(Luft_y() + 9, lz[0], Kote(dm.d16).c_str(), t);
    }
    Schwarz();
    Oli_Graf_Group_Begin();
    Linienbreite(f, 0.03);
    Fprintf_If_Open(f, " 38 %d %s %d\n", 2, "0.15 0.15", 0);
    const double links = dm.d15 > dm.d17 ? g.az[g.m > 2 ? 2 : 1] : g.wz[3] - dm.d15;
    Oli_Graf_Line(g.ay[1], g.az[1], g.ay[1], links);
    Oli_Graf_Line(g.ty[g.n - 5], g.tz[g.n - 5], g.ty[g.n - 4], g.tz[g.n - 4]);
    Oli_Graf_Group_End();
  }

  // The height of the terrain segment j (points j, j + 1) at the abscissa y.
  double Auf_Segment(int j, double y) const {
    const double dy = g.ty[j + 1] - g.ty[j];
    return Null(dy) ? g.tz[j] : g.tz[j] + (y - g.ty[j]) / dy * (g.tz[j + 1] - g.tz[j]);
  }

  // A load on the terrain: one piece per terrain segment from near to far end.
  // Only the longest piece is labelled: a label on every piece would cover
  // its neighbour's where the pieces are short.
  void Last_Auf_Gelaende(double nah, double fern, bool unbegrenzt, double hub, const char* text) const {
    struct Stueck {
      double y1, z1, y2, z2;
    };
    std::vector<Stueck> stuecke;
    const int letzte = g.n - 5;
    int j = 0;
    while (j + 1 < letzte && g.ty[j + 1] <= nah) ++j;
    if (!(fern > g.ty[j])) return;
    double y = nah, z = Auf_Segment(j, nah);
    for (int k = j + 1; k <= letzte; ++k) {
      const bool ende = !unbegrenzt && fern <= g.ty[k];
      const double y2 = ende ? fern : g.ty[k], z2 = ende ? Auf_Segment(k - 1, fern) : g.tz[k];
      if (y2 > y) stuecke.push_back({y, z + hub, y2, z2 + hub});
      y = y2, z = z2;
      if (ende) break;
    }
    size_t laengstes = 0;
    for (size_t i = 1; i < stuecke.size(); ++i)
      if (stuecke[i].y2 - stuecke[i].y1 > stuecke[laengstes].y2 - stuecke[laengstes].y1) laengstes = i;
    for (size_t i = 0; i < stuecke.size(); ++i)
      Oli_Graf_Line_Load(stuecke[i].y1, stuecke[i].z1, stuecke[i].y2, stuecke[i].z2, stapel * d, 0.2,
                         i == laengstes ? text : "");
  }

  void Flaechenlasten() const {
    if (!(p.Ausgabe_Flaechenlasten & 1)) return;
    Oli_Graf_Set_Fill_RGB(20, 20, 255);
    const int c = Anzahl_Bermen(p);
    const bool eben = c == 0 && Null(p.Geometrie.d12);
    int gestapelt = 0;
    for (int i = 0; i < Anzahl_Lasten(p); ++i) {
      const WSM_Flaechenlast& l = p.Flaechenlasten[i];
      if (!(l.Lastoptionen & 0xE)) continue;
      double nah, hoehe, fern;
      const bool begrenzt = Laenge_Begrenzt(l);
      if (l.Ort <= 0) {
        nah = g.wy[2] - l.ya - Laenge(l);
        hoehe = std::max(g.wz[2], g.az[g.m > 2 ? 2 : 1]);
        fern = begrenzt ? nah + Laenge(l) : g.ay[1];
      } else {
        const int r = l.Ort == 1 ? 0 : Terrain_Load_Reference(l.Ort, c);
        nah = (l.Ort == 1 ? g.wy[4] : g.ty[r]) + l.ya;
        hoehe = l.Ort == 1 ? g.wz[4] : g.tz[r];
        fern = begrenzt ? nah + Laenge(l) : g.ty[g.n - 5];
      }
      char text[40] = "";
      if (p.Ausgabe_Flaechenlasten & 2) std::snprintf(text, sizeof text, "%.2lf kN/m\375", l.q); /* squared */
      const double hub = gestapelt * stapel * d;
      const bool ohne_tiefe = Null(l.Tiefe);
      if (!ohne_tiefe || l.Ort <= 0 || eben) {
        const double z = hoehe - l.Tiefe + hub;
        Oli_Graf_Line_Load(nah, z, fern, z, stapel * d, 0.2, text);
      } else {
        Last_Auf_Gelaende(nah, fern, !begrenzt, hub, text);
      }
      if (ohne_tiefe) ++gestapelt;
    }
  }

  void Linienlasten(FILE* f) const {
    if (!Linienlasten_Gezeigt(p)) return;
    Oli_Graf_Set_Fill_RGB(255, 20, 20);
    for (int i = 0; i < p.Anzahl_Linienlasten; ++i) {
      const WSM_Linienlast& l = p.Linienlasten[i];
      double y, z;
      Linienlast_Punkt(g, l, &y, &z);
      if (!Null(l.Py))
        Oli_Graf_Load_Arrow(y, z, 0, PFEIL * d, SPITZE * d, BREITE * d, 2, SCHRIFT,
                            Linienlast_Text(p, l.Py, "kN/m").c_str());
      if (!Null(l.Pz))
        Oli_Graf_Load_Arrow(y, z, 3 * PI / 2, PFEIL * d, SPITZE * d, BREITE * d, 2, SCHRIFT,
                            Linienlast_Text(p, l.Pz, "kN/m").c_str());
      if (!Null(l.M)) {
        const std::string text = Linienlast_Text(p, l.M, "kNm/m");
        Oli_Graf_Group_Begin();
        Fprintf_If_Open(f, " 13 %lf\n", SCHRIFT);
        Fprintf_If_Open(f, " 8 %d\n", 6);
        Oli_Graf_Set_Text_Angle(0);
        Oli_Graf_Box_Text(y, z - 0.25 * d, text.c_str());
        std::fprintf(f, "34 %f %f MomPf-\n", y / d, z / d);
        Oli_Graf_Group_End();
      }
    }
  }

  void Bemassung() const {
    Oli_Graf_Set_Fill_RGB(0, 0, 0);
    Oli_Graf_Set_Line_RGB(0, 0, 0);
    auto hoehe = [](double y, double z1, double z2) {
      if (!Null(z2 - z1)) Oli_Graf_Dimension_Value(0, y, std::min(z1, z2), y, std::max(z1, z2), 0.1, 1);
    };
    auto laenge = [](double z, double y1, double y2) {
      if (!Null(y2 - y1)) Oli_Graf_Dimension_Value(0, std::min(y1, y2), z, std::max(y1, y2), z, 0.1, 1);
    };
    const double* wy = g.wy;
    const double* wz = g.wz;
    for (int i = 0; i < 3; ++i) hoehe(Luft_y() - 0.3 * d, wz[i], wz[i + 1]);
    hoehe(Luft_y() - d, wz[0], wz[3]);
    for (int i = 7; i > 4; --i) hoehe(wy[7] + 0.7 * d, wz[i], wz[i - 1]);
    for (int i = 1; i < 6; ++i) laenge(wz[7] - 0.8 * d, wy[i], wy[i + 1]);
    laenge(wz[7] - 1.3 * d, wy[1], wy[6]);
  }
};

}  // namespace

double System_Plot_Stapel_Schritt(int n) {
  return n > 0 ? std::min(STAPEL_SCHRITT, std::min(n, STAPEL_RAUM) / static_cast<double>(n)) : STAPEL_SCHRITT;
}

double System_Plot_Massstab(double breite, double hoehe, int n) {
  for (double d : MASSSTAEBE)
    if (breite / d <= 14.7 && hoehe / d <= 16 - std::clamp(n, 0, STAPEL_RAUM)) return d;
  return MASSSTAEBE[std::size(MASSSTAEBE) - 1];
}

int Write_System_Listing(FILE* f, const WSM_Projekt* pp) {
  const WSM_Projekt& p = *pp;
  const WSM_Geometrie& dm = p.Geometrie;
  Oli_Init_Headings(3, 2, 1);
  std::fprintf(f, "#LIBMASK\n");
  std::fprintf(f, "%%FONT%%\\ROFAMASK.OLI\n");
  OLI_setFlags(f, 640);
  OLI_setLayout(f, 4115);

  Plot_Geometrie g = Baue_Geometrie(p);
  const int bermen = Anzahl_Bermen(p), n = Anzahl_Lasten(p);
  double links = *std::min_element(g.ay.begin(), g.ay.begin() + g.m);
  double rechts = *std::max_element(g.ty.begin(), g.ty.begin() + g.n);
  for (int i = 0; i < n; ++i) {
    const double e = Fernes_Ende(g, p.Flaechenlasten[i], bermen);
    links = std::min(links, e), rechts = std::max(rechts, e);
  }
  const double unten = *std::min_element(g.wz, g.wz + 8);
  const double oben = *std::max_element(g.tz.begin(), g.tz.begin() + g.n);
  const double d = System_Plot_Massstab(rechts - links, oben - unten, n);
  if (g.wy[7] + 1.4 * d >= g.ty[g.n - 4]) {
    g.ty[g.n - 4] += 1.4 * d, g.ty[g.n - 5] += 1.4 * d;
    rechts += 1.4 * d;
  }

  static const char* const grundbau[] = {" DIN 1054 1976-11", " DIN 1054 2005-01", " DIN EN 1997-1"};
  static const char* const beton[] = {" und DIN 1045 1988-07", " und DIN 1045-1 2008-08", " und DIN Fachbericht 101/102"};
  Oli_Heading(f, 1, "Eingabedaten für Winkelstützwand n.%s%s",
              p.Grundbaunorm >= 0 && p.Grundbaunorm <= 2 ? grundbau[p.Grundbaunorm] : "",
              p.Stahlbetonnorm >= 0 && p.Stahlbetonnorm <= 2 ? beton[p.Stahlbetonnorm] : "");
  Oli_Heading(f, 2, "Systemplot Maßstab 1:%2.0lf", d);
  if (const char* version = Read_Program_Version("7Q-STELV")) Oli_Indented_Text(f, "%s", version);
  OLI_setYPositionCM(f, 1, 0.4);
  Oli_Set_Left_Margin(f, 0.4);

  Oli_Graf_Captions leer{};
  // Room for the marks round the wall and the stacked area loads above,
  // and for every line load's arrow and label.
  const double stapel = System_Plot_Stapel_Schritt(n);
  double fenster[4] = {links - 1.3 * d, unten - 1.4 * d, rechts + 2 * d, oben + stapel * n * d};
  Linienlasten_Raum(p, g, d, fenster);
  Oli_Graf_Open(f, fenster[0], fenster[1], fenster[2], fenster[3], 1.0 / d, 0, &leer);
  Oli_Graf_Set_Dim_Flag(8);
  std::vector<Hoehenmarke> marken;
  Plot plot{p, g, d, std::min(90.0 / d, 1.0), (p.Ausgabe_Schichtnummern & 1) != 0, (p.Ausgabe_Hoehenkoten & 1) != 0,
            &marken, stapel};
  plot.Gelaende(f);
  plot.Bermen_Und_Abschluss(f);
  plot.Schichten(f);
  plot.Wand();
  plot.Gleitflaechen();
  if (plot.koten) plot.Kote_Rechts(g.tz[g.n - 4], dm.d1 + dm.d2 + dm.d3 + dm.d6);
  plot.Wasser(f);
  plot.Rechte_Marken(f);
  // The cross in its own dark green over the drawing: it hides nothing.
  Oli_Graf_Set_Fill_RGB(0, 100, 20);
  Oli_Graf_Set_Line_RGB(0, 100, 20);
  Oli_Graf_Axis_Cross(g.wy[4], g.wz[4], "z", "y", 1, -PI / 2);
  // Lines black again for the load symbols that follow.
  Oli_Graf_Set_Fill_RGB(0, 0, 0);
  Oli_Graf_Set_Line_RGB(0, 0, 0);
  if (plot.koten && g.wz[3] >= dm.d17)
    plot.Kote_Bei(plot.Luft_y() + 9, g.m > 3 ? (g.az[2] + g.az[3]) / 2 : g.az[1], dm.d17);
  Oli_Graf_Circled_Text(g.wy[0] - 0.3 * d, g.wz[0] - 0.3 * d, 0.2, 1.0 / d, "A");
  Oli_Graf_Circled_Text(g.wy[7] + 0.3 * d, g.wz[7] - 0.3 * d, 0.2, 1.0 / d, "B");
  plot.Flaechenlasten();
  plot.Linienlasten(f);
  plot.Bemassung();
  std::fprintf(f, " -1\n");
  Oli_Set_Left_Margin(f, 0);
  Write_Input_Listing(f, pp);
  return 0;
}

int Show_System_Listing(const WSM_Projekt* p, int zeigen) {
  std::string name;
  FILE* f = Create_Result_List("_sys.oli", &name);
  if (!f) return 1;
  Oli_Graf_Set_Extended(1);
  Set_Boden_Schraffur_Wechsel(1);
  std::fprintf(f, "\n#CONTENTS\n");
  // The object's name of the file system, as the list's code page shows it.
  const char* basis = CurOb_Basicname();
  std::fprintf(f, " %s\n\n", rt::shown_name(rt::CodePage::Cp850, basis ? basis : "").c_str());
  Write_System_Listing(f, p);
  if (!Close_Result_List(f)) return 1;
  if (zeigen) Show_Frame_List(name.c_str());
  return 0;
}
