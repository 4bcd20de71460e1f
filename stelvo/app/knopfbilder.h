// The one-bit pictures (40 x 30 pixels) of the main button bar.
#pragma once

struct PS_RASTER;

// The picture of a bar button by its command id; ids 2 and 3 share one, 6 and
// 7 share one, 10, 15, 16, 18 and 1 share one; 5, 11, 12 and 99 have their
// own. Null for any other id.
const PS_RASTER* Main_Bar_Picture(int id);
