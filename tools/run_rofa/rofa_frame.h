// The plane frame on elastic bedding: one linear analysis per load picture,
// with the tension cut-off iteration of the bedding springs.
//
// Each bar is cut into elements at its stations, load positions and, for
// concrete bars, at a fine even spacing; an element's stiffness comes from
// its exact flexibility (thickness varying linearly along tapered bars), its
// fixed-end forces from the released cantilever, its bedding from the
// cubic displacement shape integrated over the parts in contact; the
// springs act vertically (the soil under a level underside), also on bars
// whose axis slopes. Stiff
// members stay one element each, so that their large stiffness does not
// swamp the equations, and carry their bedding in short parts.
//
// Sign conventions: displacements and forces in the frame's y and z (z
// downward), rotations and moments positive turning +y to +z. Section forces
// at a station are the forces that the part towards the bar's end exerts on
// the part towards its start, along the bar (N, tension positive), across it
// (V, along the bar's transverse direction) and the moment M, so that M > 0
// stretches the fibre on the side opposite the transverse direction.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/run_rofa/rofa_error.h"
#include "tools/run_rofa/rofa_input.h"

namespace rofa {

constexpr int STATIONS_PER_BAR = 20;  // intervals between result stations
// The abscissa (m from its start) of station s of a bar of the length.
inline double Station_X(double length, size_t s) { return length * static_cast<double>(s) / STATIONS_PER_BAR; }

struct Station {
  double x = 0;                  // m from the bar's start
  double uy = 0, uz = 0, rot = 0;
  double n = 0, v = 0, m = 0;    // kN, kN, kNm
  double bedding = 0;            // vertical soil pressure on the bar, kN/m2, positive pressing
  bool contact = false;          // a bedded bar's spring is active here
};

struct Bar_Result {
  int bar = 0;
  double length = 0;
  std::vector<Station> stations;  // STATIONS_PER_BAR + 1, evenly spaced
};

// Force and moment (about the frame's origin) of a support on the frame.
struct Reaction {
  int node = 0;
  double fy = 0, fz = 0, m = 0;
  bool held[3] = {false, false, false};  // fixed or sprung, per direction
};

struct Resultant {
  double fy = 0, fz = 0, m = 0;  // m about the origin y = z = 0
};

struct Picture_Result {
  int picture = 0;
  int steps = 0;                  // solutions of the contact iteration
  std::vector<Bar_Result> bars;   // in the input's bar order
  std::vector<Reaction> reactions;
  Resultant loads;                // of the picture's load records
  // Sum of the load records' magnitudes (kN; a moment's over the frame's
  // extent), the measure of a misfit.
  double load_size = 0;
  // Sum of the magnitudes of the terms the solution's element and support
  // forces are summed from (kN): the elements' stiffness times their
  // deformation (the frame's rigid-body motion taken out), the bedding's and
  // the springs' stiffness times their displacement; their rounding is some
  // DBL_EPSILON of it.
  double force_terms = 0;
  Resultant bedding;              // of the soil on the bedded bars
  std::vector<Station> details;   // at the input's detail points, in their order
  // Why the bedding, pressing only, cannot balance the picture (the message
  // MSG_RESULTANT_OUTSIDE or MSG_BASE_LIFTS naming it); number 0 when it
  // balances. Such a picture has no results: its stations and details are
  // zero, it has no reactions and its equilibrium is not judged.
  Message unbalanced;
};

// The list text of why a picture does not balance (its `unbalanced`).
std::string Unbalanced_Text(const Picture_Result& r);

// Bending stiffness of the bar at x m from its start, kNm2 (per its width).
double Bending_Stiffness(const Input& input, const Bar& bar, double x);

// A station's displacement along the bar (towards its end) and across it
// (in its transverse direction), m.
struct Bar_Displacement {
  double along = 0, across = 0;
};
Bar_Displacement Station_Displacement(const Input& input, const Bar& bar, const Station& s);

// A node's displacements y, z (m) and rotation (rad), taken from the first
// bar end at it (0 for a node on no bar), and its support forces y, z (kN)
// and moment (kNm) in the directions it is held (0 elsewhere).
struct Node_Values {
  double uy = 0, uz = 0, rot = 0, fy = 0, fz = 0, m = 0;
};
Node_Values Node_Result(const Input& input, const Picture_Result& r, int node);

// Relative misfit of loads, support reactions and bedding above which a
// solution has failed: the rounding of sound ones, short bars included,
// stays orders of magnitude below.
constexpr double EQUILIBRIUM_TOLERANCE = 1e-5;
// The frame's extent: the largest coordinate of its nodes, at least 1 m.
double Frame_Extent(const Input& input);
// The misfit of a picture's loads, reactions and bedding: the larger of the
// resultant force and the resultant moment over the frame's extent,
// relative to load_size; 0 for a picture without loads.
double Equilibrium_Misfit(const Input& input, const Picture_Result& r);
// The misfit above which a picture's solution has failed: the tolerance,
// or where stiff members make the element forces small differences of
// large terms, the rounding those terms can carry: ROUNDING_TERMS
// DBL_EPSILON of force_terms, relative to load_size. The terms leave out
// the frame's rigid-body motion (metres in very soft bedding), so the bound
// stays with the loads and the deformation and a lost load of 0.1 % fails
// whatever the bedding.
constexpr double ROUNDING_TERMS = 10;
double Equilibrium_Bound(const Picture_Result& r);
// Throws Failure MSG_EQUILIBRIUM where the misfit exceeds the bound.
void Check_Equilibrium(const Input& input, const Picture_Result& r);

// Computes one load picture; throws Failure for a mechanism, a contact
// iteration without convergence or a misfit above the bound. A picture that
// the bedding, pressing only, cannot balance (the resultant of its soil
// pressure outside the base, or the base lifting off altogether) is no
// failure of the run: it is marked `unbalanced`.
Picture_Result Analyse_Picture(const Input& input, int picture);
// Every load picture in number order, on one frame built once.
std::vector<Picture_Result> Analyse_Pictures(const Input& input);

}  // namespace rofa
