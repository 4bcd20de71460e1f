// The check visitor: call order, stopping, filters and the link's use of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_data_type.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Records every call as "<slot>:<name>" and answers 0 at the call numbered
// `stop_at` (counted from 1), 1 otherwise.
struct Recorder {
  std::vector<std::string> calls;
  int stop_at = 0;
  int Note(const std::string& call) {
    calls.push_back(call);
    return static_cast<int>(calls.size()) == stop_at ? 0 : 1;
  }
};
Recorder& R(void* user) { return *static_cast<Recorder*>(user); }
std::string Name(const QMUParam_Record& h) { return h.name ? h.name : ""; }

const NachweisVisitor kRecording = {
    [](Nachweisgruppe*, Nachweis* c, void* u) { return R(u).Note("begin:" + Name(c->header)); },
    [](Nachweisgruppe*, Nachweis*, Extremierung* e, void* u) { return R(u).Note("rule:" + Name(e->header)); },
    [](Nachweisgruppe*, Nachweis*, Lastkollektiv* l, void* u) { return R(u).Note("own:" + Name(l->header)); },
    [](Nachweisgruppe*, Nachweis*, LastkollektivGruppe* g, void* u) { return R(u).Note("group:" + Name(g->header)); },
    [](Nachweisgruppe*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* l, void* u) {
      return R(u).Note("gen:" + Name(l->header));
    },
    [](Nachweisgruppe*, Nachweis*, LastkollektivGruppe* g, void* u) { return R(u).Note("gend:" + Name(g->header)); },
    [](Nachweisgruppe*, Nachweis* c, void* u) { return R(u).Note("end:" + Name(c->header)); },
    nullptr};

LastkollektivGruppe* Group(Nachweis* check, int id, const char* name, int n) {
  LastkollektivGruppe* g = New_LastkollektivGruppe(check, 1, id, 0, name, LKGEN_DEFAULT, nullptr);
  for (int k = 0; k < n; ++k) {
    std::string cname = std::string(name) + "." + std::to_string(k);
    Add_Generated_Lastkollektiv(g, Create_Lastkollektiv(KIND_LASTFALL, k, k, cname.c_str()));
  }
  return g;
}

// Check A: two rules, one own combination, group G1 with two combinations
// and the empty group G2. Check B: nothing but itself.
struct Fixture {
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Nachweis* a = New_Nachweis(list, 0, 1, 1, "A", 30, nullptr);
  Nachweis* b = New_Nachweis(list, 0, 2, 2, "B", 31, nullptr);
  Fixture() {
    New_Extremierung(a, KIND_LASTFALL, 1, 0, "R1");
    New_Extremierung(a, KIND_LASTFALL, 2, 0, "R2");
    New_Lastkollektiv(a, KIND_LASTFALL, 3, 0, "L1");
    Group(a, 4, "G1", 2);
    Group(a, 5, "G2", 0);
  }
  ~Fixture() { Free_Nachweisgruppe(list); }
};

const std::vector<std::string> kFullOrder = {"begin:A", "rule:R1",  "rule:R2",  "own:L1",  "group:G1", "gen:G1.0",
                                             "gen:G1.1", "gend:G1", "group:G2", "gend:G2", "end:A",    "begin:B",
                                             "end:B"};

TEST(NachweisVisitor, CallsEveryPartInTheFixedOrder) {
  Fixture f;
  Recorder rec;
  NachweisVisitor v = kRecording;
  v.user_data = &rec;
  EXPECT_EQ(Visit_Nachweise(f.list, &v, nullptr, nullptr), 1);
  EXPECT_EQ(rec.calls, kFullOrder);
}

TEST(NachweisVisitor, AZeroFromAnySlotStopsTheWalkThere) {
  // Stopping at each call in turn leaves exactly the calls up to it: no end
  // call of the open group or check and no later check.
  for (size_t stop = 1; stop <= kFullOrder.size(); ++stop) {
    Fixture f;
    Recorder rec;
    rec.stop_at = static_cast<int>(stop);
    NachweisVisitor v = kRecording;
    v.user_data = &rec;
    EXPECT_EQ(Visit_Nachweise(f.list, &v, nullptr, nullptr), 0) << stop;
    EXPECT_EQ(rec.calls, std::vector<std::string>(kFullOrder.begin(), kFullOrder.begin() + stop)) << stop;
  }
}

TEST(NachweisVisitor, FilterEmptySlotsAndMissingArguments) {
  Fixture f;
  Recorder rec;
  NachweisVisitor v = kRecording;
  v.user_data = &rec;
  // The filter leaves check A out entirely.
  auto only_b = [](const Nachweis* c, void* word) { return c->header.id == *static_cast<int*>(word) ? 1 : 0; };
  int wanted = 2;
  EXPECT_EQ(Visit_Nachweise(f.list, &v, only_b, &wanted), 1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"begin:B", "end:B"}));

  // Empty slots go on as if they answered 1.
  rec.calls.clear();
  v.extremierung = nullptr;
  v.gruppe_lastkollektiv = nullptr;
  v.nachweis_end = nullptr;
  EXPECT_EQ(Visit_Nachweis(f.list, f.a, &v), 1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"begin:A", "own:L1", "group:G1", "gend:G1", "group:G2", "gend:G2"}));

  rec.calls.clear();
  EXPECT_EQ(Visit_Nachweise(nullptr, &v, nullptr, nullptr), 0);
  EXPECT_EQ(Visit_Nachweis(f.list, nullptr, &v), 0);
  EXPECT_EQ(Visit_Nachweis(f.list, f.a, nullptr), 0);
  Nachweisgruppe* empty = Create_Nachweisgruppe();
  EXPECT_EQ(Visit_Nachweise(empty, &v, nullptr, nullptr), 1);
  Free_Nachweisgruppe(empty);
  EXPECT_TRUE(rec.calls.empty());
}

// Test doubles of the frame-analysis link's three operations: the user word
// is the pair {index within the check, total of the checks before}.
struct Delivered {
  int check_type, index, running, situation;
};
std::vector<Delivered> delivered;
std::vector<std::pair<int, int>> registered;  // check type, generated count

int On_Visit_Nachweis(Nachweisgruppe*, Nachweis* check, void* user) {
  int* pair = static_cast<int*>(user);
  pair[0] = 0;
  registered.push_back({check->check_type, Count_Nachweis_Generated_Lastkollektive(check)});
  return 1;
}
int On_Visit_Generated_Lastkollektiv(Nachweisgruppe*, Nachweis* check, LastkollektivGruppe* group, Lastkollektiv*,
                                     void* user) {
  int* pair = static_cast<int*>(user);
  const int situation = static_cast<short>(static_cast<unsigned>(group->header.id) >> 16);
  delivered.push_back({check->check_type, pair[0]++, pair[1], situation});
  return 1;
}
int On_Visit_Nachweis_End(Nachweisgruppe*, Nachweis*, void* user) {
  int* pair = static_cast<int*>(user);
  pair[1] += pair[0];
  return 1;
}

TEST(NachweisVisitor, LinkVisitorNumbersTheGeneratedCombinations) {
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Nachweis* first = New_Nachweis(list, 0, 1, 1, "N1", 401, nullptr);
  Group(first, (0 << 16) | 1, "P", 3);
  Nachweis* second = New_Nachweis(list, 0, 2, 2, "N2", 402, nullptr);
  Group(second, (2 << 16) | 1, "A", 1);
  Group(second, (1 << 16) | 2, "T", 3);
  int pair[2] = {0, 0};
  const NachweisVisitor link = {
      On_Visit_Nachweis,
      [](Nachweisgruppe*, Nachweis*, Extremierung*, void*) { return 1; },
      [](Nachweisgruppe*, Nachweis*, Lastkollektiv*, void*) { return 1; },
      [](Nachweisgruppe*, Nachweis*, LastkollektivGruppe*, void*) { return 1; },
      On_Visit_Generated_Lastkollektiv,
      [](Nachweisgruppe*, Nachweis*, LastkollektivGruppe*, void*) { return 1; },
      On_Visit_Nachweis_End,
      pair};
  delivered.clear();
  registered.clear();
  EXPECT_EQ(Visit_Nachweise(list, &link, nullptr, nullptr), 1);
  EXPECT_EQ(pair[0], 4);
  EXPECT_EQ(pair[1], 7);
  EXPECT_EQ(registered, (std::vector<std::pair<int, int>>{{401, 3}, {402, 4}}));
  // check type, index within the check, total before it, situation
  const std::vector<std::vector<int>> expected = {{401, 0, 0, 0}, {401, 1, 0, 0}, {401, 2, 0, 0}, {402, 0, 3, 2},
                                                  {402, 1, 3, 1}, {402, 2, 3, 1}, {402, 3, 3, 1}};
  ASSERT_EQ(delivered.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Delivered& d = delivered[i];
    EXPECT_EQ((std::vector<int>{d.check_type, d.index, d.running, d.situation}), expected[i]) << i;
  }
  Free_Nachweisgruppe(list);
}

TEST(NachweisVisitor, FreeAllNachweisDataClearsEveryCheck) {
  Nachweisgruppe* list = Create_Nachweisgruppe();
  Nachweis* with = New_Nachweis(list, 0, 1, 1, "with", 30, nullptr);
  Nachweis* without = New_Nachweis(list, 0, 2, 2, "without", 30, nullptr);
  // As the module hands checks back: data of the check type with its line
  // table, which goes with it (the sanitizer build sees a leak otherwise).
  Nachweis* read_back = New_Nachweis(list, 0, 3, 3, "read back", 30, nullptr);
  ASSERT_NE(read_back->data, nullptr);
  ASSERT_NE(read_back->data->ext, nullptr);
  // As the link does: its own data in place of what the check type made.
  Free_Maker_Nachweis_Data(with->data);
  with->data = Create_Nachweis_Data(30, 4, 2, nullptr);
  Free_Maker_Nachweis_Data(without->data);
  without->data = nullptr;
  ASSERT_NE(with->data, nullptr);
  Free_All_Nachweis_Data(list);
  EXPECT_EQ(with->data, nullptr);
  EXPECT_EQ(without->data, nullptr);
  EXPECT_EQ(read_back->data, nullptr);
  Free_All_Nachweis_Data(list);  // nothing left to free
  Free_All_Nachweis_Data(nullptr);
  Free_Nachweisgruppe(list);
}

// A check data type that counts how often its data is freed.
int freed_data = 0;
void* New_Counted(void* owner) { return Create_Nachweis_Data(static_cast<Nachweis*>(owner)->check_type, 1, 1, nullptr); }
void Free_Counted(void* data, const Check_Model_Type*) {
  ++freed_data;
  Free_Nachweis_Data(static_cast<NachweisData*>(data));
}
const Check_Model_Type kCounted = {0, New_Counted, Free_Counted, nullptr, nullptr};
const Check_Model_Type* Counted_Type(int) { return &kCounted; }

// What a data type hangs on its data (the maker's line-record table) goes
// with it: the data is freed through the check's type, once.
TEST(NachweisVisitor, FreeAllNachweisDataFreesThroughTheDataType) {
  const Check_Model_Resolvers resolvers = {nullptr, Counted_Type, nullptr};
  const Check_Model_Resolvers* previous = Install_Check_Model_Resolvers(&resolvers);
  freed_data = 0;
  Nachweisgruppe* list = Create_Nachweisgruppe();
  ASSERT_NE(New_Nachweis(list, 0, 1, 1, "a", 41, nullptr), nullptr);
  ASSERT_NE(New_Nachweis(list, 0, 2, 2, "b", 42, nullptr), nullptr);
  Free_All_Nachweis_Data(list);
  EXPECT_EQ(freed_data, 2);
  Free_Nachweisgruppe(list);
  EXPECT_EQ(freed_data, 2);
  Install_Check_Model_Resolvers(previous);
}

}  // namespace
