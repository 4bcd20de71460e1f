// The run data of the slope-failure check, filled from the project just before
// the slip-circle search: the wall as a structure body, the terrain and the
// soil layers as layer boundaries, the ground-water line, one load
// combination per design situation, the grid of centres and the radius rule.
#pragma once

struct WSM_Projekt;
struct WSM_Flaechenlast;

void Prepare_Gleitkreis_Berechnung(WSM_Projekt* p);
// Rebuilds the segments of a load on the terrain (cm, wall frame) for the
// wall drawn from the start abscissa.
void Calc_Linienlast_Segmente(WSM_Projekt* p, WSM_Flaechenlast* last, double start);
// Releases what the preparation allocated: the layers with their boundaries,
// the combinations with their loads, the water line and the wall's outline.
void Free_Gleitkreis_Berechnung(WSM_Projekt* p);
