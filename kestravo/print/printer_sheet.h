// The property sheet "Druckausgabe": edits the picture and print settings of
// the graphic view's picture (size, margins, clip, scale, text sizes, own
// heading and caption lines) and sends the picture on: to the printer, into
// the print file or the print selection, or into the viewer. Every change is
// written into the settings at once and the automatic lines, the shown clip
// and the shown picture size are composed again, so that the summary box in
// the lower part always shows what will be printed. Cancelling restores the
// settings as they were when the sheet opened.
//
// The sheet remembers for the program run where it stood, the page shown
// last and the side button used last (the mouse starts on it).
#pragma once

#include <memory>

struct InfoText;
namespace ui {
class TableFormat;
}
namespace view {
class PrinterProps;
class ViewProps;
}  // namespace view

namespace kestravo {

enum PrinterSheetResult {
  PRINTER_SHEET_CANCELLED = 0,
  PRINTER_SHEET_PRINTER = 1,  // send to the printer
  PRINTER_SHEET_FILE = 2,     // into the print file or the print selection
  PRINTER_SHEET_VIEWER = 3,   // last action only: the sheet stays open
  PRINTER_SHEET_APPLIED = 4,  // settings taken, nothing printed
};

// The `options` word the sheet writes: rotation index + 0x100 + clip mode
// (0 screen, 1 system, 2 entered window) x 0x1000.
enum PrinterClipMode { CLIP_SCREEN = 0, CLIP_SYSTEM = 1, CLIP_INPUT = 2 };

// Shows the sheet for the view's settings; one of the results above. A null
// view gives 0 at once and leaves the settings untouched.
int showPrinterSheet(view::PrinterProps& props, view::ViewProps* view);

// What the viewer button runs while the sheet stays open (the shell installs
// the showing of the picture in the list viewer) in the current run; null:
// nothing.
void setPrinterSheetViewer(void (*show)());

// The texts of three tables (large, medium, small) into the caption block,
// created when the pointer is null (nothing stored when that fails): section
// k gets one cell per row of table k, a blank and the row's text without its
// trailing white space.
void tablesToCaptionLines(const int tables[3], const int textColumns[3], std::unique_ptr<ui::TableFormat>& block);
// Empties the three tables; with a block, appends to table k each non-empty
// line of section k without its leading blank and without the style escapes
// of the list text (at most 200 characters).
void captionLinesToTables(const int tables[3], const int textColumns[3], const ui::TableFormat* block);

// The sheet's state kept between calls for the run (read by tests): the
// page shown first, the last action, the remembered centre.
struct PrinterSheetMemory {
  int page = 1;
  int lastAction = PRINTER_SHEET_PRINTER;
  int centreX = 0, centreY = 0;
  bool placed = false;
};
PrinterSheetMemory& printerSheetMemory();
// The summary box of the open sheet (null while none is open), as it
// states what will be printed.
const InfoText* printerSheetSummary();

}  // namespace kestravo
