// The plane frame on elastic bedding and its contact iteration.
#include "tools/run_rofa/rofa_frame.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include "tools/run_rofa/rofa_error.h"

namespace rofa {

namespace {

// Concrete bars are cut into elements of about this length (m), at most so
// many: fine enough for the bedding's cubic shape, long enough that an
// element's stiffness (growing with 1 / length^3) does not swamp the bedding
// springs. A bar shorter than one such element (a toe of a few centimetres)
// stays one element: cutting it finer leaves forces that are small
// differences of huge stiffnesses times the frame's settlement.
constexpr double ELEMENT_LENGTH = 0.05;
constexpr int MAX_ELEMENTS = 200;
constexpr int STIFF_PARTS = 20;         // bedding parts of a stiff element
// The rigid-body motion is solved apart from the deformation where it
// exceeds the deformation so many times (a settlement of metres in bedding
// of a few kN/m3): there its rounding would swamp the bars' forces. A frame
// that moves less (a wall's base in soil of some thousand kN/m3 settles a
// few hundred times its stem's bending at most) keeps the one solution,
// and its results stay as they were to the last digit.
constexpr double RIGID_SPLIT = 1e4;

// Gauss-Legendre points and weights on [0, 1].
struct Gauss {
  std::vector<double> x, w;
};

const Gauss& Gauss_Points(int n) {
  static const Gauss g4 = [] {
    const double a = 0.3399810435848563, b = 0.8611363115940526;
    const double wa = 0.6521451548625461, wb = 0.3478548451374538;
    Gauss g;
    for (auto [p, w] : {std::pair{-b, wb}, {-a, wa}, {a, wa}, {b, wb}}) {
      g.x.push_back(0.5 * (p + 1.0));
      g.w.push_back(0.5 * w);
    }
    return g;
  }();
  static const Gauss g8 = [] {
    const double p[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    const double w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    Gauss g;
    for (int k = 3; k >= 0; --k) {
      g.x.push_back(0.5 * (1.0 - p[k]));
      g.w.push_back(0.5 * w[k]);
    }
    for (int k = 0; k < 4; ++k) {
      g.x.push_back(0.5 * (1.0 + p[k]));
      g.w.push_back(0.5 * w[k]);
    }
    return g;
  }();
  return n <= 4 ? g4 : g8;
}

// Integral of f over [a, b].
template <class F>
double Integrate(double a, double b, F f, int points = 8) {
  const Gauss& g = Gauss_Points(points);
  double sum = 0;
  for (size_t k = 0; k < g.x.size(); ++k) sum += g.w[k] * f(a + (b - a) * g.x[k]);
  return sum * (b - a);
}

// A load piece inside an element: linear from a to b (element abscissas).
struct Piece {
  double a = 0, b = 0;
  double t0 = 0, t1 = 0;  // across, at a and b
  double a0 = 0, a1 = 0;  // along
};

struct Point_Load {
  double x = 0;
  double along = 0, across = 0, moment = 0;  // local
};

struct Segment {
  double x0 = 0, x1 = 0;
  double t0 = 0, t1 = 0;  // across, at x0 and x1
  double a0 = 0, a1 = 0;  // along
};

struct Bar_Geometry {
  const Bar* bar = nullptr;
  double y0 = 0, z0 = 0;  // start node
  double length = 0;
  double ey = 0, ez = 0, ny = 0, nz = 0;
  std::vector<double> mesh;
  std::vector<int> dof;   // first of the three unknowns of each mesh point

  // Section along the bar: tapered bars from their rectangle, thickness and
  // width varying linearly; others the section values read.
  double ratio(double x) const { return length > 0 ? x / length : 0.0; }
  double thickness(double x) const { return bar->thickness_at(ratio(x)); }
  double width(double x) const { return bar->width_at(ratio(x)); }
  double inertia_cm4(double x) const {
    if (!bar->tapered) return bar->start.inertia;
    const double h = thickness(x);
    return width(x) * h * h * h / 12.0;
  }
  double area_cm2(double x) const { return bar->tapered ? width(x) * thickness(x) : bar->start.area; }
  // kNm2 and kN from MN/m2 and cm units.
  double ei(double x) const { return bar->elastic * 1000.0 * inertia_cm4(x) * 1e-8; }
  double ea(double x) const { return bar->elastic * 1000.0 * area_cm2(x) * 1e-4; }
  double spring() const { return bar->bedded ? bar->bedding * 1.0 : 0.0; }  // k x 1 m, kN/m2
};

struct Element {
  int bar = 0;           // index into the geometry
  double x0 = 0, h = 0;  // start abscissa on the bar, length
  std::array<int, 6> dof{};
  double spring = 0;
  int parts = 1;
  std::vector<char> contact;  // per part
  bool cutoff = false;
  std::vector<Piece> pieces;  // loads of the current picture
  std::vector<double> breaks; // 0, h and the pieces' ends, sorted

  double across(double s) const { return load(s, true); }
  double along(double s) const { return load(s, false); }
  double load(double s, bool across) const {
    double q = 0;
    for (const Piece& p : pieces)
      if (s >= p.a && s <= p.b && p.b > p.a) {
        const double r = (s - p.a) / (p.b - p.a);
        q += across ? p.t0 + (p.t1 - p.t0) * r : p.a0 + (p.a1 - p.a0) * r;
      }
    return q;
  }
  // Integral of f over [lo, hi], split where the loads have kinks.
  template <class F>
  double integrate(double lo, double hi, F f) const {
    double sum = 0, from = lo;
    for (double x : breaks) {
      if (x <= from) continue;
      const double to = std::min(x, hi);
      if (to > from) sum += Integrate(from, to, f);
      from = to;
      if (from >= hi) break;
    }
    return sum;
  }
  Eigen::Matrix<double, 6, 6> k_frame;
  Eigen::Matrix<double, 6, 1> fixed;  // end forces with the ends held
};

// Cubic displacement shape across the element and its slope.
std::array<double, 4> Hermite(double s, double h) {
  const double x = s / h;
  return {1 - 3 * x * x + 2 * x * x * x, h * (x - 2 * x * x + x * x * x), 3 * x * x - 2 * x * x * x,
          h * (-x * x + x * x * x)};
}
std::array<double, 4> Hermite_Slope(double s, double h) {
  const double x = s / h;
  return {(-6 * x + 6 * x * x) / h, 1 - 4 * x + 3 * x * x, (6 * x - 6 * x * x) / h, -2 * x + 3 * x * x};
}

using Vec6 = Eigen::Matrix<double, 6, 1>;
using Mat6 = Eigen::Matrix<double, 6, 6>;

// The frame of an input, built once: its mesh (the same for every load
// picture, as it takes the load points of all of them) and its element
// stiffnesses; the equations of a contact state are factorised once and kept
// while the next solution has the same state (every picture starts with all
// springs in contact).
class Frame {
 public:
  explicit Frame(const Input& input) : input_(input) {
    build_geometry();
    build_elements();
    // Each picture's load records, found once rather than by a pass over
    // the records of all pictures for every picture.
    for (const Load& l : input_.loads) {
      if (l.picture < 0) continue;
      if (static_cast<size_t>(l.picture) >= loads_of_.size()) loads_of_.resize(static_cast<size_t>(l.picture) + 1);
      loads_of_[static_cast<size_t>(l.picture)].push_back(&l);
    }
  }
  Picture_Result run(int picture);

 private:
  void build_geometry();
  void build_elements();
  void apply_loads();
  Mat6 transform(const Element& e) const;
  Mat6 bedding_matrix(const Element& e) const;
  void check_mechanism() const;
  void factorise();
  Eigen::VectorXd solve_refined(const Eigen::VectorXd& rhs) const;
  bool rigid_motion(std::vector<double>& rigid) const;
  void solve();
  int update_contact();
  double vertical_at(const Element& e, double s) const;  // downward displacement (z)
  Vec6 local_displacements(const Element& e) const;
  Vec6 local_deformation(const Element& e) const;
  Vec6 end_forces(const Element& e) const;
  Station station(const Bar_Geometry& g, double x) const;
  // Sums the picture's loads, and with `solved` its bedding and reactions.
  void equilibrium(Picture_Result& r, bool solved = true) const;
  Message balance_fault(const Picture_Result& r) const;
  void unbalanced_result(Picture_Result& r, Message why) const;

  const Input& input_;
  std::vector<std::vector<const Load*>> loads_of_;  // per picture number, in input order
  int picture_ = 0;
  std::vector<Bar_Geometry> geo_;
  std::vector<Element> elements_;
  std::vector<std::vector<Point_Load>> points_;  // per bar
  std::vector<std::vector<Segment>> segments_;   // per bar
  int n_dof_ = 0;
  std::vector<double> u_;       // all unknowns
  // The unknowns less the frame's rigid-body motion: the bars' forces come
  // from these, so that a settlement of metres in soft bedding does not
  // leave its rounding in them (the rigid motion strains no bar).
  std::vector<double> w_;
  std::vector<std::array<double, 2>> at_;  // per mesh point (unknown / 3) its y, z
  std::vector<double> nodal_;   // loads at the mesh points, global

  // The factorised equations and the contact state they hold.
  std::vector<char> factorised_contact_;
  std::vector<int> eq_;  // per unknown its equation, -1 when held
  int n_eq_ = 0;
  Eigen::SparseMatrix<double> k_;
  std::unique_ptr<Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>> ldlt_;
};

void Frame::build_geometry() {
  n_dof_ = 3 * static_cast<int>(input_.nodes.size());
  for (const Node& n : input_.nodes) at_.push_back({n.y, n.z});
  for (const Bar& bar : input_.bars) {
    Bar_Geometry g;
    g.bar = &bar;
    const Node* a = input_.node(bar.from);
    const Node* b = input_.node(bar.to);
    g.y0 = a->y;
    g.z0 = a->z;
    g.length = Bar_Length(input_, bar);
    g.ey = (b->y - a->y) / g.length;
    g.ez = (b->z - a->z) / g.length;
    g.ny = -g.ez;  // turning the bar's direction as +y turns to +z
    g.nz = g.ey;

    // Point loads and moments act at mesh points; distributed loads may
    // start and end inside elements. The even spacing of concrete bars
    // stays clear of the load points, so that no sliver of an element
    // (stiffer than the equations can carry beside the springs) arises.
    std::vector<double> loads = {0.0, g.length};
    for (const Load& l : input_.loads)
      if (l.bar == bar.id && (l.kind == LOAD_POINT || l.kind == LOAD_MOMENT)) loads.push_back(l.a);
    for (double& x : loads) x = std::clamp(x, 0.0, g.length);
    std::vector<double> mesh = loads;
    if (bar.kind == BAR_CONCRETE) {
      const int n = std::clamp(static_cast<int>(std::lround(g.length / ELEMENT_LENGTH)), 1, MAX_ELEMENTS);
      const double spacing = g.length / n;
      for (int k = 1; k < n; ++k) {
        const double x = spacing * k;
        bool clear = true;
        for (double p : loads) clear = clear && std::fabs(p - x) >= 0.3 * spacing;
        if (clear) mesh.push_back(x);
      }
    }
    std::sort(mesh.begin(), mesh.end());
    // Positions within the input's precision are one mesh point: an element
    // of the length of a rounding error would be stiffer than the equations
    // can carry.
    const double tol = Position_Tolerance(g.length);
    for (double x : mesh)
      if (g.mesh.empty() || x - g.mesh.back() > tol) g.mesh.push_back(x);
    g.mesh.back() = g.length;

    const int node_index_from = static_cast<int>(a - input_.nodes.data());
    const int node_index_to = static_cast<int>(b - input_.nodes.data());
    g.dof.resize(g.mesh.size());
    g.dof.front() = 3 * node_index_from;
    g.dof.back() = 3 * node_index_to;
    for (size_t k = 1; k + 1 < g.mesh.size(); ++k) {
      g.dof[k] = n_dof_;
      n_dof_ += 3;
      at_.push_back({g.y0 + g.mesh[k] * g.ey, g.z0 + g.mesh[k] * g.ez});
    }
    geo_.push_back(std::move(g));
  }
}

void Frame::build_elements() {
  for (size_t b = 0; b < geo_.size(); ++b) {
    const Bar_Geometry& g = geo_[b];
    const bool stiff = g.bar->kind == BAR_STIFF;
    for (size_t k = 0; k + 1 < g.mesh.size(); ++k) {
      Element e;
      e.bar = static_cast<int>(b);
      e.x0 = g.mesh[k];
      e.h = g.mesh[k + 1] - g.mesh[k];
      for (int d = 0; d < 3; ++d) {
        e.dof[d] = g.dof[k] + d;
        e.dof[3 + d] = g.dof[k + 1] + d;
      }
      e.spring = g.spring();
      e.parts = stiff ? STIFF_PARTS : 1;
      e.contact.assign(static_cast<size_t>(e.parts), 1);
      e.cutoff = input_.iteration.tension_cutoff && g.bar->cutoff && e.spring > 0;

      // Flexibility of the element as a cantilever held at its start.
      const double x0 = e.x0, h = e.h;
      const double f_uu = Integrate(0, h, [&](double s) { return 1.0 / g.ea(x0 + s); });
      const double f_vv = Integrate(0, h, [&](double s) { return (h - s) * (h - s) / g.ei(x0 + s); });
      const double f_vt = Integrate(0, h, [&](double s) { return (h - s) / g.ei(x0 + s); });
      const double f_tt = Integrate(0, h, [&](double s) { return 1.0 / g.ei(x0 + s); });
      Eigen::Matrix3d flex;
      flex << f_uu, 0, 0, 0, f_vv, f_vt, 0, f_vt, f_tt;
      const Eigen::Matrix3d stiffness = flex.inverse();
      Eigen::Matrix3d c;  // the end's displacement when the start moves rigidly
      c << 1, 0, 0, 0, 1, h, 0, 0, 1;
      e.k_frame.block<3, 3>(0, 0) = c.transpose() * stiffness * c;
      e.k_frame.block<3, 3>(0, 3) = -c.transpose() * stiffness;
      e.k_frame.block<3, 3>(3, 0) = -stiffness * c;
      e.k_frame.block<3, 3>(3, 3) = stiffness;
      elements_.push_back(std::move(e));
    }
  }
}

void Frame::apply_loads() {
  nodal_.assign(static_cast<size_t>(n_dof_), 0.0);
  points_.assign(input_.bars.size(), {});
  segments_.assign(input_.bars.size(), {});
  if (picture_ < 0 || static_cast<size_t>(picture_) >= loads_of_.size()) return;
  for (const Load* load : loads_of_[static_cast<size_t>(picture_)]) {
    const Load& l = *load;
    size_t b = 0;
    while (geo_[b].bar->id != l.bar) ++b;
    const Bar_Geometry& g = geo_[b];
    // 'W' is positive towards the start node, against the bar's direction.
    const double across = l.direction == 'G' ? 1.0 : 0.0;
    const double along = l.direction == 'W' ? -1.0 : 0.0;
    switch (l.kind) {
      case LOAD_POINT:
        points_[b].push_back({l.a, along * l.q1, across * l.q1, 0.0});
        break;
      case LOAD_MOMENT:
        points_[b].push_back({l.a, 0.0, 0.0, l.q1});
        break;
      case LOAD_UNIFORM:
        segments_[b].push_back({0.0, g.length, across * l.q1, across * l.q1, along * l.q1, along * l.q1});
        break;
      case LOAD_TRAPEZ:
        if (l.length > 0)
          segments_[b].push_back({l.a, l.a + l.length, across * l.q1, across * l.q2, along * l.q1, along * l.q2});
        break;
      case LOAD_SELF: {
        // Downward weight of the section, split across and along the bar.
        const double w0 = l.q1 * g.area_cm2(0.0) * 1e-4, w1 = l.q1 * g.area_cm2(g.length) * 1e-4;
        segments_[b].push_back({0.0, g.length, w0 * g.nz, w1 * g.nz, w0 * g.ez, w1 * g.ez});
        break;
      }
    }
  }
  for (size_t b = 0; b < geo_.size(); ++b) {
    const Bar_Geometry& g = geo_[b];
    for (const Point_Load& p : points_[b]) {
      size_t k = 0;
      while (k + 1 < g.mesh.size() && std::fabs(g.mesh[k] - p.x) > Position_Tolerance(g.length)) ++k;
      const int d = g.dof[k];
      nodal_[static_cast<size_t>(d)] += g.ey * p.along + g.ny * p.across;
      nodal_[static_cast<size_t>(d + 1)] += g.ez * p.along + g.nz * p.across;
      nodal_[static_cast<size_t>(d + 2)] += p.moment;
    }
  }
  for (Element& e : elements_) {
    const Bar_Geometry& g = geo_[static_cast<size_t>(e.bar)];
    e.pieces.clear();
    e.breaks = {0.0, e.h};
    const double xa = e.x0, xb = e.x0 + e.h;
    for (const Segment& s : segments_[static_cast<size_t>(e.bar)]) {
      const double lo = std::max(xa, s.x0), hi = std::min(xb, s.x1);
      if (hi - lo <= 0) continue;
      const double span = s.x1 - s.x0;
      const double ra = (lo - s.x0) / span, rb = (hi - s.x0) / span;
      e.pieces.push_back({lo - xa, hi - xa, s.t0 + (s.t1 - s.t0) * ra, s.t0 + (s.t1 - s.t0) * rb,
                          s.a0 + (s.a1 - s.a0) * ra, s.a0 + (s.a1 - s.a0) * rb});
      e.breaks.push_back(lo - xa);
      e.breaks.push_back(hi - xa);
    }
    std::sort(e.breaks.begin(), e.breaks.end());

    // Fixed-end forces: the released cantilever's end displacement, held
    // back by the end, and the start from the element's equilibrium.
    const double h = e.h, x0 = e.x0;
    auto m0 = [&](double s) {  // moment of the loads beyond s
      return e.integrate(s, h, [&](double r) { return e.across(r) * (r - s); });
    };
    auto n0 = [&](double s) { return e.integrate(s, h, [&](double r) { return e.along(r); }); };
    Eigen::Vector3d d0;
    d0 << e.integrate(0, h, [&](double s) { return n0(s) / g.ea(x0 + s); }),
        e.integrate(0, h, [&](double s) { return m0(s) * (h - s) / g.ei(x0 + s); }),
        e.integrate(0, h, [&](double s) { return m0(s) / g.ei(x0 + s); });
    const Eigen::Vector3d end = -e.k_frame.block<3, 3>(3, 3) * d0;
    const double total_t = e.integrate(0, h, [&](double s) { return e.across(s); });
    const double total_a = e.integrate(0, h, [&](double s) { return e.along(s); });
    const double moment_t = e.integrate(0, h, [&](double s) { return s * e.across(s); });
    e.fixed << -end(0) - total_a, -end(1) - total_t, -end(2) - h * end(1) - moment_t, end(0), end(1), end(2);
  }
}

Mat6 Frame::transform(const Element& e) const {
  const Bar_Geometry& g = geo_[static_cast<size_t>(e.bar)];
  Mat6 t = Mat6::Zero();
  for (int n = 0; n < 2; ++n) {
    t(3 * n, 3 * n) = g.ey;
    t(3 * n, 3 * n + 1) = g.ez;
    t(3 * n + 1, 3 * n) = g.ny;
    t(3 * n + 1, 3 * n + 1) = g.nz;
    t(3 * n + 2, 3 * n + 2) = 1.0;
  }
  return t;
}

// The shape of the downward displacement over the element's local
// unknowns: the axial part linear, the transverse part cubic.
Vec6 Vertical_Shape(const Bar_Geometry& g, const Element& e, double s) {
  const auto n = Hermite(s, e.h);
  const double x = s / e.h;
  Vec6 w;
  w << g.ez * (1 - x), g.nz * n[0], g.nz * n[1], g.ez * x, g.nz * n[2], g.nz * n[3];
  return w;
}

// The bedding springs act vertically, as the soil under a base slab with a
// level underside does, also where the bar's axis slopes.
Mat6 Frame::bedding_matrix(const Element& e) const {
  Mat6 kb = Mat6::Zero();
  if (e.spring <= 0) return kb;
  const Bar_Geometry& bar = geo_[static_cast<size_t>(e.bar)];
  const double part = e.h / e.parts;
  for (int p = 0; p < e.parts; ++p) {
    if (!e.contact[static_cast<size_t>(p)]) continue;
    const Gauss& g = Gauss_Points(4);
    for (size_t k = 0; k < g.x.size(); ++k) {
      const Vec6 w = Vertical_Shape(bar, e, part * (p + g.x[k]));
      kb += e.spring * g.w[k] * part * (w * w.transpose());
    }
  }
  return kb;
}

// The frame's bars join their nodes rigidly, so the frame can only move as a
// rigid body per connected part; it is a mechanism when the supports, the
// node springs and the bedding in contact do not hold all three of a part's
// rigid motions.
void Frame::check_mechanism() const {
  const size_t n_nodes = input_.nodes.size();
  std::vector<int> part(n_nodes);
  for (size_t k = 0; k < n_nodes; ++k) part[k] = static_cast<int>(k);
  auto find = [&](int k) {
    while (part[static_cast<size_t>(k)] != k) k = part[static_cast<size_t>(k)];
    return k;
  };
  for (const Bar& bar : input_.bars) {
    const int a = static_cast<int>(input_.node(bar.from) - input_.nodes.data());
    const int b = static_cast<int>(input_.node(bar.to) - input_.nodes.data());
    part[static_cast<size_t>(find(a))] = find(b);
  }
  double extent = 1e-9;
  for (const Node& n : input_.nodes) extent = std::max({extent, std::fabs(n.y), std::fabs(n.z)});

  std::vector<Eigen::Matrix3d> gram(n_nodes, Eigen::Matrix3d::Zero());
  // A restraint along the direction (dy, dz) at (y, z), or of the rotation.
  auto hold = [&](int root, double y, double z, double dy, double dz, double rot) {
    Eigen::Vector3d row(dy, dz, (-z * dy + y * dz) / extent + rot);
    if (row.norm() > 0) gram[static_cast<size_t>(root)] += row.normalized() * row.normalized().transpose();
  };
  for (size_t k = 0; k < n_nodes; ++k) {
    const Node& n = input_.nodes[k];
    const int root = find(static_cast<int>(k));
    if (n.support[0] != 0) hold(root, n.y, n.z, 1, 0, 0);
    if (n.support[1] != 0) hold(root, n.y, n.z, 0, 1, 0);
    if (n.support[2] != 0) hold(root, n.y, n.z, 0, 0, 1);
  }
  for (const Element& e : elements_) {
    if (e.spring <= 0) continue;
    const Bar_Geometry& g = geo_[static_cast<size_t>(e.bar)];
    const int root = find(static_cast<int>(input_.node(g.bar->from) - input_.nodes.data()));
    const double part_length = e.h / e.parts;
    for (int p = 0; p < e.parts; ++p) {
      if (!e.contact[static_cast<size_t>(p)]) continue;
      for (double s : {e.x0 + part_length * p, e.x0 + part_length * (p + 1)})
        hold(root, g.y0 + s * g.ey, g.z0 + s * g.ez, 0, 1, 0);
    }
  }
  for (size_t k = 0; k < n_nodes; ++k) {
    if (find(static_cast<int>(k)) != static_cast<int>(k)) continue;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eig(gram[k]);
    if (eig.eigenvalues()(0) < 1e-10) {
      // Name the first node of the part.
      for (size_t j = 0; j < n_nodes; ++j)
        if (find(static_cast<int>(j)) == static_cast<int>(k)) Fail(MSG_MECHANISM, {Word(input_.nodes[j].id)});
    }
  }
}

void Frame::factorise() {
  check_mechanism();
  // Held directions are left out of the equations.
  eq_.assign(static_cast<size_t>(n_dof_), 0);
  for (size_t k = 0; k < input_.nodes.size(); ++k)
    for (int d = 0; d < 3; ++d)
      if (input_.nodes[k].support[static_cast<size_t>(d)] < 0) eq_[3 * k + static_cast<size_t>(d)] = -1;
  n_eq_ = 0;
  for (int& q : eq_)
    if (q == 0) q = n_eq_++;

  std::vector<Eigen::Triplet<double>> triplets;
  for (size_t k = 0; k < input_.nodes.size(); ++k)
    for (int d = 0; d < 3; ++d) {
      const double s = input_.nodes[k].support[static_cast<size_t>(d)];
      if (s > 0) triplets.emplace_back(eq_[3 * k + static_cast<size_t>(d)], eq_[3 * k + static_cast<size_t>(d)], s);
    }
  for (const Element& e : elements_) {
    const Mat6 t = transform(e);
    const Mat6 kg = t.transpose() * (e.k_frame + bedding_matrix(e)) * t;
    for (int i = 0; i < 6; ++i) {
      const int qi = eq_[static_cast<size_t>(e.dof[i])];
      if (qi < 0) continue;
      for (int j = 0; j < 6; ++j) {
        const int qj = eq_[static_cast<size_t>(e.dof[j])];
        if (qj >= 0) triplets.emplace_back(qi, qj, kg(i, j));
      }
    }
  }
  k_ = Eigen::SparseMatrix<double>(n_eq_, n_eq_);
  k_.setFromTriplets(triplets.begin(), triplets.end());
  ldlt_ = std::make_unique<Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>>(k_);
  factorised_contact_.clear();
  for (const Element& e : elements_) factorised_contact_.insert(factorised_contact_.end(), e.contact.begin(), e.contact.end());
}

void Frame::solve() {
  std::vector<char> contact;
  for (const Element& e : elements_) contact.insert(contact.end(), e.contact.begin(), e.contact.end());
  if (!ldlt_ || contact != factorised_contact_) factorise();
  const int n = n_eq_;
  const std::vector<int>& eq = eq_;
  Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
  for (int d = 0; d < n_dof_; ++d)
    if (eq[static_cast<size_t>(d)] >= 0) rhs(eq[static_cast<size_t>(d)]) += nodal_[static_cast<size_t>(d)];
  for (const Element& e : elements_) {
    const Vec6 fg = transform(e).transpose() * e.fixed;
    for (int i = 0; i < 6; ++i) {
      const int qi = eq[static_cast<size_t>(e.dof[i])];
      if (qi >= 0) rhs(qi) -= fg(i);
    }
  }
  const Eigen::VectorXd x = solve_refined(rhs);
  u_.assign(static_cast<size_t>(n_dof_), 0.0);
  for (int d = 0; d < n_dof_; ++d)
    if (eq[static_cast<size_t>(d)] >= 0) u_[static_cast<size_t>(d)] = x(eq[static_cast<size_t>(d)]);
  w_ = u_;
  // The frame's rigid-body motion, taken from the first solution, is split
  // off and the rest solved for on its own: the bars' stiffness times a
  // rigid motion is nothing, so only the bedding and the springs take loads
  // from it, and the rest is of the size of the deformation.
  std::vector<double> rigid;
  if (!rigid_motion(rigid)) return;
  Eigen::VectorXd rest = rhs;
  for (const Element& e : elements_) {
    if (e.spring <= 0) continue;
    const Mat6 t = transform(e);
    Vec6 ug;
    for (int i = 0; i < 6; ++i) ug(i) = rigid[static_cast<size_t>(e.dof[i])];
    const Vec6 fg = t.transpose() * (bedding_matrix(e) * (t * ug));
    for (int i = 0; i < 6; ++i) {
      const int qi = eq[static_cast<size_t>(e.dof[i])];
      if (qi >= 0) rest(qi) -= fg(i);
    }
  }
  for (size_t k = 0; k < input_.nodes.size(); ++k)
    for (int d = 0; d < 3; ++d) {
      const double s = input_.nodes[k].support[static_cast<size_t>(d)];
      const size_t dof = 3 * k + static_cast<size_t>(d);
      if (s > 0) rest(eq[dof]) -= s * rigid[dof];
    }
  const Eigen::VectorXd y = solve_refined(rest);
  for (int d = 0; d < n_dof_; ++d) {
    const size_t i = static_cast<size_t>(d);
    w_[i] = eq[i] >= 0 ? y(eq[i]) : 0.0;
    u_[i] = rigid[i] + w_[i];
  }
}

Eigen::VectorXd Frame::solve_refined(const Eigen::VectorXd& rhs) const {
  const int n = n_eq_;
  const Eigen::SparseMatrix<double>& k = k_;
  const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>& ldlt = *ldlt_;
  Eigen::VectorXd x;
  if (ldlt.info() == Eigen::Success) x = ldlt.solve(rhs);
  if (ldlt.info() != Eigen::Success || !x.allFinite()) Fail(MSG_MECHANISM, {"-"});
  // Stiff members beside soft springs cost digits; two steps of refinement
  // with the residual summed in extended precision win them back.
  for (int step = 0; step < 2; ++step) {
    std::vector<long double> residual(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) residual[static_cast<size_t>(i)] = rhs(i);
    for (int j = 0; j < k.outerSize(); ++j)
      for (Eigen::SparseMatrix<double>::InnerIterator it(k, j); it; ++it)
        residual[static_cast<size_t>(it.row())] -= static_cast<long double>(it.value()) * x(j);
    Eigen::VectorXd r(n);
    for (int i = 0; i < n; ++i) r(i) = static_cast<double>(residual[static_cast<size_t>(i)]);
    x += ldlt.solve(r);
  }
  return x;
}

// The rigid-body motion of the whole frame that the solution u_ has at its
// reference node (the first node held in some direction, else the first
// node): translation and rotation about that node, per unknown. False where
// it would move a held direction of another node (the frame is then held
// against it) or it is not RIGID_SPLIT times the rest of the motion.
bool Frame::rigid_motion(std::vector<double>& rigid) const {
  size_t ref = 0;
  for (size_t k = 0; k < input_.nodes.size(); ++k)
    if (std::any_of(std::begin(input_.nodes[k].support), std::end(input_.nodes[k].support), [](double s) { return s < 0; })) {
      ref = k;
      break;
    }
  if (input_.nodes.empty()) return false;
  const double ty = u_[3 * ref], tz = u_[3 * ref + 1], turn = u_[3 * ref + 2];
  if (ty == 0 && tz == 0 && turn == 0) return false;
  const double yr = input_.nodes[ref].y, zr = input_.nodes[ref].z;
  rigid.assign(static_cast<size_t>(n_dof_), 0.0);
  for (size_t p = 0; p < at_.size(); ++p) {
    rigid[3 * p] = ty - turn * (at_[p][1] - zr);
    rigid[3 * p + 1] = tz + turn * (at_[p][0] - yr);
    rigid[3 * p + 2] = turn;
  }
  for (size_t k = 0; k < input_.nodes.size(); ++k)
    for (int d = 0; d < 3; ++d)
      if (input_.nodes[k].support[static_cast<size_t>(d)] < 0 && rigid[3 * k + static_cast<size_t>(d)] != 0) return false;
  // Rotations count by the frame's extent.
  const double extent = Frame_Extent(input_);
  double moved = 0, rest = 0;
  for (size_t i = 0; i < rigid.size(); ++i) {
    const double scale = i % 3 == 2 ? extent : 1.0;
    moved = std::max(moved, scale * std::fabs(rigid[i]));
    rest = std::max(rest, scale * std::fabs(u_[i] - rigid[i]));
  }
  return moved > RIGID_SPLIT * rest;
}

Vec6 Frame::local_displacements(const Element& e) const {
  Vec6 ug;
  for (int i = 0; i < 6; ++i) ug(i) = u_[static_cast<size_t>(e.dof[i])];
  return transform(e) * ug;
}

Vec6 Frame::local_deformation(const Element& e) const {
  Vec6 ug;
  for (int i = 0; i < 6; ++i) ug(i) = w_[static_cast<size_t>(e.dof[i])];
  return transform(e) * ug;
}

double Frame::vertical_at(const Element& e, double s) const {
  return Vertical_Shape(geo_[static_cast<size_t>(e.bar)], e, s).dot(local_displacements(e));
}

Vec6 Frame::end_forces(const Element& e) const {
  return e.k_frame * local_deformation(e) + bedding_matrix(e) * local_displacements(e) + e.fixed;
}

// Springs of cut-off bars that pull are removed, springs that press again
// come back; the number of parts that changed.
int Frame::update_contact() {
  int changed = 0;
  for (Element& e : elements_) {
    if (!e.cutoff) continue;
    const double part = e.h / e.parts;
    for (int p = 0; p < e.parts; ++p) {
      const char press = vertical_at(e, part * (p + 0.5)) >= 0 ? 1 : 0;  // the soil lies below
      if (press != e.contact[static_cast<size_t>(p)]) {
        e.contact[static_cast<size_t>(p)] = press;
        ++changed;
      }
    }
  }
  return changed;
}

Station Frame::station(const Bar_Geometry& g, double x) const {
  size_t k = 0;
  for (; k < elements_.size(); ++k) {
    const Element& e = elements_[k];
    if (geo_[static_cast<size_t>(e.bar)].bar != g.bar) continue;
    if (x < e.x0 + e.h - 1e-9 * g.length) break;
  }
  if (k == elements_.size()) {  // the bar's end: its last element
    while (geo_[static_cast<size_t>(elements_[--k].bar)].bar != g.bar) {
    }
  }
  const Element& e = elements_[k];
  const double s = std::clamp(x - e.x0, 0.0, e.h);
  const Vec6 ul = local_displacements(e);
  const auto n = Hermite(s, e.h);
  const auto ns = Hermite_Slope(s, e.h);
  const double v = n[0] * ul(1) + n[1] * ul(2) + n[2] * ul(4) + n[3] * ul(5);
  const double u = ul(0) + (ul(3) - ul(0)) * s / e.h;
  Station st;
  st.x = x;
  st.uy = g.ey * u + g.ny * v;
  st.uz = g.ez * u + g.nz * v;
  st.rot = ns[0] * ul(1) + ns[1] * ul(2) + ns[2] * ul(4) + ns[3] * ul(5);

  // Statics of the part of the element before the station.
  const Vec6 f = end_forces(e);
  const double part = e.h / e.parts;
  double q_along = 0, q_across = 0, q_moment = 0;
  for (int p = 0; p < e.parts; ++p) {
    const double a = part * p, b = std::min(part * (p + 1), s);
    if (b <= a) break;
    const bool on = e.contact[static_cast<size_t>(p)] && e.spring > 0;
    // The vertical spring force split across and along the bar.
    auto spring = [&](double r) { return on ? e.spring * vertical_at(e, r) : 0.0; };
    auto load = [&](double r) { return e.across(r) - g.nz * spring(r); };
    q_along += e.integrate(a, b, [&](double r) { return e.along(r) - g.ez * spring(r); });
    q_across += e.integrate(a, b, load);
    q_moment += e.integrate(a, b, [&](double r) { return (r - s) * load(r); });
  }
  st.n = -(f(0) + q_along);
  st.v = -(f(1) + q_across);
  st.m = -(f(2) - s * f(1) + q_moment);
  const size_t p = std::min(static_cast<size_t>(s / part), static_cast<size_t>(e.parts - 1));
  st.contact = e.spring > 0 && e.contact[p];
  st.bedding = st.contact ? g.bar->bedding * vertical_at(e, s) : 0.0;
  return st;
}

// Loads, support reactions and bedding as forces on the frame must balance.
void Frame::equilibrium(Picture_Result& r, bool solved) const {
  double& scale = r.load_size;
  const double extent = Frame_Extent(input_);
  auto add = [&](Resultant& to, double y, double z, double fy, double fz, double m) {
    to.fy += fy;
    to.fz += fz;
    to.m += y * fz - z * fy + m;
  };
  for (size_t b = 0; b < geo_.size(); ++b) {
    const Bar_Geometry& g = geo_[b];
    for (const Point_Load& p : points_[b]) {
      const double fy = g.ey * p.along + g.ny * p.across, fz = g.ez * p.along + g.nz * p.across;
      add(r.loads, g.y0 + p.x * g.ey, g.z0 + p.x * g.ez, fy, fz, p.moment);
      scale += std::hypot(fy, fz) + std::fabs(p.moment) / extent;
    }
  }
  for (const Element& e : elements_) {
    const Bar_Geometry& g = geo_[static_cast<size_t>(e.bar)];
    auto y_at = [&](double s) { return g.y0 + (e.x0 + s) * g.ey; };
    auto z_at = [&](double s) { return g.z0 + (e.x0 + s) * g.ez; };
    // Resultant of a load q across and p along, as functions of s.
    auto add_load = [&](Resultant& to, double lo, double hi, auto across, auto along) {
      const double t = e.integrate(lo, hi, across), a = e.integrate(lo, hi, along);
      const double ts = e.integrate(lo, hi, [&](double s) { return s * across(s); });
      const double fy = g.ey * a + g.ny * t, fz = g.ez * a + g.nz * t;
      // Moment about the origin: the force at the element's start and the
      // arm of the transverse part along the element (e x n = 1); the part
      // along the element has no arm about its own line.
      to.fy += fy;
      to.fz += fz;
      to.m += y_at(0) * fz - z_at(0) * fy + ts;
      return std::fabs(t) + std::fabs(a);
    };
    scale += add_load(r.loads, 0, e.h, [&](double s) { return e.across(s); }, [&](double s) { return e.along(s); });
    if (!solved) continue;
    const double part = e.h / e.parts;
    for (int p = 0; p < e.parts; ++p) {
      if (!e.contact[static_cast<size_t>(p)] || e.spring <= 0) continue;
      add_load(r.bedding, part * p, part * (p + 1), [&](double s) { return -g.nz * e.spring * vertical_at(e, s); },
               [&](double s) { return -g.ez * e.spring * vertical_at(e, s); });
    }
  }
  if (!solved) return;
  // Reactions: what the elements take from a held node less the load put on it.
  std::vector<double> taken(static_cast<size_t>(n_dof_), 0.0);
  for (const Element& e : elements_) {
    const Vec6 fg = transform(e).transpose() * end_forces(e);
    for (int i = 0; i < 6; ++i) taken[static_cast<size_t>(e.dof[i])] += fg(i);
    r.force_terms += (e.k_frame.cwiseAbs() * local_deformation(e).cwiseAbs()).sum() +
                     (bedding_matrix(e).cwiseAbs() * local_displacements(e).cwiseAbs()).sum();
  }
  for (size_t k = 0; k < input_.nodes.size(); ++k) {
    const Node& n = input_.nodes[k];
    Reaction rc;
    rc.node = n.id;
    double* f[3] = {&rc.fy, &rc.fz, &rc.m};
    bool any = false;
    for (int d = 0; d < 3; ++d) {
      const double s = n.support[static_cast<size_t>(d)];
      const size_t dof = 3 * k + static_cast<size_t>(d);
      if (s < 0) *f[d] = taken[dof] - nodal_[dof];
      if (s > 0) {
        *f[d] = -s * u_[dof];
        r.force_terms += std::fabs(*f[d]);
      }
      rc.held[d] = s != 0;
      any = any || s != 0;
    }
    if (any) r.reactions.push_back(rc);
  }
}

// Springs that press only can carry a picture when their resultant, a
// vertical force, pushes the frame up within the base: no spread of
// pressures of one sign has its resultant outside the springs. A converged
// contact iteration whose bedding resultant lies outside (the last parts in
// contact pressing at one end and pulling hard at the other) has found no
// balanced state, nor has one whose bedding must pull as a whole.
// Judged only where every bedded element is cut off (tension elsewhere is
// allowed and said so in the lists).
Message Frame::balance_fault(const Picture_Result& r) const {
  double lo = 0, hi = 0;
  bool any = false;
  for (const Element& e : elements_) {
    if (e.spring <= 0) continue;
    if (!e.cutoff) return {};
    const Bar_Geometry& g = geo_[static_cast<size_t>(e.bar)];
    for (double y : {g.y0 + e.x0 * g.ey, g.y0 + (e.x0 + e.h) * g.ey}) {
      lo = any ? std::min(lo, y) : y;
      hi = any ? std::max(hi, y) : y;
      any = true;
    }
  }
  if (!any || r.load_size <= 0) return {};
  const double extent = Frame_Extent(input_);
  const double force = EQUILIBRIUM_TOLERANCE * r.load_size;
  if (r.bedding.fz > -force) {
    if (std::fabs(r.bedding.m) <= force * extent) return {};  // the supports carry the picture
    return Make_Message(MSG_RESULTANT_OUTSIDE, {Word(r.picture), "-", Word(lo), Word(hi)});
  }
  const double y = r.bedding.m / r.bedding.fz;
  const double slack = EQUILIBRIUM_TOLERANCE * extent;
  if (y >= lo - slack && y <= hi + slack) return {};
  return Make_Message(MSG_RESULTANT_OUTSIDE, {Word(r.picture), Word(y), Word(lo), Word(hi)});
}

// A picture without a balanced state keeps its loads' sums and the reason,
// no displacements or forces.
void Frame::unbalanced_result(Picture_Result& r, Message why) const {
  r.unbalanced = std::move(why);
  r.reactions.clear();
  r.bedding = {};
  r.bars.clear();
  for (const Bar_Geometry& g : geo_) {
    Bar_Result br;
    br.bar = g.bar->id;
    br.length = g.length;
    for (int k = 0; k <= STATIONS_PER_BAR; ++k) br.stations.push_back({.x = Station_X(g.length, static_cast<size_t>(k))});
    r.bars.push_back(std::move(br));
  }
  r.details.clear();
  for (const Detail_Point& p : input_.points)
    for (const Bar_Geometry& g : geo_)
      if (g.bar->id == p.bar) r.details.push_back({.x = std::clamp(p.x, 0.0, g.length)});
}

Picture_Result Frame::run(int picture) {
  picture_ = picture;
  for (Element& e : elements_) std::fill(e.contact.begin(), e.contact.end(), 1);
  apply_loads();
  Picture_Result r;
  r.picture = picture_;
  const int max_steps = input_.iteration.max_steps;
  for (;;) {
    try {
      solve();
    } catch (const Failure& f) {
      // Springs switched off by the iteration that leave the frame loose:
      // the base lifts off, the picture has no balanced state.
      if (r.steps == 0 || f.message().number != MSG_MECHANISM) throw;
      const std::vector<std::string>& w = f.message().words;
      unbalanced_result(r, Make_Message(MSG_BASE_LIFTS, {Word(picture_), w.empty() ? "-" : w[0]}));
      equilibrium(r, false);
      return r;
    }
    ++r.steps;
    const int changed = update_contact();
    if (changed == 0) break;
    if (r.steps >= max_steps) Fail(MSG_NO_CONVERGENCE, {Word(r.steps), Word(changed)});
  }
  equilibrium(r);
  if (Message fault = balance_fault(r); fault.number != 0) {
    unbalanced_result(r, std::move(fault));
    return r;
  }
  Check_Equilibrium(input_, r);
  for (const Bar_Geometry& g : geo_) {
    Bar_Result br;
    br.bar = g.bar->id;
    br.length = g.length;
    for (int k = 0; k <= STATIONS_PER_BAR; ++k) br.stations.push_back(station(g, g.length * k / STATIONS_PER_BAR));
    r.bars.push_back(std::move(br));
  }
  for (const Detail_Point& p : input_.points)
    for (const Bar_Geometry& g : geo_)
      if (g.bar->id == p.bar) r.details.push_back(station(g, std::clamp(p.x, 0.0, g.length)));
  return r;
}

}  // namespace

Picture_Result Analyse_Picture(const Input& input, int picture) { return Frame(input).run(picture); }

double Frame_Extent(const Input& input) {
  double extent = 1.0;
  for (const Node& n : input.nodes) extent = std::max({extent, std::fabs(n.y), std::fabs(n.z)});
  return extent;
}

double Equilibrium_Bound(const Picture_Result& r) {
  if (r.load_size <= 0) return EQUILIBRIUM_TOLERANCE;
  return std::max(EQUILIBRIUM_TOLERANCE, ROUNDING_TERMS * DBL_EPSILON * r.force_terms / r.load_size);
}

void Check_Equilibrium(const Input& input, const Picture_Result& r) {
  const double error = Equilibrium_Misfit(input, r);
  if (error > Equilibrium_Bound(r)) Fail(MSG_EQUILIBRIUM, {Word(r.picture), Word(error)});
}

double Equilibrium_Misfit(const Input& input, const Picture_Result& r) {
  if (r.load_size <= 0) return 0.0;
  Resultant sum = r.loads;
  auto add = [&sum](const Resultant& f) {
    sum.fy += f.fy;
    sum.fz += f.fz;
    sum.m += f.m;
  };
  add(r.bedding);
  for (const Reaction& rc : r.reactions) {
    const Node* n = input.node(rc.node);
    if (n) add({rc.fy, rc.fz, n->y * rc.fz - n->z * rc.fy + rc.m});
  }
  return std::max(std::hypot(sum.fy, sum.fz), std::fabs(sum.m) / Frame_Extent(input)) / r.load_size;
}

double Bending_Stiffness(const Input& input, const Bar& bar, double x) {
  Bar_Geometry g;
  g.bar = &bar;
  g.length = Bar_Length(input, bar);
  return g.ei(x);
}

Bar_Displacement Station_Displacement(const Input& input, const Bar& bar, const Station& s) {
  const Node* a = input.node(bar.from);
  const Node* b = input.node(bar.to);
  const double l = Bar_Length(input, bar);
  if (!a || !b || l <= 0) return {};
  const double ey = (b->y - a->y) / l, ez = (b->z - a->z) / l;
  return {s.uy * ey + s.uz * ez, -s.uy * ez + s.uz * ey};
}

Node_Values Node_Result(const Input& input, const Picture_Result& r, int node) {
  Node_Values v;
  for (const Bar_Result& b : r.bars) {
    const Bar* bar = input.bar(b.bar);
    if (!bar || b.stations.empty() || (bar->from != node && bar->to != node)) continue;
    const Station& s = bar->from == node ? b.stations.front() : b.stations.back();
    v.uy = s.uy, v.uz = s.uz, v.rot = s.rot;
    break;
  }
  for (const Reaction& rc : r.reactions)
    if (rc.node == node) {
      v.fy = rc.held[0] ? rc.fy : 0;
      v.fz = rc.held[1] ? rc.fz : 0;
      v.m = rc.held[2] ? rc.m : 0;
    }
  return v;
}

std::string Unbalanced_Text(const Picture_Result& r) {
  const std::vector<std::string>& w = r.unbalanced.words;
  auto word = [&w](size_t k) { return k < w.size() ? w[k] : std::string("-"); };
  switch (r.unbalanced.number) {
    case MSG_RESULTANT_OUTSIDE:
      if (word(1) == "-")
        return "kein Gleichgewicht bei nur gedrückter Bettung: die Bettung müsste als Ganzes ziehen";
      return "kein Gleichgewicht bei nur gedrückter Bettung: die Resultierende der Sohlpressung läge bei y = " +
             word(1) + " m außerhalb der Sohle (" + word(2) + " bis " + word(3) + " m)";
    case MSG_BASE_LIFTS:
      return "kein Gleichgewicht bei nur gedrückter Bettung: die Sohle hebt ab, das System wird kinematisch";
    default: return {};
  }
}

std::vector<Picture_Result> Analyse_Pictures(const Input& input) {
  std::vector<Picture_Result> results;
  if (input.pictures < 1) return results;
  Frame frame(input);
  for (int c = 1; c <= input.pictures; ++c) results.push_back(frame.run(c));
  return results;
}

}  // namespace rofa
