// Global design parameters of a check list.
#include "stelvo/zelkextr/nachweis_parameter.h"

#include "stelvo/core/alloc.h"

namespace {

// Holds the default parameter set and turns parameter sets into text and back. A new set begins as
// a copy of the defaults, and reading overwrites that copy in file order, so values absent from an
// older file keep their defaults. Writing puts out version 2, the longer of the two forms that
// reading accepts. The type record wraps the same new, free, read and write functions for callers
// that handle parameters only as untyped pointers.
constexpr NachweisParameter kDefaults = {
    .snow = 0,
    .para_1 = 4,
    .para_2 = 1,
    .gamma = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    .holz_int = {0, 1, 1, 1},
    .holz = {1.3, 1.3, 1.0, 0.6},
    .holz_kmod = {0.6, 0.7, 0.8, 0.9, 1.1},
    .more_int = 1,
    .more = {300, 150, 200, 100, 200, 100},
};

// Position in the file of gamma k is the k-th entry's index here.
constexpr int kGammaFileOrder[8] = {0, 1, 2, 3, 6, 7, 4, 5};

bool ints(FILE* stream, int* values, int n) {
  for (int k = 0; k < n; ++k)
    if (fscanf(stream, " %d", &values[k]) != 1) return false;
  return true;
}

bool doubles(FILE* stream, double* values, int n) {
  for (int k = 0; k < n; ++k)
    if (fscanf(stream, " %lf", &values[k]) != 1) return false;
  return true;
}

bool read_body(FILE* stream, NachweisParameter& p) {
  int version = 0;
  if (!ints(stream, &version, 1) || version < 1 || version > 2) return false;
  double gamma[8];
  if (!ints(stream, &p.snow, 1) || !ints(stream, &p.para_1, 1) || !ints(stream, &p.para_2, 1) ||
      !doubles(stream, gamma, 8))
    return false;
  // The table swaps 4 with 6 and 5 with 7 and is therefore its own inverse. The fifth value in the
  // file (k = 4) lands in gamma[6], and the writer takes gamma[6] out again as its fifth value. A
  // changed table must keep this property or the round trip breaks.
  for (int k = 0; k < 8; ++k) p.gamma[kGammaFileOrder[k]] = gamma[k];
  // Version 1 ends with the gammas; the timber block and the last block stay at the defaults
  // already in p.
  if (version == 1) return true;
  return ints(stream, p.holz_int, 4) && doubles(stream, p.holz, 4) && doubles(stream, p.holz_kmod, 5) &&
         ints(stream, &p.more_int, 1) && doubles(stream, p.more, 6);
}

void* type_new(void*) { return New_Nachweis_Parameter(); }
void type_free(void* data, const Check_Model_Type*) { Free_Nachweis_Parameter(static_cast<NachweisParameter*>(data)); }
void* type_read(FILE* stream, void*) { return Read_Nachweis_Parameter(stream); }
int type_write(FILE* stream, const void* data, const Check_Model_Type*) {
  return Write_Nachweis_Parameter(stream, static_cast<const NachweisParameter*>(data));
}

constexpr Check_Model_Type kParamType = {100, type_new, type_free, type_read, type_write};

}  // namespace

const NachweisParameter& Nachweis_Parameter_Defaults() { return kDefaults; }

// An index outside 0 to 7 also gives 0, the same answer as for k = 0.
int Nachweis_Gamma_File_Index(int k) { return k >= 0 && k < 8 ? kGammaFileOrder[k] : 0; }

NachweisParameter* New_Nachweis_Parameter() {
  NachweisParameter* p = static_cast<NachweisParameter*>(QMUMalloc(QMU_TAG, sizeof(NachweisParameter)));
  if (p) *p = kDefaults;
  return p;
}

void Free_Nachweis_Parameter(NachweisParameter* params) { QMUFree(QMU_TAG, params); }

int Write_Nachweis_Parameter(FILE* stream, const NachweisParameter* params) {
  if (!stream) return 0;
  const NachweisParameter& p = params ? *params : kDefaults;
  double g[8];
  for (int k = 0; k < 8; ++k) g[k] = p.gamma[kGammaFileOrder[k]];
  const double* h = p.holz;
  const double* kmod = p.holz_kmod;
  const double* m = p.more;
  // The leading 2 is the version number read_body tests. The chain stops at the first failed
  // print, with the earlier rows already in the stream.
  return fprintf(stream, " %d\n %d\n", 2, p.snow) >= 0 &&
         fprintf(stream, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", p.para_1, p.para_2, g[0], g[1], g[2],
                 g[3], g[4], g[5], g[6], g[7]) >= 0 &&
         fprintf(stream, " %d %d %d %d %.3f %.3f %.3f %.3f", p.holz_int[0], p.holz_int[1], p.holz_int[2],
                 p.holz_int[3], h[0], h[1], h[2], h[3]) >= 0 &&
         fprintf(stream, " %.3f %.3f %.3f %.3f %.3f\n", kmod[0], kmod[1], kmod[2], kmod[3], kmod[4]) >= 0 &&
         fprintf(stream, " %d %.3f %.3f %.3f %.3f %.3f %.3f\n", p.more_int, m[0], m[1], m[2], m[3], m[4], m[5]) >= 0;
}

NachweisParameter* Read_Nachweis_Parameter(FILE* stream) {
  if (!stream) return nullptr;
  NachweisParameter* p = New_Nachweis_Parameter();
  // A failed read may have filled only part of the set, so the whole set is dropped.
  if (p && !read_body(stream, *p)) {
    Free_Nachweis_Parameter(p);
    return nullptr;
  }
  return p;
}

const Check_Model_Type* Get_Nachweis_Param_Type_Table() { return &kParamType; }
