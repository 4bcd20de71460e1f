// The print-list driver: the main work of a print-list run. It reads the
// options and print-item ids of the command line, loads the print items and
// the print selections, and writes the list files of the object item by
// item: for every result set the selections mark for printing a contents
// line and the lists of the chosen outputs, object by object. It decides
// which list file receives what and when a list file is created, kept or
// removed; the lists themselves come from the writers the application
// layer's description hook hands out. At the end it runs the print-file
// pass (not in check mode) and finishes the plot jobs.
//
// Command line: argv[1] is the data-path prefix; directly after it options
// "-P" (no list texts: no list file is created or removed, list-text outputs
// are skipped, graphic outputs still processed) and "-V" (check mode: no
// print-file pass), either case, other options ignored; the remaining
// arguments are print-item ids (none: every item).
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/runtime/status.h"
#include "tabrino/print_item_description.h"
#include "tabrino/selection_records.h"

namespace feview {
class FEViewLayer;
class FEViewLayerList;
class FEViewLayerType;
}  // namespace feview
namespace geometry {
class Geometric;
}

namespace tabrino {

// The run's settings from the command line.
struct PrintRunSettings {
  bool noListTexts = false;  // "-P"
  bool checkMode = false;    // "-V"
};
const PrintRunSettings& printRunSettings();

// What the walk keeps between the operations of one run and one list file.
struct DriverWalk {
  PrintRunSettings settings;
  int32_t listsWritten = 0;   // list texts written into the current list file
  int32_t itemPosition = -1;  // the print item being written
  bool failed = false;        // a result set or a catalogue failed (the lists go on)
  bool listUnmade = false;    // the current list file could not be made
  int listError = 0;          // its errno (0 when none is known)
  // The result set whose contents line is still due: it is written once
  // the set has been read, so that a set that cannot be read leaves no
  // entry without content.
  const feview::FEViewLayer* contentsDue = nullptr;
};

// Output codes up to this one are list texts; above it graphics.
constexpr int32_t lastListTextCode = 29;
constexpr int32_t tableOutputCode = 1;  // an output that prints a table
// An output with this mask bit is written once for the whole system.
constexpr int32_t wholeSystemOutputMask = 0x10000;

// The whole run over the layer list the start-up made (it collects the
// layer types of the written items and the catalogue lists, and is never
// cleared). A list file that failed is named in the log with the cause, and
// the other list files are still walked. The new lists replace the old ones
// only when the whole run succeeds; a run that fails before or in the lists
// runs no print-file pass: every list and the print file stay as they
// were. 0 when every list file was
// written, no result set failed to
// load, no result file was refused (each one is named in the log where it
// is refused; a catalogue item that finds no catalogue is named there too),
// the print-file pass (when run) succeeded and the plot jobs were finished;
// 1 otherwise, also without a list selection.
int runPrintLists(int argc, char** argv, feview::FEViewLayerList* list);

// The position of the print item being written (-1 before the first);
// the plot-file names follow it.
int32_t currentItemPosition();

// Removes the old plot files of the print item at that position when it is
// selected: the files "<prefix><letter><digits>.SPF" that the plot-file
// naming forms for it (at least three digits). Another object whose name
// begins with this one's keeps its files; a link is removed, never followed.
void deleteItemPlotFiles(int32_t position);

// Writes the list file of that index from the selected items that write
// into it, up to the first item whose id neither selection knows, beside
// the old file, which it replaces when written; when no list text went into
// it (with list texts on and a selected item writing into it) the old file
// is removed. A list file that could not be made, written or renamed leaves
// the old file as it was and is a failure whose message names the file and
// the cause; so is a file that is no list of this program while a selected
// item writes into it (left unchanged). The walk of the file goes on after
// a list text failed, so that the graphics of its later sets are made.
rt::Status writeItemLists(int32_t fileIndex, feview::FEViewLayerList* list);

// The members of a layer list (a catalogue's nested lists, recursively),
// each layer type served by the selection's group item, item or entry of
// its key; layer types directly under a walk without parent item are
// skipped. The first failure of the list file (see writeListFile).
rt::Status writeLayerLists(FILE** listFile, int32_t fileIndex, PrintSelection* selection,
                           feview::FEViewLayerList* layerList, SelectionItem* parentItem);

// The result sets of a layer type that the selection marks for printing,
// each with its contents line and its lists; the list file is opened on
// first need and handed back. A failure when the list file could not be
// made (the sets that need it are not written) or a set's lists could not
// be written into it (the later sets are still written).
rt::Status writeListFile(FILE** listFile, int32_t fileIndex, PrintSelection* selection, SelectionItem* parentItem,
                         SelectionEntry* entry, feview::FEViewLayerList* list, feview::FEViewLayerType* layerType);

// The printed outputs of the item for the result set, which is made current
// first; false when an output (or, in a visit of the objects, one object's
// list) could not be written or the list file's error indicator is set
// afterwards.
[[nodiscard]] bool writeObjectLists(FILE* listFile, SelectionItem* item, feview::FEViewLayerList* list, feview::FEViewLayer* layer);

// The writer's result for the object (a line cut is recomputed first when a
// view exists); true without writer.
[[nodiscard]] bool writeContentsEntry(FILE* listFile, geometry::Geometric* object, const PrintItemDescription* description);

// What printObjectHook is visited with.
struct PrintObjectContext {
  FILE* listFile = nullptr;
  const ItemOutput* output = nullptr;
  const PrintItemDescription* description = nullptr;
};
// The visit of the system world's objects for one output: 2 (look into the
// members) for an object the output does not apply to or does not select, 0
// after its list was written, 0x1000 (abort) when the writer failed.
int32_t printObjectHook(geometry::Geometric* object, void* context);

}  // namespace tabrino
