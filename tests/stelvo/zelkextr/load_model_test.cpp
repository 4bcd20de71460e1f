// Load model: list operations, searches, sorts, walks, kinds, numbering of
// imperfections, tidying, the sum load case and the constructors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/load_walk.h"

namespace {

// ---- type operations that record what the library does with user data ----

int created = 0;
// Counts calls of Drop_Data. TearDown compares it with created, so a test that hands in its own
// heap data has to even out the two counts by hand before it ends.
int destroyed = 0;
// Makes Make_Data answer null, which lets a test follow a constructor whose user data cannot be
// made.
bool create_fails = false;
// The pairs are kept in call order, so a comparison checks the order of the added loads as well as
// their targets.
std::vector<std::pair<Lastfall_Item*, Lastfall*>> added;
int add_answer = 1;
int split_calls = 0;

// Counts after the failure check, so a refused creation does not upset the balance with destroyed.
// The data is a heap int because Drop_Data deletes it as one.
void* Make_Data(void*) {
  if (create_fails) return nullptr;
  ++created;
  return new int(7);
}
// Expects a heap int. An object holding the address of a local must lose its type_ops before it is
// freed, or this would delete stack memory.
void Drop_Data(void* data, const Load_Type_Ops*) {
  ++destroyed;
  delete static_cast<int*>(data);
}
int Add_Load(Lastfall_Item* item, Lastfall* target) {
  added.emplace_back(item, target);
  return add_answer;
}
// Answers the running count, so the first call after SetUp answers 1 and later ones stay nonzero.
int Split(Lastfall*) { return ++split_calls; }

const Load_Type_Ops kCounted = {7, Make_Data, Drop_Data, nullptr, nullptr, nullptr, Split};
// The initializers are positional: the sixth slot adds loads and the seventh splits. Each of the
// two records fills just one of them, so a test can tell which ability the library relied on.
const Load_Type_Ops kSumming = {7, Make_Data, Drop_Data, nullptr, nullptr, Add_Load, nullptr};
bool summing = false;
// Ops code 7 gets counted data; ops code 0 of actions adds loads when asked.
const Load_Type_Ops* Action_Ops(int code) {
  if (code == 7) return &kCounted;
  // The sum tests build their actions with ops code 1, which resolves to nothing here. Add_Load
  // can therefore only be reached when the library itself asks for code 0 while building the sum.
  return code == 0 && summing ? &kSumming : nullptr;
}
const Load_Type_Ops* Code7_Ops(int code) { return code == 7 ? &kCounted : nullptr; }
const Load_Type_Resolvers kResolvers = {Action_Ops, Code7_Ops, Code7_Ops, Code7_Ops};

// Fixture that puts the counting operations in place for one test and checks afterwards that user
// data made through them was freed exactly once. The counters and the resolvers are global, so
// they are reset before each test and the former resolvers put back after it.
struct LoadModelTest : ::testing::Test {
  void SetUp() override {
    created = destroyed = split_calls = 0;
    create_fails = summing = false;
    added.clear();
    add_answer = 1;
    previous = Set_Load_Type_Resolvers(&kResolvers);
  }
  void TearDown() override {
    // The resolvers go back before the list is freed. That works because an object carries its
    // operations in type_ops and needs no resolver to drop its data.
    Set_Load_Type_Resolvers(previous);
    Set_Group_Kind_Hook(nullptr);
    // A test that frees the list itself must set the pointer to null, or it would be freed a
    // second time here.
    Free_Einwirkungsgruppe(list);
    EXPECT_EQ(created, destroyed) << "user data leaked or freed twice";
  }
  // Ops code 1 has no operations in kResolvers, so these actions carry no user data and leave
  // created untouched. Type 0 goes with a second code of 1, every other type with 2.
  Einwirkung* Action(int type, int number, int index, const char* name) {
    return New_Einwirkung(list, type, type == 0 ? 1 : 2, 1, number, index, name, 1, nullptr);
  }
  const Load_Type_Resolvers* previous = nullptr;
  Einwirkungsgruppe* list = Create_Einwirkungsgruppe();
};

// ---- the seven operations on each of the five lists ----

// One list seen through its seven operations; owner and objects untyped.
struct List_Ops {
  const char* name;
  std::function<int(void*, void*)> append;
  std::function<void*(void*, int)> remove;
  std::function<int(void*)> count;
  std::function<int(void*, void*)> index;
  std::function<void*(void*, int)> get;
  std::function<int(void*, int, void*)> insert;
  std::function<int(void*, int, int)> swap;
};

// Template deduction makes the compiler check that the seven functions agree on one owner type and
// one object type. The lambdas capture the function pointers and the two casts by value, so the
// result stays usable after this call returns.
template <class Owner, class T>
List_Ops Typed_Ops(const char* name, int (*append)(Owner*, T*), T* (*remove)(Owner*, int), int (*count)(const Owner*),
                   int (*index)(const Owner*, const T*), T* (*get)(const Owner*, int), int (*insert)(Owner*, int, T*),
                   int (*swap)(Owner*, int, int)) {
  auto o = [](void* p) { return static_cast<Owner*>(p); };
  auto t = [](void* p) { return static_cast<T*>(p); };
  return {name,
          [=](void* w, void* x) { return append(o(w), t(x)); },
          [=](void* w, int i) -> void* { return remove(o(w), i); },
          [=](void* w) { return count(o(w)); },
          [=](void* w, void* x) { return index(o(w), t(x)); },
          [=](void* w, int i) -> void* { return get(o(w), i); },
          [=](void* w, int i, void* x) { return insert(o(w), i, t(x)); },
          [=](void* w, int a, int b) { return swap(o(w), a, b); }};
}

// Runs one script over all five lists, so they have to agree on answers, valid ranges and the
// handling of null. No library constructor is involved, hence no fixture.
TEST(LoadLists, SevenOperationsOnEveryList) {
  const List_Ops lists[] = {
      Typed_Ops("actions", Append_Einwirkung, Remove_Einwirkung_At, Count_Einwirkungen, Index_Of_Einwirkung,
                Get_Einwirkung, Insert_Einwirkung, Swap_Einwirkungen),
      Typed_Ops("load cases", Append_Lastfall, Remove_Lastfall_At, Count_Lastfaelle, Index_Of_Lastfall, Get_Lastfall,
                Insert_Lastfall, Swap_Lastfaelle),
      Typed_Ops("groups", Append_Lastfallgruppe, Remove_Lastfallgruppe_At, Count_Lastfallgruppen,
                Index_Of_Lastfallgruppe, Get_Lastfallgruppe, Insert_Lastfallgruppe, Swap_Lastfallgruppen),
      Typed_Ops("items", Append_Load_Item, Remove_Load_Item_At, Count_Load_Items, Index_Of_Load_Item, Get_Load_Item,
                Insert_Load_Item, Swap_Load_Items),
      Typed_Ops("arrays", Append_Object, Remove_Object_At, Count_Objects, Index_Of_Object, Get_Object, Insert_Object,
                Swap_Objects),
  };
  for (const List_Ops& ops : lists) {
    SCOPED_TRACE(ops.name);
    // Owners and objects as zeroed records: an empty list is all zero. The
    // objects are only stored, so one record type serves all five lists.
    Einwirkungsgruppe owner_list{};
    Einwirkung owner_action{};
    Lastfall owner_case{};
    Ptr_Array owner_array{};
    // Load cases and groups both use the action record, which has a separate array for each. The
    // records are made anew in every round, so nothing carries over from one list to the next.
    void* owner = std::string(ops.name) == "actions" ? static_cast<void*>(&owner_list)
                  : std::string(ops.name) == "items" ? static_cast<void*>(&owner_case)
                  : std::string(ops.name) == "arrays" ? static_cast<void*>(&owner_array)
                                                      : static_cast<void*>(&owner_action);
    // Only the addresses matter. The record d stays out of the list until the last insertion and
    // serves before that as the object that is not found.
    Lastfall a{}, b{}, c{}, d{};

    // A missing owner: nothing is done.
    EXPECT_EQ(ops.append(nullptr, &a), 0);
    EXPECT_EQ(ops.remove(nullptr, 0), nullptr);
    EXPECT_EQ(ops.count(nullptr), 0);
    EXPECT_EQ(ops.index(nullptr, &a), -1);
    EXPECT_EQ(ops.get(nullptr, 0), nullptr);
    EXPECT_EQ(ops.insert(nullptr, 0, &a), 0);
    EXPECT_EQ(ops.swap(nullptr, 0, 0), 0);

    // A null object is refused like a missing owner, and the count stays 0, as the later count of
    // 3 confirms.
    EXPECT_EQ(ops.append(owner, nullptr), 0);
    ASSERT_EQ(ops.append(owner, &a), 1);
    ASSERT_EQ(ops.append(owner, &c), 1);
    EXPECT_EQ(ops.insert(owner, 1, &b), 1);  // a b c
    EXPECT_EQ(ops.insert(owner, 4, &d), 0);  // beyond count
    EXPECT_EQ(ops.insert(owner, -1, &d), 0);
    EXPECT_EQ(ops.insert(owner, 0, nullptr), 0);
    EXPECT_EQ(ops.count(owner), 3);
    EXPECT_EQ(ops.index(owner, &b), 1);
    EXPECT_EQ(ops.index(owner, &d), -1);
    EXPECT_EQ(ops.get(owner, 2), &c);
    EXPECT_EQ(ops.get(owner, 3), nullptr);
    EXPECT_EQ(ops.get(owner, -1), nullptr);
    EXPECT_EQ(ops.swap(owner, 0, 2), 1);  // c b a
    EXPECT_EQ(ops.swap(owner, 0, 3), 0);
    EXPECT_EQ(ops.swap(owner, -1, 0), 0);
    EXPECT_EQ(ops.get(owner, 0), &c);
    // With three entries the positions run from 0 to 2, so 3 is refused and the list stays as it
    // was.
    EXPECT_EQ(ops.remove(owner, 3), nullptr);
    EXPECT_EQ(ops.remove(owner, 1), &b);  // c a
    EXPECT_EQ(ops.get(owner, 1), &a);
    EXPECT_EQ(ops.count(owner), 2);
    EXPECT_EQ(ops.insert(owner, 2, &d), 1);  // at count: appended
    EXPECT_EQ(ops.get(owner, 2), &d);

    // Releasing gives back the storage of the arrays, not the records they point to, which live on
    // the stack. Arrays this round did not use are still all zero, and releasing them is fine.
    Ptr_Array_Release(&owner_list.einwirkungen);
    Ptr_Array_Release(&owner_action.lastfaelle);
    Ptr_Array_Release(&owner_action.gruppen);
    Ptr_Array_Release(&owner_case.items);
    Ptr_Array_Release(&owner_array);
  }
}

// ---- searches and sorts ----

TEST_F(LoadModelTest, SearchesAnswerTheFirstMatchInListOrder) {
  // The number 5 is shared by a and c and the name "Q" by b and c, so the searches below can tell
  // the first match from a later one. The indices are all different.
  Einwirkung* a = Action(0, 5, 2, "G");
  Einwirkung* b = Action(1, 3, 1, "Q");
  Einwirkung* c = Action(1, 5, 7, "Q");
  EXPECT_EQ(Find_Einwirkung_By_Number(list, 5), a);
  EXPECT_EQ(Find_Einwirkung_By_Index(list, 7), c);
  EXPECT_EQ(Find_Einwirkung_By_Name(list, "Q"), b);
  EXPECT_EQ(Find_Einwirkung_By_Name(list, "q"), nullptr);
  EXPECT_EQ(Find_Einwirkung_By_Name(list, nullptr), nullptr);
  EXPECT_EQ(Find_Einwirkung_By_Number(list, 4), nullptr);
  EXPECT_EQ(Find_Einwirkung_By_Number(nullptr, 5), nullptr);

  Lastfall* l1 = New_Lastfall(a, 98, 1, 11, "Eigengewicht", 1, nullptr, nullptr);
  Lastfall* l2 = New_Lastfall(c, 1, 101, 12, "Linienlast", 1, nullptr, nullptr);
  Lastfall* l3 = New_Lastfall(c, 1, 101, 13, "Linienlast 2", 1, nullptr, nullptr);
  EXPECT_EQ(Find_Lastfall_By_Number(c, 101), l2);
  EXPECT_EQ(Find_Lastfall_By_Index(c, 13), l3);
  EXPECT_EQ(Find_Lastfall_By_Name(a, "Eigengewicht"), l1);
  EXPECT_EQ(Find_Lastfall_By_Number_All(list, 101), l2);
  EXPECT_EQ(Find_Lastfall_By_Index_All(list, 11), l1);
  EXPECT_EQ(Find_Lastfall_By_Index_All(list, 14), nullptr);

  Lastfallgruppe* g1 = New_Lastfallgruppe(c, 30, 0, 4, 1, "Wind", 1, nullptr, nullptr);
  // Number and index run in opposite order for the two groups (4 and 1, then 3 and 2), so a search
  // that mixed up the two fields would answer the wrong group.
  Lastfallgruppe* g2 = New_Lastfallgruppe(c, 1000, 12, 3, 2, "Schnee", 1, nullptr, nullptr);
  EXPECT_EQ(Find_Lastfallgruppe_By_Number(c, 3), g2);
  EXPECT_EQ(Lookup_Lastfallgruppe_Number(c, 4), g1);
  EXPECT_EQ(Find_Lastfallgruppe_By_Index(c, 2), g2);
  EXPECT_EQ(Lookup_Lastfallgruppe_Index(c, 1), g1);
  EXPECT_EQ(Find_Lastfallgruppe_By_Name(c, "Schnee"), g2);
  EXPECT_EQ(Get_Lastfallgruppe_At(c, 1), g2);
  EXPECT_EQ(Lastfallgruppe_Position(c, g2), 1);
  EXPECT_EQ(Find_Object_By_Index(&c->gruppen, 1), g1);

  // Counting through the actions in order: l1 | l2 l3.
  EXPECT_EQ(Count_Lastfaelle_All(list), 3);
  // Position 2 skips the one load case of a, passes b, which has none, and lands on the second
  // load case of c.
  EXPECT_EQ(Get_Lastfall_At_All(list, 2), l3);
  EXPECT_EQ(Get_Lastfall_At_All(list, 3), nullptr);
  EXPECT_EQ(Lastfall_Position_All(list, l2), 1);
  EXPECT_EQ(Lastfall_Position_All(list, nullptr), -1);
  EXPECT_EQ(Max_Lastfall_Number_All(list), 101);
  EXPECT_EQ(Max_Lastfall_Index_All(list), 13);
  EXPECT_EQ(Max_Einwirkung_Number(list), 5);
  EXPECT_EQ(Max_Einwirkung_Index(list), 7);
  // An action without load cases has the maximum 0, so adding one to the maximum gives 1 as the
  // first number.
  EXPECT_EQ(Max_Lastfall_Number(b), 0);
}

TEST_F(LoadModelTest, SortsByNumberWithMissingEntriesLast) {
  for (int number : {30, 10, 20}) Action(1, number, number, "E");
  // The list functions refuse null, so the gap is put in through the array itself. The order 30,
  // null, 10, 20 becomes 10, 20, 30, null.
  Ptr_Array_Insert(&list->einwirkungen, 1, nullptr);
  Sort_Einwirkungen(list);
  ASSERT_EQ(Count_Einwirkungen(list), 4);
  EXPECT_EQ(Get_Einwirkung(list, 0)->header.id, 10);
  EXPECT_EQ(Get_Einwirkung(list, 2)->header.id, 30);
  EXPECT_EQ(Get_Einwirkung(list, 3), nullptr);

  Ptr_Array objects{};
  // The second value is the number and the third the index. By index the order is 1, 5, 9, that is
  // r[1], r[2], r[0]; by number it is 1, 2, 3, that is r[2], r[0], r[1].
  QMUParam_Record r[3] = {{0, 2, 9, nullptr, nullptr}, {0, 3, 1, nullptr, nullptr}, {0, 1, 5, nullptr, nullptr}};
  for (auto& x : r) Append_Object(&objects, &x);
  Sort_Objects_By_Index(&objects);
  EXPECT_EQ(Get_Object(&objects, 0), &r[1]);
  EXPECT_EQ(Get_Object(&objects, 2), &r[0]);
  Sort_Objects_By_Number(&objects);
  EXPECT_EQ(Get_Object(&objects, 0), &r[2]);
  Ptr_Array_Release(&objects);
}

// ---- walks ----

struct Visit_Log {
  std::vector<std::pair<int, int>> positions;
  std::vector<void*> objects;
  int answer;       // for every object
  int stop_after;   // answer 0 at this visit (1-based), 0: never
};
// Walk callback: an answer of 0 ends the walk, a negative one removes the object just visited, and
// a positive one goes on. It reads two position entries whatever the walk, so a walk over actions
// must supply two as well.
int Log_Visit(void* object, int* position, void* data) {
  auto* log = static_cast<Visit_Log*>(data);
  log->positions.emplace_back(position[0], position[1]);
  log->objects.push_back(object);
  // The visit is logged before this test, so the object that stops the walk is in the log too:
  // with stop_after 2 the log holds two objects.
  if (log->stop_after && static_cast<int>(log->objects.size()) == log->stop_after) return 0;
  return log->answer;
}

TEST_F(LoadModelTest, WalkProtocolStopsRemovesAndReportsTheLastAnswer) {
  Einwirkung* a = Action(0, 1, 1, "G");
  Einwirkung* b = Action(1, 2, 2, "Q");
  New_Lastfall(a, 98, 1, 1, "g1", 7, nullptr, nullptr);
  New_Lastfall(b, 1, 2, 2, "q1", 7, nullptr, nullptr);
  New_Lastfall(b, 1, 3, 3, "q2", 7, nullptr, nullptr);

  Visit_Log go{{}, {}, 5, 0};
  EXPECT_EQ(For_Each_Lastfall(list, Log_Visit, &go), 5);
  EXPECT_EQ(go.positions, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}}));

  Visit_Log stop{{}, {}, 1, 2};
  EXPECT_EQ(For_Each_Lastfall(list, Log_Visit, &stop), 0);
  EXPECT_EQ(stop.objects.size(), 2u);

  // Removing everything: each object is freed with its user data.
  Visit_Log all{{}, {}, -1, 0};
  EXPECT_EQ(For_Each_Lastfall(list, Log_Visit, &all), -1);
  EXPECT_EQ(all.objects.size(), 3u);
  // The second and third visit share the position (1, 0): once the first load case of b is
  // removed, the next one moves into its place, and the walk must not step ahead.
  EXPECT_EQ(all.positions, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 0}}));
  EXPECT_EQ(Count_Lastfaelle_All(list), 0);
  EXPECT_EQ(destroyed, 3);

  Visit_Log none{{}, {}, 1, 0};
  // An empty walk answers 0, the same as a stopped one, so a caller cannot tell the two apart by
  // the answer.
  EXPECT_EQ(For_Each_Lastfall(list, Log_Visit, &none), 0);  // no object left
  EXPECT_EQ(For_Each_Einwirkung(nullptr, Log_Visit, &none), 0);
  EXPECT_EQ(For_Each_Einwirkung(list, Log_Visit, &none), 1);
  Visit_Log drop{{}, {}, -1, 0};
  EXPECT_EQ(For_Each_Einwirkung(list, Log_Visit, &drop), -1);
  EXPECT_EQ(Count_Einwirkungen(list), 0);
}

TEST_F(LoadModelTest, ItemWalkFlagsChooseSumPermanentSplitAndOwnItems) {
  Einwirkung* g = Action(0, 1, 1, "G");
  Einwirkung* q = Action(1, 2, 2, "Q");
  Lastfall* lg = New_Lastfall(g, 98, 1, 1, "g", 1, nullptr, nullptr);
  Lastfall* lq = New_Lastfall(q, 0, 2, 2, "q", 1, nullptr, nullptr);
  // Just addresses to tell the items apart. The items use ops code 1, which has no operations, so
  // nothing tries to free these locals.
  int data[6];
  Lastfall_Item* ig = New_Load_Item(lg, 1, &data[0]);
  Lastfall_Item* iq = New_Load_Item(lq, 1, &data[1]);
  lq->split_einwirkung = Create_Einwirkung(1, 2, 1, 0, 0, "Teile", 1, nullptr);
  Lastfall* part = New_Lastfall(lq->split_einwirkung, 1, 1, 1, "Teil", 1, nullptr, nullptr);
  Lastfall_Item* ip = New_Load_Item(part, 1, &data[2]);
  list->summe = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 1, nullptr);
  Lastfall* ls = New_Lastfall(list->summe, 98, 0, 0, "S", 1, nullptr, nullptr);
  Lastfall_Item* is = New_Load_Item(ls, 1, &data[3]);

  // ITEMS_SUM puts the sum's item in the place of the permanent ig, and ITEMS_PERMANENT brings ig
  // back behind it. ITEMS_SPLIT alone visits just the parts; with ITEMS_OWN_WITH_SPLIT the own
  // items come too, the part ip ahead of iq, the item of the load case it was split from.
  const struct {
    int flags;
    std::vector<void*> expected;
  } cases[] = {
      {0, {ig, iq}},
      {ITEMS_SUM, {is, iq}},
      {ITEMS_SUM | ITEMS_PERMANENT, {is, ig, iq}},
      {ITEMS_SPLIT, {ip}},
      {ITEMS_SPLIT | ITEMS_OWN_WITH_SPLIT, {ig, ip, iq}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Visit_Log log{{}, {}, 1, 0};
    For_Each_Load_Item(list, Log_Visit, &log, c.flags);
    EXPECT_EQ(log.objects, c.expected);
  }
  Visit_Log sum{{}, {}, 1, 0};
  For_Each_Load_Item(list, Log_Visit, &sum, ITEMS_SUM);
  // The sum action is not an entry of the list, so it reports -1 as its action position. The last
  // visit, iq, has the regular position of action 1, load case 0.
  EXPECT_EQ(sum.positions.front(), std::make_pair(-1, 0));  // the sum action
  EXPECT_EQ(sum.positions.back(), std::make_pair(1, 0));

  // Removal by source, then all; the items are data-less records here.
  EXPECT_EQ(Remove_Load_Items_Of_Lastfall(list, lg, 0), 1);
  EXPECT_EQ(Count_Load_Items(lg), 0);
  EXPECT_EQ(Count_Load_Items(lq), 1);
  EXPECT_EQ(Remove_Load_Items_Of_Einwirkung(list, q, 0), -1);  // the last item walked went
  EXPECT_EQ(Count_Load_Items(lq), 0);
  EXPECT_EQ(Remove_All_Load_Items(list, ITEMS_SUM | ITEMS_SPLIT | ITEMS_OWN_WITH_SPLIT), -1);
  EXPECT_EQ(Count_Load_Items(ls), 0);
  EXPECT_EQ(Count_Load_Items(part), 0);
  Lastfall_Item* again = New_Load_Item(lg, 1, &data[4]);
  EXPECT_EQ(Remove_Load_Item(again), 1);
  EXPECT_EQ(Remove_Load_Item(nullptr), 0);
}

// ---- kinds ----

int hook_answer = 0;
int hook_context = -1;
int Kind_Hook(const Lastfallgruppe*, int context) {
  hook_context = context;
  return hook_answer;
}

TEST_F(LoadModelTest, KindsWithAndWithoutTheGroupKindHook) {
  Einwirkung* a = Action(1, 1, 1, "Q");
  struct Case {
    int group_type;  // -1: no group
    int own_type;
    int hook;        // -1: no hook
    int kind;        // Lastfall_Kind_In
    int group_kind;
  };
  // Without a group the own type is the kind, as with 31 and 56. In a group the own type gives
  // way: a group of type 30 makes its member 56. A hook's answer replaces the group type, so a
  // type 1 group answered 30 gives 56, and a type 30 group answered 1 gives 1.
  const Case cases[] = {
      {-1, 31, -1, 31, 0}, {30, 1, -1, 56, 30}, {0, 1, -1, 0, 1},    {1000, 98, -1, 1, 1},
      {1, 98, 30, 56, 30}, {1, 98, 0, 1, 0},    {30, 1, 1, 1, 1},     {-1, 56, 30, 56, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group_type << " " << c.own_type << " " << c.hook);
    Lastfallgruppe* g =
        c.group_type < 0 ? nullptr : New_Lastfallgruppe(a, c.group_type, 0, 1, 1, "g", 1, nullptr, nullptr);
    Lastfall* lf = New_Lastfall(a, c.own_type, 1, 1, "l", 1, nullptr, g);
    Set_Group_Kind_Hook(c.hook < 0 ? nullptr : Kind_Hook);
    hook_answer = c.hook;
    EXPECT_EQ(Lastfall_Kind_In(lf, 77), c.kind);
    if (g) {
      EXPECT_EQ(Group_Kind(g), c.group_kind);
      if (c.hook >= 0) {
        // Lastfall_Kind_In has just left 77 here, so a 0 shows that Group_Kind asked the hook
        // again itself.
        EXPECT_EQ(hook_context, 0);  // Group_Kind has no context to hand on
      }
    }
    Set_Group_Kind_Hook(nullptr);
    // The load case goes first because it points to the group through gruppe.
    Delete_Lastfall(list, lf);
    if (g) Delete_Lastfallgruppe(list, g);
  }
  // Lastfall_Kind never asks the hook.
  Lastfallgruppe* alt = New_Lastfallgruppe(a, 30, 0, 1, 1, "alt", 1, nullptr, nullptr);
  Lastfall* member = New_Lastfall(a, 1, 1, 1, "m", 1, nullptr, alt);
  Set_Group_Kind_Hook(Kind_Hook);
  hook_answer = 1;
  EXPECT_EQ(Lastfall_Kind(member), 56);
  EXPECT_EQ(Lastfall_Kind_In(member, 5), 1);
  EXPECT_EQ(hook_context, 5);
  EXPECT_EQ(Get_Group_Kind_Hook(), Kind_Hook);
  // Setting a hook answers the one it replaces, so a caller can put it back later.
  EXPECT_EQ(Set_Group_Kind_Hook(nullptr), Kind_Hook);
}

TEST_F(LoadModelTest, ParentGroupKind) {
  Einwirkung* a = Action(1, 1, 1, "Q");
  Lastfallgruppe* alt = New_Lastfallgruppe(a, 30, 0, 1, 1, "alt", 1, nullptr, nullptr);
  Lastfallgruppe* split = New_Lastfallgruppe(a, 0, 0, 2, 2, "split", 1, nullptr, nullptr);
  Lastfallgruppe* in_alt = New_Lastfallgruppe(a, 1, 0, 3, 3, "a", 1, nullptr, alt);
  Lastfallgruppe* in_split = New_Lastfallgruppe(a, 1, 0, 4, 4, "b", 1, nullptr, split);
  EXPECT_EQ(Parent_Group_Kind(alt), 1);  // no parent
  EXPECT_EQ(Parent_Group_Kind(in_alt), 56);
  EXPECT_EQ(Parent_Group_Kind(in_split), 1);  // without the hook a split parent counts as additive
  Set_Group_Kind_Hook(Kind_Hook);
  // Pairs of the hook's answer and the kind expected for the parent: 30 turns into 56 and 1000
  // into 1, while 0 stays 0.
  const int answers[][2] = {{0, 0}, {30, 56}, {1000, 1}};
  for (const auto& x : answers) {
    hook_answer = x[0];
    EXPECT_EQ(Parent_Group_Kind(in_split), x[1]);
  }
}

TEST_F(LoadModelTest, ActionTypeCodeOfTheLoadCasesGroup) {
  Einwirkung* a = Action(1, 1, 1, "Q");
  struct {
    // For a group of type 1000 the code is moved up by 101, so 12 gives 113 and 0 gives 101. The
    // other group types hand on their code unchanged.
    int group_type, type_code, expected;
  } const cases[] = {{1000, 12, 113}, {1000, 0, 101}, {1, 12, 12}, {30, 4, 4}};
  for (const auto& c : cases) {
    Lastfallgruppe* g = New_Lastfallgruppe(a, c.group_type, c.type_code, 1, 1, "g", 1, nullptr, nullptr);
    Lastfall* lf = New_Lastfall(a, 1, 1, 1, "l", 1, nullptr, g);
    EXPECT_EQ(Get_Nachweis_Type_Code(nullptr, lf), c.expected);
  }
  EXPECT_EQ(Get_Nachweis_Type_Code(nullptr, New_Lastfall(a, 1, 1, 1, "l", 1, nullptr, nullptr)), -1);
  EXPECT_EQ(Get_Nachweis_Type_Code(nullptr, nullptr), -1);
}

TEST(LoadModel, ImperfectionNumberingAtItsThreshold) {
  // Numbers and indices of imperfections start just above 50000, which is itself still an ordinary
  // value. 50003 gives number 3 and 50004 gives index 4; an ordinary record answers -1 for both.
  const struct {
    int number, index, is, nummer, idx;
  } cases[] = {{50000, 50000, 0, -1, -1}, {50001, 50004, 1, 1, 4}, {50003, 50001, 1, 3, 1}, {7, 7, 0, -1, -1}};
  for (const auto& c : cases) {
    QMUParam_Record r{1, c.number, c.index, nullptr, nullptr};
    EXPECT_EQ(Is_Imperfektion(&r), c.is) << c.number;
    EXPECT_EQ(Imperfektion_Nummer(&r), c.nummer) << c.number;
    EXPECT_EQ(Imperfektion_Index(&r), c.idx) << c.number;
  }
  EXPECT_EQ(Is_Imperfektion(nullptr), 0);
  EXPECT_EQ(Imperfektion_Id_Of(3), 50003);
  EXPECT_EQ(Imperfektion_Value_Of(0), 50000);
  QMUParam_Record plain{0, 0, 0, nullptr, nullptr};
  EXPECT_EQ(Check_Index_Set(&plain), -1);
  plain.value = 4;
  // Bits above the low four are there to be masked off: 0x1F leaves 0xF.
  plain.type = 0x1F;
  EXPECT_EQ(Check_Index_Set(&plain), 1);
  EXPECT_EQ(Check_Index_Set(nullptr), -1);
  EXPECT_EQ(Header_Kind_Bits(&plain), 0xF);
}

// ---- tidying ----

TEST_F(LoadModelTest, TidyKeepsOrDropsEmptyObjectsAndSortsByNumber) {
  for (int flags : {0, 3}) {
    SCOPED_TRACE(flags);
    // Each round needs an untouched list, because tidying reorders entries and, with flags 3,
    // frees some. The new one is stored in the fixture, so TearDown frees the last.
    Free_Einwirkungsgruppe(list);
    list = Create_Einwirkungsgruppe();
    Einwirkung* empty = Action(1, 9, 9, "leer");
    Einwirkung* q = Action(1, 2, 2, "Q");
    Action(0, 1, 1, "G");
    New_Lastfall(empty, 1, 1, 1, "ohne Lasten", 1, nullptr, nullptr);
    Lastfall* l5 = New_Lastfall(q, 1, 5, 5, "mit Last", 1, nullptr, nullptr);
    Lastfall* l3 = New_Lastfall(q, 1, 3, 3, "ohne Lasten", 1, nullptr, nullptr);
    int data = 0;
    Lastfall_Item* kept = New_Load_Item(l5, 1, &data);
    New_Load_Item(l5, 1, nullptr);  // no data: always removed
    kept->lastfall = nullptr;       // tidying points it back
    Ptr_Array_Insert(&list->einwirkungen, 0, nullptr);
    // The link to the owner is cut on purpose. With flags 0 the load case survives, and tidying
    // must have set it to q again.
    l3->owner = nullptr;

    EXPECT_EQ(Tidy_Einwirkungsgruppe(list, flags), 4);
    EXPECT_EQ(Count_Load_Items(l5), 1);
    EXPECT_EQ(kept->lastfall, l5);
    if (flags == 0) {
      ASSERT_EQ(Count_Einwirkungen(list), 3);
      EXPECT_EQ(Get_Einwirkung(list, 0)->header.id, 1);
      EXPECT_EQ(Get_Einwirkung(list, 2), empty);
      EXPECT_EQ(Get_Lastfall(q, 0), l3);  // 3 before 5
      EXPECT_EQ(l3->owner, q);
    } else {
      ASSERT_EQ(Count_Einwirkungen(list), 1);  // "G" had no load case, "leer" lost its only one
      EXPECT_EQ(Get_Einwirkung(list, 0), q);
      // l3 has no items and was dropped, so l5 is the one left. The pointers l3 and empty must not
      // be used in this branch.
      EXPECT_EQ(Count_Lastfaelle(q), 1);
    }
  }
  EXPECT_EQ(Tidy_Einwirkungsgruppe(nullptr, 0), -1);
  EXPECT_EQ(Tidy_Einwirkung(nullptr, 0), -1);
  EXPECT_EQ(Tidy_Lastfall(nullptr), -1);
}

// ---- sum load case ----

TEST_F(LoadModelTest, SumLoadCaseCollectsThePermanentLoads) {
  Einwirkung* g = Action(0, 1, 1, "G");
  Einwirkung* q = Action(1, 2, 2, "Q");
  Lastfall* plain = New_Lastfall(g, 98, 1, 1, "Eigengewicht", 1, nullptr, nullptr);
  // Has ops code 7 so that the sum's copy of it can be recognised by its operations further down.
  Lastfall* alone = New_Lastfall(g, 31, 2, 2, "Alternative", 7, nullptr, nullptr);
  Lastfallgruppe* alt = New_Lastfallgruppe(g, 30, 0, 1, 1, "Ordner", 1, nullptr, nullptr);
  Lastfall* member = New_Lastfall(g, 1, 3, 3, "im Ordner", 1, nullptr, alt);
  Lastfall* variable = New_Lastfall(q, 1, 4, 4, "Verkehr", 1, nullptr, nullptr);
  int d[4];
  Lastfall_Item* i_plain = New_Load_Item(plain, 1, &d[0]);
  Lastfall_Item* i_alone = New_Load_Item(alone, 1, &d[1]);
  Lastfall_Item* i_member = New_Load_Item(member, 1, &d[2]);
  New_Load_Item(variable, 1, &d[3]);

  // Without add_load there is no sum.
  EXPECT_EQ(Create_Sum_Lastfall(list), 0);
  EXPECT_EQ(list->summe, nullptr);

  summing = true;
  ASSERT_EQ(Create_Sum_Lastfall(list), 1);
  Einwirkung* sum = list->summe;
  ASSERT_NE(sum, nullptr);
  EXPECT_STREQ(sum->header.name, "Summe ständige Lasten");
  ASSERT_EQ(Count_Lastfaelle(sum), 3);
  // The ungrouped load case of type 98 is collected in "S". The type 31 case and the member of the
  // type 30 group each get a load case of their own behind it, since alternatives cannot be added
  // together.
  Lastfall* s = Get_Lastfall(sum, 0);
  EXPECT_STREQ(s->header.name, "S");
  EXPECT_EQ(s->header.type, 98);
  EXPECT_EQ(s->type_ops, nullptr);
  EXPECT_EQ(Get_Lastfall(sum, 1)->header.type, 31);
  EXPECT_EQ(Get_Lastfall(sum, 1)->header.id, 2);
  EXPECT_EQ(Get_Lastfall(sum, 1)->type_ops, &kCounted);  // the type id 7 of its own operations
  EXPECT_EQ(Get_Lastfall(sum, 2)->header.type, 56);
  // One call for each permanent item, in list order and with its own target. The item of the
  // variable load case must not appear.
  const decltype(added) expected = {{i_plain, s}, {i_alone, Get_Lastfall(sum, 1)}, {i_member, Get_Lastfall(sum, 2)}};
  EXPECT_EQ(added, expected);

  // A refused load ends it without a sum.
  add_answer = 0;
  // The sum built by the earlier call is gone as well, so a failed attempt leaves no outdated sum
  // behind.
  EXPECT_EQ(Create_Sum_Lastfall(list), 0);
  EXPECT_EQ(list->summe, nullptr);
}

TEST_F(LoadModelTest, SumLoadCaseNeedsAPermanentLoadCase) {
  summing = true;
  // The permanent action has no load case, and the load case below belongs to a variable action,
  // so there is nothing to sum even though adding is possible.
  Action(0, 1, 1, "G");
  New_Lastfall(Action(1, 2, 2, "Q"), 1, 1, 1, "q", 1, nullptr, nullptr);
  EXPECT_EQ(Create_Sum_Lastfall(list), 0);
  EXPECT_EQ(list->summe, nullptr);
}

// ---- constructors ----

TEST_F(LoadModelTest, ConstructorsTakeOrMakeUserData) {
  int given = 3;
  Einwirkung* made = Create_Einwirkung(1, 2, 1, 4, 5, "Wind", 7, nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(created, 1);
  // This 7 is the value Make_Data stores; that the ops code is 7 too is a coincidence.
  EXPECT_EQ(*static_cast<int*>(made->user_data), 7);
  EXPECT_EQ(made->flags, EINWIRKUNG_GROUPS_STORED);
  EXPECT_EQ(made->duration, 0);
  EXPECT_EQ(made->header.id, 4);
  EXPECT_EQ(made->header.value, 5);
  Einwirkung* taken = Create_Einwirkung(1, 2, 1, 4, 5, "Wind", 7, &given);
  EXPECT_EQ(taken->user_data, &given);
  EXPECT_EQ(created, 1);  // create not called
  taken->type_ops = nullptr;  // the given data is not the library's to free
  Free_Einwirkung(taken);
  Free_Einwirkung(made);
  EXPECT_EQ(destroyed, 1);

  Lastfall* lf = Create_Lastfall(30, 1, 2, "Fall", 7, nullptr, nullptr, nullptr);
  EXPECT_EQ(lf->values_kind, 0);
  Lastfallgruppe* g = Create_Lastfallgruppe(1000, 12, 1, 1, "Ordner", 7, nullptr, nullptr, nullptr);
  EXPECT_EQ(g->type_code, 12);
  Free_Lastfall(lf);
  Free_Lastfallgruppe(g);
  // One from the action above, plus one each for the load case and the group.
  EXPECT_EQ(destroyed, 3);
}

TEST_F(LoadModelTest, FailedConstructionLeavesNothingBehind) {
  create_fails = true;
  EXPECT_EQ(Create_Einwirkung(1, 2, 1, 1, 1, "E", 7, nullptr), nullptr);
  EXPECT_EQ(Create_Lastfallgruppe(1, 0, 1, 1, "G", 7, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(Create_Lastfall(1, 1, 1, "L", 7, nullptr, nullptr, nullptr), nullptr);
  create_fails = false;
  // Appending to a missing owner fails: the new object and its data go.
  EXPECT_EQ(New_Einwirkung(nullptr, 1, 2, 1, 1, 1, "E", 7, nullptr), nullptr);
  EXPECT_EQ(New_Lastfallgruppe(nullptr, 1, 0, 1, 1, "G", 7, nullptr, nullptr), nullptr);
  EXPECT_EQ(New_Lastfall(nullptr, 1, 1, 1, "L", 7, nullptr, nullptr), nullptr);
  // The item takes over the data even when it cannot be made, so the caller must not delete it
  // afterwards.
  EXPECT_EQ(New_Load_Item(nullptr, 7, new int(1)), nullptr);
  EXPECT_EQ(created, 3);
  // Three objects made through Make_Data, plus the int passed in directly, which was never counted
  // as created. The next line evens out the counts for TearDown.
  EXPECT_EQ(destroyed, 4);  // the item's data too
  destroyed = created;
}

TEST_F(LoadModelTest, FreeingAListFreesEverythingItOwns) {
  Einwirkung* a = New_Einwirkung(list, 1, 2, 1, 1, 1, "Q", 7, nullptr);
  New_Lastfallgruppe(a, 1, 0, 1, 1, "g", 7, nullptr, nullptr);
  Lastfall* lf = New_Lastfall(a, 1, 1, 1, "l", 7, nullptr, nullptr);
  New_Load_Item(lf, 7, new int(2));
  lf->split_einwirkung = Create_Einwirkung(1, 2, 1, 0, 0, "Teile", 7, nullptr);
  QMUParam_Values set{};
  QMUParam_Values_Resize(&set, 2, 1, 0);
  EXPECT_EQ(Set_Lastfall_Values(lf, 2, &set), 1);
  // The local set is still this test's to free after it was handed to the load case.
  QMUParam_Values_Free(&set);
  list->summe = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 7, nullptr);
  // The action, the group, the load case, the split action and the sum each made their data. The
  // item's int was passed in, so it shows up just among the six destroyed.
  EXPECT_EQ(created, 5);
  Free_Einwirkungsgruppe(list);
  list = nullptr;
  EXPECT_EQ(destroyed, 6);  // the item's data as well
  created = destroyed;
}

TEST_F(LoadModelTest, DeletionAndSplitRebuild) {
  Einwirkung* a = Action(1, 1, 1, "Q");
  Einwirkung* b = Action(1, 2, 2, "W");
  Lastfallgruppe* g = New_Lastfallgruppe(b, 0, 0, 1, 1, "split", 1, nullptr, nullptr);
  Lastfall* lf = New_Lastfall(b, 1, 1, 1, "l", 7, nullptr, g);
  EXPECT_EQ(Rebuild_Lastfall_Split(lf), 1);  // the group makes it a split case
  EXPECT_EQ(split_calls, 1);
  // Out of the group, the load case's own type 1 decides. The rebuild still answers 1, but Split
  // is not called again.
  lf->gruppe = nullptr;
  EXPECT_EQ(Rebuild_Lastfall_Split(lf), 1);  // type 1: nothing to build
  EXPECT_EQ(split_calls, 1);

  EXPECT_EQ(Delete_Lastfall(list, lf), 1);
  EXPECT_EQ(Delete_Lastfall(list, lf), 0);
  EXPECT_EQ(Delete_Lastfallgruppe(list, g), 1);
  EXPECT_EQ(Count_Lastfallgruppen(b), 0);
  EXPECT_EQ(Delete_Einwirkung(list, a), 1);
  EXPECT_EQ(Delete_Einwirkung(nullptr, b), 0);
  EXPECT_EQ(Get_Einwirkung(list, 0), b);
}

TEST(LoadModel, ResolversDefaultsAndWriteTable) {
  EXPECT_EQ(Default_Einwirkung_Type(1), nullptr);
  const Load_Type_Resolvers* defaults = Get_Default_Type_Resolvers();
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->lastfall, Default_Lastfall_Type);
  Set_Default_Type_Resolvers(&kResolvers);
  EXPECT_EQ(Get_Default_Type_Resolvers(), &kResolvers);
  // Null brings the built-in defaults back. This has to happen before the partial record is tried,
  // because with kResolvers as the defaults code 7 would find kCounted and type_ops would not be
  // null.
  Set_Default_Type_Resolvers(nullptr);
  EXPECT_EQ(Get_Default_Type_Resolvers()->item, Default_Item_Type);
  EXPECT_EQ(Set_Load_Write_Resolvers(&kResolvers), nullptr);
  EXPECT_EQ(Set_Load_Write_Resolvers(nullptr), &kResolvers);
  // A resolver record with empty slots falls back to the defaults.
  const Load_Type_Resolvers partial = {nullptr, nullptr, Code7_Ops, nullptr};
  const Load_Type_Resolvers* old = Set_Load_Type_Resolvers(&partial);
  Einwirkung* a = Create_Einwirkung(1, 2, 1, 1, 1, "E", 7, nullptr);
  EXPECT_EQ(a->type_ops, nullptr);
  Free_Einwirkung(a);
  // The partial record is a local, so the global pointer must be moved off it before the test
  // returns.
  Set_Load_Type_Resolvers(old);
}

}  // namespace
