// The fields of the member design-option record as a table of names,
// offsets, types and pages, so that groups of fields can be copied by page
// and the fields of the two newer code halves matched by their names
// ("ec2_crack" and "d1_crack").
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "stelvo/design/stbem_data.h"

struct Stbem_Feld {
  const char* name;
  std::size_t offset;
  bool is_double;
  std::int32_t pages;
};

// Every field in declared order, section_kind and select_mask excluded.
const std::vector<Stbem_Feld>& Stbem_Felder();
// The field of that name, null for none.
const Stbem_Feld* Stbem_Feld_Named(const char* name);
// The value of one field copied from source to destination.
void Stbem_Feld_Copy(const Stbem_Feld& feld, const STBEM_DATA* source, STBEM_DATA* destination);
