/*
 * Manages result records that own two arrays of sections, left and right, and prints the legend
 * for one side of a set of records. Initialising allocates the arrays, copying replaces them with
 * deep copies, and freeing releases each section before its array. A record must therefore be
 * initialised before it is copied into or freed, and its counts must match its arrays.
 */
#include "stelvo/boden/erddruck_ergebnis.h"

#include <cstring>
#include <string>

#include "stelvo/boden/erddruck_herleitung.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/unbounded.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// Sections are initialised at once, so they can be copied into or freed without further setup. A
// count of 0 or less gives a null array.
Erddruck_Abschnitt *New_Abschnitte(int n) {
  if (n <= 0) return nullptr;
  auto *a = static_cast<Erddruck_Abschnitt *>(Alloc_Block(nullptr, n * static_cast<int>(sizeof(Erddruck_Abschnitt)), 0));
  Check_Alloc_Or_Exit(a);
  Init_Erddruck_Abschnitte(n, a);
  return a;
}

// Sections go first, as they can no longer be reached once the array is gone. The nulled pointer
// makes a second call harmless.
void Free_Abschnitte(int n, Erddruck_Abschnitt **a) {
  if (!*a) return;
  for (int i = 0; i < n; ++i) Free_Erddruck_Abschnitt(&(*a)[i]);
  Free_And_Null(a);
}

// The destination's array replaced by copies of the source's sections.
void Copy_Seite(int *dst_n, Erddruck_Abschnitt **dst, int src_n, const Erddruck_Abschnitt *src) {
  // Runs while *dst_n still holds the old count, which bounds the freeing loop; setting the new
  // count first would free too few or too many sections.
  Free_Abschnitte(*dst_n, dst);
  *dst_n = src_n;
  *dst = New_Abschnitte(src_n);
  for (int i = 0; i < src_n && src; ++i) Copy_Erddruck_Abschnitt(&(*dst)[i], &src[i]);
}

}  // namespace

void Init_Erddruck_Ergebnis(Erddruck_Ergebnis *e, int n_links, int n_rechts) {
  // Overwrites the array pointers without freeing them, so a record that still owns sections must
  // be freed first.
  std::memset(e, 0, sizeof *e);
  e->sichtbar = 1;
  e->ordinate = 0;
  e->mit_e_v = 0;
  e->muster_aussen = e->muster_innen = -1;
  e->vorzeichen = 0;
  e->farbe_pos_aussen = e->farbe_neg_aussen = e->farbe_pos_innen = e->farbe_neg_innen = -1;
  e->leerwert = -UNBEGRENZT;
  e->anzahl_links = n_links;
  e->abschnitte_links = New_Abschnitte(n_links);
  e->faktor_links = 1.0;
  e->dezimalen_links = 1;
  e->anzahl_rechts = n_rechts;
  e->abschnitte_rechts = New_Abschnitte(n_rechts);
  e->faktor_rechts = 1.0;
  e->dezimalen_rechts = 1;
}

void Copy_Erddruck_Ergebnis(Erddruck_Ergebnis *dst, const Erddruck_Ergebnis *src) {
  // Copying a record onto itself would free its sections before they are read.
  if (dst == src) return;
  dst->sichtbar = src->sichtbar;
  dst->ordinate = src->ordinate;
  dst->mit_e_v = src->mit_e_v;
  dst->muster_aussen = src->muster_aussen;
  dst->muster_innen = src->muster_innen;
  dst->vorzeichen = src->vorzeichen;
  dst->farbe_pos_aussen = src->farbe_pos_aussen;
  dst->farbe_neg_aussen = src->farbe_neg_aussen;
  dst->farbe_pos_innen = src->farbe_pos_innen;
  dst->farbe_neg_innen = src->farbe_neg_innen;
  dst->leerwert = src->leerwert;
  std::memcpy(dst->symbol_links, src->symbol_links, sizeof dst->symbol_links);
  std::memcpy(dst->index_links, src->index_links, sizeof dst->index_links);
  std::memcpy(dst->text_links, src->text_links, sizeof dst->text_links);
  std::memcpy(dst->symbol_rechts, src->symbol_rechts, sizeof dst->symbol_rechts);
  std::memcpy(dst->index_rechts, src->index_rechts, sizeof dst->index_rechts);
  std::memcpy(dst->text_rechts, src->text_rechts, sizeof dst->text_rechts);
  dst->faktor_links = src->faktor_links;
  dst->dezimalen_links = src->dezimalen_links;
  dst->faktor_rechts = src->faktor_rechts;
  dst->dezimalen_rechts = src->dezimalen_rechts;
  Copy_Seite(&dst->anzahl_links, &dst->abschnitte_links, src->anzahl_links, src->abschnitte_links);
  Copy_Seite(&dst->anzahl_rechts, &dst->abschnitte_rechts, src->anzahl_rechts, src->abschnitte_rechts);
}

void Free_Erddruck_Ergebnis(Erddruck_Ergebnis *e) {
  Free_Abschnitte(e->anzahl_links, &e->abschnitte_links);
  Free_Abschnitte(e->anzahl_rechts, &e->abschnitte_rechts);
  // Zero counts match the null arrays, so the record can serve as a copy destination again.
  e->anzahl_links = e->anzahl_rechts = 0;
}

// Hidden records are left out, as in the diagram. The legend is reset first, so entries collected
// earlier do not mix with these.
void Print_Erddruck_Legende(FILE *list, int rechts, int n, const Erddruck_Ergebnis *ergebnisse) {
  Oli_Legend_Reset();
  for (int i = 0; i < n && ergebnisse; ++i) {
    const Erddruck_Ergebnis &e = ergebnisse[i];
    if (!e.sichtbar) continue;
    const char *symbol = rechts ? e.symbol_rechts : e.symbol_links;
    const char *index = rechts ? e.index_rechts : e.index_links;
    const char *text = rechts ? e.text_rechts : e.text_links;
    // Symbol and subscript may carry "%%" for the second formatting pass.
    const std::string eintrag = std::string(symbol) + "\316\\" + index + "\316r";
    Add_Erddruck_Legende(eintrag.c_str(), text);
  }
  Oli_Legend_Print_Para(list);
}
