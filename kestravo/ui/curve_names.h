// The quantity names and the unit a limit-line curve is shown with, read
// from the heading of its line-graphics format ("M [kNm/m]"), so that the
// captions and legends name what the line graphics name. A curve of parts
// takes the names from the parts' formats ("As oben [cm²/m]", "As unten
// [cm²/m]") and the unit from the first; where a part's heading names no
// unit (the envelope's "MIN" and "MAX") the curve's own heading serves.
#pragma once

namespace ui {

struct CurveRecord;

// Packed like a selection row's following texts: the unit, then one name a
// part, each ended by a zero byte. Null while the formats are not loaded
// and for a curve whose headings give no "name [unit]". The text lives for
// the run.
const char* curveFollowingTexts(const CurveRecord* curve);

}  // namespace ui
