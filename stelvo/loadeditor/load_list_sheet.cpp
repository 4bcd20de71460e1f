// Selection lists in sheets and the load-editing pass from a sheet.
#include "stelvo/loadeditor/load_list_sheet.h"

#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "stelvo/zelkextr/load_edit.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_select.h"

namespace {

void Fill_Widget(int widget, const std::vector<Select_Entry>& entries) {
  // Emptied first, since the loop only appends and would otherwise leave the old entries in front.
  Truncate_Stringlist_of_PS(widget, 0, 0);
  for (const Select_Entry& e : entries) Fill_Stringlist_of_PS(widget, e.red ? RED_CI : BLACK_CI, e.text.c_str());
}

// Fills a list (a handle below 0 only counts the position) and activates it.
template <class Owner, class T>
int Refill(int widget, const Owner* owner, const T* current, int flags,
           int (*fill)(int, const Owner*, const T*, int),
           int (*build)(const Owner*, const T*, int, std::vector<Select_Entry>*)) {
  // With no widget the entries are not collected, but the position is still worked out, so the
  // caller can look up the current object in either case.
  if (widget < 0) return build(owner, current, flags, nullptr);
  const int position = fill(widget, owner, current, flags);
  Change_Activity_PS(widget, 1);
  return position;
}

}  // namespace

int Fill_Einwirkung_List(int widget, const Einwirkungsgruppe* list, const Einwirkung* current, int flags) {
  std::vector<Select_Entry> entries;
  const int position = Build_Einwirkung_Entries(list, current, flags, &entries);
  Fill_Widget(widget, entries);
  return position;
}

int Fill_Lastfall_List(int widget, const Einwirkung* action, const Lastfall* current, int flags) {
  std::vector<Select_Entry> entries;
  const int position = Build_Lastfall_Entries(action, current, flags, &entries);
  // Load-case entries are all black.
  Fill_Widget(widget, entries);
  return position;
}

// Both pointers are read and replaced. The lists are refilled in a fixed order, because the load
// cases shown belong to the action found by the first refill.
int Edit_Einwirkungen_In_Sheet(int action_list, int case_list, Einwirkung** action, Lastfall** load_case,
                               int* positions) {
  // A pass that did not succeed leaves lists and positions untouched.
  if (!Edit_Einwirkungen_Choosing(action, load_case)) return 0;
  // Fetched only after the pass, because that reads the model back and an earlier pointer could be
  // out of date.
  const Einwirkungsgruppe* model = Current_Einwirkungsgruppe;
  positions[0] = Refill(action_list, model, *action, SELECT_NUMBER | SELECT_NAME, Fill_Einwirkung_List,
                        Build_Einwirkung_Entries);
  *action = Get_Einwirkung(model, positions[0]);
  // Uses *action as just looked up from positions[0], so list and action agree.
  positions[1] = Refill(case_list, *action, *load_case, SELECT_NUMBER, Fill_Lastfall_List, Build_Lastfall_Entries);
  *load_case = Get_Lastfall(*action, positions[1]);
  return 1;
}
