// The design friction angle tan(phi_d) = tan(phi_k) / gamma_phi.
#include "stelvo/boden/bemessungswinkel.h"

#include <gtest/gtest.h>

namespace {

// Worked by hand: 30 deg, gamma_phi = 1.25: tan 30 = 0.577350,
// / 1.25 = 0.461880, atan = 24.7913 deg; a factor 1 keeps the angle and no
// friction stays none.
TEST(BemessungsReibungswinkel, WorkedCases) {
  const struct {
    double phi, gamma_phi, phi_d;
  } faelle[] = {
      {30.0, 1.25, 24.7913}, {35.0, 1.25, 29.2561}, {32.5, 1.4, 24.4679}, {30.0, 1.0, 30.0}, {0.0, 1.25, 0.0}};
  for (const auto& f : faelle)
    EXPECT_NEAR(Bemessungs_Reibungswinkel(f.phi, f.gamma_phi), f.phi_d, 5e-5) << f.phi << " / " << f.gamma_phi;
}

// The same in radians, as the bearing capacity takes it: 30 deg = 0.523599
// rad, tan = 0.577350, / 1.25 = 0.461880, atan by its series x - x^3/3 +
// x^5/5 - ... = 0.432689 rad (24.7913 deg); 0.5 rad: tan = 0.546302, / 1.1 =
// 0.496638, atan = 0.460955 rad; 45 deg = 0.785398 rad under 2: atan 0.5 =
// 0.463648 rad.
TEST(BemessungsReibungswinkel, WorkedCasesInRadians) {
  const struct {
    double phi, gamma_phi, phi_d;
  } faelle[] = {{0.523599, 1.25, 0.432689}, {0.5, 1.1, 0.460955}, {0.785398, 2.0, 0.463648}, {0.5, 1.0, 0.5}};
  for (const auto& f : faelle)
    EXPECT_NEAR(Bemessungs_Reibungswinkel_Bogenmass(f.phi, f.gamma_phi), f.phi_d, 2e-6)
        << f.phi << " / " << f.gamma_phi;
}

}  // namespace
