// Detail verification points: places on the members at which the frame-
// analysis engine lists intermediate results, kept in four lists by kind
// (1 area members, 2 members, 3 support lines, 4 points) with a standard
// output scope per kind. The program itself creates member points only, on
// the members 0 "Wand" and 1 "Fundament".
//
// The project file carries them in the block "SPECIAL-POINTS" (version 1):
//   "SPECIAL-POINTS 1"
//   count of kind 1, then per point "  number x y mode scope"
//   count of kind 2, then per point "  member kind distance mode scope"
//   count of kind 3, then per point as kind 2
//   count of kind 4, then per point "  number mode scope"
//   the four standard scopes, 18 entries each
// with the scope packed into one hexadecimal word. A block of version 0 has
// neither modes nor scopes: its points take their kind's standard scope. The
// points of every kind are written in the reader's layout, so counts and
// lists always agree. At most SPECIAL_POINTS_MAX points per kind are read.
#pragma once

#include <cstdio>
#include <vector>

struct Frame_Model;

constexpr int PUNKT_UMFANG_EINTRAEGE = 18;
constexpr int SPECIAL_POINTS_MAX = 10000;
constexpr int SPECIAL_POINTS_VERSION = 1;

// Output scope: entries 0..17 (1 = output on); entry 9 is 1 detailed or 2
// summarised, entry 13 is 1 long, 2 medium or 3 short.
struct Punkt_Umfang {
  int Eintrag[PUNKT_UMFANG_EINTRAEGE];
};

enum Umfang_Modus_Wert { UMFANG_MAXIMAL = 0, UMFANG_STANDARD = 1, UMFANG_INDIVIDUELL = 2 };

// A point of kind 2 (member) or 3 (support line).
struct Detailnachweispunkt {
  int Bauteil;  // members: 0 wall, 1 base slab
  int Art;      // 0..2
  int Umfang_Modus;
  double Abstand;  // m along the member
  Punkt_Umfang Umfang;
};

// A point of kind 1 (position on an area member).
struct Detailnachweispunkt_Flaeche {
  int Nummer;
  int Umfang_Modus;
  double x, y;  // m
  Punkt_Umfang Umfang;
};

// A point of kind 4 (node).
struct Detailnachweispunkt_Knoten {
  int Nummer;
  int Umfang_Modus;
  Punkt_Umfang Umfang;
};

unsigned Pack_Punkt_Umfang(const Punkt_Umfang* scope);
void Unpack_Punkt_Umfang(unsigned word, Punkt_Umfang* scope);
void Copy_Punkt_Umfang(const Punkt_Umfang* source, Punkt_Umfang* destination);

// The standard scope of a kind (1..4; null otherwise), editable in place, and
// the scope with every entry on.
Punkt_Umfang* Standard_Punkt_Umfang(int kind);
const Punkt_Umfang* Maximal_Punkt_Umfang();
// The standard scopes back to their defaults.
void Reset_Standard_Punkt_Umfang();

// The lists. The pointers stay valid until the list changes.
int Anzahl_Detailnachweispunkte(int kind);  // 0 for an unknown kind
const Detailnachweispunkt_Flaeche* Flaechenpunkte();
const Detailnachweispunkt* Stabpunkte();
const Detailnachweispunkt* Linienpunkte();
const Detailnachweispunkt_Knoten* Knotenpunkte();
// Appends a member point (kind 2) or a support-line point (kind 3); 1 when the
// list is full or the kind is not 2 or 3, else 0.
int Add_Detailnachweispunkt(int kind, const Detailnachweispunkt* point);
int Add_Flaechenpunkt(const Detailnachweispunkt_Flaeche* point);
int Add_Knotenpunkt(const Detailnachweispunkt_Knoten* point);
// Empties the list of a kind (1..4).
void Free_Detailnachweispunkte(int kind);
// Empties all four lists and gives the standard scopes their defaults.
void Clear_Detailnachweispunkte();

// The scope a member point is computed with: maximal, its own or standard.
const Punkt_Umfang* Wirksamer_Punkt_Umfang(const Detailnachweispunkt* point);

// Puts every member point onto its member: a distance beyond 0 .. the
// member's length (m; laenge[0] the wall, laenge[1] the base slab) becomes
// the nearer end, one that is no number the member's start. The points moved.
struct Punkt_Korrektur {
  int index;
  double vorher, nachher;
};
std::vector<Punkt_Korrektur> Stabpunkte_Auf_Bauteil(const double laenge[2]);

// The block of the project file. Write: 0, or 1 when the stream failed. Read:
// 0 when the block was read or is missing (empty lists, default scopes); 101
// after a read error ("Lesefehler !!!" shown), the points read before it kept.
[[nodiscard]] int Write_SPECIAL_POINTS(FILE* stream);
[[nodiscard]] int Read_SPECIAL_POINTS(FILE* stream);

// The engine's blocks "NACHWEISPUNKTE" and "1DETAILPOINTS" .. "4DETAILPOINTS"
// (member points mapped to the bars of the run's frame); the lists of kinds
// 1, 3 and 4 are emptied, as the engine input carries none. 0, or 1 when the
// stream failed.
[[nodiscard]] int Write_Nachweispunkte_EIN(FILE* stream, const Frame_Model& frame);
