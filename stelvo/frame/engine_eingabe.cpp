// The engine input file (see engine_eingabe.h).
#include "stelvo/frame/engine_eingabe.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/save_beside.h"
#include "stelvo/frame/detailpunkte.h"
#include "stelvo/frame/druckauswahl.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/sorting.h"
#include "stelvo/core/prefix.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_rahmen.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/kombinationsnamen.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/wall/erddruck_innen.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/wasser_auftrieb.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

constexpr double NULL_TOLERANZ = 1e-5;  // a value below this in magnitude counts as zero
constexpr int BAR_STARR_STIEL = 1, BAR_STIEL = 2, BAR_SPORN = 3, BAR_STARR_VORN = 4, BAR_STARR_HINTEN = 5,
              BAR_FERSE = 6;

std::string fehler;

bool Null(double v) { return std::fabs(v) < NULL_TOLERANZ; }

// Records of one sub-block: counted in a first pass (no file), written in the
// second with the same conditions; or gathered by their load picture (their
// first number) to compare the pictures.
class Satz {
 public:
  Satz() = default;  // counts only
  explicit Satz(FILE* f) : f_(f) {}
  explicit Satz(std::map<int, std::string>* je_bild) : je_bild_(je_bild) {}
  void operator()(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    ++anzahl_;
    if (!f_ && !je_bild_) return;
    va_list args;
    va_start(args, format);
    if (f_) {
      std::vfprintf(f_, format, args);
    } else {
      va_list laenge;
      va_copy(laenge, args);
      const int n = std::vsnprintf(nullptr, 0, format, laenge);
      va_end(laenge);
      std::string text(static_cast<size_t>(std::max(n, 0)) + 1, '\0');
      std::vsnprintf(text.data(), text.size(), format, args);
      char* rest = nullptr;
      const long bild = std::strtol(text.c_str(), &rest, 10);
      (*je_bild_)[static_cast<int>(bild)] += rest;
    }
    va_end(args);
  }
  int anzahl() const { return anzahl_; }

 private:
  FILE* f_ = nullptr;
  std::map<int, std::string>* je_bild_ = nullptr;
  int anzahl_ = 0;
};

// What the load pictures read, gathered once per file.
struct Bild {
  WSM_Projekt* p;
  const Frame_Model* m;
  int n;               // load pictures
  double dy, dz;       // stem axis, node 3 - node 2 (m, z downward)
  double hoehe;        // stem height (m)
  double alpha;        // stem inclination from the vertical
  double Y[8], Z[8];   // wall outline (cm)
  double gamma;        // unit weight of reinforced concrete (kN/m3)
  const Nachweisgruppe* liste;  // the run's check list
};

const Frame_Beam* Stab(const Frame_Model* m, int id) {
  for (int i = 0; i < m->beam_count && i < FRAME_STAEBE_MAX; ++i)
    if (m->beams[i].id == id) return &m->beams[i];
  return nullptr;
}

const Frame_Node* Knoten(const Frame_Model* m, int id) {
  for (int i = 0; i < m->node_count && i < FRAME_KNOTEN_MAX; ++i)
    if (m->nodes[i].id == id) return &m->nodes[i];
  return nullptr;
}

double Laenge(const Bild& b, int id) {
  const Frame_Beam* s = Stab(b.m, id);
  return s ? s->length : 0.0;
}

bool Vorhanden(const Bild& b, int id) { return Stab(b.m, id) != nullptr; }

// The combination of load picture c (1 ... n), null when no entry holds it.
const Lastkollektiv_Satz* Kombination(const Bild& b, int c, bool erdseite, int* abschnitte,
                                      const Bemessung_Eintrag** eintrag, int* index) {
  Bemessung_Eintrag* e = nullptr;
  std::int32_t k = -1;
  *abschnitte = erdseite ? Find_Bemessung_Lastfall_Erdseite(b.p, c - 1, &e, &k)
                         : Find_Bemessung_Lastfall_Luftseite(b.p, c - 1, &e, &k);
  *eintrag = e;
  *index = k;
  if (!e || k < 0 || k >= e->anzahl || !e->lastkollektive) return nullptr;
  return &e->lastkollektive[k];
}

const Lastkollektiv_Satz* Kombination(const Bild& b, int c) {
  int abschnitte, index;
  const Bemessung_Eintrag* e;
  return Kombination(b, c, true, &abschnitte, &e, &index);
}

// The name of load picture c: its check kind's name of the combination, the
// words of the factorisation protocol.
std::string Name(const Bild& b, int c) {
  int abschnitte, index;
  const Bemessung_Eintrag* e;
  Kombination(b, c, true, &abschnitte, &e, &index);
  const std::string name = e && index >= 0 ? Kombinationsname(e->code, index) : "";
  return name.empty() ? "Kombination " + std::to_string(c) : name;
}

double Eigengewichtsfaktor(const Bild& b, int c) {
  double f = 0.0;
  if (const Lastkollektiv_Satz* lk = Kombination(b, c)) Get_Faktor_Eigengewicht_LK(lk, &f);
  return f;
}

// Factor of the soil weight (key 2) in picture c; false when the soil is not
// in the picture.
bool Faktor_Boden(const Bild& b, int c, double* f) {
  const Lastkollektiv_Satz* lk = Kombination(b, c);
  return lk && Get_Faktor_Bodengewicht(lk->lastfall, lk->faktor, lk->anzahl, f);
}

// Factor of the stem load i (key 201 + i) or of the terrain load i (key
// 101 + i) in picture c; false when the load is not in the picture.
bool Faktor_Stiellast(const Bild& b, int c, int i, double* f) {
  const Lastkollektiv_Satz* lk = Kombination(b, c);
  return lk && Get_Faktor_Linienlast_LK(i, lk, f);
}
bool Faktor_Gelaendelast(const Bild& b, int c, int i, double* f) {
  const Lastkollektiv_Satz* lk = Kombination(b, c);
  return lk && Get_Faktor_Flaechenlast_LK(i, lk, f);
}

// Thickness of the base slab (cm) below the outline abscissa y.
double Plattendicke(const Bild& b, double y, double z_oben) {
  const double dy = b.Y[7] - b.Y[0];
  const double z_unten = Null(dy) ? b.Z[0] : b.Z[0] + (b.Z[7] - b.Z[0]) * (y - b.Y[0]) / dy;
  return z_oben - z_unten;
}

// The axis of a bar: its end node less its start node (m, z downward) and
// its length; false when the bar or a node is missing or the bar has no
// length.
struct Achse {
  double dy = 0.0, dz = 0.0, l = 0.0;
};
bool Achse_Von(const Bild& b, int id, Achse* a) {
  const Frame_Beam* s = Stab(b.m, id);
  const Frame_Node* von = s ? Knoten(b.m, s->from_node) : nullptr;
  const Frame_Node* nach = s ? Knoten(b.m, s->to_node) : nullptr;
  if (!von || !nach) return false;
  *a = {nach->y - von->y, nach->z - von->z, std::hypot(nach->y - von->y, nach->z - von->z)};
  return !Null(a->l);
}

// The horizontal length of a bar (m): what a weight given per horizontal
// metre rests on.
double Breite(const Bild& b, int id) {
  Achse a;
  return Achse_Von(b, id, &a) ? std::fabs(a.dy) : 0.0;
}

// The shares of a weight given per horizontal metre, written per metre of
// the bar across ('G') and along ('W') it: with the bar's direction (ey,
// ez), z downward, across = ey and along = -ez ('W' points towards the
// start node), each times |ey|, the horizontal length per metre of bar, so
// that a sloping bar carries the weight of its horizontal length and no
// more. A level bar takes it all across.
struct Anteile {
  double quer = 1.0, laengs = 0.0;
};
Anteile Senkrecht_Anteile(const Bild& b, int bar) {
  Achse a;
  if (!Achse_Von(b, bar, &a)) return {};
  const double ey = a.dy / a.l, waagerecht = std::fabs(ey);
  return {ey * waagerecht, -a.dz / a.l * waagerecht};
}

// Forces and moments of the loads on the stem, at a = L(2) - depth below
// the crown. On an inclined stem a load is written by its components across
// and along the stem.
void Stiellasten(const Bild& b, Satz& s, bool momente) {
  const bool geneigt = !Null(b.alpha);
  const double ca = std::cos(b.alpha), sa = std::sin(b.alpha);
  for (int c = 1; c <= b.n; ++c) {
    for (int i = 0; i < b.p->Anzahl_Linienlasten && b.p->Linienlasten; ++i) {
      double f;
      if (!Faktor_Stiellast(b, c, i, &f)) continue;
      const WSM_Linienlast& l = b.p->Linienlasten[i];
      const double a = Laenge(b, BAR_STIEL) - 0.01 * l.z;
      const double V = l.Pz, H = l.Py;
      if (momente) {
        if (!Null(l.M)) s(" %d %d %lf %lf /\n", c, BAR_STIEL, a, -f * l.M);
      } else if (!geneigt) {
        if (!Null(V)) s(" %d %d 'W' %lf %lf /\n", c, BAR_STIEL, a, f * V);
        if (!Null(H)) s(" %d %d 'G' %lf %lf /\n", c, BAR_STIEL, a, f * H);
      } else if (!Null(V) || !Null(H)) {
        s(" %d %d 'G' %lf %lf /\n", c, BAR_STIEL, a, f * (H * ca - V * sa));
        s(" %d %d 'W' %lf %lf /\n", c, BAR_STIEL, a, f * (V * ca + H * sa));
      }
    }
  }
}

// The base slab under the stem carried by the stiff bars: its thickness at
// the stem's front face (bar 4) and back face (bar 5), per horizontal metre.
void Gleichlasten(const Bild& b, Satz& s) {
  const double h_vorn = Plattendicke(b, b.Y[2], b.Z[2]), h_hinten = Plattendicke(b, b.Y[5], b.Z[5]);
  for (int c = 1; c <= b.n; ++c) {
    const double f = Eigengewichtsfaktor(b, c);
    for (const auto& [bar, h] : {std::pair{BAR_STARR_VORN, h_vorn}, std::pair{BAR_STARR_HINTEN, h_hinten}}) {
      if (!Vorhanden(b, bar)) continue;
      const Anteile a = Senkrecht_Anteile(b, bar);
      const double q = 0.01 * b.gamma * f * h;
      s(" %d %d 'G' %lf /\n", c, bar, a.quer * q);
      if (!Null(a.laengs)) s(" %d %d 'W' %lf /\n", c, bar, a.laengs * q);
    }
  }
}

void Trapez(Satz& s, int c, int bar, char richtung, double start, double q1, double laenge, double q2) {
  s(" %d %d '%c' %lf %lf %lf %lf /\n", c, bar, richtung, start, q1, laenge, q2);
}

// A weight (downward, kN per horizontal metre) on a base-slab bar: acting
// vertically, it is written across the bar and, where the bar's axis
// slopes, along it too.
void Gewicht(const Bild& b, Satz& s, int c, int bar, double start, double q1, double laenge, double q2) {
  const Anteile a = Senkrecht_Anteile(b, bar);
  Trapez(s, c, bar, 'G', start, a.quer * q1, laenge, a.quer * q2);
  // Adding 0.0 turns the product with a zero ordinate into +0 (no "-0.000000").
  if (!Null(a.laengs)) Trapez(s, c, bar, 'W', start, a.laengs * q1 + 0.0, laenge, a.laengs * q2 + 0.0);
}

// A weight on a base-slab bar given over horizontal distances from the bar's
// start node (m): linear from q1 at x1 to q2 at x2. The distances are turned
// into abscissas along the bar, and the load is cut to the bar: what lies
// before its start or beyond its end does not rest on it, and the engine
// refuses a load outside its bar.
void Gewicht_Geschnitten(const Bild& b, Satz& s, int c, int bar, double x1, double q1, double x2, double q2) {
  const Frame_Beam* st = Stab(b.m, bar);
  const Frame_Node* von = st ? Knoten(b.m, st->from_node) : nullptr;
  const Frame_Node* nach = st ? Knoten(b.m, st->to_node) : nullptr;
  if (!von || !nach || Null(nach->y - von->y) || x2 - x1 < NULL_TOLERANZ) return;
  const double L = st->length, k = L / std::fabs(nach->y - von->y);
  const double a = x1 * k, e = x2 * k;
  const double a_stab = std::max(a, 0.0), e_stab = std::min(e, L);
  if (e_stab - a_stab < NULL_TOLERANZ) return;
  const auto q = [&](double x) { return q1 + (q2 - q1) * (x - a) / (e - a); };
  Gewicht(b, s, c, bar, a_stab, q(a_stab), e_stab - a_stab, q(e_stab));
}

// A weight on the base slab's bars `bars` given over horizontal abscissas
// of the frame (m): each bar takes the part that lies over it.
void Gewicht_Ueber(const Bild& b, Satz& s, int c, std::initializer_list<int> bars, double y1, double q1, double y2,
                   double q2) {
  for (int bar : bars) {
    const Frame_Beam* st = Stab(b.m, bar);
    const Frame_Node* von = st ? Knoten(b.m, st->from_node) : nullptr;
    if (von) Gewicht_Geschnitten(b, s, c, bar, y1 - von->y, q1, y2 - von->y, q2);
  }
}

// A weight behind the stem given over horizontal distances from the foot of
// the stem's back face (P5, m). The part over the heel rests on the heel;
// the part over the back face's batter rests on the soil there, which
// stands on the wall under the stem: it goes on the stiff members under the
// stem where it stands, so that the frame carries all of it, as the
// external stability counts it.
void Gewicht_Hinten(const Bild& b, Satz& s, int c, double x1, double q1, double x2, double q2) {
  const double p5 = 0.01 * b.Y[5];
  Gewicht_Ueber(b, s, c, {BAR_STARR_VORN, BAR_STARR_HINTEN, BAR_FERSE}, x1 + p5, q1, x2 + p5, q2);
}

// The earth pressure of one side on the stem, from the crown down to the
// stem's foot, and where that side's face reaches lower (the heel's or the
// toe's top below the middle of the stem's foot) on the stiff member under
// the stem (bar 1, up to node 2), so that the frame carries the pressure
// over the whole face.
void Erddruck(const Bild& b, Satz& s, int c, bool erdseite) {
  int abschnitte, index;
  const Bemessung_Eintrag* e;
  Kombination(b, c, erdseite, &abschnitte, &e, &index);
  const Frame_Node* unten = Knoten(b.m, 1);
  const Frame_Node* fuss = Knoten(b.m, 2);
  struct Teil {
    int bar;
    double dy, dz, oben;
  };
  std::vector<Teil> teile{{BAR_STIEL, b.dy, b.dz, 0.0}};
  if (unten && fuss && Vorhanden(b, BAR_STARR_STIEL) && !Null(fuss->z - unten->z))
    teile.push_back({BAR_STARR_STIEL, fuss->y - unten->y, fuss->z - unten->z, b.hoehe});
  for (int j = 0; e && j < abschnitte; ++j) {
    for (const Teil& t : teile) {
      Stab_Trapezlast r = {};
      const int gesetzt = erdseite ? Set_Stablast_Erdseite(&r, e, index, j, t.dy, t.dz, t.oben)
                                   : Set_Stablast_Luftseite(&r, e, index, j, t.dy, t.dz, t.oben);
      if (!gesetzt) continue;
      Trapez(s, c, t.bar, 'G', r.start, r.q1, r.laenge, r.q2);
      Trapez(s, c, t.bar, 'W', r.start, r.p1, r.laenge, r.p2);
    }
  }
}

// A vertical load on a bar given per metre of height between the heights
// h1 and h2 (m, upward, h1 < h2): the part within the bar's height, per
// metre of the bar across it ('G') and along it ('W', towards its start).
void Lotrecht_Je_Hoehe(const Bild& b, Satz& s, int c, int bar, double h1, double v1, double h2, double v2) {
  const Frame_Beam* st = Stab(b.m, bar);
  const Frame_Node* von = st ? Knoten(b.m, st->from_node) : nullptr;
  const Frame_Node* nach = st ? Knoten(b.m, st->to_node) : nullptr;
  Achse a;
  if (!von || !nach || !Achse_Von(b, bar, &a) || Null(a.dz) || h2 - h1 < NULL_TOLERANZ) return;
  const double h_von = -von->z, h_nach = -nach->z;
  const double unten = std::max(h1, std::min(h_von, h_nach)), oben = std::min(h2, std::max(h_von, h_nach));
  if (oben - unten < NULL_TOLERANZ) return;
  const auto v = [&](double h) { return v1 + (v2 - v1) * (h - h1) / (h2 - h1); };
  const auto x = [&](double h) { return (h - h_von) / (h_nach - h_von) * a.l; };
  // Per metre of bar: the height per metre of bar times the load per metre
  // of height; across it the bar's y direction, along it its -z direction.
  const double je_stab = std::fabs(a.dz) / a.l, quer = a.dy / a.l * je_stab, laengs = -a.dz / a.l * je_stab;
  const double xa = std::min(x(unten), x(oben)), xe = std::max(x(unten), x(oben));
  const double va = x(unten) <= x(oben) ? v(unten) : v(oben), ve = x(unten) <= x(oben) ? v(oben) : v(unten);
  if (!Null(quer)) Trapez(s, c, bar, 'G', xa, quer * va + 0.0, xe - xa, quer * ve + 0.0);
  Trapez(s, c, bar, 'W', xa, laengs * va + 0.0, xe - xa, laengs * ve + 0.0);
}

// The ground water's pressures where they act (see wasser_auftrieb.h): the
// pressure under the base, straight between its edges, and the water
// standing on the toe's and the heel's tops on the base slab's bars below
// them; on a battered face of the stem its vertical part along the stem, and
// below the stem's foot on the stiff member under it. A vertical face takes
// none; the levels lie at or below the crest, so the crest takes none. The
// loads sum to the wall's uplift of the external stability; factored like
// the wall's own weight, whose submerged part it relieves.
void Wasserlasten(const Bild& b, Satz& s, int c) {
  const Lastkollektiv_Satz* lk = Kombination(b, c);
  double f = 0.0;
  if (!lk || !Get_Faktor_Eigengewicht_LK(lk, &f) || Null(f)) return;
  for (const Wasser_Stueck& w : Wasser_Druecke_Der_Wand(b.Y, b.Z, b.p->Geometrie)) {
    const double q0 = f * w.abwaerts * w.p0, q1 = f * w.abwaerts * w.p1;
    if (Null(w.abwaerts) || (Null(q0) && Null(q1))) continue;
    if (w.flaeche == 2 || w.flaeche == 4) {
      // Per metre of height the face's horizontal run per metre of height.
      const double neigung = std::fabs((w.y1 - w.y0) / (w.z1 - w.z0));
      const bool steigend = w.z0 < w.z1;
      const double h0 = 0.01 * (steigend ? w.z0 : w.z1), h1 = 0.01 * (steigend ? w.z1 : w.z0);
      const double v0 = neigung * (steigend ? q0 : q1), v1 = neigung * (steigend ? q1 : q0);
      for (int bar : {BAR_STARR_STIEL, BAR_STIEL}) Lotrecht_Je_Hoehe(b, s, c, bar, h0, v0, h1, v1);
    } else if (w.flaeche != 3) {
      const bool vorwaerts = w.y0 < w.y1;
      Gewicht_Ueber(b, s, c, {BAR_SPORN, BAR_STARR_VORN, BAR_STARR_HINTEN, BAR_FERSE}, 0.01 * (vorwaerts ? w.y0 : w.y1),
                    vorwaerts ? q0 : q1, 0.01 * (vorwaerts ? w.y1 : w.y0), vorwaerts ? q1 : q0);
    }
  }
}

// Loads on the toe and the heel: terrain loads, soil, berms, the soil wedge;
// the soil with the factor of the soil weight.
void Plattenlasten(const Bild& b, Satz& s, int c) {
  const WSM_Projekt& p = *b.p;
  const Wand_Arbeitswerte& w = p.Arbeitswerte;
  const bool sporn = Vorhanden(b, BAR_SPORN), ferse = Vorhanden(b, BAR_FERSE);
  for (int i = 0; i < p.Anzahl_Flaechenlasten && p.Flaechenlasten; ++i) {
    double f;
    const WSM_Flaechenlast& l = p.Flaechenlasten[i];
    if (!Faktor_Gelaendelast(b, c, i, &f) || Null(l.Arbeitswerte[LAST_P])) continue;
    // The loaded stretch over the base slab, horizontal, from the start
    // node of its bar: the toe's front edge or the stem's back face (P5).
    const double q = f * l.q;
    const double a = 0.01 * (l.Arbeitswerte[LAST_X] - 0.5 * l.Arbeitswerte[LAST_B]);
    const double e = a + 0.01 * l.Arbeitswerte[LAST_B];
    if (l.Ort == 0) {
      if (sporn) Gewicht_Geschnitten(b, s, c, BAR_SPORN, a - 0.01 * b.Y[1], q, e - 0.01 * b.Y[1], q);
    } else if (ferse) {
      Gewicht_Hinten(b, s, c, a - 0.01 * b.Y[5], q, e - 0.01 * b.Y[5], q);
    }
  }
  Wasserlasten(b, s, c);
  double f = 0.0;
  if (!Faktor_Boden(b, c, &f)) return;
  if (ferse && (!Null(f * w.Ferse_q_links) || !Null(f * w.Ferse_q_rechts)))
    Gewicht(b, s, c, BAR_FERSE, 0.0, f * w.Ferse_q_links, Laenge(b, BAR_FERSE), f * w.Ferse_q_rechts);
  if (sporn && (!Null(f * w.Sporn_q_links) || !Null(f * w.Sporn_q_rechts)))
    Gewicht(b, s, c, BAR_SPORN, 0.0, f * w.Sporn_q_links, Laenge(b, BAR_SPORN), f * w.Sporn_q_rechts);
  for (int k = 0; ferse && k < p.Anzahl_Bermen && p.Bermen; ++k) {
    const double* a = p.Bermen[k].Arbeitswerte;
    const double q = f * a[KEIL_Q];
    if (Null(q)) continue;
    if (!Null(a[KEIL_X1] - a[KEIL_X0])) Gewicht_Hinten(b, s, c, a[KEIL_X0], 0.0, a[KEIL_X1], q);
    if (!Null(a[KEIL_X2] - a[KEIL_X1])) Gewicht_Hinten(b, s, c, a[KEIL_X1], q, a[KEIL_X2], q);
  }
  // The wedge of the sloping ground rises from the crown's back corner (P4),
  // before the heel's start (P5) by the back face's batter.
  if (ferse && !Null(f * w.Gelaende_q))
    Gewicht_Hinten(b, s, c, w.Gelaende_x0, 0.0, w.Gelaende_x1, f * w.Gelaende_q);
}

void Trapezlasten(const Bild& b, Satz& s) {
  for (int c = 1; c <= b.n; ++c) {
    Erddruck(b, s, c, true);
    Erddruck(b, s, c, false);
    Plattenlasten(b, s, c);
  }
}

// The engine weighs a bar by its section along its length. The sections
// hold the stem's horizontal widths and the base slab's vertical
// thicknesses, so the unit weight is written times the share of each metre
// of bar that they stand on: its height on the stem, its horizontal length
// on the toe and the heel. A leaning stem or a sloping slab bar then weighs
// what its part of the outline weighs.
double Gewichtsanteil(const Bild& b, int id) {
  Achse a;
  if (!Achse_Von(b, id, &a)) return 1.0;
  return std::fabs(id == BAR_STIEL ? a.dz : a.dy) / a.l;
}

void Eigengewicht(const Bild& b, Satz& s) {
  for (int c = 1; c <= b.n; ++c) {
    const double f = Eigengewichtsfaktor(b, c);
    for (int id : {BAR_STIEL, BAR_SPORN, BAR_FERSE})
      if (Vorhanden(b, id)) s(" %d %d %lf /\n", c, id, b.gamma * f * Gewichtsanteil(b, id));
  }
}

// One sub-block: its header with the record count, then its records.
template <typename Fn>
void Teilblock(FILE* f, const Bild& b, const char* kopf, Fn fn) {
  Satz zaehlen;
  fn(b, zaehlen);
  std::fprintf(f, kopf, zaehlen.anzahl());
  Satz schreiben(f);
  fn(b, schreiben);
}

void Lastbilder(FILE* f, const Bild& b) {
  std::fputs("\nLOADPICTURES\n", f);
  std::fputs(" 0 / Knotenlasten\n", f);
  Teilblock(f, b, " %d / Stabeinzellasten\n", [](const Bild& x, Satz& s) { Stiellasten(x, s, false); });
  Teilblock(f, b, " %d / Stabeinzelmomente\n", [](const Bild& x, Satz& s) { Stiellasten(x, s, true); });
  std::fputs(" 0 / Dreieckslasten (rechts)\n", f);
  std::fputs(" 0 / Dreieckslasten (links)\n", f);
  Teilblock(f, b, " %d / Gleichstreckenlasten\n", Gleichlasten);
  Teilblock(f, b, " %d / Trapezlasten\n", Trapezlasten);
  Teilblock(f, b, " %d / Eigengewicht\n", Eigengewicht);
  std::fputs(" 0 / Temperatur\n", f);
  std::fputs(" 0 / St\xFCtzensenkungen\n", f);  // \xFC: u-umlaut of code page 1252, as the engine reads it
}

int Anzahl_Betonstaebe(const Frame_Model* m) {
  int n = 0;
  for (int i = 0; i < m->beam_count; ++i) n += m->beams[i].section_kind == FRAME_QUERSCHNITT_BETON;
  return n;
}

// Form values of a section form (values, zero fields); this system uses the
// rectangle (form 1) only.
constexpr int FORM_WERTE[5] = {0, 2, 4, 6, 2};
constexpr int FORM_NULLEN[5] = {0, 5, 4, 4, 4};

void Staebe(FILE* f, const Frame_Model* m) {
  std::fprintf(f, "\nBEAMS\n%d /\n", m->beam_count);
  for (int i = 0; i < m->beam_count; ++i) {
    const Frame_Beam& s = m->beams[i];
    std::fprintf(f, " %d %d %d %f %f %f %f /\n", s.id, s.from_node, s.to_node, s.reserved_d[0], s.reserved_d[1],
                 s.bedding_modulus, s.bedding_on);
    std::fprintf(f, " %d 0.0 %d %f %d /\n", s.reserved_i[0], s.reserved_i[1], s.factor, s.tension_cutoff);
    std::fprintf(f, " %d %f %f %f %f %f %f %f %f %f /\n", s.tapered, s.elastic_modulus, s.section_start[0],
                 s.section_start[1], s.section_start[2], s.section_start[3], s.section_end[0], s.section_end[1],
                 s.section_end[2], s.section_end[3]);
    if (s.section_kind != FRAME_QUERSCHNITT_BETON) {
      std::fprintf(f, " %d %d %d %d /\n", s.section_kind + 1, -1, -1, -1);
      continue;
    }
    std::fprintf(f, " %d %d %d %d /\n", 3, s.section_form, s.material, s.reserved_2);
    const int form = s.section_form >= 0 && s.section_form < 5 ? s.section_form : 0;
    const int seiten = s.tapered ? 2 : 1;
    for (int e = 0; e < seiten; ++e) {
      const double* werte = e ? s.form_end : s.form_start;
      for (int k = 0; k < FORM_WERTE[form]; ++k) std::fprintf(f, " %f", werte[k]);
      std::fputs(" /\n", f);
    }
    for (int e = 0; e < seiten; ++e) {
      for (int k = 0; k < FORM_NULLEN[form]; ++k) std::fputs(" 0", f);
      std::fputs(" /\n", f);
    }
  }
}

// The option record of a concrete bar: the wall's for the stem, the base
// slab's for toe and heel, a default one (to be freed) for any other. The
// project's member-design word decides whether stem (bit 0) and base slab
// (bit 1) are designed; their records follow it, so that the engine designs
// exactly the members the word names.
STBEM_DATA* Optionen(WSM_Projekt* p, int id, STBEM_DATA** eigener) {
  if (id == BAR_STIEL) return Set_Stbem_Active(p->Stbem_Wand, p->Bemessung_Bauteile & 1);
  if (id == BAR_SPORN || id == BAR_FERSE) return Set_Stbem_Active(p->Stbem_Sohlplatte, (p->Bemessung_Bauteile >> 1) & 1);
  *eigener = Create_Stbem_Data();
  return *eigener;
}

bool Bauteiloptionen(FILE* f, WSM_Projekt* p, const Frame_Model* m) {
  std::fprintf(f, "\nBEAMBEM_PROPS\n%d\n", m->beam_count);
  for (int i = 0; i < m->beam_count; ++i) {
    const Frame_Beam& s = m->beams[i];
    const bool beton = s.section_kind == FRAME_QUERSCHNITT_BETON;
    std::fprintf(f, "%d %d %d %d %d %d %f %f %f\n", s.id, s.from_node, s.to_node, s.section_kind,
                 beton ? s.section_form : -1, s.tapered, s.reserved_d[0], s.reserved_d[1], s.length);
    if (!beton) {
      std::fputs("  0 0 0\n  0 0\n", f);
      continue;
    }
    STBEM_DATA* eigener = nullptr;
    STBEM_DATA* r = Optionen(p, s.id, &eigener);
    if (!r) {
      fehler = "Bemessungsoptionen eines Bauteils fehlen.";
      return false;
    }
    std::fputs("  2 20 0\n", f);
    const double h0 = s.form_start[0], b0 = s.form_start[1], h1 = s.form_end[0], b1 = s.form_end[1];
    std::fprintf(f,
                 "    %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n",
                 s.material, 3, 100.0 * p->Materialwichte, s.elastic_modulus, h0, b0, h0, 1.0, 1.0, 1.0, 15.0, 15.0, 15.0,
                 h1, b1, h0, 1.0, 1.0, 1.0, 15.0, 15.0, 15.0);
    Set_Stbem_Code_Family(2);
    // A failed write stays in the stream's error flag; the commit of the
    // engine input checks it.
    (void)Write_Stbem_Beambem_Props(f, r, 3, 0.0, 0.0, 0);
    Free_Stbem_Data(eigener);
  }
  return true;
}

bool Ist_Geotechnik(const Nachweis* n) { return n->check_type >= 400 && n->check_type <= 499; }

int Bemessungskombinationen(const Nachweisgruppe* liste) {
  int n = 0;
  for (int i = 0; i < Count_Nachweise(liste); ++i) {
    const Nachweis* nw = Get_Nachweis(liste, i);
    if (nw && !Ist_Geotechnik(nw)) n += Count_Nachweis_Generated_Lastkollektive(nw);
  }
  return n;
}

void Nachweise(FILE* f, const Bild& b) {
  const Nachweisgruppe* liste = b.liste;
  const Frame_Model* m = b.m;
  std::fputs("\n#NACHWEISE\n", f);
  const int betonstaebe = Anzahl_Betonstaebe(m);
  int bild = 0;
  for (int i = 0; i < Count_Nachweise(liste); ++i) {
    const Nachweis* nw = Get_Nachweis(liste, i);
    if (!nw || Ist_Geotechnik(nw)) continue;
    const int gruppen = Count_LastkollektivGruppen(nw);
    std::fprintf(f, " %d %d %d %d %d '%s' %d /\n", nw->header.id, nw->check_type, 0, 0, betonstaebe,
                 nw->header.name ? nw->header.name : "", gruppen);
    std::fputs(" /\n", f);
    for (int k = 0; nw->data && k < nw->data->n_ints; ++k) std::fprintf(f, " %d", nw->data->ints[k]);
    std::fputs(" /\n", f);
    for (int g = 0; g < gruppen; ++g) {
      LastkollektivGruppe* gr = Get_LastkollektivGruppe(nw, g);
      const int anzahl = Count_Gruppe_Lastkollektive(gr);
      const char* name = gr && gr->header.name && gr->header.name[0] ? gr->header.name : " ";
      std::fprintf(f, "%u %d %d '%s' /\n%d /\n", gr ? static_cast<unsigned>(gr->header.id) & 0xFFFFu : 0u, 0, 0,
                   name, anzahl);
      for (int l = 1; l <= anzahl; ++l) {
        const Lastkollektiv* lk = Get_Gruppe_Lastkollektiv(gr, l - 1);
        const int flags = lk ? lk->header.type : 0;
        const int code = (flags & COMBI_TYPE6 ? 256 : 0) | (flags & COMBI_TYPE7 ? 512 : 0);
        ++bild;
        std::fprintf(f, "    %d %d %d '%s' /\n", bild, code, 1, Name(b, bild).c_str());
        std::fprintf(f, "        %d %f %f /\n", bild, 1.0, 1.0);
      }
    }
    for (int k = 0; k < m->beam_count; ++k)
      if (m->beams[k].section_kind == FRAME_QUERSCHNITT_BETON) std::fprintf(f, "    %d %d /\n", m->beams[k].id, 2);
  }
  std::fputs(" 0 /\n", f);
}

// The engine designs the members for the bending design of DIN 1045
// (7.88), DIN 1045-1, DIN Fachbericht 102 and Eurocode 2; the other
// reinforced-concrete checks it superposes without a design.
bool Vom_Rechenkern_Bemessen(int check_type) {
  return check_type == 1 || check_type == 31 || check_type == 41 || check_type == 61 || check_type == 91;
}

Bild Bild_Von(const Rahmen_Lauf& lauf) {
  Bild b = {};
  b.p = lauf.projekt;
  b.m = lauf.rahmen ? &*lauf.rahmen : nullptr;
  b.liste = lauf.nachweise;
  b.n = b.liste ? Bemessungskombinationen(b.liste) : 0;
  b.gamma = b.p->Materialwichte;
  std::copy(lauf.umriss_y, lauf.umriss_y + 8, b.Y);
  std::copy(lauf.umriss_z, lauf.umriss_z + 8, b.Z);
  const Frame_Node* fuss = Knoten(b.m, 2);
  const Frame_Node* kopf = Knoten(b.m, 3);
  if (fuss && kopf) {
    b.dy = kopf->y - fuss->y;
    b.dz = kopf->z - fuss->z;
    b.alpha = std::atan2(fuss->y - kopf->y, fuss->z - kopf->z);
  }
  b.hoehe = -b.dz;
  return b;
}

// The load records of all load pictures, counted as Lastbilder writes them.
long Lastbild_Saetze(const Bild& b) {
  Satz n;
  Stiellasten(b, n, false);
  Stiellasten(b, n, true);
  Gleichlasten(b, n);
  Trapezlasten(b, n);
  Eigengewicht(b, n);
  return n.anzahl();
}

// The result sets the print selection offers without choosing them: a load
// picture whose load records repeat those of an earlier one (its results
// are the same), and every combination group of a check the engine does not
// design. A group whose number a designed check's group also has is left
// out: the print selection tells result sets of one category by number.
std::vector<Druckauswahl_Posten> Nicht_Gewaehlt(const Bild& b) {
  const Nachweisgruppe* liste = b.liste;
  std::vector<Druckauswahl_Posten> posten;
  // Each sub-block's records by picture, closed by a mark per block, so
  // that records of different blocks never compare equal.
  std::map<int, std::string> je_bild;
  auto block = [&](auto schreiber) {
    Satz s(&je_bild);
    schreiber(b, s);
    for (int c = 1; c <= b.n; ++c) je_bild[c] += '|';
  };
  block([](const Bild& x, Satz& s) { Stiellasten(x, s, false); });
  block([](const Bild& x, Satz& s) { Stiellasten(x, s, true); });
  block(Gleichlasten);
  block(Trapezlasten);
  block(Eigengewicht);
  std::map<std::string, int> erstes;
  for (int c = 1; c <= b.n; ++c) {
    const auto [bild, neu] = erstes.emplace(je_bild[c], c);
    if (!neu)
      posten.push_back({DRUCKAUSWAHL_LASTBILDER, c, Name(b, c) + " wie Lastbild " + std::to_string(bild->second)});
  }
  if (!liste) return posten;
  std::vector<int> bemessen;
  for (int i = 0; i < Count_Nachweise(liste); ++i) {
    const Nachweis* nw = Get_Nachweis(liste, i);
    if (!nw || Ist_Geotechnik(nw) || !Vom_Rechenkern_Bemessen(nw->check_type)) continue;
    for (int g = 0; g < Count_LastkollektivGruppen(nw); ++g)
      if (const LastkollektivGruppe* gr = Get_LastkollektivGruppe(nw, g)) bemessen.push_back(gr->header.id);
  }
  for (int i = 0; i < Count_Nachweise(liste); ++i) {
    const Nachweis* nw = Get_Nachweis(liste, i);
    if (!nw || Ist_Geotechnik(nw) || Vom_Rechenkern_Bemessen(nw->check_type)) continue;
    for (int g = 0; g < Count_LastkollektivGruppen(nw); ++g) {
      const LastkollektivGruppe* gr = Get_LastkollektivGruppe(nw, g);
      if (!gr || gr->header.id <= 0 || std::count(bemessen.begin(), bemessen.end(), gr->header.id)) continue;
      const bool schon = std::any_of(posten.begin(), posten.end(), [&](const Druckauswahl_Posten& p) {
        return p.kategorie == DRUCKAUSWAHL_EXTREMWERTE && p.nummer == gr->header.id;
      });
      if (schon) continue;
      const std::string pruefung = nw->header.name ? nw->header.name : "";
      const std::string gruppe = gr->header.name ? gr->header.name : "";
      posten.push_back({DRUCKAUSWAHL_EXTREMWERTE, gr->header.id, "Extremwerte: " + pruefung + ": " + gruppe});
    }
  }
  return posten;
}

// The counts the engine takes, checked before anything is written; false
// with the cause in `fehler`.
bool In_Grenzen(const Bild& b) {
  char text[200];
  const long lasten = Lastbild_Saetze(b);
  const int punkte = Anzahl_Detailnachweispunkte(2);
  if (b.n > ENGINE_MAX_LASTBILDER) {
    std::snprintf(text, sizeof text, "Es ergeben sich %d Lastkombinationen; die Rechnung nimmt höchstens %d.", b.n,
                  ENGINE_MAX_LASTBILDER);
  } else if (lasten > ENGINE_MAX_STABLASTEN) {
    std::snprintf(text, sizeof text, "Die Lastbilder ergeben %ld Stablasten; die Rechnung nimmt höchstens %d.",
                  lasten, ENGINE_MAX_STABLASTEN);
  } else if (punkte > ENGINE_MAX_DETAILPUNKTE) {
    std::snprintf(text, sizeof text, "Es sind %d Detailnachweispunkte definiert; die Rechnung nimmt höchstens %d.",
                  punkte, ENGINE_MAX_DETAILPUNKTE);
  } else {
    return true;
  }
  fehler = text;
  return false;
}

bool Schreiben(FILE* f, const Bild& b) {
  WSM_Projekt* p = b.p;
  const Frame_Model* m = b.m;
  const Nachweisgruppe* liste = b.liste;
  std::fputs("\nPROG-ID\n 7Q-ROFA\n V1.0\n", f);
  std::fprintf(f, "\nGLOBALS\n %d %d %f %f /\n", 0, 20, 0.001, 0.1);
  std::fprintf(f, "\nNODES\n%d /\n", m->node_count);
  for (int i = 0; i < m->node_count; ++i) {
    const Frame_Node& k = m->nodes[i];
    std::fprintf(f, "%d %f %f  %f %f %f /\n", k.id, k.y, k.z, k.horizontal_support, k.support_2, k.support_3);
  }
  Staebe(f, m);
  Lastbilder(f, b);
  if (m->group_count > 0) {
    std::fprintf(f, "\nGROUPS /\n%d /\n", m->group_count);
    for (int g = 0; g < m->group_count && g < FRAME_GRUPPEN_MAX; ++g) {
      const Frame_Beam_Group& gr = m->groups[g];
      std::fprintf(f, "%d %d 2 '%s' /\n", g + 1, gr.member_count, gr.name);
      for (int k = 0; k < gr.member_count && k < FRAME_GRUPPE_STAEBE; ++k) std::fprintf(f, "%d /\n", gr.members[k]);
    }
  }
  std::fputs("\nIMPERFEKTIONEN\n 0 /\n\n", f);
  bool zugfedern = false;
  for (int i = 0; i < m->beam_count; ++i) zugfedern = zugfedern || m->beams[i].tension_cutoff;
  const int zug = Bit_Test(p->Berechnungsschalter, 0) && zugfedern ? 1 : 0;
  std::fprintf(f, "\nITERA /\n %d %f %f %f %d %d %d /\n", 20, 0.001, 0.1, 10.0, 0, 0, zug);
  if (!Bauteiloptionen(f, p, m)) return false;
  (void)Write_Nachweispunkte_EIN(f, *m);  // a failed write: see the commit of the engine input
  std::fputs("\nEINWIRK\n 1 /\n 1 1 0 1 'Lastkombinationen' /\n", f);
  std::fprintf(f, "\nLOADCASES\n %d /\n", b.n);
  for (int c = 1; c <= b.n; ++c) std::fprintf(f, " %d 0 1 2 '%s' 0 /\n", c, Name(b, c).c_str());
  if (!liste) {
    fehler = "Es sind keine Nachweise vorhanden.";
    return false;
  }
  Nachweise(f, b);
  return true;
}

}  // namespace

const char* Frame_Engine_Input_Error() { return fehler.c_str(); }

int Write_Frame_Engine_Input(const Rahmen_Lauf& lauf) {
  fehler.clear();
  WSM_Projekt* p = lauf.projekt;
  if (!p) {
    fehler = "Es ist kein Projekt geladen.";
    return 0;
  }
  if (!lauf.rahmen) {
    fehler = "Das Rahmenmodell der Wand ist nicht aufgebaut.";
    return 0;
  }
  const Bild b = Bild_Von(lauf);
  Calc_Bemessung_Lastkollektive(p);
  if (!In_Grenzen(b)) return 0;
  // Both inputs are written beside the files of the last run and replace
  // them only when complete: an interrupted run leaves the last input whole.
  char pfad_ein[PREFIX_NAME_MAX + 1], pfad_zweite[PREFIX_NAME_MAX + 1];
  if (!Prefixed_Name(pfad_ein, ".EIN", sizeof pfad_ein) ||
      !Prefixed_Name(pfad_zweite, "BRESKA.EIN", sizeof pfad_zweite)) {
    fehler = "Die Eingabedatei der Berechnung kann nicht angelegt werden.";
    return 0;
  }
  rt::Save_Beside ein(pfad_ein), zweite(pfad_zweite);
  if (!ein.stream() || !zweite.stream()) {
    fehler = "Die Eingabedatei der Berechnung kann nicht angelegt werden.";
    return 0;
  }
  bool ok = Schreiben(ein.stream(), b);
  if (ok && !(ein.commit() && zweite.commit())) {
    fehler = "Die Eingabedatei der Berechnung kann nicht geschrieben werden.";
    ok = false;
  }
  if (ok) {
    fehler = Write_Projekt_Druckauswahl(Nicht_Gewaehlt(b));
    ok = fehler.empty();
  }
  return ok ? 1 : 0;
}
