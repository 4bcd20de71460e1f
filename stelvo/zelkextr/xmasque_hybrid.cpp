/*
 * Solves n nonlinear equations in n unknowns with Powell's hybrid method, built on MINPACK
 * routines. Each driver checks its arguments, divides the caller's work array and hands a Quelle
 * to Hybrid. There the outer loop computes and factors a Jacobian, while the inner loop tries
 * dogleg steps within a trust region and corrects the factors by rank-one updates until two poor
 * steps in a row call for a new Jacobian. A negative iflag from the caller's function ends the
 * solve and comes back as info.
 */
#include "stelvo/zelkextr/xmasque_hybrid.h"

#include <cminpack-1/cminpack.h>

#include <algorithm>
#include <cmath>

namespace {

// Bound factor of the first trust region (times |x|, or itself at x = 0).
constexpr double SCHRITTFAKTOR = 100.0;
constexpr double P1 = 0.1, P5 = 0.5, P001 = 0.001, P0001 = 0.0001;

// Where the Jacobian comes from, and how a call with a step is made.
struct Quelle {
  // Each driver sets one of the two functions; a non-null analytisch selects the analytic path
  // throughout Hybrid.
  Hybrid_Jacobi_Funktion analytisch = nullptr;
  Hybrid_Funktion differenzen = nullptr;
  double epsfcn = 0.0;

  // At trial points fjac holds Q, so an analytic function may write to it only when called with
  // iflag 2.
  void Residuen(int n, double* x, double* f, double* fjac, int ld, int& iflag) const {
    if (analytisch)
      analytisch(n, x, f, fjac, ld, iflag);
    else
      differenzen(n, x, f, iflag);
  }
};

// Adapter from MINPACK's difference routine to the library's function form.
int Differenzen_Aufruf(void* p, int n, const double* x, double* fvec, int iflag) {
  Hybrid_Funktion fcn = *static_cast<Hybrid_Funktion*>(p);
  fcn(n, const_cast<double*>(x), fvec, iflag);
  return iflag;
}

// The hybrid iteration; the work vectors are laid out as the drivers state.
void Hybrid(const Quelle& q, int n, double* x, double* fvec, double* fjac, int ld, double xtol, int maxfev,
            double* diag, double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, double* r, int& info,
            int& iter) {
  const double epsmch = dpmpar(1);
  const int lr = n * (n + 1) / 2;
  info = 0;
  iter = 0;
  int nfev = 0, iflag = 1;
  double delta = 0.0, xnorm = 0.0, fnorm = 0.0;
  int ipvt_dummy = 0;

  q.Residuen(n, x, fvec, fjac, ld, iflag);
  nfev = 1;
  if (iflag >= 0) {
    fnorm = enorm(n, fvec);
    iter = 1;
    int ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
    while (info == 0 && iflag >= 0) {
      bool jeval = true;
      if (q.analytisch) {
        iflag = 2;
        q.analytisch(n, x, fvec, fjac, ld, iflag);
      } else {
        Hybrid_Funktion f = q.differenzen;
        // Bandwidths of n - 1 mean a dense Jacobian. It costs n function calls, which count
        // towards maxfev, and needs fvec to belong to the current x.
        iflag = fdjac1(Differenzen_Aufruf, &f, n, x, fvec, fjac, ld, n - 1, n - 1, q.epsfcn, wa1, wa2);
        nfev += n;
      }
      if (iflag < 0) break;

      // No pivoting. R's diagonal goes to wa1 because fjac keeps the Householder vectors on and
      // below its own diagonal. qtf and r must be taken before qform overwrites them with Q.
      qrfac(n, n, fjac, ld, 0, &ipvt_dummy, 1, wa1, wa2, wa3);
      if (iter == 1) {
        for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
        xnorm = enorm(n, wa3);
        // For x = (3, 4) and diag 1 the norm is 5 and the first radius 500.
        delta = SCHRITTFAKTOR * xnorm;
        if (delta == 0.0) delta = SCHRITTFAKTOR;
      }
      // qtf = Q^T fvec from the Householder vectors.
      for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
      for (int j = 0; j < n; ++j) {
        if (fjac[j + j * ld] == 0.0) continue;
        double sum = 0.0;
        for (int i = j; i < n; ++i) sum += fjac[i + j * ld] * qtf[i];
        const double temp = -sum / fjac[j + j * ld];
        for (int i = j; i < n; ++i) qtf[i] += fjac[i + j * ld] * temp;
      }
      // The upper triangle of R packed by rows.
      for (int j = 0; j < n; ++j) {
        // For n = 3 and j = 2, l takes the values 2, 4 and 5, the last places of the three packed
        // rows.
        int l = j;
        for (int i = 0; i < j; ++i) {
          r[l] = fjac[i + j * ld];
          l += n - i - 1;
        }
        r[l] = wa1[j];
      }
      qform(n, n, fjac, ld, wa1);

      for (;;) {
        dogleg(n, r, lr, diag, qtf, delta, wa1, wa2, wa3);
        // dogleg solves for +Q^T f, whereas the step has to reduce f.
        for (int j = 0; j < n; ++j) wa1[j] = -wa1[j];
        if (q.analytisch) {
          iflag = 3;
          // iflag 3 hands the step to the function, which can change wa1 before it is applied.
          q.analytisch(n, x, wa1, fjac, ld, iflag);
          if (iflag < 0) break;
        }
        for (int j = 0; j < n; ++j) {
          wa2[j] = x[j] + wa1[j];
          wa3[j] = diag[j] * wa1[j];
        }
        const double pnorm = enorm(n, wa3);
        // iter stays 1 until a step is accepted, so every trial up to then can shrink the radius
        // to its own length.
        if (iter == 1) delta = std::min(delta, pnorm);

        iflag = 1;
        q.Residuen(n, wa2, wa4, fjac, ld, iflag);
        ++nfev;
        if (iflag < 0) {
          // The function ends the solve at this trial point: keep it.
          for (int j = 0; j < n; ++j) {
            x[j] = wa2[j];
            fvec[j] = wa4[j];
          }
          break;
        }
        const double fnorm1 = enorm(n, wa4);
        double actred = -1.0;
        if (fnorm1 < fnorm) actred = 1.0 - (fnorm1 / fnorm) * (fnorm1 / fnorm);

        int l = 0;
        for (int i = 0; i < n; ++i) {
          double sum = 0.0;
          for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
          // Q^T (f + J p), the residual the linear model predicts; the Broyden update below needs
          // it again, so wa3 must survive until then.
          wa3[i] = qtf[i] + sum;
        }
        const double temp = enorm(n, wa3);
        double prered = 0.0;
        if (temp < fnorm) prered = 1.0 - (temp / fnorm) * (temp / fnorm);
        // With norms of 10 before, 6 after and 2 predicted, actred is 0.64, prered 0.96 and ratio
        // 0.67: the step is accepted and the radius grows to at least twice pnorm.
        const double ratio = prered > 0.0 ? actred / prered : 0.0;

        if (ratio < P1) {
          ncsuc = 0;
          ++ncfail;
          delta *= P5;
        } else {
          ncfail = 0;
          ++ncsuc;
          if (ratio >= P5 || ncsuc > 1) delta = std::max(delta, pnorm / P5);
          if (std::fabs(ratio - 1.0) <= P1) delta = pnorm / P5;
        }
        // A ratio between 0.0001 and 0.1 still moves x, although the radius was just halved.
        if (ratio >= P0001) {
          for (int j = 0; j < n; ++j) {
            x[j] = wa2[j];
            wa2[j] = diag[j] * x[j];
            fvec[j] = wa4[j];
          }
          xnorm = enorm(n, wa2);
          fnorm = fnorm1;
          ++iter;
        }
        ++nslow1;
        if (actred >= P001) nslow1 = 0;
        // jeval holds only for the first step after a new Jacobian, so nslow2 counts Jacobians
        // since the last reduction of at least 0.1, while nslow1 counts steps.
        if (jeval) ++nslow2;
        if (actred >= P1) nslow2 = 0;

        if (delta <= xtol * xnorm || fnorm == 0.0) info = 1;
        if (info != 0) break;
        // Later tests override earlier ones; convergence has already left the loop.
        if (nfev >= maxfev) info = 2;
        if (P1 * std::max(P1 * delta, pnorm) <= epsmch * xnorm) info = 3;
        if (nslow2 == 5) info = 4;
        if (nslow1 == 10) info = 5;
        if (info != 0) break;
        // ncfail returns to 0 only with a ratio of at least 0.1, so a third poor step in a row
        // does not trigger another Jacobian.
        if (ncfail == 2) break;  // a fresh Jacobian

        // Broyden rank-one update of R and of Q^T fvec.
        for (int j = 0; j < n; ++j) {
          double sum = 0.0;
          for (int i = 0; i < n; ++i) sum += fjac[i + j * ld] * wa4[i];
          // Difference between actual and predicted Q^T f per unit of scaled step, the column
          // vector of the update.
          wa2[j] = (sum - wa3[j]) / pnorm;
          wa1[j] = diag[j] * (diag[j] * wa1[j] / pnorm);
          if (ratio >= P0001) qtf[j] = sum;
        }
        int sing = 0;
        r1updt(n, n, r, lr, wa1, wa2, wa3, &sing);
        // The rotations that restored R to triangular form must also reach Q and qtf, or the three
        // no longer describe one Jacobian.
        r1mpyq(n, n, fjac, ld, wa2, wa3);
        r1mpyq(1, n, qtf, 1, wa2, wa3);
        jeval = false;
      }
    }
  }
  if (iflag < 0) info = iflag;
  // Both kinds of slow progress are reported as 4.
  if (info == 5) info = 4;
}

void Arbeitsbereich(int n, double* wa, double*& diag, double*& qtf, double* w[4], double*& r) {
  diag = wa;
  qtf = wa + n;
  for (int i = 0; i < 4; ++i) w[i] = wa + (2 + i) * n;
  // For n = 3, diag starts at 0, qtf at 3, the four vectors at 6 and r at 18 with 6 entries. Unit
  // diag leaves the variables unscaled.
  r = wa + 6 * n;
  for (int j = 0; j < n; ++j) diag[j] = 1.0;
}

}  // namespace

void Solve_Hybrid_Jacobian(Hybrid_Jacobi_Funktion fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
                           double tol, int& maxfev, int& info, double* wa, int lwa, int& iter) {
  info = 0;
  iter = 0;
  if (maxfev < 1) maxfev = 200;
  // A rejected call returns with info 0, a value no completed solve reports.
  if (!fcn || n <= 0 || ldfjac < n || tol < 0.0 || lwa < Hybrid_Arbeitslaenge_Jacobian(n)) return;
  double *diag, *qtf, *w[4], *r;
  Arbeitsbereich(n, wa, diag, qtf, w, r);
  Quelle q;
  q.analytisch = fcn;
  Hybrid(q, n, x, fvec, fjac, ldfjac, tol, maxfev, diag, qtf, w[0], w[1], w[2], w[3], r, info, iter);
}

void Solve_Hybrid_Differences(Hybrid_Funktion fcn, int n, double* x, double* fvec, double tol, int& maxfev,
                              double& epsfcn, int& info, double* wa, int lwa, int& iter) {
  info = 0;
  iter = 0;
  if (maxfev < 1) maxfev = 200;
  if (epsfcn < 0.0) epsfcn = 0.0;
  if (!fcn || n <= 0 || tol < 0.0 || lwa < Hybrid_Arbeitslaenge_Differences(n)) return;
  double *diag, *qtf, *w[4], *r;
  Arbeitsbereich(n, wa, diag, qtf, w, r);
  Quelle q;
  q.differenzen = fcn;
  q.epsfcn = epsfcn;
  // The Jacobian lies behind the vectors shared with the analytic driver, with leading dimension
  // n.
  double* fjac = wa + Hybrid_Arbeitslaenge_Jacobian(n);
  Hybrid(q, n, x, fvec, fjac, n, tol, maxfev, diag, qtf, w[0], w[1], w[2], w[3], r, info, iter);
}
