// One run of the print-list generator: the visualiser's application layer it
// works through, the print catalogue and the component tables over it, the
// print items and print selections in force, the driver's walk and the list
// file being written, the layer lists of the run and of the print-file pass,
// the descriptions handed to the writers, the plot files and the value
// buffer of their jobs, the busy bracket and the end report. The program's
// run function owns it (mainListGen), and so does every test, so that no run
// sees what an earlier one left.
//
// Made, it makes the visualiser's session and becomes the session the
// print-list modules work in: the hooks of the viewer state, the member
// walks and the writers have fixed signatures and reach it through
// listSession(). Destroyed, it drops the layer lists first (their selection
// callback still finds the session), then the visualiser's session, then
// the catalogue whose property slots that session empties, and gives the
// session it replaced back.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "kestravo/app/viewer_session.h"
#include "kestravo/core/busy_display.h"
#include "tabrino/app_hooks.h"
#include "tabrino/picture_list.h"
#include "tabrino/plot_files.h"
#include "tabrino/plot_values.h"
#include "tabrino/print_item_description.h"
#include "tabrino/print_item_descriptions.h"
#include "tabrino/print_items.h"
#include "tabrino/print_list_driver.h"
#include "tabrino/selection_records.h"
#include "tabrino/settings_kinds.h"

namespace feview {
class FEViewLayerList;
class FEViewWorld;
}
namespace rt {
class Save_Beside;
}
namespace ui {
struct PaletteProps;
struct ViewSelectionList;
}  // namespace ui

namespace tabrino {

class PrintCatalogue;
class PrintComponents;

// How the program's run ends: whether its report is due (the run got past
// the graphics mode), written, and whether the run failed.
struct RunEnd {
  bool reportDue = false;
  bool reportWritten = false;
  bool failed = false;  // the driver failed, or the run was aborted
  bool nothingMade = false;  // the run ended well but no list file got a list text
  bool reportLost = false;   // the status report could not be written
};

class ListSession {
 public:
  ListSession();
  ~ListSession();
  ListSession(const ListSession&) = delete;
  ListSession& operator=(const ListSession&) = delete;

  // The print catalogue and the component tables over it, built at the
  // first request.
  PrintCatalogue& catalogue();
  const PrintComponents& components();
  // The one-row list a picture binds its properties to, made at the first
  // picture; the properties stay bound to it after the picture.
  ui::ViewSelectionList& pictureList();

  // The run's system world, read at the start, with the user's cuts
  // attached to it. Declared first, so that it goes last, after everything
  // that points into it.
  std::unique_ptr<feview::FEViewWorld> systemWorld;

 private:
  // Declared before the visualiser's session, so that they go after it:
  // it empties the catalogue's property slots, and the properties it frees
  // are bound to the picture list.
  std::unique_ptr<PrintCatalogue> catalogue_;
  std::unique_ptr<PrintComponents> components_;
  std::unique_ptr<ui::ViewSelectionList> pictureList_;

 public:
  kestravo::ViewerSession viewer;
  // The viewer-state record the visualiser's session installed when it was
  // made: the run's own, which the print-list modules read and set.
  kestravo::ViewerState& state = kestravo::viewerState();

  RunEnd end;
  // The layer list the start-up made and the driver walks.
  std::unique_ptr<feview::FEViewLayerList> layerList;
  // The list the last print-file pass made; null before the first pass.
  std::unique_ptr<feview::FEViewLayerList> passList;

  // The print items in force; the built-in table until an item file is read.
  PrintItemTable items = builtInPrintItems();
  // The print selection: the definition, then the selections bound to it.
  std::shared_ptr<SelectionDefinition> definition;
  std::unique_ptr<PrintSelection> listSelection;
  std::unique_ptr<PrintSelection> graphicSelection;
  // The shared buffer of the program directory's default file names.
  char programFileName[32] = {};

  // The driver's walk, the list file it writes beside its old version, and
  // the group item a nested list is walked under when the selection has none.
  DriverWalk walk;
  std::unique_ptr<rt::Save_Beside> listSave;
  // While a whole run holds its lists, each finished list file waits here
  // (its new file, or null when its old file is to be removed) until the
  // run knows it succeeded: a failing run leaves every list as it was.
  struct HeldList {
    int32_t fileIndex = 0;
    std::unique_ptr<rt::Save_Beside> save;
  };
  bool holdLists = false;
  std::vector<HeldList> heldLists;
  // The run's log, written beside the old one and put in its place when the
  // run reports.
  std::unique_ptr<rt::Save_Beside> logSave;
  SelectionItem emptyGroupItem = [] {
    SelectionItem empty;
    empty.printMark = 0;
    empty.mask = 0;
    return empty;
  }();

  // The last description and its writer data (single records, overwritten
  // by every description) and the output whose per-beam line table is
  // being described.
  PrintItemDescription description;
  TableWriterData tableData;
  PictureListData pictureData;
  PrintItemContext itemContext;
  // Whether the line tables take the row filter of the print items.
  bool rowFilterOn = true;

  // The size factors of the run's printed pictures (the first scales the
  // label unit, the second the symbols): the lists start with their pair (a
  // picture list sets its own per picture); the print-file pass draws its
  // pictures with the first factor of its own, the size the visualiser
  // prints them at.
  PictureSizeFactors listPictureSizes{0.7f, 1.0f};
  float printFilePictureSize = 1.0f;

  PlotFileRun plotFiles;
  PlotValueBuffer valueBuffer;
  kestravo::BusyBracket busy;

  // Where own settings records come from (a test may put a failing
  // allocator in its place; it must hand out blocks std::free releases).
  SettingsAllocator settingsAllocator = std::malloc;
  // The palette the contour properties of the settings are built with: the
  // program's (not owned); null reports the missing palette when they are.
  const ui::PaletteProps* contourPalette = nullptr;

 private:
  ListSession* previous_ = nullptr;
};

// The session made last and not yet destroyed; a run without one is a
// programming error and ends the program with a message.
ListSession& listSession();
// Whether a session is current (the exit handlers ask before they report).
bool hasListSession();

}  // namespace tabrino
