// Progress shown on the screen: small progress bars, the wait box with its
// animation, and the hourglass.
#include "stelvo/screens/screen_progress.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/crt.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/headless.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/messages.h"
#include "stelvo/screens/screen_helpers.h"

// ---- small progress bars ---------------------------------------------------------------

namespace {

// The slots of the small bars and the colours they are drawn in.
struct Small_Bars {
  Small_Progress_Bar slots[SMALL_PROGRESS_BARS] = {};
  // Palette indices, looked up again at each Progress_Bar_Open.
  int colours[8];  // five shades, black, light edge, track
};
Small_Bars B;

// The range is tested before the slot is read, so the callers can pass on the -1 of a failed
// Progress_Bar_Open without effect.
bool Slot_In_Use(int slot) { return slot >= 0 && slot < SMALL_PROGRESS_BARS && B.slots[slot].in_use; }

}  // namespace

const Small_Progress_Bar* Get_Small_Progress_Bar(int slot) {
  return slot >= 0 && slot < SMALL_PROGRESS_BARS ? &B.slots[slot] : nullptr;
}

// Takes the lowest free slot. A framed bar uses the one rectangle stored by Save_And_Clear_Rect,
// so it must be closed before another framed bar is opened or that store is used elsewhere.
int Progress_Bar_Open(int x, int y, int width, int framed) {
  int slot = 0;
  while (slot < SMALL_PROGRESS_BARS && B.slots[slot].in_use) ++slot;
  if (slot == SMALL_PROGRESS_BARS) return -1;
  B.slots[slot] = Small_Progress_Bar{1, x, y, width, framed ? 1 : 0, 0, 0.0};
  const int rgb[8][3] = {{32, 96, 192},  {0, 127, 207}, {113, 175, 229},  {166, 202, 240},
                         {32, 64, 128},  {0, 0, 0},     {255, 251, 240}, {235, 245, 225}};
  for (int i = 0; i < 8; ++i) B.colours[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
  int colour;
  pxQFgc(&colour);
  if (framed) {
    Save_And_Clear_Rect(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  pxFgc(B.colours[7]);
  // The track covers the rows y to y + 7; the edge lines lie just outside it, and
  // Progress_Bar_Close has to clear them too.
  pxRect(x, y, x + width, y + 7);
  pxFgc(B.colours[5]);
  pxLine(x - 1, y - 1, x + width, y - 1);
  pxLine(x - 1, y - 1, x - 1, y + 7);
  pxFgc(B.colours[6]);
  pxLine(x, y + 8, x + width + 1, y + 8);
  pxLine(x + width + 1, y, x + width + 1, y + 7);
  pxFgc(colour);
  pxFlsh();
  return slot;
}

void Progress_Bar_Update(int slot, double fraction) {
  if (!Slot_In_Use(slot)) return;
  Small_Progress_Bar& b = B.slots[slot];
  double raw = fraction * b.width;
  // NaN is caught first, because clamp would pass it on and its conversion to int is undefined.
  // With a width of 200, a fraction of 0.256 gives 51.2 and so 51 pixels, and 1.5 is held at 200.
  int length = std::isnan(raw) ? 0 : static_cast<int>(std::clamp(raw, 0.0, static_cast<double>(b.width)));
  // Calls that do not change the pixel length cost neither drawing nor the delay, so a caller may
  // report progress as often as it likes.
  if (length == b.length) return;
  int colour;
  pxQFgc(&colour);
  if (length > b.length) {
    // The row pair of each shade, mirrored about row 3: shade 0 on rows 0 and 6, shade 3 on row 3
    // alone, shade 4 on the bottom row 7. Only the piece between the old and the new length is
    // drawn, which also covers the old end mark.
    const int shade_rows[5][2] = {{0, 6}, {1, 5}, {2, 4}, {3, 3}, {7, 7}};
    for (int s = 0; s < 5; ++s) {
      pxFgc(B.colours[s]);
      pxLine(b.x + b.length, b.y + shade_rows[s][0], b.x + length, b.y + shade_rows[s][0]);
      pxLine(b.x + b.length, b.y + shade_rows[s][1], b.x + length, b.y + shade_rows[s][1]);
    }
  } else {
    pxFgc(B.colours[7]);
    // A shrinking bar gets its track back from the new end up to and including the old end mark.
    pxRect(b.x + length, b.y, b.x + b.length, b.y + 7);
  }
  pxFgc(B.colours[5]);
  pxLine(b.x + length, b.y, b.x + length, b.y + 7);
  pxFgc(colour);
  b.length = length;
  pxFlsh();
  if (b.delay > 0) {
    // The change has been flushed before this wait. A delay of 0.25 gives 250 ms; zero or less
    // skips the wait.
    const long long until = rt::clock_ms() + static_cast<long long>(b.delay * 1000);
    while (rt::clock_ms() < until) {
    }
  }
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
  if (Slot_In_Use(slot)) B.slots[slot].delay = seconds;
}

void Progress_Bar_Close(int slot) {
  if (!Slot_In_Use(slot)) return;
  Small_Progress_Bar& b = B.slots[slot];
  if (b.framed) {
    // The stored rectangle covers box and bar together, so nothing needs to be cleared by hand.
    Restore_Saved_Rect();
  } else {
    int colour;
    pxQFgc(&colour);
    pxFgc(GetQMUColor(-1));
    pxRect(b.x - 1, b.y - 1, b.x + b.width + 1, b.y + 8);
    pxFgc(colour);
  }
  pxFlsh();
  // Frees the slot and drops its delay as well; the next bar in it starts without one.
  b = Small_Progress_Bar{};
}

// ---- wait box and animation ---------------------------------------------------------------

namespace {

// The animation draws on the program's own thread: the window library calls
// its ticker about every 100 ms while the program waits in the library or
// shows a frame, so the renderer is never used from two threads.
struct Wait_State {
  int open = 0;
  int x = 0, y = 0;
  // The handle from zw::add_ticker, needed again to remove it.
  int ticker = 0;  // 0: not running
  int frame = 0;   // next picture of the strip (0 ... 11)
  int frames = 0;  // pictures drawn since the start
  std::vector<unsigned char> saved;  // the screen under the animation
};
Wait_State wait;

const char* const WAIT_PICTURE = "Anima2.bmp";

void Draw_Wait_Frame() {
  const int x = wait.x, y = wait.y, k = wait.frame;
  // The picture is drawn with a transparent colour, so the bare background has to come back first
  // or the previous picture would show through.
  pxStRc(wait.saved.data());
  // The pictures are 84 pixels wide and start every 85 pixels: picture 2 takes the columns 171 to
  // 254 of the strip.
  pxDrawPartialTransparentDIB(WAIT_PICTURE, 1 + 85 * k, 1, 84 + 85 * k, 84, x, y, x + 83, y + 83, 0, 0, 255, 255, 0);
  // The counters move on before pxFlsh, during which the library may call its tickers.
  wait.frame = (k + 1) % 12;
  ++wait.frames;
  pxFlsh();
}

void Draw_Wait_Text(const char* text) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  int colour;
  pxQFgc(&colour);
  pxFgc(GetQMUColor(-1));
  // Clears the whole text field, so that a shorter text leaves no remains of a longer one.
  pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  Pop_RFont(4098);
  pxBTxt(cx, cy + 53, cx, cy + 53, text ? text : "", -1, 210);
  Push_RFont();
  pxFgc(colour);
  pxFlsh();
}

bool Messages_Enabled() { return Get_Message_State()->enabled != 0; }

}  // namespace

// The first call builds the box and starts the animation; while the box is open, further calls
// replace only the text. Unlike the formatting variants it does not ask whether messages are
// enabled.
void Show_Wait_Box(const char* text) {
  if (!wait.open) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message("................... Bitte etwas Geduld ...................");
    Fill_Message(" ");
    Show_Message();
    wait.open = 1;
    // The text first, so that the first drawing does not run beside the
    // animation's.
    Draw_Wait_Text(text);
    // The picture reaches from 62 pixels above the centre to 21 below it and so stays clear of the
    // text field, which begins at 47 below.
    Start_Wait_Animation(NPIXEL_X / 2 - 48, NPIXEL_Y / 2 - 62);
    return;
  }
  Draw_Wait_Text(text);
}

void Show_Wait_Box_Format(const char* format, ...) {
  if (!Messages_Enabled() || !format) return;
  char text[256];
  va_list args;
  va_start(args, format);
  // A longer text is cut to 255 characters and stays terminated.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Show_Wait_Box(text);
}

// Changes the text of an open box but never opens one, so it may be called whether or not the box
// was shown.
void Update_Wait_Box(const char* format, ...) {
  if (!Messages_Enabled() || !wait.open || !format) return;
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Show_Wait_Box(text);
}

void Close_Wait_Box() {
  if (!Messages_Enabled() || !wait.open) return;
  // The animation ends first: it puts back the piece of the box it had saved, which must happen
  // while the box is still there.
  Stop_Wait_Animation();
  Quit_Message();
  wait.open = 0;
}

int Wait_Box_Open() { return wait.open; }

void Start_Wait_Animation(int x, int y) {
  // A running animation has to restore its background before the new one is saved; otherwise its
  // picture would be saved as background.
  if (wait.ticker) Stop_Wait_Animation();
  // One negative coordinate is enough to centre the picture; its 84 pixels then run from 41 before
  // the centre to 42 after it.
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  wait.x = x;
  wait.y = y;
  wait.frame = 0;
  wait.frames = 0;
  wait.saved.assign(static_cast<size_t>(pxQSvR(x, y, x + 83, y + 83)), 0);
  pxSvRc(x, y, x + 83, y + 83, wait.saved.data());
  // The background must be stored by now, since each tick restores from it. The direct call below
  // shows the first picture without waiting for a tick.
  wait.ticker = zw::add_ticker(100, Draw_Wait_Frame);
  Draw_Wait_Frame();
}

int Stop_Wait_Animation() {
  if (!wait.ticker) return 0;
  // The ticker goes before the screen is restored, so that no later tick draws over it. The frame
  // count is kept and can still be read afterwards.
  zw::remove_ticker(wait.ticker);
  wait.ticker = 0;
  pxStRc(wait.saved.data());
  pxFlsh();
  return 1;
}

int Wait_Animation_Running() { return wait.ticker ? 1 : 0; }
int Wait_Animation_Frames() { return wait.frames; }

// ---- hourglass -------------------------------------------------------------------------------

namespace {

double Now_Seconds() { return rt::clock_ms() * 0.001; }

struct Hourglass_State {
  int x = 0, y = 0, background = 0;
  int frame = 0;
  // The time in seconds from which the next frame may be drawn.
  double next = 0;
  int started = 0;
};
Hourglass_State hourglass;

}  // namespace

void Start_Hourglass(int x, int y, int background) {
  hourglass.x = x;
  hourglass.y = y;
  hourglass.background = background;
  hourglass.frame = 0;
  // Nothing is drawn yet; with the due time set to now, the first Hourglass_Tick draws at once.
  hourglass.next = Now_Seconds();
  hourglass.started = 1;
}

// Meant to be called again and again from the caller's own loop: it returns at once with 0 until a
// frame is due.
int Hourglass_Tick() {
  if (!hourglass.started || Now_Seconds() < hourglass.next) return 0;
  const int x = hourglass.x, y = hourglass.y, n = hourglass.frame;
  int colour;
  pxQFgc(&colour);
  pxFgc(hourglass.background);
  // No screen is saved here, so the previous frame is wiped with the background colour, and the
  // last frame stays until the caller clears it.
  pxRect(x, y, x + 31, y + 61);
  pxFgc(colour);
  pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * n, 0, 31 * n + 30, 61, x, y, x + 31, y + 61, 201, -1, 192, 192,
                              192);
  pxFlsh();
  hourglass.frame = (n + 1) % 12;
  // Counted from the end of this drawing, so a late call shifts the following frames and none are
  // made up for.
  hourglass.next = Now_Seconds() + 0.05;
  return 1;
}

int Hourglass_Frame() { return hourglass.frame; }
