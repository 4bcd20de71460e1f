// Characteristic vertical loads on the wall: its own weight and uplift, the
// soil on the heel and above the toe per layer (dry and below the water), the
// wedges that berms and the terrain slope add above the heel, the trapezoidal
// soil loads on heel and toe, where the loads on the terrain stand and where
// the loads on the stem act. Everything goes into the project record (wall
// and uplift fields, the working values of berms, layers and loads).
#pragma once

struct WSM_Projekt;

// mode 0: external stability, inclined slip surfaces when the project's
// option asks for them; mode 1: the frame model, always vertical slip
// surfaces. Leaves the end of the heel's slip surface in the project record
// relative to the crown's back corner with its depth below the crown, which is
// the frame the next call expects.
void Calc_Charakteristische_Schnittgroessen(WSM_Projekt* p, int mode);
