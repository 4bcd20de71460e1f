// The description of an output of the print selection: from the output's
// code, id and element class, and the category and check kind of the
// current result set, which objects it is printed for, how objects are
// compared with its element choices, and which writer writes its list with
// which data. Also the writers of result tables, information tables and
// line graphics.
//
// Output codes: 1 to 4 result tables (2 with the output's own table
// settings), 5 information tables, 10 pictures of the whole system, 11 line
// graphics; other codes have no writer (only the contents line is written).
//
// The description and the writer data are single records, overwritten by
// every description: use a description before asking for the next one.
#pragma once

#include <cstdio>

#include "tabrino/picture_list.h"
#include "tabrino/print_components.h"
#include "tabrino/print_item_description.h"
#include "tabrino/selection_records.h"

namespace feview {
class FEViewWorld;
}
namespace ui {
class TableProps;
struct ViewSelectionListRow;
}  // namespace ui

namespace tabrino {

// The writer data of result tables: the table properties that show the
// row, and the row.
struct TableWriterData {
  ui::TableProps* props = nullptr;
  ui::ViewSelectionListRow* row = nullptr;
};

// Fills the picture data for what the picture table gave: the deformed
// system (mode pictureDeformedSystem) when the data has deformation
// properties, or the descriptor's limit-line pictures (mode
// pictureLimitLines) when the descriptor holds a row and the data has
// limit-line properties. False, with the mode left as it was, when neither
// applies.
bool choosePictures(PictureListData& data, const PictureComponent& component);

// The description hook; null when the item output, its output or the
// output's element class is missing. Per beam (element class key 2) it
// writes the print-item context for code 2 and clears it for other codes;
// outputs for the whole system leave the context alone. Pictures (code 10)
// are described only for outputs of the whole system; their data holds the
// current view, deformation and limit-line properties.
PrintItemDescription* describePrintItemHook(feview::FEViewWorld* systemWorld, ItemOutput* itemOutput);

// The writers (list file, object, writer data). Without a list file each
// writes nothing and returns true.
//
// The result table of the object (data: a TableWriterData): binds the
// table properties to the object, marks them to leave out the result set's
// name, and writes the row's table. False without data, table properties
// or an object that is a group, or when the table cannot be written.
[[nodiscard]] bool writeObjectTableHook(FILE* listFile, geometry::Geometric* object, void* tableData);
// The object's line graphic of the row (data: a catalogue row). False
// without row or object, or when the graphic cannot be written.
[[nodiscard]] bool writeLineGraphicHook(FILE* listFile, geometry::Geometric* object, void* row);
// The object's information table; the data is not read. False without
// object, or what the object's table writer answers.
[[nodiscard]] bool writeObjectInfoHook(FILE* listFile, geometry::Geometric* object, void* data);

}  // namespace tabrino
