// Literature list, note lists and inline objects.
#include "stelvo/lists/oli_notes.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/output.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_legend.h"

namespace {

// State of all note lists. A list is opened, filled by Oli_Notes_Add and closed by printing. Texts
// and blank lines share the slots of text, so lines + blanks is the next free slot; they are
// counted apart because they differ in height. The column positions w1 to w3 exist once for all
// lists.
struct Note_Lists {
  int* open = nullptr;    // 11 ints, created on the first open
  int* styles = nullptr;  // 11 ints, all 1 at creation
  int lines[OLI_NOTE_LISTS] = {};
  int blanks[OLI_NOTE_LISTS] = {};
  int widths[OLI_NOTE_LISTS] = {};
  int dropped[OLI_NOTE_LISTS] = {};  // lines refused since the list was opened
  double w1 = 0.0, w2 = 50.0, w3 = -1.0;
  char text[OLI_NOTE_LISTS][OLI_NOTE_LINES][OLI_NOTE_LINE_SIZE];
  char* blank_reference = nullptr;  // 99 blanks
};
Note_Lists NL;

// The two tables are created on the first open; every access to them must pass this test first.
bool tables() { return NL.open && NL.styles; }
bool valid(int n) { return n >= 0 && n < OLI_NOTE_LISTS; }

// The closing line of a list that was cut: the reader learns that notes
// are missing and how many.
std::string cut_line(int n) {
  const int d = NL.dropped[n];
  return "(Liste gekürzt: " + std::to_string(d) + (d == 1 ? " weitere Anmerkung" : " weitere Anmerkungen") +
         " nicht aufgeführt)";
}

void create_tables() {
  // Later calls end here, so the styles already set are kept.
  if (tables()) return;
  NL.open = static_cast<int*>(Alloc_Block(nullptr, OLI_NOTE_LISTS * static_cast<int>(sizeof(int)), 1));
  NL.styles = static_cast<int*>(Alloc_Block(nullptr, OLI_NOTE_LISTS * static_cast<int>(sizeof(int)), 1));
  Check_Alloc_Or_Exit(NL.open);
  Check_Alloc_Or_Exit(NL.styles);
  for (int i = 0; i < OLI_NOTE_LISTS; ++i) NL.styles[i] = 1;
}

// True when the text is empty or its first characters (at most 99) are blanks.
bool is_blank(const char* text) {
  if (!NL.blank_reference) {
    NL.blank_reference = static_cast<char*>(Alloc_Block(nullptr, 100, 0));
    Check_Alloc_Or_Exit(NL.blank_reference);
    std::memset(NL.blank_reference, ' ', 99);
    NL.blank_reference[99] = '\0';
  }
  // With n = 0 the comparison is skipped, which also keeps a null text away from memcmp.
  size_t n = std::min<size_t>(std::strlen(text ? text : ""), 99);
  return n == 0 || !std::memcmp(text, NL.blank_reference, n);
}

// A note line as printed: the second formatting pass ("%%" -> "%").
std::string second_pass(const char* text) { return oli_unescape(text ? text : ""); }

// Opening a list again discards its lines. The style is left as it is; the column variants set
// theirs afterwards, when the table is sure to exist.
void open_list(int n) {
  create_tables();
  if (!valid(n)) return;
  NL.open[n] = 1;
  NL.lines[n] = 0;
  NL.blanks[n] = 0;
  NL.widths[n] = 0;
  NL.dropped[n] = 0;
}

// Draws the frame first, goes back to the stored position and prints the notes into it. The height
// must therefore be known beforehand from the counts.
void print_framed(FILE* stream, int n, double width, bool small) {
  if (!tables() || !valid(n) || !NL.open[n]) return;
  // Without a stream the list is still closed, as after a print.
  if (!stream) {
    NL.open[n] = 0;
    return;
  }
  const double h = small ? OLI_SMALL_LINE_CM : OLI_LINE_CM;
  // A cut list has its closing line besides its stored ones.
  const int c = NL.lines[n] + (NL.dropped[n] > 0 ? 1 : 0), b = NL.blanks[n];
  double f;
  switch (NL.styles[n]) {
    // In the column styles two or three texts share a row: six texts in two columns need 3 rows,
    // so the height is 3.8 x h plus 0.19 for each blank line.
    case 2: f = (c / 2 + 0.8) * h + 0.19 * b; break;
    case 3: f = (c / 3 + 0.8) * h + 0.19 * b; break;
    default: f = (c + 0.8) * h + 0.38 * b; break;
  }
  // A negative width asks for the list's own: 40 characters give 7.2 cm.
  if (width < 0) width = NL.widths[n] * 0.18;
  OLI_reserveSpaceCM(stream, f + 0.5);

  int slot = Oli_Store_Position(stream);  // reports a shortage on the debug output
  Oli_Graf_Open(stream, 0.0, 0.0, width, f, 1.0, 0.0, nullptr);
  Oli_Graf_Rectangle(0.0, 0.0, width, f);
  Fprintf_If_Open(stream, " -1\n");
  // A negative slot means that no position was stored, so there is none to go back to.
  if (slot >= 0) {
    Oli_Restore_Position(stream, slot);
    Oli_Free_Position(slot);
  }
  OLI_setYPositionCM(stream, 1, 0.19);
  double left = Oli_Left_Margin();
  Oli_Set_Left_Margin(stream, left + 0.3);
  // This call also closes the list. The type has no effect on lists in column style.
  Oli_Notes_Print(n, small ? 4 : 0, stream);
  Oli_Set_Left_Margin(stream, left);
}

}  // namespace

// ---- literature list ---------------------------------------------------------

namespace {

// Characters of a literature line: the lines are printed as they stand, and
// at this length every text of the proportional table font stays inside the
// 17 cm of the page (a line of 95 characters took 17.2 cm).
constexpr size_t LITERATURE_LINE = 84;

// "  [i] source" as lines of at most LITERATURE_LINE characters, broken at
// blanks (a word longer than a line is cut), the follow-on lines indented
// under the source.
void literature_lines(int number, const char* source, std::vector<std::string>& lines) {
  // For source 3 the head is "  [3] ", 6 characters, which leaves 78 for the text; the indent has
  // the same length, so the follow-on lines start under it.
  const std::string head = "  [" + std::to_string(number) + "] ";
  const std::string indent(head.size(), ' ');
  std::string rest = source ? source : "";
  std::string lead = head;
  while (lead.size() + rest.size() > LITERATURE_LINE) {
    // At least one character per line, so that the loop always gets ahead.
    const size_t room = LITERATURE_LINE > lead.size() ? LITERATURE_LINE - lead.size() : 1;
    // The blank may lie at position room itself, just behind the last character that fits, because
    // it is not printed.
    size_t cut = rest.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;
    lines.push_back(lead + rest.substr(0, cut));
    // The blanks at the break are dropped, so the next line starts with a word.
    const size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? "" : rest.substr(next);
    lead = indent;
  }
  lines.push_back(lead + rest);
}

}  // namespace

void Oli_Literature_Print(FILE* stream) {
  if (!stream || !Oli_Literature_Output() || Oli_Literature_Count() == 0) return;
  const int count = Oli_Literature_Count();
  std::vector<std::string> lines;
  // All lines are composed before anything is written: their number is needed for the space and
  // for the head of the table.
  for (int i = 1; i <= count; ++i) literature_lines(i, Oli_Literature_Source(i), lines);
  const int n = static_cast<int>(lines.size());
  // Three lines are added for the heading: 10 lines ask for 13 x 0.286 = 3.718 cm.
  OLI_reserveSpaceCM(stream, (n + 3) * 0.286);
  oli_out(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n");
  oli_out(stream, "0 0 -1 -1\n");
  oli_out(stream, "#END_OF_TEXT\n");
  // Negative: moves up, so that the sources follow closely under the heading.
  OLI_setYPositionCM(stream, 1, -0.8);
  // Holds for the table of sources only and must be set back to 0 after it, or it would apply to
  // later output.
  OLI_setConvertionFlags(stream, 1);
  oli_out(stream, "#SHOWTABLE\n 0 0 %d\n", n);
  for (const std::string& line : lines) oli_out(stream, "%s\n", line.c_str());
  oli_out(stream, "0 0 -1 -1\n");
  oli_out(stream, "#END_OF_TEXT\n");
  OLI_setConvertionFlags(stream, 0);
}

// ---- note lists ----------------------------------------------------------------------

void Oli_Notes_Open(int n) { open_list(n); }

// The positions replace those of any other list in column style that is still open. An invalid n
// changes them too, but opens nothing.
void Oli_Notes_Open_Two_Columns(int n, double w1, double w2) {
  NL.w1 = w1;
  NL.w2 = w2;
  open_list(n);
  if (valid(n)) NL.styles[n] = 2;
}

void Oli_Notes_Open_Three_Columns(int n, double w1, double w2, double w3) {
  NL.w1 = w1;
  NL.w2 = w2;
  NL.w3 = w3;
  open_list(n);
  if (valid(n)) NL.styles[n] = 3;
}

// 0 also before the first open and for an invalid n.
int Oli_Notes_Is_Open(int n) { return tables() && valid(n) ? NL.open[n] : 0; }

// Formats the text once, stores it and updates the counts and the width. Without an open list the
// call does nothing.
void Oli_Notes_Add(int n, const char* format, ...) {
  if (!tables() || !valid(n) || !NL.open[n]) return;
  const int slot = NL.lines[n] + NL.blanks[n];
  if (slot >= OLI_NOTE_LINES) {
    // The print says how many were left out; the message comes once.
    if (NL.dropped[n]++ == 0)
      Send_Fehler(-1, "Anmerkungsliste %d voll (%d Zeilen), weitere Zeilen nicht aufgenommen", n, OLI_NOTE_LINES);
    return;
  }
  va_list ap;
  va_start(ap, format);
  std::string line = oli_vformat(format ? format : "", ap);
  va_end(ap);
  char* stored = NL.text[n][slot];
  // A longer line is cut to the slot's size without a message.
  size_t len = std::min(line.size(), static_cast<size_t>(OLI_NOTE_LINE_SIZE - 1));
  std::memcpy(stored, line.data(), len);
  stored[len] = '\0';
  // The format is tested, not the result: "%s" with a blank text counts as a text line.
  if (is_blank(format)) {
    NL.blanks[n]++;
    return;
  }
  const int c = ++NL.lines[n];
  const int visible = MT_String_Length(stored);
  int& width = NL.widths[n];
  // Only the last column decides the width, and c counts texts without blank lines. In two columns
  // every second text is looked at: 12 characters at w2 = 50 give 62.
  switch (NL.styles[n]) {
    case 2:
      if (c % 2 == 0) width = std::max(width, static_cast<int>(visible + NL.w2));
      break;
    case 3:
      if (c % 3 == 0) width = std::max(width, static_cast<int>(visible + NL.w3));
      break;
    default:
      if (visible >= width) width = visible;
      break;
  }
}

const char* Oli_Notes_Line(int n, int i) {
  // The question marks replace a null pointer, so the result can be printed in any case. A valid
  // one points into the table and changes when the list is opened and filled anew.
  if (!tables() || !valid(n) || !NL.open[n] || i < 0 || i >= NL.lines[n] + NL.blanks[n]) return "?????";
  return NL.text[n][i];
}

// Does not ask whether the list is open: the count remains after printing, until the next open.
int Oli_Notes_Count(int n) { return valid(n) ? NL.lines[n] + NL.blanks[n] : 0; }
int Oli_Notes_Style(int n) { return tables() && valid(n) ? NL.styles[n] : 0; }
int Oli_Notes_Width(int n) { return valid(n) ? NL.widths[n] : 0; }

// Prints the list and closes it on every path, so a second call prints nothing until the list is
// opened again. type chooses the form of the lines, but only for lists without columns.
void Oli_Notes_Print(int n, int type, FILE* stream) {
  if (!tables() || !valid(n) || !NL.open[n]) return;
  if (!stream) {
    NL.open[n] = 0;
    return;
  }
  const int total = NL.lines[n] + NL.blanks[n];
  const int style = NL.styles[n];
  if (style == 2 || style == 3) {
    if (style == 2) Oli_Tab_Two_Columns(NL.w1, NL.w2);
    else Oli_Tab_Three_Columns(NL.w1, NL.w2, NL.w3);
    for (int i = 0; i < total; ++i) {
      const char* line = NL.text[n][i];
      // A blank line becomes additional space instead of a cell, so the texts after it keep their
      // columns.
      if (is_blank(line)) Oli_Add_Indent(0.19);
      else Oli_Tab_Printf(stream, "%s", second_pass(line).c_str());
    }
    Oli_Tab_End(stream);
    // The tabs have ended by now, so the closing line needs a table block of its own.
    if (NL.dropped[n] > 0) oli_out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n %s\n#END_OF_TEXT\n", cut_line(n).c_str());
    // Back to the plain style, otherwise a later Oli_Notes_Open of this list would still print in
    // columns.
    NL.styles[n] = 1;
    NL.open[n] = 0;
    return;
  }

  // Types up to 3 are lines of one table block, which is closed again at the end; type 4 writes
  // indented text blocks instead.
  const bool block = type <= 3;
  if (block) oli_out(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  for (int i = 0; i < total; ++i) {
    const char* line = NL.text[n][i];
    // A leading '+' marks the continuation of the note above; it is not printed, and types 1 to 3
    // then indent the line instead of marking it.
    const bool continuation = line[0] == '+';
    const char* body = continuation ? line + 1 : line;
    if (is_blank(body)) {
      oli_out(stream, " \n");
      continue;
    }
    const std::string text = second_pass(body);
    const char* t = text.c_str();
    switch (type <= 0 ? 0 : type) {
      case 0:
        oli_out(stream, " %s\n", t);
        break;
      case 1:
        if (continuation) oli_out(stream, "   %s\n", t);
        else oli_out(stream, " \xCE/o\xCEr %s\n", t);
        break;
      // The number is the slot index, starting at 0 and counting blank and continuation lines: a
      // note, its continuation and another note show 0 and 2.
      case 2:
        if (continuation) oli_out(stream, "    %s\n", t);
        else oli_out(stream, " %2d %s\n", i, t);
        break;
      case 3:
        if (continuation) oli_out(stream, "     %s !\n", t);
        else oli_out(stream, " >>> %s !\n", t);
        break;
      // Takes body, not t: Oli_Indented_Text makes the second formatting pass itself, and two
      // passes would turn "%%%%" into a single percent sign.
      case 4:
        if (!continuation) Oli_Indented_Text(stream, "%s", body);
        break;
      default:
        oli_out(stream, " %s\n", t);
        break;
    }
  }
  if (NL.dropped[n] > 0) {
    const std::string cut = cut_line(n);
    if (type == 4) Oli_Indented_Text(stream, "%s", cut.c_str());
    else oli_out(stream, " %s\n", cut.c_str());
  }
  if (block) oli_out(stream, "#END_OF_TEXT\n");
  NL.open[n] = 0;
}

void Oli_Notes_Print_At(FILE* stream, int n, double width) { print_framed(stream, n, width, false); }
void Oli_Notes_Print_At_Small(FILE* stream, int n, double width) { print_framed(stream, n, width, true); }

// Shows the current message channel as a framed list. It uses list 4, so whatever that list held
// is lost. The literal "\xCE" "b%s" has to stay split: b is a hexadecimal digit and would
// otherwise be read as part of the escape.
void Channel_To_Oli_Notes(FILE* stream) {
  Oli_Notes_Open(4);
  const Message_State* state = Get_Message_State();
  const int channel = state ? state->current_channel : 0;
  const int count = Channel_Line_Count(channel);
  for (int i = 0; i < count; ++i) {
    const char* line = Channel_Line(channel, i);
    if (!line) continue;
    std::string text(line);
    // The printer ends each note itself; a line break kept here would give a second one.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // The messages are final texts (a user's names among them): the note
    // lines' second formatting pass gives them back as they are.
    Oli_Notes_Add(4, "\xCE" "b%s", Oli_User_Text(text.c_str()).c_str());
  }
  // The negative width fits the frame to the longest message.
  Oli_Notes_Print_At(stream, 4, -1.0);
}

// ---- inline objects ----------------------------------------------------------------------

namespace {
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

void Oli_Inline_Line_At(FILE* stream, double a, double b, double c, double d) {
  if (!stream) return;
  // Only the last two values are held within 0..1; a and b are written as given.
  oli_out(stream, " \xCE{\xCEL 0 %f %f %f %f } ", a, b, clamp01(c), clamp01(d));
}

void Oli_Inline_Line(FILE* stream, double v) {
  if (!stream) return;
  v = clamp01(v);
  oli_out(stream, " \xCE{\xCEL 0 -1 -1 %f %f }", v, v);
}

void Oli_Inline_Double_Line(FILE* stream, double v) {
  if (!stream) return;
  v = clamp01(v);
  oli_out(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", v - 0.1, v - 0.1);
  oli_out(stream, " \xCE{\xCEL 0 -1 -1 %f %f } ", v + 0.1, v + 0.1);
}

namespace {
// Numbers from 65 on become 0, and the flag adds 3840: n = 5 with the flag gives 3845.
int band_code(int flag, int n) { return (n < 65 ? n : 0) + (flag ? 0xF00 : 0); }
}  // namespace

void Oli_Inline_Band(FILE* stream, int flag, int n, double a, double b, double c, double d) {
  if (!stream) return;
  c = clamp01(c);
  d = clamp01(d);
  // The smaller value is written first, so callers may give c and d in either order: 0.8 and 0.2
  // become 0.2 and 0.8.
  oli_out(stream, " \xCE{\xCER %d %f %f %f %f } ", band_code(flag, n), a, b, std::min(c, d), std::max(c, d));
}

void Oli_Inline_Band_Default(FILE* stream, int flag, int n) {
  if (!stream) return;
  oli_out(stream, " \xCE{\xCER %d -1 -1 -1 -1} ", band_code(flag, n));
}

void Oli_Notes_Reset_State() {
  // The tables are kept, not freed, and exist only after a first open; the counts below are plain
  // arrays and can be cleared in any case.
  if (NL.open)
    for (int i = 0; i < OLI_NOTE_LISTS; ++i) {
      NL.open[i] = 0;
      NL.styles[i] = 1;
    }
  for (int i = 0; i < OLI_NOTE_LISTS; ++i) NL.lines[i] = NL.blanks[i] = NL.widths[i] = NL.dropped[i] = 0;
  NL.w1 = 0.0;
  NL.w2 = 50.0;
  NL.w3 = -1.0;
}
