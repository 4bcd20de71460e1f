// Formula text of a provenance chain: headers of check, rule, group and
// combination, then the terms with their factors, equal factors of
// neighbouring terms put in front of a parenthesis. Printed wrapped before a
// "+" for the list files.
#include <cstring>
#include <string>
#include <vector>

#include "stelvo/qmulib/qmuparam.h"
#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Collects pieces up to size - 1 characters; the first piece that does not
// fit is cut and the text ends in "...".
class Text {
 public:
  // The size must be at least 1, since the terminator is stored at once. Format_ExtrInfo_Formula
  // checks this before it makes a Text.
  Text(char* buffer, int size) : buffer_(buffer), size_(size) { buffer_[0] = '\0'; }
  bool full() const { return full_; }
  int length() const { return length_; }
  void Add(const char* piece) {
    if (full_) return;
    const int n = static_cast<int>(std::strlen(piece));
    // The strict comparison reserves the byte of the terminator: with size 10 and length 6 a piece
    // of 3 characters still fits, one of 4 does not.
    if (length_ + n < size_) {
      std::memcpy(buffer_ + length_, piece, n + 1);
      length_ += n;
      return;
    }
    full_ = true;
    const int room = size_ - 1 - length_;
    std::memcpy(buffer_ + length_, piece, room);
    length_ = size_ - 1;
    // The dots overwrite the last characters already stored, so the length stays at size - 1. A
    // buffer of size 3 has room for two characters and ends as "..".
    const int dots = length_ < 3 ? length_ : 3;
    std::memset(buffer_ + length_ - dots, '.', dots);
    buffer_[length_] = '\0';
  }
  // At most three decimals, with trailing zeros and a bare point removed: 1.35 becomes "1.350" and
  // then "1.35", 2 becomes "2.000" and then "2". The point stops the trimming, so the zeros of 100
  // survive.
  void AddNumber(double value) {
    char s[64];
    std::snprintf(s, sizeof s, "%.3f", value);
    char* end = s + std::strlen(s);
    while (end > s && end[-1] == '0') *--end = '\0';
    if (end > s && end[-1] == '.') *--end = '\0';
    Add(s);
  }
  void AddNumbered(const char* format, int n) {
    char s[32];
    std::snprintf(s, sizeof s, format, n);
    Add(s);
  }

 private:
  char* buffer_;
  int size_;
  int length_ = 0;
  bool full_ = false;
};

int Rounded(float value) { return static_cast<int>(value + 0.5f); }

// A static_cast from void* shifts no address, so the QMUParam_Record must lie at the very start of
// each object passed here.
int Number(const void* object) { return static_cast<const QMUParam_Record*>(object)->id; }

// In rule and group headers the two factor fields are no factors: factor holds the component
// index, factor2 the sense, 0 for min and 1 for max. names must not be null here, which Build
// ensures by dropping EXTR_PRINT_MAXMIN, and must have an element for the index.
void AddMaxMin(Text& text, const ExtrInfoEntry& e, const char* const* names) {
  const int component = Rounded(e.factor);
  const char* name = component >= 0 ? names[component] : nullptr;
  std::string s = std::string("[") + (Rounded(e.factor2) != 0 ? "max" : "min") + " " + (name ? name : "") + "]";
  text.Add(s.c_str());
}

void AddTermName(Text& text, const ExtrInfoEntry& e) {
  if (!e.object) return;
  switch (e.kind & EXTR_KIND_MASK) {
    case EXTR_TERM_LASTFALL:
      if (Is_Imperfektion(e.object))
        text.AddNumbered("Ip%d", Imperfektion_Nummer(e.object));
      else
        text.AddNumbered("Lf%d", Number(e.object));
      break;
    case EXTR_TERM_EINWIRKUNG: text.AddNumbered("Ew%d", Number(e.object)); break;
    case EXTR_TERM_LASTKOLLEKTIV: text.AddNumbered("Lk%d", Number(e.object)); break;
    default: break;
  }
}

// The chain's entries in order; false when a link leaves the pool.
bool Walk(const ExtrInfoCell* cell, std::vector<const ExtrInfoEntry*>* out) {
  const ExtrInfo* table = cell->owner;
  int32_t index = cell->first;
  // Counting steps instead of waiting for -1 ends the walk even when the links form a ring. An
  // empty cell has count 0 and succeeds with nothing collected.
  for (int32_t i = 0; i < cell->count; ++i) {
    if (!table->entries || index < 0 || index >= table->n_entries) return false;
    // The collected pointers lead into the pool itself, so they hold only until the pool is
    // reallocated.
    out->push_back(&table->entries[index]);
    index = table->entries[index].next;
  }
  return true;
}

void AddHeader(Text& text, const ExtrInfoEntry& e, int options, const char* const* names) {
  if (!e.object) return;
  switch (e.kind & EXTR_KIND_MASK) {
    case EXTR_NACHWEIS:
      if (!(options & EXTR_PRINT_OHNE_NW)) text.AddNumbered("Nw%d:", Number(e.object));
      return;
    case EXTR_EXTREMIERUNG: {
      if (options & EXTR_PRINT_OHNE_EX) return;
      const Extremierung* rule = static_cast<const Extremierung*>(e.object);
      // A rule with a parent is named by the path that Format_Extremierung_Path writes, a rule
      // without one by its own number.
      if (rule->parent) {
        char path[256];
        Format_Extremierung_Path(path, sizeof path, rule);
        text.Add("Ex");
        text.Add(path);
      } else {
        text.AddNumbered("Ex%d", Number(rule));
      }
      if (options & EXTR_PRINT_MAXMIN) AddMaxMin(text, e, names);
      text.Add(":");
      return;
    }
    case EXTR_LASTKOLLEKTIV:
      if (!(options & EXTR_PRINT_OHNE_LK)) text.AddNumbered("Lk%d:", Number(e.object));
      return;
    case EXTR_GRUPPE:
      if (options & EXTR_PRINT_OHNE_GR) return;
      text.AddNumbered("Gr%d", Number(e.object));
      // A negative factor2 marks a group header whose factor is a number counted from 0 instead of
      // a component: factor 1 prints as "[2]", with or without EXTR_PRINT_MAXMIN.
      if (e.factor2 < 0)
        text.AddNumbered("[%d]", Rounded(e.factor) + 1);
      else if (options & EXTR_PRINT_MAXMIN)
        AddMaxMin(text, e, names);
      text.Add(":");
      return;
    default: return;
  }
}

bool IsHeader(uint32_t kind) {
  const uint32_t k = kind & EXTR_KIND_MASK;
  return k == EXTR_NACHWEIS || k == EXTR_EXTREMIERUNG || k == EXTR_LASTKOLLEKTIV || k == EXTR_GRUPPE;
}

// The comparison is exact, so 1.35 and 1.3501 stay separate terms although both print as "1.35".
bool SameFactors(const ExtrInfoEntry& a, const ExtrInfoEntry& b) {
  return a.factor == b.factor && a.factor2 == b.factor2;
}

// Builds the text; false for a broken chain.
bool Build(Text& text, const ExtrInfoCell* cell, int options, const char* const* names) {
  std::vector<const ExtrInfoEntry*> chain;
  if (!Walk(cell, &chain)) return false;
  if (!names) options &= ~EXTR_PRINT_MAXMIN;
  bool written = false;
  bool open = false;
  for (size_t i = 0; i < chain.size() && !text.full(); ++i) {
    const ExtrInfoEntry& e = *chain[i];
    if (IsHeader(e.kind)) {
      AddHeader(text, e, options, names);
      continue;
    }
    const float a = e.factor;
    const float b = e.factor2;
    // A term with a zero factor adds nothing to the sum. It is skipped before the "+" is written,
    // so no stray sign remains.
    if (a * b == 0.0f) continue;
    const ExtrInfoEntry* next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
    if (written) text.Add("+");
    written = true;
    // Inside an open parenthesis the factors already stand in front. Otherwise factor2 comes
    // before factor and a factor of 1 is left out: factor 0.9 with factor2 1.5 gives "1.5*0.9*".
    if (!open && !(a == 1.0f && b == 1.0f)) {
      if (b != 1.0f) text.AddNumber(b);
      if (b != 1.0f && a != 1.0f) text.Add("*");
      if (a != 1.0f) text.AddNumber(a);
      // One entry of lookahead decides on the parenthesis. With Lf1 and Lf2 at 1.35 and Ew3 at
      // 1.5, Lf1 writes "1.35*(", Lf2 adds only its name, and the differing Ew3 makes Lf2 close
      // it: "1.35*(Lf1+Lf2)+1.5*Ew3".
      if (next && SameFactors(*next, e)) {
        text.Add("*(");
        open = true;
      } else {
        text.Add("*");
      }
    }
    AddTermName(text, e);
    if (open && next && !SameFactors(*next, e)) {
      text.Add(")");
      open = false;
    }
  }
  // Closes a parenthesis that ran to the end of the chain. Once the text is full, Add ignores this
  // call.
  if (open) text.Add(")");
  return true;
}

bool Put(FILE* stream, const char* s, size_t n) { return n == 0 || std::fwrite(s, 1, n, stream) == n; }
bool Put(FILE* stream, const char* s) { return !s || Put(stream, s, std::strlen(s)); }

}  // namespace

int Format_ExtrInfo_Formula(char* buffer, int size, const ExtrInfoCell* cell, int options,
                            const char* const* names) {
  if (!buffer || size < 1) return -1;
  // Emptied before the cell is checked, so the buffer holds a terminated string even when -1 is
  // returned.
  buffer[0] = '\0';
  if (!cell || !cell->owner) return -1;
  Text text(buffer, size);
  if (!Build(text, cell, options, names)) {
    buffer[0] = '\0';
    return -1;
  }
  return text.length();
}

int Print_ExtrInfo_Formula(FILE* stream, const ExtrInfoCell* cell, int options, const char* prefix1, int width1,
                           const char* prefix2, int width2, char fill, const char* const* names) {
  if (!stream) return 0;
  char buffer[EXTR_FORMULA_BUFFER];
  const int length = Format_ExtrInfo_Formula(buffer, sizeof buffer, cell, options, names);
  if (length < 0) return 0;
  if (length == 0) return 1;
  if (!Put(stream, prefix1)) return 0;
  const char* rest = buffer;
  int width = width1;
  // With no room on the first line, that line holds prefix1 alone and the formula starts after
  // prefix2.
  if (width < 1) {
    if (width2 < 1) return 1;
    if (!Put(stream, "\n") || !Put(stream, prefix2)) return 0;
    width = width2;
  }
  for (;;) {
    const int left = static_cast<int>(std::strlen(rest));
    if (left <= width) return Put(stream, rest, left) ? 1 : 0;
    // Without a "+" to break at, the line is cut at full width. Index 0 is not tried, because
    // later lines can begin with "+" and a cut there would never advance. "Lf1+Lf2+Lf3" at width 8
    // is cut at 7 and continues with "+Lf3".
    int cut = width;
    for (int i = width - 1; i > 0; --i)
      if (rest[i] == '+') {
        cut = i;
        break;
      }
    if (!Put(stream, rest, cut)) return 0;
    // Only formula characters count towards the width; the prefixes come on top of it.
    if (fill != 0)
      for (int i = cut; i < width; ++i)
        if (std::fputc(static_cast<unsigned char>(fill), stream) == EOF) return 0;
    rest += cut;
    if (width2 < 1) return 1;
    if (!Put(stream, "\n") || !Put(stream, prefix2)) return 0;
    width = width2;
  }
}
