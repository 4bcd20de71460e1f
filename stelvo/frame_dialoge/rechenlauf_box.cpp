// The engine's busy box (see rechenlauf_box.h).
#include "stelvo/frame_dialoge/rechenlauf_box.h"

#include <algorithm>
#include <cstdio>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/keyboard.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace {

constexpr int BREITE = 430, HOEHE = 150;
constexpr int STREIFEN = 60;  // width of the moving strip, pixels
constexpr int SCHRITT = 6;    // its step per tick

// State shared by Open_Box, the ticker callback and Close_Box. Tick takes no arguments, so it has
// to find everything here, and only one box can be open at a time.
struct Box {
  int bar[4];   // the strip's track, screen pixels
  int time[4];  // the line of the running time
  int position = 0, step = SCHRITT;
  long long start = 0;
  int shown_seconds = -1;
  int ticker = 0;
};
Box B;

// Repaints only when the whole second changes. Open_Box sets shown_seconds to -1, so even 0 s
// counts as a change and is drawn at once.
void Draw_Time() {
  const int seconds = static_cast<int>((rt::clock_ms() - B.start) / 1000);
  if (seconds == B.shown_seconds) return;
  B.shown_seconds = seconds;
  char text[64];
  std::snprintf(text, sizeof text, "Laufzeit: %d s", seconds);
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  const int font = Current_RFont();
  pxView(B.time[0], B.time[1], B.time[2], B.time[3]);
  pxFgc(GetQMUColor(-1));
  // Clears the previous text first, otherwise the new digits would be drawn over the old ones.
  pxRect(B.time[0], B.time[1], B.time[2], B.time[3]);
  pxSFnt(4098);
  pxFgc(Nearest_Color_Index(0, 0, 0));
  pxBTxt(B.time[0], B.time[1], B.time[2], B.time[3], text, -1, 144);
  pxSFnt(font);
  pxView(v[0], v[1], v[2], v[3]);
}

// One step of the strip: it runs to one end of the track and back.
void Tick() {
  const int width = B.bar[2] - B.bar[0] + 1;
  // Range of the strip's left edge. With the frame at its full 430 pixels the track is 396 wide,
  // so travel is 336 and one pass takes 56 steps of 6. A track narrower than the strip gives 0,
  // and the strip stands still.
  const int travel = std::max(0, width - STREIFEN);
  B.position += B.step;
  if (B.position >= travel || B.position <= 0) {
    // Clamping before the reversal puts the strip exactly on the end, so the next step leads away
    // from it.
    B.position = std::clamp(B.position, 0, travel);
    B.step = -B.step;
  }
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  pxView(B.bar[0], B.bar[1], B.bar[2], B.bar[3]);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(B.bar[0], B.bar[1], B.bar[2], B.bar[3]);
  pxFgc(Nearest_RGB_Color(59, 51, 166));
  pxRect(B.bar[0] + B.position, B.bar[1], B.bar[0] + B.position + STREIFEN - 1, B.bar[3]);
  pxView(v[0], v[1], v[2], v[3]);
  Draw_Time();
  pxFlsh();
}

void Open_Box() {
  const int puffer = pxBuff(-1);
  int x0 = NPIXEL_X / 2 - BREITE / 2, y0 = NPIXEL_Y / 2 - HOEHE / 2;
  int x1 = x0 + BREITE - 1, y1 = y0 + HOEHE - 1;
  // Takes the corners by address and may change them, so every position below is derived from them
  // only after this call.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "RAHMENBERECHNUNG", 0, 0);
  Draw_Funny_Text_to_PS(x0 + 16, y0 + 52, "Das Rechenprogramm RUN_ROFA berechnet", 4096, 0);
  Draw_Funny_Text_to_PS(x0 + 16, y0 + 68, "die Schnittgrößen und die Bemessung der Wand.", 4096, 0);
  const int bar[4] = {x0 + 17, y0 + 81, x1 - 17, y0 + 91};
  std::copy(bar, bar + 4, B.bar);
  Draw_Funny_Area_to_PS(1, bar[0] - 1, bar[1] - 1, bar[2] + 1, bar[3] + 1, 0);
  const int time[4] = {x0 + 16, y0 + 97, x1 - 16, y0 + 113};
  std::copy(time, time + 4, B.time);
  Draw_Aligned_Funny_Text_to_PS((x0 + x1) / 2, y1 - 12, "Esc-Taste  >>>>  Abbruch der Berechnung", 4098, 2, 210);
  Activate_Prop_Sheet();
  pxBuff(puffer);
  // B outlives the box, so values left by an earlier run are reset before the first Tick reads
  // them.
  B.position = 0;
  B.step = SCHRITT;
  B.start = rt::clock_ms();
  B.shown_seconds = -1;
  Tick();
  // Registered last, when the sheet is up and the fields Tick reads are set.
  B.ticker = zw::add_ticker(100, Tick);
}

void Close_Box() {
  // The ticker goes before the sheet; a later tick would paint the strip where the box no longer
  // is.
  zw::remove_ticker(B.ticker);
  B.ticker = 0;
  Undefine_Prop_Sheet();
}

}  // namespace

int Run_Under_Engine_Box(const std::function<int()>& run) {
  // Keys typed before the run are not the answer to it.
  while (hitkey() >= 0) getkey();
  Open_Box();
  // Escape signals are on only while run is working, with the box already open, and are off again
  // before it closes.
  Set_Escape_Signals_While_Waiting(1);
  const int result = run();
  Set_Escape_Signals_While_Waiting(0);
  Close_Box();
  return result;
}
