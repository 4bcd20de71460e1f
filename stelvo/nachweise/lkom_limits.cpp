// Limits and generation defaults of the combination generator.
#include "stelvo/nachweise/lkom_limits.h"

#include <algorithm>

namespace {

// The four count limits and the five generation defaults.
struct Grenzen {
  int limits[4] = {3000, 3000, 2000, 100};  // rule, generation, third, immediate
  int defaults[5] = {0, 0, 0, 1, 1};
};
Grenzen grenzen;

// A null output is skipped, which lets Over_Limit_Message ask for the generation limit alone.
void Put(int* out, int value) {
  if (out) *out = value;
}

}  // namespace

void Set_Lkom_Limits(int rule, int generation, int third, int immediate) {
  // The limits are cut from the top down, each against the one cut before it, and the rule limit
  // is raised last. With 50, 80, 2000 and 100 the third and immediate limits become 80 and the
  // rule limit rises from 50 to 80. A rule limit of 0 or below is stored as given.
  const int c = std::min(generation, third);
  const int d = std::min(c, immediate);
  grenzen.limits[0] = rule > 0 && rule < d ? d : rule;
  grenzen.limits[1] = generation;
  grenzen.limits[2] = c;
  grenzen.limits[3] = d;
}

void Get_Lkom_Limits(int* rule, int* generation, int* third, int* immediate) {
  Put(rule, grenzen.limits[0]);
  Put(generation, grenzen.limits[1]);
  Put(third, grenzen.limits[2]);
  Put(immediate, grenzen.limits[3]);
}

void Set_Lkom_Generation_Defaults(int without, int different, int both_signs, int leading_unfavourable,
                                  int main_combinations) {
  const int v[5] = {without, different, both_signs, leading_unfavourable, main_combinations};
  std::copy(v, v + 5, grenzen.defaults);
}

void Get_Lkom_Generation_Defaults(int* without, int* different, int* both_signs, int* leading_unfavourable,
                                  int* main_combinations) {
  int* out[5] = {without, different, both_signs, leading_unfavourable, main_combinations};
  for (int i = 0; i < 5; ++i) Put(out[i], grenzen.defaults[i]);
}

// The start values stand in the member initialisers of Grenzen, so a change there reaches program
// start and reset alike.
void Reset_Lkom_Limits() { grenzen = Grenzen{}; }
