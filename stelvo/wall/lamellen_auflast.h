// Surcharges of one load combination on the slices of the current circle,
// with their driving and resisting terms after Bishop's simplified method.
#pragma once

#include "stelvo/wall/gleitkreis_typen.h"

struct Auflast_Summen {
  double t_q;          // resisting tangential force of all surcharges
  double qa_sin_alpha; // their driving component
  double m_h;          // moment term of the horizontal loads
  double m_m;          // sum of the moment loads
};

// Fills Q, Q_A, Q_R, Q_A sin(alpha) and T_Q of every slice of the working
// state for the current safety eta and answers the sums.
Auflast_Summen Calc_Lamellen_Auflast(const Gleitkreis_Kombination* kombination, double eta);
