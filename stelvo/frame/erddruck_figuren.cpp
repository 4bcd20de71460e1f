// Earth-pressure figures of the result lists (see erddruck_figuren.h).
#include "stelvo/frame/erddruck_figuren.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/output.h"
#include "stelvo/wall/wall_outline.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"

namespace {

constexpr double STREIFEN = 18.0;     // length of the strip (cm)
constexpr double HOEHE = 6.414;       // drawn height of the depth range
constexpr double UNTEN = 0.286;       // its offset from the block's edge
constexpr double DIAGRAMM = 5.0;      // width of the largest superposition diagram
// The least width of a diagram: one whose values are small beside the
// largest is drawn at its own scale, wide enough to read its block, its
// value axis and its values.
constexpr double DIAGRAMM_MIN = 2.5;
// The least distance of two ticks of a value axis: their values, written
// one above the other on the page, keep a gap.
constexpr double TEILUNG_MIN = 0.4;
constexpr double ABSTAND = 2.0;       // between two diagrams: the depths of the upper one and the title of the lower
constexpr double ACHSE = 0.3;         // a diagram's value axis beside the depth range
constexpr double TIEFENSCHRIFT = 0.176;  // height of the depth values
constexpr const char* EINHEITEN = "e [kN/m²], z [m]";
constexpr const char* WANDTITEL = "Wand und Bodenkörper";
constexpr double TITEL = 0.8;       // a title's distance beyond what it heads
constexpr double EINHEITEN_ZEILE = 0.45;  // the units' line below the title
constexpr double SPITZE = 0.08;     // the largest ordinate's value beside its point
constexpr double BLOCKTIEFE = 8.0;  // the block across the strip: what lies outside is cut

// The strips are drawn turned by a quarter turn (depth down the page); a
// text with the strip's own angle reads upright on the page.
constexpr double DREHUNG = -std::numbers::pi / 2.0;

// The wall figure's transform, kept for the depth lines drawn after it.
struct Transform {
  double x_from = 0.0, h = 1.0, v = 1.0;
  double X(double y) const { return x_from + h * (y - 30.0); }
  double Y(double z) const { return UNTEN + v * z; }
};

// The module's one record: the column the next strip goes into (0 left, 1
// right), the list position stored for the right column (-1 none) and the
// wall figure's transform.
struct Figuren_Zustand {
  int placement = 0;
  int position_slot = -1;
  Transform wand;
} zustand;

FILE* Block() { return Oli_Graf_State()->stream; }

void Polygon(int n, const double* x, const double* y, int muster) {
  if (n < 2) return;
  Oli_Graf_Fill_Pattern(muster);
  Oli_Graf_Polygon(n, x, y);
  Oli_Graf_Polyline(n, x, y);
}

// The range of the values together with 0, as the diagrams span it.
struct Spanne {
  double lo = 0.0, hi = 0.0, weite = 0.0;
};
Spanne Spanne_Von(std::vector<double>& values) {
  Spanne s;
  const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
  if (*mx - *mn < 1e-5) {
    const double v = values.front();
    s.weite = v > 0 ? v : -v;
    s.lo = std::min(0.0, v), s.hi = std::max(0.0, v);
    values.front() = values.back() = 0.0;
    return s;
  }
  s.lo = std::min(0.0, *mn);
  s.hi = std::max(0.0, *mx);
  s.weite = s.hi - s.lo;
  return s;
}

// Half the span brought into 1 .. 10 by powers of ten, cut to its leading
// digit and scaled back.
double Teilung(double weite) {
  const double halb = weite / 2.0;
  const double zehner = std::pow(10.0, std::floor(std::log10(halb)));
  return std::floor(halb / zehner) * zehner;
}

// The value axis of one diagram: a line over the diagram's own span beside
// the depth range (`oben` the strip ordinate of the highest level), so that
// diagrams one above the other never read as one axis, its ticks and values
// written left of it on the page.
void Werteskala(double x0, double h, double oben, const Spanne& s) {
  FILE* g = Block();
  const double achse = oben + ACHSE;
  Oli_Graf_Line(x0 + h * s.lo, achse, x0 + h * s.hi, achse);
  Oli_Graf_Set_Text_Angle(DREHUNG);
  Fprintf_If_Open(g, " 8 %d\n", 6);
  Fprintf_If_Open(g, " 13 %lf\n", 0.176);
  double schritt = Teilung(s.weite);
  if (!(schritt > 0.0) || !(h > 0.0)) return;
  // Ticks too close for their values take the next round step: 1, 2, 5.
  for (int k = 0; k < 30 && h * schritt < TEILUNG_MIN; ++k) {
    const double zehner = std::pow(10.0, std::floor(std::log10(schritt) + 1e-9));
    const double ziffer = std::round(schritt / zehner);
    schritt = (ziffer < 2.0 ? 2.0 : ziffer < 5.0 ? 5.0 : 10.0) * zehner;
  }
  const int stellen = schritt >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9));
  char format[16];
  std::snprintf(format, sizeof format, "%%.%dlf", stellen);
  auto marke = [&](double wert) {
    const double x = x0 + h * wert;
    Oli_Graf_Line(x, achse - 0.06, x, achse + 0.06);
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    Oli_Graf_Box_Printf(x, achse + 0.12, 4, 1, "%s", text);
  };
  for (int k = 0; k * schritt <= s.hi + 1e-9 && k < 100; ++k) marke(k * schritt);
  if (s.lo < 0.0)
    for (int k = 1; -k * schritt >= s.lo - 1e-9 && k < 100; ++k) marke(-k * schritt);
}

struct Umriss {
  double y[8], z[8];
  std::vector<double> by, bz;  // soil above the heel
  std::vector<double> ay, az;  // soil on the toe
};

// Sets the transform and, in mode 2, draws wall and soil with the two
// reference levels (the base's front bottom corner, the stem top) over the
// sketch's own extent and its title; answers the drawn width of the wall.
// The reference levels stop at the sketch: across the whole strip they
// would run through the titles and depth values of the diagrams, which
// carry their own depth lines.
double Draw_Wall_Figure(int mode, const Umriss& u, double x_from, double x_to, double streifen) {
  double zmin = *std::min_element(u.z, u.z + 8), zmax = *std::max_element(u.z, u.z + 8);
  for (double z : u.bz) zmin = std::min(zmin, z), zmax = std::max(zmax, z);
  const double d = zmax - zmin;
  if (d < 1e-5) return 0.0;
  const double breite = *std::max_element(u.y, u.y + 8) - *std::min_element(u.y, u.y + 8);
  zustand.wand.x_from = x_from;
  zustand.wand.v = HOEHE / d;
  zustand.wand.h = breite > 0.0 ? std::min((x_to - x_from) / breite, zustand.wand.v) : zustand.wand.v;
  if (std::fabs(streifen) < 1e-5 || mode != 2) return breite * zustand.wand.h;
  auto punkte = [&](const std::vector<double>& y, const std::vector<double>& z, std::vector<double>& px,
                    std::vector<double>& pz) {
    px.clear(), pz.clear();
    for (size_t i = 0; i < y.size(); ++i) px.push_back(zustand.wand.X(y[i])), pz.push_back(zustand.wand.Y(z[i]));
  };
  FILE* g = Block();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(g, " 6 %lf\n", 0.03);
  std::vector<double> px, pz;
  double x_min = 1e300, x_max = -1e300, y_oben = -1e300;  // the sketch's extent in the strip
  auto umfang = [&]() {
    for (double x : px) x_min = std::min(x_min, x), x_max = std::max(x_max, x);
    for (double y : pz) y_oben = std::max(y_oben, y);
  };
  punkte(u.by, u.bz, px, pz);
  Polygon(static_cast<int>(px.size()), px.data(), pz.data(), 2);
  umfang();
  punkte(u.ay, u.az, px, pz);
  Polygon(static_cast<int>(px.size()), px.data(), pz.data(), 2);
  umfang();
  punkte(std::vector<double>(u.y, u.y + 8), std::vector<double>(u.z, u.z + 8), px, pz);
  Polygon(8, px.data(), pz.data(), 19);
  umfang();
  Fprintf_If_Open(g, " 6 %lf\n", 0.013);
  Oli_Graf_Line(x_min, zustand.wand.Y(u.z[0]), x_max, zustand.wand.Y(u.z[0]));
  Oli_Graf_Line(x_min, zustand.wand.Y(u.z[3]), x_max, zustand.wand.Y(u.z[3]));
  Fprintf_If_Open(g, " 6 %lf\n", 0.007);
  Oli_Graf_Group_End();
  const int rechts = static_cast<int>(std::max_element(u.y, u.y + 8) - u.y);
  Oli_Graf_Set_Text_Angle(DREHUNG);
  Oli_Graf_Arrow_Mark(zustand.wand.X(u.y[rechts]), zustand.wand.Y(u.z[4]), 0.5, -std::numbers::pi / 2.0, "z");
  // Its title above it, as the diagrams have theirs.
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(g, " 7 %d\n", 7);
  Fprintf_If_Open(g, " 13 %lf\n", 0.22);
  Oli_Graf_Set_Text_Angle(DREHUNG);
  Oli_Graf_Box_Printf(x_max + TITEL, y_oben + ACHSE, 0, 3, "%s", WANDTITEL);
  Oli_Graf_Group_End();
  return breite * zustand.wand.h;
}

// The levels (cm) and horizontal ordinates of one case: top and bottom of
// every section; the air side with reversed signs.
struct Fall {
  const char* name;
  std::vector<double> ebenen, werte;
  std::vector<double> tiefen;  // the depth below the wall's top of each level (m)
};

std::vector<Fall> Faelle(const Erddruck_Lastfaelle* set, bool erdseite, double z0) {
  const int n = erdseite ? set->n_erde : set->n_luft;
  char** namen = erdseite ? set->namen_erde : set->namen_luft;
  Erddruck_Abschnitt** ab = erdseite ? set->abschnitte_erde : set->abschnitte_luft;
  const std::int32_t* anzahl = erdseite ? set->anzahl_abschnitte_erde : set->anzahl_abschnitte_luft;
  std::vector<Fall> faelle;
  for (int k = 0; k < n; ++k) {
    Fall f{namen && namen[k] ? namen[k] : "", {}, {}, {}};
    const int m = anzahl && ab && ab[k] ? anzahl[k] : 0;
    for (int i = 0; i < m; ++i) {
      const Erddruck_Abschnitt& a = ab[k][i];
      const double s = erdseite ? 1.0 : -1.0;
      f.ebenen.push_back(z0 - 100.0 * a.z_oben);
      f.werte.push_back(s * a.e_h_oben);
      f.tiefen.push_back(a.z_oben);
      f.ebenen.push_back(z0 - 100.0 * a.z_unten);
      f.werte.push_back(s * a.e_h_unten);
      f.tiefen.push_back(a.z_unten);
    }
    faelle.push_back(std::move(f));
  }
  return faelle;
}

double Skala(const Fall& f) {
  if (f.werte.empty()) return 0.0;
  std::vector<double> w = f.werte;
  return Ordinate_Scale(w, f.ebenen.front(), f.ebenen.back());
}

// The graphic blocks of the strip. The figures are laid out twice: a
// first pass only notes how far each block's strip is taken, so that the
// second, which writes, opens every block no longer than its content and
// the list goes on below the figures instead of on a new page.
class Streifen {
 public:
  Streifen(FILE* list, const Umriss& u, std::vector<double>* belegt, bool schreiben)
      : list_(list), umriss_(u), belegt_(*belegt), schreiben_(schreiben), placement_(zustand.placement) {}

  bool Schreibt() const { return schreiben_; }
  // The strip of the current block is taken up to `bis`.
  void Belegen(double bis) {
    if (!schreiben_) belegt_[block_] = std::max(belegt_[block_], bis);
  }
  void Oeffnen(double x1) {
    if (!schreiben_) {
      belegt_.push_back(0.0);
      laenge_ = x1;
      return;
    }
    laenge_ = block_ < belegt_.size() && belegt_[block_] > 0.0 ? std::min(x1, belegt_[block_]) : x1;
    if (placement_ == 0) links_ = laenge_;
    // The columns as wide as the page allows: the right one is drawn at
    // 0.85 of the size to end at the right margin.
    Oli_Set_Left_Margin(list_, placement_ == 0 ? 1.2 : 10.2);
    Oli_Advance_CM(list_, -0.8);
    if (placement_ == 0) {
      if (zustand.position_slot >= 0) Oli_Free_Position(zustand.position_slot);
      zustand.position_slot = Oli_Store_Position(list_);
    } else {
      Oli_Peek_Position(list_, zustand.position_slot);
    }
    Oli_Graf_Captions leer{};
    // 7 cm across for the depth range, one more for the value axes.
    Oli_Graf_Open(list_, 0.0, 0.0, laenge_, 8.0, 1.0, DREHUNG, &leer);
  }
  // Ends the block and opens the next one in the other column or on the
  // next page, with the wall's reference lines.
  void Weiter(double x1) {
    Schliessen();
    if (schreiben_) {
      if (placement_ == 1) {
        std::fputs("#NEWPAGE\n", list_);
        Oli_Set_Left_Margin(list_, 1.2);
      } else {
        Oli_Peek_Position(list_, zustand.position_slot);
        Oli_Advance_CM(list_, 1.2);
        Oli_Set_Left_Margin(list_, 10.0);
      }
    }
    placement_ = 1 - placement_;
    ++block_;
    Oeffnen(x1);
    Draw_Wall_Figure(1, umriss_, 0.0, 6.0, STREIFEN);
  }
  // The last block: a block in the right column ends above the left one's
  // foot (drawn at 0.85 of its size), so the list goes on below the taller.
  void Ende() {
    Schliessen();
    if (!schreiben_) return;
    zustand.placement = placement_;
    if (placement_ == 1) {
      Oli_Peek_Position(list_, zustand.position_slot);
      Oli_Advance_CM(list_, std::max(links_, 0.85 * laenge_) + 0.2);
    }
    Oli_Set_Left_Margin(list_, 0.0);
  }

 private:
  void Schliessen() {
    if (schreiben_) Fprintf_If_Open(list_, " -1\n");
  }
  FILE* list_;
  const Umriss& umriss_;
  std::vector<double>& belegt_;  // per block: how far its strip is taken
  bool schreiben_;
  int placement_;
  size_t block_ = 0;
  double laenge_ = 0.0, links_ = 0.0;  // the current block's length, the left column's
};

// The dashed depth lines of one diagram at its sections' levels, over the
// diagram's own width: lines across the whole strip would run through the
// titles and the depth values of the diagrams beside it.
void Tiefenlinien(const Fall& f, double x_from, double x_to, double level_min, double level_max) {
  const double bereich = level_max - level_min;
  if (bereich < 0.1) return;
  const double v = HOEHE / bereich;
  FILE* g = Block();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(g, " 6 %lf\n", 0.01);
  Fprintf_If_Open(g, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  for (double e : f.ebenen) Oli_Graf_Line(x_from, UNTEN + v * (e - level_min), x_to, UNTEN + v * (e - level_min));
  Fprintf_If_Open(g, " 38 %d %s %d\n", 0, " ", 0);
  Oli_Graf_Group_End();
}

// The depths (m) of a diagram's ordinates below the diagram (x_from its
// lower edge), each centred under its depth line and upright like the other
// texts; a depth that would touch one written before it in the row goes one
// row lower, and one that finds no room in three rows is left out.
void Tiefenwerte(const Fall& f, double x_from, double level_min, double level_max) {
  // A negative ordinate's value stands right below the diagram.
  const bool negativ = std::any_of(f.werte.begin(), f.werte.end(), [](double w) { return w < -0.005; });
  const double erste_zeile = negativ ? 0.65 : 0.3;
  const double bereich = level_max - level_min;
  if (bereich < 0.1 || f.ebenen.size() != f.tiefen.size()) return;
  const double v = HOEHE / bereich;
  struct Wert {
    double y;  // strip ordinate of the depth line
    std::string text;
  };
  std::vector<Wert> werte;
  for (size_t i = 0; i < f.ebenen.size(); ++i) {
    const double y = UNTEN + v * (f.ebenen[i] - level_min);
    bool da = false;
    for (const Wert& w : werte) da = da || std::fabs(w.y - y) < 1e-6;
    if (da) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", f.tiefen[i] + 0.0);
    werte.push_back({y, text});
  }
  // Left to right on the page, where the strip's ordinate falls.
  std::sort(werte.begin(), werte.end(), [](const Wert& a, const Wert& b) { return a.y > b.y; });
  FILE* g = Block();
  Oli_Graf_Group_Begin();
  Fprintf_If_Open(g, " 8 %d\n", 6);
  Fprintf_If_Open(g, " 13 %lf\n", TIEFENSCHRIFT);
  Oli_Graf_Set_Text_Angle(DREHUNG);
  constexpr int ZEILEN = 3;
  double frei[ZEILEN];  // the lowest strip ordinate still free in each row
  for (double& z : frei) z = 1e300;
  for (const Wert& w : werte) {
    // Half its width: a character takes about 0.95 of the height on the
    // page, and the right column is drawn at 0.85 of the size.
    const double halb = 0.6 * TIEFENSCHRIFT * static_cast<double>(w.text.size());
    for (int r = 0; r < ZEILEN; ++r) {
      if (w.y + halb > frei[r]) continue;
      Oli_Graf_Box_Text(x_from - erste_zeile - 0.3 * r, w.y, w.text.c_str());
      frei[r] = w.y - halb - 0.08;
      break;
    }
  }
  Oli_Graf_Group_End();
}

// The peaks of a diagram (ordinates larger by amount than their
// neighbours, or plateaus of them), each with its value just outside the diagram at its point -
// above a positive one, below a negative one, where the depth values leave
// a row free (Tiefenwerte) - running from the point towards the middle of
// the depth range, else away from it; the largest first. A value stands
// inside the block and off the depth lines inside the diagram, or across
// one where no way is free of them; one that finds no way free of the
// values written before is left out. The value scale gives only round
// steps. y maps a level to the strip.
template <typename Y_Von>
void Spitzenwerte(const std::vector<double>& levels, const std::vector<double>& werte, double x0, double h,
                  Y_Von y) {
  const size_t n = werte.size();
  if (n == 0 || levels.size() != n) return;
  // A peak may be a plateau (equal ordinates, as at a section's joint):
  // its first point carries the value.
  std::vector<size_t> spitzen;
  for (size_t i = 0; i < n; ++i) {
    const double a = std::fabs(werte[i]);
    if (a < 0.005 || (i > 0 && a <= std::fabs(werte[i - 1]) + 1e-9)) continue;
    size_t j = i;
    while (j + 1 < n && std::fabs(std::fabs(werte[j + 1]) - a) <= 1e-9) ++j;
    if (j + 1 == n || a > std::fabs(werte[j + 1]) + 1e-9) spitzen.push_back(i);
  }
  std::stable_sort(spitzen.begin(), spitzen.end(),
                   [&](size_t a, size_t b) { return std::fabs(werte[a]) > std::fabs(werte[b]); });
  // A value's box: along the depth and across it (the value's direction).
  struct Text {
    double von, bis, quer_von, quer_bis;
    bool trifft(const Text& o) const {
      return von < o.bis + 0.1 && o.von < bis + 0.1 && quer_von < o.quer_bis + 0.05 && o.quer_von < quer_bis + 0.05;
    }
  };
  double lo = 0.0, hi = 0.0;
  for (double w : werte) lo = std::min(lo, w), hi = std::max(hi, w);
  std::vector<double> linien;  // the depth lines of the diagram, on the strip
  for (double l : levels) linien.push_back(y(l));
  std::vector<Text> gesetzt;
  for (size_t k : spitzen) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", werte[k]);
    const double breite = 0.6 * TIEFENSCHRIFT * static_cast<double>(std::strlen(text));
    const double x = x0 + h * werte[k] + (werte[k] > 0 ? SPITZE : -SPITZE);
    const double quer_von = werte[k] > 0 ? x : x - 1.2 * TIEFENSCHRIFT;
    const double quer_bis = quer_von + 1.2 * TIEFENSCHRIFT;
    // Across the diagram's width a depth line runs through a value that
    // spans its level.
    const bool im_diagramm = quer_von < x0 + h * hi && quer_bis > x0 + h * lo;
    const double p = y(levels[k]);
    // Towards the middle of the depth range first, a little off the depth
    // line at its own point; else the other way. A value stays inside the
    // block, which would cut it ("28.57" to "28"): where neither way is free
    // of the depth lines, it crosses one rather than leave the block.
    const bool tief = 2 * k >= n;
    bool steht = false;
    for (const bool linien_frei : {true, false}) {
      for (const bool nach_oben : {tief, !tief}) {
        if (steht) break;
        const double anker = nach_oben ? p + SPITZE : p - SPITZE;
        const Text t = nach_oben ? Text{anker, anker + breite, quer_von, quer_bis}
                                 : Text{anker - breite, anker, quer_von, quer_bis};
        if (t.von < 0.0 || t.bis > BLOCKTIEFE) continue;
        const bool gekreuzt = linien_frei && im_diagramm && std::any_of(linien.begin(), linien.end(), [&](double l) {
                                return l > t.von - 0.03 && l < t.bis + 0.03;
                              });
        if (gekreuzt || std::any_of(gesetzt.begin(), gesetzt.end(), [&](const Text& o) { return t.trifft(o); }))
          continue;
        gesetzt.push_back(t);
        Oli_Graf_Box_Printf(x, anker, werte[k] > 0 ? 0 : 2, nach_oben ? 1 : 3, "%s", text);
        steht = true;
      }
    }
  }
}

}  // namespace

void Set_Figure_Placement(int p) { zustand.placement = p ? 1 : 0; }
int Figure_Placement() { return zustand.placement; }

double Ordinate_Scale(std::vector<double>& values, double top, double bottom) {
  const int n = static_cast<int>(values.size());
  if (std::fabs(bottom - top) < 0.1 || n < 2 || n > 500) return 0.0;
  const Spanne s = Spanne_Von(values);
  return s.weite < 1e-5 ? 1.0 : 4.98 / s.weite;
}

double Draw_Ordinate_Figure(const std::vector<double>& levels, std::vector<double> values, double x_from,
                            double x_to, double level_min, double level_max, const char* name, int mode) {
  const int n = static_cast<int>(values.size());
  const double bereich = level_max - level_min;
  if (bereich < 0.1 || x_to - x_from < 0.01 || n < 2 || n > 500 || levels.size() != values.size()) return 0.0;
  const double v = (name ? HOEHE : 6.7) / bereich, unten = name ? UNTEN : 0.0;
  auto Y = [&](double level) { return unten + v * (level - level_min); };
  // The area runs through the ordinates as given: the span's zeroed ends
  // would leave a constant series of two rows (a uniform surcharge's
  // rectangle) with nothing to draw.
  const std::vector<double> ordinaten = values;
  const Spanne s = Spanne_Von(values);
  const double h = s.weite < 1e-5 ? 1.0 : (x_to - x_from) / s.weite;
  if (mode == 1) return h;
  const double x0 = x_from + h * (0.0 - s.lo);
  FILE* g = Block();
  Oli_Graf_Group_Begin();
  Oli_Graf_Fill_Pattern(11);
  Fprintf_If_Open(g, " 6 %lf\n", 0.015);
  std::vector<double> px{x0}, py{Y(levels.front())};
  for (int i = 0; i < n; ++i) px.push_back(x0 + h * ordinaten[i]), py.push_back(Y(levels[i]));
  px.push_back(x0), py.push_back(Y(levels.back()));
  Polygon(static_cast<int>(px.size()), px.data(), py.data(), 11);
  Fprintf_If_Open(g, " 6 %lf\n", 0.04);
  Oli_Graf_Line(x0, Y(level_min), x0, Y(level_max));
  Fprintf_If_Open(g, " 6 %lf\n", 0.01);
  Werteskala(x0, h, Y(level_max), s);
  Spitzenwerte(levels, ordinaten, x0, h, Y);
  Fprintf_If_Open(g, " 7 %d\n", 7);
  Oli_Graf_Fill_Pattern(0);
  Fprintf_If_Open(g, " 23 %d %d\n", 1, 0);
  Fprintf_If_Open(g, " 13 %lf\n", 0.22);
  Oli_Graf_Set_Text_Angle(DREHUNG);
  // The title above the diagram, from its axis on: the case, and below it
  // the units of the ordinates and of the depths written under the diagram.
  if (name) {
    Oli_Graf_Box_Printf(x_to + TITEL, Y(level_max) + ACHSE, 0, 3, "%s", name);
    Oli_Graf_Box_Printf(x_to + EINHEITEN_ZEILE, Y(level_max) + ACHSE, 0, 3, "%s", EINHEITEN);
  }
  Oli_Graf_Group_End();
  return h;
}

void Draw_Earth_Pressure_Figures(FILE* list, const WSM_Projekt* p, const Erddruck_Lastfaelle* set, int aussen) {
  if (!list || !p || !set) return;
  const WSM_Geometrie& g = p->Geometrie;
  const int bits = aussen ? 0x3 : 0x60;
  const bool zeichnen = (p->Ausgabe_Ergebnisse & bits) != 0;

  // 1-2. Outline with its lowest point at 0, the reference level and the soil.
  Umriss u;
  Calc_Wall_Outline(40.0, u.y, u.z, g);
  const double tief = *std::min_element(u.z, u.z + 8);
  const bool ferse_oder_sporn = u.y[6] - u.y[5] > 1e-5 || u.y[2] - u.y[1] > 1e-5;
  double z0 = aussen ? 100.0 * p->Erddruck_Einstellungen_Arbeit.z_fuss
                           : u.z[4] - (ferse_oder_sporn ? u.z[5] : u.z[7]);
  // The soil body: the backfill up to the vertical through the heel's end
  // (for the external stability up to the chosen slip plane) and the soil
  // on the toe; the figure of the design shows the soil that loads the
  // heel just as that of the external stability does.
  {
    std::vector<double> by(2 * std::max(p->Anzahl_Bermen, 0) + 8), bz(by.size());
    int m = 0;
    const double yc =
        aussen && (p->Gleitflaechen_Aussen & 1) ? u.y[4] + p->Arbeitswerte.Gleitfuge_y : u.y[6];
    Calc_Backfill_Polygon_To(&m, by.data(), bz.data(), u.y, u.z, p->Anzahl_Bermen, p->Bermen, g.d13, g.d12, yc);
    u.by.assign(by.begin(), by.begin() + m);
    u.bz.assign(bz.begin(), bz.begin() + m);
    const double gelaende = u.z[3] - g.d17;
    if (gelaende > u.z[1]) {
      double ay[4], az[4];
      const int k = Calc_Toe_Soil_Polygon(u.y, u.z, gelaende, ay, az);
      u.ay.assign(ay, ay + k);
      u.az.assign(az, az + k);
    }
  }
  for (double& z : u.z) z -= tief;
  for (double& z : u.bz) z -= tief;
  for (double& z : u.az) z -= tief;

  // 3. Depth extent over every section of both sides.
  std::vector<Fall> luft = Faelle(set, false, z0), erde = Faelle(set, true, z0);
  double lmin = 1e300, lmax = -1e300;
  for (const auto* seite : {&luft, &erde})
    for (const Fall& f : *seite)
      for (double e : f.ebenen) lmin = std::min(lmin, e), lmax = std::max(lmax, e);
  if (lmin > lmax) return;  // no section at all
  if (!aussen && ferse_oder_sporn) {
    const double ferse = u.z[5];
    z0 += ferse;
    lmax += ferse;
    for (auto* seite : {&luft, &erde})
      for (Fall& f : *seite)
        for (double& e : f.ebenen) e += ferse;
  }

  // 4-5. The common scale of the superpositions.
  double s = 0.0;
  for (const auto* seite : {&erde, &luft})
    if (!seite->empty()) {
      const double si = Skala(seite->back());
      if (si > 0.0) s = s > 0.0 ? std::min(s, si) : si;
    }
  const double fuss = ABSTAND - 1.0;
  // A title stands beyond what it heads; the strip is taken past it.
  constexpr double TITELRAUM = TITEL + 0.5;

  std::vector<double> belegt;
  for (const bool schreiben : {false, true}) {
    Streifen streifen(list, u, &belegt, schreiben);
    streifen.Oeffnen(19.4);
    Draw_Wall_Figure(2, u, 0.0, 6.0, 0.0);

    // 6. Air-side diagrams, each with its depths below it: the first one
    // leaves them room at the strip's foot.
    double x = zeichnen && !luft.empty() ? fuss : 0.0;
    // Each diagram titled with its case and its side: both sides may have a
    // case of the same name.
    auto diagramm = [&](const Fall& f, double breite, const char* seite) {
      streifen.Belegen(x + breite + TITELRAUM);
      if (!streifen.Schreibt()) return;
      const std::string titel = std::string(f.name) + " (" + seite + ")";
      Draw_Ordinate_Figure(f.ebenen, f.werte, x, x + breite, lmin, lmax, titel.c_str(), 0);
      Tiefenlinien(f, x, x + breite, lmin, lmax);
      Tiefenwerte(f, x, lmin, lmax);
    };
    if (zeichnen)
      for (const Fall& f : luft) {
        const double si = Skala(f);
        const double breite = si > 0.0 && s > 0.0 ? std::max(DIAGRAMM * s / si, DIAGRAMM_MIN) : 0.0;
        if (x + breite > STREIFEN) {
          streifen.Weiter(19.4);
          x = fuss;
        }
        if (!f.werte.empty() && breite > 0.0) diagramm(f, breite, "luftseitig");
        x += breite + ABSTAND;
      }

    // 7. The wall.
    const int wand = streifen.Schreibt() ? 2 : 1;
    if (x > 12.0) {
      streifen.Weiter(19.4);
      x = 0.0;
    }
    const double breite = Draw_Wall_Figure(wand, u, x, x + 6.0, STREIFEN);
    // Its title stands beyond the sketch, whose soil may reach past the wall.
    double ende = x + breite;
    for (const std::vector<double>* y : {&u.by, &u.ay})
      for (double yi : *y) ende = std::max(ende, zustand.wand.X(yi));
    streifen.Belegen(ende + TITELRAUM);
    x += breite + ABSTAND;

    // 8. Earth-side diagrams.
    if (zeichnen)
      for (size_t k = 0; k < erde.size(); ++k) {
        const Fall& f = erde[k];
        const double si = Skala(f);
        if (si <= 0.0) continue;
        const double breite = s > 0.0 ? std::max(DIAGRAMM * s / si, DIAGRAMM_MIN) : DIAGRAMM;
        if (x + breite > 17.0) {
          streifen.Weiter(18.2);
          x = fuss;
        }
        diagramm(f, breite, "erdseitig");
        x += breite + ABSTAND;
      }

    // 9.
    streifen.Ende();
  }
}
