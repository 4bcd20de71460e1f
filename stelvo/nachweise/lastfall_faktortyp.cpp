// Factor types of load cases: record, text form and working rows (see
// lastfall_faktortyp.h).
#include "stelvo/nachweise/lastfall_faktortyp.h"

#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/standard_faktortyp.h"

namespace {

// Holds factor types, lists of psi and gamma_f per load case, and converts them between the
// record, its text lines and the working rows in the flat tables. Functions that take an existing
// type and return one free the old record, so a caller must go on with the result, even when it is
// null. The settings here are shared by all of them; their standard switch follows the type last
// prepared or reset and is stamped on types made from the working rows.
struct Editor_Settings {
  int standard = 0;
  int view_mode = 0;
  int standard_available = 0;
};
Editor_Settings settings;

}  // namespace

Lastfall_Faktortyp* New_Faktortyp(int count, int standard) {
  auto* type = static_cast<Lastfall_Faktortyp*>(QMUCalloc(QMU_TAG, 1, sizeof(Lastfall_Faktortyp)));
  if (!type) return nullptr;
  type->standard = standard;
  // A count of 0 gives a valid type without entries, which differs from the null of a failed
  // allocation.
  if (count > 0) {
    type->entries = static_cast<Lastfall_Faktor*>(QMUCalloc(QMU_TAG, count, sizeof(Lastfall_Faktor)));
    if (!type->entries) {
      QMUFree(QMU_TAG, type);
      return nullptr;
    }
    // Set only once the array exists, so a count above 0 implies entries.
    type->count = count;
  }
  return type;
}

void Free_Faktortyp(Lastfall_Faktortyp* type) {
  if (!type) return;
  QMUFree(QMU_TAG, type->entries);
  QMUFree(QMU_TAG, type);
}

int Write_Faktortyp(FILE* file, const Lastfall_Faktortyp* type) {
  if (!file || !type) return 0;
  bool ok = std::fprintf(file, " %d %d\n", type->count, type->standard) > 0;
  for (int i = 0; i < type->count && type->entries; ++i) {
    const Lastfall_Faktor& e = type->entries[i];
    // The row is printed before ok is consulted, so one failure does not stop the later rows. Only
    // two decimals are kept, and the product is left out because the reader forms it again.
    ok = std::fprintf(file, " %d %.2f %.2f\n", e.lastfall, e.psi, e.gamma_f) > 0 && ok;
  }
  return ok ? 1 : 0;
}

Lastfall_Faktortyp* Read_Faktortyp(FILE* file, Lastfall_Faktortyp* old_type) {
  // The old type is gone even if reading then fails.
  Free_Faktortyp(old_type);
  int count = 0, standard = 0;
  if (!file || std::fscanf(file, "%d %d", &count, &standard) != 2) return nullptr;
  if (count < 0 || count > MAX_FAKTORTYP_ENTRIES) return nullptr;
  // Entries are collected before the type is made, so that a count the file
  // does not hold costs no memory and a broken entry ends the list.
  std::vector<Lastfall_Faktor> read;
  for (int i = 0; i < count; ++i) {
    Lastfall_Faktor e{};
    // The first incomplete row ends the list: a head of 5 with a broken third row gives a type
    // with 2 entries.
    if (std::fscanf(file, "%d%lf%lf", &e.lastfall, &e.psi, &e.gamma_f) != 3) break;
    // Psi 0.7 and gamma_f 1.5 give 1.05.
    e.factor = e.psi * e.gamma_f;
    read.push_back(e);
  }
  Lastfall_Faktortyp* type = New_Faktortyp(static_cast<int>(read.size()), standard);
  if (!type) return nullptr;
  for (int i = 0; i < type->count; ++i) type->entries[i] = read[i];
  return type;
}

void Load_Faktortyp_Work(const Lastfall_Faktortyp* type) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& l = t->cases[i];
    // Every load case is reset first, so a null type clears all factors and marks.
    l.faktoren = {0.0, 0.0, 0.0};
    l.selected = 0;
    if (!type || !type->entries) continue;
    for (int k = 0; k < type->count; ++k) {
      const Lastfall_Faktor& e = type->entries[k];
      if (e.lastfall != l.number) continue;
      l.faktoren = {e.psi, e.gamma_f, e.psi * e.gamma_f};
      l.selected = 1;
      // The first entry for a load case counts, later duplicates are ignored; entries without a
      // matching load case have no effect.
      break;
    }
  }
}

Lastfall_Faktortyp* Faktortyp_From_Work(Lastfall_Faktortyp* old_type) {
  Free_Faktortyp(old_type);
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int marked = 0;
  // Counts with the same condition as the filling loop below, so the array is filled exactly.
  for (int i = 0; t->cases && i < t->n_cases; ++i) marked += t->cases[i].selected != 0;
  Lastfall_Faktortyp* type = New_Faktortyp(marked, settings.standard);
  if (!type) return nullptr;
  int k = 0;
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    const FlatLastfall& l = t->cases[i];
    // The product is taken as it stands in the working row, not formed again from the two factors.
    if (l.selected) type->entries[k++] = {l.number, l.faktoren.f1, l.faktoren.f2, l.faktoren.f};
  }
  return type;
}

namespace {

// The standard type from the current load structure, its switch current;
// null and switch 0 while it is not available.
Lastfall_Faktortyp* Current_Standard_Type() {
  Lastfall_Faktortyp* type = settings.standard_available ? Build_Standard_Faktortyp() : nullptr;
  // The switch follows the result, so it also drops to 0 when the standard type could not be
  // built.
  settings.standard = type ? 1 : 0;
  return type;
}

}  // namespace

Lastfall_Faktortyp* Reset_Faktortyp(Lastfall_Faktortyp* type, int mode) {
  Free_Faktortyp(type);
  if (mode == 1) return Current_Standard_Type();
  settings.standard = 0;
  return nullptr;
}

Lastfall_Faktortyp* Prepare_Faktortyp(Lastfall_Faktortyp* type) {
  // The tables have to match the load structure before a type is laid over them.
  Build_Flat_Tables_From_Load_Structure();
  if (type && type->standard == 0) {
    Load_Faktortyp_Work(type);
    settings.standard = 0;
    // Passing the type through the working rows drops entries for load cases that no longer exist
    // and puts the rest in table order. The switch is set to 0 before, because the new type takes
    // its mark from there.
    return Faktortyp_From_Work(type);
  }
  if (type) {
    // Read before the record is freed. A type marked neither 0 nor 1 is discarded without
    // replacement.
    const bool standard = type->standard == 1;
    Free_Faktortyp(type);
    if (!standard) {
      settings.standard = 0;
      return nullptr;
    }
  } else if (!settings.standard_available) {
    // With no type and no standard available the switch keeps its value, unlike on the other
    // paths.
    return nullptr;
  }
  return Current_Standard_Type();
}

int Faktortyp_Switch() { return settings.standard; }
void Set_Faktortyp_Switch(int standard) { settings.standard = standard; }
// The edit mode lives in the flat tables, while the other switches are kept in the settings here.
int Faktortyp_Edit_Mode() { return Get_Flat_Load_Tables()->faktor_produkt_modus; }
void Set_Faktortyp_Edit_Mode(int mode) { Flat_Load_Tables_For_Update()->faktor_produkt_modus = mode; }
int Faktortyp_View_Mode() { return settings.view_mode; }
void Set_Faktortyp_View_Mode(int mode) { settings.view_mode = mode; }
int Standard_Faktortyp_Available() { return settings.standard_available; }
void Set_Standard_Faktortyp_Available(int available) { settings.standard_available = available; }
