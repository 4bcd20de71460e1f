// Link records: what a row of the result-component catalogue tells the
// property object that shows it. A catalogue row that shows more than one
// number per object (a deformed shape, numbers, a limit line, a line graphic,
// a table) holds one of these records in its link word; every other
// catalogue row has a null link. The records belong to the catalogue, which
// builds them once and never changes them.
//
// Every record starts with the address of its owner slot: the slot of the
// property object responsible for the row, so the row reaches that object
// through its record. The slots are filled by the result-set switch.
#pragma once

#include <cstdint>
#include <span>

#include "kestravo/ui/selection_list.h"

namespace geometry {
class Geometric;
}

namespace ui {

class DeformationProps;
class VertexGridProps;
class FrameProps;
class XYPlotProps;
class TableProps;

// The slots of the property objects that show catalogue rows. Table kinds:
// 1 area tables, 9 line tables, 65 area tables that also offer the parts.
// The application hooks name the table slots in the order areaTables,
// lineTables, lineTableCopies[0], lineTableCopies[1], partTables.
struct PropertySlots {
  DeformationProps* deformation = nullptr;
  XYPlotProps* lineGraphics = nullptr;
  FrameProps* limitLines = nullptr;
  TableProps* partTables = nullptr;  // kind 65
  TableProps* lineTables = nullptr;  // kind 9
  VertexGridProps* numbers = nullptr;
  TableProps* areaTables = nullptr;  // kind 1
  // Two further slots that receive the line-table object too.
  TableProps* lineTableCopies[2] = {nullptr, nullptr};
};

// Answers whether an object belongs to a table (false for null).
using ObjectFilter = bool (*)(const geometry::Geometric* object);

enum class LinkKind : uint8_t { Deformation, Numbers, LimitLine, LineGraphics, Table, Plane };

struct LinkRecord {
  const LinkKind kind;

 protected:
  explicit constexpr LinkRecord(LinkKind kind) : kind(kind) {}
};

// Curve flags the catalogue's data is stated in; the other bits are the
// line-graphics writer's options.
enum : uint32_t {
  CURVE_COMMON_SPAN = 0x01000000,  // curves of one reference code share their span
  CURVE_HAS_PARTS = 0x40000000,    // a composite curve: its parts are drawn in one diagram
};

// A curve of a line graphic or a limit line. A composite curve has code -1
// and two parts (the second may be null); a simple curve with
// CURVE_COMMON_SPAN has part count 1 and a reference code (its own code or
// that of the curve whose scale it shares); other simple curves have part
// count 0 and reference code 0.
struct CurveRecord {
  int32_t code = COMP_NONE;
  const char* formatName = nullptr;  // table format of the curve's heading block
  uint32_t flags = 0;
  float lowerBound = 0;  // the range reaches at least down to it (flag 0x100000)
  float upperBound = 0;  // and up to it (flag 0x200000)
  std::span<const CurveRecord* const> parts;  // composite curves only
  int32_t partCount = 0;
  int32_t referenceCode = 0;  // the scale group
  // A single curve of the steel of both faces (the reinforcement ratio): the
  // components of the upper and the lower face's steel, whose larger one
  // decides the face its band stands on; COMP_NONE for other curves.
  int32_t faceCodes[2] = {COMP_NONE, COMP_NONE};
};

// The deformed shape's record.
struct DeformationLink : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::Deformation;
  DeformationLink() : LinkRecord(recordKind) {}

  DeformationProps** owner = nullptr;
  int32_t code = COMP_NONE;
  float scale = 0;  // display factor of the component; negative reverses the direction
  // The rotation the captions name beside the displacements (COMP_NONE:
  // none).
  int32_t rotationCode = COMP_NONE;
  // Carried as given; no property object reads them.
  XYPlotProps** lineGraphicsOwner = nullptr;
  int32_t last = 0;
};

// The record of numbers at nodes (plain results or extremes).
struct NumbersLink : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::Numbers;
  NumbersLink() : LinkRecord(recordKind) {}

  VertexGridProps** owner = nullptr;
  int32_t code = COMP_NONE;
  float scale = 0;     // display factor of the component
  uint32_t flags = 0;  // added to the number properties' flags (0x2000: values in pairs)
  // Carried as given; no property object reads it.
  XYPlotProps** lineGraphicsOwner = nullptr;
};

// A limit-line row's record.
struct LimitLineLink : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::LimitLine;
  LimitLineLink() : LinkRecord(recordKind) {}

  FrameProps** owner = nullptr;
  const CurveRecord* curve = nullptr;
  int32_t direction = 0;  // low 16 bits the diagram's direction mode, bit 16 the other side
};

// A line-graphics set: the curves a line-graphics row plots.
struct LineGraphicsLink : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::LineGraphics;
  LineGraphicsLink() : LinkRecord(recordKind) {}

  XYPlotProps** owner = nullptr;
  int32_t id = 0;                    // saved with the line-graphics screen's state
  const char* formatName = nullptr;  // table format of the plot's heading
  std::span<const CurveRecord* const> curves;  // in plot order
  int32_t plotWord = 0;              // written into the file after the curve count
};

// Table flags.
enum : uint32_t {
  TABLE_PAIRS = 0x20,       // the components come in pairs: half as many columns
  TABLE_OWN_FILTER = 0x80,  // the record's object filter replaces the properties' member filter
};

// A table row's record.
struct TableLink : LinkRecord {
  static constexpr LinkKind recordKind = LinkKind::Table;
  TableLink() : LinkRecord(recordKind) {}

  TableProps** owner = nullptr;
  int32_t code = COMP_NONE;          // the row's code
  const char* formatName = nullptr;  // base name of the table formats
  uint32_t flags = 0;
  ObjectFilter filter = nullptr;     // null: every object
};

// The link record of kind T of a catalogue row; null for a null row, a row
// without link, a link row or a record of another kind. Only rows of the
// catalogue's lists, whose link word holds a link record or null, may be
// asked.
template <class T>
const T* linkRecord(const ViewSelectionListRow* row) {
  if (!row || !row->link || row->isLink()) return nullptr;
  const auto* record = static_cast<const LinkRecord*>(row->link);
  return record->kind == T::recordKind ? static_cast<const T*>(record) : nullptr;
}

}  // namespace ui
