// Powell's hybrid method for small nonlinear systems, in two easy drivers:
// with an analytic Jacobian and with a forward-difference Jacobian. The
// iteration follows MINPACK's hybrj/hybrd step by step on MINPACK's own
// support routines, with three additions the strain-plane solvers rely on:
// - the iteration count is handed back;
// - when the function sets iflag negative at a trial point, x and fvec take
//   that point and its residuals before the solve ends with info = iflag;
// - (analytic driver) before a step is applied the function is called with
//   iflag 3 and the step in the fvec position, and may shorten it in place.
#pragma once

// iflag 1: residuals at x into fvec; 2: Jacobian at x into fjac (column by
// column, leading dimension ldfjac); 3: the proposed step is in fvec.
// Setting iflag negative ends the solve.
using Hybrid_Jacobi_Funktion = void (*)(int n, double* x, double* fvec, double* fjac, int ldfjac, int& iflag);
// Residuals at x into fvec; iflag negative ends the solve.
using Hybrid_Funktion = void (*)(int n, double* x, double* fvec, int& iflag);

// Termination codes (info): 0 improper input, 1 converged (relative change of
// x at most tol), 2 evaluation limit, 3 tol too small, 4 no good progress,
// negative: the function's iflag.
//
// lwa >= n*(n+13)/2. A maxfev below 1 becomes 200 in the caller's variable.
void Solve_Hybrid_Jacobian(Hybrid_Jacobi_Funktion fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
                           double tol, int& maxfev, int& info, double* wa, int lwa, int& iter);
// lwa >= n*(3n+13)/2. A maxfev below 1 becomes 200 and a negative epsfcn 0,
// both in the caller's variables.
void Solve_Hybrid_Differences(Hybrid_Funktion fcn, int n, double* x, double* fvec, double tol, int& maxfev,
                              double& epsfcn, int& info, double* wa, int lwa, int& iter);

inline int Hybrid_Arbeitslaenge_Jacobian(int n) { return n * (n + 13) / 2; }
inline int Hybrid_Arbeitslaenge_Differences(int n) { return n * (3 * n + 13) / 2; }
