// The progress window of core's progress service (stelvo/core/progress.h),
// through the screen hooks: its frame and the bars drawn into its view area.
#include "stelvo/dialogs/core_screens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/core/progress.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_transform.h"
#include "stelvo/dialogs/view_area.h"

namespace {

// Adding or subtracting one half before floor or ceil sends ties away from zero: 2.5 gives 3 and
// -2.5 gives -3.
int Round_Half_Away(double v) { return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// The colour made lighter by `percent` of its lightness in the HLS model.
int Lighter_Colour(int colour, double percent) {
  // Converts to hue, lightness and saturation, raises only the lightness and converts back, so
  // that the tint is kept up to the final nearest-colour match.
  int r, g, b;
  pxQCR(colour, &r, &g, &b);
  double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
  double mx = std::max({rf, gf, bf}), mn = std::min({rf, gf, bf});
  double l = (mx + mn) / 2, h = 0, s = 0;
  if (mx > mn) {
    double d = mx - mn;
    // Neither divisor can be zero here, because mx > mn puts mx + mn strictly between 0 and 2. A
    // grey skips the block and keeps s = 0.
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == rf)
      h = (gf - bf) / d + (gf < bf ? 6 : 0);
    else if (mx == gf)
      h = (bf - rf) / d + 2;
    else
      h = (rf - gf) / d + 4;
    h /= 6;
  }
  // The percentage applies to the distance still left to white, not to the lightness itself: 0.4
  // at 50 percent becomes 0.7.
  l = std::min(1.0, l + (1 - l) * percent / 100.0);
  // The red and blue lookups shift the hue by a third, which can leave 0 ... 1 by less than one
  // turn, so a single wrap is enough.
  auto hue = [](double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
  double nr = s == 0 ? l : hue(p, q, h + 1.0 / 3), ng = s == 0 ? l : hue(p, q, h), nb = s == 0 ? l : hue(p, q, h - 1.0 / 3);
  return Nearest_RGB_Color(Round_Half_Away(nr * 255), Round_Half_Away(ng * 255), Round_Half_Away(nb * 255));
}

}  // namespace

// Record 0 is the header: its number is the wanted width, its kind the number of bars and its text
// the title. The returned area is the one to draw into and to hand to Progress_View_Close.
int Progress_View_Open(Progress_Window_State* state) {
  Progress_Window_State& window = *state;
  const Progress_Bar_Record& header = window.records[0];
  if (window.progress_colour < 0) {
    window.progress_colour = Nearest_RGB_Color(0, 88, 176);
    window.background_colour = Nearest_RGB_Color(233, 240, 245);
  }
  // Only the first opening centres on the screen; later ones reuse the centre stored in the state.
  if (!window.centre_set) {
    window.centre_set = 1;
    window.centre_x = NPIXEL_X / 2;
    window.centre_y = NPIXEL_Y / 2;
  }
  // The screen limit is applied last and so wins over the minimum of 200. A header width of -1
  // gives 200, and two bars give a height of 48 * 2 + 31 = 127.
  const int w = std::min(std::max(header.number, 200), NPIXEL_X - 44);
  const int h = std::min(48 * header.kind + 31, NPIXEL_Y - 87);
  int left = window.centre_x - (w + 14) / 2, top = window.centre_y - (h + 42) / 2;
  int right = left + w + 13, bottom = top + h + 41;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // Taken from the corners after the frame check, which may have changed them.
  window.centre_x = (left + right) / 2;
  window.centre_y = (top + bottom) / 2;
  window.width = w;
  window.height = h;
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, header.text, 40, 0);
  const int area = Define_Scrollable_View_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
  Activate_Prop_Sheet();
  return area;
}

// A negative area skips only the release; the sheet is closed in either case.
void Progress_View_Close(int area) {
  if (area >= 0) Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

void Progress_View_Draw(const Progress_Window_State* window) {
  const Progress_Window_State& state = *window;
  const int area = state.area;
  Clear_Scrollable_View_Area(area);
  Sheet_Select_Area(area);
  Set_View_Area_Background(area, state.background_colour);
  // The header's width may be the default -1; the bars then take the width
  // of the window that was opened, never a negative one.
  const int w = state.records[0].number >= 200 ? state.records[0].number : state.width;
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int on = 1;
  // The clamp keeps the index inside the per-bar arrays. Bar i has its label in record i + 1,
  // since record 0 is the header.
  for (int i = 0; i < std::clamp(state.records[0].kind, 0, PROGRESS_MAX_BARS); ++i) {
    const int y = 30 + 47 * i;
    // A maximum below 1 marks a bar without a count: it gets a grey label and an empty box, and
    // the division below is never reached with zero.
    const int max = state.maximum[i];
    Sheet_Set_Font(4096);
    Sheet_Set_Text_Colour(max >= 1 ? black : Nearest_RGB_Color(120, 120, 120));
    Sheet_Label(20, y, state.records[i + 1].text, &on);
    if (max >= 1) {
      Sheet_Set_Text_Colour(black);
      if (state.text[i][0]) {
        Sheet_Set_Font(4098);
        Sheet_Aligned_Label(Round_Half_Away((w - 60) / 2.0) + 20, y, state.text[i], 0, 4, &on);
      }
      char counter[64];
      std::snprintf(counter, sizeof counter, state.records[i + 1].kind == 1 ? "%d von maximal %d" : "%d von %d",
                    state.value[i], max);
      Sheet_Set_Font(0);
      Sheet_Aligned_Label(w - 40, y, counter, 0, 1, &on);
      Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
      Sheet_View_Box(20, y + 7, w - 40, y + 22);
      Sheet_View_Frame(20, y + 7, w - 40, y + 22);
      // With w = 300, 25 of 100 gives 0.25 * 236 = 59 pixels, so the bar runs from 22 to 81. A
      // full bar ends at w - 42, just inside the frame.
      const int length = Round_Half_Away(static_cast<double>(state.value[i]) / max * (w - 64));
      // Each pass paints over the one before, a pixel shorter at top and bottom and 10 percent
      // lighter, which leaves the darkest shade at the edges.
      for (int j = 0; j <= 6; ++j) {
        Sheet_Set_Fill_Colour(j == 0 ? state.progress_colour : Lighter_Colour(state.progress_colour, 10.0 * j));
        Sheet_View_Box(22, y + 9 + j, length + 22, y + 20 - j);
      }
    } else {
      Sheet_Set_Text_Colour(Nearest_RGB_Color(80, 80, 80));
      Sheet_View_Frame(20, y + 7, w - 40, y + 22);
      Sheet_Set_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
      Sheet_View_Box(22, y + 9, w - 42, y + 20);
    }
  }
  Set_View_Area_Activity(area, 1);
  Update_Scrollable_View_Area(area);
}
