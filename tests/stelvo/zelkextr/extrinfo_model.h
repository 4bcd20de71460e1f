// A small load and check model for the provenance tests: check 1, rule 2
// with a nested rule 5, group 3, combination 4 with the lines 1.35 Lf1,
// 1.35 Lf2 and 1.5 Ew3, and the imperfection numbered 50007.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"

// Builds a small load and check model and gives the provenance tests helpers to make entries, walk
// chains and print them. The constructor links the objects that the member initialisers create.
// The destructor frees the check side first, since the lines of lk4 refer to the load objects.
struct ProvenanceModel {
  // Members are initialised in this order, and later ones use ew3 and nw1, so the order must stay.
  Einwirkung* ew3 = Create_Einwirkung(1, 2, 1, 3, 0, "Ew", 0, nullptr);
  Lastfall* lf1 = New_Lastfall(ew3, 1, 1, 0, "L1", 0, nullptr, nullptr);
  Lastfall* lf2 = New_Lastfall(ew3, 1, 2, 1, "L2", 0, nullptr, nullptr);
  Lastfall* ip7 = New_Lastfall(ew3, 1, IMPERFECTION_OFFSET + 7, IMPERFECTION_OFFSET + 7, "I", 0, nullptr, nullptr);
  Nachweis* nw1 = Create_Nachweis(0, 1, 0, "N", 0, nullptr);
  Extremierung* ex2 = New_Extremierung(nw1, 0, 2, 0, "E");
  Extremierung* ex5 = Create_Extremierung(0, 5, 0, "U");
  LastkollektivGruppe* gr3 = New_LastkollektivGruppe(nw1, 0, 3, 0, "G", LKGEN_DEFAULT, nullptr);
  Lastkollektiv* lk4 = New_Lastkollektiv(nw1, 0, 4, 0, "K");

  ProvenanceModel() {
    // This link makes ex5 print as "Ex2/5".
    Add_Unterextremierung(ex2, ex5);
    Add_Lastkollektiv_Line(lk4, KIND_LASTFALL, lf1, 1.35, 1.0);
    Add_Lastkollektiv_Line(lk4, KIND_LASTFALL, lf2, 1.35, 1.0);
    Add_Lastkollektiv_Line(lk4, KIND_EINWIRKUNG, ew3, 1.5, 1.0);
  }
  ~ProvenanceModel() {
    Free_Nachweis(nw1);
    Free_Einwirkung(ew3);
  }
};

struct TableDeleter {
  void operator()(ExtrInfo* t) const { Free_ExtrInfo(t); }
};
using Table = std::unique_ptr<ExtrInfo, TableDeleter>;

inline ExtrInfoEntry Term(uint32_t kind, double a, double b, void* object) {
  // Next index -1: the entry is not linked yet.
  return ExtrInfoEntry{kind, static_cast<float>(a), static_cast<float>(b), object, -1};
}

// The entries of a cell's chain in order.
inline std::vector<ExtrInfoEntry> Chain(const ExtrInfoCell* cell) {
  std::vector<ExtrInfoEntry> out;
  int32_t index = cell->first;
  // Bounded by the count, so a wrong link cannot make the walk endless.
  for (int32_t i = 0; i < cell->count; ++i) {
    out.push_back(cell->owner->entries[index]);
    index = cell->owner->entries[index].next;
  }
  return out;
}

inline std::string Formula(const ExtrInfoCell* cell, int options = 0, const char* const* names = nullptr) {
  char buffer[EXTR_FORMULA_BUFFER];
  // Only a negative length is a failure; an empty chain gives "".
  return Format_ExtrInfo_Formula(buffer, sizeof buffer, cell, options, names) < 0 ? "<fail>" : buffer;
}
