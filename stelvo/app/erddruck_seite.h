// The page "Erddruckermittlung" of the design options: the earth-pressure
// approach of the internal and external stability, the redistribution, the
// bearing position and the reduction factors of the passive earth pressure.
#pragma once

void Draw_Seite_Erddruckermittlung(int area);
