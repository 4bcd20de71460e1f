// A designed member record with distinct values in every field of the
// reinforcement layout (axis distances, base reinforcement, ratio).
#pragma once

#include "stelvo/design/stbem_data.h"

inline STBEM_DATA Satz(int program) {
  STBEM_DATA r;
  Stbem_Defaults_For_Program(program, &r);
  r.design = 1;
  r.arrangement = 1;
  r.spiral = 0;
  r.axis_dist_o = 4.5;
  r.axis_dist_u = 5.25;
  r.axis_dist_l = 3;
  r.axis_dist_r = 6;
  r.base_reinf_or = 1.5;
  r.base_reinf_ol = 2.5;
  r.base_reinf_ur = 3.5;
  r.base_reinf_ul = 4.5;
  r.transverse_ratio = 0.2;
  r.max_reinf_ratio = 8;
  r.base_stirrups = 0;
  return r;
}
