// Picture of a listed slip circle (see gleitkreis_bild.h).
#include "stelvo/wall/gleitkreis_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/boden/boden_farbe.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/output.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/geometry/polyops.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/wall/gleitkreis_zustand.h"

namespace {

constexpr int MASSSTAEBE[] = {25, 50, 75, 100, 125, 150, 175, 200, 250, 300,
                              350, 400, 500, 750, 1000, 1250, 1500, 2000, 5000};
// Fill patterns of layers without their own, by layer index (repeated from
// the seventh layer on).
constexpr int SCHICHT_MUSTER[] = {2, 34, 29, 33, 43, 54};
constexpr double RAND = 0.1;           // margin around the body, in radii
constexpr double WASSER_MARKE = 0.3;   // size of the water-level mark, cm
constexpr double ANKER_BREITE = 0.06;  // anchor tendon on paper, cm
constexpr double VERPRESS_BREITE = 0.2;  // grouted body on paper, cm
constexpr double NUMMER_ZIFFER = 0.18;   // width of a digit of a slice number on paper, cm (as printed)
constexpr double NUMMER_HOEHE = 0.2;     // height of a slice number on paper, cm
constexpr double NUMMER_ABSTAND = 0.05;  // least room between two slice numbers one above the other, cm
constexpr double NUMMER_LUECKE = 0.12;   // and side by side: they never read as one number
constexpr double AUFLAST_HOEHE = 0.4;    // height of a surcharge block on paper, cm
constexpr int NUMMER_ZEILEN = 4;         // lines a number may move up or down in its slice

struct Linie {
  std::vector<double> y, z;
  int n() const { return static_cast<int>(y.size()); }
};

// The part of a polyline between the abscissae y0 < y1: the boundaries run
// far beyond the picture (to +-1000 m).
Linie Ausschnitt(int n, const double* y, const double* z, double y0, double y1) {
  Linie l;
  auto punkt = [&l](double py, double pz) {
    if (!l.y.empty() && l.y.back() == py && l.z.back() == pz) return;
    l.y.push_back(py);
    l.z.push_back(pz);
  };
  for (int i = 0; i + 1 < n; ++i) {
    const double ya = y[i], yb = y[i + 1], dy = yb - ya;
    double t0 = 0.0, t1 = 1.0;
    if (dy == 0.0) {
      if (ya < y0 || ya > y1) continue;
    } else {
      const double ta = (y0 - ya) / dy, tb = (y1 - ya) / dy;
      t0 = std::max(t0, std::min(ta, tb));
      t1 = std::min(t1, std::max(ta, tb));
      if (t0 > t1) continue;
    }
    punkt(ya + t0 * dy, z[i] + t0 * (z[i + 1] - z[i]));
    punkt(ya + t1 * dy, z[i] + t1 * (z[i + 1] - z[i]));
  }
  if (n == 1 && y[0] >= y0 && y[0] <= y1) punkt(y[0], z[0]);
  return l;
}

// Level of a polyline at y (its nearest end level outside it).
double Hoehe_Bei(const Linie& l, double y) {
  if (l.y.empty()) return 0.0;
  for (int i = 0; i + 1 < l.n(); ++i) {
    const double ya = l.y[i], yb = l.y[i + 1];
    if (y >= std::min(ya, yb) && y <= std::max(ya, yb))
      return ya == yb ? l.z[i] : l.z[i] + (y - ya) / (yb - ya) * (l.z[i + 1] - l.z[i]);
  }
  return y < l.y.front() ? l.z.front() : l.z.back();
}

// A bar of half-width w along (y1, z1)-(y2, z2), outlined.
void Balken(double y1, double z1, double y2, double z2, double w) {
  double ay = y1, az = z1, by = y2, bz = z2;
  double cy = y1, cz = z1, dy = y2, dz = z2;
  Offset_Line_Parallel(&ay, &az, &by, &bz, w);
  Offset_Line_Parallel(&cy, &cz, &dy, &dz, -w);
  const double py[4] = {ay, by, dy, cy}, pz[4] = {az, bz, dz, cz};
  Oli_Graf_Polyline(4, py, pz);
}

struct Bild {
  FILE* g;
  double y_links, y_rechts, z_oben, z_unten;
  int massstab;
  double m_je_cm() const { return massstab / 100.0; }
};

// The part of the line (y1, z1)-(y2, z2) inside the picture (Liang-Barsky);
// false when nothing of it is.
bool Im_Bild(const Bild& b, double& y1, double& z1, double& y2, double& z2) {
  const double dy = y2 - y1, dz = z2 - z1;
  const double p[4] = {-dy, dy, -dz, dz};
  const double q[4] = {y1 - b.y_links, b.y_rechts - y1, z1 - b.z_oben, b.z_unten - z1};
  double t0 = 0.0, t1 = 1.0;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const double ya = y1, za = z1;
  y1 = ya + t0 * dy, z1 = za + t0 * dz;
  y2 = ya + t1 * dy, z2 = za + t1 * dz;
  return true;
}

// The slip circle as chords cut to the picture: a large circle would
// otherwise run over the texts above and beside the picture.
void Kreis(const Bild& b, double ym, double zm, double r) {
  constexpr int SEHNEN = 64;
  constexpr double PI = 3.14159265358979323846;
  for (int k = 0; k < SEHNEN; ++k) {
    const double a1 = 2.0 * PI * k / SEHNEN, a2 = 2.0 * PI * (k + 1) / SEHNEN;
    double y1 = ym + r * std::cos(a1), z1 = zm + r * std::sin(a1);
    double y2 = ym + r * std::cos(a2), z2 = zm + r * std::sin(a2);
    if (Im_Bild(b, y1, z1, y2, z2)) Oli_Graf_Line(y1, z1, y2, z2);
  }
}

// Whether the point lies inside one of the structures (the wall).
bool In_Bauwerk(const Gleitkreis_Zustand& z, double y, double zp) {
  for (int i = 0; z.Baukoerper && i < z.Anzahl_Baukoerper; ++i) {
    const BOESCH_KOERPER& k = z.Baukoerper[i];
    if (k.n >= 3 && k.y && k.z && Point_In_Polygon(k.n, k.y, k.z, y, zp) == 1) return true;
  }
  return false;
}

// The polyline without its parts inside the structures: the ground water
// has no level inside the wall, its line would run unexplained through it.
void Ausserhalb_Der_Bauwerke(const Gleitkreis_Zustand& z, const Linie& l) {
  for (int i = 0; i + 1 < l.n(); ++i) {
    const double ya = l.y[i], za = l.z[i], dy = l.y[i + 1] - ya, dz = l.z[i + 1] - za;
    // The segment's crossings with the structures' edges part it.
    std::vector<double> t{0.0, 1.0};
    for (int k = 0; z.Baukoerper && k < z.Anzahl_Baukoerper; ++k) {
      const BOESCH_KOERPER& b = z.Baukoerper[k];
      for (int j = 0; b.y && b.z && j < b.n; ++j) {
        const int m = (j + 1) % b.n;
        const double ey = b.y[m] - b.y[j], ez = b.z[m] - b.z[j];
        const double nenner = dy * ez - dz * ey;
        if (std::fabs(nenner) < 1e-12) continue;
        const double s = ((b.y[j] - ya) * ez - (b.z[j] - za) * ey) / nenner;
        const double u = ((b.y[j] - ya) * dz - (b.z[j] - za) * dy) / nenner;
        if (s > 0.0 && s < 1.0 && u >= 0.0 && u <= 1.0) t.push_back(s);
      }
    }
    std::sort(t.begin(), t.end());
    for (size_t k = 0; k + 1 < t.size(); ++k) {
      const double mitte = 0.5 * (t[k] + t[k + 1]);
      if (t[k + 1] - t[k] < 1e-9 || In_Bauwerk(z, ya + mitte * dy, za + mitte * dz)) continue;
      Oli_Graf_Line(ya + t[k] * dy, za + t[k] * dz, ya + t[k + 1] * dy, za + t[k + 1] * dz);
    }
  }
}

void Schichten(const Bild& b, const Gleitkreis_Zustand& z) {
  const int n = z.Schichten ? std::max(z.Anzahl_Schichten, 0) : 0;
  for (int i = 0; i < n; ++i) {
    const Gleitkreis_Schicht& s = z.Schichten[i];
    const Linie oben = Ausschnitt(s.n, s.y, s.z, b.y_links, b.y_rechts);
    if (oben.y.empty()) continue;
    Linie unten;
    if (i + 1 < n) {
      const Gleitkreis_Schicht& t = z.Schichten[i + 1];
      unten = Ausschnitt(t.n, t.y, t.z, b.y_links, b.y_rechts);
    }
    if (unten.y.empty()) unten = Linie{{b.y_links, b.y_rechts}, {b.z_unten, b.z_unten}};
    // The area runs along its upper boundary and back along the lower one.
    Linie flaeche = oben;
    flaeche.y.insert(flaeche.y.end(), unten.y.rbegin(), unten.y.rend());
    flaeche.z.insert(flaeche.z.end(), unten.z.rbegin(), unten.z.rend());
    const int muster = s.schraffur >= 0 ? s.schraffur : SCHICHT_MUSTER[i % 6];
    Oli_Graf_Set_Fill_Colour(s.farbe >= 0 ? s.farbe : Oli_Graf_Pack_RGB(0, 0, 0));
    Oli_Graf_Fill_Pattern(muster);
    Oli_Graf_Fill_Polygon(flaeche.n(), flaeche.y.data(), flaeche.z.data());
    Fprintf_If_Open(b.g, " 13 %lf\n", 0.15);
    // The layer's top runs on behind the wall (from the terrain before it to
    // that behind it); it is drawn outside the structures only.
    Ausserhalb_Der_Bauwerke(z, oben);
  }
}

// Draws the ground-water line and answers it (empty without water).
Linie Grundwasser(const Bild& b, const Gleitkreis_Zustand& z) {
  if (z.Anzahl_Wasserlinie < 1 || !z.Wasserlinie_y || !z.Wasserlinie_z) return {};
  const Linie w = Ausschnitt(z.Anzahl_Wasserlinie, z.Wasserlinie_y, z.Wasserlinie_z, b.y_links, b.y_rechts);
  if (w.y.empty()) return w;
  Fprintf_If_Open(b.g, " 4 %d\n", 2);
  Oli_Graf_Set_Line_RGB(0, 0, 150);
  Ausserhalb_Der_Bauwerke(z, w);
  // The mark carries no value: the water level is given with the system
  // (its depth below the crown), in the notation of the system plot.
  const double y = b.y_rechts - 0.003 * b.massstab;
  Oli_Graf_Water_Level_Mark(y, Hoehe_Bei(w, y), "", WASSER_MARKE);
  Oli_Graf_Set_Line_RGB(0, 0, 0);
  return w;
}

// A slice number's box on paper: the width of its digits, the height of the
// picture's text.
struct Nummer_Box {
  double y, z, halb_breite, halb_hoehe;
  bool Trifft(const Nummer_Box& o) const {
    return std::fabs(y - o.y) < halb_breite + o.halb_breite && std::fabs(z - o.z) < halb_hoehe + o.halb_hoehe;
  }
};

// Every slice's left edge and base, with its number. A number stands at the
// mean of the slice's corners; where it would touch a number placed before
// (narrow slices under a wall) or lie on the ground-water line, it moves up
// or down within its slice by a line at a time, and the number of a slice
// too shallow for that goes below its base. A number that finds no free
// place is left out.
void Lamellen(const Gleitkreis_Zustand& z, FILE* g) {
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    const Lamelle& l = z.Lamellen[i];
    Oli_Graf_Line(l.y[0], l.z[0], l.y[3], l.z[3]);
    Oli_Graf_Line(l.y[3], l.z[3], l.y[2], l.z[2]);
  }
  const Lamelle& letzte = z.Lamellen[z.Anzahl_Lamellen - 1];
  Oli_Graf_Line(letzte.y[1], letzte.z[1], letzte.y[2], letzte.z[2]);
  Fprintf_If_Open(g, " 8 %d\n", 6);
  Oli_Graf_Anchor_Text(z.Mittelpunkt_y, z.Mittelpunkt_z, "+");
}

// The slice numbers, written last on a white box of their own: no line of
// the layers' hatching, the structures or the slices runs through them.
void Nummern(const Bild& b, const Gleitkreis_Zustand& z, const Linie& wasser) {
  const double ziffer = NUMMER_ZIFFER * b.m_je_cm(), abstand = NUMMER_ABSTAND * b.m_je_cm();
  const double luecke = NUMMER_LUECKE * b.m_je_cm(), hoehe = NUMMER_HOEHE * b.m_je_cm();
  std::vector<Nummer_Box> gesetzt;
  for (int i = 0; i < z.Anzahl_Lamellen; ++i) {
    const Lamelle& l = z.Lamellen[i];
    const double ym = (l.y[0] + l.y[1] + l.y[2] + l.y[3]) / 4, zm = (l.z[0] + l.z[1] + l.z[2] + l.z[3]) / 4;
    // z grows downwards: the slice's top and base at its middle.
    const double oben = 0.5 * (l.z[0] + l.z[1]), unten = 0.5 * (l.z[2] + l.z[3]);
    const int stellen = i + 1 >= 100 ? 3 : i + 1 >= 10 ? 2 : 1;
    const double hb = 0.5 * ziffer * stellen + 0.5 * luecke, hh = 0.5 * hoehe + 0.5 * abstand;
    // 0, +1, -1, +2, -2, ... lines from the middle, then (a slice too
    // shallow or too crowded for them) lines below its base, outside the body.
    for (int k = 0; k <= 3 * NUMMER_ZEILEN; ++k) {
      const bool innen = k <= 2 * NUMMER_ZEILEN;
      const int zeile = (k + 1) / 2 * (k % 2 ? 1 : -1);
      const double schritt = 2.0 * hh * 1.001;  // a line: the number's height and the room between
      const Nummer_Box box{ym, innen ? zm + zeile * schritt : unten + (k - 2 * NUMMER_ZEILEN) * schritt, hb, hh};
      if (innen && k > 0 && (box.z - hh < oben || box.z + hh > unten)) continue;
      if (!wasser.y.empty() && std::fabs(Hoehe_Bei(wasser, ym) - box.z) < hh) continue;
      if (std::any_of(gesetzt.begin(), gesetzt.end(), [&](const Nummer_Box& o) { return box.Trifft(o); })) continue;
      const double rand_y = hb - 0.5 * luecke + 0.02 * b.m_je_cm(), rand_z = hh - 0.5 * abstand;
      Oli_Graf_Fill_Empty();
      Oli_Graf_Filled_Box(box.y - rand_y, box.z - rand_z, box.y + rand_y, box.z + rand_z);
      Oli_Graf_Box_Printf(box.y, box.z, 4, 4, "%d", i + 1);
      gesetzt.push_back(box);
      break;
    }
  }
}

// The surcharges the slices carry (strip and area loads on the terrain): a
// block of arrows-free load lines over each run of loaded slices, with the
// run's total load above it.
void Auflasten(const Bild& b, const Gleitkreis_Zustand& z, FILE* g) {
  const double hoehe = AUFLAST_HOEHE * b.m_je_cm();
  for (int i = 0; i < z.Anzahl_Lamellen;) {
    if (!(z.Lamellen[i].q > 1e-6)) {
      ++i;
      continue;
    }
    int j = i;
    double summe = 0.0;
    while (j < z.Anzahl_Lamellen && z.Lamellen[j].q > 1e-6) summe += z.Lamellen[j++].q;
    // z grows downwards: the block stands above the slices' tops.
    std::vector<double> py, pz;
    for (int k = i; k < j; ++k) py.push_back(z.Lamellen[k].y[0]), pz.push_back(z.Lamellen[k].z[0] - hoehe);
    py.push_back(z.Lamellen[j - 1].y[1]), pz.push_back(z.Lamellen[j - 1].z[1] - hoehe);
    for (int k = j - 1; k >= i; --k) {
      py.push_back(z.Lamellen[k].y[1]), pz.push_back(z.Lamellen[k].z[1]);
      py.push_back(z.Lamellen[k].y[0]), pz.push_back(z.Lamellen[k].z[0]);
    }
    Fprintf_If_Open(g, " 4 %d\n", 2);
    Oli_Graf_Fill_Pattern(55);
    Oli_Graf_Polygon(static_cast<int>(py.size()), py.data(), pz.data());
    Oli_Graf_Polyline(static_cast<int>(py.size()), py.data(), pz.data());
    Fprintf_If_Open(g, " 4 %d\n", 1);
    for (int k = i + 1; k < j; ++k)
      Oli_Graf_Line(z.Lamellen[k].y[0], z.Lamellen[k].z[0], z.Lamellen[k].y[0], z.Lamellen[k].z[0] - hoehe);
    const double mitte = 0.5 * (z.Lamellen[i].y[0] + z.Lamellen[j - 1].y[1]);
    double oben = 1e300;
    for (int k = i; k < j; ++k) oben = std::min({oben, z.Lamellen[k].z[0], z.Lamellen[k].z[1]});
    // Its total on a white box of its own above the block, clear of the
    // circle and the hatching.
    char text[48];
    std::snprintf(text, sizeof text, "q = %.2f kN/m", summe);
    const double halb_breite = (0.5 * NUMMER_ZIFFER * static_cast<double>(std::strlen(text)) + 0.05) * b.m_je_cm();
    const double halb_hoehe = (0.5 * NUMMER_HOEHE + 0.03) * b.m_je_cm();
    const double zt = oben - hoehe - halb_hoehe - 0.08 * b.m_je_cm();
    Oli_Graf_Fill_Empty();
    Oli_Graf_Filled_Box(mitte - halb_breite, zt - halb_hoehe, mitte + halb_breite, zt + halb_hoehe);
    Oli_Graf_Box_Printf(mitte, zt, 4, 4, "%s", text);
    i = j;
  }
}

void Baukoerper(const Gleitkreis_Zustand& z, FILE* g) {
  for (int i = 0; z.Baukoerper && i < z.Anzahl_Baukoerper; ++i) {
    const BOESCH_KOERPER& k = z.Baukoerper[i];
    if (k.n < 2 || !k.y || !k.z) continue;
    Oli_Graf_Set_Fill_RGB(30, 255, 30);
    Oli_Graf_Fill_Pattern(59);
    Oli_Graf_Fill_Polygon(k.n, k.y, k.z);
    Fprintf_If_Open(g, " 4 %d\n", 3);
    Oli_Graf_Polyline(k.n, k.y, k.z);
    Fprintf_If_Open(g, " 4 %d\n", 1);
  }
}

// Anchors as a thin tendon with the grouted body at its end (the whole anchor
// when no grout length is given); piles as bars of their diameter.
void Anker_Und_Pfaehle(const Bild& b, const Gleitkreis_Zustand& z) {
  const double w = 0.5 * ANKER_BREITE * b.m_je_cm(), wv = 0.5 * VERPRESS_BREITE * b.m_je_cm();
  for (int i = 0; z.Anker && i < z.Anzahl_Anker; ++i) {
    const BOESCH_ANKER& a = z.Anker[i];
    const double laenge = std::hypot(a.y_ende - a.y_kopf, a.z_ende - a.z_kopf);
    double vy = a.y_kopf, vz = a.z_kopf;  // start of the grouted body
    if (a.l0 > 0.0 && a.l0 < laenge) {
      Point_On_Line_From_End(a.y_kopf, a.z_kopf, a.y_ende, a.z_ende, -a.l0, 1, &vy, &vz);
      Balken(a.y_kopf, a.z_kopf, vy, vz, w);
    }
    Balken(vy, vz, a.y_ende, a.z_ende, wv);
  }
  for (int i = 0; z.Pfaehle && i < z.Anzahl_Pfaehle; ++i) {
    const BOESCH_PFAHL& p = z.Pfaehle[i];
    Balken(p.y_kopf, p.z_kopf, p.y_fuss, p.z_fuss, 0.5 * p.d);
  }
}

// The frame and scale of the picture of the working state; false without
// slices. The scale is 0 when none fits.
bool Rahmen(FILE* liste, double breite, Bild* b) {
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  const int n = std::min(z.Anzahl_Lamellen, LAMELLEN_MAX);
  if (n < 1) return false;
  const double rand = RAND * z.Radius;
  double oben = z.Mittelpunkt_z;
  for (int i = 0; i < n; ++i) oben = std::min({oben, z.Lamellen[i].z[0], z.Lamellen[i].z[1]});
  *b = Bild{liste, z.Lamellen[0].y[0] - rand, z.Lamellen[n - 1].y[1] + rand, oben - rand, z.Tiefster_Punkt_z + rand, 0};
  b->massstab = Gleitkreis_Bild_Massstab(breite, std::min(2.0 * breite, GLEITKREIS_BILD_HOEHE_MAX),
                                         b->y_rechts - b->y_links, b->z_unten - b->z_oben);
  return true;
}

}  // namespace

double Gleitkreis_Bild_Hoehe(double breite) {
  Bild b{};
  if (!Rahmen(nullptr, breite, &b) || b.massstab == 0) return 0.0;
  return (b.z_unten - b.z_oben) / b.m_je_cm();
}

int Gleitkreis_Bild_Massstab(double breite, double hoehe, double y_ausdehnung, double z_ausdehnung) {
  const double grenze = std::min(hoehe / z_ausdehnung, breite / y_ausdehnung);  // cm per m
  for (int d : MASSSTAEBE)
    if (100.0 / d < grenze) return d;
  return 0;
}

int Write_Gleitkreis_Bild(FILE* liste, double breite) {
  if (!liste) return 0;
  const Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  Bild b{};
  if (!Rahmen(liste, breite, &b)) return 1;
  if (b.massstab == 0) {
    Send_Message("%s",
                 "Benötigter Maßstab für Gleitkreisdarstellung zu klein!\n"
                 "  -> Geometriedaten überprüfen und korrigieren.");
    return 1;
  }
  Set_Boden_Schraffur_Wechsel(1);
  Oli_Graf_Set_Extended(1);
  // z grows downwards: the block runs from the lower edge up to the upper one.
  Oli_Graf_Open(liste, b.y_links, b.z_unten, b.y_rechts, b.z_oben, 100.0 / b.massstab, 0.0, nullptr);
  const bool mit_kreis = Round_To_Decimals(z.Radius, 3) > 0.0;
  if (mit_kreis) {
    Fprintf_If_Open(liste, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Kreis(b, z.Mittelpunkt_y, z.Mittelpunkt_z, z.Radius);
    Fprintf_If_Open(liste, " 38 %d %s %d\n", 0, " ", 0);
  }
  Schichten(b, z);
  const Linie wasser = Grundwasser(b, z);
  Fprintf_If_Open(liste, " 7 %d\n", 10);
  if (mit_kreis) Lamellen(z, liste);
  Baukoerper(z, liste);
  Anker_Und_Pfaehle(b, z);
  if (mit_kreis) {
    Auflasten(b, z, liste);
    Fprintf_If_Open(liste, " 7 %d\n", 10);
    Nummern(b, z, wasser);
  }
  Fprintf_If_Open(liste, " -1\n");
  OLI_setYPositionCM(liste, 4, -0.5);
  return 0;
}
