// The material choice lists (see materiallisten.h).
#include "stelvo/design/materiallisten.h"

#include <cstdio>
#include <initializer_list>

#include "platform/palette/colour.h"
#include "stelvo/design/materialklassen.h"
#include "stelvo/material/stbmat.h"

namespace {

// The colour indices of the entries (set by Init_Material_List_Colours).
struct Farben {
  // Two colours serve a second purpose: frei also marks "wie Längsbew." and leicht also marks the
  // lattice girder.
  int alt, klasse, leicht, trenner, sonder, frei;
};
// Where the free entry of each list kind sits, learnt once per kind.
struct Frei_Cache {
  // One slot for each kind from 0 to 10; -1 means not learnt yet or no such entry.
  int index[11];
  bool bereit;
};

// The module's one record: the colours, the three lists as last built with
// the place of their free (or "as longitudinal") entry, -1 when they have
// none, and the caches of those places.
struct Materiallisten_Zustand {
  Farben farbe{};
  // Each list has its own table, so a concrete list and both steel lists can be in use together,
  // but building another kind of the same list overwrites the entries a caller still points to.
  Material_List_Entry beton[MATERIAL_LIST_CONCRETE_SLOTS]{};
  Material_List_Entry laengs[MATERIAL_LIST_STEEL_SLOTS]{};
  Material_List_Entry buegel[MATERIAL_LIST_STEEL_SLOTS]{};
  int beton_frei = -1, laengs_frei = -1, buegel_wie = -1;
  Frei_Cache beton_cache{}, laengs_cache{}, buegel_cache{};
} zustand;

// The blocks below are compile-time constants while the palette indices are known only at run
// time, so a block carries a role that Farbe resolves when the entry is written.
enum Farbrolle { ALT, KLASSE, LEICHT, SONDER };

struct Block {
  Farbrolle rolle;
  int n;
  // Borrowed pointer to a static text array; n has to stay within its length, but may be smaller,
  // as in ST_ALT2, which shows two of the three old steels.
  const char* const* texte;
};

// The order of these text tables is tied to the index arithmetic in materialklassen.cpp: B15 to
// B55 are library classes 0 to 4, C12/15 to C100/115 are 5 to 19 and the Austrian ones 20 to 29.
// An inserted text shifts every later entry against its class.
const char* const B_TEXTE[] = {" B15", " B25", " B35", " B45", " B55"};
const char* const C_TEXTE[] = {" C12/15", " C16/20", " C20/25", " C25/30",  " C30/37",
                               " C35/45", " C40/50", " C45/55", " C50/60",  " C55/67",
                               " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
const char* const LC_TEXTE[] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38",
                                " LC40/44", " LC45/50", " LC50/55", " LC55/60", " LC60/66"};
const char* const OE_TEXTE[] = {" Ö-B15", " Ö-B20",     " Ö-B25", " Ö-B30",     " Ö-C30/37",
                                " Ö-B40", " Ö-C35/45", " Ö-B50", " Ö-C45/55", " Ö-B60"};
const char* const ALT_STAHL[] = {" BSt 220/340 ", " BSt 420     ", " BSt 500     "};
const char* const B500[] = {" B500        "};
const char* const B500AB[] = {" B500A       ", " B500B       "};
const char* const OE_STAHL[] = {" Ö-BSt 550   ", " Ö-BSt 600    "};
const char* const B550_600[] = {" B550        ", " B600         "};
const char* const B550_600AB[] = {" B550A       ", " B550B        ", " B600A       ", " B600B        "};

constexpr const char* TRENNER = " ------------";
constexpr const char* FREI = " frei";
constexpr const char* WIE_LAENGS = "wie Längsbew.";
constexpr const char* GITTER = "Gitterträger ";
constexpr const char* LEER = " ???";

constexpr Block BB{ALT, 5, B_TEXTE}, BC{KLASSE, 15, C_TEXTE}, BLC{LEICHT, 11, LC_TEXTE},
    BOE{SONDER, 10, OE_TEXTE};
// The two old steels, and the third old one for the lists that keep it.
constexpr Block ST_ALT2{ALT, 2, ALT_STAHL}, ST_ALT3{ALT, 3, ALT_STAHL}, ST_B500{KLASSE, 1, B500},
    ST_AB{KLASSE, 2, B500AB}, ST_OE{SONDER, 2, OE_STAHL}, ST_HOCH{SONDER, 2, B550_600},
    ST_HOCH_AB{SONDER, 4, B550_600AB};

int Farbe(Farbrolle r) {
  switch (r) {
    case ALT:
      return zustand.farbe.alt;
    case KLASSE:
      return zustand.farbe.klasse;
    case LEICHT:
      return zustand.farbe.leicht;
    default:
      return zustand.farbe.sonder;
  }
}

// Writes entries into a table of fixed size; a block may be joined to the
// one before it (no separator) when it continues the same group.
struct Schreiber {
  Material_List_Entry* t;
  // n is both the count so far and the index the next entry will get; the builders read it to note
  // where the free entry lands.
  int slots, n = 0;
  void Eintrag(int farbe, const char* text) {
    // Entries beyond the table are dropped silently. The longest lists fit: 46 concrete entries
    // for kind 10, and 18 steel entries for kind 10 with high-strength steels and lattice girder.
    if (n < slots) t[n++] = {farbe, text};
  }
  void Trenner() { Eintrag(zustand.farbe.trenner, TRENNER); }
  void Gruppe(const Block& b, bool trennen) {
    // The test on n keeps a separator from opening a list, so a builder may ask for one even for
    // its first group.
    if (trennen && n > 0) Trenner();
    for (int i = 0; i < b.n; ++i) Eintrag(Farbe(b.rolle), b.texte[i]);
  }
  int Ende() {
    // The count is taken before the filling, which overwrites what a longer list built earlier
    // left behind.
    const int count = n;
    for (int i = n; i < slots; ++i) t[i] = {0, LEER};
    return count;
  }
};

// The blocks of the concrete list; the last flag says whether " frei" ends it.
int Baue_Beton(int kind) {
  // Kind 1 as an example: B classes at 0 to 4, separator 5, C classes 6 to 20, separator 21,
  // lightweight 22 to 32, separator 33, free entry 34. Concrete_Class_To_Material and
  // Snap_Concrete_Index hold these places as plain numbers, so a change of blocks has to be
  // carried over there.
  Schreiber s{zustand.beton, MATERIAL_LIST_CONCRETE_SLOTS};
  bool frei = true;
  switch (kind) {
    case 0: s.Gruppe(BB, false), frei = false; break;
    case 1: case 2: s.Gruppe(BB, true), s.Gruppe(BC, true), s.Gruppe(BLC, true); break;
    case 3: s.Gruppe(BC, true), s.Gruppe(BOE, true); break;
    case 4: case 8: case 9: s.Gruppe(BB, true), s.Gruppe(BC, true); break;
    case 5: s.Gruppe(BC, true), frei = false; break;
    case 6: s.Gruppe(BC, true); break;
    case 7: s.Gruppe(BB, true), s.Gruppe(BC, true), s.Gruppe(BLC, true), frei = false; break;
    case 10: s.Gruppe(BB, true), s.Gruppe(BC, true), s.Gruppe(BLC, true), s.Gruppe(BOE, true); break;
    default: frei = false; break;
  }
  // The field still holds the place from the kind built before, so it is cleared for lists without
  // a free entry.
  zustand.beton_frei = -1;
  if (frei) {
    s.Trenner();
    zustand.beton_frei = s.n;
    s.Eintrag(zustand.farbe.frei, FREI);
  }
  return s.Ende();
}

// The steel groups before the high-strength ones, shared by both steel lists.
bool Stahl_Grundbloecke(Schreiber& s, int kind) {
  switch (kind) {
    case 0: s.Gruppe(ST_ALT3, false); return false;
    case 1: case 4: case 7: case 8: case 9:
      s.Gruppe(ST_ALT2, false), s.Gruppe(ST_B500, false);
      return kind != 7;
    case 2: s.Gruppe(ST_ALT3, false), s.Gruppe(ST_AB, true); return true;
    case 3: s.Gruppe(ST_B500, false), s.Gruppe(ST_OE, true); return true;
    case 5: s.Gruppe(ST_B500, false); return false;
    case 6: s.Gruppe(ST_B500, false); return true;
    case 10: s.Gruppe(ST_ALT3, false), s.Gruppe(ST_AB, true), s.Gruppe(ST_OE, true); return true;
    default: return false;
  }
}

bool Gitter_Kind(int kind) {
  return kind == 1 || kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 9 || kind == 10;
}

int Baue_Laengs(int kind, int lattice) {
  Schreiber s{zustand.laengs, MATERIAL_LIST_STEEL_SLOTS};
  const bool frei = Stahl_Grundbloecke(s, kind);
  // These groups must come before the free entry, because the steel-list tables in
  // materialklassen.cpp count on that order.
  if (Is_Steel_List_Program()) {
    if (kind == 1) s.Gruppe(ST_HOCH, true);
    if (kind == 2 || kind == 10) s.Gruppe(ST_HOCH_AB, true);
  }
  zustand.laengs_frei = -1;
  if (frei) {
    s.Trenner();
    zustand.laengs_frei = s.n;
    s.Eintrag(zustand.farbe.frei, FREI);
    // The girder comes last so that the place of the free entry is the same with and without it;
    // the cached lookup relies on this and builds with lattice 0.
    if (lattice && Gitter_Kind(kind)) s.Trenner(), s.Eintrag(zustand.farbe.leicht, GITTER);
  }
  return s.Ende();
}

int Baue_Buegel(int kind, int lattice) {
  Schreiber s{zustand.buegel, MATERIAL_LIST_STEEL_SLOTS};
  Stahl_Grundbloecke(s, kind);
  zustand.buegel_wie = -1;
  if (kind >= 1 && kind <= 10) {
    // Unlike the longitudinal list, where only kinds 1, 2 and 10 get high-strength steels, kinds 4
    // to 9 get them here too. For kind 4 in such a program "wie Längsbew." therefore stands at 7,
    // while the longitudinal free entry stands at 4.
    if (Is_Steel_List_Program() && kind != 3) s.Gruppe(kind == 2 || kind == 10 ? ST_HOCH_AB : ST_HOCH, true);
    s.Trenner();
    zustand.buegel_wie = s.n;
    s.Eintrag(zustand.farbe.frei, WIE_LAENGS);
    if (lattice && kind != 3) s.Trenner(), s.Eintrag(zustand.farbe.leicht, GITTER);
  }
  return s.Ende();
}

// Builds a list once per kind to learn where its free entry sits.
int Aus_Cache(Frei_Cache& cache, int kind, int (*bauen)(int), const int& seitenwert) {
  if (kind < 0 || kind > 10) return -1;
  if (!cache.bereit) {
    // Zero would pass for a valid index, so the zero-initialised slots have to be marked as
    // unknown before the first lookup.
    for (int& c : cache.index) c = -1;
    cache.bereit = true;
  }
  // A kind that has no such entry stays at -1 and is built again on each query.
  if (cache.index[kind] < 0) {
    bauen(kind);
    cache.index[kind] = seitenwert;
  }
  return cache.index[kind];
}

const char* Name(const Material_List_Entry* t, int count, int index) {
  // One buffer serves the concrete, longitudinal and shear names alike, so a caller that needs two
  // names at once has to copy the first.
  static char puffer[32];
  if (index < 0) return "";
  if (index >= count) return LEER;
  std::snprintf(puffer, sizeof puffer, "  %s", t[index].text);
  return puffer;
}

}  // namespace

// Call this before building lists: entries store the colour number itself, so a table built
// earlier keeps its old colours until it is rebuilt.
void Init_Material_List_Colours() {
  zustand.farbe.alt = Nearest_RGB_Color(0, 164, 0);
  zustand.farbe.klasse = Nearest_RGB_Color(0, 0, 0);
  zustand.farbe.leicht = Nearest_RGB_Color(155, 126, 66);
  zustand.farbe.trenner = Nearest_RGB_Color(234, 0, 0);
  zustand.farbe.sonder = Nearest_RGB_Color(230, 110, 0);
  zustand.farbe.frei = Nearest_RGB_Color(0, 0, 255);
}

const Material_List_Entry* Build_Concrete_List(int kind, int* count) {
  const int n = Baue_Beton(kind);
  if (count) *count = n;
  return zustand.beton;
}

const Material_List_Entry* Build_Long_Steel_List(int kind, int* count, int lattice) {
  const int n = Baue_Laengs(kind, lattice);
  if (count) *count = n;
  return zustand.laengs;
}

const Material_List_Entry* Build_Shear_Steel_List(int kind, int* count, int lattice) {
  const int n = Baue_Buegel(kind, lattice);
  if (count) *count = n;
  return zustand.buegel;
}

int Concrete_Free_Index(int kind) {
  return Aus_Cache(
      zustand.beton_cache, kind, [](int k) { return Build_Concrete_List(k, nullptr), 0; }, zustand.beton_frei);
}

int Long_Steel_Free_Index(int kind, int) {
  return Aus_Cache(
      zustand.laengs_cache, kind, [](int k) { return Build_Long_Steel_List(k, nullptr, 0), 0; }, zustand.laengs_frei);
}

int Shear_Steel_As_Long_Index(int kind, int) {
  return Aus_Cache(
      zustand.buegel_cache, kind, [](int k) { return Build_Shear_Steel_List(k, nullptr, 0), 0; }, zustand.buegel_wie);
}

// No two separators are adjacent, so one step back reaches a real entry: in kind 1 index 21
// becomes 20, C100/115. Kind 7 leaves out 33 because its list ends at 32.
int Snap_Concrete_Index(int index, int kind) {
  switch (kind) {
    case 1: case 2: return index == 5 || index == 21 || index == 33 ? index - 1 : index;
    case 4: case 7: return index == 5 || index == 21 ? index - 1 : index;
    case 6: return index == 15 ? 14 : index;
    case 10: return index == 5 || index == 21 || index == 33 || index == 44 ? index - 1 : index;
    default: return index;
  }
}

int Snap_Steel_Index(int index, int kind) {
  const bool hoch = Is_Steel_List_Program();
  // The numbers are the separator places of the longitudinal list, including the one before the
  // lattice girder: kind 1 has 3 and 5, or 3, 6 and 8 once the two high-strength steels are in.
  auto trenner = [&](std::initializer_list<int> l) {
    for (int t : l)
      if (index == t) return index - 1;
    return index;
  };
  switch (kind) {
    case 1: return hoch ? trenner({3, 6, 8}) : trenner({3, 5});
    case 4: return trenner({3, 5});
    case 2: return hoch ? trenner({3, 6, 11, 13}) : trenner({3, 6, 8});
    case 6: return index == 1 ? 0 : index;
    case 10: return hoch ? trenner({3, 6, 9, 14, 16}) : trenner({3, 6, 9, 11});
    default: return index;
  }
}

const char* Concrete_Class_Name(int index, int kind) {
  int n = 0;
  Build_Concrete_List(kind, &n);
  return Name(zustand.beton, n, index);
}

const char* Long_Steel_Name(int index, int kind, int lattice) {
  int n = 0;
  Build_Long_Steel_List(kind, &n, lattice);
  return Name(zustand.laengs, n, index);
}

const char* Shear_Steel_Name(int index, int kind, int lattice) {
  int n = 0;
  Build_Shear_Steel_List(kind, &n, lattice);
  return Name(zustand.buegel, n, index);
}

double Concrete_Fck_Of_Index(int index, double fallback, int kind) {
  // Class 30, the user-defined one, and -1 have no library strength and take the fallback. In kind
  // 1 index 8 gives class 7 and its library value, index 34 gives class 30 and -fallback.
  const int klasse = Concrete_Class_To_Material(index, kind, nullptr);
  // Compression is negative.
  return klasse >= 0 && klasse < 30 ? -Concrete_Fck(1, klasse) : -fallback;
}

double Steel_Fyk_Of_Index(int index, double fallback, int kind) {
  const int klasse = Steel_Class_To_Material(index, kind);
  return klasse >= 0 && klasse < 13 ? Steel_Fyk(klasse) : fallback;
}

void Concrete_Class_Properties(int code, int index, double density, int* state, double* ecm, double* nu,
                               double* factor) {
  *state = -1;
  // Translates the design code into the list kind whose layout the index follows; a code outside
  // the known ones is used as the kind itself and skips the free-entry test.
  int kind = code;
  bool frei_pruefen = true;
  if (code == 0) kind = 0;
  else if (code == 1 || code == 4 || code < 0) kind = 1;
  else if (code == 2 || code == 21) kind = 4;
  else frei_pruefen = false;
  if (code == 0 && index > 3) index = 1;
  // A list without a free entry (DIN 1045 (7.88)) has nothing to test.
  const int frei = frei_pruefen ? Concrete_Free_Index(kind) : -1;
  if (frei >= 0 && index == frei) {
    *state = 2;
    return;
  }
  // frei - 1 is the separator before the free entry, 33 in kind 1; state stays -1 and the other
  // outputs are left untouched.
  if ((frei >= 0 && index >= frei - 1) || index < 0) return;

  constexpr double NORMAL = 2200.0;
  // From here on zustand is the local result state and hides the module record of the same name.
  int klasse = -1, variante = kind, zustand = 0;
  double dichte = NORMAL, faktor = 1.0;
  if (index <= 4) {
    // The old B classes have the same numbers in list and library, but are looked up with variant
    // 0 whatever the kind.
    klasse = index, variante = 0;
  } else if (index >= 6 && index <= 20) {
    klasse = index - 1;
  } else if (index >= 22) {
    // Index 25 gives class 8 with the caller's density; the class number is that of the
    // normal-weight C25/30, so density and state mark it as lightweight.
    klasse = index - 17, dichte = density, zustand = 1, faktor = 0.8;
  }
  *nu = 0.2;
  // Indices 5 and 21 end here with state -1; nu is written before this test, so they still receive
  // 0.2.
  if (klasse < 0) return;  // a separator
  *ecm = Concrete_E_Modulus(variante, klasse, Concrete_Fck(variante != 0, klasse), dichte, nullptr);
  *state = zustand;
  *factor = faktor;
}
