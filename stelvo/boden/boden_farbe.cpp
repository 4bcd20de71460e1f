// Colour and hatch tables of the soil layers.
#include "stelvo/boden/boden_farbe.h"

#include <algorithm>
#include <cmath>

#include "platform/palette/colour.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliplot.h"

namespace {
// Turns the strength of a soil layer into a fill colour or a hatch number. Bindig first decides
// between the cohesion and the friction table and gives the value to look up; colours are then
// interpolated between table rows, while hatches are picked by class. The keys of each table must
// rise, since the searches run from the front. The hatch choice also depends on the class kept in
// W from the previous call, so the order of the calls matters when the alternation is on.
struct Farbzeile {
  double key, r, g, b;
};
constexpr Farbzeile KOHAESION[] = {{1, 128, 128, 0}, {15, 238, 130, 238}, {25, 165, 62, 42}};
constexpr Farbzeile REIBUNG[] = {{30, 255, 255, 0}, {35, 255, 166, 0}, {40, 210, 210, 210}, {45, 128, 128, 128}};
constexpr Farbzeile KOHAESION_HELL[] = {{1, 230, 230, 0}, {15, 244, 181, 244}, {25, 213, 120, 80}};
constexpr Farbzeile REIBUNG_HELL[] = {
    {30, 255, 255, 170}, {35, 255, 225, 170}, {40, 215, 215, 215}, {45, 140, 140, 140}};

constexpr int KLASSEN = 8;
struct Schraffurzeile {
  double key;
  int muster;
};
constexpr Schraffurzeile SCHRAFFUR_KOHAESION[KLASSEN] = {{3, 26},  {6, 29},  {9, 59},  {12, 15},
                                                        {15, 31}, {18, 23}, {21, 32}, {24, 53}};
constexpr Schraffurzeile SCHRAFFUR_REIBUNG[KLASSEN] = {{30, 2},  {31.5, 3}, {33, 4},  {34.4, 5},
                                                      {36, 6},  {37.5, 7}, {39, 8},  {41.5, 25}};

// The alternation of hatchings: whether it is on and the class of the
// layer hatched last.
struct Wechsel {
  int ein = 0;
  int vorige_klasse = -1;
};
Wechsel W;

// Whether the layer counts as cohesive, and the value its tables are read with.
bool Bindig(double phi, double c, double k, double *v) {
  // The k term is 0 at 60 and reaches 5 at 98; the larger of it and c is used. Any k that rounds
  // above 0 gives at least 1, so such a layer is always cohesive. With k = 0 and c = 0 the
  // friction angle decides.
  double g = std::max((k - 60.0) * 0.13157894736842105, c);  // 5/38
  if (Round_To_Decimals(k, 2) > 0.0) g = std::max(g, 1.0);
  const bool bindig = Round_To_Decimals(g, 2) > 0.0;
  *v = bindig ? g : phi;
  return bindig;
}

template <size_t N>
void Farbe(const Farbzeile (&t)[N], double v, int *r, int *g, int *b) {
  double c[3] = {t[0].r, t[0].g, t[0].b};
  // At or below the first key the colour of the first row, already in c, stays.
  if (Round_To_Decimals(v - t[0].key, 2) <= 0.0) {
  } else if (Round_To_Decimals(v - t[N - 1].key, 2) >= 0.0) {
    c[0] = t[N - 1].r, c[1] = t[N - 1].g, c[2] = t[N - 1].b;
  } else {
    for (size_t i = 0; i + 1 < N; ++i) {
      if (Round_To_Decimals(t[i].key - v, 2) <= 0.0 && Round_To_Decimals(v - t[i + 1].key, 2) <= 0.0) {
        // A friction angle of 32.5 lies halfway between the keys 30 and 35: in REIBUNG green
        // becomes 255 - 0.5 * 89 = 210.5, rounded to 211.
        const double s = (v - t[i].key) / (t[i + 1].key - t[i].key);
        c[0] = t[i].r + s * (t[i + 1].r - t[i].r);
        c[1] = t[i].g + s * (t[i + 1].g - t[i].g);
        c[2] = t[i].b + s * (t[i + 1].b - t[i].b);
        break;
      }
    }
  }
  // Halves away from zero.
  *r = static_cast<int>(std::lround(c[0]));
  *g = static_cast<int>(std::lround(c[1]));
  *b = static_cast<int>(std::lround(c[2]));
}

// The colour of a layer from the cohesion or the friction table.
template <size_t N, size_t M>
void Schichtfarbe(double phi, double c, double k, const Farbzeile (&bindig)[N], const Farbzeile (&reibung)[M],
                  int *r, int *g, int *b) {
  double v;
  if (Bindig(phi, c, k, &v))
    Farbe(bindig, v, r, g, b);
  else
    Farbe(reibung, v, r, g, b);
}
}  // namespace

int Get_Boden_Farbe(double phi, double c, double k) {
  int r, g, b;
  Schichtfarbe(phi, c, k, KOHAESION, REIBUNG, &r, &g, &b);
  return Oli_Graf_Pack_RGB(r, g, b);
}

int Get_Boden_Farbe_Hell(double phi, double c, double k) {
  int r, g, b;
  Schichtfarbe(phi, c, k, KOHAESION_HELL, REIBUNG_HELL, &r, &g, &b);
  return Nearest_RGB_Color(r, g, b);
}

void Set_Boden_Schraffur_Wechsel(int ein) { W.ein = ein; }

int Get_Boden_Schraffur(double phi, double c, double k) {
  double v;
  const Schraffurzeile *t = Bindig(phi, c, k, &v) ? SCHRAFFUR_KOHAESION : SCHRAFFUR_REIBUNG;
  int klasse = KLASSEN - 1;
  // The keys are upper limits: 34 degrees passes 33 and stops at 34.4, which gives pattern 5.
  // Values from the last key on keep the last class.
  if (Round_To_Decimals(v - t[KLASSEN - 1].key, 2) < 0.0)
    for (int i = 0; i < KLASSEN; ++i)
      if (Round_To_Decimals(v - t[i].key, 2) <= 0.0) {
        klasse = i;
        break;
      }
  // A repeated class moves up by one, and the moved class is the one remembered. Equal layers of
  // class 2 therefore run 2, 3, 2, 3. The limit keeps the index inside the table.
  if (W.ein && W.vorige_klasse != -1 && W.vorige_klasse == klasse) klasse = std::min(klasse + 1, KLASSEN - 1);
  // The class is stored with the alternation off too, so after switching it on the first layer is
  // compared with the one before.
  W.vorige_klasse = klasse;
  return t[klasse].muster;
}
