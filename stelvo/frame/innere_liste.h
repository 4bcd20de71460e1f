// The result list of the internal stability "<prefix>_ISH.OLI": the
// characteristic earth pressures of the design, the factorisations of the
// reinforced-concrete combinations, the settings and design properties of
// the members, and the lists the frame-analysis engine and the visualiser
// wrote, included by name.
#pragma once

#include <cstdio>

struct WSM_Projekt;

// list null: the list is created (a failure is reported in the status line
// and answered with 1), written, closed and, with show 1, shown; show 1 also
// restarts the heading numbering. A list file of the caller is written into
// and stays open; when no member is designed and no deformations are
// calculated nothing is written into it. Otherwise 0.
[[nodiscard]] int Write_Internal_Stability_List(WSM_Projekt* p, FILE* list, int show);

// The last frame analysis found load pictures of a design check without a
// balanced state: those checks are not carried out.
bool Pictures_Without_Balance(WSM_Projekt* p);

// A member is designed or the deformations are calculated: the engine and
// the internal-stability list have something to do.
bool Designs_Members(const WSM_Projekt* p);
