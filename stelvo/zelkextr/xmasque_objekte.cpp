// Cross-section object model: object heads, the section and its four lists,
// nodes, edges and groups (see xmasque.h). Stress-strain lines are in
// xmasque_linien.cpp.

#include "stelvo/zelkextr/xmasque_intern.h"

// Builds, links, numbers and frees the objects a cross section consists of. Each object begins
// with a common head holding class, number, internal number and reference count, which lets the
// head and list functions work on untyped pointers. Edges count references to their nodes, and
// groups to their material line and members; the counts are bookkeeping only, as releasing one
// never frees the object. The section's four lists take over the objects added to them, and
// Destroy_Querschnitt frees these with the section. Users have to be freed before what they use,
// since freeing them still writes to the counts of the used objects.
const Querschnitt_Klasse Klasse_Querschnitt = {"Querschnitt", "Q", 4};
const Querschnitt_Klasse Klasse_Querschnittsgruppe = {"Querschnittsgruppe", "G", 3};
const Querschnitt_Klasse Klasse_Querschnittskante = {"Querschnittskante", "E", 2};
const Querschnitt_Klasse Klasse_Querschnittsknoten = {"Querschnittsknoten", "N", 1};
const Querschnitt_Klasse Klasse_Spannungsdehnungslinie = {"Spannungsdehnungslinie", "M", 0};

namespace {

// The cast is valid only while the head is the first member of every object type passed in.
Objektkopf* Kopf(void* object) { return static_cast<Objektkopf*>(object); }
const Objektkopf* Kopf(const void* object) { return static_cast<const Objektkopf*>(object); }

// The values every new group starts with and that answer for a missing group.
const Gruppen_Variabel gruppen_vorgabe = {0, 1.0};

}  // namespace

// ---- object head ---------------------------------------------------------------

void* Init_Objektkopf(void* object, const Querschnitt_Klasse* klasse, int nummer, int refs) {
  // The internal number starts at 0, which means not yet numbered; Nummeriere_Objekt assigns one
  // when the object joins a section.
  if (!object) return nullptr;
  *Kopf(object) = Objektkopf{klasse, nummer, 0, refs};
  return object;
}

// A copy keeps both numbers but starts with 0 references, because nothing points to the new object
// yet.
void* Copy_Objektkopf(void* object, const Objektkopf* kopf) {
  if (!object || !kopf) return nullptr;
  *Kopf(object) = Objektkopf{kopf->klasse, kopf->nummer, kopf->intern, 0};
  return object;
}

void* Set_Intern(void* object, int intern) {
  if (object) Kopf(object)->intern = intern;
  return object;
}

void* Add_Ref(void* object) {
  if (object) ++Kopf(object)->refs;
  return object;
}

void* Release_Ref(void* object) {
  // Reaching 0 has no effect here; the object lives until its own free function is called.
  if (object) --Kopf(object)->refs;
  return object;
}

int Get_Refs(const void* object) { return object ? Kopf(object)->refs : 0; }
int Get_Nummer(const void* object) { return object ? Kopf(object)->nummer : 0; }
int Get_Intern(const void* object) { return object ? Kopf(object)->intern : 0; }
const Querschnitt_Klasse* Get_Klasse(const void* object) { return object ? Kopf(object)->klasse : nullptr; }

// ---- cross section ---------------------------------------------------------------

Querschnitt* Create_Querschnitt(int nummer, int userdata_laenge) {
  if (userdata_laenge < 0) return nullptr;
  // The caller data lives in the same block, behind the record.
  auto* qs = static_cast<Querschnitt*>(
      QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Querschnitt)) + userdata_laenge));
  if (!qs) return nullptr;
  Init_Objektkopf(qs, &Klasse_Querschnitt, nummer, 0);
  qs->userdata_laenge = userdata_laenge;
  // The caller data begins directly behind the record and goes with it in a single free, so it
  // must never be freed on its own.
  qs->userdata = reinterpret_cast<unsigned char*>(qs + 1);
  qs->knoten = Ptr_Array_Create(0);
  qs->kanten = Ptr_Array_Create(0);
  qs->linien = Ptr_Array_Create(0);
  qs->gruppen = Ptr_Array_Create(0);
  // If one list is missing the whole section is given up, so a caller gets either a complete
  // section or null.
  if (!qs->knoten || !qs->kanten || !qs->linien || !qs->gruppen) {
    Destroy_Querschnitt(qs);
    return nullptr;
  }
  return qs;
}

void Destroy_Querschnitt(Querschnitt* qs) {
  if (!qs) return;
  // Groups go first because freeing them lowers the counts of their edges, nodes and material
  // lines, which must still exist. Edges come before nodes for the same reason.
  for (int i = 0; i < Ptr_Array_Count(qs->gruppen); ++i)
    Free_Querschnittsgruppe(static_cast<Querschnittsgruppe*>(qs->gruppen->items[i]));
  // A line may refer to a line freed just before it, so the bezug is not uncounted.
  for (int i = 0; i < Ptr_Array_Count(qs->linien); ++i)
    Free_Linie_Speicher(static_cast<Spannungsdehnungslinie*>(qs->linien->items[i]));
  for (int i = 0; i < Ptr_Array_Count(qs->kanten); ++i)
    Free_Querschnittskante(static_cast<Querschnittskante*>(qs->kanten->items[i]));
  for (int i = 0; i < Ptr_Array_Count(qs->knoten); ++i)
    Free_Querschnittsknoten(static_cast<Querschnittsknoten*>(qs->knoten->items[i]));
  Ptr_Array_Destroy(qs->gruppen);
  Ptr_Array_Destroy(qs->linien);
  Ptr_Array_Destroy(qs->kanten);
  Ptr_Array_Destroy(qs->knoten);
  QMUFree(XM_TAG, qs->huelle);
  QMUFree(XM_TAG, qs);
}

void Free_Querschnitt(Querschnitt* qs) {
  // With QS_GETEILT set the section stays alive and nothing is released; Destroy_Querschnitt
  // itself does not look at this flag.
  if (qs && !(qs->zustand & QS_GETEILT)) Destroy_Querschnitt(qs);
}

void* Get_Querschnitt_Userdata(Querschnitt* qs) {
  // Without caller data the stored pointer would point just past the block, so null is returned
  // instead.
  return qs && qs->userdata_laenge > 0 ? qs->userdata : nullptr;
}

// ---- lists -------------------------------------------------------------------------

int Match_Pointer(const void* item, const void* key) { return item && item == key; }
int Match_Nummer(const void* item, const void* key) {
  return item && key && Kopf(item)->nummer == *static_cast<const int*>(key);
}
int Match_Intern(const void* item, const void* key) {
  return item && key && Kopf(item)->intern == *static_cast<const int*>(key);
}

int Nummeriere_Objekt(Querschnitt* qs, void* object) {
  if (!qs || !object) return 0;
  Objektkopf* kopf = Kopf(object);
  // An object without an internal number gets the next one, while one that brings its own only
  // raises the counter. With the counter at 7 a new object gets 8; if one with 12 follows, the
  // next new one gets 13. A smaller number brought along is kept without a check for duplicates.
  // All four lists draw on this one counter.
  if (kopf->intern < 1) kopf->intern = ++qs->groesste_nummer;
  else if (kopf->intern > qs->groesste_nummer) qs->groesste_nummer = kopf->intern;
  return kopf->intern;
}

namespace {

int Liste_Add(Querschnitt* qs, Ptr_Array* Querschnitt::*liste, void* object) {
  if (!qs || !object) return 0;
  // Numbering comes before the insertion, so the object keeps its number even if the list cannot
  // take it.
  Nummeriere_Objekt(qs, object);
  Ptr_Array* a = qs->*liste;
  int n = Ptr_Array_Count(a);
  Ptr_Array_Set(a, n, object);
  // Success is judged by the list itself: it must have grown by exactly one and hold the object in
  // the last place. The reference count is untouched, and an object should be added only once
  // because destroying the section frees every entry.
  return Ptr_Array_Count(a) == n + 1 && Ptr_Array_Get(a, n) == object;
}

void* Liste_Remove(Querschnitt* qs, Ptr_Array* Querschnitt::*liste, int index) {
  // The object is only taken out of the list; freeing it passes to the caller, and references from
  // edges or groups remain.
  return qs ? Ptr_Array_Remove(qs->*liste, index) : nullptr;
}

int Liste_Count(const Querschnitt* qs, Ptr_Array* Querschnitt::*liste) {
  return qs ? Ptr_Array_Count(qs->*liste) : 0;
}

int Liste_Index(const Querschnitt* qs, Ptr_Array* Querschnitt::*liste, const void* object) {
  if (!qs || !object) return -1;
  int index = -1;
  // The search compares addresses, so a different object with the same number is not found.
  if (!Ptr_Array_Find(qs->*liste, object, Match_Pointer, &index)) return -1;
  return index;
}

void* Liste_Get(const Querschnitt* qs, Ptr_Array* Querschnitt::*liste, int index) {
  return qs ? Ptr_Array_Get(qs->*liste, index) : nullptr;
}

void* Liste_Find(const Querschnitt* qs, Ptr_Array* Querschnitt::*liste, int wert, Ptr_Array_Predicate p) {
  return qs ? Ptr_Array_Find(qs->*liste, &wert, p, nullptr) : nullptr;
}

}  // namespace

// One family of seven list operations per object kind.
#define XM_LISTE(Typ, Add, Remove, Count, Index, Get, Find, Find_Intern, feld)                      \
  int Add(Querschnitt* qs, Typ* o) { return Liste_Add(qs, &Querschnitt::feld, o); }                 \
  Typ* Remove(Querschnitt* qs, int i) { return static_cast<Typ*>(Liste_Remove(qs, &Querschnitt::feld, i)); } \
  int Count(const Querschnitt* qs) { return Liste_Count(qs, &Querschnitt::feld); }                  \
  int Index(const Querschnitt* qs, const Typ* o) { return Liste_Index(qs, &Querschnitt::feld, o); } \
  Typ* Get(const Querschnitt* qs, int i) { return static_cast<Typ*>(Liste_Get(qs, &Querschnitt::feld, i)); } \
  Typ* Find(const Querschnitt* qs, int n) {                                                         \
    return static_cast<Typ*>(Liste_Find(qs, &Querschnitt::feld, n, Match_Nummer));                  \
  }                                                                                                 \
  Typ* Find_Intern(const Querschnitt* qs, int n) {                                                  \
    return static_cast<Typ*>(Liste_Find(qs, &Querschnitt::feld, n, Match_Intern));                  \
  }

// Every kind gets the same behaviour: a null section yields 0, null or -1 for the index. Find
// looks for the number given at creation, Find_Intern for the one assigned by Nummeriere_Objekt.
XM_LISTE(Querschnittsknoten, Add_Querschnittsknoten, Remove_Querschnittsknoten, Count_Querschnittsknoten,
         Index_Querschnittsknoten, Get_Querschnittsknoten, Find_Querschnittsknoten,
         Find_Querschnittsknoten_Intern, knoten)
XM_LISTE(Querschnittskante, Add_Querschnittskante, Remove_Querschnittskante, Count_Querschnittskanten,
         Index_Querschnittskante, Get_Querschnittskante, Find_Querschnittskante, Find_Querschnittskante_Intern,
         kanten)
XM_LISTE(Spannungsdehnungslinie, Add_Spannungsdehnungslinie, Remove_Spannungsdehnungslinie,
         Count_Spannungsdehnungslinien, Index_Spannungsdehnungslinie, Get_Spannungsdehnungslinie,
         Find_Spannungsdehnungslinie, Find_Spannungsdehnungslinie_Intern, linien)
XM_LISTE(Querschnittsgruppe, Add_Querschnittsgruppe, Remove_Querschnittsgruppe, Count_Querschnittsgruppen,
         Index_Querschnittsgruppe, Get_Querschnittsgruppe, Find_Querschnittsgruppe,
         Find_Querschnittsgruppe_Intern, gruppen)

#undef XM_LISTE

// ---- nodes and edges ---------------------------------------------------------------

Querschnittsknoten* Create_Querschnittsknoten(int nummer, double y, double z) {
  auto* k = static_cast<Querschnittsknoten*>(QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Querschnittsknoten))));
  if (!k) return nullptr;
  Init_Objektkopf(k, &Klasse_Querschnittsknoten, nummer, 0);
  // Both coordinate pairs start out equal; Set_Querschnittsknoten later changes only y and z and
  // leaves yT and zT alone.
  k->y = k->yT = y;
  k->z = k->zT = z;
  return k;
}

int Set_Querschnittsknoten(Querschnittsknoten* k, double y, double z) {
  if (!k) return 0;
  k->y = y;
  k->z = z;
  return 1;
}

// The count is not checked, so edges, groups and lists must have let go of the node beforehand.
// The result is 0 even after a free, unlike that of the edge and group functions.
int Free_Querschnittsknoten(Querschnittsknoten* k) {
  QMUFree(XM_TAG, k);
  return 0;
}

Querschnittskante* Create_Querschnittskante(int nummer, Querschnittsknoten* anf, Querschnittsknoten* end,
                                            double stich) {
  if (!anf || !end) return nullptr;
  auto* e = static_cast<Querschnittskante*>(QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Querschnittskante))));
  if (!e) return nullptr;
  Init_Objektkopf(e, &Klasse_Querschnittskante, nummer, 0);
  // Each end is counted separately, so a node used for both ends gains two references, and
  // Free_Querschnittskante takes both back.
  e->anf = static_cast<Querschnittsknoten*>(Add_Ref(anf));
  e->end = static_cast<Querschnittsknoten*>(Add_Ref(end));
  Set_Querschnittskante_Stich(e, stich);
  return e;
}

int Set_Querschnittskante_Stich(Querschnittskante* e, double stich) {
  if (!e) return 0;
  e->stich = stich;
  // The type is derived from stich: 0.0 gives 0, any other value, negative ones included, gives 1.
  // Writing the field directly would leave the two out of step.
  e->type = stich != 0.0 ? 1 : 0;
  return 1;
}

int Free_Querschnittskante(Querschnittskante* e) {
  if (!e) return 0;
  Release_Ref(e->anf);
  Release_Ref(e->end);
  QMUFree(XM_TAG, e);
  return 1;
}

// ---- groups --------------------------------------------------------------------------

namespace {

Querschnittsgruppe* Neue_Gruppe(int nummer, int art, Spannungsdehnungslinie* l) {
  // A group cannot exist without a material line; all four create functions rely on this check.
  if (!l) return nullptr;
  auto* g = static_cast<Querschnittsgruppe*>(QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Querschnittsgruppe))));
  if (!g) return nullptr;
  Init_Objektkopf(g, &Klasse_Querschnittsgruppe, nummer, 0);
  g->art = art;
  // Circles are described by centre and radius alone, so their member list stays null from the
  // zeroed allocation.
  if (art != Kreis) {
    g->glieder = Ptr_Array_Create(0);
    if (!g->glieder) {
      QMUFree(XM_TAG, g);
      return nullptr;
    }
  }
  // Counted only once nothing can fail any more, so the error exits above have no reference to
  // take back.
  g->werkstoff = static_cast<Spannungsdehnungslinie*>(Add_Ref(l));
  g->variabel = gruppen_vorgabe;
  return g;
}

Gruppeneintrag* Add_Eintrag(Querschnittsgruppe* g, int art, void* objekt, double wert) {
  // The kind must match the group, which keeps points out of line groups and the other way round.
  if (!g || g->art != art || !objekt) return nullptr;
  auto* eintrag = static_cast<Gruppeneintrag*>(QMUCalloc(XM_TAG, 1, static_cast<int>(sizeof(Gruppeneintrag))));
  if (!eintrag) return nullptr;
  // The kind decides which pointer is set; Free_Querschnittsgruppe makes the same choice when it
  // releases the object.
  if (art == Punktgruppe) eintrag->knoten = static_cast<Querschnittsknoten*>(objekt);
  else eintrag->kante = static_cast<Querschnittskante*>(objekt);
  eintrag->wert = wert;
  if (!Ptr_Array_Insert(g->glieder, Ptr_Array_Count(g->glieder), eintrag)) {
    QMUFree(XM_TAG, eintrag);
    return nullptr;
  }
  // The reference is taken after the insertion, so a failed one leaves the object's count as it
  // was.
  Add_Ref(objekt);
  return eintrag;
}

int Count_Glieder(const Querschnittsgruppe* g, int art) {
  // Asking a group for members of another kind gives 0, as for an empty group, and no error.
  return g && g->art == art ? Ptr_Array_Count(g->glieder) : 0;
}

void* Get_Glied(const Querschnittsgruppe* g, int art, int index) {
  return g && g->art == art ? Ptr_Array_Get(g->glieder, index) : nullptr;
}

}  // namespace

Querschnittsgruppe* Create_Punktgruppe(int nummer, Spannungsdehnungslinie* l) {
  return Neue_Gruppe(nummer, Punktgruppe, l);
}
Querschnittsgruppe* Create_Flaeche(int nummer, Spannungsdehnungslinie* l) { return Neue_Gruppe(nummer, Flaeche, l); }
Querschnittsgruppe* Create_Liniengruppe(int nummer, Spannungsdehnungslinie* l) {
  return Neue_Gruppe(nummer, Liniengruppe, l);
}

Querschnittsgruppe* Create_Querschnittskreis(int nummer, Spannungsdehnungslinie* l, Querschnittsknoten* mitte,
                                             double radius) {
  if (!mitte) return nullptr;
  Querschnittsgruppe* g = Neue_Gruppe(nummer, Kreis, l);
  if (!g) return nullptr;
  g->mittelpunkt = static_cast<Querschnittsknoten*>(Add_Ref(mitte));
  g->radius = radius;
  return g;
}

int Free_Querschnittsgruppe(Querschnittsgruppe* g) {
  if (!g) return 0;
  for (int i = 0; i < Ptr_Array_Count(g->glieder); ++i) {
    void* glied = g->glieder->items[i];
    // An area lists the edges themselves, so only their reference is dropped. Point and line
    // groups list entries that belong to the group; these are freed, while the node or edge behind
    // them stays alive.
    if (g->art == Flaeche) {
      Release_Ref(glied);
      continue;
    }
    auto* eintrag = static_cast<Gruppeneintrag*>(glied);
    if (eintrag) Release_Ref(g->art == Punktgruppe ? static_cast<void*>(eintrag->knoten) : eintrag->kante);
    QMUFree(XM_TAG, eintrag);
  }
  Release_Ref(g->mittelpunkt);
  Ptr_Array_Destroy(g->glieder);
  Release_Ref(g->werkstoff);
  QMUFree(XM_TAG, g);
  return 1;
}

int Set_Querschnittsgruppe_Werkstoff(Querschnittsgruppe* g, Spannungsdehnungslinie* l) {
  if (!g || !l) return 0;
  // Setting the same line again counts as success and leaves its reference count unchanged.
  if (g->werkstoff == l) return 1;
  Release_Ref(g->werkstoff);
  g->werkstoff = static_cast<Spannungsdehnungslinie*>(Add_Ref(l));
  return 1;
}

Gruppeneintrag* Add_Gruppe_Punkt(Querschnittsgruppe* g, Querschnittsknoten* k, double flaeche) {
  return Add_Eintrag(g, Punktgruppe, k, flaeche);
}
int Count_Gruppe_Punkte(const Querschnittsgruppe* g) { return Count_Glieder(g, Punktgruppe); }
Gruppeneintrag* Get_Gruppe_Punkt(const Querschnittsgruppe* g, int index) {
  return static_cast<Gruppeneintrag*>(Get_Glied(g, Punktgruppe, index));
}

int Add_Gruppe_Kante(Querschnittsgruppe* g, Querschnittskante* e) {
  if (!g || g->art != Flaeche || !e) return 0;
  // Edges go into the list directly, without an entry around them, because an area needs no extra
  // value per edge.
  if (!Ptr_Array_Insert(g->glieder, Ptr_Array_Count(g->glieder), e)) return 0;
  Add_Ref(e);
  return 1;
}
int Count_Gruppe_Kanten(const Querschnittsgruppe* g) { return Count_Glieder(g, Flaeche); }
Querschnittskante* Get_Gruppe_Kante(const Querschnittsgruppe* g, int index) {
  return static_cast<Querschnittskante*>(Get_Glied(g, Flaeche, index));
}

Gruppeneintrag* Add_Gruppe_Linie(Querschnittsgruppe* g, Querschnittskante* e, double dicke) {
  return Add_Eintrag(g, Liniengruppe, e, dicke);
}
int Count_Gruppe_Linien(const Querschnittsgruppe* g) { return Count_Glieder(g, Liniengruppe); }
Gruppeneintrag* Get_Gruppe_Linie(const Querschnittsgruppe* g, int index) {
  return static_cast<Gruppeneintrag*>(Get_Glied(g, Liniengruppe, index));
}

int Set_Gruppeneintrag_Wert(Gruppeneintrag* eintrag, double wert) {
  if (!eintrag) return 0;
  // The value is the area for an entry of a point group and the thickness for one of a line group;
  // its range is not checked.
  eintrag->wert = wert;
  return 1;
}

int Set_Querschnittskreis_Radius(Querschnittsgruppe* g, double radius) {
  if (!g || g->art != Kreis) return 0;
  g->radius = radius;
  return 1;
}

int Swap_Gruppen_Variabel(Gruppen_Variabel* out, Querschnittsgruppe* g, const Gruppen_Variabel* neu) {
  if (!out) return 0;
  if (g && neu) {
    // The old values are copied first and written out last, so out and neu may be the same record.
    // If the group or the new values are missing, nothing changes and out receives the defaults,
    // even when the group has values of its own.
    Gruppen_Variabel alt = g->variabel;
    g->variabel = *neu;
    *out = alt;
  } else {
    *out = gruppen_vorgabe;
  }
  return 1;
}

int Get_Gruppen_Variabel(Gruppen_Variabel* out, const Querschnittsgruppe* g) {
  if (!out) return 0;
  *out = g ? g->variabel : gruppen_vorgabe;
  return 1;
}

int Swap_Gruppe_Werkstoffwerte(Gesetzwerte* out, Querschnittsgruppe* g, const Gesetzwerte* neu) {
  if (!out) return 0;
  if (!g) return Get_Gruppe_Werkstoffwerte(out, nullptr);
  if (!g->werkstoff) {
    *out = Gesetzwerte{};
    return 1;
  }
  // The values belong to the material line, not to the group, so a swap affects every group that
  // uses the same line. With neu null the current values are only read, unlike in
  // Swap_Gruppen_Variabel.
  Gesetzwerte alt = g->werkstoff->werte;
  if (neu) g->werkstoff->werte = *neu;
  *out = alt;
  return 1;
}

int Get_Gruppe_Werkstoffwerte(Gesetzwerte* out, const Querschnittsgruppe* g) {
  if (!out) return 0;
  // The standard line B35 answers for a missing group. A group without a material line leaves out
  // as the caller passed it and still returns 1.
  if (!g) {
    *out = Find_Standard_Spannungsdehnungslinie("B35")->werte;
    return 1;
  }
  if (g->werkstoff) *out = g->werkstoff->werte;
  return 1;
}
