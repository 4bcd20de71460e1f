// The node record of the check of engine_fixture.h (n_lf = 2, n_nw = 1:
// one rule, one own combination, one group of two combinations), its rows,
// its binary form and the operations on its rows.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine_fixture.h"
#include "extrinfo_model.h"

namespace {

using namespace engine_test;

struct Record {
  Nachweis_Node_Record r;
  Record() { Init_Nachweis_Node_Record(&r); }
  ~Record() { Free_Nachweis_Node_Record(&r); }
};

long At(const Nachweis_Node_Record& r, const double* p) { return p - static_cast<const double*>(r.area); }

TEST(NodeRecord, RowsAndValueAreaFollowTheObjects) {
  Engine_Model m;
  Record rec;
  Nachweis_Provenance_Switch = 1;
  ASSERT_EQ(Layout_Nachweis_Node_Record(m.check, &rec.r), 1);
  Nachweis_Provenance_Switch = 0;
  const Nachweis_Node_Record& r = rec.r;
  // h = L + 2n (R + G) + C = 1 + 8 + 2 rows; h (n + e) doubles, 2h ints.
  ASSERT_EQ(r.n_rows, 11);
  EXPECT_EQ(r.n_doubles, 33);
  EXPECT_EQ(r.n_ints, 22);
  EXPECT_EQ(r.point, 0);
  // Tables: rule, group, own combination, two generated ones, a spare.
  ASSERT_EQ(r.n_tables, 6);
  EXPECT_EQ(r.tables[0]->n_comp, 2);
  EXPECT_EQ(r.tables[2]->n_extra, 1);

  Lastkollektiv* k31 = Get_Gruppe_Lastkollektiv(m.group, 0);
  Lastkollektiv* k32 = Get_Gruppe_Lastkollektiv(m.group, 1);
  struct Row {
    int component, state;
    void* object;
    long components, values;  // offsets in the value area
    ExtrInfoCell* cell;
  } rows[] = {
      // The rule: minimum vectors at 0 and 2, maximum vectors at 4 and 6;
      // its state check values follow in row order from 8.
      {0, 0, m.rule, 0, 8, Get_ExtrInfo_Comp_Cell(r.tables[0], 0, 0, 0)},
      {0, 1, m.rule, 4, 9, Get_ExtrInfo_Comp_Cell(r.tables[0], 0, 0, 1)},
      {1, 0, m.rule, 2, 10, Get_ExtrInfo_Comp_Cell(r.tables[0], 0, 1, 0)},
      {1, 1, m.rule, 6, 11, Get_ExtrInfo_Comp_Cell(r.tables[0], 0, 1, 1)},
      // The own combination: components 12, 13, its check value 14.
      {-1, -1, m.own, 12, 14, Get_ExtrInfo_Extra_Cell(r.tables[2], 0, 0)},
      // The group: states 15 to 22, combinations' components 23 and 25,
      // state check values 27 to 30, combinations' check values 31, 32.
      {0, 0, m.group->envelope, 15, 27, Get_ExtrInfo_Comp_Cell(r.tables[1], 0, 0, 0)},
      {0, 1, m.group->envelope, 19, 28, Get_ExtrInfo_Comp_Cell(r.tables[1], 0, 0, 1)},
      {1, 0, m.group->envelope, 17, 29, Get_ExtrInfo_Comp_Cell(r.tables[1], 0, 1, 0)},
      {1, 1, m.group->envelope, 21, 30, Get_ExtrInfo_Comp_Cell(r.tables[1], 0, 1, 1)},
      {-1, -1, k31, 23, 31, Get_ExtrInfo_Extra_Cell(r.tables[3], 0, 0)},
      {-1, -1, k32, 25, 32, Get_ExtrInfo_Extra_Cell(r.tables[4], 0, 0)},
  };
  const int* ints = reinterpret_cast<const int*>(static_cast<const double*>(r.area) + 33);
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(k);
    const Nachweis_Node_Row& row = r.rows[k];
    EXPECT_EQ(row.component, rows[k].component);
    EXPECT_EQ(row.state, rows[k].state);
    EXPECT_EQ(row.word1, -1);
    EXPECT_EQ(row.word2, -1);
    EXPECT_EQ(row.object, rows[k].object);
    EXPECT_EQ(At(r, row.components), rows[k].components);
    EXPECT_EQ(At(r, row.values), rows[k].values);
    EXPECT_EQ(row.pair, ints + 2 * k);
    EXPECT_EQ(row.cell, rows[k].cell);
  }
  // Without provenance no tables and no cells.
  Record plain;
  ASSERT_EQ(Layout_Nachweis_Node_Record(m.check, &plain.r), 1);
  EXPECT_EQ(plain.r.n_tables, 0);
  EXPECT_EQ(plain.r.rows[0].cell, nullptr);
  EXPECT_EQ(Layout_Nachweis_Node_Record(nullptr, &plain.r), 0);
}

TEST(NodeRecord, WrittenAndReadBackWithProvenance) {
  Engine_Model m;
  Record out, in;
  Nachweis_Provenance_Switch = 1;
  ASSERT_EQ(Layout_Nachweis_Node_Record(m.check, &out.r), 1);
  ASSERT_EQ(Layout_Nachweis_Node_Record(m.check, &in.r), 1);
  Nachweis_Provenance_Switch = 0;
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  for (int p = 0; p < 2; ++p) {
    Clear_Nachweis_Node_Record(&out.r);
    out.r.point = p;
    for (int k = 0; k < out.r.n_doubles; ++k) static_cast<double*>(out.r.area)[k] = 10 * p + k + 0.5;
    out.r.rows[9].pair[0] = 1;
    out.r.rows[9].pair[1] = 7 + p;
    const ExtrInfoEntry term = Term(EXTR_TERM_LASTFALL, 1.5, 1.0, m.l1);
    Set_ExtrInfo_Entry(&term, out.r.rows[9].cell);
    ASSERT_EQ(Write_Nachweis_Node_Record(f, &out.r), 1);
  }
  // Point word, 33 doubles and 22 ints: 4 + 4 x (22 + 66) bytes, then the tables.
  std::rewind(f);
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(Read_Nachweis_Node_Record(f, &in.r), 1);
    EXPECT_EQ(in.r.point, p);
    EXPECT_EQ(in.r.rows[0].components[0], 10 * p + 0.5);
    EXPECT_EQ(in.r.rows[10].values[0], 10 * p + 32.5);
    EXPECT_EQ(in.r.rows[9].pair[1], 7 + p);
    EXPECT_EQ(Formula(in.r.rows[9].cell), "1.5*Lf1");
    EXPECT_EQ(Formula(in.r.rows[10].cell), "");
  }
  EXPECT_EQ(Read_Nachweis_Node_Record(f, &in.r), 0);  // nothing more
  std::fclose(f);
  EXPECT_EQ(Write_Nachweis_Node_Record(nullptr, &out.r), 0);
}

TEST(NodeRecord, ApplyNodeRowsToActiveRows) {
  Engine_Model m;
  Record rec;
  ASSERT_EQ(Layout_Nachweis_Node_Record(m.check, &rec.r), 1);
  Nachweis_Node_Record& r = rec.r;
  Node_Row_Fn twice = [](NachweisData*, int, Nachweis_Node_Row* row, int value, void*) {
    return 2 * value + row->component;
  };
  Node_Row_Test minima = [](NachweisData*, int, Nachweis_Node_Row* row, void*) { return row->state == 0 ? 1 : 0; };
  struct Case {
    const char* name;
    Node_Row_Fn function;
    Node_Row_Test test;
    int values[4];  // rows 0 (component 0 minimum), 1 (maximum), 3 (component 1 maximum), 4 (inactive)
  } cases[] = {
      {"value", nullptr, nullptr, {5, 5, 5, -1}},
      {"test", nullptr, minima, {5, -1, -1, -1}},
      {"function", twice, nullptr, {10, 10, 11, -1}},
      {"both", twice, minima, {10, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < r.n_rows; ++k) {
      r.rows[k].pair[0] = k < 4;
      r.rows[k].pair[1] = -1;
    }
    EXPECT_EQ(Apply_Node_Rows(m.check->data, 0, &r, c.function, c.test, 5, nullptr), 1);
    EXPECT_EQ(r.rows[0].pair[1], c.values[0]);
    EXPECT_EQ(r.rows[1].pair[1], c.values[1]);
    EXPECT_EQ(r.rows[3].pair[1], c.values[2]);
    EXPECT_EQ(r.rows[4].pair[1], c.values[3]);
  }
  EXPECT_EQ(Apply_Node_Rows(nullptr, 0, nullptr, nullptr, nullptr, 1, nullptr), 0);

  // Categories: the rule holds an action of type code 6, the combination one of 7.
  m.rule->header.type |= COMBI_TYPE6;
  m.own->header.type |= COMBI_TYPE7;
  EXPECT_EQ(Is_Node_Row_Category_6(&r.rows[0]), 1);
  EXPECT_EQ(Is_Node_Row_Category_7(&r.rows[0]), 0);
  EXPECT_EQ(Is_Node_Row_Category_6(&r.rows[4]), 0);
  EXPECT_EQ(Is_Node_Row_Category_7(&r.rows[4]), 1);
  EXPECT_EQ(Is_Node_Row_Category_6(nullptr), 0);
}

}  // namespace
