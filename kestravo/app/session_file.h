// The session file "QTVS.INI" of the data directory: what the user was
// looking at when the visualiser last ended (main window, result set,
// floating windows, screen mode, command group, the application's list
// selections, projection, the table and line-graphics screens), so that the
// next start shows it again. The same text, by the same writer, is the
// display handed over in "LYST.TMP" and kept in every print view.
//
// Lines begin with a record id written "0x%x"; texts stand between 0xAE and
// 0xAF and are read into 99 characters. Records in writing order:
//   0x10000a X Y W H STATE      the main window (QMUGetCreateWindowPos)
//   0x100001 N «class»          one level of the result set's layer path
//   0x100004 ... 0x100005       the floating windows (only after a layer path)
//   0x100008 MODE               the screen mode
//   0x100012 / 0x100013 N CLASS the command group: the system group / one
//                               level of its part path
//   0x100002 ... 0x100003       the application block
//   0x100006 ... 0x100007       "0 azimuth elevation distance",
//                               "0 pivot x y z", "0 projectionMode flags"
//   0x10000e ... 0x10000f       the line-graphics screen's state line
//   0x100010 ... 0x100011       the table screen's state line
//   0x10000b                    the end
// and 0x100009 N «class» (read only): one command-group level by class name.
//
// The text is outside input. The reader bounds every number (one outside the
// int range fails its record), reads at most 10 layer levels and 50 group
// levels (a deeper path stays unresolved), hands each block's readers the
// block alone, takes a screen mode only when it names a screen that can run
// (0, 1, 2; 999 only while a cut just drawn exists) and a projection mode
// only from the view's mode list, and takes projection values only when they
// are finite (the distance not negative).
#pragma once

#include <cstdio>

namespace feview {
class FEViewLayer;
class FEViewLayerList;
}  // namespace feview

namespace kestravo {

extern const char* const sessionFileName;  // "QTVS.INI"

enum SessionRecord : int {
  SESSION_LAYER_LEVEL = 0x100001,
  SESSION_APP_BEGIN = 0x100002,
  SESSION_APP_END = 0x100003,
  SESSION_WINDOWS_BEGIN = 0x100004,
  SESSION_WINDOWS_END = 0x100005,
  SESSION_VIEW_BEGIN = 0x100006,
  SESSION_VIEW_END = 0x100007,
  SESSION_MODE = 0x100008,
  SESSION_GROUP_LEVEL_BY_NAME = 0x100009,
  SESSION_MAIN_WINDOW = 0x10000a,
  SESSION_END = 0x10000b,
  SESSION_LINE_SCREEN_BEGIN = 0x10000e,
  SESSION_LINE_SCREEN_END = 0x10000f,
  SESSION_TABLE_SCREEN_BEGIN = 0x100010,
  SESSION_TABLE_SCREEN_END = 0x100011,
  SESSION_SYSTEM_GROUP = 0x100012,
  SESSION_GROUP_LEVEL = 0x100013,
};

// Writes every record; false for a null stream, a failed write, a failed
// application block or a stream error at the end.
[[nodiscard]] bool writeSession(FILE* stream, feview::FEViewLayer* current);
// Reads records up to the input's end or 0x10000b and applies them (result
// set through the list, command group, mode, windows, lists, projection,
// screens), then hands the system group to the object-tree hook and
// refreshes the view. False for a null stream or a read error.
[[nodiscard]] bool readSession(FILE* stream, feview::FEViewLayerList* list);
// The view block's three lines; nothing written (true) without view or
// system display properties.
[[nodiscard]] bool writeProjectionLines(FILE* stream);
[[nodiscard]] bool readProjectionLines(FILE* stream);

// The session of the data directory: read when there is one.
void restoreSession(feview::FEViewLayerList* list);
// The main window's position of the session, for the window still to come.
void restoreMainWindowPosition();
// Writes the session beside QTVS.INI and renames it over the file only when
// complete: a failed write keeps the previous session.
[[nodiscard]] bool saveSession(feview::FEViewLayer* current);

// Installs this session file's writer and reader and the screen mode as the
// print selection's shell hooks (print_shell.h), through which the print
// file is regenerated.
void installPrintShellHooks();

}  // namespace kestravo
