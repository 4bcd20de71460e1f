// Bending design of a rectangular reinforced-concrete section of a bar for
// an axial force and a moment, with the cross-section library's design mode:
// the concrete as a parabola-rectangle law of the design strength, the
// steel bilinear up to its limit strain, one layer of reinforcement at the
// face that the moment stretches, scaled until the section carries the
// design forces with the required safety factor. A tension force inside the
// two layers is split between them by the lever rule (no concrete).
//
// Faces: "o" is the face opposite the bar's transverse direction (stretched
// by a positive moment), "u" the face in the transverse direction.
// Units: forces kN, kNm per bar width; lengths cm; strengths N/mm2; strains
// per mille; areas cm2.
#pragma once

namespace rofa {

struct Design_Materials {
  double fck = 0, alpha = 0.85, eps_c2 = -2.0, eps_c2u = -3.5, n = 2.0;  // concrete
  double fyk = 0, eps_su = 25.0, es = 200000.0;                          // reinforcing steel
  double gamma_c = 1.5, gamma_s = 1.15;
  // The safety the ultimate state must hold against the forces: 1 where the
  // forces are design values (partial factors on the materials); 0 for the
  // global factor of DIN 1045 (7.88), taken from the steel strain of the
  // ultimate state (2.1 at 0, falling linearly to 1.75 at 3 per mille).
  double safety = 1.0;
};

// The global safety factor of DIN 1045 (7.88) where the steel yields far
// enough (a steel strain of 3 per mille and more).
constexpr double GLOBAL_SAFETY_YIELDING = 1.75, GLOBAL_SAFETY_STRAIN = 3.0;

// The global safety factor of DIN 1045 (7.88) for the largest steel strain
// of an ultimate state (per mille): 2.1 at 0 and below, falling linearly to
// 1.75 at 3 and more.
double Global_Safety(double eps_s);

struct Design_Section {
  double h = 0, b = 0;              // thickness and width
  double cover_o = 0, cover_u = 0;  // distance of each face's layer from that face
};

// Flags of a design.
constexpr int DESIGN_DONE = 1;
constexpr int DESIGN_LIMIT = 2;   // the largest reinforcement does not suffice
constexpr int DESIGN_FAILED = 4;  // no ultimate state found
constexpr int DESIGN_MINIMUM = 8;  // the minimum reinforcement governs at a face

struct Design_Result {
  int flags = 0;
  double as_o = 0, as_u = 0;  // required reinforcement of each face
  // The lever arm of the internal forces in the ultimate state found, from
  // the concrete's compression resultant to the stretched face's layer;
  // 0 where the design has no compression zone (no forces, a tension
  // inside the layers).
  double z = 0;
  // The steel of both faces that the forces alone require, before the
  // minimum reinforcement.
  double as_forces = 0;
};

// The lever arm of a design that the shear may take as "z from the bending
// design": the design's z where the forces need steel (at least what the
// lists show as 0.01 cm2); 0 where they need none (a compression the
// concrete carries, no forces), whose ultimate state is no truss's.
double Bending_Lever_Arm(const Design_Result& design);

// Largest reinforcement of both faces together, as a share of the concrete
// area, where the member lines give none.
constexpr double DESIGN_MAX_RATIO = 0.04;

// What the member lines ask beyond the forces: the minimum reinforcement of
// slabs and walls by the rule of the code family, and the largest
// reinforcement.
struct Design_Rules {
  int family = 0;        // 1 DIN 1045-1 and DIN-Fachbericht 102, 2 Eurocode 2, 3 DIN 1045 (7.88)
  bool minimum = false;  // the member lines' minimum-reinforcement switch
  double max_ratio = DESIGN_MAX_RATIO;
  // The minimum holds at both faces whatever the forces do (compression
  // members), not only at the faces they stretch.
  bool both_faces = false;
};

// The depth of the compression resultant of the concrete's
// parabola-rectangle law below the face whose strain is eps_near, the
// strain running linearly to eps_far at the other face h away (strains
// per mille, compression negative; cm); -1 where nothing is compressed.
double Compression_Depth(const Design_Materials& materials, double h, double eps_near, double eps_far);

// Mean tensile strength of normal concrete from its characteristic strength
// (N/mm2): 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm / 10) above.
double Concrete_Fctm(double fck);

// Minimum reinforcement of one face of a slab or wall for ductility (cm2), d
// measured from that face's layer, by the German rule of both families
// (DIN 1045-1 and the German annex of Eurocode 2): the crack moment of the
// gross section M_cr = fctm b h2 / 6 carried by the steel at fyk with the
// lever arm of the internal forces taken as z = 0.9 d, As = M_cr / (fyk z).
// Under DIN 1045 (7.88) (family 3) the minimum of compression members:
// 0.4 % of the concrete area at each face. 0 for another family.
double Minimum_Reinforcement(const Design_Section& section, const Design_Materials& materials, int family,
                             bool face_o);

// Design for the axial force (tension positive) and the moment about the
// section's centre (positive stretching face o). With the minimum switched
// on, every face that the forces stretch (uncracked section) gets at least
// the minimum; the larger of statics and minimum stands. More than the
// largest reinforcement is marked DESIGN_LIMIT.
Design_Result Design_Rectangle(const Design_Section& section, const Design_Materials& materials, double n,
                               double m, const Design_Rules& rules = {});

}  // namespace rofa
