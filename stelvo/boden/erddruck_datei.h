// The earth-pressure profile with its settings as a block of the versioned
// text data files (data version 1.27, read back from every older version),
// and the blocks of the two extension records.
#pragma once

#include "stelvo/boden/erddruck_records.h"

#include <cstdio>

// Data version the block is written in and the newest it reads.
constexpr double ERDDRUCK_DATENVERSION = 1.27;

// Writes the block; hooks from the profile's own table. 0, or 1 when the
// version line or a single field outside the record lists failed.
[[nodiscard]] int Write_Erddruck_Profil(FILE *stream, const Erddruck_Profil *profil, const Erddruck_Vorgaben *vorgaben);
// Reads a block of any version up to 1.27 into profile and settings and
// attaches ops to the profile. 0, or 1 on an error (a newer block is refused
// with the profile untouched).
[[nodiscard]] int Read_Erddruck_Profil(FILE *stream, Erddruck_Profil *profil, Erddruck_Vorgaben *vorgaben, Erddruck_Ops *ops);

// Extension blocks on the data file the caller has opened; 0 or 1.
[[nodiscard]] int Write_Erddruck_Verdichtung(const Erddruck_Verdichtung *v);
[[nodiscard]] int Read_Erddruck_Verdichtung(Erddruck_Verdichtung *v);
[[nodiscard]] int Write_Erddruck_Umlagerung(const Erddruck_Umlagerung *u);
[[nodiscard]] int Read_Erddruck_Umlagerung(Erddruck_Umlagerung *u);
