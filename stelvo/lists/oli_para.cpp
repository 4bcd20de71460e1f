// Paragraph writer: one current paragraph parameter set, written into the
// "#SHOWPARA" sequences of a list file. All output goes through the
// formatted-print entry of the desktop's stream table.
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_internal.h"
#include "stelvo/lists/oli_writer_state.h"

namespace {

// Size limit of one formatted print, end mark included: 999 bytes go through, 1000 or more are
// refused with -1 before anything reaches the stream.
constexpr int TEXT_BUFFER = 1000;

// The paragraphs' part of the writer's state.
Oli_Paragraph_Layer& W() { return Oli_Writer_State_Global().paragraph; }

// States: 0 nothing set up yet, 1 no text sequence open, 2 sequence open and at the start of a
// line, 3 sequence open in the middle of a line. The setters and write_text call this first, so
// the writer needs no explicit start.
void init_if_needed() {
  if (W().state != 0) return;
  W().current = Oli_Para_Defaults();
  W().written = Oli_Para_Defaults();
  W().tab_count = 0;
  W().change_counter = 0;
  W().written_counter = 0;
  W().state = 1;
}

// Exact comparison, doubles included. The tab positions live beside the parameter set and are not
// compared here, which is why write_text also looks at the change counter.
bool same_para(const Oli_Para& a, const Oli_Para& b) {
  return a.flags == b.flags && a.first_writer == b.first_writer && a.second_writer == b.second_writer &&
         a.font == b.font && a.space_before == b.space_before && a.further_length == b.further_length &&
         a.unit_1 == b.unit_1 && a.unit_2 == b.unit_2 && a.pair_first == b.pair_first &&
         a.pair_second == b.pair_second && a.unit_3 == b.unit_3 && a.unit_4 == b.unit_4 &&
         a.factor == b.factor && a.int_1 == b.int_1 && a.int_2 == b.int_2 && a.tab_writer == b.tab_writer &&
         a.user == b.user;
}

// The continuation bits shared by a paragraph change and the end of a sequence.
int continuation_bits(double space) {
  int f = 0;
  // Both the paragraph before and the one after must carry 0x80 for the link bit 0x100.
  if ((W().current.flags & 0x80) && (W().written.flags & 0x80)) f |= 0x100;
  // Oli_Force_Para puts 0x2000 into the written set, and from there it reaches the file.
  if (W().written.flags & 0x2000) f |= 0x2000;
  if (space != 0) f |= 0x1000;
  return f;
}

// The tab writer stays installed when the tabs are cleared, so the next paragraph writes an
// explicit list of 0 stops. The counter makes write_text see new positions although same_para
// finds both sets equal.
void tabs_changed() {
  W().current.tab_writer = Oli_Write_Tab_Stops;
  W().change_counter++;
}

}  // namespace

// ---- shared helpers -------------------------------------------------------------

int oli_out(FILE* stream, const char* format, ...) {
  // Returns 0 or -1, not a character count, so callers can test it directly as a failure.
  if (!stream) return -1;
  va_list ap;
  va_start(ap, format);
  char buffer[2048];
  int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
  va_end(ap);
  if (n < 0) return -1;
  // A text of 2048 bytes or more is formatted again into a string of the exact size. The argument
  // list is used up by the first pass and has to be started anew.
  if (n >= static_cast<int>(sizeof buffer)) {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(ap, format);
    std::vsnprintf(big.data(), big.size(), format, ap);
    va_end(ap);
    // The finished text goes out through "%s", so a percent sign in it is not taken as a format a
    // second time.
    return QMU_STDIO_FCT->fprintf(stream, "%s", big.c_str()) < 0 ? -1 : 0;
  }
  return QMU_STDIO_FCT->fprintf(stream, "%s", buffer) < 0 ? -1 : 0;
}

int oli_puts(FILE* stream, const std::string& text) {
  if (!stream) return -1;
  // An empty text counts as success and does not touch the stream.
  if (text.empty()) return 0;
  return QMU_STDIO_FCT->fprintf(stream, "%s", text.c_str()) < 0 ? -1 : 0;
}

std::string oli_vformat(const char* format, va_list ap) {
  if (!format) return {};
  va_list copy;
  // The first pass works on a copy, because the caller's list is still needed when the text does
  // not fit into the small buffer. Ending the caller's list stays with the caller.
  va_copy(copy, ap);
  char small[512];
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (n < static_cast<int>(sizeof small)) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, ap);
  big.resize(static_cast<size_t>(n));
  return big;
}

// Turns "%%" into "%" and keeps a single "%", reading pairs from the left: "%%%" becomes "%%". The
// result is never longer than the input.
std::string oli_unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return out;
}

// Counterpart of oli_unescape for texts that must survive that pass: "50%" becomes "50%%" and
// prints as "50%" again. Null gives an empty text.
std::string Oli_User_Text(const char* text) {
  std::string out;
  for (const char* p = text ? text : ""; *p; ++p) {
    out += *p;
    if (*p == '%') out += '%';
  }
  return out;
}

char* Oli_Unescape_Percent(char* text) {
  if (!text) return text;
  std::string s = oli_unescape(text);
  // Works in place because unescaping cannot lengthen the text; the extra byte copies the end
  // mark.
  std::memcpy(text, s.c_str(), s.size() + 1);
  return text;
}

int Oli_Format_Level() { return W().level; }
void Oli_Set_Format_Level(int l) { W().level = l; }

// ---- parameter sets ----------------------------------------------------------------

Oli_Para Oli_Para_Defaults() {
  // The value initialisation leaves the writer pointers null and the lengths 0, so a default set
  // writes just its flags and its font. The factor must be 1.0, since any other value adds a line
  // to the output.
  Oli_Para p{};
  p.flags = 0;
  p.font = 4;
  p.unit_1 = p.unit_2 = p.unit_3 = p.unit_4 = 2;
  p.factor = 1.0;
  return p;
}

// Bit 2 wins over bit 1: 3 gives 2, 1 gives 1, and 0 or 4 gives 4.
int Oli_Unit_Code(int code) { return (code & 2) ? 2 : (code & 1) ? 1 : 4; }

// Writes the flags and then the sections they announce. The sections do not follow the order of
// the bits: 0x200 comes last, after 0x800. A default set with space_before 0.5 gives "0x10", "4"
// and "2 0.5". Null stands for the default set.
int Oli_Write_Para(FILE* stream, const Oli_Para* para, int with_keyword) {
  if (!stream) return -1;
  Oli_Para d = Oli_Para_Defaults();
  const Oli_Para& p = para ? *para : d;
  // Bits that announce a section are worked out from the contents, so flags and lines cannot
  // disagree. Other bits of the caller pass unchanged.
  int flags = p.flags & ~(0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800);
  if (p.first_writer) flags |= 0x1;
  if (p.second_writer) flags |= 0x2;
  if (p.space_before != 0) flags |= 0x10;
  if (p.pair_first != 0 || p.pair_second != 0) flags |= 0x20;
  if (p.tab_writer) flags |= 0x40;
  if (p.int_1 != 0 || p.int_2 != 0) flags |= 0x200;
  if (p.factor != 1.0) flags |= 0x400;
  if (p.further_length != 0) flags |= 0x800;

  if (with_keyword && oli_out(stream, "\n#SHOWPARA\n")) return -1;
  if (oli_out(stream, "0x%x\n", static_cast<unsigned>(flags))) return -1;
  // The writer callbacks return nonzero for success, the opposite of oli_out.
  if (p.first_writer && !p.first_writer(stream, p.user)) return -1;
  if (p.second_writer && !p.second_writer(stream, p.user)) return -1;
  // The font has no flag bit and is written for every set.
  if (oli_out(stream, "%d\n", p.font)) return -1;
  if ((flags & 0x10) && oli_out(stream, "%d %.6g\n", Oli_Unit_Code(p.unit_1), p.space_before)) return -1;
  if ((flags & 0x20) && oli_out(stream, "%d %.6g %d %.6g\n", Oli_Unit_Code(p.unit_3), p.pair_first,
                                Oli_Unit_Code(p.unit_4), p.pair_second))
    return -1;
  if (p.tab_writer && !p.tab_writer(stream, p.user)) return -1;
  if ((flags & 0x400) && oli_out(stream, "%.6g\n", p.factor)) return -1;
  if ((flags & 0x800) && oli_out(stream, "%d %.6g\n", Oli_Unit_Code(p.unit_2), p.further_length)) return -1;
  if ((flags & 0x200) && oli_out(stream, "%d %d\n", p.int_1, p.int_2)) return -1;
  return 0;
}

int Oli_Write_Para_Block(FILE* stream, const Oli_Para* para) { return Oli_Write_Para(stream, para, 1); }

// Returns 1 for success, as the tab writer callbacks must. Without a units array the common unit
// holds for all stops; a negative n counts as 0.
int Oli_Write_Tab_List(FILE* stream, int unit, const int* units, const double* positions, int n) {
  if (!stream) return 0;
  if (n < 0) n = 0;
  if (oli_out(stream, "0x%x %d\n", 0u, n)) return 0;
  for (int i = 0; i < n; ++i) {
    int u = units ? units[i] : unit;
    if (oli_out(stream, "%d %.6g\n", Oli_Unit_Code(u), positions ? positions[i] : 0.0)) return 0;
  }
  return 1;
}

int Oli_Write_Tab_Distance(FILE* stream, int unit, double distance) {
  if (!stream) return 0;
  // The 2 marks the form with one repeated distance, where the list form writes 0 and a count.
  if (oli_out(stream, "0x%x\n", 2u)) return 0;
  if (oli_out(stream, "%d %.6g\n", Oli_Unit_Code(unit), distance)) return 0;
  return 1;
}

// Has the signature of a tab writer callback; the stops come from the writer's state, not from the
// user pointer. A negative count means one distance, kept in slot 0.
int Oli_Write_Tab_Stops(FILE* stream, void*) {
  if (W().tab_count < 0) return Oli_Write_Tab_Distance(stream, W().tab_unit[0], W().tab_pos[0]);
  return Oli_Write_Tab_List(stream, 0, W().tab_unit, W().tab_pos, W().tab_count);
}

// Bit 0x4 says that a parameter set follows. The set is written without the keyword, and its
// closing "-1" is left to the caller.
int Oli_Write_Continuation_Para(FILE* stream, const Oli_Continuation* cont, const Oli_Para* para) {
  if (!stream) return -1;
  if (!cont) {
    if (oli_out(stream, "0x%x\n", 0x4u)) return -1;
  } else {
    unsigned f = static_cast<unsigned>(cont->flags) | 0x4u;
    // Bit 0x1000 follows the space alone, whatever the caller set, because it announces the line
    // with the space.
    if (cont->space != 0) f |= 0x1000u;
    else f &= ~0x1000u;
    if (oli_out(stream, "0x%x\n", f)) return -1;
    if (cont->space != 0 && oli_out(stream, "%d %.6g\n", Oli_Unit_Code(cont->unit), cont->space)) return -1;
  }
  return Oli_Write_Para(stream, para, 0);
}

int Oli_Write_Continuation_End(FILE* stream, const Oli_Continuation* cont) {
  if (!stream) return -1;
  // Without 0x4 no parameter set follows, so the closing -1 comes directly after the optional
  // space.
  unsigned f = cont ? static_cast<unsigned>(cont->flags) & ~0x4u : 0u;
  if (cont && cont->space != 0) f |= 0x1000u;
  else f &= ~0x1000u;
  if (oli_out(stream, "0x%x\n", f)) return -1;
  if (cont && cont->space != 0 && oli_out(stream, "%d %.6g\n", Oli_Unit_Code(cont->unit), cont->space))
    return -1;
  return oli_out(stream, "%d\n", -1);
}

int Oli_Write_Para_End_Mark(FILE* stream) { return oli_out(stream, "-1\n"); }
int Oli_Write_End_Of_Text(FILE* stream) { return oli_out(stream, "#END_OF_TEXT\n"); }

// ---- the state machine ---------------------------------------------------------------

namespace {

// Brings the paragraph in the file up to date before the text. The first text opens the sequence
// with the keyword; later texts write a paragraph change only if the current set or the tabs
// differ from what was last written. A failed write returns at once and leaves the state as far as
// it got.
int write_text(FILE* stream, const std::string& text) {
  if (!stream) return -1;
  init_if_needed();
  if (W().state == 1) {
    if (Oli_Write_Para(stream, &W().current, 1)) return -1;
    if (oli_out(stream, "-1\n")) return -1;
    W().state = 2;
    // The space counts for one paragraph. It is cleared before the set is stored as written,
    // otherwise the next text would find a difference and start another paragraph.
    W().current.space_before = 0;
    W().change_counter = 0;
    W().written_counter = 0;
    W().written = W().current;
  } else if (W().state == 2 || W().state == 3) {
    // The counters catch what the comparison misses: new tab positions and a reset to equal
    // values.
    if (!same_para(W().written, W().current) || W().change_counter != W().written_counter) {
      // An unfinished line is ended first, so that the end mark stands on a line of its own.
      if (W().state == 3) {
        if (oli_out(stream, "\n")) return -1;
        W().state = 2;
      }
      // Within a sequence the space goes into the continuation line, so it is taken out of the set
      // before that is written. A space of 1.5 gives flags 0x1004 and the line "2 1.5".
      double space = W().current.space_before;
      W().current.space_before = 0;
      if (oli_out(stream, "#END_OF_TEXT\n")) return -1;
      int f = 0x4 | continuation_bits(space);
      if (oli_out(stream, "0x%x\n", static_cast<unsigned>(f))) return -1;
      if ((f & 0x1000) && oli_out(stream, "%d %.6g\n", 2, space)) return -1;
      if (Oli_Write_Para(stream, &W().current, 0)) return -1;
      if (oli_out(stream, "-1\n")) return -1;
      W().written = W().current;
      W().written_counter = W().change_counter;
    }
  } else {
    return -1;
  }

  // The text, line by line: a blank opens every printed line.
  size_t start = 0;
  // "a\nb" is written as " a", a line end and " b" and leaves state 3; "a\n" leaves state 2.
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string piece = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (W().state != 3) {
      if (oli_out(stream, " ")) return -1;
      // State 3 outlives the call, so the next print goes on in the same line without another
      // blank.
      W().state = 3;
    }
    if (oli_puts(stream, piece)) return -1;
    if (nl == std::string::npos) break;
    if (oli_out(stream, "\n")) return -1;
    W().state = 2;
    start = nl + 1;
  }
  return 0;
}

}  // namespace

int oli_write_formatted(FILE* stream, const std::string& text) {
  if (!stream) return -1;
  if (text.size() >= TEXT_BUFFER) return -1;
  return write_text(stream, text);
}

int Oli_Printf(FILE* stream, const char* format, ...) {
  if (!stream || !format) return -1;
  va_list ap;
  va_start(ap, format);
  char buffer[TEXT_BUFFER];
  int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
  va_end(ap);
  // A text that would be cut is refused whole instead of printed in part.
  if (n < 0 || n >= TEXT_BUFFER) return -1;
  return write_text(stream, std::string(buffer, static_cast<size_t>(n)));
}

int Oli_Print_Text(FILE* stream, const char* text) {
  if (!stream || !text) return -1;
  // The text is no format: only "%%" is reduced, other percent signs print as they are.
  return oli_write_formatted(stream, oli_unescape(text));
}

// Closes the open sequence and returns to the defaults, so the next text begins a new one with the
// keyword. With no sequence open it writes nothing and returns -1, but still resets.
int Oli_End_Text(FILE* stream) {
  int result = 0;
  if (W().state == 0) {
    W().written = Oli_Para_Defaults();
    W().written_counter = 0;
    W().change_counter = 1;
    result = -1;
  } else if ((W().state == 2 || W().state == 3) && stream) {
    // The loop runs once; a failed write leaves it by break, so that the reset below happens in
    // either case.
    do {
      if (W().state == 3 && oli_out(stream, "\n")) { result = -1; break; }
      // A space added after the last text is not lost: it goes out with the end of the sequence.
      double space = W().current.space_before;
      if (oli_out(stream, "#END_OF_TEXT\n")) { result = -1; break; }
      int f = continuation_bits(space);
      if (oli_out(stream, "0x%x\n", static_cast<unsigned>(f))) { result = -1; break; }
      if ((f & 0x1000) && oli_out(stream, "%d %.6g\n", 2, space)) { result = -1; break; }
      if (oli_out(stream, "%d\n", -1)) { result = -1; break; }
    } while (false);
    W().change_counter++;
  } else {
    W().change_counter++;
    result = -1;
  }
  W().current = Oli_Para_Defaults();
  W().tab_count = 0;
  W().state = 1;
  return result;
}

// Returns to the defaults inside an open sequence, dropping tabs and any space not yet written.
// The counter makes the next text start a paragraph even if nothing differs.
void Oli_Reset_Para() {
  init_if_needed();
  W().current = Oli_Para_Defaults();
  W().tab_count = 0;
  W().change_counter++;
}

void Oli_Force_Para() {
  init_if_needed();
  // The bit goes into the written set, not the current one. The two then differ, so the next text
  // in an open sequence starts a paragraph; storing the new set as written removes the bit again.
  W().written.flags |= 0x2000;
}

// Like the other setters this only stores the value; write_text notices the difference at the next
// text. Setting a value and setting it back before that leaves no trace in the file.
void Oli_Set_Font(int font) {
  init_if_needed();
  W().current.font = font;
}
int Oli_Get_Font() {
  init_if_needed();
  return W().current.font;
}
void Oli_Add_Indent(double cm) {
  init_if_needed();
  // Adds up until a paragraph uses it: 0.5 and then 0.25 give 0.75.
  W().current.space_before += cm;
}
void Oli_Set_Para_Extra(double length) {
  init_if_needed();
  W().current.further_length = length;
}
double Oli_Get_Para_Extra() {
  init_if_needed();
  return W().current.further_length;
}
void Oli_Set_Para_Factor(double factor) {
  init_if_needed();
  W().current.factor = factor;
}
double Oli_Get_Para_Factor() {
  init_if_needed();
  return W().current.factor;
}
void Oli_Set_Para_Pair_1(double length) {
  init_if_needed();
  W().current.pair_first = length;
}
double Oli_Get_Para_Pair_1() {
  init_if_needed();
  return W().current.pair_first;
}
void Oli_Set_Para_Pair_2(double length) {
  init_if_needed();
  W().current.pair_second = length;
}
double Oli_Get_Para_Pair_2() {
  init_if_needed();
  return W().current.pair_second;
}
void Oli_Set_Para_Flags(int flags) {
  init_if_needed();
  // Only these three bits are the caller's. The others are either worked out when the set is
  // written or set by Oli_Force_Para.
  constexpr int mask = 0x8 | 0x80 | 0x100;
  W().current.flags = (W().current.flags & ~mask) | (flags & mask);
}

// Copies the stops, so the caller's arrays may go afterwards; stops beyond OLI_PARAGRAPH_TABS are
// dropped. Each call with stops counts as a change, even with the same positions. No stops or null
// positions clear the tabs.
void Oli_Set_Tabs(int unit, const int* units, const double* positions, int n) {
  init_if_needed();
  if (n > 0 && positions) {
    int m = n < OLI_PARAGRAPH_TABS ? n : OLI_PARAGRAPH_TABS;
    for (int i = 0; i < m; ++i) {
      W().tab_pos[i] = positions[i];
      W().tab_unit[i] = units ? units[i] : unit;
    }
    W().tab_count = m;
    tabs_changed();
  } else if (W().tab_count != 0) {
    W().tab_count = 0;
    tabs_changed();
  }
}

void Oli_Set_Tab(int unit, double distance) {
  init_if_needed();
  if (distance > 0) {
    // -1 marks the distance form for Oli_Write_Tab_Stops.
    W().tab_count = -1;
    W().tab_pos[0] = distance;
    W().tab_unit[0] = unit;
    tabs_changed();
  } else if (W().tab_count != 0) {
    W().tab_count = 0;
    tabs_changed();
  }
}

void Oli_Clear_Tabs() {
  init_if_needed();
  // Clearing tabs that are not set is no change, so it starts no new paragraph.
  if (W().tab_count != 0) {
    W().tab_count = 0;
    tabs_changed();
  }
}

// ---- small services ----------------------------------------------------------------

const char* Oli_Less_Sign(float a, float b) {
  if (a < b) return "<";
  // Compares exactly, without a tolerance; callers that want printed equality must round first.
  if (a == b) return "\xF3";
  return ">";
}

const char* Oli_Greater_Sign(float a, float b) {
  if (a > b) return ">";
  if (a == b) return "\xF2";
  return "<";
}

const char* Oli_Format_Static(const char* format, ...) {
  // One buffer serves all calls: use or copy a result before the next call, and do not put two
  // calls into one print. Longer texts are cut to 99 characters.
  static char buffer[100];
  buffer[0] = '\0';
  if (!format) return buffer;
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
  va_end(ap);
  if (n < 0) buffer[0] = '\0';
  return buffer;
}

int Fpe_Reset_Hook() { return 0; }
