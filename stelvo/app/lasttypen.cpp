/*
 * Holds three fixed lists of load types and picks one by the concrete code; a load's stored type
 * number is the index into that list. One list is current and shared by all callers:
 * Select_Lasttyp_Liste and Set_Lasttyp_Name replace it, and Current_Lasttyp_Liste reads what the
 * last of them left. Lasttyp_Namen_Abgleichen looks up its list without touching that state and
 * rewrites stored names from the type number. The place list and the design-situation rules work
 * on their arguments alone.
 */
#include "stelvo/app/lasttypen.h"

#include <cstdio>
#include <cstring>

#include "stelvo/wall/gr_dat01.h"

namespace {

// The texts are stored with the blanks of fixed columns.
const Lasttyp_Eintrag kDin1045[] = {
    {0, "ständig     "}, {0, "veränd.     "}, {0, "Sonderl.    "}, {0, "Verdicht    "}};
const Lasttyp_Eintrag kNeu[] = {{0, "ständig   "}, {0, "veränd.   "}, {0, "Sonderl.  "}, {0, "Verdicht  "}};
const Lasttyp_Eintrag kFachbericht[] = {
    {0, "ständig   "}, {0, "UDL       "}, {0, "TS        "}, {0, "Außerg.   "}, {0, "Verdicht  "}};

// The current list and its length.
struct Lasttyp_Auswahl {
  const Lasttyp_Eintrag* liste = kNeu;
  int anzahl = 4;
};
Lasttyp_Auswahl auswahl;

// The list of the concrete code, without making it current.
Lasttyp_Auswahl liste_von(int code) {
  switch (code) {
    case 0: return {kDin1045, 4};
    case 1:
    case 3: return {kNeu, 4};
    case 2: return {kFachbericht, 5};
    default: return {kFachbericht, 0};
  }
}

std::string ohne_raender(const char* text) {
  std::string t(text);
  // A text of blanks only finds nothing: npos + 1 is 0, so everything is erased and the result is
  // empty.
  t.erase(t.find_last_not_of(' ') + 1);
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

// Sets the stored type name of one load to its code's and names the load
// in `meldung` when the two disagreed.
void abgleichen(const char* last, int typ, char* name, size_t groesse, const Lasttyp_Auswahl& liste,
                std::string& meldung) {
  // Names are compared without their blanks, so "ständig" padded for either list counts as equal
  // and is not rewritten. A type outside the list is skipped; under an unknown code, with length
  // 0, that is every load.
  if (typ < 0 || typ >= liste.anzahl || ohne_raender(name) == ohne_raender(liste.liste[typ].text)) return;
  meldung += std::string(meldung.empty() ? "" : "; ") + "Last \"" + ohne_raender(last) + "\": Lasttyp \"" +
             ohne_raender(name) + "\" -> \"" + ohne_raender(liste.liste[typ].text) + "\"";
  std::snprintf(name, groesse, "%s", liste.liste[typ].text);
}

}  // namespace

const Lasttyp_Eintrag* Select_Lasttyp_Liste(int code, int* count) {
  auswahl = liste_von(code);
  return Current_Lasttyp_Liste(count);
}

std::string Lasttyp_Namen_Abgleichen(WSM_Projekt* p) {
  const Lasttyp_Auswahl liste = liste_von(p->Stahlbetonnorm);
  std::string meldung;
  for (int i = 0; p->Flaechenlasten && i < p->Anzahl_Flaechenlasten; ++i) {
    WSM_Flaechenlast& l = p->Flaechenlasten[i];
    abgleichen(l.Name, l.Lasttyp, l.Lasttyp_Name, sizeof l.Lasttyp_Name, liste, meldung);
  }
  for (int i = 0; p->Linienlasten && i < p->Anzahl_Linienlasten; ++i) {
    WSM_Linienlast& l = p->Linienlasten[i];
    abgleichen(l.Name, l.Lasttyp, l.Lasttyp_Name, sizeof l.Lasttyp_Name, liste, meldung);
  }
  return meldung.empty() ? meldung : "Der Lasttyp gilt nach seinem Code: " + meldung;
}

const Lasttyp_Eintrag* Current_Lasttyp_Liste(int* count) {
  if (count) *count = auswahl.anzahl;
  return auswahl.liste;
}

void Set_Lasttyp_Name(char* buffer, int index, int code) {
  int n = 0;
  const Lasttyp_Eintrag* list = Select_Lasttyp_Liste(code, &n);
  buffer[0] = '\0';
  if (index >= 0 && index < n) std::snprintf(buffer, LASTTYP_TEXT, "%s", list[index].text);
}

std::vector<std::string> Build_Ort_Liste(int berms) {
  std::vector<std::string> list = {"v. Sporn ", "Wandkopf"};
  char text[24];  // "Berme " and any int
  for (int i = 1; i <= berms; ++i) {
    // Berm i lands at index i + 1, after the two fixed places: berms = 2 gives "Berme  1" at index
    // 2.
    std::snprintf(text, sizeof text, "Berme %2d", i);
    list.emplace_back(text);
  }
  return list;
}

void Apply_Lastfall_Regeln(int line_load, int concrete_code, int geo_code, int type, int flags[4], int enables[4]) {
  for (int i = 0; i < 4; ++i) enables[i] = 1;
  auto only = [&](int situation) {
    // only(3) sets the flags to 0, 0, 1, 0 and locks all four.
    for (int i = 0; i < 4; ++i) enables[i] = 0, flags[i] = i == situation - 1;
  };
  // drop(3, 4) clears and locks situations 3 and 4; the other two keep their flags.
  auto drop = [&](int a, int b) { flags[a - 1] = flags[b - 1] = enables[a - 1] = enables[b - 1] = 0; };
  const int c = concrete_code;
  if (!line_load) {
    if ((c == 0 || c == 1) && type == 2) only(3);
    if ((c == 0 || c == 1 || c == 3) && type == 3) drop(3, 4);
    if (c == 2 && type == 4) drop(3, 4);
    if (c == 3 && type == 2) drop(1, 2);
  } else {
    if (c >= 0 && c <= 2 && type == 2) only(3);
    if (c >= 0 && c <= 2 && type == 3) only(2);
    if (c == 3 && type == 2) drop(1, 2);
  }
  // Only the enable is cleared here; the flag of situation 4 keeps its value.
  if (geo_code != 2) enables[3] = 0;
}
