// The load-factor block of a national-annex parameter set: the partial and
// combination factors of EN 1990 for buildings and for bridges.
//
// building_gamma and bridge_gamma hold four tables (persistent and transient,
// accidental, earthquake, serviceability and fatigue) of rows of (sup, inf):
// sup for unfavourable, inf for favourable effects. building_psi rows are
// (psi0, psi1, psi2, psi2 in the earthquake situation); the bridge psi rows
// are (psi0, psi1, psi2). In the railway rows 0, 1 and 8 the psi1 place holds
// the marker of the track factor a (negative).
#pragma once

#include <cstdio>

#include "platform/runtime/status.h"

constexpr int kEc0GammaTables = 4;
constexpr int kEc0BuildingRows = 7;
constexpr int kEc0BuildingPsiRows = 12;
constexpr int kEc0BridgeRows = 15;
constexpr int kEc0RoadRows = 14;
constexpr int kEc0FootRows = 7;
constexpr int kEc0RailRows = 31;

struct NAD_EC0 {
  int layout_version;  // of the lines it was read from; 0 for the defaults
  double building_gamma[kEc0GammaTables][kEc0BuildingRows][2];
  double building_psi[kEc0BuildingPsiRows][4];
  double bridge_gamma[kEc0GammaTables][kEc0BridgeRows][2];
  double road_bridge_psi[kEc0RoadRows][3];
  double footbridge_psi[kEc0FootRows][3];
  double railway_bridge_psi[kEc0RailRows][3];
  double railway_alpha[3];  // one, two, three and more tracks loaded
};

// The defaults (layout version 0).
void Init_NAD_EC0(NAD_EC0* block);
// The block's lines of an annex file (layout 5); the last print's result.
[[nodiscard]] int Write_NAD_EC0(FILE* stream, const NAD_EC0* block);
// form 1: the lines after "#EC0"; form 0: the old form inside an entry of the
// collective file, found by its " Lastfaktoren" line (0 when there is none
// before the next entry; the block is then untouched). Values a short file
// or an older layout lacks keep what the block held. A failure without a
// stream or a block, when form 0 finds no factors, or when form 1's stream
// ends inside the block.
rt::Status Read_NAD_EC0(FILE* stream, NAD_EC0* block, int form);
// 1 when any factor differs by more than 0.0001, else 0.
int Compare_NAD_EC0(const NAD_EC0* a, const NAD_EC0* b);
// Every factor; the layout version stays.
void Copy_NAD_EC0(NAD_EC0* dst, const NAD_EC0* src);
int Check_NAD_EC0(const NAD_EC0* block);  // always 0: valid
