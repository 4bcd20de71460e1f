/*
 * Manages the steel parameter block: default and German values, writing, reading several file
 * layouts, comparing and copying. Writers put out version 4 lines, while readers first fill in the
 * defaults and then overwrite as many fields as the version in the file provides. That version
 * stays in the set and later decides whether a comparison looks at the values at all, which is why
 * copying leaves the version of the target alone.
 */
#include "stelvo/nad/nad_ec3.h"

#include <cmath>
#include <cstdio>

#include "stelvo/nad/nad_block_reader.h"
#include "stelvo/nad/nad_file.h"

namespace {

// Absolute bound that must be exceeded: 1.10 against 1.15 differs, 1.10 against 1.10005 does not.
// It lies far above the rounding of the six decimals %lf writes, so saving and reading back makes
// no difference.
constexpr double kTolerance = 0.0001;

// The fields each comparison and copy walks through.
constexpr double NAD_EC3_1::*kDoubles1[] = {
    &NAD_EC3_1::gamma_m0,     &NAD_EC3_1::gamma_m1,     &NAD_EC3_1::gamma_m2,   &NAD_EC3_1::gamma_m0_acc,
    &NAD_EC3_1::gamma_m1_acc, &NAD_EC3_1::gamma_m2_acc, &NAD_EC3_1::gamma_m_fi, &NAD_EC3_1::lambda_lt0,
    &NAD_EC3_1::beta,         &NAD_EC3_1::f,            &NAD_EC3_1::kc};
constexpr int NAD_EC3_1::*kInts1[] = {&NAD_EC3_1::modify_chi_lt, &NAD_EC3_1::f_given, &NAD_EC3_1::kc_from_table};
constexpr double NAD_EC3_8::*kDoubles8[] = {
    &NAD_EC3_8::gamma_m3,     &NAD_EC3_8::gamma_m4,
    &NAD_EC3_8::gamma_m5,     &NAD_EC3_8::gamma_m6_ser,
    &NAD_EC3_8::gamma_m7,     &NAD_EC3_8::gamma_m3_ser,
    &NAD_EC3_8::eta,          &NAD_EC3_8::gamma_mf_tolerant_low,
    &NAD_EC3_8::gamma_mf_safe_low, &NAD_EC3_8::gamma_mf_tolerant_high,
    &NAD_EC3_8::gamma_mf_safe_high, &NAD_EC3_8::gamma_m_ser};

template <class Set, std::size_t N>
bool Doubles_Differ(const Set* a, const Set* b, double Set::*const (&fields)[N]) {
  for (auto field : fields)
    if (std::fabs(a->*field - b->*field) > kTolerance) return true;
  return false;
}

// Reads the EC3-1 data lines into s (already holding the defaults).
bool Read_Set_1(FILE* f, NAD_EC3_1* s) {
  Block_Reader r{f};
  // The version comes first because it tells how many numbers follow: three factors for version 0,
  // six from 1, the chi_LT switch from 2 and the fire factor from 3. A version 2 set thus keeps
  // the default 1.00 for fire.
  r.i(s->version).d(s->gamma_m0).d(s->gamma_m1).d(s->gamma_m2);
  if (s->version >= 1) r.d(s->gamma_m0_acc).d(s->gamma_m1_acc).d(s->gamma_m2_acc);
  if (s->version >= 2) r.i(s->modify_chi_lt);
  if (s->version >= 3) r.d(s->gamma_m_fi);
  // Checked before the last line is read, since the test there rejects only EOF and would not
  // notice a failure in the numbers above.
  if (!r.ok) return false;
  // A partial match of the last line is accepted: the rest keep their defaults.
  return s->version < 4 || std::fscanf(f, "%lf%lf%d%lf%d%lf", &s->lambda_lt0, &s->beta, &s->f_given, &s->f,
                                       &s->kc_from_table, &s->kc) != EOF;
}

bool Read_Set_8(FILE* f, NAD_EC3_8* s, int* version) {
  Block_Reader r{f};
  r.i(*version).d(s->gamma_m3).d(s->gamma_m4).d(s->gamma_m5).d(s->gamma_m6_ser).d(s->gamma_m7).d(s->gamma_m3_ser);
  if (*version >= 2) r.i(s->shear_lag_note).d(s->eta);
  if (*version >= 3)
    r.d(s->gamma_mf_tolerant_low).d(s->gamma_mf_safe_low).d(s->gamma_mf_tolerant_high).d(s->gamma_mf_safe_high);
  if (*version >= 4) r.d(s->gamma_m_ser);
  return r.ok;
}

bool Seek(FILE* f, const char* heading) { return Seek_Old_Section_Line(f, heading, "#NAD", nullptr) == 1; }

}  // namespace

NAD_EC3_1* Init_NAD_EC3_1(NAD_EC3_1* s) {
  // The values follow the member order of the struct, so a member added or moved there shifts them
  // here and in the German table.
  if (s) *s = NAD_EC3_1{4, 1.00, 1.00, 1.25, 1.00, 1.00, 1.25, 0, 1.00, 0.40, 0.75, 0, 1.0, 1, 1.0};
  return s;
}

NAD_EC3_1* Init_NAD_EC3_1_Germany(NAD_EC3_1* s) {
  if (s) *s = NAD_EC3_1{4, 1.00, 1.10, 1.25, 1.00, 1.00, 1.15, 1, 1.00, 0.40, 0.75, 0, 1.0, 1, 1.0};
  return s;
}

NAD_EC3_8* Init_NAD_EC3_8(NAD_EC3_8* s) {
  if (s) *s = NAD_EC3_8{4, 1.25, 1.00, 1.00, 1.00, 1.10, 1.10, 3, 1.20, 1.00, 1.15, 1.15, 1.35, 1.00};
  return s;
}

NAD_EC3_8* Init_NAD_EC3_8_Germany(NAD_EC3_8* s) { return Init_NAD_EC3_8(s); }

void Init_NAD_EC3(NAD_EC3* b) {
  if (!b) return;
  b->flag = 0;
  Init_NAD_EC3_1(&b->ec3_1);
  Init_NAD_EC3_8(&b->ec3_8);
}

void Init_NAD_EC3_Germany(NAD_EC3* b) {
  if (!b) return;
  b->flag = 1;
  Init_NAD_EC3_1_Germany(&b->ec3_1);
  Init_NAD_EC3_8_Germany(&b->ec3_8);
}

int Write_NAD_EC3_1(FILE* f, const NAD_EC3_1* s) {
  if (!f || !s) return -1;
  // Writes the constant 4 and not s->version, because the fields up to version 4 are all written;
  // a set read from an older file gets its defaults saved as ordinary values.
  if (std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", 4, s->gamma_m0, s->gamma_m1, s->gamma_m2,
                   s->gamma_m0_acc, s->gamma_m1_acc, s->gamma_m2_acc, s->modify_chi_lt, s->gamma_m_fi) < 0)
    return -1;
  return std::fprintf(f, " %lf %lf %d %lf %d %lf\n", s->lambda_lt0, s->beta, s->f_given, s->f, s->kc_from_table,
                      s->kc);
}

int Write_NAD_EC3_8(FILE* f, const NAD_EC3_8* s) {
  if (!f || !s) return -1;
  if (std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf\n", 4, s->gamma_m3, s->gamma_m4, s->gamma_m5, s->gamma_m6_ser,
                   s->gamma_m7, s->gamma_m3_ser) < 0 ||
      std::fprintf(f, " %d %lf\n", s->shear_lag_note, s->eta) < 0 ||
      std::fprintf(f, " %lf %lf %lf %lf\n", s->gamma_mf_tolerant_low, s->gamma_mf_safe_low,
                   s->gamma_mf_tolerant_high, s->gamma_mf_safe_high) < 0)
    return -1;
  return std::fprintf(f, " %lf\n", s->gamma_m_ser);
}

int Write_NAD_EC3(FILE* f, const NAD_EC3* b) {
  if (!f || !b) return -1;
  if (std::fprintf(f, " EC3-1 Parameter\n") < 0 || Write_NAD_EC3_1(f, &b->ec3_1) < 0 ||
      std::fprintf(f, " EC3-8 Parameter\n") < 0)
    return -1;
  return Write_NAD_EC3_8(f, &b->ec3_8);
}

rt::Status Read_NAD_EC3_1(FILE* f, NAD_EC3_1* s) {
  if (!f || !s) return No_Block("EC3-1");
  Init_NAD_EC3_1(s);
  s->version = 0;
  const bool ok = Read_Set_1(f, s);
  return Trace_Block_Read("EC3_1", ok, s->version);
}

rt::Status Read_NAD_EC3_8(FILE* f, NAD_EC3_8* s) {
  if (!f || !s) return No_Block("EC3-8");
  Init_NAD_EC3_8(s);
  s->version = 0;
  int version = 0;
  const bool ok = Read_Set_8(f, s, &version);
  // Stored only after a complete read. A failed one leaves version 0, with which Compare_NAD_EC3_8
  // counts the set as equal to any other.
  if (ok) s->version = version;
  return Trace_Block_Read("EC3_8", ok, s->version);
}

rt::Status Read_NAD_EC3(FILE* f, NAD_EC3* b, int new_layout) {
  if (!f || !b) return No_Block("EC3");
  Init_NAD_EC3(b);
  b->ec3_1.version = 0;
  b->ec3_8.version = 0;
  // In the new layout the flag is not among these lines, so it stays 0 here and has to be set from
  // the file header.
  if (!new_layout) {
    if (Seek(f, " EC3 Parameter")) {
      if (!Block_Reader{f}.i(b->flag).ok) return Block_Read_Failure("EC3");
    } else {
      // The oldest layout: flag, the EC3-1 data without heading, six factors.
      if (!Seek(f, " EC3-8 Parameter")) return rt::Status::success();
      if (!Block_Reader{f}.i(b->flag).ok) return Block_Read_Failure("EC3");
      if (rt::Status read = Read_NAD_EC3_1(f, &b->ec3_1); !read) return read;
      // These six factors come without a version, so ec3_8.version stays 0 and Compare_NAD_EC3_8
      // does not look at them. The shear lag, eta, fatigue and crane values remain at their
      // defaults.
      NAD_EC3_8* s = &b->ec3_8;
      Block_Reader r{f};
      r.d(s->gamma_m3).d(s->gamma_m4).d(s->gamma_m5).d(s->gamma_m6_ser).d(s->gamma_m7).d(s->gamma_m3_ser);
      return r.ok ? rt::Status::success() : Block_Read_Failure("EC3-8");
    }
  }
  // Without this heading the function ends before EC3-8 is looked for, so both sets keep their
  // defaults and version 0.
  if (!Seek(f, " EC3-1 Parameter")) return rt::Status::success();
  if (rt::Status read = Read_NAD_EC3_1(f, &b->ec3_1); !read) return read;
  return Seek(f, " EC3-8 Parameter") ? Read_NAD_EC3_8(f, &b->ec3_8) : rt::Status::success();
}

void Set_NAD_EC3_Flag(NAD_EC3* b, int flag) {
  if (b) b->flag = flag;
}

int Compare_NAD_EC3_1(const NAD_EC3_1* a, const NAD_EC3_1* b) {
  if (!a || !b) return 1;
  // Versions 2 and 3 are compared in full, with defaults in the fields their files lacked: a
  // version 3 set has lambda_lt0 0.40 and so differs from a version 4 set with 0.50.
  if (a->version < 2 || b->version < 2) return 0;
  for (auto field : kInts1)
    if (a->*field != b->*field) return 1;
  return Doubles_Differ(a, b, kDoubles1) ? 1 : 0;
}

int Compare_NAD_EC3_8(const NAD_EC3_8* a, const NAD_EC3_8* b) {
  if (!a || !b) return 1;
  if (a->version < 1 || b->version < 1) return 0;
  return a->shear_lag_note != b->shear_lag_note || Doubles_Differ(a, b, kDoubles8) ? 1 : 0;
}

int Compare_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b) {
  if (!a || !b) return 1;
  return a->flag != b->flag || Compare_NAD_EC3_1(&a->ec3_1, &b->ec3_1) || Compare_NAD_EC3_8(&a->ec3_8, &b->ec3_8);
}

void Copy_NAD_EC3_1(NAD_EC3_1* dst, const NAD_EC3_1* src) {
  if (!dst || !src) return;
  // Kept across the assignment, which would replace it. An EC3-1 target at version 0 therefore
  // still compares as equal to any set after the copy.
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}

void Copy_NAD_EC3_8(NAD_EC3_8* dst, const NAD_EC3_8* src) {
  if (!dst || !src) return;
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}

void Copy_NAD_EC3(NAD_EC3* dst, const NAD_EC3* src) {
  if (!dst || !src) return;
  // Copied set by set, since assigning the whole block would overwrite the flag and both versions.
  Copy_NAD_EC3_1(&dst->ec3_1, &src->ec3_1);
  Copy_NAD_EC3_8(&dst->ec3_8, &src->ec3_8);
}

int Check_NAD_EC3(const NAD_EC3*) { return 0; }
int Check_NAD_EC3_1(const NAD_EC3_1*) { return 0; }
int Check_NAD_EC3_8(const NAD_EC3_8*) { return 0; }
