// Degrees to radians and back.
#include "platform/runtime/angles.h"

#include <gtest/gtest.h>

namespace {

// By hand: 180 deg = pi = 3.14159265358979, 90 deg = pi / 2, 30 deg = pi / 6
// = 0.523598775598299, -45 deg = -pi / 4; 1 rad = 180 / pi = 57.2957795130823
// deg, 0.5 rad = 28.6478897565412 deg.
TEST(Angles, ConvertEachWay) {
  const struct {
    double grad, rad;
  } faelle[] = {{180.0, 3.14159265358979},
                {90.0, 1.5707963267949},
                {30.0, 0.523598775598299},
                {-45.0, -0.785398163397448},
                {57.2957795130823, 1.0},
                {28.6478897565412, 0.5},
                {0.0, 0.0},
                {360.0, 6.28318530717959}};
  for (const auto& f : faelle) {
    EXPECT_NEAR(Deg_To_Rad(f.grad), f.rad, 1e-13) << f.grad;
    EXPECT_NEAR(Rad_To_Deg(f.rad), f.grad, 1e-11) << f.rad;
  }
}

// The two constants are each other's inverse and each the nearest double:
// pi / 180 and 180 / pi worked out in double arithmetic.
TEST(Angles, ConstantsAreNearestDoubles) {
  constexpr double pi = 3.14159265358979323846;
  EXPECT_EQ(RAD_PER_DEG, pi / 180.0);
  EXPECT_EQ(DEG_PER_RAD, 180.0 / pi);
  EXPECT_NEAR(RAD_PER_DEG * DEG_PER_RAD, 1.0, 1e-15);
}

}  // namespace
