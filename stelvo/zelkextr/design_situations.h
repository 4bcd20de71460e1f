// Column indices of the design situations in the factor tables of the load
// model and the partial safety factor sets.
#pragma once

enum { BS_P = 0, BS_T = 1, BS_A = 2, BS_E = 3 };
