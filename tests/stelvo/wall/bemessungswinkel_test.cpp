// The design friction angle tan(phi_d) = tan(phi_k) / gamma_phi.
#include "stelvo/wall/bemessungswinkel.h"

#include <gtest/gtest.h>

namespace {

// Worked by hand: 30 deg, gamma_phi = 1.25: tan 30 = 0.577350,
// / 1.25 = 0.461880, atan = 24.7913 deg; a factor 1 keeps the angle and no
// friction stays none.
TEST(BemessungsReibungswinkel, WorkedCases) {
  const struct {
    double phi, gamma_phi, phi_d;
  } faelle[] = {{30.0, 1.25, 24.7913}, {35.0, 1.25, 29.2561}, {32.5, 1.4, 24.4679}, {30.0, 1.0, 30.0}, {0.0, 1.25, 0.0}};
  for (const auto& f : faelle)
    EXPECT_NEAR(Bemessungs_Reibungswinkel(f.phi, f.gamma_phi), f.phi_d, 5e-5) << f.phi << " / " << f.gamma_phi;
}

}  // namespace
