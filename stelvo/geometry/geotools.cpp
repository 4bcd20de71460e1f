#include "stelvo/geometry/geotools.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/geometry/plane_detail.h"
#include "stelvo/geometry/polygon.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kTol = 1e-5;

inline bool Near_Zero(double v) { return v > -kTol && v < kTol; }
inline int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }

// Most crossings Split_Polygon_By_Line traces.
const int kMaxCrossings = 20;
// Most points of the offset and length tools.
const int kMaxPoints = 99;

// Moves the segment a-b by d along its left normal (a segment without
// length moves by d in x).
void Move_Left(double *ax, double *ay, double *bx, double *by, double d) {
  if (Near_Zero(d)) return;
  const double dx = *bx - *ax, dy = *by - *ay;
  const double len = std::hypot(dx, dy);
  double ox, oy;
  if (Near_Zero(len)) {
    ox = d;
    oy = 0;
  } else {
    ox = -dy / len * d;
    oy = dx / len * d;
  }
  *ax += ox; *ay += oy;
  *bx += ox; *by += oy;
}

// Offsets m points (closed or open) by one distance per edge; the vertices
// become the cuts of neighbouring moved segments, or the midpoint of their
// common ends when these are parallel.
void Offset_Chain(double *x, double *y, int m, bool closed, const double *dist) {
  const int segs = closed ? m : m - 1;
  std::vector<double> ax(segs), ay(segs), bx(segs), by(segs);
  for (int k = 0; k < segs; ++k) {
    const int j = Next(k, m);
    ax[k] = x[k]; ay[k] = y[k]; bx[k] = x[j]; by[k] = y[j];
    Move_Left(&ax[k], &ay[k], &bx[k], &by[k], dist[k]);
  }
  auto join = [&](int p, int q, double *vx, double *vy) {
    const double l1x[2] = {ax[p], bx[p]}, l1y[2] = {ay[p], by[p]};
    const double l2x[2] = {ax[q], bx[q]}, l2y[2] = {ay[q], by[q]};
    double f1, f2;
    if (Line_Intersection_Fractions(vx, vy, l1x, l1y, l2x, l2y, &f1, &f2) != 1) {
      *vx = (bx[p] + ax[q]) / 2;
      *vy = (by[p] + ay[q]) / 2;
    }
  };
  geo_detail::Assemble_Offset_Vertices(m, closed, ax.data(), ay.data(), bx.data(), by.data(),
                                       join, x, y);
}

int Outline_Vertex_Count(int kind) {
  switch (kind) {
    case 0: return 4;
    case 1: return 10;
    case 2: return 12;
    default: return 0;
  }
}

double Shoelace_Area(const std::vector<double> &x, const std::vector<double> &y) {
  double s = 0;
  const int n = static_cast<int>(x.size());
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    s += x[i] * y[j] - x[j] * y[i];
  }
  return std::fabs(s / 2);
}

// Area, chord and centroid distance of the segment of height h of a circle of
// radius R (0 < h < 2R).
void Plain_Segment(double R, double h, double *area, double *chord, double *dist) {
  const double t = h / (2 * R);
  const double phi = 4 * std::atan(std::sqrt(t) / std::sqrt(1 - t));
  *area = (phi - std::sin(phi)) * R * R / 2;
  *chord = 2 * R * std::sin(phi / 2);
  *dist = Near_Zero(*area) ? 0 : (*chord) * (*chord) * (*chord) / (12 * *area);
}

}  // namespace

int Line_Intersection_Fractions(double *x, double *y, const double *x1, const double *y1,
                                const double *x2, const double *y2, double *fraction1,
                                double *fraction2) {
  const double d1x = x1[1] - x1[0], d1y = y1[1] - y1[0];
  const double d2x = x2[1] - x2[0], d2y = y2[1] - y2[0];
  const double l1 = std::sqrt(d1x * d1x + d1y * d1y);
  const double l2 = std::sqrt(d2x * d2x + d2y * d2y);
  const double u1x = l1 > 0 ? d1x / l1 : 1, u1y = l1 > 0 ? d1y / l1 : 0;
  const double u2x = l2 > 0 ? d2x / l2 : 1, u2y = l2 > 0 ? d2y / l2 : 0;
  const double den = u2x * u1y - u2y * u1x;
  const double num = u2x * (y2[0] - y1[0]) - u2y * (x2[0] - x1[0]);
  if (Near_Zero(den)) return Near_Zero(num) ? -1 : 0;
  const double s = num / den;
  const double xi = x1[0] + u1x * s, yi = y1[0] + u1y * s;
  *x = xi;
  *y = yi;
  if (fraction1) *fraction1 = l1 > 0 ? s / l1 : 0;
  if (fraction2) *fraction2 = l2 > 0 ? ((xi - x2[0]) * u2x + (yi - y2[0]) * u2y) / l2 : 0;
  return 1;
}

int Line_Intersection_Param(double *x, double *y, const double *x1, const double *y1,
                            const double *x2, const double *y2) {
  return Line_Intersection_Fractions(x, y, x1, y1, x2, y2, nullptr, nullptr);
}

int Polygon_Area_Centroid(const double *x, const double *y, int n, double *cx, double *cy,
                          double *area) {
  if (cx) *cx = 0;
  if (cy) *cy = 0;
  if (area) *area = 0;
  if (n == 1) {
    // A single point is its own centroid; nothing beyond it is read.
    if (cx) *cx = x[0];
    if (cy) *cy = y[0];
    return 2;
  }
  if (n == 2) return 0;
  if (n <= 0) return 1;
  double s = 0, sx = 0, sy = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    const double c = x[i] * y[j] - x[j] * y[i];
    s += c;
    sx += c * (x[i] + x[j]);
    sy += c * (y[i] + y[j]);
  }
  if (Near_Zero(s)) {
    if (area) *area = s;
    return 1;
  }
  const double A = s / 2;
  if (cx) *cx = sx / (6 * A);
  if (cy) *cy = sy / (6 * A);
  if (area) *area = std::fabs(A);
  return 1;
}

int Split_Polygon_By_Line(int n, int capacity, double *x, double *y, double *line_x,
                          double *line_y, int *piece_count, int *counts, int *indices) {
  *piece_count = 0;
  counts[0] = 0;
  if (n < 3 || n >= capacity) return 1;

  // Turn everything so that the line becomes the x axis.
  const double theta = std::atan2(line_y[1] - line_y[0], line_x[1] - line_x[0]);
  Rotate_Points_From_Frame(line_x, line_y, 2, 0, 0, -theta, 1);
  Rotate_Points_From_Frame(x, y, n, 0, 0, -theta, 1);
  const double c = line_y[0];
  line_y[0] = line_y[1] = 0;
  for (int i = 0; i < n; ++i) y[i] -= c;
  int handled = n;
  auto restore = [&]() {
    for (int i = 0; i < handled; ++i) y[i] += c;
    line_y[0] = line_y[1] = c;
    Rotate_Points_From_Frame(line_x, line_y, 2, 0, 0, theta, 1);
    Rotate_Points_From_Frame(x, y, handled, 0, 0, theta, 1);
  };

  // Every vertex is counted on one side: its own, or for a vertex on the line
  // the side the boundary arrives from. Vertex 0 on the line thus takes the
  // side of the last vertex off the line before it (above when there is
  // none); taking "above" regardless would leave an odd number of crossings
  // whenever the boundary reaches vertex 0 from below.
  std::vector<int> side(n);
  int s = 1;
  if (y[0] < 0) {
    s = -1;
  } else if (y[0] == 0) {
    for (int v = n - 1; v > 0; --v) {
      if (y[v] != 0) {
        s = y[v] < 0 ? -1 : 1;
        break;
      }
    }
  }
  for (int v = 0; v < n; ++v) {
    if (s * y[v] < 0) s = -s;
    side[v] = s;
  }

  // A crossing on every edge whose ends are counted on different sides, in
  // the order of the edges (the ends of such an edge differ in y).
  int upper[kMaxCrossings], lower[kMaxCrossings];
  int H = 0;
  for (int p = 0; p < n; ++p) {
    const int e = Next(p, n);
    if (side[p] == side[e]) continue;
    if (n + H >= capacity || H >= kMaxCrossings) {
      restore();
      return 2;
    }
    const double ex[2] = {x[p], x[e]}, ey[2] = {y[p], y[e]};
    double xi, yi, f1, f2;
    if (Line_Intersection_Fractions(&xi, &yi, ex, ey, line_x, line_y, &f1, &f2) != 1) {
      // An edge nearly along the line: cut it where its y passes 0.
      xi = x[p] + (x[e] - x[p]) * (0 - y[p]) / (y[e] - y[p]);
      yi = 0;
    }
    // The closing edge's crossing is put on the line itself; the others keep
    // the cut point as computed.
    x[n + H] = xi;
    y[n + H] = e == 0 ? 0 : yi;
    handled = n + H + 1;
    upper[H] = side[p] > 0 ? p : e;
    lower[H] = side[p] > 0 ? e : p;
    ++H;
  }
  if (H < 2) {
    restore();
    return 3;
  }

  // Order the crossings along the line (neighbour exchanges, stable).
  for (int pass = 0; pass < H - 1; ++pass) {
    for (int k = 0; k + 1 < H; ++k) {
      if (x[n + k] > x[n + k + 1]) {
        std::swap(x[n + k], x[n + k + 1]);
        std::swap(upper[k], upper[k + 1]);
        std::swap(lower[k], lower[k + 1]);
      }
    }
  }
  // edge_crossing[e]: the crossing on the edge from vertex e to e + 1.
  std::vector<int> edge_crossing(n, -1);
  for (int k = 0; k < H; ++k) {
    // The edge of crossing k starts at the smaller end, or at n - 1 for the
    // closing edge.
    const int a = std::min(upper[k], lower[k]), b = std::max(upper[k], lower[k]);
    edge_crossing[a == 0 && b == n - 1 ? b : a] = k;
  }

  // Along the line the polygon's inside runs from crossing 0 to 1, from 2 to
  // 3 and so on (even-odd rule): a piece that reaches the line at crossing c
  // runs along it to crossing c ^ 1 and goes on into the polygon from there.
  // A piece starts at the first crossing of a pair not yet taken by a piece
  // of its side, so the pieces come in the order of their first crossing and
  // each is walked once. Every vertex lies in one piece and every crossing in
  // one piece of each side: n + 2H indices in at most H pieces, which fit
  // the tables as n + H <= capacity.
  std::vector<int> list;
  std::vector<int> piece;
  auto trace = [&](int on_side) {
    std::vector<bool> taken(H, false);
    for (int k0 = 0; k0 + 1 < H; k0 += 2) {
      if (taken[k0]) continue;
      int count = 0;
      int k = k0;
      for (int guard = 0; guard < H; ++guard) {
        list.push_back(n + k);
        ++count;
        taken[k] = true;
        // Walk from the crossing's end on this side away from the other end.
        const int from = on_side < 0 ? upper[k] : lower[k];
        int v = on_side < 0 ? lower[k] : upper[k];
        const int dir = v == Next(from, n) ? 1 : -1;
        int last = v;
        for (int steps = 0; steps < n && side[v] == on_side; ++steps) {
          list.push_back(v);
          ++count;
          last = v;
          v = (v + dir + n) % n;
        }
        const int reached = edge_crossing[dir > 0 ? last : v];
        // A crossing taken already can only come from a boundary that
        // crosses itself: the piece stops there, so no chain is walked twice
        // and the tables cannot overflow.
        if (reached < 0 || taken[reached]) break;
        list.push_back(n + reached);
        ++count;
        taken[reached] = true;
        const int partner = reached ^ 1;
        if (partner == k0 || partner >= H || taken[partner]) break;
        k = partner;
      }
      piece.push_back(on_side < 0 ? -count : count);
    }
  };
  trace(-1);
  trace(1);

  std::copy(piece.begin(), piece.end(), counts);
  std::copy(list.begin(), list.end(), indices);
  *piece_count = static_cast<int>(piece.size());
  handled = n + H;
  restore();
  return 0;
}

int Code_Pair_Class(int a, int b) {
  if (a == 0 && b == 0) return 0;
  if (b == 0) return 1;
  return (a == 1 || a == 3) ? 2 : 1;
}

double Projection_On_Direction(double x1, double y1, double x2, double y2, double angle) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (Near_Zero(dx) && Near_Zero(dy)) return 0;
  const double dir = std::atan2(dy, dx) * 180 / kPi;
  return std::hypot(dx, dy) * std::sin((dir + 90 - angle) * kPi / 180);
}

double Point_Line_Distance(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double dx = x3 - x1, dy = y3 - y1;
  if (Near_Zero(dx) && Near_Zero(dy)) return 0;
  const double a3 = std::atan2(dy, dx), a2 = std::atan2(y2 - y1, x2 - x1);
  return std::fabs(std::hypot(dx, dy) * std::sin(a3 - a2));
}

double Points_Extent_Along_Direction(const double *x, const double *y, int n, double angle,
                                     int *index_min, int *index_max) {
  if (n <= 1) return 0;
  double lo = 0, hi = 0;
  *index_min = *index_max = 0;
  for (int i = 1; i < n; ++i) {
    const double p = Projection_On_Direction(x[0], y[0], x[i], y[i], angle);
    if (p < lo) {
      lo = p;
      *index_min = i;
    }
    if (p > hi) {
      hi = p;
      *index_max = i;
    }
  }
  return hi - lo;
}

double Interpolate_Along_Direction(const double *x, const double *y, double angle, int k,
                                   double value0, double value1, double length, double px,
                                   double py) {
  if (Near_Zero(length)) return 0;
  return value0 +
         (value1 - value0) * Projection_On_Direction(x[k], y[k], px, py, angle) / length;
}

void Remove_Repeated_Points(const double *x, const double *y, int n, double *out_x,
                            double *out_y, int *out_count) {
  *out_count = 1;
  const int m = n < 0 ? -n : n;
  if (m == 0) {
    *out_count = 0;
    return;
  }
  if (m > kMaxPoints) return;  // nothing copied; the count stays 1
  out_x[0] = x[0];
  out_y[0] = y[0];
  int kept = 1;
  for (int i = 1; i < m; ++i) {
    if (Near_Zero(x[i] - x[i - 1]) && Near_Zero(y[i] - y[i - 1])) continue;
    out_x[kept] = x[i];
    out_y[kept] = y[i];
    ++kept;
  }
  *out_count = kept;
}

void Offset_Segment(double *x, double *y, double d) {
  Move_Left(&x[0], &y[0], &x[1], &y[1], d);
}

void Offset_Segment_Points(double *x0, double *y0, double *x1, double *y1, double d) {
  const double a = std::atan2(*y1 - *y0, *x1 - *x0);
  const double sx = std::sin(a) * d, cy = std::cos(a) * d;
  *x0 -= sx; *y0 += cy;
  *x1 -= sx; *y1 += cy;
}

int Point_In_Polygon_Parity(const double *x, const double *y, int n, double px, double py) {
  if (n < 3) return 255;
  const double rx[2] = {px + 1.2345678e-6, px + 10};
  const double ry[2] = {py - 1.2345678e-6, py + 10};
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    // An edge without length would be taken as a horizontal line through
    // its point and could count a crossing that is not there.
    if (x[i] == x[j] && y[i] == y[j]) continue;
    const double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
    double xi, yi, along_ray, along_edge;
    if (Line_Intersection_Fractions(&xi, &yi, rx, ry, ex, ey, &along_ray, &along_edge) != 1)
      continue;
    if (along_edge >= 0 && along_edge <= 1 && along_ray >= 0) ++count;
  }
  return count % 2;
}

int Offset_Polyline(double *x, double *y, int n, double d) {
  const int m = n < 0 ? -n : n;
  if (m < 2 || m > kMaxPoints) return 0;
  std::vector<double> dist(m, d);
  Offset_Chain(x, y, m, n > 0, dist.data());
  return 1;
}

int Offset_Polyline_Variable(double *x, double *y, int n, const double *distances, int *flags) {
  const int m = n < 0 ? -n : n;
  for (int i = 0; i < m; ++i) flags[i] = 1;
  if (m < 2 || m > kMaxPoints) return 0;
  std::vector<double> kx, ky, kd;
  kx.push_back(x[0]); ky.push_back(y[0]); kd.push_back(distances[0]);
  for (int i = 1; i < m; ++i) {
    if (Near_Zero(x[i] - x[i - 1]) && Near_Zero(y[i] - y[i - 1])) {
      flags[i] = 0;
      continue;
    }
    kx.push_back(x[i]); ky.push_back(y[i]); kd.push_back(distances[i]);
  }
  const int k = static_cast<int>(kx.size());
  if (k < 2) return 0;
  Offset_Chain(kx.data(), ky.data(), k, n > 0, kd.data());
  std::copy(kx.begin(), kx.end(), x);
  std::copy(ky.begin(), ky.end(), y);
  return k;
}

double Closed_Polyline_Length(const double *x, const double *y, int n) {
  if (n < 3 || n > kMaxPoints) return 0;
  double len = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    len += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  return len;
}

int Cut_Section_Outline(int kind, double depth, const double *x, const double *y,
                        double *out_x, double *out_y, double *width) {
  const int n = Outline_Vertex_Count(kind);
  if (n == 0) return 0;
  const double top = *std::max_element(y, y + n);
  const double level = top - depth;
  const double cut_x[2] = {0, 1}, cut_y[2] = {level, level};
  // Edges leaving the part above (down) and entering it (up).
  int down = -1, up = -1;
  double dx = 0, dy = 0, ux = 0, uy = 0;
  int crossings = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    const bool above_i = y[i] > level, above_j = y[j] > level;
    if (above_i == above_j) continue;
    ++crossings;
    const double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
    double px, py, f1, f2;
    if (Line_Intersection_Fractions(&px, &py, ex, ey, cut_x, cut_y, &f1, &f2) != 1) {
      px = x[i] + (x[j] - x[i]) * (level - y[i]) / (y[j] - y[i]);
    }
    py = level;
    if (above_i) {
      down = i;
      dx = px; dy = py;
    } else {
      up = i;
      ux = px; uy = py;
    }
  }
  if (crossings != 2 || down < 0 || up < 0) return 0;
  int count = 0;
  out_x[count] = dx; out_y[count] = dy; ++count;
  out_x[count] = ux; out_y[count] = uy; ++count;
  for (int v = Next(up, n); v != Next(down, n); v = Next(v, n)) {
    out_x[count] = x[v];
    out_y[count] = y[v];
    ++count;
  }
  *width = std::hypot(ux - dx, uy - dy);
  return count;
}

double Section_Area_Above_Cut(int kind, double depth, const double *x, const double *y) {
  const int n = Outline_Vertex_Count(kind);
  if (n == 0 || Near_Zero(depth)) return 0;
  const double top = *std::max_element(y, y + n);
  const double bottom = *std::min_element(y, y + n);
  std::vector<double> px, py;
  if (top - depth <= bottom) {
    px.assign(x, x + n);
    py.assign(y, y + n);
  } else {
    double ox[16], oy[16], width;
    const int k = Cut_Section_Outline(kind, depth, x, y, ox, oy, &width);
    px.assign(ox, ox + k);
    py.assign(oy, oy + k);
  }
  const double a = Shoelace_Area(px, py);
  return Near_Zero(a) ? 0 : a;
}

int Circle_Vertices(int n, double diameter, double cx, double cy, double *out_x, double *out_y) {
  if (n < 3 || diameter < 0.1) return 0;
  const double r = diameter / 2;
  for (int k = 0; k < n; ++k) {
    const double a = (90 + k * 360.0 / n) * kPi / 180;
    out_x[k] = cx + r * std::cos(a);
    out_y[k] = cy + r * std::sin(a);
  }
  return 1;
}

double Interpolate_Linear(double x, double x1, double y1, double x2, double y2) {
  // Two points with the same abscissa give no line; the tool's defined
  // answer there is y1 + y2 / 2 (deliberately not the mean).
  if (x2 == x1) return y1 + y2 / 2;
  return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

int Circular_Segment_Values(double R, double r, double h, double *area, double *chord,
                            double *centroid_distance) {
  *area = *chord = *centroid_distance = 0;
  if (h <= 0 || h >= 2 * R) return 0;
  double a, c, d;
  Plain_Segment(R, h, &a, &c, &d);
  const double hi = h - R + r;
  if (hi > 0 && hi < 2 * r) {
    double ai, ci, di;
    Plain_Segment(r, hi, &ai, &ci, &di);
    const double net = a - ai;
    d = Near_Zero(net) ? 0 : (d * a - di * ai) / net;
    a = net;
    c -= ci;
  }
  *area = a;
  *chord = c;
  *centroid_distance = d;
  return 1;
}

int Effective_Flange_Width_88(int kind, double span, double position, double overhang,
                              double limit, double *field_width, double *support_width,
                              double *width_at_position, double *first_zone,
                              double *second_zone, double *ratio) {
  if (span <= 0.01) return 0;
  if (overhang <= 0) {
    *field_width = *support_width = *width_at_position = 0;
    *first_zone = *second_zone = *ratio = 0;
    return 1;
  }
  if (overhang <= 0.3 * limit) {
    *field_width = *support_width = *width_at_position = overhang;
    *first_zone = *second_zone = *ratio = 1;
    return 1;
  }
  static const double kLengthFactor[4] = {1.0, 0.8, 0.6, 1.5};
  static const double kField[14] = {1.0,   0.94,  0.85,  0.746, 0.631, 0.548, 0.47,
                                    0.42,  0.373, 0.34,  0.309, 0.278, 0.261, 0.249};
  static const double kSupport[14] = {1.0,  0.72,  0.55, 0.45,  0.375, 0.324, 0.28,
                                      0.25, 0.22,  0.2,  0.182, 0.17,  0.159, 0.15};
  const int k = std::clamp(kind, 0, 3);
  const double leff = span * kLengthFactor[k];
  const double q = overhang / leff;
  double field, support;
  if (q <= 0.05) {
    field = support = overhang;
  } else if (q < 0.7) {
    const double pos = (q - 0.05) / 0.05;
    const int i = std::min(static_cast<int>(pos), 12);
    const double f = pos - i;
    field = (kField[i] + (kField[i + 1] - kField[i]) * f) * overhang;
    support = (kSupport[i] + (kSupport[i + 1] - kSupport[i]) * f) * overhang;
  } else {
    field = 0.173 * leff;
    support = 0.104 * leff;
  }
  const double zone1 = std::min(overhang, span / 4);
  const double zone2 = k == 0 ? zone1 : 0.1 * span;
  double at = field;
  if (k == 3) {
    at = support;
  } else if (position < zone1 && zone1 > 0) {
    at = support + (field - support) * std::max(position, 0.0) / zone1;
  } else if (position > span - zone2 && zone2 > 0) {
    at = support + (field - support) * std::max(span - position, 0.0) / zone2;
  }
  *field_width = field;
  *support_width = support;
  *width_at_position = at;
  *first_zone = zone1;
  *second_zone = zone2;
  *ratio = q;
  return 1;
}

int Effective_Flange_Width_EC(int kind, double span, double position, double overhang,
                              double web_width, double *web_part, double *field_width,
                              double *support_width, double *width_at_position) {
  if (overhang <= 0) {
    *web_part = *field_width = *support_width = *width_at_position = 0;
    return 0;
  }
  static const double kFieldFactor[4] = {1.0, 0.85, 0.7, 1.5};
  const int k = std::clamp(kind, 0, 3);
  const double web = web_width > 0 ? web_width : 0;
  const double l0_field = span * kFieldFactor[k];
  const double l0_support = k == 1 ? 0.3 * span : k == 2 ? 0.15 * span : l0_field;
  auto width = [&](double l0) {
    return std::min({0.2 * overhang + 0.1 * l0, 0.2 * l0, overhang}) + web;
  };
  const double field = width(l0_field), support = width(l0_support);
  double at = field;
  if ((k == 1 || k == 2) && span > 0) {
    const double x = std::clamp(position, 0.0, span);
    if (x > 0.85 * span) at = field + (support - field) * (x - 0.85 * span) / (0.15 * span);
    else if (k == 2 && x < 0.15 * span) at = support + (field - support) * x / (0.15 * span);
  }
  *web_part = web;
  *field_width = field;
  *support_width = support;
  *width_at_position = at;
  return 1;
}
