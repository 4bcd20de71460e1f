// The check table's frame: program class, dispatch by check type, close
// call (see stbem_tabellen.h).
#include "stelvo/design/stbem_tabellen_pruefung.h"

#include "platform/desktop/qmu.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_druck.h"
#include "stelvo/design/stbem_einstellungen.h"
#include "stelvo/design/stbem_programm.h"
#include "stelvo/design/stbem_tabellen.h"
#include "stelvo/design/stbem_validierung.h"

// The extern declaration in the header gives this constant external linkage; without that include
// a namespace-scope const would be local to its file.
const char STBEM_LATTICE_NOTE[] =
    "'Gitter': Synonym für Gitterträger\n mit f╬\\yk╬r = 420 MN/m². Es werden KEINE zulassungsspezifischen "
    "Nachweise geführt !";

// The creep and material lines carry no newline at the end, so whoever prints them has to add it.
const char STBEM_CREEP_LINE_PHI[] =
    " Kriech-,Schwindeinflüsse werden über eine Modifikation der Beton-Spannungsdehnungslinie mit den Beiwerten "
    "┌╬\\ý,t0╬r und ¥╬\\cs,ý╬r berücksichtigt.";
const char STBEM_CREEP_LINE_EFF[] =
    " Kriech-,Schwindeinflüsse werden über eine Modifikation der Beton-Spannungsdehnungslinie mit den Beiwerten "
    "┌╬\\eff╬r und ¥╬\\cs,ý╬r berücksichtigt.";
const char STBEM_MATERIAL_M1[] = " Beton-, Stahlgüte der Längsbewehrung siehe 'Materialeigenschaften der Stäbe'";
const char STBEM_MATERIAL_M2[] =
    " Beton-, Stahlgüte der Längsbewehrung siehe 'Bemessungs-/Materialeigenschaften der Stäbe'";
const char STBEM_MATERIAL_M3[] = " Beton-, Stahlgüte der Längsbewehrung siehe Nachweis 'DIN 1045 Bemessung'";

namespace {

// One flag serves all check types. A table must be closed before another type starts, or the new
// one gets rows without a head.
int offen;

// Derives everything the tables ask about the program, so they need not query the settings
// themselves. p0 keeps the real number where 114 and 115 matter, p is the number after the
// mapping.
Stbem_Check_Class Klasse(int check, int type, const std::int32_t* variant) {
  const Stbem_Einstellungen& s = Stbem_Settings();
  Stbem_Check_Class c{};
  c.p0 = CurOb_Application_Number();
  c.p = Stbem_Program();
  c.fb = c.p0 == 114 || c.p0 == 115;
  c.kind = Stbem_Code_Kind(c.p0);
  c.f2 = s.code_family >= 2;
  c.cs = s.creep_shrinkage != 0;
  c.legend = Stbem_Print_Legend() != 0;
  c.lattice = (c.p == 32 || c.p == 220) && c.f2;
  c.joints = (c.p == 104 || c.p == 32 || c.p == 220) && c.f2;
  // The first match wins: a DIN-Fb 102 program gets the B500B note, program 94 the B500A note, and
  // the lattice text comes last.
  c.note = c.fb ? "B500 = B500B" : c.p == 94 ? "B500 = B500A" : c.lattice ? STBEM_LATTICE_NOTE : nullptr;
  // False in one case only, program 242 below code family 2.
  c.ext_crack = c.p != 242 || c.f2;
  c.check = check;
  c.type = type;
  // Moves the types onto the numbers that Waehle and the tables know: 62 becomes 32, 92 becomes
  // 42. Both tests read the original type, so a type is never shifted twice.
  if (c.fb && type >= 60 && type <= 69) c.type = type - 30;
  if (c.fb && type >= 80 && type <= 99) c.type = type - 50;
  // Without a pointer the layout choice is 0, which the crack table treats as its second layout.
  c.variant = variant ? *variant : 0;
  return c;
}

using Tabelle = void (*)(FILE*, const Stbem_Check_Class&, bool, int, const STBEM_DATA*);

// Maps a type, already renumbered, to its table. The tens stand for the code and the table follows
// the kind of check, so 2, 32, 42 and 52 share one. An unlisted type such as 4 gives null and
// prints nothing.
Tabelle Waehle(int type) {
  switch (type) {
    case 1: case 9: case 31: case 39: case 41: case 49: case 51: case 59: return Stbem_Bending_Table;
    case 2: case 32: case 42: case 52: return Stbem_Crack_Table;
    case 3: case 33: case 43: return Stbem_Fatigue_Table;
    case 34: case 44: return Stbem_Stress_Table;
    case 7: case 8: case 37: case 38: case 47: case 48: case 57: case 58: return Stbem_Member_List_Table;
    case 71: case 72: case 81: case 82: return Stbem_Fire_Table;
    default: return nullptr;
  }
}

}  // namespace

// Both formats are used as they come, so each needs exactly one %d.
void Stbem_Check_Title(FILE* list, const Stbem_Check_Class& c, const char* fmt33, int n33, const char* fmt, int n) {
  if (c.p == 33) {
    std::fprintf(list, fmt33, n33);
    return;
  }
  std::fprintf(list, fmt, n);
  std::fprintf(list, " ╬HTabelle der zu bemessenden Stäbe╬r (Nachweis %d)\n \n", c.check);
}

bool Stbem_Check_Head(FILE* list, const Stbem_Check_Class& c, const char* zero_line) {
  std::fputs("#SHOWTABLE\n", list);
  // With the legend on the caller's explanation brings its own count line, so the zero line is
  // written only in the other case. Its spacing differs between layouts, which is why it is passed
  // in.
  if (!c.legend) std::fputs(zero_line, list);
  return c.legend;
}

void Stbem_Check_Not_Designed(FILE* list, int member) { std::fprintf(list, "%5d      --- deaktiviert ---\n", member); }

// A member below 1 closes the table; any other call validates the record, picks the table and
// writes a row, preceded by the head on the first call.
void Print_Stbem_Check_Table(FILE* list, std::int32_t check, std::int32_t member, STBEM_DATA* record,
                             std::int32_t type, const std::int32_t* variant) {
  // Stands before the record test, so the closing call may pass a null record.
  if (member < 1) {
    if (offen) std::fputs(STBEM_TABELLE_ZU, list);
    offen = 0;
    return;
  }
  if (!record) return;
  const Stbem_Check_Class c = Klasse(check, type, variant);
  // Runs before the table reads the record, which is passed on as const. Program 94 is validated
  // as a rectangle whatever section kind is stored.
  Validate_Stbem_Data(record, c.p == 94 ? STBEM_RECHTECK : record->section_kind);
  const Tabelle tabelle = Waehle(c.type);
  if (!tabelle) return;
  // Head and flag come after the null test above, so an unknown type does not mark a table as
  // open. The old flag has to be read before it is set.
  const bool kopf = !offen;
  offen = 1;
  tabelle(list, c, kopf, member, record);
}
