// The description cell of a cut in line tables and line graphics: where the
// cut runs (its start and end in x and y and its length), with its name and
// the part it was drawn on, in the texts of the table format "XY_CUT_DESC".
#pragma once

#include <cstdint>

namespace geometry {
class Geometric;
}

namespace ui {

class TableFormat;

// Sets the cell (section, cell) of format to the description of the cut
// group: with "XY_CUT_DESC" and a reference part that has a name, its row
// format 3 (cut name, cut title, part name, part title, x0, y0, x1, y1,
// length) for a numbered cut, row format 2 (the same without the cut's
// texts) for one without number; a numbered cut without such a part takes
// the cell's own format (cut name, cut title, x0, y0, x1, y1, length);
// otherwise row format 0 (x0, y0, x1, y1, length). The cell is cleared for
// a group that is no cut, with option 0x2000 of the format, or when the
// chosen text does not take these arguments. True when a text was set.
bool fillCutDescriptionCell(TableFormat* format, uint32_t section, int32_t cell, geometry::Geometric* group);

}  // namespace ui
