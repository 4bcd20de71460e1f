/*
 * Draws one earth-pressure distribution as filled areas with outlines, value labels and signs.
 * Draw_Erddruck_Bild cuts the sections to the picture's depth range, scales them into Stueck
 * records and passes them, with the colours chosen by Stil_Von, to a Bild object. Bild::Zeichne
 * walks the sections in the given order, drawing areas, labels and the lines joining neighbours.
 * Value labels go through Wert, which records their depths; the later passes for block extremes
 * and kinks read those depths to stay clear of text already written.
 */
#include "stelvo/boden/erddruck_bild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/palette/colour.h"
#include "stelvo/core/output.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"
#include "stelvo/geometry/section.h"
#include "stelvo/lists/ioliplot.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

FILE *Strom() { return Oli_Graf_State()->stream; }

int Gepackt(int farbe) {
  int r, g, b;
  pxQCR(farbe, &r, &g, &b);
  return Oli_Graf_Pack_RGB(r, g, b);
}

void Linienfarbe(int farbe) { Oli_Graf_Set_Line_Colour(Gepackt(farbe)); }

// Both sign tests round to four decimals first, so 0.00004 is neither positive nor negative and
// counts as lying on the axis.
bool Positiv(double v) { return Round_To_Decimals(v, 4) > 0; }
bool Negativ(double v) { return Round_To_Decimals(v, 4) < 0; }

// Colours and fill patterns of one distribution.
struct Stil {
  int neg_aussen, neg_innen, pos_aussen, pos_innen;
  int muster_aussen, muster_innen;
};

// Builds the style in layers: defaults by ordinate kind, then the record's colours, then the
// patterns. Kinds 1, 2, 6 and 7 use one colour per sign whatever vorzeichen says; the other kinds
// are black unless vorzeichen is set.
Stil Stil_Von(const Erddruck_Ergebnis *r, int ordinate, int vorzeichen, int muster_aussen, int muster_innen) {
  Stil s;
  if (ordinate == 1 || ordinate == 2 || ordinate == 6 || ordinate == 7) {
    s.neg_aussen = s.neg_innen = Nearest_RGB_Color(166, 117, 68);
    s.pos_aussen = s.pos_innen = Nearest_RGB_Color(200, 80, 40);
  } else if (vorzeichen) {
    s.neg_aussen = Nearest_RGB_Color(255, 0, 0);
    s.neg_innen = Nearest_RGB_Color(255, 100, 100);
    s.pos_aussen = Nearest_RGB_Color(0, 0, 255);
    s.pos_innen = Nearest_RGB_Color(100, 100, 255);
  } else {
    s.neg_aussen = s.neg_innen = s.pos_aussen = s.pos_innen = BLACK_CI;
  }
  if (r) {
    // A negative override leaves the default in place, so colour index 0 can still be chosen.
    if (r->farbe_neg_aussen >= 0) s.neg_aussen = r->farbe_neg_aussen;
    if (r->farbe_neg_innen >= 0) s.neg_innen = r->farbe_neg_innen;
    if (r->farbe_pos_aussen >= 0) s.pos_aussen = r->farbe_pos_aussen;
    if (r->farbe_pos_innen >= 0) s.pos_innen = r->farbe_pos_innen;
  }
  // A negative pattern argument selects the default of the ordinate kind, for example 12 outside
  // and 11 inside for kind 2.
  if (muster_aussen >= 0)
    s.muster_aussen = muster_aussen;
  else
    s.muster_aussen = (ordinate == 0 || ordinate >= 8) ? 19 : ordinate == 2 ? 12 : 32;
  s.muster_innen = muster_innen >= 0 ? muster_innen : (ordinate == 3 || ordinate == 5) ? 29 : 11;
  return s;
}

// One section as drawn: depths cut to the picture, values times the factor.
struct Stueck {
  double zo, zu;
  // a belongs to the top depth zo and b to the bottom depth zu; the value runs linearly between
  // them.
  double a, b;    // selected ordinate
  double a2, b2;  // second set (e_v), or the first again
  bool luecke;    // a value is missing
  int mindest;
};

double Interpoliert(double zo, double zu, double a, double b, double z) {
  const double h = zu - zo;
  // A section without height has no slope to follow, so the top value is returned instead of
  // dividing by zero. Otherwise 10 at depth 2 and 20 at depth 4 give 15 at depth 3.
  if (Round_To_Decimals(h, 5) == 0) return a;
  return a + (b - a) * (z - zo) / h;
}

// A label already written: its depth.
struct Marke {
  double z;
};

// A boundary where the ordinate line bends: differenz is the loss of slope as measured on paper,
// wert the scaled ordinate at depth z.
struct Knick {
  double differenz, z, wert;
};

class Bild {
 public:
  Bild(double factor, int decimals, int vorzeichen, double leerwert, int ordinate,
       int side, double axis, double extent, double label_room, double text_size, double u, double d,
       const Erddruck_Diagramm *settings, const Stil &stil)
      : faktor_(factor), vorzeichen_(vorzeichen), leerwert_(leerwert), ordinate_(ordinate), seite_(side),
        achse_(axis), ausdehnung_(extent), u_(u), d_(d), ht_(text_size), einst_(settings), stil_(stil) {
    // The sign lets one formula serve both sides: with axis 0, extent 40 and label room 10 the
    // label column lies at -50 on the left and at 50 on the right.
    sd_ = side == 0 ? -1.0 : 1.0;
    t_ = d / 15.0;
    spalte_ = axis + sd_ * (extent + label_room);
    // The clamp bounds the length of the format, so it fits its 16 characters; two decimals give
    // "%.2f".
    std::snprintf(format_, sizeof format_, "%%.%df", std::clamp(decimals, 0, 15));
    hcode_ = side == 0 ? 3 : 1;
    tauschen_ = settings->richtung != 2;
    einfach_ = ordinate == 0 || ordinate == 3 || ordinate == 5;
    // The text size is a depth measure. Dividing by d gives centimetres and multiplying by u gives
    // ordinate units, so 0.5 with d = 1 and u = 20 becomes 10.
    radius_ = d > 0 ? text_size / d * u : 0;
  }

  void Zeichne(const std::vector<Stueck> &stuecke);

 private:
  double X(double v) const { return achse_ + sd_ * v; }
  // Unless richtung is 2, codes 0 and 2 change places; code 1 would stay as it is.
  int Code(int code) const { return tauschen_ ? 2 - code : code; }
  void Wert(double z, int code, double v) {
    // v is a scaled ordinate, so the division prints the value in its original unit. The factor
    // must not be zero; Draw_Erddruck_Bild returns early for factors that round to zero or less.
    Oli_Graf_Box_Printf(spalte_, z, code, hcode_, format_, v / faktor_);
    marken_.push_back({z});
  }
  // Horizontal line from the ordinate point to the label column.
  void Leitlinie(double z, double v) {
    double x = X(v);
    if (seite_ == 0) x = std::max(x, achse_);
    Oli_Graf_Line(x, z, spalte_, z);
  }
  void Kurze_Striche(double z, double v, double hoehe) {
    if (!(v > 0.1 * u_ * sd_) || !(hoehe > 0.1 * d_)) return;
    Oli_Graf_Line(achse_, z, achse_ + 0.1 * u_ * sd_, z + 0.05 * d_);
    Oli_Graf_Line(achse_, z, achse_ + 0.1 * u_ * sd_, z - 0.05 * d_);
  }
  void Flaechen(const Stueck &s);
  bool Teil(double zo, double zu, double vo, double vu, bool negativ, int muster, int fuellfarbe, int linienfarbe);
  void Pfeil(const Stueck &s);
  void Werte(const Stueck &s, const Stueck *vorher, bool letztes);
  void Verbindung(const Stueck &vorher, const Stueck &s);
  void Bloecke(const std::vector<Stueck> &stuecke);
  void Knicke();
  // Tells whether no recorded label lies closer to z than abstand; one exactly at that distance
  // does not count as a conflict.
  bool Frei(double z, double abstand) const {
    for (const Marke &m : marken_)
      if (std::fabs(m.z - z) < abstand) return false;
    return true;
  }

  double faktor_;
  int vorzeichen_;
  double leerwert_;
  int ordinate_, seite_;
  double achse_, ausdehnung_, u_, d_, ht_;
  const Erddruck_Diagramm *einst_;
  Stil stil_;
  double sd_ = 1, t_ = 0, spalte_ = 0, radius_ = 0;
  char format_[16] = "%.1f";
  int hcode_ = 1;
  bool tauschen_ = false, einfach_ = false;
  // Outline of the area Teil filled last, kept so that Flaechen can place the "M" at its centroid.
  std::vector<double> letztes_polygon_x_, letztes_polygon_y_;
  std::vector<Marke> marken_;
  std::vector<Knick> knicke_;
  // Depth of the first label in the picture; Knicke keeps its labels a minimum distance below it.
  double z_erste_marke_ = 0;
  const Stueck *knick_oben_ = nullptr;  // last section of non-zero height above the boundary
};

// The part of the ordinate line (zo, vo)-(zu, vu) on one side of the axis,
// filled between the axis and the line and followed by its ordinate line.
// False when the line has no part on that side.
bool Bild::Teil(double zo, double zu, double vo, double vu, bool negativ, int muster, int fuellfarbe,
                int linienfarbe) {
  auto auf_seite = [&](double v) { return negativ ? Negativ(v) : Positiv(v); };
  const bool oben = auf_seite(vo), unten = auf_seite(vu);
  if (!oben && !unten) return false;
  std::vector<double> x, y;
  double lx1, ly1, lx2, ly2;
  // With both ends on this side the area is a trapezoid between the axis and the line.
  if (oben && unten) {
    x = {achse_, X(vo), X(vu), achse_};
    y = {zo, zo, zu, zu};
    lx1 = X(vo), ly1 = zo, lx2 = X(vu), ly2 = zu;
  } else {
    // The line crosses the axis (or ends on it) inside the section.
    const double zc = zo + (zu - zo) * vo / (vo - vu);
    // Only the triangle up to the crossing depth zc belongs to this side. From 10 at depth 0 to
    // -30 at depth 4 the crossing is at 4 * 10 / 40 = 1. The divisor cannot be zero, because the
    // two ends round to different sides of the sign test.
    if (oben) {
      x = {achse_, X(vo), achse_};
      y = {zo, zo, zc};
      lx1 = X(vo), ly1 = zo, lx2 = achse_, ly2 = zc;
    } else {
      x = {achse_, X(vu), achse_};
      y = {zc, zu, zu};
      lx1 = achse_, ly1 = zc, lx2 = X(vu), ly2 = zu;
    }
  }
  Oli_Graf_Fill_Pattern(muster);
  Oli_Graf_Set_Fill_Colour(Gepackt(fuellfarbe));
  Oli_Graf_Fill_Polygon(static_cast<int>(x.size()), x.data(), y.data());
  Linienfarbe(linienfarbe);
  Oli_Graf_Line(lx1, ly1, lx2, ly2);
  letztes_polygon_x_ = x;
  letztes_polygon_y_ = y;
  return true;
}

void Bild::Flaechen(const Stueck &s) {
  // The two sets are sorted at each end separately. On the negative side the lower values lie
  // farther from the axis, on the positive side the higher ones, so lo and hi swap their outer and
  // inner roles between the calls below.
  const double lo_o = std::min(s.a, s.a2), lo_u = std::min(s.b, s.b2);
  const double hi_o = std::max(s.a, s.a2), hi_u = std::max(s.b, s.b2);
  Oli_Graf_Group_Begin();
  bool gefuellt = false;
  // On each side the outer area comes before the inner one, which is drawn on top of it. Without a
  // second set both calls cover the same area, giving it both patterns.
  gefuellt |= Teil(s.zo, s.zu, lo_o, lo_u, true, stil_.muster_aussen, stil_.neg_aussen, stil_.neg_aussen);
  gefuellt |= Teil(s.zo, s.zu, hi_o, hi_u, true, stil_.muster_innen, stil_.neg_innen, stil_.neg_aussen);
  gefuellt |= Teil(s.zo, s.zu, hi_o, hi_u, false, stil_.muster_aussen, stil_.pos_aussen, stil_.pos_aussen);
  gefuellt |= Teil(s.zo, s.zu, lo_o, lo_u, false, stil_.muster_innen, stil_.pos_innen, stil_.pos_aussen);
  Oli_Graf_Group_End();
  Linienfarbe(BLACK_CI);
  // The "M" goes to the last area filled, so to the positive side when the section has values on
  // both. A section whose ordinates all round to zero has no area and gets no mark.
  if (s.mindest && gefuellt) {
    double cx, cy;
    Polygon_Centroid(static_cast<int>(letztes_polygon_x_.size()), letztes_polygon_x_.data(),
                     letztes_polygon_y_.data(), &cx, &cy);
    Fprintf_If_Open(Strom(), " 7 %d\n", 3);
    Oli_Graf_Box_Text(cx, cy, "M");
    Set_Erddruck_Mindestmarke();
  }
}

// The e_v arrow beside the axis, on the side away from the values.
void Bild::Pfeil(const Stueck &s) {
  if (!(s.zu - s.zo > 0.2 * d_)) return;
  const double x = achse_ - sd_ * 0.1 * u_;
  // The shaft stops 0.05 cm short of both section ends: with d = 1 a section from 2 to 5 gets a
  // shaft from 2.05 to 4.95.
  const double z1 = s.zo + 0.05 * d_, z2 = s.zu - 0.05 * d_;
  Oli_Graf_Line(x, z1, x, z2);
  // The bottom ordinate alone sets the direction; zero counts as downwards.
  const bool nach_unten = s.b >= 0;
  const double spitze = nach_unten ? z2 : z1;
  const double zurueck = nach_unten ? spitze - 0.15 * d_ : spitze + 0.15 * d_;
  Oli_Graf_Line(x, spitze, x - 0.05 * u_, zurueck);
  Oli_Graf_Line(x, spitze, x + 0.05 * u_, zurueck);
}

// Labels of one section. `vorher` is the previous drawn section (null for
// the first one and after a gap); `letztes` ends a run of drawn sections.
void Bild::Werte(const Stueck &s, const Stueck *vorher, bool letztes) {
  const double hoehe = s.zu - s.zo;
  if (!einfach_) {
    // Kinds that are not plain carry both labels inside the section, so it must have room for
    // them. With t_ = 0.1 and ht_ = 0.3 labels need more than 0.5 of height, and above 0.8 the
    // codes no longer depend on which value is larger.
    if (!(hoehe > 2 * t_ + ht_)) return;
    const bool hoch = hoehe > 2 * (t_ + ht_);
    Wert(s.zo + t_, (s.a > s.b || hoch) ? 0 : 2, s.a);
    Wert(s.zu - t_, (s.b > s.a || hoch) ? 2 : 0, s.b);
    return;
  }
  const bool null_hoehe = Round_To_Decimals(hoehe, 5) == 0;
  // A step counts as a jump only if it survives rounding to two decimals and exceeds 5 percent of
  // the extent: for an extent of 100 a step of 4 is passed over and one of 6 is labelled.
  auto sprung = [&](double oben, double unten) {
    return Round_To_Decimals(unten - oben, 2) != 0 && std::fabs(unten - oben) > 0.05 * ausdehnung_;
  };
  if (!vorher) {
    Wert(s.zo, Code(0), s.a);
    // A later run after a gap also starts here, but by then marken_ holds more than one entry and
    // the first depth is kept.
    if (marken_.size() == 1) z_erste_marke_ = s.zo;
  } else if (vorher && sprung(vorher->b, s.a)) {
    // Both values of the jump are written at the same depth and told apart by their codes. On the
    // right side the leader starts at the smaller value and so runs along the step too.
    Wert(s.zo, 2, vorher->b);
    Wert(s.zo, 0, s.a);
    Leitlinie(s.zo, std::min(sd_ * vorher->b, sd_ * s.a) * sd_);
  } else if (vorher && knick_oben_ && !null_hoehe) {
    // A boundary without jump: a kink candidate when the line bends towards
    // the axis below it.
    const Stueck &o = *knick_oben_;
    // Dividing by u_ and d_ turns the slopes into centimetres per centimetre, which gives the
    // threshold in Knicke the same meaning at any scale. With u = 20 and d = 1, a rise of 40 over
    // 2 has slope 1 and a fall of 20 over 2 has slope -0.5, a bend of 1.5.
    const double steigung_oben = ((o.b - o.a) / u_) / ((o.zu - o.zo) / d_);
    const double steigung_unten = ((s.b - s.a) / u_) / (hoehe / d_);
    if (std::fabs(s.a) / faktor_ > 0.1 * ausdehnung_ / faktor_ && steigung_unten < steigung_oben)
      knicke_.push_back({steigung_oben - steigung_unten, s.zo, s.a});
  }
  // A section without height can hold a jump of its own. Its two labels are moved apart by t_ / 2
  // + ht_ above and below the depth.
  if (null_hoehe && sprung(s.a, s.b)) {
    const double versatz = t_ / 2 + ht_;
    Wert(s.zo - versatz, 0, s.a);
    Wert(s.zo + versatz, 2, s.b);
    Leitlinie(s.zo, std::min(sd_ * s.a, sd_ * s.b) * sd_);
  }
  if (letztes) Wert(s.zu, Code(2), s.b);
  // Sections without height are passed over here, since their slope would divide by zero. The
  // pointer refers to an element of the caller's vector, which must not change while drawing.
  if (!null_hoehe) knick_oben_ = &s;
}

// The line from the previous section's bottom point to this section's top
// point, in the outer colour of each point's sign, split at the axis.
void Bild::Verbindung(const Stueck &v, const Stueck &s) {
  auto linie = [&](double z1, double w1, double z2, double w2) {
    // Two points that coincide after rounding need no line.
    if (Round_To_Decimals(z1 - z2, 4) == 0 && Round_To_Decimals(w1 - w2, 4) == 0) return;
    if ((Negativ(w1) && Positiv(w2)) || (Positiv(w1) && Negativ(w2))) {
      // Where both sections meet at one depth, z1 equals z2 and the split falls on that same
      // depth, so only the colour changes at the axis.
      const double zc = z1 + (z2 - z1) * w1 / (w1 - w2);
      Linienfarbe(Negativ(w1) ? stil_.neg_aussen : stil_.pos_aussen);
      Oli_Graf_Line(X(w1), z1, achse_, zc);
      Linienfarbe(Negativ(w2) ? stil_.neg_aussen : stil_.pos_aussen);
      Oli_Graf_Line(achse_, zc, X(w2), z2);
      return;
    }
    Linienfarbe(Negativ(w1) || Negativ(w2) ? stil_.neg_aussen : stil_.pos_aussen);
    Oli_Graf_Line(X(w1), z1, X(w2), z2);
  };
  linie(v.zu, v.b, s.zo, s.a);
  // The second set only where both points lie on one side of the axis.
  const bool gleich = !((Negativ(v.b2) && Positiv(s.a2)) || (Positiv(v.b2) && Negativ(s.a2)));
  // The second line is left out when it would repeat the first.
  if (gleich && (Round_To_Decimals(v.b2 - v.b, 4) != 0 || Round_To_Decimals(s.a2 - s.a, 4) != 0))
    linie(v.zu, v.b2, s.zo, s.a2);
  Linienfarbe(BLACK_CI);
}

// Blocks between the zero crossings of the ordinate line: the extreme value
// of each is labelled, and with vorzeichen a circled sign stands inside.
void Bild::Bloecke(const std::vector<Stueck> &stuecke) {
  struct Block {
    double z_anfang, z_ende;
    // The extreme start values mean that no point of that sign has been seen yet.
    double max = -1e300, z_max = 0, min = 1e300, z_min = 0;
  };
  std::vector<Block> bloecke;
  auto punkt = [](Block &b, double z, double v) {
    // Zero counts as a maximum candidate, so a block of zeros still has a value to label.
    if (v >= 0 && v > b.max) b.max = v, b.z_max = z;
    if (v < 0 && v < b.min) b.min = v, b.z_min = z;
  };
  for (const Stueck &s : stuecke) {
    if (s.luecke) continue;
    if (bloecke.empty()) bloecke.push_back({s.zo, s.zo});
    Block *b = &bloecke.back();
    punkt(*b, s.zo, s.a);
    // Only a change of sign within a section starts a new block: from 10 at depth 2 to -30 at
    // depth 6 the cut is at 3. A change at a boundary does not, nor does a gap, so one block can
    // hold both signs.
    if ((Positiv(s.a) && Negativ(s.b)) || (Negativ(s.a) && Positiv(s.b))) {
      const double zc = s.zo + (s.zu - s.zo) * s.a / (s.a - s.b);
      b->z_ende = zc;
      bloecke.push_back({zc, zc});
      b = &bloecke.back();
    }
    punkt(*b, s.zu, s.b);
    b->z_ende = s.zu;
  }
  for (const Block &b : bloecke) {
    const bool hat_max = b.max > -1e300, hat_min = b.min < 1e300;
    if (!hat_max && !hat_min) continue;
    // With both signs in a block the larger magnitude wins, and a tie goes to the positive value.
    const bool negativ = hat_min && (!hat_max || -b.min > b.max);
    const double wert = negativ ? b.min : b.max, z = negativ ? b.z_min : b.z_max;
    // An extreme whose depth already has a label, within rounding to one decimal, is not written
    // again.
    bool belegt = false;
    for (const Marke &m : marken_)
      if (Round_To_Decimals(m.z - z, 1) == 0) belegt = true;
    if (!belegt) {
      Wert(z, Code(negativ ? 0 : 2), wert);
      Leitlinie(z, wert);
    }
    if (!vorzeichen_) continue;
    // The same test guards Oli_Graf_Marker_60 at the end of the loop body; an early exit added in
    // between would leave that call out.
    if (vorzeichen_ != 2) {
      Oli_Graf_Marker_61();
      Oli_Graf_Marker_59();
    }
    // The sign stands at half the block's height, and summe becomes the ordinate there. Intervals
    // are open at the bottom except for the last section, so a middle at depth 2 between sections
    // 0 to 2 and 2 to 4 is counted once. In a gap the sum stays zero.
    const double zm = (b.z_anfang + b.z_ende) / 2;
    double summe = 0;
    for (size_t i = 0; i < stuecke.size(); ++i) {
      const Stueck &s = stuecke[i];
      const bool letzter = i + 1 == stuecke.size();
      if (s.luecke || Round_To_Decimals(s.zu - s.zo, 5) == 0) continue;
      if (zm >= s.zo && (zm < s.zu || (letzter && zm <= s.zu))) summe += Interpoliert(s.zo, s.zu, s.a, s.b, zm);
    }
    // The sign is drawn only where the ordinate exceeds the radius, and it stands halfway between
    // axis and line.
    if (std::fabs(summe) > radius_) {
      const double x = X(summe / 2);
      Oli_Graf_Group_Begin();
      Oli_Graf_Fill_Empty();
      // Round forms keep the marker a circle on paper when the two scales differ.
      Oli_Graf_Round_Filled_Circle(x, zm, 2 * radius_);
      Oli_Graf_Round_Arc(x, zm, 2 * radius_, 0.0, 360.0);
      Oli_Graf_Box_Text(x, zm, wert > 0 ? "+" : "-");
      Oli_Graf_Group_End();
    }
    if (vorzeichen_ != 2) Oli_Graf_Marker_60();
  }
}

// The kinks with the largest bends, away from the labels already written.
void Bild::Knicke() {
  // The stable sort keeps equal bends in the order in which they were found.
  std::stable_sort(knicke_.begin(), knicke_.end(),
                   [](const Knick &a, const Knick &b) { return a.differenz > b.differenz; });
  // About a third of the candidates is labelled, at most three: one candidate gives 0, two give 1,
  // five give 2 and ten give 3.
  const int hoechstens = std::min(3, static_cast<int>(std::lround(0.33 * static_cast<double>(knicke_.size()))));
  int geschrieben = 0;
  for (const Knick &k : knicke_) {
    // The list is sorted by falling bend, so the first one below 0.5 ends the search.
    if (geschrieben >= hoechstens || k.differenz < 0.5) break;
    if (k.z - z_erste_marke_ < ht_ + 2 * t_ + ht_) continue;
    if (!Frei(k.z, 2 * t_ + ht_)) continue;
    // Wert records this depth as well, so the next kinks also keep clear of it.
    Wert(k.z, Code(2), k.wert);
    Leitlinie(k.z, k.wert);
    ++geschrieben;
  }
}

void Bild::Zeichne(const std::vector<Stueck> &stuecke) {
  const Stueck *vorher = nullptr;
  const Stueck *letztes_gezeichnet = nullptr;
  for (size_t i = 0; i < stuecke.size(); ++i) {
    const Stueck &s = stuecke[i];
    const double hoehe = s.zu - s.zo;
    if (s.luecke) {
      // About three bolts per centimetre of height, plus one at the bottom: a gap of 2 cm gets
      // seven. The lower limit of one avoids dividing by zero for a gap without height.
      const int schritte = std::max(1, static_cast<int>(std::lround(3 * hoehe / d_)));
      for (int k = 0; k < schritte; ++k) Draw_Blitz_Symbol(seite_, achse_, s.zo + k * hoehe / schritte, u_, d_);
      Draw_Blitz_Symbol(seite_, achse_, s.zu, u_, d_);
      // After a gap the next section counts as the first of a run: it gets a top label but no
      // connecting line and no kink test.
      vorher = nullptr;
      knick_oben_ = nullptr;
      continue;
    }
    Flaechen(s);
    // Plain kinds need this leader only at the start of a run, since Werte draws one at each jump.
    if (!vorher || !einfach_) Leitlinie(s.zo, s.a);
    if (ordinate_ == 1 || ordinate_ == 4 || ordinate_ == 6 || ordinate_ == 7) Kurze_Striche(s.zo, s.a, hoehe);
    if (ordinate_ == 2) Pfeil(s);
    // A run of drawn sections ends before a gap and at the last section.
    const bool letztes = i + 1 == stuecke.size() || stuecke[i + 1].luecke;
    Werte(s, vorher, letztes);
    if (vorher) Verbindung(*vorher, s);
    vorher = &s;
    letztes_gezeichnet = &s;
  }
  if (!letztes_gezeichnet) return;
  const Stueck &l = *letztes_gezeichnet;
  Leitlinie(l.zu, l.b);
  if (ordinate_ == 1 || ordinate_ == 7) Kurze_Striche(l.zu, l.b, l.zu - l.zo);
  if (!einfach_) return;
  // The extremes come first because both passes test against the recorded labels; kinks give way
  // to them.
  Bloecke(stuecke);
  Knicke();
}

}  // namespace

void Erddruck_Bild_Ordinaten(const Erddruck_Abschnitt *a, int ordinate, double leerwert, double *oben,
                             double *unten) {
  switch (ordinate) {
    case 2: *oben = a->e_v_oben, *unten = a->e_v_unten; break;
    case 4: *oben = a->e_w_oben, *unten = a->e_w_unten; break;
    case 6: *oben = a->e_c_oben, *unten = a->e_c_unten; break;
    // Each end is tested before subtracting, because the missing-value number would otherwise
    // enter the difference as if it were a pressure. With e_h = 30 and e_c = 12 the result is 18.
    case 7:
      *oben = (a->e_h_oben == leerwert || a->e_c_oben == leerwert) ? leerwert : a->e_h_oben - a->e_c_oben;
      *unten = (a->e_h_unten == leerwert || a->e_c_unten == leerwert) ? leerwert : a->e_h_unten - a->e_c_unten;
      break;
    default: *oben = a->e_h_oben, *unten = a->e_h_unten; break;
  }
}

void Draw_Erddruck_Bild(const Erddruck_Ergebnis *record, int n, const Erddruck_Abschnitt *sections, double factor,
                        int decimals, int muster_aussen, int muster_innen, int vorzeichen, double leerwert,
                        int ordinate, int mit_e_v, int side, double axis, double extent, double label_room,
                        double text_size, double u, double d, const Erddruck_Diagramm *settings) {
  // Besides empty input this turns away factors that round to zero at three decimals, such as
  // 0.0004, since the labels divide by the factor.
  if (Round_To_Decimals(factor, 3) <= 0 || n < 1 || !sections || !settings) return;
  const bool zweiter_satz = mit_e_v || ordinate == 5;
  const double z_oben = settings->z_bild_oben, z_unten = settings->z_bild_unten;
  // The missing value stays unscaled, so that the equality tests below still recognise it.
  auto mal = [&](double v) { return v == leerwert ? v : v * factor; };
  std::vector<Stueck> stuecke;
  for (int i = 0; i < n; ++i) {
    const Erddruck_Abschnitt &a = sections[i];
    // A section that only touches the range is kept and ends up with no height.
    if (a.z_unten < z_oben || a.z_oben > z_unten) continue;
    Stueck s{};
    double o, un;
    Erddruck_Bild_Ordinaten(&a, ordinate, leerwert, &o, &un);
    // One missing end is enough to treat the whole section as a gap.
    s.luecke = o == leerwert || un == leerwert;
    s.a = mal(o), s.b = mal(un);
    s.a2 = zweiter_satz ? mal(a.e_v_oben) : s.a;
    s.b2 = zweiter_satz ? mal(a.e_v_unten) : s.b;
    // Without a complete e_v pair the second set falls back to the first, and the section is still
    // drawn.
    if (zweiter_satz && (s.a2 == leerwert || s.b2 == leerwert)) s.a2 = s.a, s.b2 = s.b;
    s.mindest = a.mindesterddruck;
    s.zo = a.z_oben, s.zu = a.z_unten;
    if (!s.luecke) {
      // Cut to the picture's depth range, the values interpolated at the cut.
      const Stueck roh = s;
      // For a section from 0 to 10 with values 0 to 100 and a picture from 2 to 5, the cut values
      // are 20 and 50.
      if (s.zo < z_oben) {
        s.a = Interpoliert(roh.zo, roh.zu, roh.a, roh.b, z_oben);
        s.a2 = Interpoliert(roh.zo, roh.zu, roh.a2, roh.b2, z_oben);
        s.zo = z_oben;
      }
      if (s.zu > z_unten) {
        s.b = Interpoliert(roh.zo, roh.zu, roh.a, roh.b, z_unten);
        s.b2 = Interpoliert(roh.zo, roh.zu, roh.a2, roh.b2, z_unten);
        s.zu = z_unten;
      }
    } else {
      // A gap has no values to interpolate, so only its depths are cut.
      s.zo = std::max(s.zo, z_oben), s.zu = std::min(s.zu, z_unten);
    }
    stuecke.push_back(s);
  }
  Bild bild(factor, decimals, vorzeichen, leerwert, ordinate, side, axis, extent, label_room, text_size, u, d,
            settings, Stil_Von(record, ordinate, vorzeichen, muster_aussen, muster_innen));
  // The vector is complete before drawing starts, because Bild keeps pointers to its elements.
  bild.Zeichne(stuecke);
}

void Draw_Blitz_Symbol(int turn, double x, double y, double x_unit, double y_unit) {
  double px[7] = {0, 10, 5, 11, 5, 0, 4};
  double py[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
  // The turn comes before the scaling: the two axis units may differ, and turning afterwards would
  // distort the bolt. Its first point is the origin and therefore stays at (x, y).
  Rotate_Points_To_Frame(px, py, 7, 0.0, 0.0, turn ? kPi / 2 : -kPi / 2, 1.0);
  for (int i = 0; i < 7; ++i) {
    // The factor 0.02 makes the outline's 20 units 0.4 cm long on paper.
    px[i] = x + px[i] * 0.02 * x_unit;
    py[i] = y + py[i] * 0.02 * y_unit;
  }
  Oli_Graf_Group_Begin();
  Oli_Graf_Fill_Pattern(0);
  Oli_Graf_Fill_Polygon(7, px, py);
  Oli_Graf_Polyline(7, px, py);
  Oli_Graf_Group_End();
}
