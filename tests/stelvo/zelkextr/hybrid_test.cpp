// The hybrid drivers: known roots of small systems by both drivers, input
// checks, the written-back limits, the trial point kept on a stop by the
// function, the step shortened through request 3, and the iteration count.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stelvo/zelkextr/xmasque_hybrid.h"

namespace {

// Two unknowns: the circle x^2 + y^2 = 4 meets the line x = y at (sqrt 2, sqrt 2).
void Kreis(double* x, double* f) {
  f[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
  f[1] = x[0] - x[1];
}
void Kreis_J(double* x, double* J, int ld) {
  J[0] = 2 * x[0], J[1] = 1.0, J[ld] = 2 * x[1], J[1 + ld] = -1.0;
}
// Four unknowns, coupled: x_i + 0.1 (sum x)^2 = x*_i + 10 with x* = (1, 2, 3, 4).
void Kopplung(double* x, double* f) {
  const double s = x[0] + x[1] + x[2] + x[3];
  for (int i = 0; i < 4; ++i) f[i] = x[i] + 0.1 * s * s - (i + 1 + 10.0);
}
void Kopplung_J(double* x, double* J, int ld) {
  const double s = x[0] + x[1] + x[2] + x[3];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) J[i + j * ld] = (i == j ? 1.0 : 0.0) + 0.2 * s;
}

struct Fall {
  int n;
  void (*f)(double*, double*);
  void (*J)(double*, double*, int);
  std::vector<double> start, wurzel;
};
const Fall* fall = nullptr;
int aufrufe = 0;

void Mit_Jacobi(int, double* x, double* f, double* J, int ld, int& iflag) {
  ++aufrufe;
  if (iflag == 1) fall->f(x, f);
  if (iflag == 2) fall->J(x, J, ld);
}
void Ohne_Jacobi(int, double* x, double* f, int&) {
  ++aufrufe;
  fall->f(x, f);
}

const Fall FAELLE[] = {
    {2, Kreis, Kreis_J, {1.0, 0.5}, {std::sqrt(2.0), std::sqrt(2.0)}},
    {4, Kopplung, Kopplung_J, {0.0, 0.0, 0.0, 0.0}, {1.0, 2.0, 3.0, 4.0}},
};

TEST(Hybrid, BothDriversFindKnownRoots) {
  for (const Fall& c : FAELLE) {
    fall = &c;
    for (int driver = 0; driver < 2; ++driver) {
      SCOPED_TRACE(testing::Message() << "n=" << c.n << " driver=" << driver);
      std::vector<double> x = c.start, f(c.n), J(c.n * c.n), wa(Hybrid_Arbeitslaenge_Differences(c.n));
      int maxfev = 0, info = -9, iter = -9;
      double eps = -1.0;
      if (driver == 0)
        Solve_Hybrid_Jacobian(Mit_Jacobi, c.n, x.data(), f.data(), J.data(), c.n, 1e-10, maxfev, info, wa.data(),
                              Hybrid_Arbeitslaenge_Jacobian(c.n), iter);
      else
        Solve_Hybrid_Differences(Ohne_Jacobi, c.n, x.data(), f.data(), 1e-10, maxfev, eps, info, wa.data(),
                                 Hybrid_Arbeitslaenge_Differences(c.n), iter);
      EXPECT_EQ(info, 1);
      EXPECT_EQ(maxfev, 200);
      EXPECT_GE(iter, 2);
      for (int i = 0; i < c.n; ++i) EXPECT_NEAR(x[i], c.wurzel[i], 1e-8);
      if (driver == 1) {
        EXPECT_EQ(eps, 0.0);
      }
    }
  }
}

TEST(Hybrid, WorkAreaOneShortIsRefusedWithoutACall) {
  fall = &FAELLE[1];
  std::vector<double> x(4), f(4), J(16), wa(100);
  int maxfev = 0, info = -9, iter = -9;
  double eps = 0.0;
  aufrufe = 0;
  Solve_Hybrid_Jacobian(Mit_Jacobi, 4, x.data(), f.data(), J.data(), 4, 1e-8, maxfev, info, wa.data(), 33, iter);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(maxfev, 200);  // written back whatever the outcome
  Solve_Hybrid_Differences(Ohne_Jacobi, 4, x.data(), f.data(), 1e-8, maxfev, eps, info, wa.data(), 49, iter);
  EXPECT_EQ(info, 0);
  int ld = 3;  // leading dimension below n
  Solve_Hybrid_Jacobian(Mit_Jacobi, 4, x.data(), f.data(), J.data(), ld, 1e-8, maxfev, info, wa.data(), 34, iter);
  EXPECT_EQ(info, 0);
  Solve_Hybrid_Jacobian(Mit_Jacobi, 4, x.data(), f.data(), J.data(), 4, -1.0, maxfev, info, wa.data(), 34, iter);
  EXPECT_EQ(info, 0);
  EXPECT_EQ(aufrufe, 0);
  EXPECT_EQ(iter, 0);
}

// x only changes when a step is accepted; the step requests show x before
// each step, so the changes between them (and to the final x) count the
// accepted steps.
std::vector<std::vector<double>> gesehen;
void Beobachtet(int n, double* x, double* f, double* J, int ld, int& iflag) {
  if (iflag == 3) {
    gesehen.emplace_back(x, x + n);
    return;
  }
  Mit_Jacobi(n, x, f, J, ld, iflag);
}

TEST(Hybrid, IterationCountIsJacobianPlusAcceptedSteps) {
  for (const Fall& c : FAELLE) {
    fall = &c;
    gesehen.clear();
    std::vector<double> x = c.start, f(c.n), J(c.n * c.n), wa(Hybrid_Arbeitslaenge_Jacobian(c.n));
    int maxfev = 50, info = 0, iter = 0;
    Solve_Hybrid_Jacobian(Beobachtet, c.n, x.data(), f.data(), J.data(), c.n, 1e-10, maxfev, info, wa.data(),
                          Hybrid_Arbeitslaenge_Jacobian(c.n), iter);
    EXPECT_EQ(info, 1);
    EXPECT_EQ(maxfev, 50);
    gesehen.push_back(x);
    int angenommen = 0;
    for (size_t i = 1; i < gesehen.size(); ++i) angenommen += gesehen[i] != gesehen[i - 1];
    EXPECT_GE(angenommen, 1);
    EXPECT_EQ(iter, 1 + angenommen);
  }
}

// Stops at the first trial point (the second residual request).
int residuen = 0;
void Stopp_Jacobi(int n, double* x, double* f, double* J, int ld, int& iflag) {
  Mit_Jacobi(n, x, f, J, ld, iflag);
  if (iflag == 1 && ++residuen == 2) iflag = -1;
}
void Stopp_Differenzen(int n, double* x, double* f, int& iflag) {
  Ohne_Jacobi(n, x, f, iflag);
  // the start point, then n difference quotients, then the first trial point
  if (++residuen == n + 2) iflag = -1;
}

TEST(Hybrid, NegativeFlagAtTrialPointKeepsThatPoint) {
  fall = &FAELLE[0];
  for (int driver = 0; driver < 2; ++driver) {
    double x[2] = {1.0, 0.5}, f[2], J[4], wa[Hybrid_Arbeitslaenge_Differences(2)], eps = 0.0;
    int maxfev = 100, info = 0, iter = 0;
    residuen = 0;
    if (driver == 0)
      Solve_Hybrid_Jacobian(Stopp_Jacobi, 2, x, f, J, 2, 1e-10, maxfev, info, wa, 15, iter);
    else
      Solve_Hybrid_Differences(Stopp_Differenzen, 2, x, f, 1e-10, maxfev, eps, info, wa, 19, iter);
    EXPECT_EQ(info, -1);
    EXPECT_FALSE(x[0] == 1.0 && x[1] == 0.5);  // moved to the trial point
    double g[2];
    Kreis(x, g);
    EXPECT_EQ(f[0], g[0]);
    EXPECT_EQ(f[1], g[1]);
  }
}

// Request 3 halves every step; the next residual request must see x + step.
double letzt_x[2], letzt_schritt[2];
bool schritt_offen = false;
int geprueft = 0, falsch = 0;
void Kurz(int n, double* x, double* f, double* J, int ld, int& iflag) {
  if (iflag == 3) {
    for (int i = 0; i < 2; ++i) {
      f[i] *= 0.5;
      letzt_x[i] = x[i];
      letzt_schritt[i] = f[i];
    }
    schritt_offen = true;
    return;
  }
  if (iflag == 1 && schritt_offen) {
    ++geprueft;
    for (int i = 0; i < 2; ++i)
      if (x[i] != letzt_x[i] + letzt_schritt[i]) ++falsch;
    schritt_offen = false;
  }
  Mit_Jacobi(n, x, f, J, ld, iflag);
}

TEST(Hybrid, StepShortenedInPlaceIsApplied) {
  fall = &FAELLE[0];
  double x[2] = {1.0, 0.5}, f[2], J[4], wa[15];
  int maxfev = 200, info = 0, iter = 0;
  geprueft = falsch = 0;
  Solve_Hybrid_Jacobian(Kurz, 2, x, f, J, 2, 1e-10, maxfev, info, wa, 15, iter);
  EXPECT_GT(geprueft, 0);
  EXPECT_EQ(falsch, 0);
  // Halved steps still converge, only more slowly.
  EXPECT_EQ(info, 1);
  EXPECT_NEAR(x[0], std::sqrt(2.0), 1e-6);
}

void Abbruch_Schritt(int n, double* x, double* f, double* J, int ld, int& iflag) {
  if (iflag == 3) {
    iflag = -7;
    return;
  }
  Mit_Jacobi(n, x, f, J, ld, iflag);
}

TEST(Hybrid, NegativeFlagAtStepRequestEndsBeforeTheStep) {
  fall = &FAELLE[0];
  double x[2] = {1.0, 0.5}, f[2], J[4], wa[15];
  int maxfev = 200, info = 0, iter = 0;
  Solve_Hybrid_Jacobian(Abbruch_Schritt, 2, x, f, J, 2, 1e-10, maxfev, info, wa, 15, iter);
  EXPECT_EQ(info, -7);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(x[1], 0.5);
  EXPECT_EQ(iter, 1);
}

// No root (x0^2 + 1 > 0): the method stalls, reported as code 4 (also for
// its internal code 5).
void Ohne_Wurzel(int, double* x, double* f, double* J, int ld, int& iflag) {
  if (iflag == 1) f[0] = x[0] * x[0] + 1.0, f[1] = x[1];
  if (iflag == 2) J[0] = 2 * x[0], J[1] = 0, J[ld] = 0, J[1 + ld] = 1;
}

TEST(Hybrid, NoProgressIsCodeFour) {
  double x[2] = {3.0, 1.0}, f[2], J[4], wa[15];
  int maxfev = 1000, info = 0, iter = 0;
  Solve_Hybrid_Jacobian(Ohne_Wurzel, 2, x, f, J, 2, 1e-12, maxfev, info, wa, 15, iter);
  EXPECT_EQ(info, 4);
}

}  // namespace
