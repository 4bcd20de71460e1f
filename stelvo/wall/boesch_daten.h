// Records of the slope description (structure bodies, anchors, piles, soil
// layers, load combinations and the run data): defaults, arrays with
// defaults, deep copies, releases, and their records in the versioned data
// file. Read and write operations answer 0 on success and 1 at the first
// field that fails; what was read so far stays in the records.
#pragma once

#include "stelvo/wall/gleitkreis_lauf.h"
#include "stelvo/wall/gleitkreis_typen.h"

// Structure version of every record list written here.
constexpr double BOESCH_DATEI_VERSION = 1.7;
// Most records or points one list of the data file may hold.
constexpr int BOESCH_DATEI_MAX = 100000;

void Init_Boesch_Koerper(BOESCH_KOERPER* k);
void Alloc_Boesch_Koerper(int n, BOESCH_KOERPER** a);
void Copy_Boesch_Koerper(BOESCH_KOERPER* ziel, const BOESCH_KOERPER* quelle);
void Free_Boesch_Koerper_Punkte(BOESCH_KOERPER* k);
[[nodiscard]] int Read_Boesch_Koerper(BOESCH_KOERPER* k);
[[nodiscard]] int Write_Boesch_Koerper(const BOESCH_KOERPER* k);

void Init_Boesch_Anker(BOESCH_ANKER* a);
void Alloc_Boesch_Anker(int n, BOESCH_ANKER** a);
void Copy_Boesch_Anker(BOESCH_ANKER* ziel, const BOESCH_ANKER* quelle);
// Replaces *liste by n records read from the file (n < 1: none).
[[nodiscard]] int Read_Boesch_Anker(int n, BOESCH_ANKER** liste);
[[nodiscard]] int Write_Boesch_Anker(int n, const BOESCH_ANKER* liste);

void Init_Boesch_Pfahl(BOESCH_PFAHL* p);
void Alloc_Boesch_Pfahl(int n, BOESCH_PFAHL** a);
void Copy_Boesch_Pfahl(BOESCH_PFAHL* ziel, const BOESCH_PFAHL* quelle);
[[nodiscard]] int Read_Boesch_Pfahl(int n, BOESCH_PFAHL** liste);
[[nodiscard]] int Write_Boesch_Pfahl(int n, const BOESCH_PFAHL* liste);

void Init_Gleitkreis_Linienlast(Gleitkreis_Linienlast* l);
void Alloc_Gleitkreis_Linienlasten(int n, Gleitkreis_Linienlast** a);
void Copy_Gleitkreis_Linienlast(Gleitkreis_Linienlast* ziel, const Gleitkreis_Linienlast* quelle);

void Init_Gleitkreis_Flaechenlast(Gleitkreis_Flaechenlast* l);
void Alloc_Gleitkreis_Flaechenlasten(int n, Gleitkreis_Flaechenlast** a);
void Copy_Gleitkreis_Flaechenlast(Gleitkreis_Flaechenlast* ziel,
                                  const Gleitkreis_Flaechenlast* quelle);

void Init_Gleitkreis_Kombination(Gleitkreis_Kombination* k);
// n combinations named "LK 1", "LK 2", ...
void Alloc_Gleitkreis_Kombinationen(int n, Gleitkreis_Kombination** a);
// Name, both load lists in depth and the five factors.
void Copy_Gleitkreis_Kombination(Gleitkreis_Kombination* ziel,
                                 const Gleitkreis_Kombination* quelle);
void Free_Gleitkreis_Kombination_Lasten(Gleitkreis_Kombination* k);

void Copy_Gleitkreis_Schicht(Gleitkreis_Schicht* ziel, const Gleitkreis_Schicht* quelle);
void Free_Gleitkreis_Schicht_Punkte(Gleitkreis_Schicht* s);
// Replaces *liste (of *n records) by n_neu records read from the file.
[[nodiscard]] int Read_Gleitkreis_Schichten(int n_neu, int* n, Gleitkreis_Schicht** liste);
[[nodiscard]] int Write_Gleitkreis_Schichten(int n, const Gleitkreis_Schicht* liste);

void Init_Gleitkreis_Lauf(WSM_Gleitkreis_Lauf* lauf);
// Releases the owned arrays of every list and sets the counts to 0; the
// layer, body and combination arrays themselves stay allocated.
void Free_Gleitkreis_Lauf_Listen(WSM_Gleitkreis_Lauf* lauf);
