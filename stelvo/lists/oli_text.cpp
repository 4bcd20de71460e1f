// Headings, text blocks, comparison texts and page positions of the list
// writer, all written through the paragraph writer.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/crt.h"
#include "platform/listfile/oli_layout.h"
#include "stelvo/core/rounding.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_writer_state.h"
#include "stelvo/nad/version.h"

namespace {

// Counted in bytes and without the terminator, so markup pairs use up part of the room.
constexpr int TEXT_MAX = 255;

// This layer's part of the writer's state.
Oli_Text_Layer& T() { return Oli_Writer_State_Global().text; }

// Indexed by font number, 0 to 10; Oli_Chars_per_Line uses 96 for other fonts.
const int chars_per_line[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};

std::string cut(std::string s) {
  if (s.size() > TEXT_MAX) s.resize(TEXT_MAX);
  return s;
}

std::string format_cut(const char* format, va_list ap) { return cut(oli_vformat(format, ap)); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Drops trailing zeros of the fraction of every decimal number.
std::string trim_zeros(const std::string& s) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    // Only a point between two digits starts a fraction, so a full stop at the end of a sentence
    // stays as it is.
    if (s[i] == '.' && i > 0 && is_digit(s[i - 1]) && i + 1 < s.size() && is_digit(s[i + 1])) {
      size_t j = i + 1;
      while (j < s.size() && is_digit(s[j])) ++j;
      size_t end = j;
      while (end > i + 1 && s[end - 1] == '0') --end;
      // The point goes out together with the digits that remain. "3.500" becomes "3.5"; for
      // "2.000" nothing remains after the point, so the point is dropped too and "2" is left.
      if (end > i + 1) out.append(s, i, end - i);
      i = j;
      continue;
    }
    out += s[i++];
  }
  return out;
}

std::string replace_squares(std::string text) {
  // One byte turns into five here (escape pair, digit, escape pair), which six times the length
  // covers. Where reopened spans need more, Oli_Replace_Outside_Markup cuts at the given size.
  std::vector<char> buffer(text.size() * 6 + 16);
  std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
  int size = static_cast<int>(buffer.size());
  Oli_Replace_Outside_Markup(buffer.data(), "\xFD", "\xCE/2\xCEr", size);
  Oli_Replace_Outside_Markup(buffer.data(), "\xFA", "\xCE/3\xCEr", size);
  return buffer.data();
}

void set_margins(FILE* stream) { OLI_setMarginsCM(stream, 1, T().left, T().right); }

// The body of Oli_Text for a text formatted once already.
void text_block(FILE* stream, std::string text) {
  if (!stream) return;
  // The cut comes before the squares are replaced, so the markup they bring in does not count
  // towards the limit.
  text = cut(std::move(text));
  if (T().trim_zeros) text = trim_zeros(text);
  text = replace_squares(text);
  // Above level 334 the text goes through the paragraph writer; up to 334 it is written as a table
  // block, and the position is corrected by hand afterwards.
  if (Oli_Format_Level() > 334) {
    Oli_Set_Font(T().text_font);
    // This is the second reading of the text. A caller's "%%%%" became "%%" when it was formatted
    // and becomes "%" here.
    std::string second = oli_unescape(text);
    oli_write_formatted(stream, second);
    // The line has to be finished before the text is ended; an empty text therefore still gives
    // one blank line.
    if (second.empty() || second.back() != '\n') Oli_Printf(stream, "\n");
    Oli_End_Text(stream);
    return;
  }
  bool underline = text.find("\xCE_") != std::string::npos;
  std::string body = oli_unescape(text);
  if (body.empty() || body.back() != '\n') body += '\n';
  oli_out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  oli_puts(stream, " " + body);
  // An underlined text gets an extra line in the block, and the first of the two moves below
  // applies only to it. Both moves are relative, so they add up to about -0.98 cm.
  if (underline) oli_out(stream, " \n");
  oli_out(stream, "#END_OF_TEXT\n");
  if (underline) OLI_setYPositionCM(stream, 1, -0.38);
  OLI_setYPositionCM(stream, 1, -0.6011333);
}

// Indented (font 3) and centred (font 5) texts; `second_pass` reads "%%" as
// "%" (the text stands where a format would).
void own_paragraph(FILE* stream, const std::string& text, bool centred, bool second_pass = true) {
  if (!stream) return;
  if (Oli_Format_Level() > 334) {
    Oli_Set_Font(centred ? 5 : 3);
    // Without the second pass a "%%" in the text stays as it stands, which is what
    // oli_indented_literal asks for.
    std::string second = second_pass ? oli_unescape(text) : text;
    oli_write_formatted(stream, second);
    if (second.empty() || second.back() != '\n') Oli_Printf(stream, "\n");
    Oli_End_Text(stream);
    return;
  }
  std::string body = second_pass ? oli_unescape(text) : text;
  if (body.empty() || body.back() != '\n') body += '\n';
  oli_out(stream, centred ? "#SHOWTABLE\n 1 0 0\n" : "#SHOWTABLE\n 0 0 1\n");
  oli_puts(stream, " " + body);
  oli_out(stream, " 0 0 0 0\n");
  OLI_setYPositionCM(stream, 1, centred ? -0.9 : -0.85);
}

// Nested closes earlier levels and opens its own, None writes no bookmark, and Given uses the
// caller's id and leaves the nesting alone.
enum class Bookmark_Mode { Nested, None, Given };

void close_bookmark_levels(FILE* stream, int count) {
  // Each call with id 17 closes one open level, so the count must match the levels to be left.
  for (int i = 0; i < count; ++i) OLI_setBookmark(stream, 17, "");
}

// Graphic form of a numbered heading (format level 334 or less).
void heading_graphic(FILE* stream, int L, const std::string& number, const std::string& text, bool bookmark,
                     int id, const std::string& bookmark_text) {
  // The heading itself starts at margin 0; heading() sets the margin for the following text after
  // this returns.
  T().left = 0;
  set_margins(stream);
  // Keeps 3 cm together, so that a heading does not stand alone at the foot of a page.
  OLI_reserveSpaceCM(stream, 3.0);
  double h = L == 1 ? 0.8 : 0.7;
  oli_out(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  oli_out(stream, "%d\n", -1);
  oli_out(stream, " 0 17 0 %lf\n", h);
  oli_out(stream, " 7 %d\n", L == 1 ? 5 : 4);
  double y = L == 1 ? 0.2 : 0.1;
  // Levels 2 and 3 are drawn four times, each copy shifted by 0.01 both ways, which thickens the
  // strokes. At level 2 the second coordinate runs 0.10, 0.11, 0.12, 0.13.
  int copies = (L == 2 || L == 3) ? 4 : 1;
  std::string line = number.empty() ? text : number + " " + text;
  for (int k = 0; k < copies; ++k)
    oli_out(stream, " 2 %lf %lf \xAE%s\xAF\n", 0.01 * k, y + 0.01 * k, line.c_str());
  oli_out(stream, " -1\n");
  if (bookmark) {
    OLI_setBookmark(stream, id, bookmark_text.c_str());
    OLI_setBookmark(stream, 15, "");
  }
  OLI_setYPositionCM(stream, 1, -0.6);
}

// Common path of all heading calls: bookmark nesting first, then counters and number, then output
// in one of two forms. With output false the counters and the bookmark still advance, but no
// heading text is written.
void heading(FILE* stream, int level, const std::string& raw_text, Bookmark_Mode mode, int given_id,
             bool output) {
  if (!stream || level < 0) return;
  std::string text = cut(raw_text);

  int id = 0;
  if (mode == Bookmark_Mode::Nested) {
    // The nesting stays below both limits. A deeper heading keeps id 0 and leaves last_bookmark
    // alone, so the open levels stay open.
    int limit = std::min(T().nesting_limit, T().bookmark_levels - 1);
    if (level >= 1 && level <= limit) {
      // A sibling closes its predecessor. Going back up closes the levels in between as well: from
      // 3 to 2 gives 3 - 2 + 1 = 2 closings. Going deeper closes none.
      if (level == T().last_bookmark) close_bookmark_levels(stream, 1);
      else if (T().last_bookmark > level) close_bookmark_levels(stream, T().last_bookmark - level + 1);
      T().last_bookmark = level;
      id = 16;
    }
  } else if (mode == Bookmark_Mode::Given) {
    id = given_id;
  }

  // Level 0 is an unnumbered underlined line. It leaves the counters, the margins and the last
  // number untouched and is written the same way at both format levels.
  if (level == 0) {
    if (!output) return;
    OLI_setYPositionCM(stream, 1, 0.114);
    Oli_Set_Font(4);
    Oli_Printf(stream, "\xCEH%s\xCEr\n", text.c_str());
    Oli_End_Text(stream);
    return;
  }

  int L = std::min(level, 6);
  T().counters[L - 1]++;
  // Deeper counters restart under the new heading: from 2, 3, 1 a level 2 heading gives 2, 4, 0
  // and the number "2.4.".
  for (int k = L; k < 6; ++k) T().counters[k] = 0;
  // Only grows here, so the hanging indent widens with the first deeper heading and does not
  // shrink again until Oli_Init_Headings.
  T().deepest = std::max({T().deepest, L, 1});

  std::string number;
  // With numbers off the counters still run, but last_number keeps the last one that was shown.
  if (!T().no_numbers) {
    for (int k = 0; k < L; ++k) number += std::to_string(T().counters[k]) + ".";
    std::snprintf(T().last_number, sizeof T().last_number, "%s", number.c_str());
  }
  std::string shown = text, mark = text;
  if (!T().no_numbers) {
    // The tab takes the heading text to the hanging indent. The bookmark text below has a plain
    // space instead, as no tab stops apply there.
    shown = std::string("\xCE\x40") + number + (T().inline_numbering ? " " : "\xCEt") + text;
    mark = std::string("\xCE\x40") + number + " " + text;
  }
  // The level limit holds for given ids too, so a bookmark below bookmark_levels is dropped even
  // when the caller named one.
  bool bookmark = mode != Bookmark_Mode::None && L <= T().bookmark_levels;

  bool hanging = !T().inline_numbering && !T().no_numbers;
  double indent = 0;
  if (hanging) {
    for (int k = 0; k < T().deepest && k < 6; ++k) indent += T().spacings[k];
    // A gap after the number, depending on the depth. Two levels of style 1 give 0.28 + 0.28 +
    // 0.35 = 0.91; three levels of another style give 3 * 0.48 + 0.3 = 1.74.
    indent += T().deepest == 3 ? 0.3 : T().deepest == 4 ? 0.2 : 0.35;
  }

  if (Oli_Format_Level() <= 334) {
    if (output) heading_graphic(stream, L, number, text, bookmark, id, mark);
    else if (bookmark) OLI_setBookmark(stream, id, mark.c_str());
    if (output) {
      // The text after the heading hangs at the indent as in the paragraph form.
      T().left = hanging ? indent : 0;
      set_margins(stream);
    }
    if (L == 1) OLI_setYPositionCM(stream, 1, -0.19);
    return;
  }

  if (output) {
    // Margin 0 lets the number stand out to the left; the margin set after the heading moves the
    // following text in to the indent.
    T().left = 0;
    set_margins(stream);
    OLI_setYPositionCM(stream, 1, 0.254);
    OLI_reserveSpaceCM(stream, 3.0);
  }
  if (bookmark) OLI_setBookmark(stream, id, mark.c_str());
  if (output) {
    Oli_Set_Font(L == 1 ? 5 : 4);
    // One stop at the same indent as the later left margin, so that heading text and body text
    // line up.
    if (hanging) Oli_Set_Tabs(17, nullptr, &indent, 1);
    if (L == 1) {
      Oli_Printf(stream, "%s\n", shown.c_str());
      Oli_Add_Indent(0.1);
      Oli_End_Text(stream);
      OLI_setYPositionCM(stream, 1, 0.1);
    } else {
      Oli_Printf(stream, "\xCEH%s\xCEr\n", shown.c_str());
      Oli_End_Text(stream);
    }
    T().left = hanging ? indent : 0;
    set_margins(stream);
  }
  if (L == 1) OLI_setYPositionCM(stream, 1, -0.19);
}

// Turns a level into an array index: 0 and 1 give 0, 9 gives 5, so the counter functions stay
// inside the six entries.
int clamp_level(int level) { return std::clamp(level, 1, 6) - 1; }

void recompute_spacings() {
  // Must run after each change of the styles, since the indent is summed from the spacings and not
  // from the styles.
  for (int k = 0; k < 6; ++k) T().spacings[k] = T().styles[k] == 1 ? 0.28 : 0.48;
}

}  // namespace

// ---- headings -------------------------------------------------------------------

void Oli_Init_Headings(int deepest_level, int style, int flags) {
  for (int& c : T().counters) c = 0;
  T().deepest = std::min(deepest_level, 6);
  for (int& s : T().styles) s = style;
  recompute_spacings();
  // -1 stands for no open bookmark. Nothing is written here, so levels still open in a file need
  // Oli_Close_Bookmarks before this call.
  T().last_bookmark = -1;
  // Bit 0 puts the number in line with the text and bit 1 turns numbers off; flags 2 gives
  // unnumbered headings.
  T().inline_numbering = flags & 1;
  T().no_numbers = (flags >> 1) & 1;
}

// Declares both the argument list and the string in the calling function, so it can stand only
// once per function and needs the variadic parameters in scope.
#define OLI_FORMAT_ARGS(var, fmt)  \
  va_list ap;                      \
  va_start(ap, fmt);               \
  std::string var = format_cut(fmt, ap); \
  va_end(ap)

void Oli_Heading(FILE* stream, int level, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  heading(stream, level, text, Bookmark_Mode::Nested, 0, true);
}

void Oli_Heading_No_Bookmark(FILE* stream, int level, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  heading(stream, level, text, Bookmark_Mode::None, 0, true);
}

void Oli_Heading_Bookmark_Id(FILE* stream, int level, int id, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  heading(stream, level, text, Bookmark_Mode::Given, id, true);
}

// Counts and bookmarks like Oli_Heading, so later numbers continue as if the heading had been
// printed.
void Oli_Heading_Silent(FILE* stream, int level, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  T().heading_output = 0;
  heading(stream, level, text, Bookmark_Mode::Nested, 0, false);
  T().heading_output = 1;
}

void Oli_Close_Bookmarks(FILE* stream) {
  // Closes every level down from the last one, three calls when it was 3. A second call writes
  // nothing, since -1 is not above 0.
  if (T().last_bookmark > 0) close_bookmark_levels(stream, T().last_bookmark);
  T().last_bookmark = -1;
}

void Oli_Set_Bookmark_Levels(int level) { T().bookmark_levels = level; }
void Oli_Set_Bookmark_Limit(int level) { T().nesting_limit = level; }
int Oli_Heading_Counter(int level) { return T().counters[clamp_level(level)]; }
// A heading raises its counter before it prints, so the value to set is one below the wanted
// number: 4 makes the next heading of that level 5. Deeper counters are not reset here.
void Oli_Set_Heading_Counter(int level, int value) { T().counters[clamp_level(level)] = value; }
void Oli_Count_Heading(int level) { T().counters[clamp_level(level)]++; }

void Oli_Set_Heading_Spacing(const int* styles) {
  // Reads one style per level up to the deepest, at most six, so the array must be at least that
  // long; levels beyond keep their style.
  if (styles && T().deepest >= 1)
    for (int k = 0; k < T().deepest && k < 6; ++k) T().styles[k] = styles[k];
  recompute_spacings();
}

void Oli_Heading_Numbers_Off() { T().no_numbers = 1; }
void Oli_Heading_Numbers_On() { T().no_numbers = 0; }
// Points into the writer's state; the next numbered heading overwrites it.
const char* Oli_Last_Heading_Number() { return T().last_number; }

// ---- texts --------------------------------------------------------------------------

void Oli_Text(FILE* stream, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  text_block(stream, text);
}

// Splits a text that would not fit into one block and writes each piece with text_block, so
// nothing is lost to the cut at 255.
void Oli_Long_Text(FILE* stream, const std::string& text) {
  if (!stream) return;
  // Continuation pieces keep the first piece's leading blanks, so that the
  // text reads as one paragraph wrapped early.
  const size_t indent = std::min({text.find_first_not_of(' '), text.size(), size_t{16}});
  const std::string lead = text.substr(0, indent);
  std::string rest = text.substr(indent);
  bool first = true;
  while (!rest.empty()) {
    // The lead is at most 16 long, so at least 239 bytes remain for each piece.
    const size_t room = TEXT_MAX - lead.size();
    size_t end = rest.size();
    if (end > room) {
      // At the last blank that fits; a word longer than a piece is cut
      // between two bytes that are not a markup pair.
      end = rest.rfind(' ', room);
      // A blank at index 0 would give an empty piece and no progress, so that case is cut at the
      // full room as well.
      if (end == std::string::npos || end == 0) {
        end = room;
        // An escape byte must stay with its code byte; the pair moves on to the next piece.
        if (rest[end - 1] == '\xCE') --end;
      }
    }
    text_block(stream, lead + rest.substr(0, end));
    rest.erase(0, end);
    // Drops the blanks at the break, as the lead already supplies the indent. The minimum covers a
    // rest of blanks only, where the search finds nothing.
    rest.erase(0, std::min(rest.find_first_not_of(' '), rest.size()));
    first = false;
  }
  // Still true only when the loop never ran, for an empty text or up to 16 blanks; one block is
  // written all the same.
  if (first) text_block(stream, text);
}

void Oli_Indented_Text(FILE* stream, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  own_paragraph(stream, text, false);
}

void oli_indented_literal(FILE* stream, const std::string& text) { own_paragraph(stream, cut(text), false, false); }

void Oli_Indented_Text_Twin(FILE* stream, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  own_paragraph(stream, text, false);
}

void Oli_Centred_Text(FILE* stream, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  own_paragraph(stream, text, true);
}

// Status 0 adds a bold "!!" beside the text; any other status writes the text alone.
void Oli_Warning_Text(FILE* stream, const char* text, int status) {
  if (!stream) return;
  // The text stands where the caller's format would: its first pass reads no
  // arguments either.
  text_block(stream, oli_unescape(text ? text : ""));
  if (status == 0) {
    double old = T().left;
    // Goes back up one line and moves the left margin out to the page width, so the mark stands to
    // the right of the text just written. The old margin has to be put back afterwards, or all
    // later text would start there.
    OLI_setYPositionCM(stream, 1, -OLI_LINE_CM);
    Oli_Set_Left_Margin(stream, T().page_width);
    text_block(stream, "\xCE" "b!!");
    Oli_Set_Left_Margin(stream, old);
  }
}

// Writes a text with a single tab stop at the given position. Zeros are not trimmed and squares
// not replaced here, unlike in Oli_Text.
void Oli_Tab_Value_Text(FILE* stream, double position, const char* text) {
  if (!stream) return;
  Oli_Set_Font(T().text_font);
  Oli_Set_Tabs(50, nullptr, &position, 1);
  oli_write_formatted(stream, oli_unescape(cut(text ? text : "")));
  // The stop belongs to this line only; left in place it would apply to later texts.
  Oli_Clear_Tabs();
  Oli_End_Text(stream);
}

void Oli_Tab_Value_Printf(FILE* stream, double position, const char* format, ...) {
  if (!stream) return;
  OLI_FORMAT_ARGS(text, format);
  Oli_Set_Font(T().text_font);
  Oli_Set_Tabs(50, nullptr, &position, 1);
  oli_write_formatted(stream, oli_unescape(text));
  Oli_Clear_Tabs();
  Oli_End_Text(stream);
}

void Oli_Version_Line(FILE* stream, const char* directory) {
  if (!stream) return;
  const char* version = Read_Program_Version(directory ? directory : "");
  std::string text;
  if (version) {
    text = version;
  } else {
    // Without a version the directory name in capitals stands in for it, so the line is printed in
    // either case.
    std::string upper = directory ? directory : "";
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text = upper + " Version: ???";
  }
  double old = T().left;
  // Sets the line near the right edge by counting 0.13333 cm per character. With old margin 0,
  // page width 16 and 30 characters the margin is 16 + 1 - 4 = 13.
  Oli_Set_Left_Margin(stream, old - 0.13333 * static_cast<double>(text.size()) + T().page_width + 1.0);
  Oli_Indented_Text(stream, "%s", text.c_str());
  Oli_Set_Left_Margin(stream, old);
}

void Oli_Set_Text_Font(int font) { T().text_font = font; }
int Oli_Text_Font() { return T().text_font; }
void Oli_Set_Trim_Zeros(int on) { T().trim_zeros = on ? 1 : 0; }
int Oli_Trim_Zeros() { return T().trim_zeros; }

// ---- comparison signs and check lines -----------------------------------------------

char Oli_Compare_Sign(double a, double b, int n) {
  // The difference is rounded, not the two values: 1.004 and 1.001 at two decimals differ by
  // 0.003, which rounds to 0 and gives '='.
  if (Round_To_Decimals(std::fabs(a - b), n) == 0) return '=';
  return Round_To_Decimals(a - b, n) < 0 ? '<' : '>';
}

char Oli_Compare_Sign_Tol(double a, double b, int n, double tolerance) {
  if (Round_To_Decimals(std::fabs(a - b), n) == 0) return '=';
  // Unequal but within the tolerance, in either direction: 1.50 against 1.47 with tolerance 0.05
  // gives this sign instead of '>'.
  if (Round_To_Decimals(std::fabs(a - b), n) - tolerance <= 0) return '\xF7';
  return Round_To_Decimals(a - b, n) < 0 ? '<' : '>';
}

const char* Oli_Compare_Text(double a, double b, int n, double tolerance, int type, const char* name,
                             const char* unit) {
  // Shared by all calls, so the result must be used or copied before the next call; two calls in
  // one argument list would give the same text twice.
  static char buffer[512];
  char sign = Oli_Compare_Sign_Tol(a, b, n, tolerance);
  // The clamp comes after the sign, so a negative n still rounds the comparison to that place
  // while the numbers print without decimals.
  if (n < 0) n = 0;
  if (n > 20) n = 20;
  // The unit and the name are texts, never formats.
  std::string out;
  char num[64];
  std::snprintf(num, sizeof num, "%.*f", n, a);
  out += num;
  if (unit) out += std::string(" ") + unit;
  out += std::string(" ") + sign + " ";
  std::snprintf(num, sizeof num, "%.*f", n, b);
  out += num;
  if (unit) out += std::string(" ") + unit;
  if (name) {
    double d = Round_To_Decimals(a - b, n);
    bool less = d < 0, greater = d > 0;
    // The type picks the direction that adds the result and the value shown. Types 3 and 4 show b,
    // when a is smaller or larger; type 2 shows a when larger, any other type a when smaller. With
    // type 3, 1.20 against 1.50 adds the name with 1.50.
    bool add = false;
    double value = a;
    if (type == 3) { add = less; value = b; }
    else if (type == 4) { add = greater; value = b; }
    else if (type == 2) { add = greater; value = a; }
    else { add = less; value = a; }
    if (add) {
      std::snprintf(num, sizeof num, "%.*f", n, value);
      out += std::string("  ê ") + name + " = " + num;
      if (unit) out += std::string(" ") + unit;
    }
  }
  std::snprintf(buffer, sizeof buffer, "%s", out.c_str());
  return buffer;
}

namespace {
// -1 for an unknown relation, else whether it holds between the rounded values.
int relation_holds(double a, const char* relation, double b, int n) {
  if (!relation) return -1;
  // Each value is rounded by itself, so the relation holds for the numbers as they are printed.
  double ra = Round_To_Decimals(a, n), rb = Round_To_Decimals(b, n);
  std::string r = relation;
  if (r == "<=" || r == "=<") return ra <= rb;
  if (r == ">=" || r == "=>") return ra >= rb;
  if (r == "<") return ra < rb;
  if (r == ">") return ra > rb;
  return -1;
}
}  // namespace

// The caller's buffer must hold 200 bytes, terminator included; longer text is cut there.
char* Oli_Check_Text(const char* name, double a, const char* relation, double b, int n, char* buffer) {
  if (!buffer) return buffer;
  if (n < 0) n = 0;
  if (n > 20) n = 20;
  std::string out;
  char num[160];
  std::snprintf(num, sizeof num, "%.*f %c %.*f", n, a, Oli_Compare_Sign(a, b, n), n, b);
  out = num;
  // Only a relation that is known and fails adds the name with the limit b. An unknown or null one
  // gives -1 and leaves just the comparison: 1.2 ">=" 1.5 fails, so b is named as the value to
  // take.
  if (relation_holds(a, relation, b, n) == 0) {
    std::snprintf(num, sizeof num, "%.*f", n, b);
    out += std::string("  ê  ") + (name ? name : "") + " = " + num;
  }
  std::snprintf(buffer, 200, "%s", out.c_str());
  return buffer;
}

int Oli_Check_Line(FILE* stream, const char* name, double a, const char* relation, double b, int n,
                   const char* unit, const char* text_true, const char* text_false) {
  // An unknown relation counts as not met here, so the line comes out bold with text_false.
  int holds = relation_holds(a, relation, b, n) == 1;
  if (n < 0) n = 0;
  if (n > 20) n = 20;
  char values[160];
  std::snprintf(values, sizeof values, "%.*f %c %.*f", n, a, Oli_Compare_Sign(a, b, n), n, b);
  // Opens bold for a failed check. The values are followed by a reset, so name and unit stay plain
  // and the emphasis is opened again for the closing text.
  const char* emphasis = holds ? "" : "\xCE" "b";
  const char* text = holds ? text_true : text_false;
  std::string line = std::string(name ? name : "") + " " + emphasis + values + "\xCEr " + (unit ? unit : "") +
                     " " + emphasis + (text ? text : "");
  // The result is returned without a stream too, so the check can be used without printing.
  if (!stream) return holds;
  // The line stands where Oli_Text's format would: its first pass reads no
  // arguments.
  text_block(stream, oli_unescape(line));
  // The margin mark needs a text for the failed case; without one the line is bold only.
  if (!holds && text_false) {
    double old = T().left;
    OLI_setYPositionCM(stream, 1, -OLI_LINE_CM);
    Oli_Set_Left_Margin(stream, T().page_width);
    text_block(stream, "\xCE" "b!!");
    Oli_Set_Left_Margin(stream, old);
  }
  return holds;
}

// ---- positions and margins -------------------------------------------------------------

void Oli_Advance_Lines(FILE* stream, double n) {
  if (stream) OLI_setYPositionCM(stream, 1, n * OLI_LINE_CM);
}
void Oli_Keep_Lines(FILE* stream, double n) {
  if (stream) OLI_reserveSpaceCM(stream, n * OLI_LINE_CM);
}
void Oli_Keep_Small_Lines(FILE* stream, double n) {
  if (stream) OLI_reserveSpaceCM(stream, n * OLI_SMALL_LINE_CM);
}
void Oli_Advance_CM(FILE* stream, double cm) {
  if (stream) OLI_setYPositionCM(stream, 1, cm);
}
void Oli_New_Page(FILE* stream) {
  if (stream) OLI_setYPositionCM(stream, 4, 0);
}

// Takes the lowest free slot. It stays taken until Oli_Restore_Position or one of the free calls
// gives it back, so each stored position needs its release.
int Oli_Store_Position(FILE* stream) {
  if (!stream) return -1;
  for (int slot = 0; slot < OLI_POSITION_SLOTS; ++slot) {
    if (!T().slot_taken[slot]) {
      T().slot_taken[slot] = true;
      OLI_storeYPosition(stream, slot);
      return slot;
    }
  }
  oli_debug_printf("Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
  _flushall();
  return -1;
}

void Oli_Restore_Position(FILE* stream, int slot) {
  if (!stream || slot < 0 || slot >= OLI_POSITION_SLOTS) return;
  // Goes back to the position and then frees the slot, so a second restore does nothing. The -1 of
  // a failed store is turned away above and needs no test by the caller.
  if (T().slot_taken[slot]) OLI_restoreYPosition(stream, slot);
  T().slot_taken[slot] = false;
}

// Like Oli_Restore_Position, but the slot stays taken and the position can be used again.
void Oli_Peek_Position(FILE* stream, int slot) {
  if (!stream || slot < 0 || slot >= OLI_POSITION_SLOTS) return;
  if (T().slot_taken[slot]) OLI_restoreYPosition(stream, slot);
}

void Oli_Free_Position(int slot) {
  if (slot >= 0 && slot < OLI_POSITION_SLOTS) T().slot_taken[slot] = false;
}
void Oli_Free_All_Positions() {
  for (bool& s : T().slot_taken) s = false;
}

void Oli_Set_Left_Margin(FILE* stream, double cm) {
  T().left = cm;
  // Both margins go out in one call, so the stored right one is sent along unchanged.
  OLI_setMarginsCM(stream, 1, T().left, T().right);
}
void Oli_Set_Right_Margin(FILE* stream, double cm) {
  T().right = cm;
  OLI_setMarginsCM(stream, 1, T().left, T().right);
}
double Oli_Left_Margin() { return T().left; }
double Oli_Right_Margin() { return T().right; }
double Oli_Page_Width() { return T().page_width; }
void Oli_Set_Page_Width(double cm) { T().page_width = cm; }

int Oli_Chars_per_Line(int font) {
  int base = (font >= 0 && font <= 10) ? chars_per_line[font] : 96;
  // A page width of 0 cannot be divided by; the full count of the font is returned then.
  if (T().page_width == 0) return base;
  // Scales by the share of the width right of the left margin: base 96, width 16 and margin 4 give
  // 96 * 12 / 16 = 72.
  return static_cast<int>(std::lround(base * (T().page_width - T().left) / T().page_width));
}
int Oli_Chars_per_Line_Current() { return Oli_Chars_per_Line(T().text_font); }

// ---- text functions ----------------------------------------------------------------------

int Oli_Trimmed_Length(const char* text) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

// Looks only at the bytes before position and is true when the last such escape has no reset after
// it. The reset ends all kinds of span at once, so one search for it serves every escape.
int Oli_Inside_Markup(const char* text, const char* escape, int position) {
  if (!text || !escape || !*escape || position <= 0) return 0;
  // The bounded length keeps a position beyond the end of the text from reading past the
  // terminator.
  std::string s(text, strnlen(text, static_cast<size_t>(position)));
  size_t esc = s.rfind(escape);
  if (esc == std::string::npos) return 0;
  size_t reset = s.rfind("\xCEr");
  return reset == std::string::npos || esc > reset;
}

int Oli_Inside_Subscript(const char* text, int p) { return Oli_Inside_Markup(text, "\xCE\\", p); }
int Oli_Inside_Superscript(const char* text, int p) { return Oli_Inside_Markup(text, "\xCE/", p); }
int Oli_Inside_Underline(const char* text, int p) { return Oli_Inside_Markup(text, "\xCE_", p); }
int Oli_Inside_Bold(const char* text, int p) { return Oli_Inside_Markup(text, "\xCE" "b", p); }
int Oli_Inside_S(const char* text, int p) { return Oli_Inside_Markup(text, "\xCEs", p); }

char* Oli_Replace_Outside_Markup(char* text, const char* pattern, const char* replacement, int size) {
  if (!text || !pattern || !*pattern || size < 1) return text;
  // The spans that a reset in the replacement would close; those open at the match are written
  // again after it.
  static const char* const spans[] = {"\xCE\\", "\xCE/", "\xCE_", "\xCEu", "\xCE" "b", "\xCEs"};
  std::string s = text;
  std::string rep = replacement ? replacement : "";
  size_t pos = 0;
  while ((pos = s.find(pattern, pos)) != std::string::npos) {
    // Inside bold text a square becomes raised 2, reset, bold again, so the rest of the span keeps
    // its weight.
    std::string insert = rep;
    for (const char* span : spans)
      if (Oli_Inside_Markup(s.c_str(), span, static_cast<int>(pos))) insert += span;
    s.replace(pos, std::strlen(pattern), insert);
    // Goes on behind the inserted text, so a replacement that contains the pattern is not replaced
    // again without end.
    pos += insert.size();
  }
  // size counts the terminator, so at most size - 1 bytes remain and the copy below fits the
  // caller's buffer.
  if (s.size() > static_cast<size_t>(size - 1)) s.resize(static_cast<size_t>(size - 1));
  std::memcpy(text, s.c_str(), s.size() + 1);
  return text;
}

