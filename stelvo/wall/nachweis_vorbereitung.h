// The option callbacks of the external-stability checks: each fills its
// check's option record from the project before a run, clears the foundation
// module's prepared flag and, when the output asks for the single section
// forces of the governing combination (output bit 4), installs the check's
// list-include writer. Prepare_Kippen_Momente also fills the overturning
// table, one row per load case: the wall, the soil with its earth pressure,
// the water overpressure when there is one, each load on the terrain and
// each load on the stem.
#pragma once

struct WSM_Projekt;

void Prepare_Optionen_Regelfall(WSM_Projekt* p);
void Prepare_Optionen_Kippen_Gesamtlast(WSM_Projekt* p);
void Prepare_Optionen_Kippen_Staendig(WSM_Projekt* p);
void Prepare_Optionen_Setzung(WSM_Projekt* p);
void Prepare_Optionen_Gleiten(WSM_Projekt* p);
void Prepare_Optionen_Grundbruch(WSM_Projekt* p);
void Prepare_Optionen_Verschiebung(WSM_Projekt* p);
void Prepare_Kippen_Momente(WSM_Projekt* p);

// 1 when the external earth-pressure set has a second earth-side case named
// "Wasserüberdruck" with sections (the overturning table then has its row).
int Hat_Wasserueberdruck(const WSM_Projekt* p);
