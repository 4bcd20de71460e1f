// A folder's subtree (see ordner_subtree.h).
#include "stelvo/loadeditor/ordner_subtree.h"

#include "stelvo/loadstruktur/load_structure.h"

void Propagate_Ordner_Einwirkung(LastfallordnerNode* folder) {
  const Load_Structure* s = Get_Load_Structure();
  for (LastfallordnerNode* child = s->ordner.head; child; child = child->next) {
    if (child->parent != folder) continue;
    child->einwirkung = folder->einwirkung;
    Propagate_Ordner_Einwirkung(child);
  }
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
    if (l->ordner == folder) l->einwirkung = folder->einwirkung;
}

void Delete_Ordner_Subtree(LastfallordnerNode* folder) {
  const Load_Structure* s = Get_Load_Structure();
  for (LastfallordnerNode* child = s->ordner.head; child;) {
    if (child->parent != folder) {
      child = child->next;
      continue;
    }
    // The child's subfolders may follow it in the list and go with it: the
    // walk goes on from the node after the child once all of them are gone.
    Delete_Ordner_Subtree(child);
    LastfallordnerNode* next = child->next;
    Delete_LastfallordnerNode(child);
    child = next;
  }
  for (LastfallNode* l = s->lastfaelle.head; l;) {
    LastfallNode* next = l->next;
    if (l->ordner == folder) Delete_LastfallNode(l);
    l = next;
  }
}
