// The error list as a table.
#include "stelvo/screens/error_list_view.h"

#include <cstring>

#include "platform/palette/colour.h"
#include "platform/widgets/oli_table.h"
#include "platform/widgets/views.h"
#include "platform/window/screen.h"

namespace {

// Turns a stream of collected messages into a table sheet. Show_Error_List appends an end line,
// rewinds, has the table library parse the stream and deletes the table once the sheet call
// returns. Colours and geometry are prepared once and kept in g_viewer for later calls.
struct Viewer_State {
  int colours_done = 0;
  int colours_result = 0;
  int geometry_done = 0;
  int geometry[13] = {};
};
Viewer_State g_viewer;

}  // namespace

int Init_Error_Table_Colours() {
  if (g_viewer.colours_done) return g_viewer.colours_result;
  // Set before the attempt, so a failed read is not repeated and its result is returned from then
  // on.
  g_viewer.colours_done = 1;
  int colours[OLI_TABLE_COLOURS];
  g_viewer.colours_result = getOLITableColours(colours);
  if (g_viewer.colours_result) {
    colours[0] = colours[1] = Nearest_RGB_Color(240, 240, 240);
    colours[4] = BUTTON_CI;
    setOLITableColours(colours);
  }
  return g_viewer.colours_result;
}

const int* Error_List_Geometry() { return g_viewer.geometry; }

void Show_Error_List(FILE* stream) {
  if (!stream) return;
  std::fseek(stream, 0, SEEK_END);
  std::fputs("#END_OF_TEXT\n", stream);
  std::fflush(stream);
  std::rewind(stream);
  Init_Error_Table_Colours();
  if (!g_viewer.geometry_done) {
    g_viewer.geometry_done = 1;
    // Fixed at the first call from the screen size: an NPIXEL_X of 1024 gives 1012 and 508.
    const int values[13] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2,
                            0,   0, 0, 0,             0,             0};
    std::memcpy(g_viewer.geometry, values, sizeof values);
  }
  OLITable* table = readOLITableFromFILE(stream);
  if (!table) return;  // not a readable table: nothing to show
  OLITablePropSheet("Fehlermeldungen", 0, table, g_viewer.geometry);
  deleteOLITable(table);
}
