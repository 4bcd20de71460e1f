// Creation and release of an earth-pressure load-case set (see
// erddruck_lastfaelle.h).
#include "stelvo/wall/erddruck_lastfaelle.h"

#include "stelvo/core/alloc.h"
#include "stelvo/wall/nullfeld.h"

namespace {

// The array pointer is passed by address so that it ends up null, which turns a second call into a
// no-op. The count comes by value, so resetting the stored one is left to the caller.
void Free_Sections(Erddruck_Abschnitt** sections, std::int32_t count) {
  if (!*sections) return;
  for (std::int32_t i = 0; i < count; ++i) Free_Erddruck_Abschnitt(&(*sections)[i]);
  Free_And_Null(sections);
}

// One side of the set; n is the side's case count.
void Free_Side(std::int32_t n, char*** names, Erddruck_Profil** profiles, Erddruck_Abschnitt*** sections,
               std::int32_t** counts, Erddruck_Abschnitt** helper, std::int32_t* helper_count,
               double** ev, double** eh, double** y, double** z) {
  // n must be the count the arrays were allocated with, since it bounds the walk through profiles,
  // sections and names.
  for (std::int32_t k = 0; k < n; ++k) {
    if (*profiles) Free_Erddruck_Profil(&(*profiles)[k]);
    // The section counts are read here, so their array may only be released after this loop.
    // Without it a case counts as having 0 sections and just its array goes.
    if (*sections) Free_Sections(&(*sections)[k], *counts ? (*counts)[k] : 0);
  }
  Free_And_Null(profiles);
  Free_And_Null(sections);
  Free_And_Null(counts);
  Free_Sections(helper, *helper_count);
  *helper_count = 0;
  // The texts go before the array that holds their pointers.
  if (*names)
    for (std::int32_t k = 0; k < n; ++k) Free_And_Null(&(*names)[k]);
  Free_And_Null(names);
  Free_And_Null(ev);
  Free_And_Null(eh);
  Free_And_Null(y);
  Free_And_Null(z);
}

// Overwrites the pointers without releasing what they held, so callers run the release first. The
// auxiliary list is not touched here.
void Create_Side(std::int32_t n, int name_laenge, char*** names, Erddruck_Profil** profiles, Erddruck_Abschnitt*** sections,
                 std::int32_t** counts, double** ev, double** eh, double** y, double** z) {
  *names = Nullfeld<char*>(n);
  for (std::int32_t k = 0; k < n; ++k) (*names)[k] = Nullfeld<char>(name_laenge);
  *profiles = Nullfeld<Erddruck_Profil>(n);
  *sections = Nullfeld<Erddruck_Abschnitt*>(n);
  *counts = Nullfeld<std::int32_t>(n);
  *ev = Nullfeld<double>(n);
  *eh = Nullfeld<double>(n);
  *y = Nullfeld<double>(n);
  *z = Nullfeld<double>(n);
}

}  // namespace

void Create_Erddruck_Lastfaelle(Erddruck_Lastfaelle* s, std::int32_t n) {
  Free_Erddruck_Lastfaelle(s);
  if (n <= 0) return;
  Create_Side(n, ERDDRUCK_LASTFALL_NAME, &s->namen_luft, &s->profile_luft, &s->abschnitte_luft, &s->anzahl_abschnitte_luft,
              &s->ev_luft, &s->eh_luft, &s->y_luft, &s->z_luft);
  Create_Side(n, ERDDRUCK_LASTFALL_NAME, &s->namen_erde, &s->profile_erde, &s->abschnitte_erde, &s->anzahl_abschnitte_erde,
              &s->ev_erde, &s->eh_erde, &s->y_erde, &s->z_erde);
  // The counts are what a later release loops over, so they must match the arrays just allocated.
  s->n_luft = n;
  s->n_erde = n;
}

// One lambda serves both sides, which differ just in the members handed to it. Inside it n is the
// new case count, while *anzahl still holds the old one.
void Create_Erddruck_Lastfaelle_Seite(Erddruck_Lastfaelle* s, int erdseite, std::int32_t n, int name_laenge) {
  auto neu = [n, name_laenge](std::int32_t* anzahl, char*** names, Erddruck_Profil** profiles, Erddruck_Abschnitt*** sections,
                 std::int32_t** counts, Erddruck_Abschnitt** helper, std::int32_t* helper_count, double** ev,
                 double** eh, double** y, double** z) {
    // Releasing goes by the old count: shrinking a series from 5 cases to 2 must still free 5
    // profiles, section lists and names.
    Free_Side(*anzahl, names, profiles, sections, counts, helper, helper_count, ev, eh, y, z);
    *anzahl = 0;
    // With n of 0 the call ends as a pure release, which is how Free_Erddruck_Lastfaelle uses it.
    if (n <= 0) return;
    Create_Side(n, name_laenge, names, profiles, sections, counts, ev, eh, y, z);
    *anzahl = n;
  };
  if (erdseite)
    neu(&s->n_erde, &s->namen_erde, &s->profile_erde, &s->abschnitte_erde, &s->anzahl_abschnitte_erde,
        &s->hilfsabschnitte_erde, &s->anzahl_hilfsabschnitte_erde, &s->ev_erde, &s->eh_erde, &s->y_erde, &s->z_erde);
  else
    neu(&s->n_luft, &s->namen_luft, &s->profile_luft, &s->abschnitte_luft, &s->anzahl_abschnitte_luft,
        &s->hilfsabschnitte_luft, &s->anzahl_hilfsabschnitte_luft, &s->ev_luft, &s->eh_luft, &s->y_luft, &s->z_luft);
}

void Free_Erddruck_Lastfaelle(Erddruck_Lastfaelle* s) {
  if (!s) return;
  Create_Erddruck_Lastfaelle_Seite(s, 1, 0);
  Create_Erddruck_Lastfaelle_Seite(s, 0, 0);
}
