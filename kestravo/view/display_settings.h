// The display-settings file: the settings of the view and of the display-
// property objects as a sequence of binary blocks, the files that keep them
// ("QTV.INI" and "IQTV.TMP" in the data directory, the global presets of
// the program directory) and the desktop presets in the desktop archive.
// The print selection stores the same blocks with each of its elements.
//
// A block is a 12-byte header, little-endian: the magic "QTV" and a zero
// byte, int32 kind, int32 length; then length data bytes. There is no file
// header and no padding; a file ends with an end block (kind 0, length 0)
// or at its end. Each property object fills and reads its own data; this
// module fixes the header, the kinds, their lengths and their order.
//
// The reader never trusts a length: a negative one fails the read; a block
// of a kind not asked for or whose object is missing is read through in
// pieces and skipped. A wrong magic, a header cut short, a negative length,
// a short read, a kind no writer writes, a kind with a length other than its
// own (the window's up to 20 bytes, the end block's 0) and a block whose
// object refuses its values (the object keeps its settings whole) fail it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/window/message.h"

namespace view {

class ViewProps;

// The kinds of blocks; each is also the bit that selects it in a kinds word.
enum SettingsKind : uint32_t {
  settingsEnd = 0,
  settingsSystem = 0x1,       // system display flags, 8 bytes
  settingsContours = 0x2,     // contours, 96
  settingsDeformation = 0x4,  // deformed shape, 12
  settingsVectors = 0x8,      // vectors, 48
  settingsNumbers = 0x10,     // numbers, 48
  settingsLimitLines = 0x40,  // limit lines, 24
  settingsOrientation = 0x100,  // projection, angles, centre, rotation, 60
  settingsWindow = 0x200,     // the model window, up to 20
  settingsExtension = 0x400,  // the installed extension's block
  settingsPrinter = 0x800,    // printer and picture settings, 576
  settingsTable = 0x1000,     // the table screen's table settings, 56
  settingsTableList = 0x2000,  // int32 entry of the shell's table list and its table settings, 60
};

// In a kinds word: the writer ends with an end block.
constexpr uint32_t settingsWithEnd = 0x800000;
// The settings files hold neither the printer settings (the print selection
// keeps them itself) nor the unused bit 0x80.
constexpr uint32_t settingsFileKinds = 0xFFFFF77F;
constexpr int32_t settingsHeaderSize = 12;

// Which settings file: the user's last settings, the scratch file of the
// desktop presets, the program directory's global presets.
enum SettingsFileChoice : int32_t {
  settingsUserFile = 0x1,
  settingsScratchFile = 0x2,
  settingsProgramPresets = 0x4,
};

// Key type of the display settings in the desktop archive.
constexpr int32_t desktopPresetKeyType = 1000;

// Writes and reads of the form of fwrite and fread: the number of complete
// items.
using SettingsWriter = size_t (*)(const void* data, size_t itemSize, size_t count, FILE* file);
using SettingsReader = size_t (*)(void* data, size_t itemSize, size_t count, FILE* file);

// fwrite and fread.
[[nodiscard]] size_t writeBinaryItems(const void* data, size_t itemSize, size_t count, FILE* file);
[[nodiscard]] size_t readBinaryItems(void* data, size_t itemSize, size_t count, FILE* file);
// The text form: each item a line of its bytes, every byte as " %x"; the
// reader takes the low 8 bits of each number. Both stop at the first
// failing write or conversion; 0 for a null file or a count of 0.
[[nodiscard]] size_t writeHexItems(const void* data, size_t itemSize, size_t count, FILE* file);
[[nodiscard]] size_t readHexItems(void* data, size_t itemSize, size_t count, FILE* file);

// A block of the program's own, carried as kind 0x400. The default (in place
// from the start) has size 0 and a write and read that do nothing, so every
// file that selects the kind holds its bare header.
struct SettingsExtension {
  int32_t (*size)(void* userData) = nullptr;
  bool (*write)(ViewProps* view, uint8_t* buffer, void* userData) = nullptr;
  bool (*read)(ViewProps* view, const uint8_t* buffer, void* userData) = nullptr;
  void* userData = nullptr;
};
// Installs the extension for the run (null: the default); gives the one it
// replaces. A run starts with the default.
SettingsExtension setSettingsExtension(const SettingsExtension* extension);

// The largest data length among the selected kinds (the extension's size
// for 0x400); 0 when none is selected.
int32_t settingsBlockBufferSize(uint32_t kinds);
// The buffer shared by all settings operations and the printer sheet of a
// run, grown to settingsBlockBufferSize(kinds) and never shrunk within the
// run; null when growing fails. It holds one block's data at a time.
uint8_t* settingsBlockBuffer(uint32_t kinds);

// The shell's tool-bar 3D switch, set from the projection mode after a view-
// orientation block was applied; the graphic view installs it.
extern void (*settingsProjectionHook)(int32_t projectionMode);

// Writes the selected blocks whose objects exist, in the order 0x1, 0x2,
// 0x4, 0x8, 0x10, 0x40, 0x100, 0x200 (with a scene), 0x800, 0x1000, 0x2000
// per occupied entry of the table list, 0x400; then, with
// settingsWithEnd, the end block. True for kinds 0 (nothing written); false
// without a writer, when the buffer cannot grow, an object cannot fill its
// block or a write is short (what was written stays).
[[nodiscard]] bool writeSettings(ViewProps* view, SettingsWriter write, FILE* file, uint32_t kinds);
// Reads blocks up to the end of the file or an end block and applies the
// selected ones whose objects exist. True at the end; false without a
// reader, when the buffer cannot grow, for a wrong magic, a header cut
// short, a negative length, a short read, an unknown kind, a block of
// another length than its kind's, a table-list entry
// outside the list and a block whose object refuses it (the blocks applied
// so far stay; the refused one changes nothing).
[[nodiscard]] bool readSettings(ViewProps* view, SettingsReader read, FILE* file, uint32_t kinds);
// One block of a caller's own: kind 0 writes nothing (true); no data or no
// writer false; else true when header and data were written whole.
[[nodiscard]] bool writeSettingsBlock(SettingsWriter write, FILE* file, const uint8_t* data, int32_t length, uint32_t kind);
[[nodiscard]] bool writeSettingsEnd(SettingsWriter write, FILE* file);

// Writes "QTV.INI" (which 0x1) or, when that cannot be made or 0x1 is not
// asked for, "IQTV.TMP" (0x2) of the data directory, with the file kinds.
// The file is written beside its target and renamed over it only when
// everything was written: a failed save keeps the previous file. True for
// kinds 0 (no file).
[[nodiscard]] bool saveSettings(ViewProps* view, int32_t which, uint32_t kinds);
// Reads the first of the asked files that opens, and only that one: "QTV.INI"
// (0x1), "IQTV.TMP" (0x2), the program directory's "QTV<nnnnn>.INI" of the
// application number, else its "QTV.INI" (0x4). A data-directory file that
// fails to read is removed, so the next start takes the next file; the
// program directory's is kept. Either way, and for something else than a
// file under a name, the user is told through `warn` (the status line, or
// the caller's way where no status line would stay in view). False without
// a file; true for kinds 0.
using SettingsWarning = void (*)(const char* text);
[[nodiscard]] bool loadViewSettings(ViewProps* view, int32_t which, uint32_t kinds,
                                    SettingsWarning warn = PrintMessage);
// The archive's entry under the key, read through "IQTV.TMP" (removed
// afterwards); without an entry, or when it does not read, the global
// presets. False for a null view.
[[nodiscard]] bool loadDesktopPreset(ViewProps* view, int archive, const char* key, uint32_t kinds);
// The settings archived under the key through "IQTV.TMP" (removed
// afterwards), the archive flushed. False for a null view, a failed write,
// archiving or flush.
[[nodiscard]] bool saveDesktopPreset(ViewProps* view, int archive, const char* key, uint32_t kinds);

// The blocks in the text form.
[[nodiscard]] bool writeSettingsText(ViewProps* view, FILE* file, uint32_t kinds);
[[nodiscard]] bool readSettingsText(ViewProps* view, FILE* file, uint32_t kinds);

}  // namespace view
