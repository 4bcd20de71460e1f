// The list viewer's fill patterns 1 ... 64 (the hatchings of soil layers and
// areas in list pictures; 0 is a white fill). Each is a 16 x 16 tile that
// repeats without a seam; they differ from each other at a glance (no two are
// shifts of one another) and none is so dense that a label over it is lost.
#pragma once

namespace oliview {

constexpr int kFillPatterns = 64;

// Whether pattern n (1 ... 64; other numbers are taken modulo 64) inks the
// pixel (x, y); defined for every x and y, with period 16 in both.
bool fill_pattern_bit(int n, int x, int y);
// The tile of pattern n for pxSUFA: 16 rows, most significant bit leftmost.
void fill_pattern_tile(int n, unsigned short rows[16]);

}  // namespace oliview
