// Flattening into the check module's tables (see flatten.h).
#include "stelvo/loadstruktur/flatten.h"

#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/nachweise/flat_tables.h"

namespace {

// Accidental actions and earthquakes have their own kinds in the check module.
int Flat_Kind(int type) { return type <= 5 ? type : type == 6 ? 99 : 100; }

int Placement(const LastfallNode* l) {
  if (l->ordner) return -l->ordner->index;
  return l->mode == LASTFALL_ALTERNATIV ? l->group : 0;
}

}  // namespace

int Build_Flat_Load_Tables(int only_marked) {
  const Load_Structure* s = Get_Load_Structure();
  if (s->mark_callback && s->lastfaelle.count > 0) Apply_Lastfall_Mark_Callback();

  Init_Flat_Einwirkungen(s->einwirkungen.count);
  for (const EinwirkungNode* e = s->einwirkungen.head; e; e = e->next)
    Add_Flat_Einwirkung(e->number, e->name, Flat_Kind(e->type), e->subtype - 1, e->vibration, e->kled, e->kled_auto);

  Number_Ordner();
  Init_Flat_Lastfallordner(s->ordner.count);
  for (const LastfallordnerNode* o = s->ordner.head; o; o = o->next)
    Add_Flat_Lastfallordner(o->name, Einwirkung_Position(o->einwirkung), o->parent ? o->parent->index - 1 : -1,
                            Ordner_Type_Code(o), o->index - 1);

  // Sized for every load case, though those without an action never enter.
  Init_Flat_Lastfaelle(s->lastfaelle.count);
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    if (!l->einwirkung || (only_marked && l->lastbilder == 0)) continue;
    Add_Flat_Lastfall(l->number, l->name, Einwirkung_Position(l->einwirkung), Placement(l));
  }

  Init_Flat_Imperfektionen(s->imperfektionen.count);
  for (const ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) Add_Flat_Imperfektion(m->number, m->name);

  Finish_Flat_Load_Tables();
  return Get_Flat_Load_Tables()->highest_group;
}
