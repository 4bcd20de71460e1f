// Limits and generation defaults of the combination generator.
#include "stelvo/nachweise/lkom_limits.h"

#include <algorithm>

namespace {

int limits[4] = {3000, 3000, 2000, 100};  // rule, generation, third, immediate
int defaults[5] = {0, 0, 0, 1, 1};

void Put(int* out, int value) {
  if (out) *out = value;
}

}  // namespace

void Set_Lkom_Limits(int rule, int generation, int third, int immediate) {
  const int c = std::min(generation, third);
  const int d = std::min(c, immediate);
  limits[0] = rule > 0 && rule < d ? d : rule;
  limits[1] = generation;
  limits[2] = c;
  limits[3] = d;
}

void Get_Lkom_Limits(int* rule, int* generation, int* third, int* immediate) {
  Put(rule, limits[0]);
  Put(generation, limits[1]);
  Put(third, limits[2]);
  Put(immediate, limits[3]);
}

void Set_Lkom_Generation_Defaults(int without, int different, int both_signs, int leading_unfavourable,
                                  int main_combinations) {
  const int v[5] = {without, different, both_signs, leading_unfavourable, main_combinations};
  std::copy(v, v + 5, defaults);
}

void Get_Lkom_Generation_Defaults(int* without, int* different, int* both_signs, int* leading_unfavourable,
                                  int* main_combinations) {
  int* out[5] = {without, different, both_signs, leading_unfavourable, main_combinations};
  for (int i = 0; i < 5; ++i) Put(out[i], defaults[i]);
}
