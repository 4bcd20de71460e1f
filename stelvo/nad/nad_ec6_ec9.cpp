/*
 * Gives the masonry and aluminium blocks their defaults, writes and reads them as lists of
 * numbers, and compares and copies them. The factors of each struct lie side by side as doubles,
 * so comparison, and for masonry also reading, treats them as one array. Writing puts out the
 * current layout number first; reading an aluminium block uses that number to decide how many
 * factors follow.
 */
#include "stelvo/nad/nad_ec6_ec9.h"

#include <cmath>
#include <cstddef>

#include "stelvo/nad/nad_block_reader.h"

namespace {

constexpr double kTolerance = 0.0001;

// Takes pointers to the first factor of each block and walks on from there, so the n factors must
// have no other member between them.
bool Within(const double* a, const double* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (std::fabs(a[i] - b[i]) > kTolerance) return false;
  return true;
}

// The factors of each record as one run of doubles.
constexpr std::size_t kEc6Factors = 4;
constexpr std::size_t kEc9Factors = 10;
// With doubles of 8 bytes the distance has to be 3 * 8 = 24; a member put between the factors
// changes it and stops the build.
static_assert(offsetof(NAD_EC6, gamma_m_service) - offsetof(NAD_EC6, gamma_m_persistent) ==
              (kEc6Factors - 1) * sizeof(double));
static_assert(offsetof(NAD_EC9, c) - offsetof(NAD_EC9, gamma_m0) == (kEc9Factors - 1) * sizeof(double));

}  // namespace

NAD_EC6* Init_NAD_EC6(NAD_EC6* b) {
  // The values go to the members by position, so a change of their order in the struct has to be
  // followed here.
  if (b) *b = NAD_EC6{0, 1.5, 1.5, 1.5, 1.0};
  return b;
}

NAD_EC6* Init_NAD_EC6_Germany(NAD_EC6* b) {
  // Differs from the general defaults in the flag and in the accidental and seismic factors, 1.3
  // and 1.2 instead of 1.5.
  if (b) *b = NAD_EC6{1, 1.5, 1.3, 1.2, 1.0};
  return b;
}

NAD_EC9* Init_NAD_EC9(NAD_EC9* b) {
  if (b) *b = NAD_EC9{0, 4, 1.10, 1.10, 1.25, 1.25, 1.25, 1.10, 1.25, 3.00, 1.00, 1.20};
  return b;
}

NAD_EC9* Init_NAD_EC9_Germany(NAD_EC9* b) {
  if (Init_NAD_EC9(b)) b->flag = 1;
  return b;
}

int Write_NAD_EC6(FILE* f, const NAD_EC6* b) {
  if (!f || !b) return -1;
  return std::fprintf(f, " %d\n %d\n %lf %lf %lf %lf\n", 1, b->flag, b->gamma_m_persistent, b->gamma_m_accidental,
                      b->gamma_m_seismic, b->gamma_m_service);
}

int Write_NAD_EC9(FILE* f, const NAD_EC9* b) {
  if (!f || !b) return -1;
  return std::fprintf(f, " %d\n %d\n %lf %lf %lf %lf %lf %lf %lf %lf %lf\n %lf\n", 4, b->flag, b->gamma_m0,
                      b->gamma_m1, b->gamma_m2, b->gamma_mp, b->gamma_mw, b->gamma_ms_ser, b->gamma_ms_ult,
                      b->gamma_ma, b->gamma_mp_ser, b->c);
}

rt::Status Read_NAD_EC6(FILE* f, NAD_EC6* b) {
  if (!f || !b) return No_Block("EC6");
  *b = NAD_EC6{0, 0.0, 0.0, 0.0, 0.0};
  int version = 0;
  Block_Reader r{f};
  if (!r.i(version).i(b->flag).ok || version <= 0) return Block_Read_Failure("EC6");
  // Fills the four factors as one run, in the order of the struct members.
  return r.d(&b->gamma_m_persistent, kEc6Factors).ok ? rt::Status::success() : Block_Read_Failure("EC6");
}

rt::Status Read_NAD_EC9(FILE* f, NAD_EC9* b) {
  if (!f || !b) return No_Block("EC9");
  Init_NAD_EC9(b);
  int version = 0;
  Block_Reader r{f};
  if (!r.i(version).i(b->flag).ok) return Block_Read_Failure("EC9");
  b->version = version;
  if (version <= 0) return Block_Read_Failure("EC9");
  // Version 1 holds 3 factors, version 2 has 8, version 3 has 9 with c, and version 4 has all 10
  // with a gamma_m1 of its own.
  if (version <= 3) {
    // Older lines hold one factor for cross-section and stability failure.
    if (!r.d(b->gamma_m0).d(b->gamma_m2).ok) return Block_Read_Failure("EC9");
    b->gamma_m1 = b->gamma_m0;
  } else {
    r.d(b->gamma_m0).d(b->gamma_m1).d(b->gamma_m2);
  }
  // A block of an older version ends where its version's lines end: read
  // whole, however few factors it holds.
  if (!r.d(b->gamma_mp).ok || version <= 1) return r.ok ? rt::Status::success() : Block_Read_Failure("EC9");
  if (!r.d(b->gamma_mw).d(b->gamma_ms_ser).d(b->gamma_ms_ult).d(b->gamma_ma).d(b->gamma_mp_ser).ok || version <= 2)
    return r.ok ? rt::Status::success() : Block_Read_Failure("EC9");
  return r.d(b->c).ok ? rt::Status::success() : Block_Read_Failure("EC9");
}

void Set_NAD_EC6_Flag(NAD_EC6* b, int flag) {
  if (b) b->flag = flag;
}

void Set_NAD_EC9_Flag(NAD_EC9* b, int flag) {
  if (b) b->flag = flag;
}

int Equal_NAD_EC6(const NAD_EC6* a, const NAD_EC6* b) {
  return a && b && a->flag == b->flag && Within(&a->gamma_m_persistent, &b->gamma_m_persistent, kEc6Factors);
}

int Equal_NAD_EC9(const NAD_EC9* a, const NAD_EC9* b) {
  // The version is left out, so a block read from an older layout equals a current one when flag
  // and factors agree.
  return a && b && a->flag == b->flag && Within(&a->gamma_m0, &b->gamma_m0, kEc9Factors);
}

void Copy_NAD_EC6(NAD_EC6* dst, const NAD_EC6* src) {
  if (dst && src) *dst = *src;
}

void Copy_NAD_EC9(NAD_EC9* dst, const NAD_EC9* src) {
  if (!dst || !src) return;
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}
