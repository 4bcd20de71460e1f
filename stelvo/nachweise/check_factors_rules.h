// What the rules of the bridge factors share: the four factors of one
// answer, the query's context and the picking of combination-factor rows.
// Only for the two files of the bridge factors.
#pragma once

#include "stelvo/nachweise/check_factors.h"

enum Bridge_Kind { BRIDGE_ROAD = 0, BRIDGE_FOOT = 1, BRIDGE_RAIL = 2 };

struct Factors {
  double dom, sub, sup, inf;
  // The same combination factors with the given partial factors.
  Factors With(double sup, double inf) const;
};
constexpr Factors ZERO = {0, 0, 0, 0};
constexpr Factors UNIT = {1, 1, 1, 1};

// One query: a copy of the block (with the railway track factor applied),
// its bridge kind, the load-case counts of the preparation, the data words.
struct Bridge_Context {
  Bridge_Factor_Block block;
  int kind;
  int n_possible;  // load cases in folders "mögliche Stützensenkung"
  int n_rail;      // load cases in folders "alternative Eisenbahnlasttypen"
  const int* data;
};

// Which combination factors a rule takes as (psi dom, psi sub).
enum Psi_Mode {
  PSI_PERSISTENT,       // (1, psi0)
  PSI_ACCIDENTAL,       // (psi1, psi2)
  PSI_EARTHQUAKE,       // (psi2, psi2)
  PSI_RARE,             // (1, psi0)
  PSI_INFREQUENT,       // (psi1 infrequent, psi1)
  PSI_FREQUENT,         // (psi1, psi2)
  PSI_QUASI_PERMANENT,  // (psi2, psi2)
};

// The block's row of the current kind as (psi dom, psi sub, 0, 0).
Factors Psi_Pair(const Bridge_Context& c, Psi_Mode mode, int row);

// The built-in row of a traffic code on a bridge kind and the scale of its
// partial factors (0.5 for pedestrian loads on road bridges); row -1 when
// the code does not apply to the kind.
struct Traffic_Row {
  int row = -1;
  double gamma_scale = 0;
};
Traffic_Row Builtin_Traffic_Row(int code, int kind);

// Prestress factors of a rule (pretensioned and post-tensioned).
struct Prestress {
  double sup_pre, inf_pre, sup_post, inf_post;
};

// The rules over the active annex; false for a selection that leaves the
// factors alone. A check type without a rule gets (1, 1, 1, 0).
bool Dispatch_Annex(const Bridge_Context& c, int type, int code, Factors& f);
