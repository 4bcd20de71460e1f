// The field table of the member design-option record (see stbem_feldtabelle.h).
#include "stelvo/design/stbem_feldtabelle.h"

#include <cstring>

// Each macro entry becomes one row: the stringized field name, its offsetof and whether it is a
// double. The static table is built on the first call only, so pointers into it stay valid until
// the program ends.
const std::vector<Stbem_Feld>& Stbem_Felder() {
#define STBEM_FELD_I(name, pages, value) {#name, offsetof(STBEM_DATA, name), false, pages},
#define STBEM_FELD_D(name, pages, value) {#name, offsetof(STBEM_DATA, name), true, pages},
  static const std::vector<Stbem_Feld> felder = {STBEM_OPTION_WORDS(STBEM_FELD_I) STBEM_VALUES_1(STBEM_FELD_D)
                                                     STBEM_TAIL(STBEM_FELD_I, STBEM_FELD_D)};
#undef STBEM_FELD_I
#undef STBEM_FELD_D
  return felder;
}

const Stbem_Feld* Stbem_Feld_Named(const char* name) {
  for (const Stbem_Feld& f : Stbem_Felder())
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

void Stbem_Feld_Copy(const Stbem_Feld& feld, const STBEM_DATA* source, STBEM_DATA* destination) {
  const auto* s = reinterpret_cast<const unsigned char*>(source) + feld.offset;
  auto* d = reinterpret_cast<unsigned char*>(destination) + feld.offset;
  // The is_double flag alone picks the size, so a field listed with the wrong macro would be
  // copied too short or too long.
  std::memcpy(d, s, feld.is_double ? sizeof(double) : sizeof(std::int32_t));
}
