// Page layout of list files, and the printed length of list texts.
//
// The list writers put their own blocks into a list file ("#SHOWPARA",
// "#SHOWTABLE", "#SHOWGRAFIC", ...). Beside them, the layout calls below write
// layout directives into the same stream, at the place of the call, so that the
// list viewer applies them where the text stands.
//
// Directive form (ours): one line each, "#Z" followed by an upper-case keyword,
// then the arguments separated by one blank. No directive of the list format
// begins with "#Z", so a reader (or a comparison of list files) can tell them
// apart and strip them. Numbers: integers in decimal, flag words "0x%x",
// lengths in cm "%.6g".
//
//   call                                   line written
//   OLI_setLayout (s, 4115)                "#ZLAYOUT 4115"
//   OLI_setFlags (s, 640)                  "#ZFLAGS 0x280"
//   OLI_setYPositionCM (s, 1, 0.4)         "#ZYPOS 1 0.4"
//   OLI_setMarginsCM (s, 1, 1.4, 0)        "#ZMARGINS 1 1.4 0"
//   OLI_setMarginsChar (s, 1, 4, 2)        "#ZMARGINSCHAR 1 4 2"
//   OLI_pushMargins (s)                    "#ZPUSHMARGINS"
//   OLI_popMargins (s, 0x100000)           "#ZPOPMARGINS 0x100000"
//   OLI_resetMaxMargin (s)                 "#ZRESETMAXMARGIN"
//   OLI_reserveSpaceCM (s, 2.3)            "#ZRESERVE 2.3"
//   OLI_storeYPosition (s, 3)              "#ZSTOREY 3"
//   OLI_restoreYPosition (s, 3)            "#ZRESTOREY 3"
//   OLI_setBookmark (s, 16, "1 Text")      "#ZBOOKMARK 16 1 Text"   (text: the rest
//                                          of the line after one blank; no blank
//                                          and no text for an empty text; line
//                                          breaks inside the text become blanks)
//   OLI_setConvertionFlags (s, 1)          "#ZCONVERT 1"
//
// Every writer returns 1 when the line was written and 0 for a null stream or a
// failed write (the list writers ignore the result).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The height of a fixed-pitch line (a table row) in the list viewer, cm: a
// writer reserves room for a table in these lines.
constexpr double OLI_FIXED_LINE_CM = 0.42;

int OLI_setLayout(FILE* stream, int layout);
int OLI_setFlags(FILE* stream, unsigned flags);
int OLI_setYPositionCM(FILE* stream, int mode, double cm);
int OLI_setMarginsCM(FILE* stream, int mode, double left_cm, double right_cm);
int OLI_setMarginsChar(FILE* stream, int mode, int left_chars, int right_chars);
int OLI_pushMargins(FILE* stream);
int OLI_popMargins(FILE* stream, unsigned flags = 0);
int OLI_resetMaxMargin(FILE* stream);
int OLI_reserveSpaceCM(FILE* stream, double cm);
int OLI_storeYPosition(FILE* stream, int slot);
int OLI_restoreYPosition(FILE* stream, int slot);
int OLI_setBookmark(FILE* stream, int id, const char* text);
int OLI_setConvertionFlags(FILE* stream, int flags);
// The form without stream writes into the stream of the last layout call above
// (the literature list switches the flag right after moving the position on the
// same stream); 0 when no layout call was made yet.
int OLI_setConvertionFlags(int flags);

// ---- Reader -------------------------------------------------------------------

enum class OliDirective {
  None,
  Layout,         // i0 = layout
  Flags,          // i0 = flag word
  YPosition,      // i0 = mode, d0 = cm
  MarginsCM,      // i0 = mode, d0 = left, d1 = right
  MarginsChar,    // i0 = mode, i1 = left, i2 = right (characters)
  PushMargins,
  PopMargins,     // i0 = flags
  ResetMaxMargin,
  Reserve,        // d0 = cm
  StoreY,         // i0 = slot
  RestoreY,       // i0 = slot
  Bookmark,       // i0 = id, text
  Convertion,     // i0 = flags
};

struct OliLayoutDirective {
  OliDirective kind = OliDirective::None;
  long long i0 = 0, i1 = 0, i2 = 0;
  double d0 = 0, d1 = 0;
  std::string text;
};

// True when the line (with or without its line end) has the form of a layout
// directive ("#Z" and an upper-case letter); such lines are ours, whether or not
// their arguments parse.
bool OLI_isLayoutDirective(const char* line);
// Parses one line. False (out.kind None) for a line that is no layout directive,
// an unknown keyword, or missing or malformed arguments.
bool OLI_readDirective(const char* line, OliLayoutDirective& out);
// Reads the stream from its current position to its end and returns the
// directives that parse, in file order (lines of any length).
std::vector<OliLayoutDirective> OLI_readDirectives(FILE* stream);

// What the list viewer keeps while it applies the directives of one file.
struct OliLayoutState {
  int layout = 0;
  unsigned flags = 0;
  double left_cm = 0, right_cm = 0;
  std::vector<std::pair<double, double>> margin_stack;  // bounded at 64 entries
  bool slot_used[10] = {};
  double slot_y[10] = {};
  int bookmark_depth = 0;
  int convertion = 0;
  // Applies one directive at the write position y (cm from the top of the
  // page, growing downwards) and returns the new position.
  double apply(const OliLayoutDirective& d, double y, double char_width_cm = 0.2);
};

// ---- Texts ----------------------------------------------------------------------

// Printed length in characters: a style escape (0xCE and the byte after it) and
// an inline object (0xCE '{' up to the next '}', or to the end of the line) do
// not count. Null gives 0.
int MT_String_Length(const char* text);
// Removes the style escapes and inline objects in place; returns text.
char* Remove_OLI_Escapes(char* text);
