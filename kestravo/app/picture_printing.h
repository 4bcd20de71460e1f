// Printing the picture of the graphic view: the print command opens the
// printer sheet "Druckausgabe" and acts on its answer (the printer, the print
// file or the print selection); the picture can also go straight to the
// printer or into the viewer. The printer and the viewer get it through the
// scratch list file "_QTV.TMP": when the desktop names the program, its list
// header is included first, then the graphic section of the picture.
#pragma once

#include <cstdio>

namespace view {
class ViewProps;
}

namespace kestravo {

// The picture of the current view to the printer (target 0) or into the
// viewer (any other target); nothing without a view.
void printPicture(int target);
// The list text the printer and the viewer get: the include line of the
// program's list header (when the desktop names the program) and the
// picture's graphic section. False when the picture could not be written.
[[nodiscard]] bool writePictureList(FILE* file, view::ViewProps* view);

// "Ausgabe" / "Druckeinstellungen" and the tool bar's print button: the
// printer sheet, then the printer on its answer 1, the print selection or the
// print file on 2, nothing otherwise.
void printCommand();
// "Ausgabe" / "auf Drucker".
void printToPrinterCommand();
// The printer sheet's viewer button.
void viewPictureFromPrinterSheet();
// The picture into the print selection when printing goes there, else into
// the print file the user confirms.
void printToFileOrSelection();

}  // namespace kestravo
