// Detail verification points: lists, scopes and file blocks (see detailpunkte.h).
#include "stelvo/frame/detailpunkte.h"

#include <cmath>
#include <vector>

#include "stelvo/core/errorbox.h"
#include "stelvo/core/texttool.h"
#include "stelvo/frame/frame_model.h"

namespace {

// Keeps the detail points of four kinds and one standard scope per kind in a single file-wide
// state, and moves them between memory, the project file and the engine input. Reading clears the
// state and then refills it list by list; saving writes the same sequence back, with each point's
// scope packed into one word. For the engine input, member points are mapped to bars and written
// with the scope their mode selects, and the other three lists are emptied. Callers get pointers
// straight into this state, so changing a list can leave earlier pointers dangling.
constexpr Punkt_Umfang STANDARD[4] = {
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1}},
    {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1}}};

// Entries 9 and 13 are choices counted from 1, so their 1 means detailed and long, not merely
// "on".
constexpr Punkt_Umfang MAXIMAL = {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};

// Kind k uses standard[k - 1]. The initialisers make the standard scopes usable before any project
// file has been read.
struct Specpnts_State {
  std::vector<Detailnachweispunkt_Flaeche> flaeche;  // kind 1
  std::vector<Detailnachweispunkt> stab;             // kind 2
  std::vector<Detailnachweispunkt> linie;            // kind 3
  std::vector<Detailnachweispunkt_Knoten> knoten;    // kind 4
  Punkt_Umfang standard[4] = {STANDARD[0], STANDARD[1], STANDARD[2], STANDARD[3]};
};

Specpnts_State state;

// Single-bit entries of the packed word: entry and bit.
constexpr int EINZELBITS[][2] = {{0, 0}, {1, 1},  {2, 2},  {3, 3},   {4, 4},   {5, 5},   {6, 6},
                                 {7, 7}, {8, 8},  {10, 9}, {11, 10}, {12, 11}, {14, 12}, {15, 16},
                                 {16, 17}, {17, 18}};
// Entries 9 and 13 count from 1 but are stored less 1, so summarised (2) sets bit 13 and short (3)
// puts binary 10 into bits 14 and 15. These bits fill the gap that the single-bit table leaves
// between bits 12 and 16.
constexpr int BIT_FORM = 13;       // entry 9 - 1
constexpr int BIT_LAENGE = 14;     // entry 13 - 1, two bits
constexpr unsigned MASKE_24 = 0xFFFFFF;

// A mode outside 0..2 falls back to 0, the maximal scope, so a damaged mode gives more output
// rather than less.
int Gueltiger_Modus(int mode) { return mode < 0 || mode > 2 ? 0 : mode; }

// Returns true on failure, hence the negation at its callers. It writes no line end; the callers
// add their own.
int Print_Scope(FILE* fp, const Punkt_Umfang& u) {
  const int* e = u.Eintrag;
  return std::fprintf(fp, "  %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", e[0], e[1], e[2], e[3], e[4],
                      e[5], e[6], e[7], e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15], e[16], e[17]) < 0;
}

// A count of the block; false for a short file or one out of bounds.
bool Read_Count(FILE* fp, int* n) {
  // The bounds are checked before a loop runs on the count, so a damaged number cannot start a
  // huge read. Zero is a valid, empty list.
  return std::fscanf(fp, "%d", n) == 1 && *n >= 0 && *n <= SPECIAL_POINTS_MAX;
}

// Mode and packed scope of a version-1 point, or the kind's standard scope.
bool Read_Mode_Scope(FILE* fp, int version, int kind, int* mode, Punkt_Umfang* scope) {
  // Nothing is read from the stream here. The standard scopes still hold the built-in defaults at
  // this point, because reading starts with a clear and a version 0 block brings no scopes of its
  // own.
  if (version < 1) {
    *mode = UMFANG_STANDARD;
    *scope = state.standard[kind - 1];
    return true;
  }
  unsigned word = 0;
  if (std::fscanf(fp, "%d%x", mode, &word) != 2) return false;
  *mode = Gueltiger_Modus(*mode);
  Unpack_Punkt_Umfang(word, scope);
  return true;
}

// A point is appended once its line has been read completely, so after an error the list holds
// whole points. A kind of point outside 0..2 becomes 2 instead of failing the read.
bool Read_Stab_Liste(FILE* fp, int version, int kind, std::vector<Detailnachweispunkt>* list) {
  int n = 0;
  if (!Read_Count(fp, &n)) return false;
  for (int i = 0; i < n; ++i) {
    Detailnachweispunkt p = {};
    if (std::fscanf(fp, "%d%d%lf", &p.Bauteil, &p.Art, &p.Abstand) != 3) return false;
    if (p.Art < 0 || p.Art > 2) p.Art = 2;
    if (!Read_Mode_Scope(fp, version, kind, &p.Umfang_Modus, &p.Umfang)) return false;
    list->push_back(p);
  }
  return true;
}

bool Read_Block(FILE* fp, int version) {
  int n = 0;
  if (!Read_Count(fp, &n)) return false;
  for (int i = 0; i < n; ++i) {
    Detailnachweispunkt_Flaeche p = {};
    if (std::fscanf(fp, "%d%lf%lf", &p.Nummer, &p.x, &p.y) != 3) return false;
    if (!Read_Mode_Scope(fp, version, 1, &p.Umfang_Modus, &p.Umfang)) return false;
    state.flaeche.push_back(p);
  }
  if (!Read_Stab_Liste(fp, version, 2, &state.stab) || !Read_Stab_Liste(fp, version, 3, &state.linie) ||
      !Read_Count(fp, &n))
    return false;
  for (int i = 0; i < n; ++i) {
    Detailnachweispunkt_Knoten p = {};
    if (std::fscanf(fp, "%d", &p.Nummer) != 1) return false;
    if (!Read_Mode_Scope(fp, version, 4, &p.Umfang_Modus, &p.Umfang)) return false;
    state.knoten.push_back(p);
  }
  // A version 0 block ends with the points; reading on would take numbers from whatever follows it
  // in the file.
  if (version < 1) return true;
  for (Punkt_Umfang& u : state.standard) {
    // Each scope is read into a temporary and taken over once all 18 entries are there. If the
    // third one breaks off, the first two are the file's and the last two stay at their defaults.
    Punkt_Umfang read = {};
    for (int& e : read.Eintrag)
      if (std::fscanf(fp, "%d", &e) != 1) return false;
    u = read;
  }
  return true;
}

bool Write_Stab_Liste(FILE* fp, const std::vector<Detailnachweispunkt>& list) {
  if (std::fprintf(fp, "%d\n", static_cast<int>(list.size())) < 0) return false;
  for (const Detailnachweispunkt& p : list)
    if (std::fprintf(fp, "  %d %d %f %d %x\n", p.Bauteil, p.Art, p.Abstand, p.Umfang_Modus,
                     Pack_Punkt_Umfang(&p.Umfang)) < 0)
      return false;
  return true;
}

// The limit equals the one the reader accepts, so a list filled through here can be read back
// after saving.
template <class T>
int Append(std::vector<T>* list, const T* point) {
  if (!point || static_cast<int>(list->size()) >= SPECIAL_POINTS_MAX) return 1;
  list->push_back(*point);
  return 0;
}

}  // namespace

// Sets one bit per entry that is on, then adds the two choice fields. The built-in scope of kind 2
// gives hexadecimal 41fbf: entries 6, 15 and 16 are off, which leaves bits 6, 16 and 17 clear, and
// both choices are 1 and add nothing.
unsigned Pack_Punkt_Umfang(const Punkt_Umfang* scope) {
  const int* e = scope->Eintrag;
  unsigned word = 0;
  for (const auto& eb : EINZELBITS)
    if (e[eb[0]]) word |= 1u << eb[1];
  word |= (static_cast<unsigned>(e[9] - 1) & 1u) << BIT_FORM;
  word |= (static_cast<unsigned>(e[13] - 1) & 3u) << BIT_LAENGE;
  return word;
}

// Reverses the packing and sets all 18 entries, so the destination needs no initialisation. Clear
// choice bits come back as 1, not 0.
void Unpack_Punkt_Umfang(unsigned word, Punkt_Umfang* scope) {
  word &= MASKE_24;
  int* e = scope->Eintrag;
  for (const auto& eb : EINZELBITS) e[eb[0]] = (word >> eb[1]) & 1u;
  e[9] = static_cast<int>((word >> BIT_FORM) & 1u) + 1;
  e[13] = static_cast<int>((word >> BIT_LAENGE) & 3u) + 1;
}

void Copy_Punkt_Umfang(const Punkt_Umfang* source, Punkt_Umfang* destination) { *destination = *source; }

// The pointer leads into the shared state: an edit through it acts at once on points in standard
// mode and is saved with the project.
Punkt_Umfang* Standard_Punkt_Umfang(int kind) {
  return kind >= 1 && kind <= 4 ? &state.standard[kind - 1] : nullptr;
}

const Punkt_Umfang* Maximal_Punkt_Umfang() { return &MAXIMAL; }

void Reset_Standard_Punkt_Umfang() {
  for (int k = 0; k < 4; ++k) state.standard[k] = STANDARD[k];
}

int Anzahl_Detailnachweispunkte(int kind) {
  switch (kind) {
    case 1: return static_cast<int>(state.flaeche.size());
    case 2: return static_cast<int>(state.stab.size());
    case 3: return static_cast<int>(state.linie.size());
    case 4: return static_cast<int>(state.knoten.size());
    default: return 0;
  }
}

const Detailnachweispunkt_Flaeche* Flaechenpunkte() { return state.flaeche.data(); }
const Detailnachweispunkt* Stabpunkte() { return state.stab.data(); }

std::vector<Punkt_Korrektur> Stabpunkte_Auf_Bauteil(const double laenge[2]) {
  std::vector<Punkt_Korrektur> moved;
  for (size_t i = 0; i < state.stab.size(); ++i) {
    // With lengths 5.0 and 3.2, a point on member 1 at 4.0 moves to 3.2 and is reported as 4.0 to
    // 3.2. Minus infinity and a value that is no number go to 0, plus infinity to the far end. A
    // member number other than 1 is measured against the wall.
    Detailnachweispunkt& p = state.stab[i];
    const double ende = laenge[p.Bauteil == 1 ? 1 : 0];
    const double a = p.Abstand;
    if (std::isfinite(a) && a >= 0.0 && a <= ende) continue;
    p.Abstand = std::isnan(a) || a < 0.0 ? 0.0 : ende;
    moved.push_back({static_cast<int>(i), a, p.Abstand});
  }
  return moved;
}
const Detailnachweispunkt* Linienpunkte() { return state.linie.data(); }
const Detailnachweispunkt_Knoten* Knotenpunkte() { return state.knoten.data(); }

// Kinds 1 and 4 have point types and add functions of their own, so they are refused here.
int Add_Detailnachweispunkt(int kind, const Detailnachweispunkt* point) {
  if (kind == 2) return Append(&state.stab, point);
  if (kind == 3) return Append(&state.linie, point);
  return 1;
}

int Add_Flaechenpunkt(const Detailnachweispunkt_Flaeche* point) { return Append(&state.flaeche, point); }
int Add_Knotenpunkt(const Detailnachweispunkt_Knoten* point) { return Append(&state.knoten, point); }

void Free_Detailnachweispunkte(int kind) {
  switch (kind) {
    // Swapping with an empty temporary also releases the memory, which clear() would keep.
    case 1: std::vector<Detailnachweispunkt_Flaeche>().swap(state.flaeche); break;
    case 2: std::vector<Detailnachweispunkt>().swap(state.stab); break;
    case 3: std::vector<Detailnachweispunkt>().swap(state.linie); break;
    case 4: std::vector<Detailnachweispunkt_Knoten>().swap(state.knoten); break;
    default: break;
  }
}

// The result points at the constant, at the point itself or at the shared standard scope of kind
// 2, so it must not outlive the point, and a later edit of the standard scope shows through it.
const Punkt_Umfang* Wirksamer_Punkt_Umfang(const Detailnachweispunkt* point) {
  if (point->Umfang_Modus == UMFANG_MAXIMAL) return &MAXIMAL;
  if (point->Umfang_Modus == UMFANG_INDIVIDUELL) return &point->Umfang;
  return &state.standard[1];
}

// The order must match Read_Block. The packed scope is written whatever the mode, so a point's own
// scope survives while another mode is chosen. Distances keep six decimals: 1.23456789 is saved as
// 1.234568.
int Write_SPECIAL_POINTS(FILE* fp) {
  if (!fp) return 1;
  bool ok = std::fprintf(fp, "\nSPECIAL-POINTS %d\n", SPECIAL_POINTS_VERSION) >= 0 &&
            std::fprintf(fp, "%d\n", static_cast<int>(state.flaeche.size())) >= 0;
  for (size_t i = 0; ok && i < state.flaeche.size(); ++i) {
    const Detailnachweispunkt_Flaeche& p = state.flaeche[i];
    ok = std::fprintf(fp, "  %d %f %f %d %x\n", p.Nummer, p.x, p.y, p.Umfang_Modus, Pack_Punkt_Umfang(&p.Umfang)) >= 0;
  }
  ok = ok && Write_Stab_Liste(fp, state.stab) && Write_Stab_Liste(fp, state.linie) &&
       std::fprintf(fp, "%d\n", static_cast<int>(state.knoten.size())) >= 0;
  for (size_t i = 0; ok && i < state.knoten.size(); ++i) {
    const Detailnachweispunkt_Knoten& p = state.knoten[i];
    ok = std::fprintf(fp, "  %d %d %x\n", p.Nummer, p.Umfang_Modus, Pack_Punkt_Umfang(&p.Umfang)) >= 0;
  }
  for (int k = 0; ok && k < 4; ++k) ok = !Print_Scope(fp, state.standard[k]) && std::fputc('\n', fp) != EOF;
  return ok && !std::ferror(fp) ? 0 : 1;
}

void Clear_Detailnachweispunkte() {
  for (int k = 1; k <= 4; ++k) Free_Detailnachweispunkte(k);
  Reset_Standard_Punkt_Umfang();
}

int Read_SPECIAL_POINTS(FILE* fp) {
  // Clearing first keeps points of a previously read project out of this one and gives a file
  // without the block empty lists and default scopes.
  Clear_Detailnachweispunkte();
  int version = 0;
  if (!Seek_Keyword_Int("SPECIAL-POINTS", fp, &version)) return 0;
  if (!Read_Block(fp, version)) return Show_Read_Error();
  return 0;
}

int Write_Nachweispunkte_EIN(FILE* fp, const Frame_Model& frame) {
  if (!fp) return 1;
  // This empties the shared lists themselves, so a project block written afterwards carries no
  // points of these kinds either.
  Free_Detailnachweispunkte(1);
  Free_Detailnachweispunkte(3);
  Free_Detailnachweispunkte(4);
  const int n = static_cast<int>(state.stab.size());
  // Bar and local distance are looked up once per point and used in both blocks below, so the two
  // always name the same place.
  std::vector<int> stab(n);
  std::vector<double> lokal(n);
  for (int i = 0; i < n; ++i)
    stab[i] = Find_Group_Beam_At(frame, state.stab[i].Bauteil, state.stab[i].Abstand, &lokal[i]);

  // The four counts follow the kinds 1 to 4; the fixed zeros agree with the lists emptied above.
  bool ok = std::fprintf(fp, "\nNACHWEISPUNKTE\n%d\n%d\n", 0, n) >= 0;
  for (int i = 0; ok && i < n; ++i) ok = std::fprintf(fp, "  %d %f\n", stab[i], lokal[i]) >= 0;
  ok = ok && std::fprintf(fp, "%d\n%d\n", 0, 0) >= 0;
  ok = ok && std::fprintf(fp, "\n1DETAILPOINTS\n0\n%d\n", 0) >= 0;
  ok = ok && std::fprintf(fp, "\n2DETAILPOINTS\n0\n%d\n", n) >= 0;
  for (int i = 0; ok && i < n; ++i)
    ok = std::fprintf(fp, "  %d %f 18 ", stab[i], lokal[i]) >= 0 &&
         !Print_Scope(fp, *Wirksamer_Punkt_Umfang(&state.stab[i])) && std::fputs(" \n", fp) != EOF;
  ok = ok && std::fprintf(fp, "\n3DETAILPOINTS\n0\n%d\n", 0) >= 0;
  ok = ok && std::fprintf(fp, "\n4DETAILPOINTS\n0\n%d\n", 0) >= 0;
  return ok && !std::ferror(fp) ? 0 : 1;
}
