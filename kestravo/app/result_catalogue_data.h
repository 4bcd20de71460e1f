// The catalogue's tables, kept as data: the names of the component codes,
// the lists in creation order with their rows in a compact text form, the
// line-graphics sets, the curves and the table records.
#pragma once

#include <cstdint>
#include <span>

#include "kestravo/app/result_catalogue.h"

namespace kestravo::catalogue_data {

// One list: identifier, title (null: none), how it starts ("none row",
// "empty" or a list identifier) and its own rows, comma-separated ("-" for
// none). A row is "code" or "code.variant" (variant 1 when left out),
// followed by " Cn" for a limit-line row naming curve n, or
// " (deformation record)", " (numbers record A)", " (numbers record B)";
// "Vn" is a row of line-graphics set n, "Tn" a row of table record n.
struct ListDefinition {
  const char* id;
  const char* title;
  const char* start;
  const char* rows;
};

// A line-graphics set: the texts of the rows that show it (short name null
// except on the first row of a line-graphics list), the table format of the
// plot's heading and its curves in plot order ("Cn, Cm, ...").
struct SetDefinition {
  const char* shortName;
  const char* longName;
  const char* formatName;
  const char* curves;
};

// A curve: code (-1 for a composite curve), the table format of its heading
// block, flags, the numbers of its two part curves (0: none), part count and
// reference code.
struct CurveDefinition {
  int32_t code;
  const char* formatName;
  uint32_t flags;
  int32_t firstPart;
  int32_t secondPart;
  int32_t partCount;
  int32_t referenceCode;
};

// The objects a table record keeps.
enum class TableObjects : uint8_t { All, Beams, SupportNodes, Nodes };

// A table record: the row's code and text (the long name; the short one is
// null), the base name of its table formats, the kind of the table
// properties that own it (65 or 9), flags and the objects it keeps.
struct TableDefinition {
  int32_t code;
  const char* longName;
  const char* formatName;
  int32_t tableKind;
  uint32_t flags;
  TableObjects objects;
};

std::span<const ComponentName> componentNames();
std::span<const ListDefinition> lists();
std::span<const SetDefinition> lineGraphicsSets();  // set n at index n - 1
std::span<const CurveDefinition> curves();          // curve n at index n - 1

// A reinforcement ratio (the steel of both faces) and the components of its
// upper and lower face's steel, one for each design family.
struct RatioFaces {
  int32_t ratio, upper, lower;
};
std::span<const RatioFaces> ratioFaces();
std::span<const TableDefinition> tableRecords();    // record n at index n - 1

}  // namespace kestravo::catalogue_data
