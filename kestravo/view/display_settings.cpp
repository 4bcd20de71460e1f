#include "kestravo/view/display_settings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/desktop/keyfile.h"
#include "platform/desktop/qmu.h"
#include "platform/runtime/crt.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/message.h"

namespace view {

void (*settingsProjectionHook)(int32_t projectionMode) = nullptr;

namespace {

using kestravo::viewerState;
namespace record = ui::record;

constexpr char magic[4] = {'Q', 'T', 'V', '\0'};
constexpr int32_t tableListEntryLength = 4 + ui::tableSettingsSize;
constexpr int32_t nameSize = kestravo::dataNameMax + 1;
constexpr char userFile[] = "QTV.INI";
constexpr char scratchFile[] = "IQTV.TMP";

// ---- the default extension ----

int32_t noExtensionSize(void*) { return 0; }
bool noExtensionWrite(ViewProps*, uint8_t*, void*) { return true; }
bool noExtensionRead(ViewProps*, const uint8_t*, void*) { return true; }

const SettingsExtension defaultExtension{noExtensionSize, noExtensionWrite, noExtensionRead, nullptr};
// The extension installed for the run and the buffer its settings
// operations share.
struct SettingsPart : kestravo::RunPart {
  SettingsExtension extension = defaultExtension;
  std::vector<uint8_t> buffer;
};

SettingsExtension& installedExtension() { return kestravo::runPart<SettingsPart>().extension; }
std::vector<uint8_t>& sharedBuffer() { return kestravo::runPart<SettingsPart>().buffer; }

// ---- the objects of the kinds ----

// The kinds of fixed length in the order they are written (the window, the
// table list and the extension have their own steps between them).
constexpr uint32_t leadingKinds[] = {settingsSystem,   settingsContours,   settingsDeformation, settingsVectors,
                                     settingsNumbers,  settingsLimitLines, settingsOrientation};
constexpr uint32_t trailingKinds[] = {settingsPrinter, settingsTable};

// The data length of a kind of fixed length; -1 for the others.
int32_t fixedLength(uint32_t kind) {
  switch (kind) {
    case settingsSystem: return ui::SystemProps::settingsSize();
    case settingsContours: return ui::ContourProps::settingsSize();
    case settingsDeformation: return ui::DeformationProps::settingsSize();
    case settingsVectors:
    case settingsNumbers: return ui::VertexGridProps::settingsSize();
    case settingsLimitLines: return ui::FrameProps::settingsSize();
    case settingsOrientation: return ui::SystemProps::viewSettingsSize();
    case settingsPrinter: return PrinterProps::settingsSize();
    case settingsTable: return ui::TableProps::settingsSize();
    default: return -1;
  }
}

ui::SystemProps* systemOf(ViewProps* view) { return view ? view->systemProps : nullptr; }
PrinterProps* printerOf(ViewProps* view) { return view ? view->printerProps : nullptr; }

bool present(ViewProps* view, uint32_t kind) {
  switch (kind) {
    case settingsSystem:
    case settingsOrientation: return systemOf(view);
    case settingsContours: return viewerState().contourProps;
    case settingsDeformation: return viewerState().deformationProps;
    case settingsVectors: return viewerState().vectorProps;
    case settingsNumbers: return viewerState().numberProps;
    case settingsLimitLines: return viewerState().limitLineProps;
    case settingsPrinter: return printerOf(view);
    case settingsTable: return viewerState().tableProps;
    default: return false;
  }
}

// Store and load of a present object of a fixed-length kind.
bool store(ViewProps* view, uint32_t kind, uint8_t* data) {
  switch (kind) {
    case settingsSystem: return systemOf(view)->storeSettings(data);
    case settingsContours: return viewerState().contourProps->storeSettings(data);
    case settingsDeformation: return viewerState().deformationProps->storeSettings(data);
    case settingsVectors: return viewerState().vectorProps->storeSettings(data);
    case settingsNumbers: return viewerState().numberProps->storeSettings(data);
    case settingsLimitLines: return viewerState().limitLineProps->storeSettings(data);
    case settingsOrientation: return systemOf(view)->storeViewSettings(data);
    case settingsPrinter: return printerOf(view)->save(data);
    case settingsTable: return viewerState().tableProps->storeSettings(data);
    default: return false;
  }
}

// A record whose values lie outside their ranges is refused whole by its
// properties, which keep the settings in force: false.
bool load(ViewProps* view, uint32_t kind, const uint8_t* data) {
  switch (kind) {
    case settingsSystem: return systemOf(view)->loadSettings(data);
    case settingsContours: return viewerState().contourProps->loadSettings(data);
    case settingsDeformation: return viewerState().deformationProps->loadSettings(data);
    case settingsVectors: return viewerState().vectorProps->loadSettings(data);
    case settingsNumbers: return viewerState().numberProps->loadSettings(data);
    case settingsLimitLines: return viewerState().limitLineProps->loadSettings(data);
    case settingsOrientation:
      if (!systemOf(view)->loadViewSettings(data)) return false;
      if (settingsProjectionHook) settingsProjectionHook(systemOf(view)->projectionMode);
      return true;
    case settingsPrinter: return printerOf(view)->load(data);
    case settingsTable: return viewerState().tableProps->loadSettings(data);
    default: return true;
  }
}

// The table object of an entry of the shell's table list; null for an
// index outside the list or an empty entry.
ui::TableProps* tableListEntry(int32_t index) {
  const int32_t count = std::min(viewerState().tablePropCount, kestravo::tablePropSlotCount);
  if (index < 0 || index >= count) return nullptr;
  ui::TableProps** slot = viewerState().tablePropSlots[index];
  return slot ? *slot : nullptr;
}

bool extensionInstalled(bool forWriting) {
  const SettingsExtension& e = installedExtension();
  return e.size && (forWriting ? e.write != nullptr : e.read != nullptr);
}

// ---- writing ----

bool writeHeader(SettingsWriter write, FILE* file, uint32_t kind, int32_t length) {
  uint8_t header[settingsHeaderSize];
  std::memcpy(header, magic, sizeof magic);
  record::putUInt32(header, 4, kind);
  record::putInt32(header, 8, length);
  return write(header, settingsHeaderSize, 1, file) == 1;
}

bool writeBlock(SettingsWriter write, FILE* file, const uint8_t* data, int32_t length, uint32_t kind) {
  return writeHeader(write, file, kind, length) && write(data, 1, size_t(length), file) == size_t(length);
}

bool writeFixed(ViewProps* view, SettingsWriter write, FILE* file, uint32_t kinds, uint32_t kind, uint8_t* buffer) {
  if (!(kinds & kind) || !present(view, kind)) return true;
  return store(view, kind, buffer) && writeBlock(write, file, buffer, fixedLength(kind), kind);
}

bool writeTableList(SettingsWriter write, FILE* file, uint8_t* buffer) {
  for (int32_t index = 0; index < kestravo::tablePropSlotCount; ++index) {
    ui::TableProps* table = tableListEntry(index);
    if (!table) continue;
    record::putInt32(buffer, 0, index);
    if (!table->storeSettings(buffer + 4) ||
        !writeBlock(write, file, buffer, tableListEntryLength, settingsTableList))
      return false;
  }
  return true;
}

bool writeExtension(ViewProps* view, SettingsWriter write, FILE* file, uint8_t* buffer, int32_t capacity) {
  const SettingsExtension& e = installedExtension();
  const int32_t length = e.size(e.userData);
  if (length < 0 || length > capacity) return false;
  return e.write(view, buffer, e.userData) &&
         writeBlock(write, file, buffer, length, settingsExtension);
}

// ---- reading ----

// Whether the length is one a block of the kind can have: its own for the
// fixed-length kinds, the window up to its own, the end block none, the
// installed extension any. A kind no writer writes (no kind of this list)
// fits no length: the file is damaged.
bool lengthFits(uint32_t kind, int32_t length) {
  switch (kind) {
    case settingsEnd: return length == 0;
    case settingsWindow: return length <= WindowBlock::size;
    case settingsTableList: return length == tableListEntryLength;
    case settingsExtension: return true;
    default: return fixedLength(kind) >= 0 && length == fixedLength(kind);
  }
}

// Whether a block of this kind and length is applied; the others are read
// through and skipped.
bool applicable(ViewProps* view, uint32_t kinds, uint32_t kind, int32_t length) {
  if (kind == settingsEnd || !(kinds & kind)) return false;
  switch (kind) {
    case settingsWindow: return view && view->scene && length <= WindowBlock::size;
    case settingsExtension:
      return extensionInstalled(false) && length == installedExtension().size(installedExtension().userData);
    case settingsTableList:
      return viewerState().tablePropCount >= 1 && length == tableListEntryLength;
    default: return present(view, kind) && length == fixedLength(kind);
  }
}

// False when the block's object refuses it (see load): the settings in
// force stay. A table-list entry outside the list is refused; an empty one
// of this run is skipped.
bool apply(ViewProps* view, uint32_t kind, const uint8_t* data, int32_t length) {
  switch (kind) {
    case settingsWindow: return view->loadWindowBlock(data, length);
    case settingsExtension: {
      const SettingsExtension& e = installedExtension();
      e.read(view, data, e.userData);
      return true;
    }
    case settingsTableList: {
      const int32_t index = record::getInt32(data, 0);
      if (index < 0 || index >= kestravo::tablePropSlotCount) return false;
      ui::TableProps* table = tableListEntry(index);
      return !table || table->loadSettings(data + 4);
    }
    default: return load(view, kind, data);
  }
}

// A block of a kind asked for whose object is not there yet (at the start
// the scene of the window, the table screen's settings and the shell's
// table list come later) is not applied, but it must still be one a store
// writes: the kinds whose check needs nothing of the view are checked
// (the tables' against a scratch table), so that a damaged file is named
// whatever the view holds when it is read. True for the other kinds.
bool fitsUnapplied(uint32_t kind, const uint8_t* data, int32_t length) {
  switch (kind) {
    case settingsWindow: return WindowBlock::fits(data, length);
    case settingsTable: return ui::TableProps("", 1, 0, 0).loadSettings(data);
    case settingsTableList: {
      const int32_t index = record::getInt32(data, 0);
      return index >= 0 && index < kestravo::tablePropSlotCount && ui::TableProps("", 1, 0, 0).loadSettings(data + 4);
    }
    default: return true;
  }
}

bool checkedUnapplied(uint32_t kind) {
  return kind == settingsWindow || kind == settingsTable || kind == settingsTableList;
}

// Reads length bytes and forgets them, a piece at a time.
bool skipData(SettingsReader read, FILE* file, int32_t length) {
  uint8_t piece[512];
  while (length > 0) {
    const size_t n = size_t(std::min<int32_t>(length, int32_t(sizeof piece)));
    if (read(piece, 1, n, file) != n) return false;
    length -= int32_t(n);
  }
  return true;
}

// ---- files ----

enum class Saved { notMade, failed, done };

// Writes the file kinds into a settings file of the data directory, beside
// it and renamed over it when everything was written.
Saved writeDataFile(ViewProps* view, const char* name, uint32_t kinds) {
  char path[nameSize];
  if (!kestravo::buildDataFileName(path, name, nameSize)) return Saved::notMade;
  rt::Save_Beside file(path);
  if (!file.stream()) return Saved::notMade;
  if (!writeSettings(view, writeBinaryItems, file.stream(), kinds & settingsFileKinds)) {
    file.abandon();
    return Saved::failed;
  }
  return file.commit() ? Saved::done : Saved::failed;
}

struct OpenedFile {
  FILE* stream = nullptr;
  std::string path;
  bool inDataDirectory = false;
};

OpenedFile openDataFile(const char* name) {
  char path[nameSize];
  if (!kestravo::buildDataFileName(path, name, nameSize)) return {};
  return {rt::fopen(path, "rb"), path, true};
}

// The global presets: "QTV<application number>.INI" of the program
// directory, else its "QTV.INI".
OpenedFile openProgramPresets() {
  const char* directory = CurOb_Programpath();
  if (!directory || !*directory) return {};
  char numbered[32];
  std::snprintf(numbered, sizeof numbered, "QTV%5.5d.INI", CurOb_Application_Number());
  std::string path = rt::join(directory, numbered);
  if (_access(path.c_str(), 0) != 0) path = rt::join(directory, userFile);
  return {rt::fopen(path.c_str(), "rb"), path, false};
}

}  // namespace

// ---- item functions ----

size_t writeBinaryItems(const void* data, size_t itemSize, size_t count, FILE* file) {
  return std::fwrite(data, itemSize, count, file);
}

size_t readBinaryItems(void* data, size_t itemSize, size_t count, FILE* file) {
  return std::fread(data, itemSize, count, file);
}

size_t writeHexItems(const void* data, size_t itemSize, size_t count, FILE* file) {
  if (!file || count == 0) return 0;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t item = 0; item < count; ++item) {
    for (size_t k = 0; k < itemSize; ++k)
      if (std::fprintf(file, " %x", unsigned(bytes[item * itemSize + k])) < 0) return item;
    if (std::fprintf(file, "\n") < 0) return item;
  }
  return count;
}

size_t readHexItems(void* data, size_t itemSize, size_t count, FILE* file) {
  if (!file || count == 0) return 0;
  auto* bytes = static_cast<uint8_t*>(data);
  for (size_t item = 0; item < count; ++item) {
    for (size_t k = 0; k < itemSize; ++k) {
      unsigned value = 0;
      if (std::fscanf(file, " %x", &value) != 1) return item;
      bytes[item * itemSize + k] = uint8_t(value & 0xFF);
    }
  }
  return count;
}

// ---- extension and buffer ----

SettingsExtension setSettingsExtension(const SettingsExtension* installed) {
  const SettingsExtension previous = installedExtension();
  installedExtension() = installed ? *installed : defaultExtension;
  return previous;
}

int32_t settingsBlockBufferSize(uint32_t kinds) {
  int32_t size = 0;
  for (uint32_t kind : leadingKinds)
    if (kinds & kind) size = std::max(size, fixedLength(kind));
  for (uint32_t kind : trailingKinds)
    if (kinds & kind) size = std::max(size, fixedLength(kind));
  if (kinds & settingsWindow) size = std::max(size, WindowBlock::size);
  if (kinds & settingsTableList) size = std::max(size, tableListEntryLength);
  const SettingsExtension& e = installedExtension();
  if ((kinds & settingsExtension) && e.size) size = std::max(size, e.size(e.userData));
  return size;
}

uint8_t* settingsBlockBuffer(uint32_t kinds) {
  // At least one byte, so that null only ever means that growing failed.
  const size_t size = size_t(std::max(settingsBlockBufferSize(kinds), int32_t(1)));
  std::vector<uint8_t>& buffer = sharedBuffer();
  try {
    if (buffer.size() < size) buffer.resize(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return buffer.data();
}

// ---- blocks ----

bool writeSettings(ViewProps* view, SettingsWriter write, FILE* file, uint32_t kinds) {
  if (kinds == 0) return true;
  if (!write) return false;
  uint8_t* buffer = settingsBlockBuffer(kinds);
  if (!buffer) return false;
  for (uint32_t kind : leadingKinds)
    if (!writeFixed(view, write, file, kinds, kind, buffer)) return false;
  if ((kinds & settingsWindow) && view && view->scene) {
    WindowBlock block;
    view->storeWindowBlock(&block);
    block.encode(buffer);
    if (!writeBlock(write, file, buffer, WindowBlock::size, settingsWindow)) return false;
  }
  for (uint32_t kind : trailingKinds)
    if (!writeFixed(view, write, file, kinds, kind, buffer)) return false;
  if ((kinds & settingsTableList) && !writeTableList(write, file, buffer)) return false;
  if ((kinds & settingsExtension) && extensionInstalled(true) &&
      !writeExtension(view, write, file, buffer, int32_t(sharedBuffer().size())))
    return false;
  if (kinds & settingsWithEnd) return writeHeader(write, file, settingsEnd, 0);
  return true;
}

bool readSettings(ViewProps* view, SettingsReader read, FILE* file, uint32_t kinds) {
  if (kinds == 0) return true;
  if (!read) return false;
  uint8_t* buffer = settingsBlockBuffer(kinds);
  if (!buffer) return false;
  const int32_t capacity = int32_t(sharedBuffer().size());
  for (;;) {
    // The data end between blocks; a header cut short is a block cut short.
    uint8_t header[settingsHeaderSize];
    const size_t got = read(header, 1, settingsHeaderSize, file);
    if (got == 0) return true;
    if (got != size_t(settingsHeaderSize) || std::memcmp(header, magic, sizeof magic) != 0) return false;
    const uint32_t kind = record::getUInt32(header, 4);
    const int32_t length = record::getInt32(header, 8);
    if (length < 0 || !lengthFits(kind, length)) return false;
    const bool applied = applicable(view, kinds, kind, length) && length <= capacity;
    const bool checked = !applied && (kinds & kind) && checkedUnapplied(kind) && length <= capacity;
    if (applied || checked) {
      if (read(buffer, 1, size_t(length), file) != size_t(length)) return false;
    } else if (!skipData(read, file, length)) {
      return false;
    }
    if (kind == settingsEnd) return true;
    if (applied && !apply(view, kind, buffer, length)) return false;
    if (checked && !fitsUnapplied(kind, buffer, length)) return false;
  }
}

bool writeSettingsBlock(SettingsWriter write, FILE* file, const uint8_t* data, int32_t length, uint32_t kind) {
  if (kind == settingsEnd) return true;
  if (!data || !write || length < 0) return false;
  return writeBlock(write, file, data, length, kind);
}

bool writeSettingsEnd(SettingsWriter write, FILE* file) {
  return write && writeHeader(write, file, settingsEnd, 0);
}

bool writeSettingsText(ViewProps* view, FILE* file, uint32_t kinds) {
  return writeSettings(view, writeHexItems, file, kinds);
}

bool readSettingsText(ViewProps* view, FILE* file, uint32_t kinds) {
  return readSettings(view, readHexItems, file, kinds);
}

// ---- files ----

bool saveSettings(ViewProps* view, int32_t which, uint32_t kinds) {
  if (kinds == 0) return true;
  // Only a user file that cannot be made falls back to the scratch file; a
  // failed write keeps the previous settings and fails.
  if (which & settingsUserFile) {
    const Saved saved = writeDataFile(view, userFile, kinds);
    if (saved != Saved::notMade) return saved == Saved::done;
  }
  return (which & settingsScratchFile) && writeDataFile(view, scratchFile, kinds) == Saved::done;
}

bool loadViewSettings(ViewProps* view, int32_t which, uint32_t kinds, SettingsWarning warn) {
  if (kinds == 0) return true;
  // Something else under a name (a directory, a FIFO) is named, never
  // taken for no settings: the search stops there, as at a damaged file.
  OpenedFile file;
  std::string notAFile;
  const auto consider = [&notAFile](OpenedFile candidate) {
    if (!candidate.stream && !candidate.path.empty() && rt::not_a_file(candidate.path.c_str()))
      notAFile = candidate.path;
    return candidate;
  };
  if (which & settingsUserFile) file = consider(openDataFile(userFile));
  if (!file.stream && notAFile.empty() && (which & settingsScratchFile)) file = consider(openDataFile(scratchFile));
  if (!file.stream && notAFile.empty() && (which & settingsProgramPresets)) file = consider(openProgramPresets());
  if (!file.stream) {
    if (!notAFile.empty())
      warn(("Die Einstellungsdatei \"" + toolkit::shownName(notAFile.c_str()) + "\" ist keine Datei; es gelten die Voreinstellungen.").c_str());
    return false;
  }
  // Every writer writes at least its end block: an empty file is damage,
  // not a file without settings.
  const int first = std::fgetc(file.stream);
  const bool read = first != EOF && std::ungetc(first, file.stream) != EOF &&
                    readSettings(view, readBinaryItems, file.stream, kinds & settingsFileKinds);
  std::fclose(file.stream);
  if (read) return true;
  // The view keeps its own settings; the user is told that the file's were
  // not taken (and that a damaged file of the data directory goes).
  if (file.inDataDirectory) rt::remove(file.path.c_str());
  const std::string text = "Die Einstellungsdatei \"" + toolkit::shownName(file.path.c_str()) + "\" ist fehlerhaft" +
                           (file.inDataDirectory ? " und wurde entfernt" : "") + "; es gelten die Voreinstellungen.";
  warn(text.c_str());
  return false;
}

bool loadDesktopPreset(ViewProps* view, int archive, const char* key, uint32_t kinds) {
  if (!view) return false;
  char path[nameSize];
  if (key && kestravo::buildDataFileName(path, scratchFile, nameSize) &&
      QMUKeyFileExtract(archive, desktopPresetKeyType, key, path) == 0 &&
      loadViewSettings(view, settingsScratchFile, kinds)) {
    rt::remove(path);
    return true;
  }
  return loadViewSettings(view, settingsProgramPresets, kinds);
}

bool saveDesktopPreset(ViewProps* view, int archive, const char* key, uint32_t kinds) {
  char path[nameSize];
  if (!view || !key || !kestravo::buildDataFileName(path, scratchFile, nameSize)) return false;
  if (writeDataFile(view, scratchFile, kinds) != Saved::done) return false;
  const bool archived = QMUKeyFileArchive(archive, desktopPresetKeyType, key, path) == 0;
  const bool flushed = QMUKeyFileFlush(archive) == 0;
  rt::remove(path);
  return archived && flushed;
}

}  // namespace view
