/*
 * Builds the frame's view from its file record, reads and writes its result sets as text and as
 * cache, and answers queries for system values and component lists. A text set is read in a fixed
 * order: name, the base's part, node table, station records, then beam records. The records are
 * then sorted by beam number, and each beam is handed pointers into the sorted arrays. These
 * pointers hold only while the arrays are neither sorted again nor reallocated. Text errors show
 * in the stream's state and a printed line, cache errors in the shared flag toolkit::binStreamOk.
 */
#include "kestravo/feview/frame_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/layer.h"
#include "kestravo/geometry/text_records.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"

namespace feview {

// The frame family's prototypes and descriptors, all in this one module so
// that they are made, and linked at the head of the class list, in this
// order whatever order the linker gives the modules' initialisers.
GEOMETRY_REGISTER_CLASS(ROFA2DNode, 615);
GEOMETRY_REGISTER_CLASS(ROFA2DConstraintNode, 616);
GEOMETRY_REGISTER_CLASS(ROFA2DBeamVertex, 614);
GEOMETRY_REGISTER_CLASS(ROFA2DBeamEdge, 613);
GEOMETRY_REGISTER_CLASS(ROFA2DBeam, 612);
GEOMETRY_REGISTER_CLASS(ROFA2DBeamGroup, 617);
GEOMETRY_REGISTER_CLASS(ROFA2DBeamFreeGroup, 618);
GEOMETRY_REGISTER_CLASS(ROFA2DView, 611);

// Null until set from outside. It runs on every activate call, so an installer must bear being
// called more than once.
AppHooksInstaller appHooksInstaller = nullptr;

// ---- component lists ----

namespace {

// Extreme values have codes of their own, a fixed offset above the plain code, so a list can ask
// for the smallest 200 and the largest 200 side by side.
constexpr int32_t mn(int32_t code) { return code + componentMinimum; }
constexpr int32_t mx(int32_t code) { return code + componentMaximum; }
// Marks a group without a second code. The table makes no key for it, so looking up this value
// finds nothing.
constexpr uint32_t noAlias = 0xFFFFFFFFu;

// A component group: its code, a second code with the same list, and the
// elementary components in display order.
struct ComponentGroup {
  // Codes and aliases share one key space. A number used twice, in either column, would leave it
  // open which list a lookup returns.
  uint32_t code, alias;
  std::initializer_list<int32_t> members;
};

// The support-reaction groups answer under the codes 0 to 5 too.
const ComponentGroup componentGroups[] = {
    {0, 0x8066, {103, 104, 105}},
    {1, 0x8067, {103, 104}},
    {2, 0x8068, {105}},
    {3, 0x806C, {103, 104, 105, 109, 110, 111}},
    {4, 0x806D, {103, 104, 109, 110}},
    {5, 0x806E, {105, 111}},
    {0x8064, noAlias, {100, 101, 102}},
    {0x8065, noAlias, {100, 101}},
    {0x8069, noAlias, {103, 104, 105, 100, 101, 102}},
    {0x806A, noAlias, {100, 101, 102, 106, 107, 108}},
    {0x806B, noAlias, {100, 101, 106, 107}},
    {0x806F, noAlias, {103, 104, 105, 100, 101, 102, 109, 110, 111, 106, 107, 108}},
    {0x80C8, noAlias, {200, 201, 202}},
    {0x80C9, noAlias, {201}},
    {0x80CA, noAlias, {203, 204, 205}},
    {0x80CB, noAlias, {203, 204}},
    {0x80CC, noAlias, {205}},
    {0x80CD, noAlias, {239}},
    {0x80D0, noAlias, {mn(200), mn(201), mn(202), mx(200), mx(201), mx(202)}},
    {0x80D1, noAlias, {mn(203), mn(204), mn(205), mx(203), mx(204), mx(205)}},
    {0x80D2, noAlias, {mn(239), mx(239)}},
    {0x80D3, noAlias, {200, 201, 202}},
    {0x80D4, noAlias, {201}},
    {0x80D5, noAlias, {203, 204, 205}},
    {0x80D6, noAlias, {203, 204}},
    {0x80D7, noAlias, {205}},
    {0x80D8, noAlias, {240}},
    {0x80D9, noAlias, {207}},
    {0x80DA, noAlias, {313, 314, 311, 312, 308, 309, 310}},
    {0x80DB, noAlias, {315, 316, 313, 314, 311, 312, 308, 309, 310, 319}},
    {0x80DC, noAlias, {204, 321, 322, 320, 319}},
    {0x80DD, noAlias, {308, 309, 310, 319}},
    {0x80DE, noAlias, {308, 309}},
    {0x80DF, noAlias, {310}},
    {0x80E0, noAlias, {319}},
    {0x80E1, noAlias, {315}},
    {0x80E2, noAlias, {320, 321, 322, 323, 319}},
    {0x80E3, 0x80E6, {315, 316, 313, 314, 311, 312, 308, 309, 310}},
    {0x80E4, noAlias, {308, 309, 319, 320, 323}},
    {0x80E5, noAlias, {308, 309, 315, 316}},
    {0x80E7, noAlias, {308, 309, 317, 318, 321, 322, 323}},
    {0x80E8, noAlias, {308, 309, 318, 321, 315, 319, 322, 316, 320, 317, shearFatigueCode, 323}},
    {0x80E9, noAlias, {308, 309, 315, 316, 317, 323}},
    {0x80EA, noAlias, {365, 363, 367, 366, 371, 368, 369, 370, 364}},
    {0x80EB, noAlias, {365, 363, 367}},
    {0x80EC, noAlias, {368, 369, 370, 364}},
    {0x80ED, noAlias, {364}},
    {0x80EE, noAlias, {397, 395, 398, 399, 396}},
    {0x80EF, noAlias, {397, 395}},
    {0x80F0, noAlias, {396}},
    {0x80F1, noAlias, {mn(200), mn(201), mn(202), mx(200), mx(201), mx(202)}},
    {0x80F2, noAlias, {mn(203), mn(204), mn(205), mx(203), mx(204), mx(205)}},
    {0x80F3, noAlias, {mn(240), mx(240)}},
    {0x80F4, noAlias, {mn(207), mx(207)}},
    {0x80F5, noAlias, {mx(364)}},
    {0x80F6, noAlias, {mx(396)}},
    {0x80F7, noAlias, {mx(308), mx(309), mx(310), mx(319)}},
    {0x80F8, noAlias, {mx(308), mx(309), mx(310)}},
    {0x80F9, noAlias, {mx(308), mx(309)}},
    {0x80FA, noAlias, {mx(310)}},
    {0x80FB, noAlias, {mx(319)}},
    {0x80FC, noAlias, {200, 201, 202, 208, 209, 210}},
    {0x80FD, noAlias, {201, 209}},
    {0x80FE, noAlias, {203, 204, 205, 211, 212, 213}},
    {0x80FF, noAlias, {203, 204, 211, 212}},
    {0x8100, noAlias, {205, 213}},
    {0x8101, noAlias, {241, 242}},
    {0x8102, noAlias, {207, 215}},
    {0x8103, noAlias, {329, 330, 327, 328, 324, 325, 326}},
    {0x8104, noAlias, {331, 332, 329, 330, 327, 328, 324, 325, 326, 335}},
    {0x8105, noAlias, {337, 338, 336, 335}},
    {0x8106, noAlias, {324, 325, 326, 335}},
    {0x8107, noAlias, {324, 325}},
    {0x8108, noAlias, {326}},
    {0x8109, noAlias, {335}},
    {0x810A, noAlias, {331, 332}},
    {0x810B, noAlias, {336, 337, 338, 339, 335}},
    {0x810C, 0x810F, {331, 332, 329, 330, 327, 328, 324, 325, 326}},
    {0x810D, noAlias, {324, 325, 335, 336, 339}},
    {0x810E, noAlias, {324, 325, 331, 332}},
    {0x8110, noAlias, {324, 325, 333, 334, 337, 338, 339}},
    {0x8111, noAlias, {324, 325, 334, 337, 331, 335, 338, 332, 336, 333, shearFatigueCode, 339}},
    {0x8112, noAlias, {324, 325, 331, 334, 332, 335, 333, 339}},
    {0x8113, noAlias, {379, 377, 381, 380, 374, 382, 383, 384, 378}},
    {0x8114, noAlias, {379, 377, 381}},
    {0x8115, noAlias, {382, 383, 384, 378}},
    {0x8116, noAlias, {378}},
    {0x8117, noAlias, {408, 406, 409, 410, 407}},
    {0x8118, noAlias, {408, 406}},
    {0x8119, noAlias, {407}},
    {0x811A, noAlias, {mn(200), mn(201), mn(202), mx(208), mx(209), mx(210)}},
    {0x811B, noAlias, {mn(203), mn(204), mn(205), mx(211), mx(212), mx(213)}},
    {0x811C, noAlias, {mn(241), mx(242)}},
    {0x811D, noAlias, {mn(207), mx(215)}},
    {0x811E, noAlias, {mx(378)}},
    {0x811F, noAlias, {mx(407)}},
    {0x8120, noAlias, {mx(324), mx(325), mx(326), mx(335)}},
    {0x8121, noAlias, {mx(324), mx(325), mx(326)}},
    {0x8122, noAlias, {mx(324), mx(325)}},
    {0x8123, noAlias, {mx(326)}},
    {0x8124, noAlias, {mx(335)}},
    {0x8125, noAlias, {340, 341}},
    {0x8126, noAlias, {342, 343, 344, 345, 346}},
    {0x8127, noAlias, {342, 343}},
    {0x8128, noAlias, {344}},
    {0x8129, noAlias, {345}},
    {0x812A, noAlias, {352}},
    {0x812B, noAlias, {mx(342), mx(343), mx(344), mx(345)}},
    {0x812C, noAlias, {mx(342), mx(343)}},
    {0x812D, noAlias, {mx(344)}},
    {0x812E, noAlias, {mx(345)}},
    {0x812F, noAlias, {mx(352)}},
    {0x8138, noAlias, {mx(393)}},
    {0x8139, noAlias, {mn(395), mx(396), mx(397)}},
    {0x813A, noAlias, {mx(398), mx(399), mx(400), mx(393)}},
    {0x813B, noAlias, {mn(394), mx(394), mx(395), mn(396), mx(396), mx(397)}},
    {0x813C, noAlias, {mn(396), mx(396), mn(394), mx(394), mx(395)}},
    {0x813D, noAlias, {393}},
    {0x813E, noAlias, {394, 395, 396, 397, 398, 399, 400, 393}},
    {0x813F, noAlias, {395, 396, 397}},
    {0x8140, noAlias, {398, 399, 400, 393}},
    {0x8141, noAlias, {394, 395, 396, 397, 393}},
    {0x8142, noAlias, {394, 395, 396, 397}},
    {0x8143, noAlias, {396, 394, 395, 393}},
    {0x8144, noAlias, {396, 394, 395}},
    {0x8145, noAlias, {mx(402)}},
    {0x8146, noAlias, {mn(404), mx(405), mx(406)}},
    {0x8147, noAlias, {mx(407), mx(408), mx(409), mx(402)}},
    {0x8148, noAlias, {mn(403), mx(404), mx(405), mn(406), mx(407), mx(408)}},
    {0x8149, noAlias, {mn(406), mx(406), mn(403), mx(404), mx(405)}},
    {0x814A, noAlias, {402}},
    {0x814B, noAlias, {403, 404, 405, 406, 407, 408, 409, 402}},
    {0x814C, noAlias, {404, 405, 406}},
    {0x814D, noAlias, {407, 408, 409, 402}},
    {0x814E, noAlias, {403, 404, 405, 406, 407, 408, 402}},
    {0x814F, noAlias, {403, 404, 405, 406, 407, 408}},
    {0x8150, noAlias, {406, 403, 404, 405, 402}},
    {0x8151, noAlias, {406, 403, 404, 405}},
    {0x8152,
     noAlias,
     {mn(394), mx(394), mx(395), mn(396), mx(396), mx(397), mn(400), mx(400), mn(398), mx(398), mx(399)}},
    {0x8153, noAlias, {394, 395, 396, 397, 400, 398, 399, 393}},
    {0x8154, noAlias, {394, 395, 396, 397, 400, 398, 399}},
    {0x8155,
     noAlias,
     {mn(403), mx(404), mx(405), mn(406), mx(407), mx(408), mn(412), mx(412), mn(409), mx(410), mx(411)}},
    {0x8156, noAlias, {403, 404, 405, 406, 407, 408, 412, 409, 410, 411, 402}},
    {0x8157, noAlias, {403, 404, 405, 406, 407, 408, 412, 409, 410, 411}},
    {0x8258, noAlias, {600, 601, 602}},
    {0x8259, noAlias, {600, 601}},
    {0x825A, noAlias, {600, 601, 602, 606, 607, 608}},
    {0x825B, noAlias, {600, 601, 606, 607}},
};

// The groups as records, built once, and the codes that name them sorted;
// a group's two codes name the same record.
class ComponentTable {
 public:
  // Turns each group into one list and one or two keys. The first group, {0, 0x8066, {103, 104,
  // 105}}, gives a list of length 3 and the keys 0 and 0x8066, both pointing to it.
  ComponentTable() {
    size_t total = 0;
    // The total is needed before the first insert: were codes_ to grow later, it would move its
    // storage and the lists made so far would point to freed memory.
    for (const ComponentGroup& g : componentGroups) total += g.members.size();
    codes_.reserve(total);
    lists_.reserve(std::size(componentGroups));
    for (const ComponentGroup& g : componentGroups) {
      // Taken before the insert, so it is the index at which this group's members begin.
      const size_t first = codes_.size();
      codes_.insert(codes_.end(), g.members.begin(), g.members.end());
      lists_.push_back({codes_.data() + first, int32_t(g.members.size())});
      keys_.push_back({g.code, &lists_.back()});
      if (g.alias != noAlias) keys_.push_back({g.alias, &lists_.back()});
    }
    // Groups need not be written in order of their codes, and the aliases fall in between, but
    // find searches by halving and needs sorted keys.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.code < b.code; });
  }
  const geometry::ComponentIdList* find(uint32_t code) const {
    // Gives the first key not below the code, which may be the end or a larger key. The test for
    // equality then turns an unknown code into null.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), code, [](const Key& k, uint32_t c) { return k.code < c; });
    return it != keys_.end() && it->code == code ? it->list : nullptr;
  }

 private:
  struct Key {
    uint32_t code;
    const geometry::ComponentIdList* list;
  };
  std::vector<int32_t> codes_;  // reserved whole: the lists point into it
  std::vector<geometry::ComponentIdList> lists_;  // reserved whole: the keys point into it
  // Ascending by code once the constructor is done. A copied table would have keys and lists
  // pointing into the original, so the object has to stay the one it was built as.
  std::vector<Key> keys_;
};

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer. An unknown code gives null.
const geometry::ComponentIdList* frameComponentList(uint32_t code) {
  static const ComponentTable table;
  return table.find(code);
}

// ---- record arrays ----

BeamRecordArray::BeamRecordArray(const BeamRecordArray& other) {
  // Relies on the members starting as null and zero, because ensureCapacity compares with capacity
  // and may delete items. If there is no memory, no records are copied and no error is raised.
  if (other.count > 0 && ensureCapacity(other.count)) {
    std::copy(other.items, other.items + other.count, items);
    count = other.count;
  }
}

// Makes room for n records but does not preserve the old ones when it has to grow. With capacity
// 10, asking for 4 changes nothing, not even count, while asking for 20 drops the records and sets
// count to 0. The caller sets count once the new records are in.
bool BeamRecordArray::ensureCapacity(int32_t n) {
  // Also guards the cast to size_t below, where a negative n would become a huge size.
  if (n < 0 || n > resultRecordMax) return false;
  if (n <= capacity) return true;
  // Releasing first means old and new storage never exist together, and a failed allocation leaves
  // a consistent empty array.
  release();
  items = new (std::nothrow) BeamResultRecord[size_t(n)];
  if (!items) return false;
  capacity = n;
  return true;
}

// Ends the life of every pointer that find has given out, including those the beams hold in
// beamRecord and stations.
void BeamRecordArray::release() {
  delete[] items;
  items = nullptr;
  count = capacity = 0;
}

// Needs the records sorted by beam number. With the beam numbers 1, 2, 2, 5, a search for 2
// returns the second record with a run of 2, and a search for 3 returns null with a run of 0. Pass
// null for run when the length is not wanted.
BeamResultRecord* BeamRecordArray::find(int32_t beamNumber, int32_t* run) const {
  BeamResultRecord* end = items + count;
  BeamResultRecord* first = std::lower_bound(
      items, end, beamNumber, [](const BeamResultRecord& r, int32_t n) { return r.beamNumber < n; });
  BeamResultRecord* last = first;
  while (last != end && last->beamNumber == beamNumber) ++last;
  if (run) *run = int32_t(last - first);
  return last != first ? first : nullptr;
}

namespace {

// a before b in the order of value1, numbers before what is not a number.
bool beforeAscending(float a, float b) { return !std::isnan(a) && (std::isnan(b) || a < b); }
// Both orders put NaN last. A plain comparison would make NaN equal to everything, which is no
// valid order for std::sort. Descending, 3, NaN, 7 becomes 7, 3, NaN.
bool beforeDescending(float a, float b) { return !std::isnan(a) && (std::isnan(b) || a > b); }

}  // namespace

// The larger value1 comes first within a beam, so the record that find returns is the beam's
// largest one.
void sortBeamRecords(BeamResultRecord* records, int32_t count) {
  if (count < 2) return;
  std::sort(records, records + count, [](const BeamResultRecord& a, const BeamResultRecord& b) {
    return a.beamNumber != b.beamNumber ? a.beamNumber < b.beamNumber : beforeDescending(a.value1, b.value1);
  });
}

// Here value1 rises within a beam, so a beam's stations form one run in ascending order, with any
// NaN at its end.
void sortStationRecords(BeamResultRecord* records, int32_t count) {
  if (count < 2) return;
  std::sort(records, records + count, [](const BeamResultRecord& a, const BeamResultRecord& b) {
    return a.beamNumber != b.beamNumber ? a.beamNumber < b.beamNumber : beforeAscending(a.value1, b.value1);
  });
}

// ---- the world ----

namespace {

// The columns of the node table in a set of this category.
int32_t nodeTableColumns(int32_t category) {
  // The text reader and the cache reader both take the table's width from here, so a change
  // affects both forms, and caches already written with the old width would no longer match.
  switch (category) {
    case 2: case 3: case 4: case 11:
      return 6;
    case 7: case 15: case 21:
      return 12;
    default:
      return 0;
  }
}

// The check kinds whose category-11 sets carry the record arrays.
bool carriesRecords(int32_t checkKind) {
  // Only the text reader asks this. The cache holds both arrays for every set, with a count of 0
  // where there are no records.
  switch (checkKind) {
    case 7: case 8: case 9: case 12: case 13: case 24: case 25: case 37: case 38: case 39: case 125: case 998:
      return true;
    default:
      return false;
  }
}

bool validRowCount(int32_t n) { return n >= 0 && n <= resultRecordMax; }

// The numbers by which the result sets and the lists name the system's
// objects: the system itself and every node, beam group, beam and station
// have one of their own, 1 or more, and a beam's end nodes are nodes of the
// system. A number repeated, out of range or naming no node is a damaged
// file, whose results would print under another object.
bool objectNumbersSound(const geometry::GeoGroup& world) {
  // Numbers are unique within a family only: node 5 and beam 5 may exist together, because the
  // family is part of the key.
  enum Family { nodes, groups, beams, stations };
  std::set<std::pair<int, int32_t>> seen;
  // Fails for a missing object, for a number below 1 and for a number already seen in the same
  // family.
  const auto take = [&seen](Family family, const geometry::Geometric* object) {
    return object && object->number() >= 1 && seen.insert({family, object->number()}).second;
  };
  if (world.number() < 1) return false;
  std::vector<int32_t> endNodes;  // of the beams, checked once every node is known
  // A stack of its own replaces recursion, so deep nesting does not use up the call stack. The
  // order of the visit does not matter, since end nodes are checked last.
  std::vector<const geometry::Geometric*> pending{&world};
  while (!pending.empty()) {
    const geometry::Geometric* part = pending.back();
    pending.pop_back();
    if (part->isKindOf(ROFA2DNode::desc) && !take(nodes, part)) return false;
    if (part->isKindOf(ROFA2DBeamGroup::desc) && !take(groups, part)) return false;
    if (part->isKindOf(ROFA2DBeam::desc)) {
      const auto* beam = static_cast<const ROFA2DBeam*>(part);
      if (!take(beams, beam)) return false;
      endNodes.push_back(beam->startNodeNumber);
      endNodes.push_back(beam->endNodeNumber);
    }
    if (part->isKindOf(ROFA2DBeamEdge::desc)) {
      const auto* edge = static_cast<const ROFA2DBeamEdge*>(part);
      // Each edge must bring two station numbers of its own. Edges with stations 1, 2 and 3, 4
      // pass, while 1, 2 and 2, 3 are refused because 2 comes twice.
      if (!take(stations, edge->start) || !take(stations, edge->end)) return false;
    }
    // The cast is only there to call asGroup, and the result is held as const again, so the walk
    // changes nothing.
    if (const geometry::GeoGroup* group = const_cast<geometry::Geometric*>(part)->asGroup())
      for (int32_t i = 0; i < group->count(); ++i) pending.push_back(group->at(i));
  }
  // A system without beams passes here, as there are no end nodes to look up.
  return std::all_of(endNodes.begin(), endNodes.end(), [&seen](int32_t n) { return seen.count({nodes, n}) > 0; });
}

}  // namespace

// The copy gets record arrays with storage of their own, not the other view's pointers.
ROFA2DView::ROFA2DView(const ROFA2DView& other)
    : FEViewWorld(other),
      nodeRowCount(other.nodeRowCount),
      beamRecords(other.beamRecords),
      stationRecords(other.stationRecords),
      systemValuesKnown_(other.systemValuesKnown_) {
  std::memcpy(resultSetName, other.resultSetName, sizeof resultSetName);
  std::memcpy(systemValues, other.systemValues, sizeof systemValues);
  copyTablesFrom(other);
}

// The row count stands after the members in the record, so by the time it is read the whole system
// is there and its numbers can be checked. A refused system leaves a row count of 0 and a failed
// stream.
ROFA2DView::ROFA2DView(std::istream& in) : FEViewWorld(in) {
  in >> nodeRowCount;
  if (in.fail()) return;
  if (validRowCount(nodeRowCount) && objectNumbersSound(*this)) return;
  nodeRowCount = 0;
  reportReadError(in, true);
}

// A bad row count is reported by clearing the shared flag, since a stream buffer has no fail state
// of its own.
ROFA2DView::ROFA2DView(std::streambuf& in) : FEViewWorld(in) {
  toolkit::binReadLong(in, nodeRowCount);
  if (validRowCount(nodeRowCount)) return;
  nodeRowCount = 0;
  toolkit::binStreamOk = false;
}

// The row count must stay last, after the members, as the text constructor reads it last.
void ROFA2DView::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  storeMemberObjects(out, *this);
  out << nodeRowCount << '\n';
}

// Writes the part and the row count but, unlike the text form, does not call for the members to be
// stored.
void ROFA2DView::storeRecordBinary(std::streambuf& out) const {
  FEViewPartDesc::storeRecordBinary(out);
  toolkit::binWriteLong(out, nodeRowCount);
}

const char* ROFA2DView::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "2D-Stabwerk");
}

bool ROFA2DView::showInfo(int32_t mode, void* context) {
  return frameInfoTable ? frameInfoTable(*this, mode, context) : FEViewWorld::showInfo(mode, context);
}

// System codes ignore the variant and write the status without testing the pointer, so it must not
// be null. Code 709 is not a system code and goes to the base like the rest.
float ROFA2DView::value(int32_t* status, int32_t component, int32_t variant) const {
  const bool system = (component >= 700 && component <= 708) || (component >= 710 && component <= 712);
  if (!system) return FEViewWorld::value(status, component, variant);
  if (!systemValuesKnown_) {
    *status = geometry::geoNoValue;
    return 0;
  }
  *status = geometry::geoOk;
  // Codes 700 to 708 map to indices 0 to 8, so systemValues needs at least nine entries.
  if (component <= 708) return systemValues[component - 700];
  // 710: values 1 + 2, 711: 4 + 5, 712: 7 + 8.
  const int32_t first = 1 + 3 * (component - 710);
  return systemValues[first] + systemValues[first + 1];
}

geometry::Interval ROFA2DView::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  return shownValueRange(*this, status, component, variant);
}

geometry::IntervalList ROFA2DView::valueRanges(int32_t* status, const geometry::ComponentIdList* list,
                                               int32_t variant) const {
  return shownValueRanges(*this, status, list, variant);
}

geometry::IntegralResult ROFA2DView::integral(int32_t component, int32_t variant) const {
  return shownIntegral(*this, component, variant);
}

const geometry::ComponentIdList* ROFA2DView::componentList(uint32_t code) const { return frameComponentList(code); }

void ROFA2DView::activate() {
  if (appHooksInstaller) appHooksInstaller();
}

// The source must hold systemValueCount floats. Null changes nothing; anything else, zeros
// included, makes the values count as known.
void ROFA2DView::setSystemValues(const float* values) {
  if (!values) return;
  std::copy(values, values + systemValueCount, systemValues);
  systemValuesKnown_ = true;
}

void ROFA2DView::clearResults() {
  std::fill(std::begin(systemValues), std::end(systemValues), 0.0f);
  systemValuesKnown_ = false;
  // Only the counts go to 0. The storage stays for the next set, which can then often be read
  // without a new allocation; resetResults gives it back.
  beamRecords.count = stationRecords.count = 0;
}

void ROFA2DView::resetResults() {
  clearResults();
  beamRecords.release();
  stationRecords.release();
}

// Works on unsorted records, so it can run before they are attached. Empty arrays name no beam and
// pass.
bool ROFA2DView::recordsNameBeams() {
  std::vector<int32_t> beams;
  visitMembers(
      [](geometry::Geometric* member, void* data) {
        if (member->isKindOf(ROFA2DBeam::desc)) static_cast<std::vector<int32_t>*>(data)->push_back(member->number());
        return true;
      },
      &beams, true, true);
  // binary_search below needs the numbers sorted, and the walk delivers them in member order.
  std::sort(beams.begin(), beams.end());
  for (const BeamRecordArray* records : {&stationRecords, &beamRecords})
    for (int32_t i = 0; i < records->count; ++i)
      if (!std::binary_search(beams.begin(), beams.end(), records->items[i].beamNumber)) return false;
  return true;
}

// Must run after every change of the records, because sorting moves them and beams hold plain
// pointers. If one array is empty, the beams' pointers for that array are left as they are.
void ROFA2DView::sortAndAttachRecords() {
  sortBeamRecords(beamRecords.items, beamRecords.count);
  if (beamRecords.count == 0 && stationRecords.count == 0) return;
  sortStationRecords(stationRecords.items, stationRecords.count);
  visitMembers(
      [](geometry::Geometric* member, void* data) {
        if (!member->isKindOf(ROFA2DBeam::desc)) return true;
        const auto* world = static_cast<const ROFA2DView*>(data);
        auto* beam = static_cast<ROFA2DBeam*>(member);
        const int32_t key = beam->number();
        // A beam without a record gets null. One with several gets the first, which has the
        // largest value1 because of the sort above.
        if (world->beamRecords.count > 0) beam->beamRecord = world->beamRecords.find(key, nullptr);
        // The beam gets its first station and the length of the run, and reads the others from the
        // records that follow.
        if (world->stationRecords.count > 0) beam->stations = world->stationRecords.find(key, &beam->stationCount);
        return true;
      },
      this, true, true);
}

// Pass false for failStream when the stream has already failed, or when the text itself is not at
// fault.
void ROFA2DView::reportReadError(std::istream& in, bool failStream) const {
  std::printf("Lesefehler: %s %d\n", desc.name, FEViewPartDesc::number);
  // Flushed at once, so the message is not lost in the buffer if the program ends abruptly
  // afterwards.
  std::fflush(stdout);
  if (failStream) in.setstate(std::ios::failbit);
}

// ---- results in text ----

void ROFA2DView::writeResultsText(std::ostream& out) const {
  FEViewWorld::writeResultsText(out);
  writeTablesText(out);
  geometry::writeFloats(out, systemValues, systemValueCount, systemValueCount);
}

bool ROFA2DView::readRecordsText(std::istream& in, BeamRecordArray& records) {
  int32_t n = -1;
  in >> n;
  // Tested before any memory is requested, so a damaged count cannot lead to a huge allocation.
  if (in.fail() || n < 0 || n > resultRecordMax) {
    reportReadError(in, true);
    return false;
  }
  // The count is in range by now, so only a lack of memory can fail here, and for that the stream
  // is not marked as failed.
  if (!records.ensureCapacity(n)) {
    reportReadError(in, false);
    return false;
  }
  for (int32_t i = 0; i < n; ++i) {
    BeamResultRecord& r = records.items[i];
    in >> r.beamNumber >> r.value1 >> r.value2 >> r.value3;
    if (in.fail()) {
      reportReadError(in, false);
      return false;
    }
  }
  // Set only when every record has been read, so a list that breaks off is not counted with its
  // new records.
  records.count = n;
  return true;
}

void ROFA2DView::readResultsText(std::istream& in, const geometry::ResultReadContext* context) {
  resultSetName[0] = '\0';
  if (!geometry::readQuotedText(in, resultSetName, sizeof resultSetName)) {
    reportReadError(in, true);
    return;
  }
  // Comes after the name, so the old values are dropped only once a new set has really begun.
  clearResults();
  // The engine's text results carry no system values: the set's values are
  // the zeros it starts with.
  const float none[systemValueCount] = {};
  // Also marks the values as known: code 700 now gives 0 with geoOk, where clearResults alone
  // would leave geoNoValue.
  setSystemValues(none);
  FEViewWorld::readResultsText(in, context);
  if (in.fail()) {
    reportReadError(in, false);
    return;
  }
  if (!context) return;
  int32_t checkKind = 0, category = 0;
  // By the rule for these codes, 70011 is check kind 7, sub kind 0 and category 11: a node table
  // of 6 columns followed by both record arrays.
  splitResultSetCode(context->layerTypeNumber, &checkKind, nullptr, &category);
  readTable(0, in, nodeRowCount, nodeTableColumns(category), 0, 0, 0);
  if (in.fail()) {
    reportReadError(in, false);
    return;
  }
  if (category != 11 || !carriesRecords(checkKind)) return;
  // Stations come before beams in the text, as in the cache. If the stations fail, the beams are
  // not tried, since the reading position is no longer reliable.
  if (!readRecordsText(in, stationRecords) || !readRecordsText(in, beamRecords)) {
    // Both counts are dropped even if only one list failed, so half a set is never attached.
    stationRecords.count = beamRecords.count = 0;
    return;
  }
  // A record of a bar the system does not have (a damaged key) would be
  // shown for none, or dropped: the set is damaged.
  if (!recordsNameBeams()) {
    stationRecords.count = beamRecords.count = 0;
    reportReadError(in, true);
    return;
  }
  sortAndAttachRecords();
}

// ---- results in the cache ----

namespace {

void writeRecordsBinary(std::streambuf& out, const BeamRecordArray& records) {
  toolkit::binWriteLong(out, records.count);
  for (int32_t i = 0; i < records.count; ++i) {
    const BeamResultRecord& r = records.items[i];
    // Written field by field, so the struct's layout in memory does not enter the cache. Reading
    // must keep the same order.
    toolkit::binWriteLong(out, r.beamNumber);
    toolkit::binWriteFloat(out, r.value1);
    toolkit::binWriteFloat(out, r.value2);
    toolkit::binWriteFloat(out, r.value3);
  }
}

}  // namespace

bool ROFA2DView::readRecordsBinary(std::streambuf& in, BeamRecordArray& records) {
  int32_t n = -1;
  toolkit::binReadLong(in, n);
  // ensureCapacity also refuses a negative or too large count, and n starts at -1, so a count that
  // was never read is refused too.
  if (!toolkit::binStreamOk || !records.ensureCapacity(n)) {
    toolkit::binStreamOk = false;
    return false;
  }
  for (int32_t i = 0; i < n && toolkit::binStreamOk; ++i) {
    BeamResultRecord& r = records.items[i];
    toolkit::binReadLong(in, r.beamNumber);
    toolkit::binReadFloat(in, r.value1);
    toolkit::binReadFloat(in, r.value2);
    toolkit::binReadFloat(in, r.value3);
  }
  if (!toolkit::binStreamOk) return false;
  records.count = n;
  return true;
}

// The order here is the format: readResultsBinary has to read the same items in the same sequence.
void ROFA2DView::writeResultsBinary(std::streambuf& out) const {
  FEViewWorld::writeResultsBinary(out);
  writeTablesBinary(out);
  toolkit::binWriteFloats(out, systemValues, systemValueCount);
  // Without this flag, a set whose system values are all zero could not be told from one that has
  // none.
  toolkit::binWriteLong(out, systemValuesKnown_ ? 1 : 0);
  writeRecordsBinary(out, stationRecords);
  writeRecordsBinary(out, beamRecords);
}

void ROFA2DView::readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) {
  clearResults();
  FEViewWorld::readResultsBinary(in, context);
  // The category, and with it the width of the node table, comes from the context. Without it the
  // rest cannot be read, so this counts as a failure, while the text reader simply stops.
  if (!context) {
    toolkit::binStreamOk = false;
    return;
  }
  int32_t category = 0;
  splitResultSetCode(context->layerTypeNumber, nullptr, nullptr, &category);
  readTableBinary(0, in, nodeRowCount, nodeTableColumns(category), 0, 0);
  // Read into a local array first, so a cache that breaks off here leaves the cleared state:
  // zeros, marked as not known.
  float values[systemValueCount] = {};
  int32_t known = 0;
  toolkit::binReadFloats(in, values, systemValueCount);
  toolkit::binReadLong(in, known);
  if (!toolkit::binStreamOk) return;
  std::copy(values, values + systemValueCount, systemValues);
  systemValuesKnown_ = known != 0;
  if (!readRecordsBinary(in, stationRecords) || !readRecordsBinary(in, beamRecords)) {
    stationRecords.count = beamRecords.count = 0;
    return;
  }
  // The cache holds no pointers, so the beams have to be given theirs again after each read.
  sortAndAttachRecords();
}

// ---- the shell's selection worlds ----

const geometry::ComponentIdList* ROFA2DGroup::componentList(uint32_t code) const {
  // A selection has no lists of its own and asks the current system world, so the answer depends
  // on which system is loaded. Without one it is null.
  const FEViewWorld* system = kestravo::viewerState().systemWorld;
  return system ? system->componentList(code) : nullptr;
}

}  // namespace feview
