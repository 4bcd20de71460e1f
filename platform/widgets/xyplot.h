// XY plots (line graphics): a "#SHOWXYPLOT" block held in memory, shown as
// diagrams of polylines and written back.
//
// Block (line by line; number lines split at blanks):
//   "#SHOWXYPLOT"
//   heading block          "a b c" and a + b + c lines
//   "k r r r"              an integer and three reals (written as 0 0 0 0)
//   "n xmin xmax"          segment count and the x range along the line
//   n lines                "startMark start endMark end"
//   "0x<word> m"           plot word and number of diagrams ("0 0": none, end)
//   per diagram:
//     heading block
//     "0x<style> c"        style word and number of curves
//     "min max"            value range of the diagram
//     per curve:
//       heading block
//       "0x<options>"      the component's option word
//       n lines            "v0 v1": values at the start and end of segment i
// A plot keeps every line as read, so printXYPlot writes the block back byte
// for byte. Bounds: 1000000 segments, 1000 diagrams, 1000 curves a diagram,
// 100000 heading lines a block, 1 MiB a line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct XYPlotHeading {
  int counts[3] = {0, 0, 0};
  std::vector<std::string> lines;  // with their leading blank
};

struct XYPlotSegment {
  long long start_mark = 0, end_mark = 0;
  double start = 0, end = 0;
};

struct XYPlotCurve {
  XYPlotHeading heading;
  unsigned options = 0;
  std::vector<double> v0, v1;  // per segment: value at its start and end
};

struct XYPlotDiagram {
  XYPlotHeading heading;
  unsigned style = 0;
  double min = 0, max = 0;
  std::vector<XYPlotCurve> curves;
};

struct XYPlot {
  // --- fields the callers read and set ---
  int dx = 0, dy = 0;          // sheet displacement, stored by the caller before a click
  int scroll[2] = {0, 0};      // first shown diagram, unused second word

  // --- the block ---
  bool real = false;
  int leading_empty = 0;
  std::vector<std::string> raw;  // every line of the block as read
  bool last_unterminated = false;
  XYPlotHeading heading;
  long long head_int = 0;
  double head_reals[3] = {0, 0, 0};
  double xmin = 0, xmax = 0;
  std::vector<XYPlotSegment> segments;
  unsigned plot_word = 0;
  std::vector<XYPlotDiagram> diagrams;

  // --- view state (see xyplot_view.h) ---
  int options = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int first_id = 0;
  int pictures = 1;            // diagrams shown at once
  bool active = false;
  std::vector<int> areas;      // click areas registered in the current sheet
};

XYPlot* newEmptyXYPlot();
// Reads the "#SHOWXYPLOT" block at the stream's position (empty lines and
// layout directives before it are passed over). Null for a null stream, an
// empty stream, or a block that breaks the form or the bounds.
[[nodiscard]] XYPlot* readXYPlotFromFILE(FILE* stream);
// Writes the block back as read; an empty plot writes "#SHOWXYPLOT", "0 0 0",
// "0 0.00 0.00 0.00", "0 0 0", "0 0". 1 on success, 0 on a null argument or a
// failed write.
int printXYPlot(FILE* stream, const XYPlot* plot);
void deleteXYPlot(XYPlot* plot);
// As assignOLITable: the plot's content and scroll position move into the view
// (the plot record is deleted); 1 when the view now shows a real plot.
int assignXYPlot(XYPlot* view, XYPlot* plot);

namespace grft {
// The values an axis of `pixels` length over lo ... hi is labelled at: the
// multiples of a round step (calcNumberStep for as many intervals as labels
// min_gap pixels apart allow, doubled while they would come closer) inside
// the range; lo and hi when there is no step.
std::vector<double> axis_steps(double lo, double hi, int pixels, int min_gap);
}  // namespace grft
