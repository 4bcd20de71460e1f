#include "kestravo/app/session_file.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/app/line_graphics_screen.h"
#include "kestravo/app/table_screen.h"
#include "kestravo/app/tool_bar.h"
#include "kestravo/app/viewer_access.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/core/datapath.h"
#include "kestravo/core/texts.h"
#include "kestravo/print/print_shell.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/part_paths.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/view_props.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"
#include "platform/window/screen.h"

namespace kestravo {

const char* const sessionFileName = "QTVS.INI";

namespace {

constexpr int textOpen = 0xAE, textClose = 0xAF;
constexpr int textSize = 100;             // 99 characters and the 0
constexpr size_t blockMax = 1 << 20;      // bytes of a block kept for its reader
constexpr size_t lineMax = 4096;          // bytes of a block line kept

// The state lines of the result screens, in writing order.
struct ScreenBlock {
  int begin, end;
  bool (*write)(FILE*);
  bool (*read)(FILE*);
};
const ScreenBlock screenBlocks[] = {
    {SESSION_LINE_SCREEN_BEGIN, SESSION_LINE_SCREEN_END, writeLineGraphicsScreenState,
     readLineGraphicsScreenState},
    {SESSION_TABLE_SCREEN_BEGIN, SESSION_TABLE_SCREEN_END, writeTableScreenState, readTableScreenState},
};
constexpr int screenStateNumbers = 5;

const ScreenBlock* screenBlock(int begin) {
  for (const ScreenBlock& b : screenBlocks)
    if (b.begin == begin) return &b;
  return nullptr;
}

ui::SystemProps* viewSystemProps() {
  view::ViewProps* v = viewerState().currentView;
  return v ? v->systemProps : nullptr;
}

geometry::GeoGroup* systemGroup() { return viewerState().systemWorld; }

bool record(FILE* f, int id) { return std::fprintf(f, "0x%x\n", id) >= 0; }

// ---- writing ----

bool writeLayerPathRecords(FILE* f, feview::FEViewLayer* current) {
  feview::FEViewPart* levels[ui::layerPathMax];
  const int n = current ? ui::collectLayerLevels(current, levels) : -1;
  if (n <= 0) return true;
  for (int i = 0; i < n; ++i) {
    if (std::fprintf(f, "0x%x %d ", SESSION_LAYER_LEVEL, levels[i]->number()) < 0 ||
        writeDelimitedString(f, levels[i]->classDesc().name, textOpen, textClose) != 0 || std::fputc('\n', f) == EOF)
      return false;
  }
  return record(f, SESSION_WINDOWS_BEGIN) && writeMoveWinPositions(f) && record(f, SESSION_WINDOWS_END);
}

bool writeCommandGroup(FILE* f) {
  geometry::GeoGroup* group = viewerState().commandGroup;
  if (!group) return true;
  if (group == systemGroup()) return record(f, SESSION_SYSTEM_GROUP);
  int32_t numbers[ui::partPathMax], classes[ui::partPathMax];
  const int n = ui::collectPartLevels(group, numbers, classes);
  for (int i = 0; i < n; ++i)
    if (std::fprintf(f, "0x%x %ld %ld\n", SESSION_GROUP_LEVEL, long(numbers[i]), long(classes[i])) < 0) return false;
  return true;
}

// ---- reading ----

// The id at the start of a line (after white space); false when none.
bool lineId(const char* line, int* id) {
  char* end = nullptr;
  const long v = std::strtol(line, &end, 0);
  if (end == line || v < INT_MIN || v > INT_MAX) return false;
  *id = int(v);
  return true;
}

// The rest of the line consumed; whether it held nothing but blanks.
bool lineEndsHere(FILE* f) {
  bool blank = true;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') blank = blank && (c == ' ' || c == '\t' || c == '\r');
  return blank;
}

// The lines of a block up to and including the line whose id is endId (or
// the end of the input): the lines before it, each cut to lineMax bytes, at
// most blockMax bytes of them.
std::string readBlock(FILE* f, int endId) {
  std::string block, line;
  while (true) {
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
      if (line.size() < lineMax) line += char(c);
    int id = 0;
    if (lineId(line.c_str(), &id) && id == endId) return block;
    if (block.size() + line.size() < blockMax) block += line + '\n';
    if (c == EOF) return block;
  }
}

// Runs the reader on the block's text alone.
template <class Reader>
void readFromBlock(const std::string& block, Reader read);

// Whether the block starts with the five numbers of a screen's state line,
// each inside the int range (the screens scan them without bounds).
bool isStateLine(const std::string& block) {
  bool whole = false;
  readFromBlock(block, [&](FILE* m) {
    int v = 0;
    whole = true;
    for (int i = 0; i < screenStateNumbers && whole; ++i) whole = scanInt(m, &v, 10);
  });
  return whole;
}

template <class Reader>
void readFromBlock(const std::string& block, Reader read) {
  FILE* m = fmemopen(const_cast<char*>(block.data()), block.size(), "r");
  if (!m) {
    m = std::tmpfile();
    if (!m) return;
    std::fwrite(block.data(), 1, block.size(), m);
    std::rewind(m);
  }
  read(m);
  std::fclose(m);
}

bool scanFloat(FILE* f, float* value) {
  float v = 0;
  if (std::fscanf(f, "%f", &v) != 1 || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// One line of the view block: its tag (0) and three floats.
bool scanTagged3(FILE* f, float v[3]) {
  int tag = 0;
  return scanInt(f, &tag, 0) && tag == 0 && scanFloat(f, &v[0]) && scanFloat(f, &v[1]) && scanFloat(f, &v[2]);
}

bool acceptedMode(int mode) {
  return mode == VIEWER_MODE_GRAPHIC || mode == VIEWER_MODE_LINE_GRAPHICS || mode == VIEWER_MODE_TABLES ||
         (mode == VIEWER_MODE_CUT_LINE_GRAPHICS && viewerState().cutJustDrawn);
}

struct ReadState {
  bool damaged = false;  // a record no writer writes so: named to the user
  feview::FEViewPart* layerCursor = nullptr;
  geometry::Geometric* groupCursor = nullptr;
  int layerLevels = 0;
  int groupLevels = 0;
  FindPartHook find = nullptr;
};

// The level records' values are read whether or not the path still leads
// somewhere (a result set gone since is no damage); values that cannot be
// read are.
void readLayerLevel(FILE* f, ReadState& s) {
  int number = 0;
  char name[textSize] = "";
  const bool read = scanInt(f, &number, 10) && readDelimitedString(f, name, textSize, textOpen, textClose) > 0;
  s.damaged = s.damaged || !read;
  if (!s.layerCursor) return;
  geometry::Geometric* next = nullptr;
  if (++s.layerLevels <= ui::layerPathMax && read)
    next = ui::findMemberByNumber(s.layerCursor, number, ui::matchClassName, name);
  s.layerCursor = next && next->isKindOf(feview::FEViewPart::desc) ? static_cast<feview::FEViewPart*>(next) : nullptr;
}

void readGroupLevelByName(FILE* f, ReadState& s) {
  int number = 0;
  char name[textSize] = "";
  const bool read = scanInt(f, &number, 10) && readDelimitedString(f, name, textSize, textOpen, textClose) >= 0;
  s.damaged = s.damaged || !read;
  if (!s.groupCursor) return;
  geometry::GeoGroup* group = s.groupCursor->asGroup();
  geometry::Geometric* next = nullptr;
  if (group && ++s.groupLevels <= ui::partPathMax && read) {
    ui::NumberAndClassName key{number, name};
    next = ui::findMemberByNumber(group, number, ui::matchNumberAndClassName, &key);
  }
  s.groupCursor = next;
}

void readGroupLevel(FILE* f, ReadState& s) {
  int number = 0, classNumber = 0;
  const bool read = scanInt(f, &number, 10) && scanInt(f, &classNumber, 10);
  s.damaged = s.damaged || !read;
  if (!s.groupCursor) return;
  geometry::GeoGroup* group = s.groupCursor->asGroup();
  geometry::Geometric* next = nullptr;
  if (group && ++s.groupLevels <= ui::partPathMax && read) next = s.find(group, classNumber, number);
  s.groupCursor = next;
}

// False when the view refuses the block's lines (what it read stays).
bool applyProjectionBlock(const std::string& block) {
  ui::SystemProps* sp = viewSystemProps();
  if (!sp) return true;
  bool read = false;
  readFromBlock(block, [&read](FILE* m) { read = readProjectionLines(m); });
  sp->stamp();
  set3DViewFlag(sp->projectionMode);
  if (viewerState().planeProps) viewerState().planeProps->refresh(0x30);
  viewerState().currentView->applyProjectionMode();
  return read;
}

void applyResult(ReadState& s, feview::FEViewLayerList* list) {
  // R12: the result set.
  if (list && s.layerCursor && s.layerCursor->isKindOf(feview::FEViewLayer::desc)) {
    auto* layer = static_cast<feview::FEViewLayer*>(s.layerCursor);
    if (layer->isValid()) list->select(layer);
  }
  // R13: the command group.
  geometry::GeoGroup* group = s.groupCursor ? s.groupCursor->asGroup() : nullptr;
  if (group && group != systemGroup()) {
    viewerState().commandGroup = group;
    if (viewerState().currentView && group->isKindOf(feview::FEViewLineCut::desc))
      viewerState().currentView->computeCut(static_cast<feview::FEViewLineCut*>(group));
  }
  // R14: the trees and property objects, the view.
  selectObjectGroup(systemGroup());
  if (!viewerState().objectTreeHook && viewerState().currentView) viewerState().currentView->refresh();
}

std::string sessionPath() {
  char path[dataNameMax + 1];
  return buildDataFileName(path, sessionFileName, sizeof path) ? std::string(path) : std::string();
}

}  // namespace

bool writeSession(FILE* f, feview::FEViewLayer* current) {
  if (!f) return false;
  int pos[5];
  if (QMUGetCreateWindowPos(&pos[0], &pos[1], &pos[2], &pos[3], &pos[4]) == 0 &&
      std::fprintf(f, "0x%x %d %d %d %d %d\n", SESSION_MAIN_WINDOW, pos[0], pos[1], pos[2], pos[3], pos[4]) < 0)
    return false;
  if (!writeLayerPathRecords(f, current)) return false;
  if (std::fprintf(f, "0x%x %d\n", SESSION_MODE, viewerSession().viewerMode) < 0) return false;
  if (!writeCommandGroup(f)) return false;
  if (viewerState().sessionWriteHook &&
      (!record(f, SESSION_APP_BEGIN) || !viewerState().sessionWriteHook(f) || !record(f, SESSION_APP_END)))
    return false;
  if (!record(f, SESSION_VIEW_BEGIN) || !writeProjectionLines(f) || !record(f, SESSION_VIEW_END)) return false;
  for (const ScreenBlock& b : screenBlocks)
    if (!record(f, b.begin) || !b.write(f) || !record(f, b.end)) return false;
  if (!record(f, SESSION_END)) return false;
  return std::fflush(f) == 0 && !std::ferror(f);
}

bool writeProjectionLines(FILE* f) {
  const ui::SystemProps* sp = viewSystemProps();
  if (!sp) return true;
  return std::fprintf(f, "0 %f %f %f\n", sp->azimuth, sp->elevation, sp->distance) >= 0 &&
         std::fprintf(f, "0 %f %f %f\n", sp->pivot.x, sp->pivot.y, sp->pivot.z) >= 0 &&
         std::fprintf(f, "0 %d %d\n", sp->projectionMode, sp->projectionFlags) >= 0;
}

bool readProjectionLines(FILE* f) {
  ui::SystemProps* sp = viewSystemProps();
  if (!f || !sp) return false;
  float v[3];
  // A view the settings file would refuse is refused here too, so that a
  // session never hands such a view on to that file.
  if (!scanTagged3(f, v) || !ui::SystemProps::viewFits(v[0], v[1], v[2])) return false;
  sp->azimuth = v[0];
  sp->elevation = v[1];
  sp->distance = v[2];
  if (!scanTagged3(f, v) || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2])) return false;
  sp->pivot = {v[0], v[1], v[2]};
  int tag = 0, mode = 0, flags = 0;
  if (!scanInt(f, &tag, 0) || tag != 0 || !scanInt(f, &mode, 10) || !scanInt(f, &flags, 10)) return false;
  if (sp->offersMode(mode)) sp->projectionMode = mode;
  sp->projectionFlags = flags;
  return true;
}

namespace {

// Every screen mode a writer writes; whether it can run now is the
// reader's own question (acceptedMode).
bool writtenMode(int mode) {
  return mode == VIEWER_MODE_GRAPHIC || mode == VIEWER_MODE_LINE_GRAPHICS || mode == VIEWER_MODE_TABLES ||
         mode == VIEWER_MODE_CUT_LINE_GRAPHICS;
}

// Reads and applies the records; *damaged (when given) tells whether a
// line was none the writer writes: a text, an unknown id, a value no
// display can have or a block its reader refused. Such records change
// nothing; the valid ones around them still count.
bool readSessionRecords(FILE* f, feview::FEViewLayerList* list, bool* damaged) {
  if (!f) return false;
  ReadState s;
  s.layerCursor = list;
  s.groupCursor = systemGroup();
  s.find = viewerState().findPartHook ? viewerState().findPartHook : ui::findChildByNumber;
  int id = 0;
  while (!std::feof(f) && !std::ferror(f)) {
    if (!scanInt(f, &id, 0)) {
      // Not a record: the rest of the line goes. An empty last line is the
      // file's end.
      const int c = std::fgetc(f);
      if (c == EOF) break;
      std::ungetc(c, f);
      s.damaged = true;
      if (skipLine(f) == EOF) break;
      continue;
    }
    if (id == SESSION_END) {
      skipLine(f);
      break;
    }
    switch (id) {
      case SESSION_LAYER_LEVEL: readLayerLevel(f, s); break;
      case SESSION_APP_BEGIN: {
        s.damaged = !lineEndsHere(f) || s.damaged;
        const std::string block = readBlock(f, SESSION_APP_END);
        if (viewerState().sessionReadHook)
          readFromBlock(block, [&s](FILE* m) { s.damaged = !viewerState().sessionReadHook(m) || s.damaged; });
        continue;
      }
      case SESSION_WINDOWS_BEGIN: {
        s.damaged = !lineEndsHere(f) || s.damaged;
        const std::string block = readBlock(f, SESSION_WINDOWS_END);
        if (s.layerCursor) readFromBlock(block, [&s](FILE* m) { s.damaged = !readMoveWinPositions(m) || s.damaged; });
        continue;
      }
      case SESSION_MAIN_WINDOW: {
        // Taken before the window exists (restoreMainWindowPosition).
        int v = 0;
        for (int i = 0; i < 5; ++i) s.damaged = !scanInt(f, &v, 10) || s.damaged;
        break;
      }
      case SESSION_MODE: {
        int mode = 0;
        const bool read = scanInt(f, &mode, 10) && writtenMode(mode);
        s.damaged = !read || s.damaged;
        if (read && acceptedMode(mode)) viewerSession().viewerMode = mode;
        break;
      }
      case SESSION_VIEW_BEGIN: {
        s.damaged = !lineEndsHere(f) || s.damaged;
        s.damaged = !applyProjectionBlock(readBlock(f, SESSION_VIEW_END)) || s.damaged;
        continue;
      }
      case SESSION_LINE_SCREEN_BEGIN:
      case SESSION_TABLE_SCREEN_BEGIN: {
        s.damaged = !lineEndsHere(f) || s.damaged;
        const ScreenBlock* b = screenBlock(id);
        const std::string block = readBlock(f, id + 1);
        if (b && isStateLine(block)) readFromBlock(block, [&s, b](FILE* m) { s.damaged = !b->read(m) || s.damaged; });
        else s.damaged = true;
        continue;
      }
      case SESSION_GROUP_LEVEL_BY_NAME: readGroupLevelByName(f, s); break;
      case SESSION_SYSTEM_GROUP:
        if (systemGroup()) viewerState().commandGroup = systemGroup();
        break;
      case SESSION_GROUP_LEVEL: readGroupLevel(f, s); break;
      default: s.damaged = true; break;
    }
    // What follows a record's values on its line is none of the writer's.
    s.damaged = !lineEndsHere(f) || s.damaged;
  }
  const bool ok = !std::ferror(f);
  applyResult(s, list);
  if (damaged) *damaged = s.damaged;
  return ok;
}

}  // namespace

bool readSession(FILE* f, feview::FEViewLayerList* list) { return readSessionRecords(f, list, nullptr); }

namespace {

// Whether the session text holds its end record, which a saver writes last:
// a file cut short restored only part of the display.
bool holdsEndRecord(FILE* f) {
  std::rewind(f);
  int id = 0;
  while (!std::feof(f) && !std::ferror(f)) {
    if (scanInt(f, &id, 0) && id == SESSION_END) return true;
    if (skipLine(f) == EOF) break;
  }
  return false;
}

}  // namespace

void restoreSession(feview::FEViewLayerList* list) {
  const std::string path = sessionPath();
  FILE* f = path.empty() ? nullptr : rt::fopen(path.c_str(), "r");
  if (!f) {
    // Something else under the name (a directory, a FIFO) is named as a
    // file that cannot be read, never taken for no session.
    if (!path.empty() && rt::not_a_file(path.c_str()))
      toolkit::raiseError(VIEWER_ERR_READ, 1, toolkit::shownName(path.c_str()).c_str());
    return;
  }
  // What was read stays; the user is told that the rest was not, as of a
  // settings file (a record damaged, or the file cut short).
  bool damaged = false;
  if (!readSessionRecords(f, list, &damaged) || damaged || !holdsEndRecord(f))
    toolkit::raiseError(VIEWER_ERR_READ, 1, toolkit::shownName(path.c_str()).c_str());
  std::fclose(f);
}

void restoreMainWindowPosition() {
  const std::string path = sessionPath();
  FILE* f = path.empty() ? nullptr : rt::fopen(path.c_str(), "r");
  if (!f) return;
  int id = 0;
  while (!std::feof(f) && !std::ferror(f)) {
    if (scanInt(f, &id, 0) && id == SESSION_MAIN_WINDOW) {
      int v[5];
      bool all = true;
      for (int& x : v) all = all && scanInt(f, &x, 10);
      if (all) QMUSetCreateWindowPos(v[0], v[1], v[2], v[3], v[4]);
      break;
    }
    if (skipLine(f) == EOF) break;
  }
  std::fclose(f);
}

bool saveSession(feview::FEViewLayer* current) {
  const std::string path = sessionPath();
  if (path.empty()) return false;
  rt::Save_Beside out(path.c_str());
  if (!out.stream() || !writeSession(out.stream(), current)) {
    out.abandon();
    return false;
  }
  return out.commit();
}

void installPrintShellHooks() {
  PrintShellHooks hooks;
  hooks.writeSession = writeSession;
  hooks.readSession = readSession;
  hooks.screenMode = [] { return viewerSession().viewerMode; };
  hooks.setScreenMode = [](int mode) { viewerSession().viewerMode = mode; };
  setPrintShellHooks(&hooks);
}

}  // namespace kestravo
