// Reading OLI list files into the document of the list viewer.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/fonts/code_page.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/paths.h"
#include "platform/widgets/line_reader.h"
#include "platform/widgets/oli_contour.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/oli_xyplot.h"
#include "platform/widgets/xyplot.h"

namespace oliview {
namespace {

constexpr size_t kMaxFileBytes = 64u << 20;
constexpr size_t kMaxLineBytes = 64u << 10;
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxFiles = 256;
constexpr int kMaxRecordNumbers = 20002;  // a polygon of 10000 corners
constexpr size_t kMaxSymbolBytes = 1u << 20;
constexpr int kMaxTabs = 100;
constexpr double kMaxLength = 1e6;        // any length or coordinate, in its units
constexpr size_t kMaxLines = 2000000;     // lines of a list with all its includes
constexpr size_t kMaxListBytes = 64u << 20;  // bytes of a list with all its includes
constexpr int kRulerFlag = 0x40;          // "#SETFLAGS": the graphic after it has a ruler

// Tab stops of unit code 2 are what the writers' tab lines, legends and
// notes use; their callers measure them in characters ("widest symbol + 1",
// 50 for a note column), so they count in character widths here. The other
// codes are centimetres.
double tab_length_cm(double unit, double value) {
  return static_cast<long long>(unit) == 2 ? value * kCharCm : value;
}

using Lines = std::vector<std::string>;

// Splits a file's bytes into lines without their "\n" or "\r\n"; long lines
// are cut, and at most max_lines are taken (`cut` tells whether more were there).
Lines split_lines(const std::string& bytes, size_t max_lines = kMaxLines, bool* cut = nullptr) {
  Lines out;
  size_t pos = 0;
  if (cut) *cut = false;
  while (pos < bytes.size()) {
    if (out.size() >= max_lines) {
      if (cut) *cut = true;
      break;
    }
    size_t nl = bytes.find('\n', pos);
    size_t end = nl == std::string::npos ? bytes.size() : nl;
    size_t len = end - pos;
    if (len > 0 && bytes[end - 1] == '\r') --len;
    out.push_back(bytes.substr(pos, std::min(len, kMaxLineBytes)));
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return out;
}

// How reading a file went.
enum class Read_Result { Ok, Missing, Not_A_File, Too_Big };

// The whole file, at most `limit` bytes (Too_Big: the first `limit` bytes are
// in out). Only regular files are read: a FIFO or a device named in a list
// would block the viewer or never end.
Read_Result read_bytes(const std::string& path, std::string& out, size_t limit) {
  out.clear();
  const std::string mapped = rt::map_path(path);
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  int fd = ::open(mapped.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Read_Result::Missing;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Read_Result::Not_A_File;
  }
  char buf[65536];
  Read_Result result = Read_Result::Ok;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = Read_Result::Missing;
      break;
    }
    if (n == 0) break;
    size_t take = std::min(static_cast<size_t>(n), limit - std::min(limit, out.size()));
    out.append(buf, take);
    if (take < static_cast<size_t>(n)) {
      result = Read_Result::Too_Big;
      break;
    }
  }
  ::close(fd);
  return result;
}

// A symbol name that stays inside the symbol directory: "%FONT%" and the
// separator after it, then a relative name without "..", a drive or a root.
bool symbol_name_inside(const std::string& text, std::string& rest) {
  rest = text;
  if (rest.size() >= 6 && strncasecmp(rest.c_str(), "%FONT%", 6) == 0) {
    rest.erase(0, 6);
    if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.erase(0, 1);
  }
  if (rest.empty() || rest[0] == '\\' || rest[0] == '/') return false;
  if (rest.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find_first_of("\\/", start);
    if (end == std::string::npos) end = rest.size();
    if (rest.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A line that opens a block or is a directive: "#" and an upper-case letter.
bool is_directive(const std::string& line) {
  return line.size() >= 2 && line[0] == '#' && line[1] >= 'A' && line[1] <= 'Z';
}

std::string keyword_of(const std::string& line) {
  size_t e = 1;
  while (e < line.size() && ((line[e] >= 'A' && line[e] <= 'Z') || line[e] == '_')) ++e;
  return line.substr(1, e - 1);
}

// A text line of a block: without its leading blank.
std::string text_of(const std::string& line) { return !line.empty() && line[0] == ' ' ? line.substr(1) : line; }

bool finite_bounded(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxLength; }

// The numbers of a line; false when a token is no number.
bool numbers(const std::string& line, std::vector<double>& out) {
  out.clear();
  for (const auto& t : grft::split_numbers(line)) {
    double v;
    long long i;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
      if (!grft::parse_int(t, i)) return false;
      v = static_cast<double>(i);
    } else if (!grft::parse_real(t, v)) {
      return false;
    }
    if (!finite_bounded(v)) return false;
    out.push_back(v);
  }
  return true;
}

bool ints(const std::string& line, std::vector<long long>& out) {
  out.clear();
  for (const auto& t : grft::split_numbers(line)) {
    long long v;
    if (!grft::parse_int(t, v)) return false;
    out.push_back(v);
  }
  return true;
}

Block notice(const std::string& text) {
  Block b;
  b.kind = BlockKind::Notice;
  b.lines.push_back(text);
  return b;
}

struct ParaParams {
  unsigned flags = 0;
  int font = 4;
  double space_before = 0;
  std::vector<double> tabs;
};

std::string symbol_dir() {
  const char* s = std::getenv("ZK_OLI_SYMBOLS");
  if (s && *s) return s;
  const char* p = CurOb_Programpath();
  return rt::join(p ? p : ".", "symbols");
}

constexpr const char* kPageHeadKey = "#ZPAGEHEAD";
constexpr size_t kPageHeadMax = 400;  // a page head's characters, before and after its fields
// The head the program's list header gives: what stands in for one that
// gives none, or lacks a field.
constexpr const char* kBuiltInPageHead = " Projekt %PROJEKT%|Position %POSITION%|%DATUM%";
constexpr const char* kPageHeadFields[] = {"%PROJEKT%", "%POSITION%", "%DATUM%"};
// The plain page frame: what stands in for a page mask that draws nothing.
constexpr const char* kBuiltInMask =
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-2\n0.0 21.0 0.0 29.7\n 51 110 110 110\n 1 1.6 1.6 19.4 1.6\n"
    " 1 19.4 1.6 19.4 28.1\n 1 19.4 28.1 1.6 28.1\n 1 1.6 28.1 1.6 1.6\n-1\n";

// Whether a record of a page mask is one a page frame is drawn with: a line
// or a filled box inside the window, a text at a point in it, a pen or a
// colour with its count of numbers. Any other record of a mask is a changed
// byte, which would leave a side of the frame out.
bool mask_record_ok(const GrRecord& r, const Graphic& g) {
  const std::vector<double>& v = r.v;
  const auto inside = [&] {
    for (size_t k = 0; k + 1 < v.size(); k += 2)
      if (v[k] < std::min(g.x0, g.x1) || v[k] > std::max(g.x0, g.x1) || v[k + 1] < std::min(g.y0, g.y1) ||
          v[k + 1] > std::max(g.y0, g.y1))
        return false;
    return true;
  };
  switch (r.code) {
    case 1: case 24: return v.size() == 4 && inside();
    case 2: case 3: return v.size() == 2 && inside();
    case 4: case 6: case 12: case 13: case 14: case 38: case 44: return v.size() == 1;
    case 30: case 31: return v.empty();
    case 50: case 51:
      return v.size() == 3 && std::all_of(v.begin(), v.end(), [](double c) { return c >= 0 && c <= 255; });
    default: return false;
  }
}

// Whether an include names a program's list header "%EXEC%\<program>\HEADER.OLI".
bool is_list_header(const std::string& name) {
  constexpr const char* tail = "\\HEADER.OLI";
  const size_t n = std::strlen(tail);
  return name.size() > n + 6 && strncasecmp(name.c_str(), "%EXEC%", 6) == 0 &&
         strcasecmp(name.c_str() + name.size() - n, tail) == 0;
}

// The date of today as the page head gives it ("16.12.2026").
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  char text[40];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return text;
}

// The reader of one document: files, include stack and the blocks.
class Reader {
 public:
  Reader(Document& doc, const std::string& prefix, const std::vector<std::string>* left_out = nullptr)
      : doc_(doc), prefix_(prefix), left_out_(left_out) {}

  // A page head's text with its fields filled in: %PROJEKT% the folder of
  // the project (the prefix's directory), %POSITION% the object's name (the
  // prefix's last part), both as the list's code page shows the file
  // system's names, %DATUM% today's date.
  std::string page_head(std::string text) const {
    std::string base = prefix_;
    while (!base.empty() && (base.back() == '/' || base.back() == '\\')) base.pop_back();
    const rt::CodePage cp = zw::runtime_code_page();
    const std::string fields[][2] = {{"%PROJEKT%", rt::shown_name(cp, rt::base_of(rt::dir_of(base)))},
                                     {"%POSITION%", rt::shown_name(cp, rt::base_of(base))},
                                     {"%DATUM%", today()}};
    const size_t start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start, kPageHeadMax);
    for (const auto& f : fields)
      for (size_t at = text.find(f[0]); at != std::string::npos; at = text.find(f[0], at + f[1].size()))
        text.replace(at, f[0].size(), f[1]);
    return text.substr(0, kPageHeadMax);
  }

  void read_file(const std::string& name, const std::string& shown, int depth) {
    std::string key = rt::map_path(name);
    if (std::find(stack_.begin(), stack_.end(), key) != stack_.end()) {
      doc_.blocks.push_back(notice("[Zyklische Einbindung übergangen: " + shown + "]"));
      return;
    }
    if (depth > kMaxIncludeDepth || static_cast<int>(doc_.files.size()) >= kMaxFiles) {
      doc_.blocks.push_back(notice("[Zu viele Einbindungen, übergangen: " + shown + "]"));
      return;
    }
    if (bytes_read_ >= kMaxListBytes) {
      doc_.blocks.push_back(notice("[Liste zu groß, übergangen: " + shown + "]"));
      return;
    }
    std::string bytes;
    // All files of one list together stay below the bound.
    const Read_Result got = read_bytes(name, bytes, kMaxListBytes - std::min(kMaxListBytes, bytes_read_));
    if (got == Read_Result::Missing || got == Read_Result::Not_A_File) {
      const char* what = depth == 0 ? "[Liste nicht lesbar: "
                         : got == Read_Result::Not_A_File ? "[Eingebundene Datei ist keine Datei: "
                                                          : "[Eingebundene Datei fehlt: ";
      doc_.blocks.push_back(notice(what + shown + "]"));
      if (depth > 0) doc_.missing.push_back(shown);
      return;
    }
    const bool too_big = got == Read_Result::Too_Big;
    bytes_read_ += bytes.size();
    if (depth == 0) doc_.readable = true;
    doc_.files.push_back(name);
    stack_.push_back(key);
    bool cut = false;
    Lines lines = split_lines(bytes, kMaxLines - std::min(kMaxLines, lines_read_), &cut);
    const bool ended = !bytes.empty() && bytes.back() == '\n';
    bytes.clear();
    bytes.shrink_to_fit();
    lines_read_ += lines.size();
    parse(lines, depth);
    if (too_big || cut) doc_.blocks.push_back(notice("[Liste zu groß, der Rest ist übergangen: " + shown + "]"));
    stack_.pop_back();
    last_file_ended_ = ended;
  }

  // An include of a file the caller leaves out (one another program should
  // have written anew for this list and did not) stands as a notice.
  void include(const std::string& path, const std::string& shown, int depth) {
    if (left_out_) {
      const std::string key = rt::map_path(path);
      for (const std::string& out : *left_out_)
        if (rt::map_path(out) == key) {
          doc_.blocks.push_back(notice("[Nicht in diesem Lauf geschrieben, ausgelassen: " + shown + "]"));
          doc_.left_out.push_back(shown);
          return;
        }
    }
    read_file(path, shown, depth);
  }

  void parse(const Lines& L, int depth) {
    size_t i = 0;
    while (i < L.size()) {
      const std::string& line = L[i];
      if (!is_directive(line)) {
        ++i;  // empty lines between blocks, and anything else outside a block
        continue;
      }
      if (line.rfind(kPageHeadKey, 0) == 0) {
        // The first page head of a list holds, as its first page mask does.
        if (doc_.page_head.empty()) {
          raw_page_head_ = line.substr(std::strlen(kPageHeadKey));
          doc_.page_head = page_head(raw_page_head_);
        }
        ++i;
        continue;
      }
      if (OLI_isLayoutDirective(line.c_str())) {
        Block b;
        b.kind = BlockKind::Directive;
        if (OLI_readDirective(line.c_str(), b.directive)) doc_.blocks.push_back(b);
        ++i;
        continue;
      }
      std::string kw = keyword_of(line);
      ++i;
      // A "#SETFLAGS" word applies to the block right after it.
      const int flags_before = pending_flags_;
      pending_flags_ = -1;
      // "#CONTINUED" names the next table's continuation; layout
      // directives may stand between them, a block of other content ends it.
      const std::string continued = std::move(pending_continued_);
      pending_continued_.clear();
      if (kw == "CONTINUED") {
        if (i < L.size() && !is_directive(L[i])) pending_continued_ = text_of(L[i++]).substr(0, kPageHeadMax);
      } else if (kw == "SETFLAGS" || kw == "CONTENTS") {
        pending_continued_ = continued;
      }
      if (kw == "SHOWPARA") {
        paragraphs(L, i);
      } else if (kw == "SHOWTABLE") {
        table(L, i);
        if (!doc_.blocks.empty() && doc_.blocks.back().kind == BlockKind::Table) doc_.blocks.back().continued = continued;
      } else if (kw == "SHOWTEXT") {
        Block b;
        b.kind = BlockKind::Text;
        while (i < L.size() && L[i] != "#END_OF_TEXT" && !(is_directive(L[i]) && L[i].rfind("#END", 0) != 0))
          b.lines.push_back(text_of(L[i++]));
        if (i < L.size() && L[i] == "#END_OF_TEXT") ++i;
        doc_.blocks.push_back(std::move(b));
      } else if (kw == "SHOWGRAFIC") {
        graphic(L, i, false);
        if (flags_before >= 0 && (flags_before & kRulerFlag) && !doc_.blocks.empty() &&
            doc_.blocks.back().kind == BlockKind::Graphic)
          doc_.blocks.back().graphic.ruler = true;
      } else if (kw == "STRIPEGRAFIC") {
        graphic(L, i, true);
      } else if (kw == "SETFLAGS") {
        std::vector<long long> v;
        if (i < L.size() && !is_directive(L[i]) && ints(L[i], v) && v.size() == 1) {
          doc_.set_flags.push_back(static_cast<int>(v[0]));
          pending_flags_ = static_cast<int>(std::clamp<long long>(v[0], 0, INT_MAX));
          ++i;
        }
      } else if (kw == "NEWPAGE") {
        Block b;
        b.kind = BlockKind::NewPage;
        doc_.blocks.push_back(b);
      } else if (kw == "CONTENTS") {
        if (i < L.size() && !is_directive(L[i])) doc_.contents.push_back(text_of(L[i++]));
      } else if (kw == "INCLUDE") {
        if (i < L.size() && !is_directive(L[i])) {
          std::string name = trim(L[i++]);
          const bool header = doc_.page_head.empty() && is_list_header(name);
          if (!name.empty()) include(resolve_placeholders(name, prefix_), name, depth + 1);
          if (header) check_list_header(name);
        }
      } else if (kw == "LIBMASK") {
        if (i < L.size() && !is_directive(L[i])) mask(trim(L[i++]));
      } else if (kw == "SHOWXYPLOT") {
        xyplot(L, i);
      } else if (kw == "LOADNODES") {
        load_nodes(L, i);
      } else if (kw == "SHOWCON") {
        contour(L, i);
      } else if (kw == "END_OF_TEXT") {
        // a stray end line
      } else {
        // an unknown directive: its line is passed over
      }
    }
  }

 private:
  // Reads a paragraph parameter set at i; false when it breaks the form.
  bool params(const Lines& L, size_t& i, ParaParams& p) {
    auto next = [&](std::vector<double>& v) {
      if (i >= L.size() || is_directive(L[i]) || !numbers(L[i], v)) return false;
      ++i;
      return true;
    };
    std::vector<double> v;
    if (!next(v) || v.size() != 1) return false;
    p.flags = static_cast<unsigned>(static_cast<long long>(v[0]));
    // The custom writers' lines (flags 0x1, 0x2) are taken as one line each.
    if (p.flags & 0x1) ++i;
    if (p.flags & 0x2) ++i;
    if (!next(v) || v.size() != 1) return false;
    p.font = static_cast<int>(v[0]);
    if (p.flags & 0x10) {
      if (!next(v) || v.size() != 2) return false;
      p.space_before = std::clamp(v[1], 0.0, kTextHeightCm);
    }
    if (p.flags & 0x20) {
      if (!next(v) || v.size() != 4) return false;
    }
    if (p.flags & 0x40) {
      if (!next(v) || v.empty()) return false;
      p.tabs.clear();
      if (static_cast<long long>(v[0]) == 2 && v.size() == 1) {
        if (!next(v) || v.size() != 2) return false;
        double d = tab_length_cm(v[0], v[1]);
        if (d >= 0.1)
          for (double x = d; x < kTextWidthCm + 1e-9 && static_cast<int>(p.tabs.size()) < kMaxTabs; x += d) p.tabs.push_back(x);
      } else {
        if (v.size() != 2 || v[1] < 0 || v[1] > static_cast<double>(L.size() - i)) return false;
        long long n = static_cast<long long>(v[1]);
        for (long long k = 0; k < n; ++k) {
          if (!next(v) || v.size() != 2) return false;
          if (static_cast<int>(p.tabs.size()) < kMaxTabs)
            p.tabs.push_back(std::clamp(tab_length_cm(v[0], v[1]), 0.0, kPageWidthCm));
        }
        std::sort(p.tabs.begin(), p.tabs.end());
      }
    }
    if (p.flags & 0x400) {
      if (!next(v) || v.size() != 1) return false;
    }
    if (p.flags & 0x800) {
      if (!next(v) || v.size() != 2) return false;
    }
    if (p.flags & 0x200) {
      if (!next(v) || v.size() != 2) return false;
    }
    return true;
  }

  bool minus_one(const Lines& L, size_t& i) {
    if (i < L.size() && trim(L[i]) == "-1") {
      ++i;
      return true;
    }
    return false;
  }

  void paragraphs(const Lines& L, size_t& i) {
    ParaParams p;
    if (!params(L, i, p) || !minus_one(L, i)) {
      doc_.blocks.push_back(notice("[Fehlerhafter Absatz übergangen]"));
      return;
    }
    double space = p.space_before;
    for (;;) {
      Block b;
      b.kind = BlockKind::Paragraph;
      b.font = p.font;
      b.tabs_cm = p.tabs;
      b.space_before_cm = space;
      while (i < L.size() && L[i] != "#END_OF_TEXT") {
        if (is_directive(L[i])) {
          if (!OLI_isLayoutDirective(L[i].c_str())) {
            doc_.blocks.push_back(std::move(b));
            doc_.blocks.push_back(notice("[Absatz ohne Ende]"));
            return;  // the block that follows is read as usual
          }
          // A layout call inside the paragraph: the text goes on after it.
          Block d;
          d.kind = BlockKind::Directive;
          bool ok = OLI_readDirective(L[i].c_str(), d.directive);
          if (!b.lines.empty()) {
            Block rest = b;
            rest.lines.clear();
            rest.space_before_cm = 0;
            doc_.blocks.push_back(std::move(b));
            b = std::move(rest);
          }
          if (ok) doc_.blocks.push_back(d);
          ++i;
          continue;
        }
        b.lines.push_back(text_of(L[i++]));
      }
      doc_.blocks.push_back(std::move(b));
      if (i >= L.size()) return;
      ++i;  // "#END_OF_TEXT"
      std::vector<double> v;
      if (i >= L.size() || is_directive(L[i]) || !numbers(L[i], v) || v.size() != 1) return;
      ++i;
      unsigned cont = static_cast<unsigned>(static_cast<long long>(v[0]));
      space = 0;
      if (cont & 0x1000) {
        if (i >= L.size() || !numbers(L[i], v) || v.size() != 2) return;
        space = std::clamp(v[1], 0.0, kTextHeightCm);
        ++i;
      }
      if (cont & 0x4) {
        if (!params(L, i, p)) {
          doc_.blocks.push_back(notice("[Fehlerhafter Absatz übergangen]"));
          return;
        }
        space += p.space_before;
      }
      if (!minus_one(L, i) || !(cont & 0x4)) return;
    }
  }

  // Title counts and lines as tables and graphic captions have them; false
  // when the counts break the form or exceed the lines that are there.
  bool titles(const Lines& L, size_t& i, std::vector<std::string>& out, std::vector<int>* kinds) {
    std::vector<long long> c;
    if (i >= L.size() || is_directive(L[i]) || !ints(L[i], c) || c.size() != 3) return false;
    ++i;
    for (int g = 0; g < 3; ++g) {
      if (c[g] < 0 || c[g] > static_cast<long long>(L.size() - i)) return false;
      for (long long k = 0; k < c[g]; ++k) {
        out.push_back(text_of(L[i++]));
        if (kinds) kinds->push_back(kTitle1 + g);
      }
    }
    return true;
  }

  void table(const Lines& L, size_t& i) {
    Block b;
    b.kind = BlockKind::Table;
    auto bad = [&] { doc_.blocks.push_back(notice("[Fehlerhafte Tabelle übergangen]")); };
    if (!titles(L, i, b.lines, &b.line_kinds)) return bad();
    std::vector<long long> col, more;
    if (i >= L.size() || !ints(L[i], col)) return bad();
    ++i;
    if (col.size() < 4) {
      if (i >= L.size() || !ints(L[i], more)) return bad();
      ++i;
      col.insert(col.end(), more.begin(), more.end());
    }
    if (col.size() < 4) return bad();
    long long H = col[0], U = col[1], B = col[2], T = col.size() > 4 ? col[4] : 0;
    long long left = static_cast<long long>(L.size() - i);
    if (H < 0 || U < 0 || T < 0 || T > 1000 || H > left || U > left - H) return bad();
    if (T > 0) {
      std::vector<double> tabs;
      if (i >= L.size() || !numbers(L[i], tabs)) return bad();
      ++i;
      for (double t : tabs)
        if (static_cast<int>(b.tabs_cm.size()) < kMaxTabs) b.tabs_cm.push_back(std::clamp(t, 0.0, 1000.0) * kCharCm);
    }
    if (H > static_cast<long long>(L.size() - i) || U > static_cast<long long>(L.size() - i) - H) return bad();
    for (long long k = 0; k < H; ++k) {
      b.lines.push_back(text_of(L[i++]));
      b.line_kinds.push_back(kHeader);
    }
    for (long long k = 0; k < U; ++k) {
      b.lines.push_back(text_of(L[i++]));
      b.line_kinds.push_back(kUnit);
    }
    if (B < 0) {
      while (i < L.size() && L[i] != "#END_OF_TEXT" && !is_directive(L[i])) {
        b.lines.push_back(text_of(L[i++]));
        b.line_kinds.push_back(kBody);
      }
      if (i < L.size() && L[i] == "#END_OF_TEXT") ++i;
    } else {
      long long n = std::min<long long>(B, static_cast<long long>(L.size() - i));
      for (long long k = 0; k < n && !is_directive(L[i]); ++k) {
        b.lines.push_back(text_of(L[i++]));
        b.line_kinds.push_back(kBody);
      }
    }
    doc_.blocks.push_back(std::move(b));
  }

  // One drawing record line into rec; false for a line that is no record.
  bool record(const std::string& line, GrRecord& rec) {
    std::string head = line, text;
    size_t open = line.find('\xAE');
    bool quoted = open != std::string::npos;
    if (quoted) {
      head = line.substr(0, open);
      size_t close = line.rfind('\xAF');
      text = line.substr(open + 1, close != std::string::npos && close > open ? close - open - 1 : std::string::npos);
    }
    auto tok = grft::split_numbers(head);
    if (tok.empty()) return false;
    long long code;
    if (!grft::parse_int(tok[0], code) || code < -1000 || code > 1000) return false;
    rec.code = static_cast<int>(code);
    rec.text = text;
    rec.v.clear();
    for (size_t k = 1; k < tok.size() && static_cast<int>(rec.v.size()) < kMaxRecordNumbers; ++k) {
      double v;
      if (!grft::parse_real(tok[k], v) || !finite_bounded(v)) {
        if (!quoted) {
          // records 27, 34, 35 end with a name: the rest of the line
          size_t at = head.find(tok[k]);
          rec.text = trim(head.substr(at == std::string::npos ? 0 : at));
        }
        break;
      }
      rec.v.push_back(v);
    }
    return true;
  }

  // Loads the symbol file of a record 27 (its records relative to the
  // reference point); symbols inside a symbol are not followed.
  void load_symbol(GrRecord& rec) {
    std::string inside, bytes;
    if (!symbol_name_inside(rec.text, inside)) {
      doc_.blocks.push_back(notice("[Symbol außerhalb des Symbolverzeichnisses übergangen: " + rec.text + "]"));
      return;
    }
    const Read_Result got = read_bytes(rt::join(symbol_dir(), inside), bytes, kMaxSymbolBytes);
    if (got == Read_Result::Not_A_File)
      doc_.blocks.push_back(notice("[Symbol ist keine Datei, übergangen: " + rec.text + "]"));
    if (got != Read_Result::Ok) return;
    rec.symbol_found = true;
    for (const auto& l : split_lines(bytes)) {
      GrRecord r;
      if (!record(l, r)) continue;
      if (r.code == -1 || r.code == 0) break;
      if (r.code != 27) rec.symbol.push_back(std::move(r));
    }
  }

  // Drawing records up to the end line (-1 or 0); false when the block ran
  // out before it.
  bool records(const Lines& L, size_t& i, std::vector<GrRecord>& out) {
    while (i < L.size()) {
      if (is_directive(L[i])) return false;
      GrRecord r;
      if (!record(L[i++], r)) {  // an empty or broken line
        if (in_mask_ && !trim(L[i - 1]).empty()) doc_.blocks.push_back(notice("[Fehlerhafte Zeile übergangen]"));
        continue;
      }
      if (r.code == -1 || r.code == 0) return true;
      if (r.code == 47 && r.v.size() == 1) {
        long long n = std::clamp<long long>(static_cast<long long>(r.v[0]), 0, static_cast<long long>(L.size() - i));
        for (long long k = 0; k < n && !is_directive(L[i]); ++k) ++i;
      } else if (r.code == 57 && r.v.size() == 2) {
        long long n = std::clamp<long long>(static_cast<long long>(r.v[1]), 0, static_cast<long long>(L.size() - i));
        for (long long k = 0; k < n && !is_directive(L[i]); ++k) ++i;
      } else if (r.code == 75 && !r.v.empty() && (static_cast<long long>(r.v[0]) & 0x1000)) {
        if (i < L.size() && trim(L[i]) == "{") {
          while (i < L.size() && trim(L[i]) != "}" && !is_directive(L[i])) ++i;
          if (i < L.size() && trim(L[i]) == "}") ++i;
        }
      } else if (r.code == 27) {
        load_symbol(r);
      }
      out.push_back(std::move(r));
    }
    return false;
  }

  void graphic(const Lines& L, size_t& i, bool stripes) {
    Block b;
    b.kind = BlockKind::Graphic;
    Graphic& g = b.graphic;
    auto bad = [&] {
      doc_.blocks.push_back(notice("[Fehlerhafte Grafik übergangen]"));
      while (i < L.size() && !is_directive(L[i])) ++i;
    };
    if (!titles(L, i, g.captions_top, nullptr) || !titles(L, i, g.captions_bottom, nullptr)) return bad();
    // The option word and the mode are integers; the visualiser's mode (its
    // picture's dot count) may pass the bound of lengths.
    std::vector<long long> m;
    auto integers = [&] {
      if (i >= L.size()) return false;
      if (!ints(L[i], m)) {
        std::vector<double> d;
        if (!numbers(L[i], d)) return false;
        m.assign(d.begin(), d.end());
      }
      ++i;
      return !m.empty();
    };
    if (!integers()) return bad();
    long long option = 0;
    if (m[0] == -999) {
      option = m.size() > 1 ? m[1] : 0;
      if (m.size() > 2)
        m.erase(m.begin(), m.begin() + 2);
      else if (!integers())
        return bad();
    }
    g.mode = static_cast<int>(std::clamp<long long>(m[0], INT_MIN, INT_MAX));
    std::vector<double> v;
    if (option & 0x10000) {
      if (i >= L.size() || !numbers(L[i], v)) return bad();
      ++i;
    }
    if (i >= L.size() || !numbers(L[i], v) || v.size() != 4) return bad();
    ++i;
    g.x0 = v[0];
    g.x1 = v[1];
    g.y0 = v[2];
    g.y1 = v[3];
    if (g.mode == -3 || g.mode == 3) {
      if (i < L.size() && numbers(L[i], v) && v.size() == 1) {
        g.value = v[0];
        ++i;
      }
    }
    bool ended = records(L, i, g.records);
    size_frame(g);
    Graphic window_only = g;
    window_only.captions_top.clear();
    window_only.captions_bottom.clear();
    window_only.records.clear();
    doc_.blocks.push_back(std::move(b));
    if (!ended) doc_.blocks.push_back(notice("[Grafik ohne Ende]"));
    if (!stripes || !ended) return;
    // The stripes: two integers, their records and the end line each.
    for (int s = 0; s < 1000 && i < L.size() && !is_directive(L[i]); ++s) {
      std::vector<long long> two;
      if (!ints(L[i], two) || two.size() != 2) break;
      ++i;
      Block sb;
      sb.kind = BlockKind::Graphic;
      sb.graphic = window_only;
      bool ok = records(L, i, sb.graphic.records);
      doc_.blocks.push_back(std::move(sb));
      if (!ok) break;
    }
  }

  // The program's list header that was there but gave no page head, one
  // with a '%' that starts none of its fields, or one whose file does not
  // end with its line end (a head cut short or damaged): the built-in head
  // stands over the pages, and the list says so where the header stands.
  void check_list_header(const std::string& name) {
    if (std::find(doc_.missing.begin(), doc_.missing.end(), name) != doc_.missing.end()) return;
    bool whole = !doc_.page_head.empty();
    for (size_t at = raw_page_head_.find('%'); whole && at != std::string::npos; at = raw_page_head_.find('%', at)) {
      const auto field = std::find_if(std::begin(kPageHeadFields), std::end(kPageHeadFields),
                                      [&](const char* f) { return raw_page_head_.compare(at, std::strlen(f), f) == 0; });
      whole = field != std::end(kPageHeadFields);
      if (whole) at += std::strlen(*field);
    }
    if (whole && last_file_ended_) return;
    raw_page_head_ = kBuiltInPageHead;
    doc_.page_head = page_head(raw_page_head_);
    const std::string path = real_path(name);
    doc_.blocks.push_back(notice("[Seitenkopf fehlerhaft, der eingebaute steht: " + path + "]"));
    doc_.damaged.push_back(path);
  }

  // The file a name of the list stands for, as the file system names it:
  // a reader who is told of a damaged installed file finds it there, not
  // behind a placeholder ("%EXEC%\...") and backslashes.
  std::string real_path(const std::string& name) const { return rt::map_path(resolve_placeholders(name, prefix_)); }

  // The page mask: its graphics are drawn under every page. A mask names no
  // mask of its own. A mask that is there but draws nothing (empty, cut or
  // damaged) gives way to the plain page frame, and the list says so.
  void mask(const std::string& name) {
    if (name.empty() || in_mask_ || doc_.mask) return;
    std::string path = resolve_placeholders(name, prefix_);
    auto m = std::make_shared<Document>();
    m->path = path;
    Reader r(*m, prefix_);
    r.in_mask_ = true;
    r.read_file(path, name, 0);
    if (!m->readable) {
      doc_.blocks.push_back(notice("[Seitenmaske fehlt: " + real_path(name) + "]"));
      return;
    }
    // A mask that draws, and whose reading met no defect (a graphic cut
    // before its end draws only part of the frame, a record changed into
    // none of a frame's kinds leaves a side out).
    const bool draws = std::any_of(m->blocks.begin(), m->blocks.end(), [](const Block& b) {
      return b.kind == BlockKind::Graphic && b.graphic.window_ok && !b.graphic.records.empty();
    });
    const bool defect = std::any_of(m->blocks.begin(), m->blocks.end(), [](const Block& b) {
      const auto wrong = [&](const GrRecord& r) { return !mask_record_ok(r, b.graphic); };
      return b.kind == BlockKind::Notice ||
             (b.kind == BlockKind::Graphic && std::any_of(b.graphic.records.begin(), b.graphic.records.end(), wrong));
    });
    if (!draws || defect) {
      *m = read_list_text(kBuiltInMask, prefix_, path);
      m->path = path;
      const std::string damaged = real_path(name);
      doc_.blocks.push_back(notice("[Seitenmaske fehlerhaft, der eingebaute Rahmen steht: " + damaged + "]"));
      doc_.damaged.push_back(damaged);
    }
    doc_.mask = std::move(m);
  }

  // The nodes of the next contour plot: their count, then one line each.
  void load_nodes(const Lines& L, size_t& i) {
    nodes_.clear();
    std::vector<long long> n;
    std::vector<double> v;
    if (i >= L.size() || is_directive(L[i]) || !ints(L[i], n) || n.size() != 1 || n[0] < 0 ||
        static_cast<size_t>(n[0]) > L.size() - i - 1) {
      doc_.blocks.push_back(notice("[Fehlerhafte Knotenliste übergangen]"));
      while (i < L.size() && !is_directive(L[i])) ++i;
      return;
    }
    ++i;
    for (long long k = 0; k < n[0]; ++k, ++i) {
      if (is_directive(L[i]) || !numbers(L[i], v) || v.size() != 2) {
        nodes_.clear();
        doc_.blocks.push_back(notice("[Fehlerhafte Knotenliste übergangen]"));
        while (i < L.size() && !is_directive(L[i])) ++i;
        return;
      }
      nodes_.emplace_back(v[0], v[1]);
    }
  }

  // A contour plot over the nodes read last: two lines of zeros, the scale
  // number, the window, the value range, the cells up to a line " 0", the
  // line records up to a line " 0" and a closing " 0".
  void contour(const Lines& L, size_t& i) {
    auto bad = [&] {
      doc_.blocks.push_back(notice("[Fehlerhaftes Höhenlinienbild übergangen]"));
      while (i < L.size() && !is_directive(L[i])) ++i;
    };
    std::vector<double> v;
    auto next = [&](size_t count) {
      if (i >= L.size() || is_directive(L[i]) || !numbers(L[i], v) || v.size() != count) return false;
      ++i;
      return true;
    };
    ContourPlot plot;
    plot.nodes = nodes_;
    if (!next(3) || !next(3) || !next(1) || !next(4)) return bad();
    plot.x_first = v[0];
    plot.x_last = v[1];
    plot.y_last = v[2];
    plot.y_first = v[3];
    if (!next(2)) return bad();
    plot.smallest = v[0];
    plot.largest = v[1];
    for (;;) {
      if (i >= L.size() || is_directive(L[i]) || !numbers(L[i], v) || v.empty()) return bad();
      ++i;
      if (v.size() == 1 && v[0] == 0) break;
      if (v.size() != 9 || v[0] != 4) return bad();
      ContourPlot::Cell c;
      for (int k = 0; k < 4; ++k) {
        c.node[k] = v[1 + 2 * k] >= 0 && v[1 + 2 * k] < 1e9 ? static_cast<int>(v[1 + 2 * k]) : -1;
        c.value[k] = v[2 + 2 * k];
      }
      plot.cells.push_back(c);
    }
    for (;;) {
      if (i >= L.size() || is_directive(L[i]) || !numbers(L[i], v) || v.empty()) return bad();
      ++i;
      if (v.size() == 1 && v[0] == 0) break;
      if (v.size() < 5) return bad();
      GrRecord r;
      r.code = static_cast<int>(v[0]);
      r.v.assign(v.begin() + 1, v.begin() + 5);
      plot.lines.push_back(std::move(r));
    }
    if (i < L.size() && !is_directive(L[i]) && numbers(L[i], v) && v.size() == 1 && v[0] == 0) ++i;
    Block b;
    b.kind = BlockKind::Graphic;
    b.graphic = contour_graphic(plot);
    doc_.blocks.push_back(std::move(b));
  }

  // Line graphics: the block is read by the widget library's plot reader and
  // its diagrams become graphics kept together on a page (oli_xyplot.h).
  void xyplot(const Lines& L, size_t& i) {
    std::string text = L[i - 1];
    for (size_t k = i; k < L.size() && !is_directive(L[k]); ++k) (text += '\n') += L[k];
    text += '\n';
    FILE* f = fmemopen(text.data(), text.size(), "rb");
    XYPlot* plot = f ? readXYPlotFromFILE(f) : nullptr;
    if (f) std::fclose(f);
    if (!plot || plot->raw.empty()) {
      if (plot) deleteXYPlot(plot);
      doc_.blocks.push_back(notice("[Fehlerhafte Liniengrafik übergangen]"));
      while (i < L.size() && !is_directive(L[i])) ++i;
      return;
    }
    i = std::min(L.size(), i - 1 + plot->raw.size());
    for (Graphic& g : xyplot_graphics(*plot)) {
      Block b;
      b.kind = BlockKind::Graphic;
      b.graphic = std::move(g);
      doc_.blocks.push_back(std::move(b));
    }
    if (plot->diagrams.empty()) doc_.blocks.push_back(notice("[Liniengrafik ohne Diagramme]"));
    deleteXYPlot(plot);
  }

  // The size of a graphic on the page, from what its head says: mode -1 a
  // window in list centimetres; the visualiser's window in model units with
  // the paper's area as the mode (1000 or more: its dots at 300 dpi divided
  // by 8) or with a scale (mode -3: the value line, its reciprocal, is a
  // hundredth of the centimetres per unit). Other heads fill the text width.
  // A graphic wider than the text area or higher than a page is made
  // smaller; its shape, the window's, is kept.
  static void size_frame(Graphic& g) {
    double w = std::fabs(g.x1 - g.x0), h = std::fabs(g.y1 - g.y0);
    g.window_ok = w > 1e-9 && h > 1e-9;
    if (!g.window_ok) {
      g.width_cm = kTextWidthCm;
      g.height_cm = 0.5;
      return;
    }
    constexpr double kDotsPerSquareCm8 = 1743.7534875069748;  // (300 / 2.54)^2 / 8
    if (g.mode == -1) {
      g.width_cm = w;
      g.height_cm = h;
    } else if (g.mode >= 1000) {
      const double area = g.mode / kDotsPerSquareCm8;
      g.width_cm = std::sqrt(area * w / h);
      g.height_cm = area / g.width_cm;
    } else if (g.mode == -3 && g.value > 0) {
      g.width_cm = w * 100 * g.value;
      g.height_cm = h * 100 * g.value;
    } else {
      g.width_cm = kTextWidthCm;
      g.height_cm = kTextWidthCm * h / w;
    }
    if (g.width_cm > kTextWidthCm) {
      g.height_cm *= kTextWidthCm / g.width_cm;
      g.width_cm = kTextWidthCm;
    }
    if (g.height_cm > kTextHeightCm - 1) {
      double s = (kTextHeightCm - 1) / g.height_cm;
      g.height_cm *= s;
      g.width_cm *= s;
    }
  }

  Document& doc_;
  std::string prefix_;
  const std::vector<std::string>* left_out_;
  std::vector<std::string> stack_;
  size_t lines_read_ = 0;
  size_t bytes_read_ = 0;
  bool in_mask_ = false;  // reading a page mask
  std::string raw_page_head_;  // the page head's text before its fields are filled in
  bool last_file_ended_ = true;  // the file read last ended with a line end
  int pending_flags_ = -1;  // the "#SETFLAGS" word just read (-1: none)
  std::string pending_continued_;  // the "#CONTINUED" title for the next table
  std::vector<std::pair<double, double>> nodes_;  // of the next contour plot
};

}  // namespace

std::string resolve_placeholders(const std::string& name, const std::string& prefix) {
  auto starts = [&](const char* p) { return name.size() >= std::strlen(p) && strncasecmp(name.c_str(), p, std::strlen(p)) == 0; };
  if (starts("%PROJ%")) {
    std::string rest = name.substr(6);
    std::string direct = prefix + rest;
    if (rt::file_exists(direct.c_str()) || !rt::dir_exists(prefix.c_str())) return direct;
    size_t skip = rest.find_first_not_of("\\/");
    return rt::join(prefix, skip == std::string::npos ? "" : rest.substr(skip));
  }
  if (starts("%EXEC%")) {
    const char* e = QMUGetEnv("EXEC");
    return std::string(e ? e : ".") + name.substr(6);
  }
  if (starts("%FONT%")) return symbol_dir() + name.substr(6);
  return name;
}

Document read_list(const std::string& path, const std::string& prefix, const std::vector<std::string>& left_out) {
  Document doc;
  doc.path = path;
  Reader r(doc, prefix, &left_out);
  r.read_file(path, path, 0);
  return doc;
}

std::string built_in_page_head(const std::string& prefix) {
  Document doc;
  return Reader(doc, prefix).page_head(kBuiltInPageHead);
}

Document read_list_text(const std::string& text, const std::string& prefix, const std::string& name) {
  Document doc;
  doc.path = name;
  doc.readable = true;
  Reader r(doc, prefix);
  r.parse(split_lines(text.substr(0, kMaxFileBytes)), 0);
  return doc;
}

}  // namespace oliview
