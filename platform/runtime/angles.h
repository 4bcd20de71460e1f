// The conversions between degrees and radians, one meaning in every program.
#pragma once

// Radians per degree (pi / 180) and degrees per radian (180 / pi), each the
// double nearest its value.
inline constexpr double RAD_PER_DEG = 0.017453292519943295;
inline constexpr double DEG_PER_RAD = 57.29577951308232;

// deg degrees in radians and rad radians in degrees; each multiplies by its
// constant, so a value converted here has the same bits wherever it is.
constexpr double Deg_To_Rad(double deg) { return deg * RAD_PER_DEG; }
constexpr double Rad_To_Deg(double rad) { return rad * DEG_PER_RAD; }
