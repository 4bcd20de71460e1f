// Pressure ordinates of earth-pressure sections (see erddruck_ordinaten.h).
#include "stelvo/wall/erddruck_ordinaten.h"

#include <cmath>
#include <vector>

#include "stelvo/boden/erddruck_records.h"
#include "stelvo/geometry/geotools.h"

namespace {

// The eight ordinates that a scaling of the wall analysis touches.
constexpr double Erddruck_Abschnitt::*SKALIERTE_ORDINATEN[] = {
    &Erddruck_Abschnitt::e_h_oben,  &Erddruck_Abschnitt::e_h_unten,  &Erddruck_Abschnitt::e_v_oben,
    &Erddruck_Abschnitt::e_v_unten, &Erddruck_Abschnitt::e_w_oben,   &Erddruck_Abschnitt::e_w_unten,
    &Erddruck_Abschnitt::e_wv_oben, &Erddruck_Abschnitt::e_wv_unten,
};

}  // namespace

void Scale_Erddruck_Ordinaten(double faktor, int n, Erddruck_Abschnitt* sections) {
  // Changes the sections in place through the member pointers; depths stay as they are.
  for (int i = 0; i < n; ++i)
    for (auto o : SKALIERTE_ORDINATEN) sections[i].*o *= faktor;
}

// Treats each diagram as a closed polygon of ordinate against depth. One section with e_h from 10
// to 20 over depths 0 to 2 gives the corners (0,0), (10,0), (20,2), (0,2): area 30, centroid at
// depth 1.11.
void Erddruck_Diagramm_Resultierende(double* e_h, double* e_v, double* reserviert, double* z_h, int n,
                                     const Erddruck_Abschnitt* sections) {
  *e_h = *e_v = *reserviert = *z_h = 0.0;
  if (n < 1) return;
  std::vector<double> h, v, t;
  // The diagram starts and ends on the depth axis.
  if (sections[0].e_h_oben != 0.0) {
    h.push_back(0.0);
    v.push_back(0.0);
    t.push_back(sections[0].z_oben);
  }
  for (int i = 0; i < n; ++i) {
    const Erddruck_Abschnitt& s = sections[i];
    // Two points per section keep a jump between neighbours: 12 above and 8 below the same depth
    // become a horizontal edge. The sections must therefore come in order of depth.
    h.insert(h.end(), {s.e_h_oben, s.e_h_unten});
    v.insert(v.end(), {s.e_v_oben, s.e_v_unten});
    t.insert(t.end(), {s.z_oben, s.z_unten});
  }
  if (sections[n - 1].e_h_unten != 0.0) {
    h.push_back(0.0);
    v.push_back(0.0);
    t.push_back(sections[n - 1].z_unten);
  }
  const int m = static_cast<int>(h.size());
  double cy = 0.0, flaeche = 0.0;
  Polygon_Area_Centroid(h.data(), t.data(), m, nullptr, &cy, &flaeche);
  *e_h = flaeche;
  *z_h = cy;
  // The vertical diagram shares the depths t, and its centroid is not requested, so z_h belongs to
  // E_h alone.
  Polygon_Area_Centroid(v.data(), t.data(), m, nullptr, nullptr, &flaeche);
  *e_v = flaeche;
}
