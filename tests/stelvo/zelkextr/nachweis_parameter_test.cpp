// Global design parameters of a check list: defaults, text form versions 1
// and 2, and the type record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "stelvo/zelkextr/nachweis_parameter.h"

namespace {

// Returns the text the writer produces for p, where a null p stands for the defaults. The stream
// is closed before the string is built because open_memstream settles buffer and size only on a
// flush or close; the buffer then has to be freed here.
std::string written(const NachweisParameter* p) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_Nachweis_Parameter(f, p), 1);
  fclose(f);
  std::string s(buffer, size);
  free(buffer);
  return s;
}

// Takes the text by value because fmemopen wants a writable pointer, and the copy outlives the
// stream. A non-null result belongs to the caller, who hands it to Free_Nachweis_Parameter.
NachweisParameter* read_text(std::string text) {
  FILE* f = fmemopen(text.data(), text.size(), "r");
  NachweisParameter* p = Read_Nachweis_Parameter(f);
  fclose(f);
  return p;
}

// The defaults, with gamma in file order 0 1 2 3 6 7 4 5.
const char* const kDefaultText =
    " 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
    " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
    " 1 300.000 150.000 200.000 100.000 200.000 100.000\n";

TEST(NachweisParameter, DefaultsAndTheirText) {
  EXPECT_EQ(written(nullptr), kDefaultText);
  NachweisParameter* p = New_Nachweis_Parameter();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(written(p), kDefaultText);
  Free_Nachweis_Parameter(p);
  // Only a missing stream makes the writer answer 0; a missing record does not.
  EXPECT_EQ(Write_Nachweis_Parameter(nullptr, nullptr), 0);
}

TEST(NachweisParameter, VersionTwoRoundTripKeepsTheGammaOrder) {
  // A local copy, so the changes below leave the shared defaults alone and nothing has to be
  // freed.
  NachweisParameter p = Nachweis_Parameter_Defaults();
  p.snow = 1;
  p.para_2 = 3;
  // Eight distinct values, so a swapped slot shows up. Slot 6 holds 1.75 and stands fifth in the
  // file; slot 5 holds 1.625, stands last and is rounded to 1.62.
  for (int k = 0; k < 8; ++k) p.gamma[k] = 1.0 + 0.125 * k;
  p.holz_int[0] = 2;
  p.holz_kmod[4] = 1.25;
  p.more_int = 0;
  p.more[5] = 75;
  const std::string text = written(&p);
  EXPECT_NE(text.find(" 3 1.000 1.125 1.250 1.375 1.750 1.875 1.500 1.62\n"), std::string::npos) << text;
  NachweisParameter* q = read_text(text);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->snow, 1);
  EXPECT_EQ(q->para_2, 3);
  EXPECT_DOUBLE_EQ(q->gamma[4], 1.5);
  EXPECT_DOUBLE_EQ(q->gamma[6], 1.75);
  EXPECT_DOUBLE_EQ(q->gamma[7], 1.875);
  EXPECT_DOUBLE_EQ(q->gamma[5], 1.62);  // last in the file, with two decimals
  EXPECT_EQ(q->holz_int[0], 2);
  EXPECT_DOUBLE_EQ(q->holz_kmod[4], 1.25);
  EXPECT_EQ(q->more_int, 0);
  EXPECT_DOUBLE_EQ(q->more[5], 75);
  Free_Nachweis_Parameter(q);
}

TEST(NachweisParameter, VersionOneAndRejectedTexts) {
  // Eleven values follow the version: snow, two para numbers and eight gammas. The fifth gamma,
  // 1.7, lands in slot 6 and the seventh, 1.5, in slot 4.
  NachweisParameter* p = read_text(" 1\n 1\n 5 3 1.1 1.2 1.3 1.4 1.7 1.8 1.5 1.6\n");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->snow, 1);
  EXPECT_EQ(p->para_1, 5);
  EXPECT_EQ(p->para_2, 3);
  const double gamma[8] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8};
  for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(p->gamma[k], gamma[k]) << k;
  EXPECT_DOUBLE_EQ(p->holz[0], 1.3);  // the rest stays at the defaults
  EXPECT_DOUBLE_EQ(p->more[0], 300);
  Free_Nachweis_Parameter(p);

  // A text that breaks off or turns unreadable gives no record at all, not one filled up with
  // defaults. Version 2 needs 13 timber values and 7 more after the first group.
  const char* const rejected[] = {
      " 3\n 0\n 4 1 1.5 1.15 1.3 1.0 1.5 1.15 1.5 1.15\n",  // version 3
      " 0\n",
      " 1\n 0\n 4 1 1.5 1.15 1.3\n",                            // group of eleven cut short
      " 2\n 0\n 4 1 1.5 1.15 1.3 1.0 1.5 1.15 1.5 1.15\n 0 1 1 1 1.3\n",  // timber block cut short
      " 2\n 0\n 4 1 1.5 1.15 1.3 1.0 1.5 1.15 1.5 1.15\n 0 1 1 1 1.3 1.3 1.0 0.6 0.6 0.7 0.8 0.9 1.1\n 1 300 x\n",
      "",
  };
  for (const char* text : rejected) EXPECT_EQ(read_text(text), nullptr) << text;
  EXPECT_EQ(Read_Nachweis_Parameter(nullptr), nullptr);
}

TEST(NachweisParameter, TypeRecord) {
  const Check_Model_Type* type = Get_Nachweis_Param_Type_Table();
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->id, 100);
  void* data = type->New(nullptr);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(static_cast<NachweisParameter*>(data)->para_1, 4);
  // Differs from the default 0, so the check after reading can tell a restored record from a fresh
  // one.
  static_cast<NachweisParameter*>(data)->snow = 1;
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  EXPECT_EQ(type->Write(f, data, type), 1);
  fclose(f);
  FILE* in = fmemopen(buffer, size, "r");
  void* back = type->Read(in, nullptr);
  fclose(in);
  // The input stream reads straight from this buffer, so it is freed only after that stream is
  // closed.
  free(buffer);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(static_cast<NachweisParameter*>(back)->snow, 1);
  type->Free(back, type);
  type->Free(data, type);
}

}  // namespace
