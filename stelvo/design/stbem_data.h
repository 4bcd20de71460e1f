// The design options of one reinforced-concrete member (STBEM_DATA): which
// checks run, under which code family, with which materials, axis distances,
// base reinforcement, crack, fatigue, stress, deflection and fire settings.
// The options of DIN 1045 (7.88), DIN 1045-1 / DIN-Fb 102 and Eurocode 2 sit
// side by side, so that a change of code never loses the other family's.
// The fields are listed in stbem_felder.h.
#pragma once

#include <cstdint>

#include "stelvo/design/stbem_felder.h"

// Cross-section kinds of section_kind.
enum { STBEM_PLATTENBALKEN = 1, STBEM_UEBERZUG = 2, STBEM_RECHTECK = 3, STBEM_KREIS = 4, STBEM_KREISRING = 5 };

#define STBEM_DECLARE_I(name, pages, value) std::int32_t name;
#define STBEM_DECLARE_D(name, pages, value) double name;
struct STBEM_DATA {
  std::int32_t section_kind;  // -1 until set
  STBEM_OPTION_WORDS(STBEM_DECLARE_I)
  std::int32_t select_mask;  // pages a selective copy carries; transient
  STBEM_VALUES_1(STBEM_DECLARE_D)
  STBEM_TAIL(STBEM_DECLARE_I, STBEM_DECLARE_D)
};
#undef STBEM_DECLARE_I
#undef STBEM_DECLARE_D

// The defaults for a program number (programs 33 and 35, 114 and 115 differ
// from the generic ones); section_kind -1, select_mask and reserved fields 0.
void Stbem_Defaults_For_Program(int program, STBEM_DATA* record);
// The template of the running program, set on first use and never changed.
const STBEM_DATA* Stbem_Template();

// A new record holding the template; null when the allocation fails. The
// caller frees it with Free_Stbem_Data (or QMUFree).
STBEM_DATA* Create_Stbem_Data();
// The template copied into the record (when not null); returns the record.
STBEM_DATA* Reset_Stbem_Data(STBEM_DATA* record);
void Free_Stbem_Data(STBEM_DATA* record);

// selective 0 (or a source select_mask of 0): full copy; the source's mask
// is cleared when selective is 0, the destination's reserved fields are
// zeroed. Otherwise only the pages of the source's select_mask are copied.
// Either way the destination takes the source's section_kind and its mask
// becomes 0. Both records must exist.
void Copy_Stbem_Data(STBEM_DATA* source, STBEM_DATA* destination, int selective);
void Copy_Stbem_Data_If_Both(STBEM_DATA* source, STBEM_DATA* destination, int selective);
// A null source frees the destination and returns null; else a full copy
// into the destination, or into a new record when that is null.
STBEM_DATA* Dup_Stbem_Data(STBEM_DATA* source, STBEM_DATA* destination);
STBEM_DATA* Set_Stbem_Active(STBEM_DATA* record, int value);
// The reserved fields set to 0.
void Clear_Stbem_Reserved(STBEM_DATA* record);
