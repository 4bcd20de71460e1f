#include "stelvo/geometry/polyops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/intersect.h"
#include "stelvo/geometry/plane_detail.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/core/rounding.h"
#include "stelvo/geometry/section.h"

using geo_detail::Cut_Lines;
using geo_detail::In_Box;
using geo_detail::Is_Parallel;
using geo_detail::Is_Zero;
using geo_detail::Same_Point;
using geo_detail::Slope;

namespace {

inline int Next(int i, int n) { return i + 1 == n ? 0 : i + 1; }

// Whether the distance of P from the segment a-b (from a when the segment
// has no length), taken with hypot, is below the limit. The squared distance
// decides away from the limit; hypot is taken only close to it.
bool Segment_Distance_Below(double px, double py, double ax, double ay, double bx, double by,
                            double limit) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0;
  const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  const double q = ex * ex + ey * ey, l2 = limit * limit;
  if (q > l2 * (1 + 1e-6)) return false;
  if (q < l2 * (1 - 1e-6)) return true;
  return std::hypot(ex, ey) < limit;
}

// Offset of a polyline or polygon in place: every segment is moved to its
// left by d and the vertices become the cuts of neighbouring moved segments
// (midpoint of their common ends when parallel).
void Offset_Segments(double *x, double *y, int n, double d) {
  const bool closed = n > 0;
  const int m = closed ? n : -n;
  if (m < 2 || m > 99) return;
  const int segs = closed ? m : m - 1;
  std::vector<double> ax(segs), ay(segs), bx(segs), by(segs);
  for (int k = 0; k < segs; ++k) {
    const int j = Next(k, m);
    double ox = 0, oy = 0;
    if (std::fabs(d) >= GEO_TOLERANCE) {
      const double dx = x[j] - x[k], dy = y[j] - y[k];
      const double len = std::hypot(dx, dy);
      if (len < GEO_TOLERANCE) {
        ox = d;
      } else {
        ox = -dy / len * d;
        oy = dx / len * d;
      }
    }
    ax[k] = x[k] + ox; ay[k] = y[k] + oy;
    bx[k] = x[j] + ox; by[k] = y[j] + oy;
  }
  // Vertex v lies between segment p (ending at v) and segment q (starting at v).
  auto join = [&](int p, int q, double *vx, double *vy) {
    const double mp = Slope(ax[p], ay[p], bx[p], by[p]);
    const double mq = Slope(ax[q], ay[q], bx[q], by[q]);
    if (!Cut_Lines(ax[p], ay[p], mp, ax[q], ay[q], mq, vx, vy)) {
      *vx = (bx[p] + ax[q]) / 2;
      *vy = (by[p] + ay[q]) / 2;
    }
  };
  geo_detail::Assemble_Offset_Vertices(m, closed, ax.data(), ay.data(), bx.data(), by.data(),
                                       join, x, y);
}

}  // namespace

int Point_In_Polygon(int n, const double *x, const double *y, double px, double py) {
  if (n < 1) return 0;
  return Point_In_Polygon_Max(n, x, y, x[Index_Of_Extreme(n, x, 1)], y[Index_Of_Extreme(n, y, 1)], px,
                              py);
}

namespace {

// Whether P lies within the tolerance of an edge.
bool Near_Boundary(int n, const double *x, const double *y, double px, double py) {
  // An edge whose box, widened by twice the tolerance, misses P lies
  // farther from P than the tolerance.
  constexpr double kNear = 2 * GEO_TOLERANCE;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    if (px < std::min(x[i], x[j]) - kNear || px > std::max(x[i], x[j]) + kNear ||
        py < std::min(y[i], y[j]) - kNear || py > std::max(y[i], y[j]) + kNear)
      continue;
    if (Segment_Distance_Below(px, py, x[i], y[i], x[j], y[j], GEO_TOLERANCE)) return true;
  }
  return false;
}

// 1 when a ray from P crosses the edges an odd number of times, else 0.
int Ray_Parity(int n, const double *x, const double *y, double mx, double my, double px, double py) {
  // The ray runs from P through a far point above and right of the polygon.
  const double dx = (2 * mx > 1 ? 2 * mx : 1) - px;
  const double dy = (2 * my > 1 ? 2 * my : 1) - py;
  // P at the far point lies beyond the polygon's box.
  if (dx == 0 && dy == 0) return 0;

  // Each vertex is put on one side of the ray's line once (h > 0 left of it,
  // else right, a vertex on the line thus counting as right), and an edge
  // crosses the line when its ends lie on different sides. A ray through a
  // vertex is so decided by the sides of the vertex's neighbours: it crosses
  // once when they lie on different sides and not at all when on the same,
  // whatever the rounding of the point where the ray meets the vertex.
  auto height = [&](int v) { return dx * (y[v] - py) - dy * (x[v] - px); };
  auto along = [&](int v) { return dx * (x[v] - px) + dy * (y[v] - py); };
  int count = 0;
  double hi = height(0);
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    const double hj = height(j);
    if ((hi > 0) != (hj > 0)) {
      // The crossing lies ahead of P when its position along the ray,
      // (along_i hj - along_j hi) / (hj - hi), is positive. P is off the
      // edge by more than the tolerance, so the sign is sound.
      const double t = along(i) * hj - along(j) * hi;
      if ((t > 0) == (hj > hi)) ++count;
    }
    hi = hj;
  }
  return count % 2;
}

}  // namespace

int Point_In_Polygon_Max(int n, const double *x, const double *y, double mx, double my, double px,
                         double py) {
  if (n < 1) return 0;
  if (Near_Boundary(n, x, y, px, py)) return 2;
  return Ray_Parity(n, x, y, mx, my, px, py);
}

bool Point_In_Or_On_Polygon_Max(int n, const double *x, const double *y, double mx, double my,
                                double px, double py) {
  // Inside by the ray, or else near an edge: the cheaper test first.
  if (n < 1) return false;
  return Ray_Parity(n, x, y, mx, my, px, py) == 1 || Near_Boundary(n, x, y, px, py);
}

int Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                         const double *yb, double *area, double *width, double *height) {
  *area = 0;
  *width = *height = -2 * GEO_INFINITE;
  double xmin = GEO_INFINITE, xmax = -GEO_INFINITE, ymin = GEO_INFINITE, ymax = -GEO_INFINITE;
  for (int i = 0; i < na; ++i) {
    xmin = std::min(xmin, xa[i]); xmax = std::max(xmax, xa[i]);
    ymin = std::min(ymin, ya[i]); ymax = std::max(ymax, ya[i]);
  }
  for (int i = 0; i < nb; ++i) {
    xmin = std::min(xmin, xb[i]); xmax = std::max(xmax, xb[i]);
    ymin = std::min(ymin, yb[i]); ymax = std::max(ymax, yb[i]);
  }
  const double W = xmax - xmin, H = ymax - ymin;
  // A box without extent in one direction (or no points) has no cells.
  if (!(W > 0) || !(H > 0)) return 0;
  int nx, ny;
  if (W <= H) {
    nx = 100;
    ny = static_cast<int>(std::min(100 * H / W, 200.0));
  } else {
    ny = 100;
    nx = static_cast<int>(std::min(100 * W / H, 200.0));
  }
  if (nx < 1 || ny < 1) return 0;
  const double cw = W / nx, rh = H / ny, cell = cw * rh;
  double lo_x = GEO_INFINITE, hi_x = -GEO_INFINITE, lo_y = GEO_INFINITE, hi_y = -GEO_INFINITE;
  double sum = 0;
  double cy = ymin + rh / 2;
  for (int r = 0; r < ny; ++r, cy += rh) {
    double cx = xmin + cw / 2;
    for (int c = 0; c < nx; ++c, cx += cw) {
      if (Point_In_Polygon(na, xa, ya, cx, cy) == 0) continue;
      if (Point_In_Polygon(nb, xb, yb, cx, cy) == 0) continue;
      sum += cell;
      lo_x = std::min(lo_x, cx); hi_x = std::max(hi_x, cx);
      lo_y = std::min(lo_y, cy); hi_y = std::max(hi_y, cy);
    }
  }
  *area = sum;
  *width = hi_x - lo_x;
  *height = hi_y - lo_y;
  return sum > 0 ? 1 : 0;
}

double Polygon_Overlap_Area_Only(int na, const double *xa, const double *ya, int nb,
                                 const double *xb, const double *yb) {
  double area, width, height;
  return Polygon_Overlap_Area(na, xa, ya, nb, xb, yb, &area, &width, &height) == 1 ? area : 0;
}

double Polygon_Boundary_Length_Inside(int na, const double *xa, const double *ya, int nb,
                                      const double *xb, const double *yb) {
  // Each edge of A is cut at its crossings with B's edges; the crossings are
  // ordered along the edge and every piece between two cuts counts when its
  // midpoint lies inside or on B. (Alternating inside and outside from the
  // edge's first vertex goes wrong when a crossing falls on a vertex of A or
  // of B, where it is found twice or not at all.)
  double total = 0;
  double *cx = nullptr, *cy = nullptr;
  for (int e = 0; e < na; ++e) {
    // The closing edge first, then the edges from vertex 0 on.
    const int i = e == 0 ? na - 1 : e - 1;
    const int j = e == 0 ? 0 : e;
    const int k = Polyline_Segment_Intersections_Alloc(nb, xb, yb, 1, xa[i], ya[i], xa[j],
                                                       ya[j], &cx, &cy);
    std::vector<double> t = {0.0, 1.0};
    const double dx = xa[j] - xa[i], dy = ya[j] - ya[i];
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0) continue;
    for (int c = 0; c < k; ++c)
      t.push_back(std::clamp(((cx[c] - xa[i]) * dx + (cy[c] - ya[i]) * dy) / len2, 0.0, 1.0));
    std::sort(t.begin(), t.end());
    for (size_t p = 0; p + 1 < t.size(); ++p) {
      if (t[p + 1] <= t[p]) continue;
      const double tm = (t[p] + t[p + 1]) / 2;
      if (Point_In_Polygon(nb, xb, yb, xa[i] + tm * dx, ya[i] + tm * dy) != 0)
        total += (t[p + 1] - t[p]) * std::sqrt(len2);
    }
  }
  Free_And_Null(&cx);
  Free_And_Null(&cy);
  return total;
}

int Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *line_x,
                         const double *line_y, int *out_count, double **out_x, double **out_y) {
  const double a = Line_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
  const double c = std::cos(a), s = std::sin(a);
  if (n < 0) n = 0;
  // Signed distance left of the line; within the tolerance a vertex is on it.
  // One classification serves both the vertices kept and the crossings, so a
  // vertex is either kept or replaced by the crossings of its edges.
  std::vector<double> d(n);
  for (int i = 0; i < n; ++i) {
    const double side = (y[i] - line_y[0]) * c - (x[i] - line_x[0]) * s;
    d[i] = Is_Zero(side) ? 0.0 : side;
  }
  std::vector<double> kx, ky;
  int result = 0;
  for (int i = 0; i < n; ++i) {
    const int j = Next(i, n);
    if (d[i] > 0) {
      kx.push_back(x[i]);
      ky.push_back(y[i]);
    }
    // An edge meets the line when its ends lie on different sides or one of
    // them on it; an edge along the line adds nothing (its ends come from
    // their other edges). The point on the line divides the edge in the
    // ratio of the ends' distances; a vertex on the line is its own point.
    const bool same_side = (d[i] > 0 && d[j] > 0) || (d[i] < 0 && d[j] < 0);
    if (same_side || (d[i] == 0 && d[j] == 0)) continue;
    const double t = d[i] / (d[i] - d[j]);
    kx.push_back(x[i] + t * (x[j] - x[i]));
    ky.push_back(y[i] + t * (y[j] - y[i]));
    result = 1;
  }
  const int count = static_cast<int>(kx.size());
  *out_count = count;
  if (count == 0) {
    Free_And_Null(out_x);
    Free_And_Null(out_y);
    return result;
  }
  const int bytes = count * static_cast<int>(sizeof(double));
  *out_x = static_cast<double *>(Alloc_Block(*out_x, bytes, 0));
  *out_y = static_cast<double *>(Alloc_Block(*out_y, bytes, 0));
  std::copy(kx.begin(), kx.end(), *out_x);
  std::copy(ky.begin(), ky.end(), *out_y);
  return result;
}

int Scale_Polygon_About_Centroid(int n, double *x, double *y, double factor) {
  if (n < 1) return 0;
  double cx, cy;
  Polygon_Centroid(n, x, y, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    x[i] = cx + factor * (x[i] - cx);
    y[i] = cy + factor * (y[i] - cy);
  }
  return 0;
}

int Grow_Polygon_From_Centroid(int n, double *x, double *y, double dx, double dy) {
  if (n < 1) return 0;
  double cx, cy;
  Polygon_Centroid(n, x, y, &cx, &cy);
  for (int i = 0; i < n; ++i) {
    const double rx = Round_To_Decimals(x[i] - cx, 4);
    const double ry = Round_To_Decimals(y[i] - cy, 4);
    if (rx < 0) x[i] -= dx;
    else if (rx > 0) x[i] += dx;
    if (ry < 0) y[i] -= dy;
    else if (ry > 0) y[i] += dy;
  }
  return 0;
}

int Offset_Polygon_Vertices(int n, double *x, double *y, double d) {
  if (n < 1) return 0;
  double cx, cy;
  Polygon_Centroid(n, x, y, &cx, &cy);
  std::vector<double> qx(n), qy(n);
  for (int i = 0; i < n; ++i) {
    qx[i] = x[i] - cx;
    qy[i] = y[i] - cy;
  }
  for (int i = 0; i < n; ++i) {
    const int p = (i == 0) ? n - 1 : i - 1;
    const int q = Next(i, n);
    const double a1 = Line_Angle(qx[p], qy[p], qx[i], qy[i]);
    const double a2 = Line_Angle(qx[q], qy[q], qx[i], qy[i]);
    const double b = (a1 + a2) / 2;
    const double tx = qx[i] + d * std::cos(b), ty = qy[i] + d * std::sin(b);
    double vx = tx, vy = ty;
    if (Point_In_Polygon(n, qx.data(), qy.data(), tx, ty) != 0) {
      vx = qx[i] - d * std::cos(b);
      vy = qy[i] - d * std::sin(b);
    }
    x[i] = vx + cx;
    y[i] = vy + cy;
  }
  return 0;
}

void Offset_Polygon_Parallel(double *x, double *y, int n, double d) { Offset_Segments(x, y, n, d); }

int Drop_Right_Turn_Vertices(int n, double *x, double *y) {
  if (n < 1) return 0;
  std::vector<double> kx, ky;
  for (int i = 0; i < n; ++i) {
    const int p = (i == 0) ? n - 1 : i - 1;
    const int q = Next(i, n);
    const double turn = (y[q] - y[i]) * (x[i] - x[p]) - (x[q] - x[i]) * (y[i] - y[p]);
    if (turn >= 0) {
      kx.push_back(x[i]);
      ky.push_back(y[i]);
    }
  }
  const int kept = static_cast<int>(kx.size());
  if (kept > 0) {
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
  }
  return kept;
}

int Drop_Repeated_Vertices(int n, double *x, double *y) {
  if (n < 1) return 0;
  std::vector<double> kx, ky;
  for (int i = 0; i < n; ++i) {
    const int q = Next(i, n);
    if (Same_Point(x[i], y[i], x[q], y[q], 5)) continue;
    kx.push_back(x[i]);
    ky.push_back(y[i]);
  }
  const int kept = static_cast<int>(kx.size());
  if (kept > 0) {
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
  }
  return kept;
}

int Count_Self_Intersections(int n, const double *x, const double *y, int closed) {
  if (n < 2) return 0;
  const int segs = closed ? n : n - 1;
  int count = 0;
  for (int i = 0; i < segs; ++i) {
    const int i2 = Next(i, n);
    const double mi = Slope(x[i], y[i], x[i2], y[i2]);
    for (int j = i + 1; j < segs; ++j) {
      const int j2 = Next(j, n);
      const double mj = Slope(x[j], y[j], x[j2], y[j2]);
      double px, py;
      if (!Cut_Lines(x[i], y[i], mi, x[j], y[j], mj, &px, &py)) continue;
      if (!In_Box(px, py, x[i], y[i], x[i2], y[i2], 5)) continue;
      if (!In_Box(px, py, x[j], y[j], x[j2], y[j2], 5)) continue;
      if (Same_Point(px, py, x[i], y[i], 5) || Same_Point(px, py, x[i2], y[i2], 5)) continue;
      ++count;
    }
  }
  return count;
}
