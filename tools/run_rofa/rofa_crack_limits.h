// Crack control without calculating the crack width: the steel stress of
// the cracked section against the largest bar diameter or the largest bar
// spacing that the code's tables allow for the limit w_k (German values;
// DIN 1045-1 and Eurocode 2 with its national annex agree). A face holds
// when either its bars are thin enough or close enough.
//
// Units as in the section checks: lengths cm, areas cm2, stresses N/mm2,
// bar diameters, spacings and crack widths mm.
#pragma once

#include "tools/run_rofa/rofa_section_checks.h"

namespace rofa {

// The tables' range: steel stresses from 160 N/mm2 (a smaller stress takes
// the first row's value) up to 450 N/mm2 for the diameters and 360 N/mm2
// for the spacings (beyond, no bar holds); limits w_k from 0.2 to 0.4 mm
// (a larger limit takes 0.4 mm; a smaller one the tables do not cover).
constexpr double CRACK_TABLE_SIGMA_MIN = 160;
constexpr double CRACK_TABLE_DIAMETER_SIGMA_MAX = 450;
constexpr double CRACK_TABLE_SPACING_SIGMA_MAX = 360;
constexpr double CRACK_TABLE_WK_MIN = 0.2, CRACK_TABLE_WK_MAX = 0.4;
// What a face without cracks is allowed: any diameter and spacing.
constexpr double CRACK_NO_LIMIT = 1000;  // mm

// The tensile strength the limiting diameters are made for, f_ct,0
// (N/mm2): 2.9 by the annex, 3.0 by DIN 1045-1.
double Crack_Fct0(int basis);

// The largest bar diameter ds* of the table for a steel stress and a
// limit w_k: by the annex ds* = w_k 3.48e6 / sigma_s^2 (the formula its
// table is made of), by DIN 1045-1 its Table 20 interpolated linearly
// between rows and columns (a limit outside 0.2 to 0.4 mm scales the
// nearest column in proportion, as the formula does); 0 above the table's
// largest stress.
double Crack_Table_Diameter(double sigma_s, double wk, int basis = BASIS_EC2_ANNEX);

// The steel stress whose limiting diameter is ds* (the inverse of the
// table without its floor of 160 N/mm2): by the annex sqrt(w_k 3.48e6 /
// ds*); by DIN 1045-1 the interpolated Table 20, beyond its rows carried on
// in the formula's proportion sigma ~ 1 / sqrt(ds*) from its end row.
double Crack_Diameter_Stress(double ds_star, double wk, int basis);
// The largest bar spacing of the table, interpolated linearly between its
// rows and columns; 0 where the table has no value.
double Crack_Table_Spacing(double sigma_s, double wk);

struct Crack_Limit_Result {
  bool solved = true;       // false: a stretched face without steel
  bool cracked = false;     // the uncracked section's tension exceeds fctm
  double sigma_s = 0;       // steel stress of the face, N/mm2
  double ds_limit = CRACK_NO_LIMIT;  // largest diameter after the modification
  double s_limit = CRACK_NO_LIMIT;   // largest spacing
  double spacing = 0;       // spacing of the face's bars of the options' diameter
  bool holds = true;
};

// The check of one face with the reinforcement of both faces: the table's
// diameter modified for the section, ds,lim = ds* max(sigma_s As / (4 (h -
// d) b f_ct,0), fct,eff / f_ct,0) with fct,eff = k_zt0 fctm, against the
// options' bar diameter, or the table's spacing against that of bars of
// this diameter making up As.
Crack_Limit_Result Crack_Limits(const Design_Section& section, const Design_Materials& materials, double ecm,
                                const Crack_Options& options, double as_o, double as_u, double n, double m,
                                bool face_o);

// The least reinforcement of a face that holds the limits with the other
// face's reinforcement as it is; -1 when even the largest (Face_Room) does
// not.
double Crack_Limits_Reinforcement(const Design_Section& section, const Design_Materials& materials, double ecm,
                                  const Crack_Options& options, double as_other, double n, double m, bool face_o,
                                  double max_ratio);

}  // namespace rofa
