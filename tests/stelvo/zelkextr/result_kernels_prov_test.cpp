// Provenance forms of the result-matrix kernels. Each load case is a set of
// result rows (one per point); a cell is right when the sum of its terms,
// factor x load case, gives every element of the vector it stands for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "extrinfo_model.h"
#include "stelvo/zelkextr/result_kernels.h"

namespace {

using Vec = std::vector<double>;
// Both sizes are 2, so each load case is a 2 x 2 table and the sums can be checked by hand.
constexpr int kPoints = 2;
constexpr int kComp = 2;

// Each test runs a kernel on numbers and provenance table together, then ExpectInStep rebuilds
// every extreme vector from its cell's terms and the raw rows in cases. Rows supplies matrices to
// read from, and States the zero-filled target the kernels write to.
class KernelProvenance : public ::testing::Test {
 protected:
  // The addresses of a, b and c are the keys of cases and the objects named in the terms; Formula
  // prints them as Lf1, Lf2 and Lf3.
  QMUParam_Record a{1, 1, 0, nullptr, nullptr}, b{1, 2, 0, nullptr, nullptr}, c{1, 3, 0, nullptr, nullptr};
  // Load case -> rows (point x component).
  std::map<const void*, std::vector<Vec>> cases{
      {&a, {{-2, 3}, {1, -1}}}, {&b, {{4, -1}, {-3, 2}}}, {&c, {{0.5, 0.5}, {2, 6}}}};

  // A load case's rows as a matrix with a spare first column.
  struct Rows {
    std::vector<double> buf;
    // Points into buf, so it is valid only as long as this buffer is neither reallocated nor
    // freed.
    Result_Matrix m;
  };
  Rows RowsOf(const std::vector<Vec>& rows) {
    Rows r;
    for (const Vec& v : rows) {
      // The spare column makes the values start at column 1; a kernel that ignored its
      // first-column argument would pick up this 0.
      r.buf.push_back(0.0);
      r.buf.insert(r.buf.end(), v.begin(), v.end());
    }
    // Set only after the last insert, because a growing vector may move its storage. Returning r
    // elides or moves the vector, which keeps the heap buffer and so the pointer.
    r.m = Result_Matrix{r.buf.data(), static_cast<int>(rows.size()), kComp + 1, kComp + 1};
    return r;
  }
  Rows RowsOf(const void* load_case) { return RowsOf(cases[load_case]); }

  struct States {
    // Per point 8 doubles: the minimum states at offset 0, the maximum states at offset 4, each
    // with kComp vectors of kComp values. buf must be declared before m, whose initialiser takes
    // its address.
    std::vector<double> buf = std::vector<double>(kPoints * 2 * kComp * kComp, 0.0);
    Extreme_Matrix m{buf.data(), kPoints, kComp, 2 * kComp * kComp, 0, kComp * kComp};
    // Returns the whole vector that belongs to the extreme of component j, sense 1 being the
    // maximum. Point 1, sense 1, j = 1 starts at 8 + 4 + 2 = 14.
    Vec Vector(int point, int sense, int j) const {
      const double* p = buf.data() + point * m.stride + (sense ? m.max_offset : m.min_offset) + j * kComp;
      return Vec(p, p + kComp);
    }
  };

  Vec Evaluate(const ExtrInfoCell* cell, int point) {
    Vec sum(kComp, 0.0);
    // Both factors of an entry count. A term whose object is not a key of cases makes at() throw
    // instead of adding nothing.
    for (const ExtrInfoEntry& e : Chain(cell))
      for (int k = 0; k < kComp; ++k) sum[k] += e.factor * e.factor2 * cases.at(e.object)[point][k];
    return sum;
  }

  // Every vector of every point equals the sum its cell describes.
  void ExpectInStep(const States& s, ExtrInfo* info) {
    for (int p = 0; p < kPoints; ++p)
      for (int sense = 0; sense < 2; ++sense)
        for (int j = 0; j < kComp; ++j) {
          SCOPED_TRACE(testing::Message() << "point " << p << " sense " << sense << " component " << j);
          const ExtrInfoCell* cell = Get_ExtrInfo_Comp_Cell(info, p, j, sense);
          // An empty cell would evaluate to the zero vector and could match a zero state
          // unnoticed. A failed ASSERT leaves only this helper; the calling test goes on.
          ASSERT_GT(cell->count, 0);
          const Vec expected = Evaluate(cell, p);
          const Vec actual = s.Vector(p, sense, j);
          // All components are compared, not just the extreme one: the accompanying values must
          // come from the same load cases and factors.
          for (int k = 0; k < kComp; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-5);
        }
  }

  // The two template entries of a load case under the factors c and d.
  static std::vector<ExtrInfoEntry> Entries(void* load_case, double fc, double fd) {
    // The order matters: the kernels pair the first entry with factor c and the second with d. The
    // factors are already in the entries and must equal those passed to the kernel.
    return {Term(EXTR_TERM_LASTFALL, fc, 1, load_case), Term(EXTR_TERM_LASTFALL, fd, 1, load_case)};
  }
};

TEST_F(KernelProvenance, RowsWithTemplateEntries) {
  Table info(Create_ExtrInfo(kPoints, kComp, 0));
  States s;
  Rows ra = RowsOf(&a), rb = RowsOf(&b), rc = RowsOf(&c);
  // The temporary entry vector lives only until the end of this call, so the table cannot refer
  // back to it later.
  Init_Extremes_From_Rows_Prov(&ra.m, 1, kComp, &s.m, 0, 0, 1.35, 1.0, Entries(&a, 1.35, 1.0).data(), info.get());
  ExpectInStep(s, info.get());
  Add_Rows_To_Extremes_Prov(&rb.m, 1, kComp, &s.m, 0, 0, 1.5, 0.0, Entries(&b, 1.5, 0.0).data(), info.get());
  ExpectInStep(s, info.get());
  // The minimum of component 0 at point 0 becomes 1.35 x -2 + 0.9 x 0.5 = -2.25; b adds nothing to
  // it, as 1.5 x 4 is positive.
  Add_Rows_To_Extremes_Prov(&rc.m, 1, kComp, &s.m, 0, 0, 1.5, 0.9, Entries(&c, 1.5, 0.9).data(), info.get());
  ExpectInStep(s, info.get());
  // Hand check of one cell: point 0, maximum of component 0:
  // 1.0 x -2 (a, d larger) + 1.5 x 4 (b, c x v >= 0) + 1.5 x 0.5 (c).
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 0, 0, 1)), "Lf1+1.5*(Lf2+Lf3)");
  EXPECT_NEAR(s.Vector(0, 1, 0)[0], -2 + 6 + 0.75, 1e-12);

  States m;
  Table minfo(Create_ExtrInfo(kPoints, kComp, 0));
  Init_Extremes_From_Rows_Prov(&ra.m, 1, kComp, &m.m, 0, 0, 1.0, 1.0, Entries(&a, 1, 1).data(), minfo.get());
  Merge_Rows_Into_Extremes_Prov(&rb.m, 1, kComp, &m.m, 0, 0, 1.0, 1.0, Entries(&b, 1, 1).data(), minfo.get());
  ExpectInStep(m, minfo.get());
  // At point 1, component 0, c offers 1.35 x 2 = 2.7 and replaces the maximum 1 of a; its smaller
  // value 0.8 x 2 = 1.6 is not below -3, so the minimum keeps b.
  Merge_Rows_Into_Extremes_Prov(&rc.m, 1, kComp, &m.m, 0, 0, 1.35, 0.8, Entries(&c, 1.35, 0.8).data(),
                                minfo.get());
  ExpectInStep(m, minfo.get());
  // Point 1, component 1: a -1, b 2, c 6 x 1.35: the maximum is 1.35 c, the minimum a.
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(minfo.get(), 1, 1, 1)), "1.35*Lf3");
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(minfo.get(), 1, 1, 0)), "Lf1");
}

TEST_F(KernelProvenance, PlainFormGivesTheFirstEntryToTheMaximum) {
  Table info(Create_ExtrInfo(kPoints, kComp, 0));
  States s;
  Rows ra = RowsOf(&a);
  // The second entry names b although the values all come from a. That makes visible which entry
  // went to which state; ExpectInStep would not hold here.
  const ExtrInfoEntry entries[2] = {Term(EXTR_TERM_LASTFALL, 1, 1, &a), Term(EXTR_TERM_LASTFALL, 1, 1, &b)};
  Init_Extremes_From_Rows_Prov(&ra.m, 1, kComp, &s.m, 0, 0, 1.0, 1.0, entries, info.get());
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 0, 1)), "Lf1");
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 0, 0)), "Lf2");
  // Without a table the kernel only computes.
  States plain;
  Init_Extremes_From_Rows_Prov(&ra.m, 1, kComp, &plain.m, 0, 0, 1.0, 1.0, entries, nullptr);
  // Exact equality: passing a table must not alter the computed numbers.
  EXPECT_EQ(plain.buf, s.buf);
  // Nor without entries: point 1's maximum of component 0 becomes 1.35 a, its cell stays.
  Merge_Rows_Into_Extremes_Prov(&ra.m, 1, kComp, &s.m, 0, 0, 1.35, 1.0, nullptr, info.get());
  // The row 1 x 1.35 exceeds the stored 1, so the state is replaced even though the cell still
  // describes the old one.
  EXPECT_NEAR(s.Vector(1, 1, 0)[0], 1.35, 1e-12);
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 0, 1)), "Lf1");
}

TEST_F(KernelProvenance, ExtremesIntoExtremes) {
  Table first(Create_ExtrInfo(kPoints, kComp, 0));
  States s;
  Rows ra = RowsOf(&a), rb = RowsOf(&b), rc = RowsOf(&c);
  Init_Extremes_From_Rows_Prov(&ra.m, 1, kComp, &s.m, 0, 0, 1.35, 1.0, Entries(&a, 1.35, 1.0).data(), first.get());
  Add_Rows_To_Extremes_Prov(&rb.m, 1, kComp, &s.m, 0, 0, 1.5, 0.0, Entries(&b, 1.5, 0.0).data(), first.get());

  Table second(Create_ExtrInfo(kPoints, kComp, 0));
  States t;
  // The factor -1 swaps the senses: at point 0, component 0, s has the extremes -2.7 and 4, so the
  // new minimum is -1 x 4 and its cell must come from the maximum cell of s, with the factors
  // negated.
  Init_Extremes_From_Extremes_Prov(&s.m, 0, kComp, &t.m, 0, 0, -1.0, 1.0, first.get(), second.get());
  ExpectInStep(t, second.get());
  // The same state grows to 4 + 1.2 x 4 = 8.8 for the maximum and -4 + 1.2 x -2.7 = -7.24 for the
  // minimum. Load cases recur here, and Evaluate sums them however the chain holds them.
  Add_Extremes_To_Extremes_Prov(&s.m, 0, kComp, &t.m, 0, 0, 1.2, 0.8, first.get(), second.get());
  ExpectInStep(t, second.get());

  // A merge replaces only the cells of the states it replaces.
  Table third(Create_ExtrInfo(kPoints, kComp, 0));
  States u;
  Init_Extremes_From_Rows_Prov(&rc.m, 1, kComp, &u.m, 0, 0, 1.0, 1.0, Entries(&c, 1, 1).data(), third.get());
  // At point 1, component 1, the maximum 6 of c stays, as s offers at most 1.35 x 2 = 2.7, while
  // the minimum drops to 1.35 x -1.35 = -1.8225 and takes over a cell from s.
  Merge_Extremes_Into_Extremes_Prov(&s.m, 0, kComp, &u.m, 0, 0, 1.35, 1.0, first.get(), third.get());
  ExpectInStep(u, third.get());
  Merge_Extremes_Into_Extremes_Prov(&t.m, 0, kComp, &u.m, 0, 0, 1.0, 1.0, second.get(), third.get());
  ExpectInStep(u, third.get());
}

TEST_F(KernelProvenance, RowsWithSourceCellsAndScaledRows) {
  // A result row per point: 2 a + b, described by its extra cell.
  Table rows_info(Create_ExtrInfo(kPoints, 0, 1));
  double buf[kPoints * 3] = {};
  Result_Matrix rows{buf, kPoints, 3, 3};
  Rows ra = RowsOf(&a), rb = RowsOf(&b), rc = RowsOf(&c);
  // The entry carries the factor 2 itself and is stored as given; the 2.0 passed to the kernel
  // scales only the values. Both must agree, or cell and row drift apart.
  const ExtrInfoEntry ea = Term(EXTR_TERM_LASTFALL, 2, 1, &a);
  const ExtrInfoEntry eb = Term(EXTR_TERM_LASTFALL, 1, 1, &b);
  Copy_Rows_Scaled_Prov(&ra.m, 0, 3, &rows, 0, 0, 2.0, &ea, rows_info.get());
  Add_Rows_Scaled_Prov(&rb.m, 0, 3, &rows, 0, 0, 1.0, &eb, rows_info.get());
  for (int p = 0; p < kPoints; ++p) {
    const Vec expected = Evaluate(Get_ExtrInfo_Extra_Cell(rows_info.get(), p, 0), p);
    EXPECT_NEAR(buf[p * 3 + 1], expected[0], 1e-12);
    EXPECT_NEAR(buf[p * 3 + 2], expected[1], 1e-12);
  }
  EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(rows_info.get(), 1, 0)), "2*Lf1+Lf2");
  EXPECT_NEAR(buf[3 + 1], 2 * 1 + -3, 1e-12);
  // Copying again replaces the cell.
  Copy_Rows_Scaled_Prov(&ra.m, 0, 3, &rows, 0, 0, 2.0, &ea, rows_info.get());
  EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(rows_info.get(), 1, 0)), "2*Lf1");
  // Restores 2 a + b in both rows and cells, which the next kernel takes as its source.
  Add_Rows_Scaled_Prov(&rb.m, 0, 3, &rows, 0, 0, 1.0, &eb, rows_info.get());

  Table info(Create_ExtrInfo(kPoints, kComp, 0));
  States s;
  // This form takes its terms from the source's extra cells and scales them by the chosen factor.
  // Point 1 has -1 in component 0, so its minimum is 1.35 x -1, described by 2.7 a + 1.35 b.
  Init_Extremes_From_Rows_Cells(&rows, 1, kComp, &s.m, 0, 0, 1.35, 1.0, rows_info.get(), info.get());
  ExpectInStep(s, info.get());
  Table c_info(Create_ExtrInfo(kPoints, 0, 1));
  for (int p = 0; p < kPoints; ++p) {
    const ExtrInfoEntry ec = Term(EXTR_TERM_LASTFALL, 1, 1, &c);
    // The plain rows of c come without a table, so their one-term cells are filled by hand.
    Add_ExtrInfo_Entry(&ec, Get_ExtrInfo_Extra_Cell(c_info.get(), p, 0));
  }
  // At point 1, component 0, 1.5 x 2 = 3 replaces the maximum -1, while 0.5 x 2 = 1 leaves the
  // minimum -1.35 alone.
  Merge_Rows_Into_Extremes_Cells(&rc.m, 1, kComp, &s.m, 0, 0, 1.5, 0.5, c_info.get(), info.get());
  ExpectInStep(s, info.get());
}

TEST_F(KernelProvenance, FlaggedForms) {
  Table rows_info(Create_ExtrInfo(kPoints, 0, 1));
  Rows ra = RowsOf(&a), rb = RowsOf(&b);
  for (int p = 0; p < kPoints; ++p) {
    const ExtrInfoEntry ea = Term(EXTR_TERM_LASTFALL, 1, 1, &a);
    Add_ExtrInfo_Entry(&ea, Get_ExtrInfo_Extra_Cell(rows_info.get(), p, 0));
  }
  Table b_info(Create_ExtrInfo(kPoints, 0, 1));
  for (int p = 0; p < kPoints; ++p) {
    const ExtrInfoEntry eb = Term(EXTR_TERM_LASTFALL, 1, 1, &b);
    Add_ExtrInfo_Entry(&eb, Get_ExtrInfo_Extra_Cell(b_info.get(), p, 0));
  }
  Table info(Create_ExtrInfo(kPoints, kComp, 0));
  States s;
  const int all[kPoints] = {1, 1};
  const int second_only[kPoints] = {0, 2};
  // Start at 0 and are updated by the kernels: the initialisation sets them to the source flags, a
  // merge ORs the source flag in.
  int flags[kPoints] = {0, 0};
  Init_Extremes_From_Rows_Flagged_Cells(&ra.m, 1, kComp, &s.m, 0, 0, all, flags, rows_info.get(), info.get());
  ExpectInStep(s, info.get());
  Merge_Rows_Into_Extremes_Flagged_Cells(&rb.m, 1, kComp, &s.m, 0, 0, second_only, flags, b_info.get(), info.get());
  ExpectInStep(s, info.get());
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 0, 0, 1)), "Lf1");  // point 0 not flagged
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(info.get(), 1, 1, 1)), "Lf2");  // 2 > -1
  // 1 from the initialisation, ORed with 2 from second_only.
  EXPECT_EQ(flags[1], 3);

  Table copy_info(Create_ExtrInfo(kPoints, kComp, 0));
  States t;
  int tflags[kPoints] = {0, 0};
  Init_Extremes_From_Extremes_Flagged_Prov(&s.m, 0, kComp, &t.m, 0, 0, all, tflags, info.get(), copy_info.get());
  ExpectInStep(t, copy_info.get());
  // The flagged forms take no factors, so the copy is exact.
  EXPECT_EQ(t.buf, s.buf);
  // Into a table whose point 1 is empty: copied there, merged at point 0.
  Table merge_info(Create_ExtrInfo(kPoints, kComp, 0));
  States u;
  int uflags[kPoints] = {1, 0};
  // Fills both points with b but gets no target flags, so uflags stays {1, 0}. The following merge
  // therefore treats point 1 as empty and copies s there, values and cells alike.
  Init_Extremes_From_Rows_Flagged_Cells(&rb.m, 1, kComp, &u.m, 0, 0, all, nullptr, b_info.get(), merge_info.get());
  Merge_Extremes_Into_Extremes_Flagged_Prov(&s.m, 0, kComp, &u.m, 0, 0, all, uflags, info.get(), merge_info.get());
  ExpectInStep(u, merge_info.get());
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(merge_info.get(), 0, 0, 1)), "Lf2");  // b 4 stays above a -2
  EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(merge_info.get(), 0, 0, 0)), "Lf1");
}

}  // namespace
