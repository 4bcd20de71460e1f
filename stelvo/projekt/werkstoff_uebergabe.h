// The materials of the design options handed over to a member's design
// options, so that the member design uses the grades and free curves chosen
// for wall and base slab.
#pragma once

struct STBEM_DATA;
struct Bemessungsoptionen_Arbeitskopie;
struct WSM_Projekt;

// The member record's grade index of a concrete of the newer codes (the
// member lists have one entry more from C12/15 on, and "frei" at 34) and of
// a reinforcing steel.
int Stbem_Betonklasse(int betonklasse);
int Stbem_Stahlsorte(int stahlsorte);

// Grades into every concrete and steel field of the record, the free
// concrete curve into both concrete blocks, the free steel curve into all
// four steel blocks, in MN/m2 and per mille; then the record is validated,
// so that a grade of the lists has the library's values and only a free
// grade keeps the curve's. Nothing for a null record.
void Uebergebe_Werkstoffe(const Bemessungsoptionen_Arbeitskopie& a, STBEM_DATA* record);

// The project's own grades and free curves handed over to both member
// records whose concrete disagrees with them (grade index, or the strength
// of the free concrete), as
// the design options' OK would; a project read from a file thus never
// designs with a grade that was not chosen for it.
void Gleiche_Bauteil_Werkstoffe_An(WSM_Projekt* p);
