// Carrying the member design options between DIN 1045-1 and Eurocode 2: the
// settings of the checks follow the user into the half of the new code,
// while each half keeps its own material choices.
#pragma once

#include <cstdint>

// Codes: 1 DIN 1045-1, 4 Eurocode 2, 0 none (other values carry nothing).
// Works on the working copy; the tab mask must include the old code's page.
// 0 when either code is 0 or the scratch record cannot be had, else 1 (also
// for equal codes, which change nothing).
std::int32_t Map_Stbem_Code_Family(int old_code, int new_code, std::int32_t section_kind);
