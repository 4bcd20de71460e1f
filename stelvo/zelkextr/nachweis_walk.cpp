// Walking, counting and forgetting in the check model.
#include "stelvo/zelkextr/nachweis_walk.h"

#include <cstdio>
#include <cstring>

namespace {

// Clears the rule's own lines, then goes down through its nested rules, so a target named at any
// depth is gone. A null entry in subs just ends that branch.
void Forget_In_Rule(Extremierung* rule, const void* target) {
  if (!rule) return;
  Remove_Extremierung_Lines_Of(rule, target);
  for (int i = 0; i < rule->subs.count; ++i) Forget_In_Rule(static_cast<Extremierung*>(rule->subs.items[i]), target);
}

// The first nested rule is not extra: 0 or 1 nested rules give 0, four give 3.
int Count_Extra_Subs(const Extremierung* rule) {
  const int n = Count_Unterextremierungen(rule);
  return n >= 2 ? n - 1 : 0;
}

}  // namespace

void Forget_Target_In_Nachweis(Nachweis* check, const void* target) {
  if (!check || !target) return;
  // Rules nest, combinations hold their lines directly and groups keep theirs behind a generator,
  // so each of the three lists needs its own call.
  for (int i = 0; i < check->extremierungen.count; ++i)
    Forget_In_Rule(static_cast<Extremierung*>(check->extremierungen.items[i]), target);
  for (int i = 0; i < check->lastkollektive.count; ++i)
    Remove_Lastkollektiv_Lines_Of(static_cast<Lastkollektiv*>(check->lastkollektive.items[i]), target);
  for (int i = 0; i < check->gruppen.count; ++i)
    Forget_Gruppe_Target(static_cast<LastkollektivGruppe*>(check->gruppen.items[i]), target);
}

void Forget_Target_In_Nachweisgruppe(Nachweisgruppe* list, const void* target) {
  for (int i = 0; i < Count_Nachweise(list); ++i) Forget_Target_In_Nachweis(Get_Nachweis(list, i), target);
}

// The index is handed over by address, so fn can move the walk. Whatever value it leaves there is
// the place that is removed or stepped past.
int For_Each_Nachweis(Nachweisgruppe* list, Nachweis_Fn fn, void* user) {
  if (!list || !fn) return 0;
  int result = 0;
  // The count is read again on every pass, because fn or the removal below can shorten the list.
  for (int index = 0; index < list->nachweise.count;) {
    auto* check = static_cast<Nachweis*>(list->nachweise.items[index]);
    if (!check) {
      ++index;
      continue;
    }
    result = fn(check, &index, user);
    if (result == 0) return 0;
    if (result == -1) {
      // The check leaves the list before it is freed, so the list holds no dead pointer. The index
      // stays: after removing place 2, the former entry 3 is the next one at 2.
      Free_Nachweis(Remove_Nachweis_At(list, index));
      continue;
    }
    ++index;
  }
  return result;
}

int Count_Extra_Unterextremierungen(const Nachweis* check) {
  int sum = 0;
  for (int i = 0; i < Count_Extremierungen(check); ++i) sum += Count_Extra_Subs(Get_Extremierung(check, i));
  return sum;
}

// The bits are added up independently. For a check with 4 rules and 2 groups, mask 5 gives 6.
int Count_Nachweis_Parts(const Nachweis* check, int mask) {
  if (!check) return 0;
  int sum = 0;
  if (mask & COUNT_EXTREMIERUNGEN) sum += Count_Extremierungen(check);
  if (mask & COUNT_LASTKOLLEKTIVE) sum += Count_Lastkollektive(check);
  if (mask & COUNT_GRUPPEN) sum += Count_LastkollektivGruppen(check);
  if (mask & COUNT_EXTRA_UNTER) sum += Count_Extra_Unterextremierungen(check);
  return sum;
}

int Count_Nachweisgruppe_Parts(const Nachweisgruppe* list, int mask) {
  int sum = 0;
  for (int i = 0; i < Count_Nachweise(list); ++i) sum += Count_Nachweis_Parts(Get_Nachweis(list, i), mask);
  return sum;
}

int Count_Nachweis_Generated_Lastkollektive(const Nachweis* check) {
  int sum = 0;
  for (int i = 0; i < Count_LastkollektivGruppen(check); ++i)
    sum += Count_Gruppe_Lastkollektive(Get_LastkollektivGruppe(check, i));
  return sum;
}

int Count_Nachweisgruppe_Generated_Lastkollektive(const Nachweisgruppe* list) {
  int sum = 0;
  for (int i = 0; i < Count_Nachweise(list); ++i) sum += Count_Nachweis_Generated_Lastkollektive(Get_Nachweis(list, i));
  return sum;
}

// A group without a generator, or a generator without Count, has 0 combinations, so loops over the
// group simply do not run.
int Count_Gruppe_Lastkollektive(LastkollektivGruppe* group) {
  const LkGeneratorType* type = group ? group->generator : nullptr;
  return type && type->Count ? type->Count(group, type) : 0;
}

// Only the lower bound is tested here. The callers in this module keep the index below
// Count_Gruppe_Lastkollektive.
Lastkollektiv* Get_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int index) {
  const LkGeneratorType* type = group ? group->generator : nullptr;
  return index >= 0 && type && type->Get ? type->Get(group, index, type) : nullptr;
}

int Get_Gruppe_Flags(const LastkollektivGruppe* group) {
  const LkGeneratorType* type = group ? group->generator : nullptr;
  return type && type->Flags ? type->Flags(group, type) : 0;
}

// Without a Forget function nothing happens, so a generator type whose groups keep pointers to
// targets has to supply one.
void Forget_Gruppe_Target(LastkollektivGruppe* group, const void* target) {
  const LkGeneratorType* type = group ? group->generator : nullptr;
  if (type && type->Forget) type->Forget(group, target, type);
}

// Linear search in generator order. Empty places are skipped, and of several combinations with the
// same id the first is returned.
Lastkollektiv* Find_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int id) {
  const int n = Count_Gruppe_Lastkollektive(group);
  for (int i = 0; i < n; ++i) {
    Lastkollektiv* combination = Get_Gruppe_Lastkollektiv(group, i);
    if (combination && combination->header.id == id) return combination;
  }
  return nullptr;
}

char* Format_Extremierung_Path(char* buffer, size_t size, const Extremierung* rule) {
  if (!buffer || size == 0) return buffer;
  buffer[0] = '\0';
  if (!rule) return buffer;
  // The chain from the rule up, walked outermost first.
  const Extremierung* chain[64];
  int depth = 0;
  // The array limits the climb to 64 rules. In a deeper nesting the outermost parents are left
  // out, while the rule itself stays, as it is stored first.
  for (const Extremierung* r = rule; r && depth < 64; r = r->parent) chain[depth++] = r;
  size_t used = 0;
  for (int i = depth - 1; i >= 0 && used < size; --i) {
    // snprintf returns the length the uncut text would have, so a cut brings used to size or
    // beyond and ends the loop. With size 6 and ids 12, 345 and 7 the buffer holds "12/34" and
    // used is 6.
    const int n = std::snprintf(buffer + used, size - used, i == depth - 1 ? "%d" : "/%d", chain[i]->header.id);
    if (n < 0) break;
    used += static_cast<size_t>(n);
  }
  return buffer;
}

int Is_Nachweis_Active(const Nachweis* check) { return check && !(check->header.type & NACHWEIS_INACTIVE) ? 1 : 0; }

// The stored bit means inactive, so switching on clears it. The former state is returned so that a
// caller can restore it later.
int Set_Nachweis_Active(Nachweis* check, int on) {
  if (!check) return 0;
  const int previous = Is_Nachweis_Active(check);
  if (on)
    check->header.type &= ~NACHWEIS_INACTIVE;
  else
    check->header.type |= NACHWEIS_INACTIVE;
  return previous;
}

// Looks only at this rule's own header; bits set in nested rules are not seen.
int Extremierung_Has_Type6(const Extremierung* rule) { return rule && (rule->header.type & COMBI_TYPE6) ? 1 : 0; }
int Extremierung_Has_Type7(const Extremierung* rule) { return rule && (rule->header.type & COMBI_TYPE7) ? 1 : 0; }
int Lastkollektiv_Has_Type6(const Lastkollektiv* combination) {
  return combination && (combination->header.type & COMBI_TYPE6) ? 1 : 0;
}
int Lastkollektiv_Has_Type7(const Lastkollektiv* combination) {
  return combination && (combination->header.type & COMBI_TYPE7) ? 1 : 0;
}
