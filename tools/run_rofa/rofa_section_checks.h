// The checks of a rectangular reinforced-concrete section beyond bending:
// shear of a slab or wall strip, the stresses of the cracked section, the
// crack width by direct calculation with the reinforcement that holds it,
// the minimum reinforcement for crack control and the fatigue limits.
//
// DIN 1045-1 and Eurocode 2 are used with the German values (the national
// annex of Eurocode 2 adopts those of DIN 1045-1 for every check here), so
// one set of formulas serves both families.
//
// Units as in the bending design: forces kN and kNm per bar width (N
// tension positive, M positive stretching face o), lengths cm, areas cm2,
// shear reinforcement cm2/m along the bar, stresses N/mm2 (tension
// positive), crack widths and bar diameters mm.
#pragma once

#include <functional>

#include "tools/run_rofa/rofa_design.h"

namespace rofa {

// German values of the shear resistance (national annex of Eurocode 2 and
// DIN 1045-1:2008).
constexpr double SHEAR_C_RDC = 0.15;         // V_Rd,c = C / gamma_c k (100 rho fck)^(1/3) ...
constexpr double SHEAR_K1 = 0.12;            // ... + k1 sigma_cp
constexpr double SHEAR_NU1 = 0.75;           // strength reduction of the struts
constexpr double SHEAR_COT_MIN = 0.5773503;  // cot theta between cot 60 degrees ...
constexpr double SHEAR_COT_MAX = 3.0;        // ... and 3
// DIN-Fachbericht 102 bounds the struts of reinforced concrete narrower:
// 4/7 <= cot theta <= 7/4, with the same formula for cot theta within.
constexpr double FACHBERICHT_COT_MIN = 4.0 / 7, FACHBERICHT_COT_MAX = 7.0 / 4;
constexpr double SHEAR_RHO_W_MIN = 0.16;     // rho_w,min = 0.16 fctm / fyk of beams ...
constexpr double SHEAR_SLAB_SHARE = 0.6;     // ... of which slabs and walls need 60 %

// The reduction of the minimum reinforcement against restraint for slowly
// hardening concrete.
constexpr double SLOW_HARDENING_FACTOR = 0.85;

// The lever arm z of the shear design, as the design check's options
// choose where it comes from: the bending design's (LEVER_FROM_BENDING and
// LEVER_BENDING_LIMITED) or 0.9 d (LEVER_LIMITED), always within the German
// limit max(d - 2 c_v,l, d - c_v,l - 3 cm) with c_v,l the cover of the
// compressed face's reinforcement, which both families ask whatever z is
// taken. Where the bending design has no compression zone it gives no
// lever arm and 0.9 d stands.
enum Lever_Arm { LEVER_FROM_BENDING = 0, LEVER_LIMITED = 1, LEVER_BENDING_LIMITED = 2 };
double Shear_Lever_Arm(int lever_arm, double d, double cover_d, double z_bending);

// What the member lines ask of the shear design.
struct Shear_Options {
  bool designed = true;         // shear design switched on
  bool minimum = true;          // minimum shear reinforcement where any is needed
  bool avoid = false;           // shear reinforcement is to be avoided
  double strut_angle = 0;       // degrees; 0: cot theta as large as the code allows
  double cot_min = SHEAR_COT_MIN, cot_max = SHEAR_COT_MAX;  // the code's bounds of cot theta
  double reinf_angle = 90;      // angle of the shear reinforcement, degrees
  double cover_d = 3;           // cm, cover of the compressed face's reinforcement (lever arm)
  double fywk = 500;            // shear reinforcement's steel
  int lever_arm = LEVER_LIMITED;  // from the design check's options
};

// Flags of a shear check.
constexpr int SHEAR_REINFORCED = 1;  // V_Ed above V_Rd,c: shear reinforcement needed
constexpr int SHEAR_FAILED = 2;      // V_Ed above V_Rd,max, or reinforcement needed but to be avoided

struct Shear_Result {
  int flags = 0;
  double v_ed = 0;             // |V|
  double v_rdc = 0, v_rdmax = 0;
  double asw = 0;              // required shear reinforcement, cm2/m, 0 where none is needed
  double d = 0, z = 0, cot_theta = 0;
};

// The shear check of one combination at a station: the effective depth and
// the longitudinal reinforcement are those of the face the moment stretches
// (as_o or as_u, the steel in place there); z_bending is the bending
// design's lever arm for the same forces (cm, 0 for none). A section
// without an effective depth or a lever arm (the limit of z below zero in a
// thin section) has no strut: V_Rd,max is 0, and where V_Ed exceeds V_Rd,c
// the check fails (SHEAR_REINFORCED and SHEAR_FAILED, no a_sw).
Shear_Result Shear_Check(const Design_Section& section, const Design_Materials& materials, const Shear_Options& options,
                         double n, double v, double m, double as_o, double as_u, double z_bending = 0);

// Stresses of the section in the cracked state (concrete without tension,
// linear in compression with ecm, steel linear with es) under N and M with
// the reinforcement of both faces. Where the uncracked section has no
// tension the full section works.
struct Cracked_Stresses {
  bool solved = false;
  double sigma_s_o = 0, sigma_s_u = 0;  // steel of each face
  double sigma_c_o = 0, sigma_c_u = 0;  // concrete at each face (<= 0)
  double x = 0;                         // depth of the compression zone, cm (0 when none, h when all)
};
Cracked_Stresses Cracked_Section(const Design_Section& section, double es, double ecm, double as_o, double as_u, double n,
                                 double m);

// The minimum reinforcement against early cracking from restraint that the
// member lines ask for: the whole section stretched by a central
// restraint, half of it by a bending restraint, or none.
enum Restraint_Kind { RESTRAINT_CENTRAL = 1, RESTRAINT_BENDING = 2, RESTRAINT_NONE = 3 };

// The basis of the limiting bar diameters: the national annex of Eurocode 2
// (ds* = w_k 3.48e6 / sigma_s^2, f_ct,0 = 2.9 N/mm2) or DIN 1045-1 11.2
// (its Table 20, f_ct,0 = 3.0 N/mm2), the code the crack check names.
enum Crack_Basis { BASIS_EC2_ANNEX = 0, BASIS_DIN_1045_1 = 1 };

// What the member lines give the crack check of one face.
struct Crack_Options {
  double wk_limit = 0.3;  // mm
  double ds = 16;         // bar diameter of the face, mm
  bool short_term = false;  // load duration: short-term (k_t 0.6) or long-term (0.4)
  double kzt = 1;         // share of fctm at first cracking for the minimum reinforcement
  double kzt0 = 1;        // share of fctm when the load first cracks the section
  bool poor_bond = false;  // bars of lesser bond than ribbed bars
  int restraint = RESTRAINT_CENTRAL;
  bool induced_outside = false;  // the restraint comes from outside the member (k = 1.0)
  bool from_load = true;         // the crack width from load is limited, not only the restraint's cracks
  bool slow_hardening = false;   // slowly hardening concrete: the minimum reinforcement times 0.85
  int basis = BASIS_EC2_ANNEX;   // the limiting diameters' code
};

// Tension of the uncracked section at a face (N/mm2, tension positive).
double Uncracked_Tension(const Design_Section& section, double n, double m, bool face_o);

// The least area in [0, largest] (cm2) for which `holds` is true, found to
// a thousandth of a cm2 where `holds` turns true as the area grows; 0 when
// it holds without steel, -1 when it does not with the largest.
double Least_Holding_Area(const std::function<bool(double)>& holds, double largest);

// The largest reinforcement of one face (cm2): the largest of both faces
// together (the ratio of the rules times the concrete area) less the other
// face's steel, at least 0. The crack search, its fallback where no steel
// holds and the minimum against restraint share this one bound, which is
// the bending design's and the design list's.
double Face_Room(const Design_Section& section, double max_ratio, double as_other);

// Crack width of one face by direct calculation, German rule:
// w_k = s_r,max (eps_sm - eps_cm), s_r,max = ds / (3.6 rho_eff) <= sigma_s ds
// / (3.6 fctm), eps_sm - eps_cm = (sigma_s - k_t fctm / rho_eff (1 + alpha_e
// rho_eff)) / Es >= 0.6 sigma_s / Es, rho_eff = As / (b h_c,eff), h_c,eff =
// min(2.5 (h - d), (h - x) / 3) with a compression zone, else min(2.5 (h -
// d), h / 2). The 3.6 is 2 tau_sm / fctm with the mean bond stress tau_sm =
// 1.8 fctm of ribbed bars; bars of poor bond take 1.8 (half the bond
// stress). 0 for a face in compression or a section that does not crack
// (its uncracked tension at most fctm).
double Crack_Width(const Design_Section& section, const Design_Materials& materials, double ecm, const Crack_Options& options,
                   double as_o, double as_u, double n, double m, bool face_o);

// The least reinforcement of a face that holds the crack width limit with
// the other face's reinforcement as it is; -1 when even the largest
// reinforcement (Face_Room) does not.
double Crack_Reinforcement(const Design_Section& section, const Design_Materials& materials, double ecm,
                           const Crack_Options& options, double as_other, double n, double m, bool face_o,
                           double max_ratio);

// The factor k of the minimum reinforcement: 1.0 for a restraint from
// outside the member; for one induced inside it (nonlinear tension over the
// depth) 0.8 up to h = 30 cm, 0.5 from 80 cm, linear between.
double Restraint_K(double h, bool induced_outside);

// Minimum reinforcement of one face against early cracking from restraint
// (German rule): As,min = k_c k fct,eff A_ct / sigma_s with fct,eff = k_zt
// fctm; central restraint k_c 1.0 with A_ct = b h, half of it at each
// face; bending restraint k_c 0.4 with A_ct = b h / 2 at the stretched
// face; sigma_s the steel stress the bar diameter allows by the options'
// basis (Crack_Diameter_Stress) with ds* = ds f_ct,0 / fct,eff, at most
// fyk. 0 when the options ask for none (RESTRAINT_NONE).
double Crack_Minimum_Reinforcement(const Design_Section& section, const Design_Materials& materials,
                                   const Crack_Options& options);

// Fatigue strength of the concrete: f_cd,fat = beta_cc(t0) fcd (1 - fck /
// 250) with beta_cc = exp(0.2 (1 - sqrt(28 / t0))) and fcd = alpha fck / gamma_c
// (N/mm2).
double Fatigue_Concrete_Strength(const Design_Materials& materials, double t0);
// The cap of the fatigue checks' right side, 0.5 + 0.45 x (the lesser
// share) <= cap, of the concrete and of a member without shear
// reinforcement: 0.9 up to C50/60, 0.8 above.
double Fatigue_Cap(double fck);
// The concrete's fatigue check at one face (compression as magnitudes):
// sigma_max / fcd,fat <= 0.5 + 0.45 sigma_min / fcd,fat <= Fatigue_Cap(fck).
// Returns the utilisation (left side over right side).
double Fatigue_Concrete_Utilisation(double fcd_fat, double fck, double sigma_c_1, double sigma_c_2);

// Fatigue of a member without shear reinforcement under the shear forces
// of two states: with V_max the larger in magnitude and V_min the other,
// |V_max| / V_Rd,c <= 0.5 + 0.45 |V_min| / V_Rd,c (at most Fatigue_Cap)
// where both act in one direction, |V_max| / V_Rd,c <= 0.5 -
// |V_min| / V_Rd,c where they alternate. Returns the utilisation (left side
// over right side; infinite where the right side is not positive).
double Fatigue_Shear_Utilisation(double v_rdc, double v_1, double v_2, double fck);
// Stress of the shear reinforcement under a shear force (N/mm2) with the
// fatigue check's flatter truss: tan theta_fat = sqrt(tan theta), so cot
// theta_fat = sqrt(cot theta); sigma_sw = |V| / (a_sw z (cot theta_fat +
// cot alpha) sin alpha). V kN, a_sw cm2/m, z cm, alpha degrees.
double Fatigue_Stirrup_Stress(double v, double asw, double z, double cot_theta, double reinf_angle);

}  // namespace rofa
