// Layout directives of list files, their reader, and the printed length of texts.
#include "platform/listfile/oli_layout.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Set by put_line and read only by the OLI_setConvertionFlags form without a stream. The pointer
// is borrowed, so the file must still be open when that form is called.
FILE* g_last_stream = nullptr;

// Takes the line without its line end. The stream is remembered before the write, so it counts as
// the last one even when the write fails.
int put_line(FILE* stream, const std::string& line) {
  if (!stream) return 0;
  g_last_stream = stream;
  if (std::fputs(line.c_str(), stream) == EOF) return 0;
  if (std::fputc('\n', stream) == EOF) return 0;
  return 1;
}

std::string num(double v) {
  char buf[64];
  // The reader's real() refuses inf and nan and would drop the whole directive, so such a value
  // goes out as 0.
  if (!std::isfinite(v)) v = 0;
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

std::string hex(unsigned v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%x", v);
  return buf;
}

}  // namespace

int OLI_setLayout(FILE* s, int layout) { return put_line(s, "#ZLAYOUT " + std::to_string(layout)); }
int OLI_setFlags(FILE* s, unsigned flags) { return put_line(s, "#ZFLAGS " + hex(flags)); }
int OLI_setYPositionCM(FILE* s, int mode, double cm) {
  return put_line(s, "#ZYPOS " + std::to_string(mode) + " " + num(cm));
}
int OLI_setMarginsCM(FILE* s, int mode, double l, double r) {
  return put_line(s, "#ZMARGINS " + std::to_string(mode) + " " + num(l) + " " + num(r));
}
int OLI_setMarginsChar(FILE* s, int mode, int l, int r) {
  return put_line(s, "#ZMARGINSCHAR " + std::to_string(mode) + " " + std::to_string(l) + " " +
                         std::to_string(r));
}
int OLI_pushMargins(FILE* s) { return put_line(s, "#ZPUSHMARGINS"); }
int OLI_popMargins(FILE* s, unsigned flags) { return put_line(s, "#ZPOPMARGINS " + hex(flags)); }
int OLI_resetMaxMargin(FILE* s) { return put_line(s, "#ZRESETMAXMARGIN"); }
int OLI_reserveSpaceCM(FILE* s, double cm) { return put_line(s, "#ZRESERVE " + num(cm)); }
int OLI_storeYPosition(FILE* s, int slot) { return put_line(s, "#ZSTOREY " + std::to_string(slot)); }
int OLI_restoreYPosition(FILE* s, int slot) {
  return put_line(s, "#ZRESTOREY " + std::to_string(slot));
}
// A directive is exactly one line: a break inside the text would end it early and leave the rest
// as ordinary list text. Each break byte gives one blank, so "\r\n" becomes two.
int OLI_setBookmark(FILE* s, int id, const char* text) {
  std::string line = "#ZBOOKMARK " + std::to_string(id);
  if (text && *text) {
    line += ' ';
    for (const char* p = text; *p; ++p) line += (*p == '\n' || *p == '\r') ? ' ' : *p;
  }
  return put_line(s, line);
}
int OLI_setConvertionFlags(FILE* s, int flags) {
  return put_line(s, "#ZCONVERT " + std::to_string(flags));
}
int OLI_setConvertionFlags(int flags) {
  return g_last_stream ? OLI_setConvertionFlags(g_last_stream, flags) : 0;
}

// ---- Reader -------------------------------------------------------------------

namespace {

// Reads arguments from left to right out of a string it does not own, which must outlive it
// unchanged. A token that fails to parse is already consumed, so a caller cannot retry it as
// another type.
struct Cursor {
  const char* p;
  bool at_end() const { return *p == 0; }
  // One blank-separated token; false when none is left.
  bool token(std::string& out) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return false;
    const char* b = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    out.assign(b, p);
    return true;
  }
  bool integer(long long& v) {
    std::string t;
    if (!token(t)) return false;
    char* end = nullptr;
    // strtoll and strtoull set errno on overflow but do not clear it on success, so an old error
    // would otherwise reject a good number.
    errno = 0;
    // Only the prefix selects base 16: "0x280" gives 640, while "010" is decimal 10. A bare "0x"
    // goes the decimal way, stops at the x and fails.
    bool hexa = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    long long r = hexa ? static_cast<long long>(std::strtoull(t.c_str(), &end, 16))
                       : std::strtoll(t.c_str(), &end, 10);
    // The token must be used up entirely, so "12a" fails; v keeps its former value then.
    if (errno || !end || *end) return false;
    v = r;
    return true;
  }
  bool real(double& v) {
    std::string t;
    if (!token(t)) return false;
    char* end = nullptr;
    double r = std::strtod(t.c_str(), &end);
    // The finite test covers overflow as well as the words "inf" and "nan", which strtod accepts.
    if (!end || *end || !std::isfinite(r)) return false;
    v = r;
    return true;
  }
  bool rest_empty() {
    while (*p == ' ' || *p == '\t') ++p;
    return *p == 0;
  }
};

}  // namespace

bool OLI_isLayoutDirective(const char* line) {
  // The tests run left to right and stop at the first mismatch, so a line shorter than three
  // characters is not read past its terminator.
  return line && line[0] == '#' && line[1] == 'Z' && line[2] >= 'A' && line[2] <= 'Z';
}

bool OLI_readDirective(const char* line_in, OliLayoutDirective& out) {
  out = OliLayoutDirective{};
  if (!OLI_isLayoutDirective(line_in)) return false;
  std::string line(line_in);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  size_t key_end = line.find(' ');
  // For "#ZYPOS 1 0.4" the blank is at index 6, which gives the key "ZYPOS" and the arguments "1
  // 0.4".
  std::string key = line.substr(1, key_end == std::string::npos ? std::string::npos : key_end - 1);
  std::string args = key_end == std::string::npos ? std::string() : line.substr(key_end + 1);
  Cursor c{args.c_str()};
  // Filled apart from out, so that a line failing at its second argument does not hand back the
  // first one.
  OliLayoutDirective d;
  bool ok = false;
  if (key == "ZLAYOUT") {
    d.kind = OliDirective::Layout;
    ok = c.integer(d.i0) && c.rest_empty();
  } else if (key == "ZFLAGS") {
    d.kind = OliDirective::Flags;
    ok = c.integer(d.i0) && c.rest_empty();
  } else if (key == "ZYPOS") {
    d.kind = OliDirective::YPosition;
    ok = c.integer(d.i0) && c.real(d.d0) && c.rest_empty();
  } else if (key == "ZMARGINS") {
    d.kind = OliDirective::MarginsCM;
    ok = c.integer(d.i0) && c.real(d.d0) && c.real(d.d1) && c.rest_empty();
  } else if (key == "ZMARGINSCHAR") {
    d.kind = OliDirective::MarginsChar;
    ok = c.integer(d.i0) && c.integer(d.i1) && c.integer(d.i2) && c.rest_empty();
  } else if (key == "ZPUSHMARGINS") {
    d.kind = OliDirective::PushMargins;
    ok = c.rest_empty();
  } else if (key == "ZPOPMARGINS") {
    d.kind = OliDirective::PopMargins;
    // The flag word is optional here: without it i0 stays 0.
    ok = (c.rest_empty() || c.integer(d.i0)) && c.rest_empty();
  } else if (key == "ZRESETMAXMARGIN") {
    d.kind = OliDirective::ResetMaxMargin;
    ok = c.rest_empty();
  } else if (key == "ZRESERVE") {
    d.kind = OliDirective::Reserve;
    ok = c.real(d.d0) && c.rest_empty();
  } else if (key == "ZSTOREY" || key == "ZRESTOREY") {
    d.kind = key == "ZSTOREY" ? OliDirective::StoreY : OliDirective::RestoreY;
    ok = c.integer(d.i0) && c.rest_empty();
  } else if (key == "ZBOOKMARK") {
    d.kind = OliDirective::Bookmark;
    // The id, then after exactly one blank the text verbatim.
    size_t sp = args.find(' ');
    // Split by hand because token() would swallow leading blanks of the text. "16 1 Text" gives id
    // 16 and text "1 Text"; without a blank the whole rest is the id.
    std::string id = args.substr(0, sp);
    Cursor ci{id.c_str()};
    ok = !id.empty() && ci.integer(d.i0) && ci.rest_empty();
    if (ok && sp != std::string::npos) d.text = args.substr(sp + 1);
  } else if (key == "ZCONVERT") {
    d.kind = OliDirective::Convertion;
    ok = c.integer(d.i0) && c.rest_empty();
  }
  // An unknown keyword ends here too, since no branch has set ok.
  if (!ok) return false;
  out = d;
  return true;
}

std::vector<OliLayoutDirective> OLI_readDirectives(FILE* stream) {
  std::vector<OliLayoutDirective> result;
  if (!stream) return result;
  std::string line;
  bool at_line_start = true;
  bool candidate = false;
  int ch;
  auto finish = [&]() {
    if (candidate) {
      OliLayoutDirective d;
      if (OLI_readDirective(line.c_str(), d)) result.push_back(std::move(d));
    }
    line.clear();
    candidate = false;
    at_line_start = true;
  };
  // Only lines that begin with "#Z" are kept in memory; others are skipped
  // byte by byte, so a long text line costs nothing.
  while ((ch = std::fgetc(stream)) != EOF) {
    if (ch == '\n') {
      finish();
      continue;
    }
    if (at_line_start) {
      at_line_start = false;
      candidate = (ch == '#');
    }
    if (candidate) {
      // With one character stored, ch is the second of the line; anything but Z rules the line
      // out.
      if (line.size() == 1 && ch != 'Z') candidate = false;
      // A longer line is dropped whole, not cut, so no shortened bookmark text comes out.
      if (line.size() > 4096) candidate = false;  // no directive is that long
      if (candidate) line += static_cast<char>(ch);
    }
  }
  // Handles a last line that has no line end.
  if (!at_line_start) finish();
  return result;
}

// Only YPosition and RestoreY change the returned position; the other kinds change the state or
// nothing.
double OliLayoutState::apply(const OliLayoutDirective& d, double y, double char_width_cm) {
  switch (d.kind) {
    case OliDirective::Layout: layout = static_cast<int>(d.i0); break;
    case OliDirective::Flags: flags = static_cast<unsigned>(d.i0); break;
    case OliDirective::YPosition:
      if (d.i0 == 1) y += d.d0;
      // A move up stops at the top of the page: y 3 with d0 -4 gives 0.
      if (y < 0) y = 0;
      break;
    case OliDirective::MarginsCM:
      left_cm = d.d0;
      right_cm = d.d1;
      break;
    case OliDirective::MarginsChar:
      // With the default character width of 0.2 cm, 4 characters become 0.8 cm.
      left_cm = static_cast<double>(d.i1) * char_width_cm;
      right_cm = static_cast<double>(d.i2) * char_width_cm;
      break;
    case OliDirective::PushMargins:
      if (margin_stack.size() < 64) margin_stack.emplace_back(left_cm, right_cm);
      break;
    case OliDirective::PopMargins:
      // A pop without a matching push leaves the margins as they are.
      if (!margin_stack.empty()) {
        left_cm = margin_stack.back().first;
        right_cm = margin_stack.back().second;
        margin_stack.pop_back();
      }
      break;
    case OliDirective::ResetMaxMargin:
      left_cm = right_cm = 0;
      break;
    case OliDirective::StoreY:
      // The slot number comes from the file, so it is checked before it indexes the arrays of ten.
      if (d.i0 >= 0 && d.i0 < 10) {
        slot_used[d.i0] = true;
        slot_y[d.i0] = y;
      }
      break;
    case OliDirective::RestoreY:
      // slot_used tells a slot that was never stored from one stored at 0; the former leaves y
      // alone.
      if (d.i0 >= 0 && d.i0 < 10 && slot_used[d.i0]) y = slot_y[d.i0];
      break;
    case OliDirective::Bookmark:
      if (d.i0 == 16) ++bookmark_depth;
      // The depth stays at 0 when more 17s than 16s arrive.
      if (d.i0 == 17 && bookmark_depth > 0) --bookmark_depth;
      break;
    case OliDirective::Convertion: convertion = static_cast<int>(d.i0); break;
    case OliDirective::Reserve:
    case OliDirective::None: break;
  }
  return y;
}

// ---- Texts ----------------------------------------------------------------------

namespace {
constexpr unsigned char kEscape = 0xCE;

// Length of the escape or inline object at p (p[0] is 0xCE).
size_t escape_length(const unsigned char* p) {
  // An escape byte at the very end has length 1, so the callers land on the terminator and not
  // behind it.
  if (p[1] == 0) return 1;
  if (p[1] == '{') {
    size_t n = 2;
    while (p[n] && p[n] != '}' && p[n] != '\n') ++n;
    // The closing brace belongs to the object, a line end does not: after an unclosed object the
    // text goes on at the line end.
    if (p[n] == '}') ++n;
    return n;
  }
  return 2;
}
}  // namespace

int MT_String_Length(const char* text) {
  if (!text) return 0;
  int n = 0;
  // Unsigned bytes are needed: where char is signed, 0xCE would be negative and not equal kEscape.
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (*p == kEscape) {
      p += escape_length(p);
    } else {
      ++n;
      ++p;
    }
  }
  return n;
}

char* Remove_OLI_Escapes(char* text) {
  if (!text) return text;
  auto* p = reinterpret_cast<unsigned char*>(text);
  // out never runs ahead of p, so the text can be packed in its own writable buffer. Its new
  // length equals what MT_String_Length gave before.
  auto* out = p;
  while (*p) {
    if (*p == kEscape) {
      p += escape_length(p);
    } else {
      *out++ = *p++;
    }
  }
  *out = 0;
  return text;
}
