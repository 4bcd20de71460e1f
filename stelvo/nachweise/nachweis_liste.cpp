// The project's check list (see nachweis_liste.h).
#include "stelvo/nachweise/nachweis_liste.h"

#include <new>
#include <vector>

namespace {

// Keeps a flat in-memory list of check types with their flag words; calls append to it, empty it
// or scan it for active entries of one type.
struct Eintrag {
  int type, flags;
};

std::vector<Eintrag> liste;

constexpr int AKTIV = 0x1;

}  // namespace

int Add_Nachweis_Entry(int type, int flags) {
  try {
    liste.push_back({type, flags});
  } catch (const std::bad_alloc&) {
    // A throwing push_back leaves the vector unchanged, so earlier entries survive.
    return 0;
  }
  return 1;
}

void Clear_Nachweis_List() { liste.clear(); }

int Count_Active_Nachweise_Of_Type(int type) {
  int n = 0;
  for (const Eintrag& e : liste)
    if (e.type == type && (e.flags & AKTIV)) ++n;
  return n;
}
