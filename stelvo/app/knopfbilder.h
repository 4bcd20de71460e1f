// The one-bit pictures (40 x 30 pixels) of the main button bar.
#pragma once

struct PS_RASTER;

// The picture of a bar button by its command id: each of the thirteen
// buttons has its own, so that the bar can be read without its tooltips.
// Null for any other id.
const PS_RASTER* Main_Bar_Picture(int id);
