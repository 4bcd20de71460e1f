// Net water pressure between the water levels of the earth side and the air
// side: sections cut at layer boundaries and at both levels, worked from
// e_w(z) = g_e max(z - z_e, 0) - g_l max(z - z_l, 0).
#include "stelvo/boden/erddruck_wasser.h"

#include "stelvo/core/alloc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Erwartet {
  double zo, zu, wo, wu;
};

// Holds the profile, the settings and the latest result of one case and releases them together, so
// a failed ASSERT, which leaves the test early, leaks nothing.
struct Wasserfall {
  Erddruck_Profil profil{};
  Erddruck_Vorgaben vorgaben{};
  Erddruck_Abschnitt *a = nullptr;
  int n = 0;
  // The layers are stacked from depth 0, so thicknesses of 4 and 6 put a boundary at 4 and the
  // lower end at 10.
  Wasserfall(const std::vector<double> &dicken, double z_kopf, double z_fuss) {
    Create_Erddruck_Profil(&profil, 0, 0, static_cast<int>(dicken.size()), nullptr);
    for (size_t i = 0; i < dicken.size(); ++i) profil.schichten[i].dicke = dicken[i];
    Init_Erddruck_Vorgaben(&vorgaben, nullptr);
    vorgaben.z_kopf = z_kopf;
    vorgaben.z_fuss = z_fuss;
  }
  // Releases the previous result first, while n still matches the old array, so one object can be
  // calculated repeatedly with changed settings.
  int Rechne(double z_e, double z_l, double g_e, double g_l) {
    Freigeben();
    n = Calc_Wasserueberdruck(&profil, &vorgaben, z_e, z_l, g_e, g_l, &a);
    return n;
  }
  // The sections are released one by one before the array that holds them. Setting n to 0 lets the
  // destructor call this again without walking a released array.
  void Freigeben() {
    for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&a[i]);
    Free_And_Null(&a);
    n = 0;
  }
  ~Wasserfall() {
    Freigeben();
    Free_Erddruck_Profil(&profil);
  }
};

}  // namespace

TEST(Wasserueberdruck, SectionsPerLevelsAndLayers) {
  struct Fall {
    const char *name;
    std::vector<double> dicken;
    double z_kopf, z_fuss, z_e, z_l, g_e, g_l;
    std::vector<Erwartet> e;
  };
  // In the row with different unit weights, the pressure at 3 is 10 * (3 - 1) = 20. At 6 it is 10
  // * 5 - 9.81 * 3 = 20.57, so it keeps growing below both levels. Equal levels still give one
  // section with zero ordinates, whereas two levels below the foot give no section.
  const Fall faelle[] = {
      {"earth side higher", {10}, 0, 8, 2, 5, 10, 10, {{2, 5, 0, 30}, {5, 8, 30, 30}}},
      {"layer boundary at 4", {4, 6}, 0, 8, 2, 5, 10, 10, {{2, 4, 0, 20}, {4, 5, 20, 30}, {5, 8, 30, 30}}},
      {"air side higher: towards the earth", {10}, 0, 8, 5, 2, 10, 10, {{2, 5, 0, -30}, {5, 8, -30, -30}}},
      {"different unit weights", {10}, 0, 6, 1, 3, 10, 9.81, {{1, 3, 0, 20}, {3, 6, 20, 20 + 3 * (10 - 9.81)}}},
      {"equal levels and weights", {10}, 0, 8, 3, 3, 10, 10, {{3, 8, 0, 0}}},
      {"earth side below the foot", {10}, 0, 8, 9, 6, 10, 10, {{6, 8, 0, -20}}},
      {"both below the foot", {10}, 0, 8, 9, 12, 10, 10, {}},
      {"wall head below the upper level", {10}, 3, 8, 2, 5, 10, 10, {{3, 5, 10, 30}, {5, 8, 30, 30}}},
      {"layers end above the foot", {4}, 0, 8, 2, 5, 10, 10, {{2, 4, 0, 20}}},
  };
  for (const Fall &f : faelle) {
    Wasserfall w(f.dicken, f.z_kopf, f.z_fuss);
    // The count is asserted before the loop because f.e is indexed by the number of returned
    // sections.
    ASSERT_EQ(static_cast<int>(f.e.size()), w.Rechne(f.z_e, f.z_l, f.g_e, f.g_l)) << f.name;
    if (f.e.empty()) {
      EXPECT_EQ(nullptr, w.a) << f.name;
    }
    for (int i = 0; i < w.n; ++i) {
      EXPECT_NEAR(f.e[i].zo, w.a[i].z_oben, 1e-12) << f.name << " " << i;
      EXPECT_NEAR(f.e[i].zu, w.a[i].z_unten, 1e-12) << f.name << " " << i;
      EXPECT_NEAR(f.e[i].wo, w.a[i].e_w_oben, 1e-12) << f.name << " " << i;
      EXPECT_NEAR(f.e[i].wu, w.a[i].e_w_unten, 1e-12) << f.name << " " << i;
      EXPECT_EQ(0.0, w.a[i].e_h_oben) << f.name;  // only water ordinates
      EXPECT_EQ(-1, w.a[i].schicht) << f.name;
    }
  }
}

TEST(Wasserueberdruck, PointsOfActionAndScaling) {
  Wasserfall w({10}, 0, 8);
  ASSERT_EQ(2, w.Rechne(2, 5, 10, 10));
  // The triangle from 2 to 5 acts at two thirds of its height, 2 + 2 = 4, and the rectangle from 5
  // to 8 at its middle, 6.5.
  EXPECT_DOUBLE_EQ(4.0, w.a[0].z_resultierende);
  EXPECT_DOUBLE_EQ(6.5, w.a[1].z_resultierende);

  w.vorgaben.faktor = 1.5;
  ASSERT_EQ(2, w.Rechne(2, 5, 10, 10));
  // The factor scales the ordinates, 30 * 1.5 = 45, but leaves the point of action at 4.
  EXPECT_DOUBLE_EQ(45.0, w.a[0].e_w_unten);
  EXPECT_DOUBLE_EQ(45.0, w.a[1].e_w_oben);
  EXPECT_DOUBLE_EQ(1.5, w.a[0].faktor);
  EXPECT_DOUBLE_EQ(4.0, w.a[0].z_resultierende);

  // An earlier array is replaced; an empty result frees it.
  w.vorgaben.faktor = -1.0;
  // A separate pointer is used so that w keeps its own list and count. The levels 9 and 12 both
  // lie below the foot at 8, which makes the result empty.
  Erddruck_Abschnitt *alt = nullptr;
  alt = static_cast<Erddruck_Abschnitt *>(Alloc_Block(nullptr, static_cast<int>(sizeof(Erddruck_Abschnitt)) * 3, 1));
  EXPECT_EQ(0, Calc_Wasserueberdruck(&w.profil, &w.vorgaben, 9, 12, 10, 10, &alt));
  EXPECT_EQ(nullptr, alt);
}
