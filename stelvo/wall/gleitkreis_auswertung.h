// Safety of one slip circle for one load combination after Bishop's method
// of slices, with surface water, excess water pressure, anchors, piles, the
// earth resistance at the exit end and the combination's surcharges. The
// evaluation leaves the circle, its slices and their terms in the working
// state, from which gleitkreis_liste.h lists it.
#pragma once

#include "stelvo/core/unbounded.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/gleitkreis_lauf.h"

// The safety of a circle that is not sensible: unbounded, "n.s." in the lists.
constexpr double GLEITKREIS_NICHT_SINNVOLL = UNBEGRENZT;
constexpr double GLEITKREIS_NICHT_BERECHNET = OLI_MISSING;  // a list value not computed

// The result slots, in this order.
enum {
  GK_SUMME_T,          // resisting tangential forces
  GK_M_EP,             // earth resistance at the exit end
  GK_M_W_EP,           // water on the wedge face
  GK_M_W_OBERFL,       // surface water
  GK_TREIBEND,         // sum (G + Q_A) sin(alpha)
  GK_M_N_A,            // anchors (global safety)
  GK_M_A_D,            // self-stressing anchors (partial factors)
  GK_M_A0_D,           // other anchors (partial factors)
  GK_M_W_UE,           // excess water pressure
  GK_M_H,              // horizontal loads
  GK_M_M,              // moment loads
  GK_E,                // driving design moment
  GK_R,                // resisting design moment
  GK_SLOTS
};

// The value of the circle for combination `index` (eta in result kind 0,
// R/E in kind 1), GLEITKREIS_NICHT_SINNVOLL when the circle is not sensible. The first call of a
// run (Erste_Auswertung set) builds the working state, the last one
// (Letzte_Auswertung set) releases it after the evaluation. kombination: the
// record whose loads apply (that of `index`, or a copy under another name),
// null for that of `index`; slots: GK_SLOTS addresses, each may be null, or
// null for none.
double Calc_Gleitkreis(const WSM_Gleitkreis_Lauf* lauf, int index, double y, double z, double r,
                       const Gleitkreis_Kombination* kombination, double* const* slots);
