// The result-component catalogue: the selection lists that say what the user
// can show of a result set (contour quantities, deformed shapes, limit lines,
// numbers, tables and line graphics), each row with its short and long name
// and its component code, and the five branch groups of the line and object
// trees. It is built once at start-up and never changed afterwards, except
// for the lists' current rows and the rows' states.
//
// Rows of deformed shapes, numbers, limit lines, line graphics and tables
// hold a link record (kestravo/ui/link_records.h) in their link word; the
// catalogue builds the records first and owns them together with the slots
// of the property objects they name.
//
// Lists are made in a fixed order, each either from the none row, empty, or
// as a copy of an earlier list with the rows that list holds at that moment;
// the list's own rows follow. Copies share row objects with their base, but
// rows added later to either list are not shared. The lists are published
// as one table in creation order (the session file stores a list's chosen
// row by its index in that table) and by identifier (K4, S105, ...).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "kestravo/ui/link_records.h"
#include "kestravo/ui/selection_list.h"

namespace feview {
class FEViewWorld;
}

namespace kestravo {

// The catalogue's lists and rows are the user interface's selection lists.
using ui::ViewSelectionList;
using ui::ViewSelectionListRow;

// Component codes of the catalogue beyond the plain quantity codes.
enum : int32_t {
  COMP_SUPPORT_REACTIONS = 0,      // numbers at support nodes
  COMP_SUPPORT_REACTIONS_EXT = 3,  // their extremes
  COMP_DEFORMED_SHAPE = 0x10000 + 200,
  COMP_TABLE_BASE = 0x8000,        // table rows: base + table number
};

// The kind of record a row's link word holds, as the catalogue's tables name
// it; linkId numbers the record in its table.
enum class CatalogueLink : uint8_t {
  None,
  Deformation,      // the deformation record
  NumbersA,         // the numbers record of plain results
  NumbersB,         // the numbers record of extremes
  Curve,            // a limit-line row: curve C<id>
  LineGraphicsSet,  // a line-graphics row: set V<id>
  Table,            // a table row: table record T<id>
};

struct CatalogueRow : ViewSelectionListRow {
  CatalogueLink linkKind = CatalogueLink::None;
  int32_t linkId = 0;  // curve, set or table number; 0 for the other kinds
};

// One name variant of a component code. A code shown under several names
// has its variants numbered from 1 in order of first use.
struct ComponentName {
  int32_t code;
  int32_t variant;
  const char* shortName;  // null: no short name
  const char* longName;
};

// The names of the code's variant; null when the catalogue has none.
const ComponentName* componentName(int32_t code, int32_t variant);
// How many name variants the code has (0 for a code the catalogue lacks).
int32_t componentVariantCount(int32_t code);

// The branch groups: empty world groups (number 0) that stand for a whole
// branch of a tree. The line tree has one for beams, support nodes and
// nodes; cuts have one; the object tree has its own beam group, distinct
// from the line tree's although both are named "Stäbe".
enum class BranchGroup : uint8_t { Beams, SupportNodes, Nodes, Cuts, ObjectBeams };
inline constexpr int32_t branchGroupCount = 5;

class ResultCatalogue {
 public:
  // Builds every list, row and branch group. A fault in the catalogue's own
  // tables (an unknown code variant or list) throws std::logic_error.
  ResultCatalogue();
  ~ResultCatalogue();
  ResultCatalogue(const ResultCatalogue&) = delete;
  ResultCatalogue& operator=(const ResultCatalogue&) = delete;

  // The lists in creation order.
  int32_t listCount() const { return int32_t(lists_.size()); }
  ViewSelectionList* listAt(int32_t index) const;
  const char* listId(int32_t index) const;
  // The list with the identifier; null when there is none.
  ViewSelectionList* list(std::string_view id) const;
  // Index in creation order of the list, -1 for a list not of the catalogue.
  int32_t indexOf(const ViewSelectionList* list) const;
  // The index of the first row the list at index added itself: the rows
  // before it came with its start (the none row, a base list's rows). -1
  // for an index outside the lists.
  int32_t firstOwnRow(int32_t index) const;

  // Rows made by the catalogue (the shared none row not counted).
  int32_t rowCount() const { return int32_t(rows_.size()); }
  // A catalogue row's record (null for the none row).
  static const CatalogueRow* catalogueRow(const ViewSelectionList& list, int32_t index);

  // The link records by their numbers in the catalogue's tables; null for a
  // number outside 1 .. count.
  int32_t curveCount() const { return int32_t(curves_.size()); }
  const ui::CurveRecord* curve(int32_t n) const;  // Cn
  int32_t lineGraphicsSetCount() const { return int32_t(sets_.size()); }
  const ui::LineGraphicsLink* lineGraphicsSet(int32_t n) const;  // Vn
  int32_t tableRecordCount() const { return int32_t(tables_.size()); }
  const ui::TableLink* tableRecord(int32_t n) const;  // Tn
  // The limit-line record of curve n; null when no row names the curve.
  const ui::LimitLineLink* limitLine(int32_t curve) const;
  const ui::DeformationLink& deformationRecord() const { return deformation_; }
  // Numbers record A (plain results) or B (extremes).
  const ui::NumbersLink& numbersRecord(bool extremes) const { return numbers_[extremes ? 1 : 0]; }

  // The slots of the property objects the records name; the result-set
  // switch fills them.
  ui::PropertySlots& propertySlots() { return slots_; }
  const ui::PropertySlots& propertySlots() const { return slots_; }

  feview::FEViewWorld* branchGroup(BranchGroup which) const { return groups_[size_t(which)].get(); }

 private:
  struct Entry {
    const char* id;
    std::unique_ptr<ViewSelectionList> list;
    int32_t firstOwnRow;
  };
  void buildRecords();
  const ui::LimitLineLink* limitLineRecord(std::string_view listId, int32_t curve);
  void addRows(ViewSelectionList& list, std::string_view listId, std::string_view rows);
  CatalogueRow* newRow();

  ui::PropertySlots slots_;
  std::vector<ui::CurveRecord> curves_;
  // The curve arrays of the sets and of the composite curves; each array
  // keeps its place when more are added.
  std::vector<std::vector<const ui::CurveRecord*>> curveArrays_;
  std::vector<ui::LineGraphicsLink> sets_;
  std::vector<ui::TableLink> tables_;
  std::vector<std::unique_ptr<ui::LimitLineLink>> limitLines_;  // by curve number - 1
  ui::DeformationLink deformation_;
  ui::NumbersLink numbers_[2];

  std::vector<Entry> lists_;
  std::vector<std::unique_ptr<CatalogueRow>> rows_;
  std::unique_ptr<feview::FEViewWorld> groups_[branchGroupCount];
};

}  // namespace kestravo
