// The check visitor.
#include "stelvo/zelkextr/nachweis_visitor.h"

#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Calls the slot when it is set; an empty slot answers 1.
template <typename Fn, typename... Args>
int Call(Fn fn, Args... args) {
  return fn ? fn(args...) : 1;
}

int Visit_Gruppe(Nachweisgruppe* list, Nachweis* check, LastkollektivGruppe* group, const NachweisVisitor* v) {
  void* user = v->user_data;
  if (!Call(v->gruppe_begin, list, check, group, user)) return 0;
  // The count is taken after gruppe_begin, so that operation can still change what the group
  // holds; later changes do not alter the number of steps.
  const int n = Count_Gruppe_Lastkollektive(group);
  for (int i = 0; i < n; ++i) {
    Lastkollektiv* combination = Get_Gruppe_Lastkollektiv(group, i);
    if (combination && !Call(v->gruppe_lastkollektiv, list, check, group, combination, user)) return 0;
  }
  return Call(v->gruppe_end, list, check, group, user) ? 1 : 0;
}

}  // namespace

int Visit_Nachweis(Nachweisgruppe* list, Nachweis* check, const NachweisVisitor* v) {
  if (!check || !v) return 0;
  void* user = v->user_data;
  if (!Call(v->nachweis_begin, list, check, user)) return 0;
  // The count is asked for again at each step, so a rule that an operation appends is visited in
  // the same walk. The two loops below work likewise.
  for (int i = 0; i < Count_Extremierungen(check); ++i) {
    Extremierung* rule = Get_Extremierung(check, i);
    if (rule && !Call(v->extremierung, list, check, rule, user)) return 0;
  }
  for (int i = 0; i < Count_Lastkollektive(check); ++i) {
    Lastkollektiv* combination = Get_Lastkollektiv(check, i);
    if (combination && !Call(v->lastkollektiv, list, check, combination, user)) return 0;
  }
  for (int i = 0; i < Count_LastkollektivGruppen(check); ++i) {
    LastkollektivGruppe* group = Get_LastkollektivGruppe(check, i);
    if (group && !Visit_Gruppe(list, check, group, v)) return 0;
  }
  return Call(v->nachweis_end, list, check, user) ? 1 : 0;
}

int Visit_Nachweise(Nachweisgruppe* list, const NachweisVisitor* visitor, Nachweis_Filter filter,
                    void* filter_word) {
  if (!list) return 0;
  // Taken once, unlike the counts inside a check: checks appended during the walk are not visited.
  const int n = Count_Nachweise(list);
  for (int i = 0; i < n; ++i) {
    Nachweis* check = Get_Nachweis(list, i);
    if (!check || (filter && !filter(check, filter_word))) continue;
    // A missing visitor is noticed only here, so it gives 0 at the first selected check but 1 when
    // no check is selected.
    if (!Visit_Nachweis(list, check, visitor)) return 0;
  }
  return 1;
}

void Free_All_Nachweis_Data(Nachweisgruppe* list) {
  const int n = Count_Nachweise(list);
  for (int i = 0; i < n; ++i) {
    Nachweis* check = Get_Nachweis(list, i);
    // Checks without data are passed over, which also makes a second call find nothing to free.
    if (!check || !check->data) continue;
    // Checks read back from the check module carry data of their type, with
    // its own extension: their type frees it.
    if (check->data_type && check->data_type->Free)
      check->data_type->Free(check->data, check->data_type);
    else
      Free_Nachweis_Data(check->data);
    // The check itself lives on, so the pointer must not keep pointing to freed data.
    check->data = nullptr;
  }
}
