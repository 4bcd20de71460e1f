// The check section "NACHWEISE-2003": the current check list as text for the
// check module and back. Checks name their actions and load cases by number,
// so the current load model must be in place before a section is read.
#pragma once

#include <cstdio>

constexpr int NACHWEISE_2003_VERSION = 5;
constexpr int NACHWEISE_MAX_COUNT = 100000;  // bound of every count read
constexpr int NACHWEISE_MAX_DATA = 20;       // data integers kept per check

// Writes the section of Current_Nachweisgruppe; 1 when the stream shows no
// error afterwards. The _To form answers 0 for a missing stream.
[[nodiscard]] int Write_NACHWEISE_2003(FILE* stream);
[[nodiscard]] int Write_NACHWEISE_2003_To(FILE* stream);
// Reads versions 3 to 5 into a new list that becomes current (the previous
// one is freed); on failure the half-read list is freed and the previous one
// is current again. 1 / 0.
[[nodiscard]] int Read_NACHWEISE_2003(FILE* stream);

// The number a line writes for its target: an action's or load case's id, an
// imperfection (id above 50000) as minus its id less 50000, else 0.
int Target_Number(int kind, const void* target);
