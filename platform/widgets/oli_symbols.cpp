// System symbols of graphic record 35 (see oli_symbols.h).
#include "platform/widgets/oli_symbols.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace oliview {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The shapes in the symbol's frame (the node at 0, 0; the support along +y
// up to 1), as the visualiser's screen symbols are drawn.
constexpr double kSpring[9][2] = {{0, 0},        {0, 0.2},     {0.25, 0.26}, {-0.25, 0.38}, {0.25, 0.5},
                                  {-0.25, 0.62}, {0.25, 0.74}, {0, 0.8},     {0, 1.0}};
constexpr double kSpringHatch[6][4] = {{-0.35, 1.0, -0.1, 1.25}, {-0.25, 1.0, 0, 1.25}, {-0.15, 1.0, 0.1, 1.25},
                                       {-0.05, 1.0, 0.2, 1.25},  {0.05, 1.0, 0.3, 1.25}, {0.15, 1.0, 0.4, 1.25}};

struct Frame {
  Canvas& c;
  double x, y, s;
  double ex, ey, fx, fy;  // the frame's x and y axes on the canvas

  std::pair<double, double> at(double lx, double ly) const {
    return {x + s * (lx * ex + ly * fx), y + s * (lx * ey + ly * fy)};
  }
  // Strokes are the canvas's finest lines, the ground lines one unit wide.
  void line(double x0, double y0, double x1, double y1, int width = 0) const {
    const auto a = at(x0, y0), b = at(x1, y1);
    c.line(a.first, a.second, b.first, b.second, width, 0);
  }
};

void fixed_support(const Frame& f) {
  const double corners[3][2] = {{0, 0}, {0.3, 0.7}, {-0.3, 0.7}};
  for (int k = 0; k < 3; ++k) f.line(corners[k][0], corners[k][1], corners[(k + 1) % 3][0], corners[(k + 1) % 3][1]);
  f.line(-0.3, 0.9, 0.3, 0.9, 1);
}

void spring_support(const Frame& f) {
  for (int k = 0; k + 1 < 9; ++k) f.line(kSpring[k][0], kSpring[k][1], kSpring[k + 1][0], kSpring[k + 1][1]);
  f.line(-0.35, 1.0, 0.35, 1.0, 1);
  for (const auto& h : kSpringHatch) f.line(h[0], h[1], h[2], h[3]);
}

// A curl from the node: three quarters of a turn around (-0.25, -0.5), and
// a bar across its end.
void rotation_spring(const Frame& f) {
  f.line(0, 0, -0.25, -0.25);
  std::pair<double, double> prev{-0.25, -0.25};
  for (int k = 1; k <= 24; ++k) {
    const double a = kPi / 2 + k * (1.5 * kPi / 24);  // from 90 on to 360 degrees
    const std::pair<double, double> p{-0.25 + 0.25 * std::cos(a), -0.5 - 0.25 * std::sin(a)};
    f.line(prev.first, prev.second, p.first, p.second);
    prev = p;
  }
  f.line(-0.5, -0.5, -0.75, -0.75);
  f.line(-0.5, -1.0, -1.0, -0.5, 1);
}

// A clamp across the node, hatched on its far side.
void fixed_rotation(const Frame& f) {
  f.line(-0.5, 0, 0.5, 0, 1);
  for (int k = 0; k < 5; ++k) {
    const double lx = -0.4 + 0.2 * k;
    f.line(lx, 0, lx - 0.15, 0.25);
  }
}

}  // namespace

void draw_system_symbol(Canvas& canvas, double x, double y, double unit, double px_per_cm, double angle_degrees,
                        double sx, double sy, const std::string& name) {
  if (!std::isfinite(unit) || !std::isfinite(angle_degrees) || !(px_per_cm > 0)) return;
  const double a = std::fmod(angle_degrees, 360.0) * kPi / 180;
  const double c = std::cos(a), d = std::sin(a);
  // The size is the symbol's length unit: a row of bedding springs stands
  // one size apart, each spring half a size wide. At least 1.5 mm on the
  // page, so that the shape can be told; at most 1.5 cm.
  const double s = std::clamp(unit, 0.15 * px_per_cm, 1.5 * px_per_cm);
  const Frame f{canvas, x, y, s, sx * c, sy * d, -sx * d, sy * c};
  if (name == "P-Fest") fixed_support(f);
  else if (name == "P-Feder") spring_support(f);
  else if (name == "M-Feder") rotation_spring(f);
  else if (name == "M-Fest") fixed_rotation(f);
  else canvas.circle(x, y, std::clamp(unit / 2, 3.0, 40.0));
}

}  // namespace oliview
