// Selection lists of actions and load cases.
#include "stelvo/zelkextr/load_select.h"

#include <cstdio>

#include "stelvo/core/report.h"
#include "stelvo/zelkextr/load_lists.h"

namespace {

// Stands in for a missing object, for an imperfection action without a usable name, and for flags
// that ask for neither number nor name.
const char* const kUnnamed = "?????";

// Whether an object passes the imperfection filters.
bool Shown(bool imperfection, int flags) {
  // The two filter bits are independent: with neither set everything passes, with both set nothing
  // does.
  if (imperfection && (flags & SELECT_NO_IMPERFECTIONS)) return false;
  if (!imperfection && (flags & SELECT_ONLY_IMPERFECTIONS)) return false;
  return true;
}

bool Is_Imperfection_Action(const Einwirkung* action) {
  return action && (action->flags & EINWIRKUNG_IMPERFECTION) != 0;
}
bool Is_Imperfection_Case(const Lastfall* load_case) { return load_case && Is_Imperfektion(load_case); }

// With number 7 and name "Wind", both flags give "7: Wind", the number flag alone "7" and the name
// flag alone "Wind". A null name counts as empty, so it yields "7: " or an empty text rather than
// kUnnamed. The buffer bounds the formatting, and the result is then cut to SELECT_ENTRY_WIDTH.
std::string Entry_Text(int number, const char* name, int flags) {
  char text[256];
  const char* n = name ? name : "";
  if ((flags & SELECT_NUMBER) && (flags & SELECT_NAME))
    std::snprintf(text, sizeof text, "%d: %s", number, n);
  else if (flags & SELECT_NUMBER)
    std::snprintf(text, sizeof text, "%d", number);
  else if (flags & SELECT_NAME)
    std::snprintf(text, sizeof text, "%s", n);
  else
    std::snprintf(text, sizeof text, "%s", kUnnamed);
  return std::string(text).substr(0, SELECT_ENTRY_WIDTH);
}

Select_Entry Action_Entry(const Einwirkung* action, int flags) {
  if (!action) return {kUnnamed, true};
  const bool red = Count_Lastfaelle(action) == 0;
  // An imperfection action has no number of its own to show.
  if (Is_Imperfection_Action(action)) {
    // SELECT_NUMBER has no effect in this branch: without SELECT_NAME, or with a null or empty
    // name, the entry is kUnnamed.
    const char* name = action->header.name;
    return {std::string(name && *name && (flags & SELECT_NAME) ? name : kUnnamed).substr(0, SELECT_ENTRY_WIDTH), red};
  }
  return {Entry_Text(action->header.id, action->header.name, flags), red};
}

Select_Entry Case_Entry(const Lastfall* load_case, int flags) {
  if (!load_case) return {kUnnamed, false};
  // Imperfection ids are stored above IMPERFECTION_OFFSET, so a load case with id 50003 is listed
  // as 3.
  const int number = Is_Imperfection_Case(load_case) ? Imperfektion_Nummer(load_case) : load_case->header.id;
  return {Entry_Text(number, load_case->header.name, flags), false};
}

// The entries of an owner's shown objects; the position of the current one
// among all of them.
template <class Owner, class T>
int Build_Entries(const Owner* owner, int (*count)(const Owner*), T* (*get)(const Owner*, int),
                  bool (*imperfection)(const T*), Select_Entry (*entry)(const T*, int), const T* current, int flags,
                  std::vector<Select_Entry>* entries) {
  // The result counts left-out objects, so it is not a row of the filled list. With an
  // imperfection action first, an ordinary one second and SELECT_NO_IMPERFECTIONS, the second is
  // entry 0, yet its position here is 1. Shown_Position gives the row.
  int position = 0;
  for (int i = 0; i < count(owner); ++i) {
    const T* item = get(owner, i);
    // Compared before the filter, so a current object that is itself filtered out still reports
    // its position.
    if (current && item == current) position = i;
    // A null slot passes the filter and gets an entry. Shown_Position and Shown_At apply the same
    // test, and the three must agree or rows and objects drift apart.
    if (item && !Shown(imperfection(item), flags)) continue;
    // Entries are appended to what the vector already holds; a null vector asks for the position
    // alone.
    if (entries) entries->push_back(entry(item, flags));
  }
  return position;
}

// Positions among the shown entries of an owner's objects.
template <class Owner, class T>
int Shown_Position(const Owner* owner, int (*count)(const Owner*), T* (*get)(const Owner*, int),
                   bool (*imperfection)(const T*), const T* object, int flags) {
  int shown = 0;
  for (int i = 0; i < count(owner); ++i) {
    const T* item = get(owner, i);
    if (item && !Shown(imperfection(item), flags)) continue;
    // A null object matches no row, not even that of a null slot, and ends in -1.
    if (object && item == object) return shown;
    ++shown;
  }
  return -1;
}
template <class Owner, class T>
T* Shown_At(const Owner* owner, int (*count)(const Owner*), T* (*get)(const Owner*, int),
            bool (*imperfection)(const T*), int position, int flags) {
  int shown = 0;
  for (int i = 0; i < count(owner); ++i) {
    T* item = get(owner, i);
    if (item && !Shown(imperfection(item), flags)) continue;
    // The counter advances for each shown slot, null ones included. A null result therefore means
    // either a null slot at that row or a position outside the list; a negative position matches
    // nothing.
    if (shown++ == position) return item;
  }
  return nullptr;
}

}  // namespace

int Build_Einwirkung_Entries(const Einwirkungsgruppe* list, const Einwirkung* current, int flags,
                             std::vector<Select_Entry>* entries) {
  return Build_Entries(list, Count_Einwirkungen, Get_Einwirkung, Is_Imperfection_Action, Action_Entry, current, flags,
                       entries);
}

int Build_Lastfall_Entries(const Einwirkung* action, const Lastfall* current, int flags,
                           std::vector<Select_Entry>* entries) {
  return Build_Entries(action, Count_Lastfaelle, Get_Lastfall, Is_Imperfection_Case, Case_Entry, current, flags,
                       entries);
}

int Einwirkung_List_Position(const Einwirkungsgruppe* list, const Einwirkung* action, int flags) {
  return Shown_Position(list, Count_Einwirkungen, Get_Einwirkung, Is_Imperfection_Action, action, flags);
}

// Inverts Einwirkung_List_Position only when both get the same flags, since the filter decides
// which objects take up rows.
Einwirkung* Einwirkung_At_List_Position(int position, const Einwirkungsgruppe* list, int flags) {
  return Shown_At(list, Count_Einwirkungen, Get_Einwirkung, Is_Imperfection_Action, position, flags);
}

int Lastfall_List_Position(const Einwirkung* action, const Lastfall* load_case, int flags) {
  return Shown_Position(action, Count_Lastfaelle, Get_Lastfall, Is_Imperfection_Case, load_case, flags);
}

Lastfall* Lastfall_At_List_Position(int position, const Einwirkung* action, int flags) {
  return Shown_At(action, Count_Lastfaelle, Get_Lastfall, Is_Imperfection_Case, position, flags);
}

// A null pointer counts like a zero word and leads to the question. Both 1 and -1 mean carry on,
// so a caller has to test for 0 to detect a refusal.
int Ask_Unzulaessiger_Lastfall(const int* p, const int* q) {
  if (p && q && *p && *q) return 1;
  return Report_Question({"      Unzulässiger Lastfall!", "      Eingabe fortsetzen?"}, 2, 1) ? -1 : 0;
}
