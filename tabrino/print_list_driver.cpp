#include "tabrino/print_list_driver.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/app/frame_scene.h"
#include "kestravo/app/viewer_messages.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/catalogue_check.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/message.h"
#include "tabrino/busy_bracket.h"
#include "tabrino/list_session.h"
#include "tabrino/plot_files.h"
#include "tabrino/print_file_pass.h"
#include "tabrino/print_items.h"
#include "tabrino/print_selection.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_choices.h"

namespace tabrino {
namespace {

using feview::FEViewLayer;
using feview::FEViewLayerList;
using feview::FEViewLayerPart;
using feview::FEViewLayerType;

constexpr int32_t namePathSize = 261;  // a prefixed name with its terminator

DriverWalk& walkOfRun() { return listSession().walk; }
// The viewer-state record of the run's session: its system world, current
// result set and view, and the hooks the walk calls.
kestravo::ViewerState& runState() { return listSession().state; }

void showMessage(const char* format, const char* text) {
  char message[256];
  std::snprintf(message, sizeof message, format, text);
  PrintMessage(message);
}

// The outermost layer list above (and including) list: the list whose
// selection callback makes a result set current for the whole run.
FEViewLayerList* outermostList(FEViewLayerList* list) {
  FEViewLayerList* outer = list;
  for (geometry::Geometric* up = list ? list->parent() : nullptr; up; up = up->parent())
    if (up->isKindOf(FEViewLayerList::desc)) outer = static_cast<FEViewLayerList*>(up);
  return outer;
}

bool startsWithCaseBlind(const char* text, const char* start, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (!text[i] ||
        std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

// Whether the found name is one the plot-file naming forms for the letter:
// the letter, at least three digits, ".SPF" (case-blind, as the desktop's
// file names are).
bool isPlotFileName(const char* name, char letter) {
  if (!name || std::toupper(static_cast<unsigned char>(name[0])) != letter) return false;
  size_t digits = 0;
  while (std::isdigit(static_cast<unsigned char>(name[1 + digits]))) ++digits;
  const char* rest = name + 1 + digits;
  return digits >= 3 && rest[0] == '.' && std::toupper(static_cast<unsigned char>(rest[1])) == 'S' &&
         std::toupper(static_cast<unsigned char>(rest[2])) == 'P' &&
         std::toupper(static_cast<unsigned char>(rest[3])) == 'F' && rest[4] == '\0';
}

// The offset of the file-name part of a path: after the last separator,
// else after a drive's colon, else 0.
size_t fileNameOffset(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  const char* other = std::strrchr(path, '/');
  if (!slash || (other && other > slash)) slash = other;
  if (!slash) slash = std::strrchr(path, ':');
  return slash ? static_cast<size_t>(slash + 1 - path) : 0;
}

// The list file's name under the prefix, opened for writing beside it; the
// include line of the list header when the desktop names the program. Null
// when it could not be made: the walk notes that, and why.
FILE* openListFile(int32_t fileIndex) {
  DriverWalk& walk = walkOfRun();
  char path[namePathSize];
  if (!kestravo::Prefixed_Name(path, printItems().listFiles[fileIndex].c_str(), sizeof path)) {
    walk.listUnmade = true;
    walk.listError = ENAMETOOLONG;
    return nullptr;
  }
  // Written beside its old version, which it replaces only when it is
  // complete: an interrupted or failed run leaves the previous list whole.
  std::unique_ptr<rt::Save_Beside>& listSave = listSession().listSave;
  errno = 0;
  listSave = std::make_unique<rt::Save_Beside>(path);
  FILE* file = listSave->stream();
  if (!file) {
    walk.listUnmade = true;
    walk.listError = errno;
    listSave.reset();
    return nullptr;
  }
  if (const char* program = CurOb_Programname()) std::fprintf(file, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program);
  return file;
}

// The failure of a list file that could not be written: its path and the
// cause (an errno value, 0 when none is known).
rt::Status unwrittenList(int32_t fileIndex, int cause) {
  const char* name = printItems().listFiles[fileIndex].c_str();
  char path[namePathSize];
  const char* shown = kestravo::Prefixed_Name(path, name, sizeof path) ? path : name;
  std::string text = std::string("Die Druckliste \"") + shown + "\" kann nicht geschrieben werden";
  if (cause != 0) text += std::string(" (") + std::strerror(cause) + ")";
  return rt::Status::failure(text + ".");
}

// Why a list file's writes failed: a stream in error is made to write once
// more (it is dropped anyway), so that the cause is known; 0 when the
// stream is fine (a writer failed on its own) or the cause stays unknown.
int streamCause(FILE* listFile) {
  if (!listFile || !std::ferror(listFile)) return 0;
  errno = 0;
  if (std::fputc('\n', listFile) == EOF || std::fflush(listFile) != 0) return errno;
  return 0;
}

// Ends the list file of that index after its walk: a written one replaces
// the old file, one with no list text in it removes the old file; when the
// walk failed (the list file could not be made or written, a full disk) or
// the rename fails, the old file stays as it was, and that is the answer.
rt::Status finishListFile(int32_t fileIndex, rt::Status walked) {
  std::unique_ptr<rt::Save_Beside> save = std::move(listSession().listSave);
  DriverWalk& walk = walkOfRun();
  if (!walked.ok()) return walked;
  if (listSession().holdLists) {
    // A folder under the list's name would refuse it only when the run puts
    // it in place, after the print file: it fails the run now.
    if (save && walk.listsWritten > 0 && rt::dir_exists(save->target().c_str())) {
      showMessage("Fehler beim Schreiben der Druckliste \"%s\"", printItems().listFiles[fileIndex].c_str());
      return unwrittenList(fileIndex, EISDIR);
    }
    // The run puts it in place (or removes the old file) when it succeeds.
    if (save && walk.listsWritten == 0) save.reset();
    listSession().heldLists.push_back({fileIndex, std::move(save)});
    return rt::Status::success();
  }
  if (save && walk.listsWritten > 0) {
    errno = 0;
    if (save->commit()) return rt::Status::success();
    const int cause = errno;
    showMessage("Fehler beim Schreiben der Druckliste \"%s\"", printItems().listFiles[fileIndex].c_str());
    return unwrittenList(fileIndex, cause);
  }
  if (save) save->abandon();
  removeItemListFile(fileIndex, !walk.settings.noListTexts);
  return rt::Status::success();
}

// The lists a successful run held: each new file put in its place, or the
// old file removed where no list text went into it. False when one could
// not be put in place (named in the log; the others still are).
bool placeHeldLists() {
  std::vector<ListSession::HeldList> held = std::move(listSession().heldLists);
  listSession().heldLists.clear();
  bool ok = true;
  for (ListSession::HeldList& list : held) {
    if (!list.save) {
      removeItemListFile(list.fileIndex, !walkOfRun().settings.noListTexts);
      continue;
    }
    errno = 0;
    if (list.save->commit()) continue;
    const int cause = errno;
    showMessage("Fehler beim Schreiben der Druckliste \"%s\"", printItems().listFiles[list.fileIndex].c_str());
    kestravo::writePrintRecord(unwrittenList(list.fileIndex, cause).message().c_str());
    ok = false;
  }
  return ok;
}

// The contents line of a result set.
void writeContentsLine(FILE* file, const FEViewLayer& layer) {
  char name[100];
  const char* title = layer.title() ? layer.title() : "";
  std::fputs("\n#CONTENTS\n", file);
  // The title as the tables' result-set line shows it, so that the contents
  // name the set in the same words.
  if (layer.composeName(name, sizeof name) > 0)
    std::fprintf(file, " %s: %s\n", name, ui::resultSetTitleAfter(name, title));
  else
    std::fprintf(file, " %s\n", title);
}

// The item of the selection that serves a result set numbered n of the
// entry: the first with the given parent and (for n above 0) the id n, else
// the last of the entry with id 0 wherever it stands.
SelectionItem* itemForLayer(PrintSelection& selection, const SelectionEntry* entry, const SelectionItem* parent,
                            int32_t n) {
  SelectionItem* fallback = nullptr;
  for (const auto& item : selection.items) {
    if (item->entry != entry) continue;
    if (item->parent == parent && (n <= 0 || item->id == n)) return item.get();
    if (item->id == 0) fallback = item.get();
  }
  return fallback;
}

// Selects the set through the outermost list; false when it did not
// become current (its results could not be read).
bool makeCurrent(FEViewLayerList* list, FEViewLayer* layer) {
  kestravo::ViewerState& state = runState();
  if (state.currentResultSet == layer) return true;
  if (list) list->select(layer);
  if (state.currentResultSet != layer) return false;
  if (state.currentView) state.currentView->refresh();
  return true;
}

// A set that a catalogue gave, read once against the system before a list
// is written: its type's number lays its data out, so a set that does not
// read in full under it stands under a number the catalogue has wrong, and
// would be left out or printed under another heading.
bool catalogueSetReads(FEViewLayer* set) {
  geometry::Geometric* type = set->parent();
  geometry::Geometric* owner = type ? type->parent() : nullptr;
  if (!owner || !owner->isKindOf(FEViewLayerList::desc)) return false;
  return makeCurrent(outermostList(static_cast<FEViewLayerList*>(owner)), set);
}

}  // namespace

const PrintRunSettings& printRunSettings() { return walkOfRun().settings; }

int32_t currentItemPosition() { return walkOfRun().itemPosition; }

void deleteItemPlotFiles(int32_t position) {
  const std::vector<PrintItem>& items = printItems().items;
  if (position < 0 || position >= static_cast<int32_t>(items.size()) || !items[position].selected) return;
  char name[8];
  std::snprintf(name, sizeof name, "%c*.SPF", plotLetter(position));
  char pattern[namePathSize];
  if (!kestravo::Prefixed_Name(pattern, name, sizeof pattern)) return;
  const size_t nameAt = fileNameOffset(pattern);
  // The object's own part of the found names: the prefix after its directory.
  const char* base = pattern + nameAt;
  const size_t baseLength = std::strlen(base) - std::strlen(name);
  DOS_FIND_DATA found;
  for (int status = DOSFindFirstFile(pattern, &found); status == 0; status = DOSFindNext(&found)) {
    if (!found.name || !startsWithCaseBlind(found.name, base, baseLength) ||
        !isPlotFileName(found.name + baseLength, plotLetter(position)))
      continue;
    char path[namePathSize], full[namePathSize];
    if (std::snprintf(path, sizeof path, "%.*s%s", static_cast<int>(nameAt), pattern, found.name) >=
        static_cast<int>(sizeof path))
      continue;
    if (_fullpath(full, path, sizeof full)) QMURemoveFile(full);
  }
  DOSFindClose(&found);
}

namespace {

// One member of a layer list under the walk's parent item (see
// writeLayerLists); list is the outermost list, which makes sets current.
rt::Status writeLayerMember(FILE** listFile, int32_t fileIndex, PrintSelection* selection, geometry::Geometric* member,
                            SelectionItem* parentItem, FEViewLayerList* list) {
  if (!member->isKindOf(FEViewLayerPart::desc) || static_cast<FEViewLayerPart*>(member)->count() == 0)
    return rt::Status::success();
  if (member->isKindOf(FEViewLayerList::desc)) {
    auto* nested = static_cast<FEViewLayerList*>(member);
    // With no group item of its own, a nested list is walked under the
    // empty one: no entry, no parent, every number 0.
    SelectionItem* group = &listSession().emptyGroupItem;
    for (const auto& item : selection->items)
      if (item->parent == parentItem && (item->id & GROUP_ITEM_FLAG) && item->sequence == nested->number()) {
        group = item.get();
        break;
      }
    return writeLayerLists(listFile, fileIndex, selection, nested, group);
  }
  if (!member->isKindOf(FEViewLayerType::desc) || !parentItem) return rt::Status::success();
  auto* type = static_cast<FEViewLayerType*>(member);
  const kestravo::QueryComponentHook query = runState().queryComponentHook;
  const int32_t key = query ? query(type->number()) : type->number();
  for (const auto& item : selection->items) {
    if (item->parent != parentItem || !item->entry || item->entry->key != key) continue;
    const bool isGroup = (item->id & GROUP_ITEM_FLAG) != 0;
    if (!isGroup && item->sequence > 0) continue;
    return writeListFile(listFile, fileIndex, selection, isGroup ? item.get() : parentItem, item->entry, list, type);
  }
  if (SelectionEntry* entry = findSelectionEntry(selection, key))
    return writeListFile(listFile, fileIndex, selection, nullptr, entry, list, type);
  return rt::Status::success();
}

// The catalogue item (id 0) of the list file: the members its own
// catalogue read added to the list, under no parent item. An earlier
// catalogue item's members were written by that item.
rt::Status writeCatalogueItem(FILE** listFile, int32_t fileIndex, FEViewLayerList* list, const char* pattern) {
  const int32_t before = list->count();
  const feview::CatalogueCount found = list->addLayersByPattern(pattern);
  if (!found.searched) return rt::Status::success();
  DriverWalk& walk = walkOfRun();
  // A catalogue that could not be read was named in the log where it was
  // refused; one that is not there at all leaves the item's lists unwritten.
  if (found.refused > 0) walk.failed = true;
  if (found.read == 0 && found.refused == 0) {
    char text[namePathSize + 64];
    std::snprintf(text, sizeof text, "Keine Ergebnisdatei \"%s%s\" gefunden.", list->dirPrefix(), pattern);
    kestravo::writePrintRecord(text);
    walk.failed = true;
  }
  rt::Status written = rt::Status::success();
  PrintSelection* selection = listSelection();
  if (!selection) return written;
  for (int32_t i = before; i < list->count(); ++i)
    written &= writeLayerMember(listFile, fileIndex, selection, list->at(i), nullptr, outermostList(list));
  return written;
}

// The selection whose entry has the print item's id, the list selection
// before the graphic one, and that entry; null when neither has one.
PrintSelection* selectionWithEntry(int32_t id, SelectionEntry*& entry) {
  PrintSelection* selection = listSelection();
  entry = findSelectionEntry(selection, id);
  if (entry) return selection;
  selection = graphicSelection();
  entry = findSelectionEntry(selection, id);
  return entry ? selection : nullptr;
}

// The print item's own layer type, served by the first printed item of its
// entry in the selection.
rt::Status writeSelectionItem(FILE** listFile, int32_t fileIndex, const PrintItem& printItem,
                              PrintSelection* selection, SelectionEntry* entry, FEViewLayerList* list) {
  bool printed = false;
  for (const auto& item : selection->items)
    if (item->entry == entry && item->printMark != 0) {
      printed = true;
      break;
    }
  if (!printed) return rt::Status::success();
  FEViewLayerType* type = list->addLayerType(printItem.kind, entry->name, printItem.name, false);
  if (!type) return rt::Status::success();
  return writeListFile(listFile, fileIndex, selection, nullptr, entry, list, type);
}

}  // namespace

int runPrintLists(int argc, char** argv, feview::FEViewLayerList* list) {
  DriverWalk& walk = walkOfRun();
  walk = DriverWalk{};
  const int32_t refusedBefore = feview::refusedResultFiles();
  resetPlotFileNames();
  // The built-in table is in force until the item file is read; for these
  // applications its combinations ("K*.QTV") are eigenforms and go into the
  // check lists' file.
  resetPrintItems();
  const int application = CurOb_Application_Number();
  if (application == 17 || application == 18 || application == 19) printItems().items[1].fileIndex = 2;

  int next = 2;
  for (; next < argc && argv[next] && argv[next][0] == '-'; ++next) {
    const char option = argv[next][1];
    if (option == 'P' || option == 'p') walk.settings.noListTexts = true;
    if (option == 'V' || option == 'v') walk.settings.checkMode = true;
  }
  // Without its own item file the run writes the built-in table's lists,
  // but it has not written what the application asks for: it fails, and
  // the log says why.
  if (const ItemFileResult itemFile = readPrintItems(); itemFile != ITEM_FILE_READ) {
    const std::string path = printItemFilePath();
    const std::string text =
        std::string(itemFile == ITEM_FILE_MISSING ? "Die Datei der Druckpositionen fehlt: "
                                                  : "Die Datei der Druckpositionen ist fehlerhaft: ") +
        (path.empty() ? "PRV-Datei" : path);
    kestravo::writePrintRecord(text.c_str());
    walk.failed = true;
  }
  if (next < argc)
    selectPrintItemsByIds(argc - next, argv + next);
  else
    selectAllPrintItems(1);

  // Without the definition or the list selection there is no list selection,
  // which fails the run below. A program file that is missing or damaged
  // fails the run here: no list, plot file or print file is written or
  // removed, and what the run before left stays as it was.
  SelectionLoadFaults faults;
  (void)loadPrintSelectionDefs(faults);
  bindPrintSelections();
  bool installed = true;
  const auto programFileFault = [&installed](const std::string& path, bool missing) {
    const std::string text = "Die Programmdatei \"" + path + (missing ? "\" fehlt." : "\" ist fehlerhaft.");
    kestravo::writePrintRecord(text.c_str());
    installed = false;
  };
  if (!faults.programFile.empty()) programFileFault(faults.programFile, faults.programFileMissing);
  // A damaged item file of the object costs only its items: the lists are
  // written with the program's, and the log says so (a warning).
  for (const std::string& path : faults.damagedItemFiles)
    kestravo::writePrintWarning(("Die Positionsdatei \"" + path + "\" ist fehlerhaft; es gilt die Voreinstellung.").c_str());
  // A damaged choice file costs only the user's choices: the lists are
  // written with the default ones, and the log says so (a warning).
  std::vector<DamagedChoiceFile> damaged;
  (void)loadSelectionChoices(false, &damaged);
  for (const DamagedChoiceFile& file : damaged) {
    if (file.program) {
      programFileFault(file.path, file.missing);
      continue;
    }
    const std::string text = "Die Auswahldatei \"" + file.path + "\" ist fehlerhaft" +
                             (file.replaced ? "; es gilt die Voreinstellung." : ".");
    kestravo::writePrintWarning(text.c_str());
  }
  if (!installed) {
    walk.failed = true;
    return 1;
  }

  // The lists draw their pictures with the sizes of the run's session.
  const PictureSizeFactors& sizes = listSession().listPictureSizes;
  runState().printerSizeFactors[0] = sizes.first;
  runState().printerSizeFactors[1] = sizes.second;

  const PrintItemTable& table = printItems();
  for (size_t position = 0; position < table.items.size(); ++position)
    deleteItemPlotFiles(static_cast<int32_t>(position));
  const auto fileCount = static_cast<int32_t>(table.listFiles.size());

  // Every list file is written, whichever of them failed before; the log
  // names each one that failed. The lists are held until the run knows it
  // succeeded: a failing run leaves every list and the print file as they
  // were.
  const bool walkable = listSelection() != nullptr && list != nullptr;
  bool ok = walkable;
  listSession().heldLists.clear();
  listSession().holdLists = true;
  // The catalogues the lists read have every set read once before a list
  // is written; the print file's pass reads them again, checked by then.
  feview::setCatalogueSetCheck(catalogueSetReads);
  for (int32_t index = 0; walkable && index < fileCount; ++index) {
    const rt::Status written = writeItemLists(index, list);
    if (!written.ok()) kestravo::writePrintRecord(written.message().c_str());
    ok = ok && written.ok();
  }
  feview::setCatalogueSetCheck(nullptr);
  listSession().holdLists = false;
  // A selection whose results hold nothing to print (every check of the
  // wall not carried out) makes no list file: the log and the status say
  // that none was made.
  const bool made = std::any_of(listSession().heldLists.begin(), listSession().heldLists.end(),
                                [](const ListSession::HeldList& held) { return held.save != nullptr; });
  if (walkable && !walk.settings.noListTexts && fileCount > 0 && !made && ok) {
    kestravo::writePrintWarning("Es wurden keine Drucklisten erzeugt: die gewählten Ergebnisse enthalten nichts zu drucken.");
    listSession().end.nothingMade = true;
  }
  // Without list texts and without the print-file pass the run writes
  // neither a list nor the print file: it says so instead of reporting the
  // old lists as made.
  if (walk.settings.noListTexts && walk.settings.checkMode) {
    kestravo::writePrintWarning(
        "Es wurden keine Drucklisten erzeugt: ohne Listentexte (-P) und ohne Druckdatei (-V) bleibt nichts zu schreiben.");
    listSession().end.nothingMade = true;
  }
  // A result file that the lists should have shown was refused (and named in
  // the log): they are not complete.
  ok = ok && !walk.failed && feview::refusedResultFiles() == refusedBefore;

  int result = ok ? 0 : 1;
  if (ok && !walk.settings.checkMode) {
    // The print file is drawn as the visualiser draws it from the same
    // print selection: at its picture size, its symbol size and with its
    // pens, not with those the picture lists left (one selection gives one
    // print file, whichever program writes it).
    runState().printerSizeFactors[0] = listSession().printFilePictureSize;
    runState().printerSizeFactors[1] = 1.0f;
    kestravo::framePlotValues() = kestravo::FramePlotValues{};
    beginBusyPL("", 20);
    const bool passed = setupLayerList();
    endBusyPL();
    if (!passed) result = 1;
  }
  if (!finishPlotJobs()) result = 1;
  // A result file that the print file should have shown was refused.
  if (feview::refusedResultFiles() != refusedBefore) result = 1;
  if (result == 0 && !placeHeldLists()) result = 1;
  listSession().heldLists.clear();  // a failed run's new lists go unwritten
  return result;
}

rt::Status writeItemLists(int32_t fileIndex, feview::FEViewLayerList* list) {
  DriverWalk& walk = walkOfRun();
  FILE* listFile = nullptr;
  walk.listsWritten = 0;
  walk.listUnmade = false;
  walk.listError = 0;
  const std::vector<PrintItem>& items = printItems().items;
  // A file that is not a list of this program's kind (the built-in table
  // names the engine's list, an item file may name any file of the object)
  // is never written over: its items are passed over, and the run fails.
  const std::vector<std::string>& names = printItems().listFiles;
  if (fileIndex >= 0 && size_t(fileIndex) < names.size() && !isOwnListFile(fileIndex)) {
    for (const PrintItem& item : items)
      if (item.selected && item.fileIndex == fileIndex)
        return rt::Status::failure("Die Datei \"" + names[size_t(fileIndex)] +
                                   "\" ist keine Druckliste dieses Programms und bleibt unverändert.");
    return rt::Status::success();
  }
  rt::Status walked = rt::Status::success();
  for (int32_t position = 0; position < static_cast<int32_t>(items.size()); ++position) {
    const PrintItem& item = items[position];
    if (!item.selected || item.fileIndex != fileIndex) continue;
    walk.itemPosition = position;
    if (item.id == 0) {
      walked &= writeCatalogueItem(&listFile, fileIndex, list, item.name);
      continue;
    }
    // An id that neither selection knows ends this list file's walk: the
    // later items of the file are not written.
    SelectionEntry* entry = nullptr;
    PrintSelection* selection = selectionWithEntry(item.id, entry);
    if (!selection) break;
    walked &= writeSelectionItem(&listFile, fileIndex, item, selection, entry, list);
  }
  // A write that failed after the last set's lists (none should) keeps the
  // old file too.
  if (walked.ok() && listFile && std::ferror(listFile)) walked = unwrittenList(fileIndex, streamCause(listFile));
  return finishListFile(fileIndex, walked);
}

rt::Status writeLayerLists(FILE** listFile, int32_t fileIndex, PrintSelection* selection,
                           feview::FEViewLayerList* layerList, SelectionItem* parentItem) {
  rt::Status written = rt::Status::success();
  if (!selection || !layerList) return written;
  FEViewLayerList* list = outermostList(layerList);
  for (int32_t i = 0; i < layerList->count(); ++i)
    written &= writeLayerMember(listFile, fileIndex, selection, layerList->at(i), parentItem, list);
  return written;
}

rt::Status writeListFile(FILE** listFile, int32_t fileIndex, PrintSelection* selection, SelectionItem* parentItem,
                         SelectionEntry* entry, feview::FEViewLayerList* list, feview::FEViewLayerType* layerType) {
  rt::Status written = rt::Status::success();
  if (!selection || !layerType) return written;
  DriverWalk& walk = walkOfRun();
  // Every member is looked at; those that are no usable result set are
  // passed over.
  for (int32_t i = 0; i < layerType->count(); ++i) {
    geometry::Geometric* member = layerType->at(i);
    if (!member || !member->isKindOf(FEViewLayer::desc)) continue;
    auto* layer = static_cast<FEViewLayer*>(member);
    if (!layer->isUsable()) continue;
    SelectionItem* item = itemForLayer(*selection, entry, parentItem, layer->number());
    if (!item || item->printMark == 0) continue;
    if (!walk.settings.noListTexts) {
      // A list file that could not be made is not tried again for the
      // later sets of its walk.
      if (!*listFile && (walk.listUnmade || !(*listFile = openListFile(fileIndex))))
        return unwrittenList(fileIndex, walk.listError);
      walk.contentsDue = layer;
    }
    beginBusyPL("", 20);
    const bool ok = writeObjectLists(*listFile, item, list, layer);
    walk.contentsDue = nullptr;
    endBusyPL();
    if (!ok) {
      showMessage("Fehler beim Schreiben der Druckliste \"%s\"", entry ? entry->text : "");
      written &= unwrittenList(fileIndex, streamCause(*listFile));
    }
  }
  return written;
}

bool writeObjectLists(FILE* listFile, SelectionItem* item, feview::FEViewLayerList* list, feview::FEViewLayer* layer) {
  DriverWalk& walk = walkOfRun();
  for (ItemOutput& output : item->outputs) {
    if (output.state != 1 || !output.output) continue;
    if (output.output->code <= lastListTextCode) {
      if (walk.settings.noListTexts) continue;
      ++walk.listsWritten;
    }
    if (!makeCurrent(list, layer)) {
      PrintMessage("Fehler beim Lesen der Ergebnisse !!!");
      walk.failed = true;
      break;
    }
    const kestravo::ViewerState& state = runState();
    const PrintItemDescription* description =
        state.describePrintItemHook ? state.describePrintItemHook(state.systemWorld, &output) : nullptr;
    // A table without a writer for this set (one of another check kind's
    // values, the crack widths for a bending check) prints nothing of it,
    // so it does not name the set either.
    const bool nothing = description && !description->writer && output.output->code == tableOutputCode;
    if (!nothing && walk.contentsDue && listFile) {
      writeContentsLine(listFile, *walk.contentsDue);
      walk.contentsDue = nullptr;
    }
    if (!description) continue;
    if ((output.output->mask & wholeSystemOutputMask) || output.choices.empty()) {
      if (!writeContentsEntry(listFile, state.systemWorld, description)) return false;
    } else if (state.systemWorld) {
      // The visit is aborted when an object's writer failed.
      PrintObjectContext context{listFile, &output, description};
      if (!state.systemWorld->traverse(printObjectHook, &context)) return false;
    }
  }
  // Flushed here, so that a write that fails is reported with its result
  // set and not only when the list file is closed.
  return !listFile || (std::fflush(listFile) == 0 && !std::ferror(listFile));
}

bool writeContentsEntry(FILE* listFile, geometry::Geometric* object, const PrintItemDescription* description) {
  if (!description || !description->writer) return true;
  view::ViewProps* view = runState().currentView;
  if (view && object && object->isKindOf(feview::FEViewLineCut::desc))
    view->computeCut(static_cast<feview::FEViewLineCut*>(object));
  return description->writer(listFile, object, description->writerData);
}

int32_t printObjectHook(geometry::Geometric* object, void* context) {
  const auto* c = static_cast<const PrintObjectContext*>(context);
  const PrintItemDescription* description = c->description;
  if (!description->predicate || !description->predicate(object, description->argument))
    return geometry::GeoGroup::traverseEnter;
  const SelectionFilter filter = description->filter();
  if (!isObjectSelected(object, c->output, &filter)) return geometry::GeoGroup::traverseEnter;
  return writeContentsEntry(c->listFile, object, description) ? 0 : geometry::GeoGroup::traverseAbort;
}

}  // namespace tabrino
