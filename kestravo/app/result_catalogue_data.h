// The catalogue's tables, kept as data: the names of the component codes,
// the lists in creation order with their rows in a compact text form, and
// the row texts of line-graphics sets and table records.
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

// The texts of the rows of a line-graphics set (short name null except on
// the first row of a line-graphics list).
struct SetRowText {
  const char* shortName;
  const char* longName;
};

// A table row: its code and its text (the long name; the short one is null).
struct TableRowText {
  int32_t code;
  const char* longName;
};

std::span<const ComponentName> componentNames();
std::span<const ListDefinition> lists();
std::span<const SetRowText> lineGraphicsSets();  // set n at index n - 1
std::span<const TableRowText> tableRecords();    // record n at index n - 1

}  // namespace kestravo::catalogue_data
