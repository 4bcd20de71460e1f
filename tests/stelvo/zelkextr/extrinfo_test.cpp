// Provenance tables: the pool, chain operations, expansions and the binary
// image.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "extrinfo_model.h"

namespace {

// Tests provenance tables, in which cells hold chains of entries taken from one pool per table.
// Entries are linked by index, and an additional cell behind the ordinary ones holds the unused
// entries as a free list. The tests go from cell addressing through pool growth and chain
// operations to entries that expand into several others, and end with the binary image. A rule
// checked repeatedly is that chain lengths plus the free count equal the pool size. Most results
// are read back through Chain, Factors or Formula.
std::vector<float> Factors(const ExtrInfoCell* cell) {
  std::vector<float> out;
  for (const ExtrInfoEntry& e : Chain(cell)) out.push_back(e.factor);
  return out;
}

TEST(ExtrInfoTable, CellLayoutAndAddressing) {
  Table t(Create_ExtrInfo(2, 3, 1));
  ASSERT_TRUE(t);
  // Three minima, three maxima and one extra cell: 2 x 3 + 1 = 7.
  EXPECT_EQ(t->n_cells_row, 7);
  EXPECT_EQ(t->free_cell, t->cells + 14);  // 2 x 7 cells, then the free list
  EXPECT_EQ(t->n_entries, 0);
  // No pool is allocated until the first entry is added.
  EXPECT_EQ(t->entries, nullptr);
  // Row 1: minima at 7..9, maxima at 10..12, the extra cell at 13.
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), 1, 2, 0), t->cells + 9);
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), 1, 2, 1), t->cells + 12);
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), 1, 0, 7), t->cells + 7);  // any sense but 1 is the minimum
  EXPECT_EQ(Get_ExtrInfo_Extra_Cell(t.get(), 1, 0), t->cells + 13);
  EXPECT_EQ(Lookup_ExtrInfo_Extra_Cell(t.get(), 0, 0), t->cells + 6);
  // The bound includes free_cell, so the free list is checked to start empty too.
  for (ExtrInfoCell* c = t->cells; c <= t->free_cell; ++c) {
    EXPECT_EQ(c->count, 0);
    EXPECT_EQ(c->first, -1);
    EXPECT_EQ(c->last, -1);
    EXPECT_EQ(c->owner, t.get());
  }
  // With two rows and three components, row 2 and component 3 are the first indices outside.
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), 2, 0, 1), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), 0, 3, 1), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(t.get(), -1, 0, 1), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Extra_Cell(t.get(), 0, 1), nullptr);
  EXPECT_EQ(Get_ExtrInfo_Extra_Cell(nullptr, 0, 0), nullptr);

  // Negative counts are taken as 0, which still gives a usable table instead of a failure.
  Table empty(Create_ExtrInfo(-3, -1, -2));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->n_rows, 0);
  EXPECT_EQ(empty->n_cells_row, 0);
  EXPECT_EQ(empty->free_cell, empty->cells);  // only the free list
  EXPECT_EQ(Init_ExtrInfo(1, 1, 1, nullptr), 0);
}

TEST(ExtrInfoTable, PoolGrowsKeepingChainsAndReusesFreedEntries) {
  Table t(Create_ExtrInfo(1, 0, 1));
  ExtrInfoCell* cell = Get_ExtrInfo_Extra_Cell(t.get(), 0, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(t->free_cell, t->cells + 1);
  ExtrInfoEntry e = Term(EXTR_TERM_LASTFALL, 0, 1, nullptr);
  ASSERT_EQ(Add_ExtrInfo_Entry(&e, cell), 1);
  EXPECT_EQ(t->n_entries, 102);  // 2 x rows + 100
  // One of the 102 entries is in use, so the free list runs from index 1 to 101.
  EXPECT_EQ(t->free_cell->count, 101);
  EXPECT_EQ(t->free_cell->first, 1);
  EXPECT_EQ(t->free_cell->last, 101);
  // These 102 entries bring the chain to 103, one more than the pool holds, so the last one forces
  // growth by another 102 to 204.
  for (int i = 1; i < 103; ++i) {
    e.factor = static_cast<float>(i);
    ASSERT_EQ(Add_ExtrInfo_Entry(&e, cell), 1);
  }
  EXPECT_EQ(t->n_entries, 204);
  EXPECT_EQ(t->max_chain, 103);
  std::vector<float> expected;
  for (int i = 0; i < 103; ++i) expected.push_back(static_cast<float>(i));
  // The factors 0 to 102 in order show that growth has kept the links of the existing chain.
  EXPECT_EQ(Factors(cell), expected);
  EXPECT_EQ(cell->last, 102);

  ASSERT_EQ(Clear_ExtrInfo_Cell(cell), 1);
  EXPECT_EQ(cell->count, 0);
  EXPECT_EQ(cell->first, -1);
  // The 101 unused entries and the 103 given back make up the whole pool.
  EXPECT_EQ(t->free_cell->count, 204);
  EXPECT_EQ(t->free_cell->first, 0);  // the cleared chain goes in front
  // Appending 204 entries again needs no growth.
  for (int i = 0; i < 204; ++i) ASSERT_EQ(Add_ExtrInfo_Entry(&e, cell), 1);
  EXPECT_EQ(t->n_entries, 204);
  // The last free entry is gone: the list must be properly empty, with first at -1, or the next
  // append would take an entry in use.
  EXPECT_EQ(t->free_cell->count, 0);
  EXPECT_EQ(t->free_cell->first, -1);

  // A reset releases the chains but keeps the pool of 204, with the free list linked again in
  // index order from 0 to 203.
  ASSERT_EQ(Reset_ExtrInfo(t.get()), 1);
  EXPECT_EQ(t->max_chain, 0);
  EXPECT_EQ(cell->count, 0);
  EXPECT_EQ(t->free_cell->count, 204);
  EXPECT_EQ(t->free_cell->first, 0);
  EXPECT_EQ(t->free_cell->last, 203);
  EXPECT_EQ(t->entries[203].next, -1);
  EXPECT_EQ(t->entries[7].next, 8);
  EXPECT_EQ(Reset_ExtrInfo(nullptr), 0);
}

TEST(ExtrInfoChain, InsertSetAndScaledCopies) {
  Table t(Create_ExtrInfo(1, 1, 2));
  ExtrInfoCell* a = Get_ExtrInfo_Extra_Cell(t.get(), 0, 0);
  ExtrInfoCell* b = Get_ExtrInfo_Extra_Cell(t.get(), 0, 1);
  const ExtrInfoEntry e1 = Term(EXTR_TERM_LASTFALL, 1, 1, nullptr);
  const ExtrInfoEntry e2 = Term(EXTR_TERM_LASTFALL, 2, 1, nullptr);
  const ExtrInfoEntry e3 = Term(EXTR_TERM_LASTFALL, 3, 1, nullptr);
  Add_ExtrInfo_Entry(&e1, a);
  Add_ExtrInfo_Entry(&e2, a);
  ASSERT_EQ(Insert_ExtrInfo_Entry(&e3, a), 1);
  EXPECT_EQ(Factors(a), (std::vector<float>{3, 1, 2}));
  EXPECT_EQ(a->count, 3);
  EXPECT_EQ(t->max_chain, 3);
  ASSERT_EQ(Insert_ExtrInfo_Entry(&e1, b), 1);  // into an empty cell
  EXPECT_EQ(Factors(b), (std::vector<float>{1}));

  // Appends a scaled copy: b holds {1} and gains 2 x {3, 1, 2}, that is 6, 2 and 4.
  ASSERT_EQ(Add_ExtrInfo_Cell(a, b, 2.0), 1);
  EXPECT_EQ(Factors(b), (std::vector<float>{1, 6, 2, 4}));
  // Set replaces the old chain instead of extending it: 0.5 x {3, 1, 2}.
  ASSERT_EQ(Set_ExtrInfo_Cell(a, b, 0.5), 1);
  EXPECT_EQ(Factors(b), (std::vector<float>{1.5, 0.5, 1}));
  // Source and target are the same cell, so clearing the target before reading the source would
  // lose the chain. Here 2 x {1.5, 0.5, 1} gives {3, 1, 2}.
  ASSERT_EQ(Set_ExtrInfo_Cell(b, b, 2.0), 1);  // scaled in place
  EXPECT_EQ(Factors(b), (std::vector<float>{3, 1, 2}));
  ASSERT_EQ(Set_ExtrInfo_Entry(&e2, b), 1);
  EXPECT_EQ(Factors(b), (std::vector<float>{2}));
  // The source grows while it is copied; the copy has to stop after the three original entries, or
  // it would run after its own additions.
  ASSERT_EQ(Add_ExtrInfo_Cell(a, a, 1.0), 1);  // a chain appended to itself doubles
  EXPECT_EQ(Factors(a), (std::vector<float>{3, 1, 2, 3, 1, 2}));
  // Every entry is in one chain or free: 6 + 1 + free = pool.
  EXPECT_EQ(a->count + b->count + t->free_cell->count, t->n_entries);

  // Copies across tables keep object, kind and second factor.
  ProvenanceModel m;
  Table other(Create_ExtrInfo(1, 0, 1));
  ExtrInfoCell* c = Get_ExtrInfo_Extra_Cell(other.get(), 0, 0);
  const ExtrInfoEntry lf = Term(EXTR_TERM_LASTFALL, 1.5, 0.7, m.lf1);
  Add_ExtrInfo_Entry(&lf, c);
  // The scale applies to the first factor alone: 1.5 x 2 = 3, while the second stays 0.7.
  ASSERT_EQ(Add_ExtrInfo_Cell(c, a, 2.0), 1);
  const ExtrInfoEntry copied = Chain(a).back();
  EXPECT_EQ(copied.kind, EXTR_TERM_LASTFALL);
  EXPECT_FLOAT_EQ(copied.factor, 3.0f);
  EXPECT_FLOAT_EQ(copied.factor2, 0.7f);
  EXPECT_EQ(copied.object, m.lf1);

  // A cell without an owner has no pool to take entries from or return them to, so the operations
  // on it return 0.
  ExtrInfoCell orphan{0, -1, -1, nullptr};
  EXPECT_EQ(Add_ExtrInfo_Entry(&e1, &orphan), 0);
  EXPECT_EQ(Clear_ExtrInfo_Cell(&orphan), 0);
  EXPECT_EQ(Set_ExtrInfo_Cell(a, &orphan, 1.0), 0);
}

TEST(ExtrInfoChain, ReferencesExpandRecursivelyAndScaled) {
  ProvenanceModel m;
  Table t(Create_ExtrInfo(1, 0, 3));
  ExtrInfoCell* x = Get_ExtrInfo_Extra_Cell(t.get(), 0, 0);
  ExtrInfoCell* y = Get_ExtrInfo_Extra_Cell(t.get(), 0, 1);
  ExtrInfoCell* target = Get_ExtrInfo_Extra_Cell(t.get(), 0, 2);
  // Writes one term for each of the three lines of lk4.
  ASSERT_EQ(Add_ExtrInfo_Lines(m.lk4, x, 1.0), 1);
  EXPECT_EQ(Formula(x), "1.35*(Lf1+Lf2)+1.5*Ew3");

  // y = 2 x x; target = 0.5 x y, both through references.
  const ExtrInfoEntry to_x{EXTR_VERWEIS, 2.0f, 1.0f, x, -1};
  const ExtrInfoEntry to_y{EXTR_VERWEIS, 0.5f, 1.0f, y, -1};
  // The reference is expanded while it is added, so x must be filled before y, and y before
  // target. The factors multiply along the way: 1.35 x 2 = 2.7 in y, then 2.7 x 0.5 = 1.35 in
  // target.
  ASSERT_EQ(Add_ExtrInfo_Entry(&to_x, y), 1);
  EXPECT_EQ(Formula(y), "2.7*(Lf1+Lf2)+3*Ew3");
  ASSERT_EQ(Set_ExtrInfo_Entry(&to_y, target), 1);
  EXPECT_EQ(Formula(target), "1.35*(Lf1+Lf2)+1.5*Ew3");
  // A stored reference is expanded when its cell is copied.
  Clear_ExtrInfo_Cell(y);
  ExtrInfoCell* ref_holder = y;
  // Adding a reference would expand it at once, so a plain term is added first and its pool entry
  // then overwritten by hand. Next index -1 is right here because the entry is the only one in its
  // chain.
  const ExtrInfoEntry stored{EXTR_TERM_LASTFALL, 1.0f, 1.0f, m.lf2, -1};
  Add_ExtrInfo_Entry(&stored, ref_holder);
  ExtrInfoEntry* last = &t->entries[ref_holder->last];
  *last = ExtrInfoEntry{EXTR_VERWEIS, 2.0f, 1.0f, x, -1};
  // The scale of the copy and the factor of the stored reference multiply: 0.5 x 2 = 1, so target
  // shows x unchanged.
  ASSERT_EQ(Set_ExtrInfo_Cell(ref_holder, target, 0.5), 1);
  EXPECT_EQ(Formula(target), "1.35*(Lf1+Lf2)+1.5*Ew3");

  // An empty referred cell adds nothing; a cycle ends with 0.
  Clear_ExtrInfo_Cell(y);
  const ExtrInfoEntry to_empty{EXTR_VERWEIS, 3.0f, 1.0f, y, -1};
  EXPECT_EQ(Add_ExtrInfo_Entry(&to_empty, target), 1);
  // Still the three terms from before: the empty cell has added nothing, yet the call counts as a
  // success.
  EXPECT_EQ(target->count, 3);
  const ExtrInfoEntry self{EXTR_VERWEIS, 1.0f, 1.0f, y, -1};
  ASSERT_EQ(Add_ExtrInfo_Entry(&stored, y), 1);
  // y now refers to itself, so following it would not end; the call must give up and return 0.
  t->entries[y->last] = ExtrInfoEntry{EXTR_VERWEIS, 1.0f, 1.0f, y, -1};
  EXPECT_EQ(Add_ExtrInfo_Entry(&self, target), 0);
}

TEST(ExtrInfoChain, SourceExpandsIntoHeadersTermsAndScaledCell) {
  ProvenanceModel m;
  Table t(Create_ExtrInfo(1, 0, 2));
  ExtrInfoCell* x = Get_ExtrInfo_Extra_Cell(t.get(), 0, 0);
  ExtrInfoCell* target = Get_ExtrInfo_Extra_Cell(t.get(), 0, 1);
  const ExtrInfoEntry ip = Term(EXTR_TERM_LASTFALL, 1.0, 1.0, m.ip7);
  Add_ExtrInfo_Entry(&ip, x);
  // Component 1 and sense 1 go into the headers of rule and group; x supplies the chain that is
  // scaled and appended last.
  ExtrInfoQuelle q{x, 1, 1, m.lk4, m.ex2, m.gr3, m.nw1};

  struct Case {
    uint32_t options;
    std::vector<uint32_t> kinds;
    const char* text;
  };
  // The text shows what the source's factor 2 reaches: the term from x becomes 2*Ip7, while the
  // combination's own terms keep 1.35 and 1.5. In the last case the option removes the group's
  // header together with the combination's.
  const Case cases[] = {
      {EXTR_WITH_TERMS,
       {EXTR_NACHWEIS, EXTR_EXTREMIERUNG, EXTR_GRUPPE, EXTR_LASTKOLLEKTIV, EXTR_TERM_LASTFALL, EXTR_TERM_LASTFALL,
        EXTR_TERM_EINWIRKUNG, EXTR_TERM_LASTFALL},
       "Nw1:Ex2:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3+2*Ip7"},
      {0, {EXTR_NACHWEIS, EXTR_EXTREMIERUNG, EXTR_GRUPPE, EXTR_LASTKOLLEKTIV, EXTR_TERM_LASTFALL},
       "Nw1:Ex2:Gr3:Lk4:2*Ip7"},
      {EXTR_NO_LK_HEADER | EXTR_WITH_TERMS,
       {EXTR_NACHWEIS, EXTR_EXTREMIERUNG, EXTR_TERM_LASTFALL, EXTR_TERM_LASTFALL, EXTR_TERM_EINWIRKUNG,
        EXTR_TERM_LASTFALL},
       "Nw1:Ex2:1.35*(Lf1+Lf2)+1.5*Ew3+2*Ip7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ExtrInfoEntry source{EXTR_QUELLE | c.options, 2.0f, 1.0f, &q, -1};
    ASSERT_EQ(Set_ExtrInfo_Entry(&source, target), 1);
    std::vector<uint32_t> kinds;
    // The kind is masked because option bits may share the field with it, as they do in the source
    // entry above.
    for (const ExtrInfoEntry& e : Chain(target)) kinds.push_back(e.kind & EXTR_KIND_MASK);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(Formula(target), c.text);
    // Headers of rule and group carry component and sense.
    EXPECT_FLOAT_EQ(Chain(target)[1].factor, 1.0f);
    EXPECT_FLOAT_EQ(Chain(target)[1].factor2, 1.0f);
  }
  // The group keeps its header when no combination is named, even with the option.
  ExtrInfoQuelle no_lk{nullptr, 0, 0, nullptr, nullptr, m.gr3, nullptr};
  const ExtrInfoEntry group_only{EXTR_QUELLE | EXTR_NO_LK_HEADER, 1.0f, 1.0f, &no_lk, -1};
  ASSERT_EQ(Set_ExtrInfo_Entry(&group_only, target), 1);
  ASSERT_EQ(target->count, 1);
  EXPECT_EQ(Chain(target)[0].kind, static_cast<uint32_t>(EXTR_GRUPPE));
  // The second factor of a group header is the sense, 0 for the minimum here.
  EXPECT_FLOAT_EQ(Chain(target)[0].factor2, 0.0f);
  const ExtrInfoEntry null_source{EXTR_QUELLE, 1.0f, 1.0f, nullptr, -1};
  // A source entry needs its object, because the expansion reads everything from there.
  EXPECT_EQ(Add_ExtrInfo_Entry(&null_source, target), 0);
}

TEST(ExtrInfoChain, ContributionsAsTheFactorisationTablesCallThem) {
  ProvenanceModel m;
  Table t(Create_ExtrInfo(1, 0, 1));
  ExtrInfoCell* cell = Get_ExtrInfo_Extra_Cell(t.get(), 0, 0);
  ASSERT_EQ(Add_ExtrInfo_Contributions(nullptr, nullptr, m.lk4, nullptr, 3, -1, EXTR_WITH_TERMS, 1.0f, 1.0f, cell),
            1);
  const std::vector<ExtrInfoEntry> chain = Chain(cell);
  // One header and the three lines of lk4.
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(chain[0].kind, EXTR_LASTKOLLEKTIV);
  EXPECT_FLOAT_EQ(chain[0].factor, 1.0f);  // component and sense do not reach the chain
  EXPECT_FLOAT_EQ(chain[0].factor2, 1.0f);
  EXPECT_EQ(chain[1].object, m.lf1);
  EXPECT_FLOAT_EQ(chain[1].factor, 1.35f);
  EXPECT_EQ(chain[3].kind, EXTR_TERM_EINWIRKUNG);
  EXPECT_EQ(Formula(cell, EXTR_PRINT_OHNE_LK), "1.35*(Lf1+Lf2)+1.5*Ew3");

  struct Case {
    bool check, rule, combination, group;
    uint32_t options;
    std::vector<uint32_t> kinds;
  };
  // Terms come from the combination, so asking for them without one adds nothing, as in the second
  // case. Naming no object at all is still a success and leaves the chain empty.
  const Case cases[] = {
      {true, true, true, true, 0, {EXTR_NACHWEIS, EXTR_EXTREMIERUNG, EXTR_GRUPPE, EXTR_LASTKOLLEKTIV}},
      {true, false, false, true, EXTR_WITH_TERMS, {EXTR_NACHWEIS, EXTR_GRUPPE}},
      {false, false, true, true, EXTR_NO_LK_HEADER | EXTR_WITH_TERMS,
       {EXTR_TERM_LASTFALL, EXTR_TERM_LASTFALL, EXTR_TERM_EINWIRKUNG}},
      {false, false, false, false, EXTR_WITH_TERMS, {}},
  };
  for (const Case& c : cases) {
    // The cell is shared by the cases, and contributions are appended, so it must be emptied each
    // time.
    Clear_ExtrInfo_Cell(cell);
    ASSERT_EQ(Add_ExtrInfo_Contributions(c.check ? m.nw1 : nullptr, c.rule ? m.ex2 : nullptr,
                                         c.combination ? m.lk4 : nullptr, c.group ? m.gr3 : nullptr, 0, 1, c.options,
                                         1.0f, 1.0f, cell),
              1);
    std::vector<uint32_t> kinds;
    for (const ExtrInfoEntry& e : Chain(cell)) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
  ExtrInfoCell orphan{0, -1, -1, nullptr};
  EXPECT_EQ(Add_ExtrInfo_Contributions(nullptr, nullptr, m.lk4, nullptr, 0, 0, 0, 1.0f, 1.0f, &orphan), 0);
  Clear_ExtrInfo_Cell(cell);
  // Lines are scaled as they are written: 1.35 x 2 = 2.7 and 1.5 x 2 = 3.
  ASSERT_EQ(Add_ExtrInfo_Lines(m.lk4, cell, 2.0), 1);
  EXPECT_EQ(Formula(cell), "2.7*(Lf1+Lf2)+3*Ew3");
}

TEST(ExtrInfoImage, RoundTripWithinTheRunAndRefusals) {
  ProvenanceModel m;
  // Two rows of 2 x 1 + 1 cells and the free list make 7 cells; the first entry creates a pool of
  // 2 x 2 + 100 = 104. The size check below rests on these numbers.
  Table t(Create_ExtrInfo(2, 1, 1));
  ExtrInfoCell* max0 = Get_ExtrInfo_Comp_Cell(t.get(), 0, 0, 1);
  ExtrInfoCell* extra1 = Get_ExtrInfo_Extra_Cell(t.get(), 1, 0);
  Add_ExtrInfo_Contributions(m.nw1, m.ex2, m.lk4, nullptr, 0, 1, EXTR_WITH_TERMS, 1.0f, 1.0f, max0);
  Add_ExtrInfo_Lines(m.lk4, extra1, 0.5);
  Clear_ExtrInfo_Cell(Get_ExtrInfo_Comp_Cell(t.get(), 0, 0, 1));  // some entries on the free list ...
  Add_ExtrInfo_Contributions(m.nw1, m.ex5, m.lk4, m.gr3, 0, 0, EXTR_WITH_TERMS, 1.0f, 1.0f, max0);  // ... reused

  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(Write_ExtrInfo(f, t.get()), 1);
  // 4 + 7 cells x 20 + 4 + 104 entries x 24 bytes
  EXPECT_EQ(std::ftell(f), 4 + 7 * 20 + 4 + 104 * 24);

  // A fresh table of the same shape, and one whose pool is already larger.
  Table fresh(Create_ExtrInfo(2, 1, 1));
  Table larger(Create_ExtrInfo(2, 1, 1));
  ExtrInfoCell* lc = Get_ExtrInfo_Extra_Cell(larger.get(), 0, 0);
  // 450 entries push this pool well beyond the 104 of the image, so reading has to cope with a
  // pool larger than the stored one.
  for (int i = 0; i < 150; ++i) Add_ExtrInfo_Lines(m.lk4, lc, 1.0);
  const int larger_pool = larger->n_entries;
  ASSERT_GT(larger_pool, 104);
  for (ExtrInfo* target : {fresh.get(), larger.get()}) {
    // Each read moves the file position, so the image is rewound for the second table.
    std::rewind(f);
    ASSERT_EQ(Read_ExtrInfo(f, target), 1);
    for (int r = 0; r < 2; ++r)
      for (int sense = 0; sense < 2; ++sense) {
        const auto a = Chain(Get_ExtrInfo_Comp_Cell(t.get(), r, 0, sense));
        const auto b = Chain(Get_ExtrInfo_Comp_Cell(target, r, 0, sense));
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
          EXPECT_EQ(a[i].kind, b[i].kind);
          EXPECT_EQ(a[i].factor, b[i].factor);
          EXPECT_EQ(a[i].factor2, b[i].factor2);
          // Object pointers must come back unchanged, and the formulas below are printed through
          // them, so the model has to stay alive as long as the tables read from the image.
          EXPECT_EQ(a[i].object, b[i].object);
        }
      }
    // The second contribution named ex5, which hangs below ex2, hence "Ex2/5".
    EXPECT_EQ(Formula(Get_ExtrInfo_Comp_Cell(target, 0, 0, 1)), "Nw1:Ex2/5:Gr3:Lk4:1.35*(Lf1+Lf2)+1.5*Ew3");
    EXPECT_EQ(Formula(Get_ExtrInfo_Extra_Cell(target, 1, 0)), "0.675*(Lf1+Lf2)+0.75*Ew3");
    // The owner must be the table read into, not the one that was written, or later operations
    // would work on the wrong pool.
    EXPECT_EQ(Get_ExtrInfo_Comp_Cell(target, 0, 0, 1)->owner, target);
    // Every entry is either in a chain or free.
    int used = 0;
    // The loop stops before free_cell, whose count is added separately.
    for (ExtrInfoCell* c = target->cells; c != target->free_cell; ++c) used += c->count;
    EXPECT_EQ(used + target->free_cell->count, target->n_entries);
    // The free list holds them all: appending them all needs no growth.
    ExtrInfoCell* sink = Get_ExtrInfo_Comp_Cell(target, 1, 0, 0);
    const int pool = target->n_entries;
    const int free_count = target->free_cell->count;
    // Each call adds three entries, so a third of the free count uses the list up to a remainder
    // of at most two.
    for (int i = 0; i < free_count / 3; ++i) Add_ExtrInfo_Lines(m.lk4, sink, 1.0);
    EXPECT_EQ(target->n_entries, pool);
  }
  // Reading a smaller image must not shrink the pool; the surplus entries belong to the free list,
  // as the sums above require.
  EXPECT_EQ(larger->n_entries, larger_pool);

  // Another shape is refused and the table reset; so is a cut image.
  Table other(Create_ExtrInfo(1, 1, 1));
  // Gives the table some contents, so that the refusal can be seen to empty it.
  Add_ExtrInfo_Lines(m.lk4, Get_ExtrInfo_Extra_Cell(other.get(), 0, 0), 1.0);
  std::rewind(f);
  EXPECT_EQ(Read_ExtrInfo(f, other.get()), 0);
  EXPECT_EQ(Get_ExtrInfo_Extra_Cell(other.get(), 0, 0)->count, 0);
  FILE* cut = std::tmpfile();
  std::rewind(f);
  // The cells are complete but only 50 of the 104 entries follow, so the read fails after the
  // cells have already been taken in.
  std::vector<char> bytes(4 + 7 * 20 + 4 + 50 * 24);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fwrite(bytes.data(), 1, bytes.size(), cut);
  std::rewind(cut);
  EXPECT_EQ(Read_ExtrInfo(cut, fresh.get()), 0);
  // This cell was filled by the successful read before; after the failure nothing of it may
  // remain, and the whole pool must be free.
  EXPECT_EQ(Get_ExtrInfo_Comp_Cell(fresh.get(), 0, 0, 1)->count, 0);
  EXPECT_EQ(fresh->free_cell->count, fresh->n_entries);
  std::fclose(cut);
  std::fclose(f);

  // A stream opened for reading refuses writes, which is a simple way to provoke the error return.
  FILE* read_only = std::fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_ExtrInfo(read_only, t.get()), 0);
  std::fclose(read_only);
}

}  // namespace
