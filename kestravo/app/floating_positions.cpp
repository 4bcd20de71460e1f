#include "kestravo/app/floating_positions.h"

#include "kestravo/app/screen_setup.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/events.h"
#include "platform/window/movewin.h"

namespace kestravo {
namespace {

constexpr int spareEntry = FLOATING_WINDOW_COUNT;  // every index outside 0 .. 8

struct Place {
  int x = -1, y = -1;
  int open = 0;
};

struct Entry {
  int handle = -1;
  int slot = -1;
  Place session, closed;
  int width = 0, height = 0;  // size at the last placement
};

// The run's table: every window's places and stacking slot.
struct Table : RunPart {
  Entry entries[FLOATING_WINDOW_COUNT + 1];
  int nextSlot = 1;
  bool sessionValid = false;
  Table() { entries[FLOATING_RESULT_SETS].slot = 0; }
};

Table& table() { return runPart<Table>(); }

bool inRange(int index) { return index >= 0 && index < FLOATING_WINDOW_COUNT; }

Entry& entryOf(int index) { return table().entries[inRange(index) ? index : spareEntry]; }

// The stacking slot, given on first use; the spare entry always has slot 9.
int slotOf(int index) {
  if (!inRange(index)) return spareEntry;
  Entry& e = table().entries[index];
  if (e.slot < 0) e.slot = table().nextSlot++;
  return e.slot;
}

const Place& governingPlace(const Entry& e) { return table().sessionValid ? e.session : e.closed; }

// Moves [start, start + size - 1] inside [low, high]: a range that reaches
// past high ends at high, even when that puts its start before low (a
// range longer than the area); otherwise one that starts before low starts
// at low.
int clampInto(int start, int size, int low, int high) {
  if (start + size - 1 > high) return high + 1 - size;
  return start < low ? low : start;
}

}  // namespace

void resetMoveWinPositions() { table() = Table(); }

bool readMoveWinPositions(FILE* stream) {
  if (!stream) return false;
  Table& t = table();
  for (Entry& e : t.entries) e.session = e.closed;
  // One line at a time, so that a line short of a field ends the reading
  // instead of borrowing numbers from the next one.
  char line[256];
  while (std::fgets(line, sizeof line, stream)) {
    int unused = 0, index = 0, x = 0, y = 0, open = 0;
    if (std::sscanf(line, " %i%d%d%d%d", &unused, &index, &x, &y, &open) != 5 || index < 0) break;
    if (index >= FLOATING_WINDOW_COUNT) continue;
    t.entries[index].session = {x, y, open};
  }
  t.sessionValid = true;
  return true;
}

bool writeMoveWinPositions(FILE* stream) {
  if (!stream) return false;
  for (int i = 0; i < FLOATING_WINDOW_COUNT; ++i) {
    const Entry& e = table().entries[i];
    if (e.slot < 0 || e.handle < 0) continue;
    int x = 0, y = 0;
    Inquire_Move_Win_Position(e.handle, &x, &y);
    const int open = Move_Win_Is_Icon(e.handle) ? 0 : 1;
    if (std::fprintf(stream, "0 %d %d %d %d\n", i, x, y, open) < 0) return false;
  }
  return std::fprintf(stream, "0 -1 -1 -1 0\n") >= 0;
}

geometry::PixelPoint placeMoveWin(int index, int width, int height) {
  const int slot = slotOf(index);
  Entry& e = entryOf(index);
  const Place& p = governingPlace(e);
  const PixelRect& area = screenLayout.floatingBase;
  int x = p.x, y = p.y;
  // A window placed afresh stands right of the ruler's left band (16 pixels
  // wide, as screen_setup hands it to the ruler), whose labels it would
  // cover.
  constexpr int rulerBand = 16;
  if (x < 0 || p.open == 0) x = screenLayout.pictureRect.x0 + rulerBand + 2;
  if (y < 0 || p.open == 0) y = area.y0 + 50 * slot;
  x = clampInto(x, width, area.x0, area.x1);
  y = clampInto(y, height, area.y0, area.y1);
  e.width = width;
  e.height = height;
  return {int16_t(x), int16_t(y)};
}

geometry::PixelPoint moveWinIconPosition(int index) {
  const int slot = slotOf(index);
  const int y = inRange(index) ? screenLayout.floatingBase.y0 + 4 + 30 * slot : screenLayout.floatingBase.y0 + 274;
  return {int16_t(screenLayout.screenRect.x0 + 1), int16_t(y)};
}

int moveWinWasOpen(int index) { return governingPlace(entryOf(index)).open; }

bool setMoveWinHandle(int index, int handle) {
  entryOf(index).handle = handle;
  return true;
}

bool saveMoveWinState(int index) {
  Entry& e = entryOf(index);
  if (e.handle < 0) return false;
  e.closed.open = Move_Win_Is_Icon(e.handle) ? 0 : 1;
  Inquire_Move_Win_Position(e.handle, &e.closed.x, &e.closed.y);
  return true;
}

void saveAllMoveWinStates() {
  for (int i = 0; i < FLOATING_WINDOW_COUNT; ++i)
    if (table().entries[i].handle >= 0) saveMoveWinState(i);
}

void showOpenMoveWins() {
  const int animation = Set_Move_Win_Animation(0);
  int mx = 0, my = 0;
  msStat(&mx, &my);
  for (int i = 0; i < FLOATING_WINDOW_COUNT; ++i) {
    const Entry& e = table().entries[i];
    if (e.handle >= 0 && moveWinWasOpen(i)) Show_Move_Win(e.handle);
  }
  msStCu(mx, my);
  Set_Move_Win_Animation(animation);
}

void endSessionPositions() { table().sessionValid = false; }
bool sessionPositionsValid() { return table().sessionValid; }

}  // namespace kestravo
