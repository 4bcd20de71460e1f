// Exchange parameter records and value sets (see qmuparam.h).
#include "stelvo/qmulib/qmuparam.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"

// Reads, writes and edits parameter records and value sets, keeping a set's counts in step with
// its arrays. Read, Copy and Put size a set through QMUParam_Values_Resize before they store
// values in it. A failing call can leave a record or set partly filled, but still in a state that
// QMUParam_Free or QMUParam_Values_Free can release. Two heaps are in play: names, arrays and text
// slots belong to the QMU heap, a record's long text to the C heap, and each must go back to its
// own. A value set must start out zeroed, as by QMUParam_Values_Init, because later calls free or
// resize what they find.
#define QMUPARAM_TAG "qmuparam", __LINE__, "null"

namespace {

constexpr int QUOTE_OPEN = 0xAE;
constexpr int QUOTE_CLOSE = 0xAF;
constexpr int NAME_BUFFER = 200;
constexpr int TEXT_BUFFER = 100;

// The cast to int holds because Resize_Array has already limited count to INT_MAX / element.
int Bytes(int count, size_t element) {
  return static_cast<int>(static_cast<size_t>(count) * element);
}

// Resizes one numeric array to n elements, new elements 0; a count of 0
// releases it.
template <class T>
bool Resize_Array(T** array, int old_count, int n) {
  if (n == old_count) return true;
  if (n == 0) {
    QMUFree(QMUPARAM_TAG, *array);
    *array = nullptr;
    return true;
  }
  // The byte size travels as an int, so with 8-byte doubles the limit is 2147483647 / 8 =
  // 268435455 elements. A negative n becomes a huge size_t and is refused here too.
  if (static_cast<size_t>(n) > INT_MAX / sizeof(T)) return false;
  T* grown = static_cast<T*>(QMURealloc(QMUPARAM_TAG, *array, Bytes(n, sizeof(T))));
  // The caller's pointer is replaced only after success, so on failure it still matches the old
  // count.
  if (!grown) return false;
  for (int i = old_count; i < n; ++i) grown[i] = T();
  *array = grown;
  return true;
}

// Texts must go before the array shrinks, since afterwards nothing points to them. Going from 5
// slots to 2 frees slots 2, 3 and 4; added slots start null through Resize_Array.
bool Resize_Texts(QMUParam_Values* set, int n) {
  if (n == set->text_count) return true;
  // Texts of dropped slots are released first.
  for (int i = n; i < set->text_count; ++i) {
    QMUFree(QMUPARAM_TAG, set->texts[i]);
    set->texts[i] = nullptr;
  }
  int old = set->text_count;
  if (!Resize_Array(&set->texts, old, n)) {
    if (n < old) set->text_count = n;  // the released slots are gone either way
    return false;
  }
  set->text_count = n;
  return true;
}

// A null array counts as empty whatever the stored count says, so Write, Copy and Get do not index
// it.
int Count_Of(int count, const void* array) { return array ? count : 0; }

// The error flag of a stream stays set until cleared, so this also reports an earlier failure on
// the same stream.
bool Write_Ok(FILE* stream, int printed) { return printed >= 0 && !std::ferror(stream); }

// The size a kind needs for Put: its count, or with a target map the
// largest target index + 1 over the first count entries.
int Needed_Size(int count, const int* target_map) {
  if (count <= 0) return 0;
  if (!target_map) return count;
  int needed = 0;
  // Negative targets ask for no room: the map {4, -1, 2} needs max(5, 0, 3) = 5 elements.
  for (int i = 0; i < count; ++i) needed = std::max(needed, target_map[i] + 1);
  return needed;
}

}  // namespace

// ---- records --------------------------------------------------------------------

int QMUParam_Init(QMUParam_Record* record) {
  if (!record) return 0;
  *record = QMUParam_Record{0, 0, 0, nullptr, nullptr};
  return 1;
}

// Leaves the long text alone. If the name cannot be copied, the result is 0 with the numbers
// already set and the name null.
int QMUParam_Set(int type, int id, int value, const char* name, QMUParam_Record* record) {
  if (!record) return 0;
  record->type = type;
  record->id = id;
  record->value = value;
  QMUFree(QMUPARAM_TAG, record->name);
  record->name = nullptr;
  if (name) {
    record->name = QMUStrdup(QMUPARAM_TAG, name);
    if (!record->name) return 0;
  }
  return 1;
}

void QMUParam_Free(QMUParam_Record* record) {
  if (!record) return;
  QMUFree(QMUPARAM_TAG, record->name);
  record->name = nullptr;
  record->text = static_cast<char*>(Free_If_Set(record->text));
}

int QMUParam_Set_Text(char* text, QMUParam_Record* record) {
  if (!record) return 0;
  // Handing in the text the record already holds must not free it, or the record would keep a
  // dangling pointer. A null text just drops the old one.
  if (record->text != text) Free_If_Set(record->text);
  record->text = text;
  return 1;
}

// Overwrites the record without releasing it, so it must not own a name or text on entry. After a
// 0 the caller may still have a name or text to free.
int QMUParam_Read(FILE* stream, QMUParam_Record* record) {
  if (!stream || !record) return 0;
  *record = QMUParam_Record{0, 0, 0, nullptr, nullptr};
  int type = 0, id = 0;
  // %i takes the base from the prefix, so a type written as 0x1f reads back as 31; %d would stop
  // after the 0.
  if (std::fscanf(stream, " %i%d", &type, &id) != 2) return 0;
  char name[NAME_BUFFER];
  int n = Read_Delimited(stream, name, NAME_BUFFER, QUOTE_OPEN, QUOTE_CLOSE);
  if (n < 0) name[0] = 0;
  int rest[2] = {0, 0};
  // An unreadable rest of the line is no failure: the value becomes 0 and no long text is
  // expected.
  if (!Read_Int_Line(stream, rest, 2)) rest[0] = rest[1] = 0;
  if (!QMUParam_Set(type, id, rest[0], name, record)) return 0;
  if (rest[1] & 1) {
    record->text = Read_Long_Text(stream);
    // The end line has to be found even when no text came back, otherwise the record counts as
    // unread.
    if (!Seek_Keyword_Line(stream, "#EOC", 0)) return 0;
  }
  return 1;
}

int QMUParam_Write(FILE* stream, const QMUParam_Record* record) {
  if (!stream || !record) return 0;
  // QMUParam_Read relies on this flag to look for the text and its end line. An empty but non-null
  // text still sets it.
  int has_text = record->text ? 1 : 0;
  if (!Write_Ok(stream, std::fprintf(stream, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(record->type),
                                     record->id, record->name ? record->name : "", record->value, has_text)))
    return 0;
  if (has_text) {
    // Write_Long_Text reports success as 0, the reverse of the functions here.
    if (Write_Long_Text(stream, record->text) != 0) return 0;
    if (!Write_Ok(stream, std::fprintf(stream, "#EOC\n"))) return 0;
  }
  return 1;
}

// ---- value sets -------------------------------------------------------------------

int QMUParam_Values_Init(QMUParam_Values* set) {
  if (!set) return 0;
  *set = QMUParam_Values{0, 0, 0, nullptr, nullptr, nullptr};
  return 1;
}

// Treats the three kinds independently: when one fails, the others may already have their new
// size. Negative counts act as 0.
int QMUParam_Values_Resize(QMUParam_Values* set, int ints, int doubles, int texts) {
  if (!set) return 0;
  ints = std::max(ints, 0);
  doubles = std::max(doubles, 0);
  texts = std::max(texts, 0);
  bool ok = true;
  if (Resize_Array(&set->ints, set->int_count, ints)) set->int_count = ints;
  else ok = false;
  if (Resize_Array(&set->doubles, set->double_count, doubles)) set->double_count = doubles;
  else ok = false;
  if (!Resize_Texts(set, texts)) ok = false;
  return ok ? 1 : 0;
}

void QMUParam_Values_Free(QMUParam_Values* set) {
  if (!set) return;
  for (int i = 0; i < set->text_count && set->texts; ++i) QMUFree(QMUPARAM_TAG, set->texts[i]);
  QMUFree(QMUPARAM_TAG, set->texts);
  QMUFree(QMUPARAM_TAG, set->ints);
  QMUFree(QMUPARAM_TAG, set->doubles);
  QMUParam_Values_Init(set);
}

// Keeps the sizes, unlike QMUParam_Values_Free; text slots become null.
void QMUParam_Values_Clear(QMUParam_Values* set) {
  if (!set) return;
  for (int i = 0; i < set->int_count && set->ints; ++i) set->ints[i] = 0;
  for (int i = 0; i < set->double_count && set->doubles; ++i) set->doubles[i] = 0.0;
  for (int i = 0; i < set->text_count && set->texts; ++i) {
    QMUFree(QMUPARAM_TAG, set->texts[i]);
    set->texts[i] = nullptr;
  }
}

// The stream's count and the set's size may differ. With ints = 2, flags = 0 and 5 ints in the
// stream, the set gets 2 elements and the other 3 values are read past; with only 1 in the stream,
// the second element stays 0. With bit 0 of flags set, all 5 are kept.
int QMUParam_Values_Read(FILE* stream, int ints, int doubles, int texts, QMUParam_Values* set, int flags) {
  if (!stream || !set) return 0;
  QMUParam_Values_Clear(set);
  int args[3] = {ints, doubles, texts};
  int file[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    // A negative argument means the stream holds no count for this kind: nothing is read for it
    // and its size in the set becomes 0.
    if (args[k] < 0) continue;
    if (std::fscanf(stream, " %d", &file[k]) != 1) return 0;
    // Checked before the resize, so that a damaged count causes neither a huge allocation nor a
    // negative size.
    if (file[k] < 0 || file[k] > QMUPARAM_MAX_COUNT) return 0;
  }
  int size[3];
  for (int k = 0; k < 3; ++k) size[k] = (flags & 1) ? file[k] : std::max(args[k], 0);
  if (!QMUParam_Values_Resize(set, size[0], size[1], size[2])) return 0;
  for (int i = 0; i < file[0]; ++i) {
    int v;
    if (std::fscanf(stream, " %d", &v) != 1) return 0;
    if (i < set->int_count) set->ints[i] = v;
  }
  for (int i = 0; i < file[1]; ++i) {
    double v;
    if (std::fscanf(stream, " %lf", &v) != 1) return 0;
    if (i < set->double_count) set->doubles[i] = v;
  }
  for (int i = 0; i < file[2]; ++i) {
    // At most 99 bytes are kept; the rest of a longer field is passed over
    // up to its closing quote, so that the next field is read in its place.
    char buf[TEXT_BUFFER];
    int n = Read_Delimited(stream, buf, TEXT_BUFFER, QUOTE_OPEN, QUOTE_CLOSE);
    // The field has already been consumed, so skipping drops only its value. An empty field leaves
    // its slot null; slots are null at this point, so storing below loses no older text.
    if (i >= set->text_count || n <= 0) continue;
    set->texts[i] = QMUStrdup(QMUPARAM_TAG, buf);
    if (!set->texts[i]) return 0;
  }
  return 1;
}

// Writes all three counts even when they are 0, so reading back takes three arguments of 0 or
// more. Doubles keep seven significant digits: 1234.56789 becomes 1.234568e+03.
int QMUParam_Values_Write(FILE* stream, const QMUParam_Values* set) {
  if (!stream || !set) return 0;
  int ni = Count_Of(set->int_count, set->ints);
  int nd = Count_Of(set->double_count, set->doubles);
  int nt = Count_Of(set->text_count, set->texts);
  if (!Write_Ok(stream, std::fprintf(stream, "%d %d %d\n", ni, nd, nt))) return 0;
  if (ni > 0) {
    for (int i = 0; i < ni; ++i)
      if (std::fprintf(stream, " %d", set->ints[i]) < 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  if (nd > 0) {
    for (int i = 0; i < nd; ++i)
      if (std::fprintf(stream, " %.6e", set->doubles[i]) < 0) return 0;
    if (std::fputc('\n', stream) == EOF) return 0;
  }
  for (int i = 0; i < nt; ++i)
    if (std::fprintf(stream, "\xAE%s\xAF\n", set->texts[i] ? set->texts[i] : "") < 0) return 0;
  return std::ferror(stream) ? 0 : 1;
}

// An empty but non-null text counts as a value.
int QMUParam_Values_Any(const QMUParam_Values* set) {
  if (!set) return 0;
  for (int i = 0; i < set->int_count && set->ints; ++i)
    if (set->ints[i] != 0) return 1;
  for (int i = 0; i < set->double_count && set->doubles; ++i)
    if (set->doubles[i] != 0.0) return 1;
  for (int i = 0; i < set->text_count && set->texts; ++i)
    if (set->texts[i]) return 1;
  return 0;
}

int QMUParam_Values_Copy(QMUParam_Values* target, const QMUParam_Values* source) {
  if (!target) return 0;
  // Without this, the loop below would free and null each text before it could be copied.
  if (target == source) return 1;
  if (!source) {
    QMUParam_Values_Free(target);
    return 1;
  }
  int ni = Count_Of(source->int_count, source->ints);
  int nd = Count_Of(source->double_count, source->doubles);
  int nt = Count_Of(source->text_count, source->texts);
  if (!QMUParam_Values_Resize(target, ni, nd, nt)) return 0;
  // The guards keep null pointers out of memcpy, which does not allow them even for size 0.
  if (ni) std::memcpy(target->ints, source->ints, static_cast<size_t>(ni) * sizeof(int));
  if (nd) std::memcpy(target->doubles, source->doubles, static_cast<size_t>(nd) * sizeof(double));
  int ok = 1;
  for (int i = 0; i < nt; ++i) {
    QMUFree(QMUPARAM_TAG, target->texts[i]);
    target->texts[i] = nullptr;
    if (source->texts[i]) {
      target->texts[i] = QMUStrdup(QMUPARAM_TAG, source->texts[i]);
      // The slot stays null and the copy goes on, so a 0 can come with an otherwise complete set.
      if (!target->texts[i]) ok = 0;
    }
  }
  return ok;
}

// Takes elements from the set as far as it reaches, then from the defaults, then 0 or "". A set
// holding {7} with defaults {1, 2, 3} and count 3 gives {7, 2, 3}. Text pointers still belong to
// the set, and a null slot inside it comes out as null, not as the default.
int QMUParam_Values_Get(const QMUParam_Values* set, int* int_target, const int* int_defaults, int int_count,
                        double* double_target, const double* double_defaults, int double_count,
                        const char** text_target, const char* const* text_defaults, int text_count) {
  if (!set) return 0;
  if (int_target && int_count > 0) {
    int have = std::min(int_count, Count_Of(set->int_count, set->ints));
    for (int i = 0; i < int_count; ++i)
      int_target[i] = i < have ? set->ints[i] : int_defaults ? int_defaults[i] : 0;
  }
  if (double_target && double_count > 0) {
    int have = std::min(double_count, Count_Of(set->double_count, set->doubles));
    for (int i = 0; i < double_count; ++i)
      double_target[i] = i < have ? set->doubles[i] : double_defaults ? double_defaults[i] : 0.0;
  }
  if (text_target && text_count > 0) {
    int have = std::min(text_count, Count_Of(set->text_count, set->texts));
    for (int i = 0; i < text_count; ++i)
      text_target[i] = i < have ? set->texts[i] : text_defaults ? text_defaults[i] : "";
  }
  return 1;
}

// Moves value source_map[i] to element target_map[i], a null map standing for i itself. The set
// grows to the highest target and does not shrink. On an empty set, values {10, 20} with source
// map {1, 0} and target map {3, 0} give {10, 0, 0, 20}.
int QMUParam_Values_Put(QMUParam_Values* set, const int* int_values, const int* int_source_map, int int_count,
                        const int* int_target_map, const double* double_values, const int* double_source_map,
                        int double_count, const int* double_target_map, const char* const* text_values,
                        const int* text_source_map, int text_count, const int* text_target_map) {
  if (!set) return 0;
  int need_i = std::max(Needed_Size(int_count, int_target_map), set->int_count);
  int need_d = std::max(Needed_Size(double_count, double_target_map), set->double_count);
  int need_t = std::max(Needed_Size(text_count, text_target_map), set->text_count);
  if (!QMUParam_Values_Resize(set, need_i, need_d, need_t)) return 0;
  if (int_values)
    for (int i = 0; i < int_count; ++i) {
      int from = int_source_map ? int_source_map[i] : i;
      int to = int_target_map ? int_target_map[i] : i;
      // A negative index in either map skips the entry, and the element keeps its value.
      if (from >= 0 && to >= 0) set->ints[to] = int_values[from];
    }
  if (double_values)
    for (int i = 0; i < double_count; ++i) {
      int from = double_source_map ? double_source_map[i] : i;
      int to = double_target_map ? double_target_map[i] : i;
      if (from >= 0 && to >= 0) set->doubles[to] = double_values[from];
    }
  int ok = 1;
  if (text_values)
    for (int i = 0; i < text_count; ++i) {
      int from = text_source_map ? text_source_map[i] : i;
      int to = text_target_map ? text_target_map[i] : i;
      // Only a negative target skips a text. A negative source or a null value still empties the
      // target slot, unlike with the numbers.
      if (to < 0) continue;
      QMUFree(QMUPARAM_TAG, set->texts[to]);
      set->texts[to] = nullptr;
      if (from >= 0 && text_values[from]) {
        set->texts[to] = QMUStrdup(QMUPARAM_TAG, text_values[from]);
        if (!set->texts[to]) ok = 0;
      }
    }
  return ok;
}

int QMUParam_Values_Int(const QMUParam_Values* set, int index) {
  if (!set || !set->ints || index < 0 || index >= set->int_count) return 0;
  return set->ints[index];
}

double QMUParam_Values_Double(const QMUParam_Values* set, int index) {
  if (!set || !set->doubles || index < 0 || index >= set->double_count) return 0.0;
  return set->doubles[index];
}

// A null slot answers "" like an index out of range, so callers need no null test.
const char* QMUParam_Values_String(const QMUParam_Values* set, int index) {
  if (!set || !set->texts || index < 0 || index >= set->text_count || !set->texts[index]) return "";
  return set->texts[index];
}

// ---- stream table -----------------------------------------------------------------

namespace {

// Files opened through the table thus go through rt::fopen too.
FILE* Program_Fopen(const char* name, const char* mode) { return rt::fopen(name, mode); }

// The entries are matched by position; the leading 18 equals the number of functions after it.
const QMU_STDIO_TABLE program_stdio = {
    18,          Program_Fopen, std::fclose, std::fread,  std::fwrite, std::ferror, std::fscanf,
    std::fprintf, std::fseek,   std::ftell,  std::fsetpos, std::fgetpos, std::fgets, std::fgetc,
    std::fputs,  std::fputc,    std::ungetc, std::sscanf, std::sprintf,
};

}  // namespace

// Only the address is passed, so the table needs static storage.
void Register_Stdio_Table() { QMUSetStdioFctPtr(&program_stdio); }
