// Geometric quantities of the wall that the earth-pressure calculations and
// the checks share: range of the terrain inclinations, inclination of the
// stem's back face, slip-plane angle of the active wedge, half the base width
// and the reference height of the earth-pressure profile; the seepage
// gradients under the wall; whether a load on the terrain acts on the soil
// behind the heel.
#pragma once

struct WSM_Projekt;
struct WSM_Geometrie;
struct WSM_Bodenschicht;
struct WSM_Berme;
struct Erddruck_Vorgaben;

// Into the project record and settings->z_fuss (the reference height, m),
// always with the full wall height; settings is the working copy. Answers 0.
int Prepare_Erddruck_Geometrie(WSM_Projekt* p, Erddruck_Vorgaben* settings, const WSM_Bodenschicht* erste,
                               int anzahl_bermen, const WSM_Berme* bermen);
// The same with the full wall height (voll nonzero) or the stem height (voll = 0,
// the height of its back face); settings are the project's own. Answers 0.
// The back face's inclination is taken over its own height either way.
int Update_Erddruck_Geometrie(WSM_Projekt* p, Erddruck_Vorgaben* settings, const WSM_Bodenschicht* erste,
                              int anzahl_bermen, const WSM_Berme* bermen, int voll);

// The height of the stem's back face (cm): from the crest down to where the
// heel's top meets the stem, d1 + d2 + d3 - d4 - d5. It equals d3 only when
// the toe's top and the heel's top meet the stem at one level.
double Stem_Back_Face_Height(const WSM_Geometrie& g);

// Gradients of the water flowing under the wall from the earth side to the
// air side; both 0 when a flow path has no length.
void Calc_Stroemungsgefaelle(const WSM_Projekt* p, double* i_erde, double* i_luft);

// 1 when load i on the terrain reaches beyond the end of the heel, or with
// inclined slip surfaces beyond the end of the slip surface; 0 for a load in
// front of the wall or one on a berm that the terrain does not have.
int Is_Linienlast_Wirksam(const WSM_Projekt* p, int i);
