/*
 * Sends the current view's picture to the printer, the viewer, the print selection or the print
 * file. printCommand shows the sheet and branches on its answer. Printer and viewer share
 * printPicture, which passes writeCurrentPicture as a callback with the view as its data; the
 * print file gets plotPicture directly, without the header include.
 */
#include "kestravo/app/picture_printing.h"

#include "kestravo/core/busy_display.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/print/print_file.h"
#include "kestravo/print/print_views.h"
#include "kestravo/print/printer_sheet.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/info_windows.h"
#include "kestravo/ui/xy_plot.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/qmu.h"

namespace kestravo {

namespace {

bool writeCurrentPicture(FILE* file, void* data) {
  return writePictureList(file, static_cast<view::ViewProps*>(data));
}

}  // namespace

bool writePictureList(FILE* file, view::ViewProps* view) {
  if (!file || !view) return false;
  // The doubled percent signs print as one: for a program ABC the line reads
  // %EXEC%\ABC\HEADER.OLI.
  if (const char* program = CurOb_Programname())
    std::fprintf(file, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program);
  return view->plotPicture(file, nullptr);
}

void printPicture(int target) {
  view::ViewProps* view = viewerState().currentView;
  if (!view) return;
  ui::printThroughScratchFile(writeCurrentPicture, view, target != 0, true);
}

void printToFileOrSelection() {
  view::ViewProps* view = viewerState().currentView;
  if (!view) return;
  if (ui::printsToSelection() & 1) {
    saveSelectionView();
    return;
  }
  FILE* file = openPrintFile();
  if (!file) return;
  showBusyDisplay("Die Druckdatei wird erstellt.", 20);
  const bool written = view->plotPicture(file, nullptr);
  hideBusyDisplay();
  // After a failed plot the file is discarded and the short circuit below skips closePrintFile, so
  // it is ended once; a failed close is reported as well.
  if (!written) discardPrintFile(file);
  if (!written || !closePrintFile(file)) reportPrintFileError();
}

void printCommand() {
  view::ViewProps* view = viewerState().currentView;
  if (!view || !view->printerProps) return;
  // Set before the sheet opens, because its viewer button needs the callback while the sheet is
  // shown.
  setPrinterSheetViewer(viewPictureFromPrinterSheet);
  switch (showPrinterSheet(*view->printerProps, view)) {
    case PRINTER_SHEET_PRINTER: printPicture(0); break;
    case PRINTER_SHEET_FILE: printToFileOrSelection(); break;
    default: break;
  }
}

void printToPrinterCommand() { printPicture(0); }

void viewPictureFromPrinterSheet() { printPicture(1); }

}  // namespace kestravo
