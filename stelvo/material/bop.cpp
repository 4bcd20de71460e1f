// Partial factors of the check types and their override file (see bop.h).
#include "stelvo/material/bop.h"

#include <cmath>
#include <cstdio>

#include "stelvo/core/prefix.h"

namespace {

constexpr double DEFAULT_PAIRS[BOP_PAIRS][2] = {{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}};

// Starts with the same numbers as DEFAULT_PAIRS, which Bop_Reset_Factors copies back; change both
// together, or a reset would give other factors than a fresh start.
Bop_State state = {{{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}}, 0};

void Fill(const double pairs[BOP_PAIRS][2], int check_type, double* out) {
  for (int i = 0; i < BOP_FACTORS; ++i) out[i] = 1.0;
  if (check_type > 30) {
    for (int k = 0; k < BOP_PAIRS; ++k) {
      // Pair k lands in slots 2 + 2k and 3 + 2k: k = 0 fills out[2] and out[3], k = 3 fills out[8]
      // and out[9], the last of the ten.
      out[2 + 2 * k] = pairs[k][0];
      out[3 + 2 * k] = pairs[k][1];
    }
  } else if (check_type == 1 || check_type == 9) {
    out[0] = 0.0;
    out[1] = 1.75;
  }
}

// A partial factor divides a strength: only a finite positive value is taken.
void Take(double value, double* target) {
  if (std::isfinite(value) && value > 0.0) *target = value;
}

void Read_Override_File() {
  FILE* fp = Open_Prefixed_File("_BOP.EIN", "r");
  if (!fp) return;
  int version = 0;
  if (std::fscanf(fp, "V%d\n", &version) == 1) {
    // A version 1 file has no fourth pair, so pair 4 keeps its built-in 1.5 and 1.15.
    int pairs = version > 1 ? 4 : 3;
    for (int k = 0; k < pairs; ++k) {
      double gc, gs;
      int got = std::fscanf(fp, " %lf%lf", &gc, &gs);
      if (got >= 1) Take(gc, &state.pair[k][0]);
      if (got >= 2) Take(gs, &state.pair[k][1]);
      if (got != 2) break;  // the values read before the fault stay in force
    }
  }
  std::fclose(fp);
}

}  // namespace

void Bop_Partial_Factors(int check_type, double* out) {
  if (!state.file_looked_for) {
    // Set before the read, so that a missing or unreadable file is not tried again on each call;
    // only Bop_Reset_Factors clears it.
    state.file_looked_for = 1;
    Read_Override_File();
  }
  if (out) Fill(state.pair, check_type, out);
}

void Bop_Partial_Factors_From(const void* const* host, int check_type, double* out) {
  if (!out) return;
  const double* record = host ? static_cast<const double*>(host[8]) : nullptr;
  if (!record) {
    Fill(DEFAULT_PAIRS, check_type, out);
    return;
  }
  // The record has the layout that Fill writes for types above 30, so its slots 2 to 9 are
  // regrouped into pairs here.
  double pairs[BOP_PAIRS][2];
  for (int k = 0; k < BOP_PAIRS; ++k) {
    pairs[k][0] = record[2 + 2 * k];
    pairs[k][1] = record[3 + 2 * k];
  }
  Fill(pairs, check_type, out);
}

const Bop_State* Get_Bop_State() { return &state; }

void Bop_Reset_Factors() {
  for (int k = 0; k < BOP_PAIRS; ++k) {
    state.pair[k][0] = DEFAULT_PAIRS[k][0];
    state.pair[k][1] = DEFAULT_PAIRS[k][1];
  }
  state.file_looked_for = 0;
}
