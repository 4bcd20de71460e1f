// Exchange objects, headers, end objects, sections and keyed result records.
#include "stelvo/qmulib/qmuexport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/qmu.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"

// Writes and reads the text form of exchange objects and of result records that are found by a
// seven-number key. An object is written as its parameter record, a type code, its values, an
// optional comment and optional typed data; the reader follows the same order and uses the end
// markers to get past data it cannot interpret. Typed data goes through a small function table, of
// which the default type is implemented here. Headers and block ends are ordinary objects with
// fixed record types, and sections and keyed records are located by keyword lines. The remaining
// functions give access to frames, placements, component values and a registry of objects.
#define EXPORT_TAG "qmuexport", __LINE__, "null"

namespace {

// These marker lines are part of the file format: writer and reader both use them, so a changed
// text makes existing files unreadable.
constexpr const char* END_OF_COMMENT = "#QMX_OBJECT_EOC";
constexpr const char* END_OF_DATA = "#QMX_OBJECT_EOD";
constexpr const char* KEYED_MARKER = "<QMX";

// The stream's error flag is sticky, so a failure in an earlier write is caught here even if this
// fprintf reports success.
bool Write_Ok(FILE* stream, int r) { return r >= 0 && !std::ferror(stream); }

// Uses malloc rather than the tagged allocator because comments are released with std::free.
char* Heap_Copy(const char* text) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}

// The end object of blocks, made on first use and kept for the run.
Export_Object* end_object = nullptr;

// Component tables of result records: members (kinds 0, 2) and nodes (1, 3).
const Export_Component_Row member_rows[13] = {
    {"ul", "mm", 0},          {"um", "mm", 1},           {"un", "mm", 2},          {"vl", "\x89", 3},
    {"vm", "\x89", 4},        {"vn", "\x89", 5},         {"N", "kN", 6},           {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},       {"T", "kN/m", 9},          {"M\xC1", "kN/m", 10},    {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
// The last number of a row is its key, while the row's position is the index of the value in a
// record's doubles. The keys here start at 12, so key 12 is value 0 and key 18 is value 6; key 24
// sits in row 12 of both tables.
const Export_Component_Row node_rows[13] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "\x89", 15}, {"vs", "\x89", 16},
    {"vt", "\x89", 17}, {"APr", "kN", 18},  {"APs", "kN", 19},  {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24},
};
const Export_Component_Table member_table = {2, 13, member_rows};
const Export_Component_Table node_table = {2, 13, node_rows};

// The type pointer is compared before the cast, so data attached to an object without the default
// type is never taken for Export_Default_Data.
Export_Default_Data* Default_Data(const Export_Object* object) {
  if (!object || !object->data || object->type != &Export_Default_Type) return nullptr;
  return static_cast<Export_Default_Data*>(object->data);
}

}  // namespace

// ---- default type ---------------------------------------------------------------

const Export_Type Export_Default_Type = {EXPORT_DEFAULT_TYPE_CODE, Export_Default_Create, Export_Default_Free,
                                         Export_Default_Read, Export_Default_Write};

// The object is only checked for null; the new data is not attached to it, which is left to the
// caller.
void* Export_Default_Create(Export_Object* object) {
  if (!object) return nullptr;
  auto* data = static_cast<Export_Default_Data*>(QMUMalloc(EXPORT_TAG, sizeof(Export_Default_Data)));
  if (!data) return nullptr;
  data->flags = 0;
  QMUParam_Values_Init(&data->values);
  return data;
}

int Export_Default_Write(FILE* stream, void* data, const Export_Type* /*type*/) {
  if (!stream || !data) return 0;
  auto* d = static_cast<Export_Default_Data*>(data);
  if (!Write_Ok(stream, std::fprintf(stream, "%d\n", d->flags))) return 0;
  // Bit 0 of the flags says whether values follow. Export_Default_Read tests the same bit, so the
  // two must stay in step or the reader loses its place in the stream.
  if ((d->flags & 1) && !QMUParam_Values_Write(stream, &d->values)) return 0;
  return 1;
}

void* Export_Default_Read(FILE* stream, Export_Object* object) {
  if (!stream) return nullptr;
  auto* d = static_cast<Export_Default_Data*>(Export_Default_Create(object));
  if (!d) return nullptr;
  bool ok = std::fscanf(stream, " %d", &d->flags) == 1;
  if (ok && (d->flags & 1)) ok = QMUParam_Values_Read(stream, 0, 0, 0, &d->values, 1) == 1;
  // Half-read data is released here, so the caller gets either a complete object part or null.
  if (!ok) {
    Export_Default_Free(d, &Export_Default_Type);
    return nullptr;
  }
  return d;
}

void Export_Default_Free(void* data, const Export_Type* /*type*/) {
  if (!data) return;
  auto* d = static_cast<Export_Default_Data*>(data);
  QMUParam_Values_Free(&d->values);
  QMUFree(EXPORT_TAG, d);
}

// ---- objects ------------------------------------------------------------------------

Export_Object* Create_Export_Object(int type, int id, int value, const char* name, int kind, void* data) {
  auto* object = static_cast<Export_Object*>(QMUMalloc(EXPORT_TAG, sizeof(Export_Object)));
  if (!object) return nullptr;
  // Every member gets a defined state before the first step that can fail, because
  // Free_Export_Object is used for the cleanup below.
  QMUParam_Init(&object->record);
  QMUParam_Values_Init(&object->values);
  object->type = nullptr;
  object->data = nullptr;
  object->comment = nullptr;
  // At this point the caller's data is not yet attached, so a failure here leaves it with the
  // caller.
  if (!QMUParam_Set(type, id, value, name, &object->record)) {
    Free_Export_Object(object);
    return nullptr;
  }
  // Kind 1 gives the object the default type and with it ownership of the data: the caller's block
  // if there is one, otherwise a new one. The block must then be one that Export_Default_Free can
  // release.
  if (kind == 1) {
    object->type = &Export_Default_Type;
    object->data = data ? data : Export_Default_Create(object);
    if (!object->data) {
      Free_Export_Object(object);
      return nullptr;
    }
  } else {
    // Without a type there is no function to free the data, so it stays the caller's
    // responsibility.
    object->data = data;
  }
  return object;
}

void Free_Export_Object(Export_Object* object) {
  if (!object) return;
  // Data is released only through its type's free function, and before the object itself goes;
  // untyped data is left alone.
  if (object->type && object->type->free && object->data) object->type->free(object->data, object->type);
  object->data = nullptr;
  QMUParam_Free(&object->record);
  QMUParam_Values_Free(&object->values);
  std::free(object->comment);
  QMUFree(EXPORT_TAG, object);
}

int Write_Export_Object(FILE* stream, const Export_Object* object) {
  if (!stream || !object) return 0;
  if (!Write_Ok(stream, std::fprintf(stream, "\n"))) return 0;
  if (!QMUParam_Write(stream, &object->record)) return 0;
  int code = object->type ? object->type->code : 0;
  // The comment flag shares the number with the type code, so a type code must not use this bit.
  // The reader removes it before it compares the code.
  if (object->comment) code |= EXPORT_COMMENT_BIT;
  if (!Write_Ok(stream, std::fprintf(stream, "%d\n", code))) return 0;
  if (!QMUParam_Values_Write(stream, &object->values)) return 0;
  if (object->comment) {
    if (Write_Long_Text(stream, object->comment) != 0) return 0;
    if (!Write_Ok(stream, std::fprintf(stream, "%s\n", END_OF_COMMENT))) return 0;
  }
  // An object without a type ends after its values and comment: code 0 tells the reader that
  // neither data nor an end marker follows. A type that has no write function makes the whole
  // write fail.
  if (object->type) {
    if (!object->type->write || !object->type->write(stream, object->data, object->type)) return 0;
    if (object->type->code != 0 && !Write_Ok(stream, std::fprintf(stream, "\n%s\n", END_OF_DATA))) return 0;
  }
  return 1;
}

Export_Object* Read_Export_Object(FILE* stream) {
  if (!stream) return nullptr;
  Export_Object* object = Create_Export_Object(0, 0, 0, nullptr, 0, nullptr);
  if (!object) return nullptr;
  // Creating the object already filled the record, so its contents are released before the record
  // from the stream takes their place.
  QMUParam_Free(&object->record);
  int code = 0;
  bool ok = QMUParam_Read(stream, &object->record) == 1 && std::fscanf(stream, " %d", &code) == 1;
  if (ok) ok = QMUParam_Values_Read(stream, 0, 0, 0, &object->values, 1) == 1;
  if (ok && (code & EXPORT_COMMENT_BIT)) {
    // With the bit cleared, the code can be compared with the known type codes below.
    code &= ~EXPORT_COMMENT_BIT;
    object->comment = Read_Long_Text(stream);
    ok = Seek_Keyword_Line(stream, END_OF_COMMENT, 0) == 1;
  }
  if (ok && code == EXPORT_DEFAULT_TYPE_CODE) {
    // The type is set before the data is read, so that the cleanup at the end also frees data
    // whose end marker turned out to be missing.
    object->type = &Export_Default_Type;
    object->data = Export_Default_Read(stream, object);
    ok = object->data && Seek_Keyword_Line(stream, END_OF_DATA, 0) == 1;
  } else if (ok && code != 0) {
    // Data of a type this program does not know: passed over.
    ok = Seek_Keyword_Line(stream, END_OF_DATA, 0) == 1;
  }
  if (!ok) {
    Free_Export_Object(object);
    return nullptr;
  }
  return object;
}

int Set_Export_Comment(Export_Object* object, const char* text) {
  if (!object) return 0;
  char* copy = nullptr;
  if (text && *text) {
    // The copy is made before the old comment is freed. A failed allocation thus keeps the old
    // comment, and text may even point into it. Null or empty text removes the comment.
    copy = Heap_Copy(text);
    if (!copy) return 0;
  }
  std::free(object->comment);
  object->comment = copy;
  return 1;
}

const char* Export_Comment(const Export_Object* object) { return object ? object->comment : nullptr; }

namespace {
// The object must carry a type and data as well as the wanted record type. Objects made with kind
// 0, such as headers, therefore fail this test, and the getters below answer 0 or an empty string
// for them.
bool Typed_As(const Export_Object* object, int type) {
  return object && object->type && object->data && object->record.type == type;
}
}  // namespace

int Export_Object_Int(const Export_Object* object, int type, int index) {
  return Typed_As(object, type) ? QMUParam_Values_Int(&object->values, index) : 0;
}

double Export_Object_Double(const Export_Object* object, int type, int index) {
  return Typed_As(object, type) ? QMUParam_Values_Double(&object->values, index) : 0.0;
}

const char* Export_Object_String(const Export_Object* object, int type, int index) {
  return Typed_As(object, type) ? QMUParam_Values_String(&object->values, index) : "";
}

int Export_Object_Third_Int(const Export_Object* object) {
  // Unlike the getters above, this one does not ask for typed data; record type 3 or 4 is enough.
  if (!object || (object->record.type != 3 && object->record.type != 4)) return 0;
  return QMUParam_Values_Int(&object->values, 2);
}

// Fills the origin and a 3x3 matrix from the object's doubles. Mode matters for record type 3
// only: 2 ignores the stored matrix and gives the turn about the first axis alone, 1 gives the
// stored matrix combined with that turn, and other modes give the stored matrix as it is. Any
// other record type yields zero origin and unit matrix, still with result 1.
int Export_Object_Frame(const Export_Object* object, Export_Frame* frame, int mode, int transpose) {
  if (!object || !frame) return 0;
  *frame = Export_Frame{{0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const QMUParam_Values* v = &object->values;
  auto d = [v](int i) { return QMUParam_Values_Double(v, i); };
  if (object->record.type == 3) {
    // Type 3 keeps the origin in doubles 1 to 3, the matrix row by row in 4 to 12 and the angle,
    // in radians, in 13.
    for (int i = 0; i < 3; ++i) frame->origin[i] = d(1 + i);
    double angle = d(13);
    // Angles this close to zero count as no turn, which leaves the matrix entries exactly as
    // stored.
    bool turned = std::fabs(angle) > 1e-10;
    if (mode != 2) {
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) frame->matrix[r][c] = d(4 + 3 * r + c);
      if (mode == 1 && turned) {
        double cs = std::cos(angle), sn = std::sin(angle);
        // Multiplies the stored matrix from the right by the same turn that mode 2 builds alone.
        // At a quarter turn a row (0, 1, 0) becomes (0, 0, 1), and (0, 0, 1) becomes (0, -1, 0).
        for (auto& row : frame->matrix) {
          // Both entries are saved first, since the new second entry would otherwise enter the
          // calculation of the third.
          double y = row[1], z = row[2];
          row[1] = cs * y - sn * z;
          row[2] = sn * y + cs * z;
        }
      }
    } else if (turned) {
      double cs = std::cos(angle), sn = std::sin(angle);
      frame->matrix[1][1] = cs;
      frame->matrix[1][2] = sn;
      frame->matrix[2][1] = -sn;
      frame->matrix[2][2] = cs;
    }
  } else if (object->record.type == 4) {
    // Type 4 starts at double 0: the origin is in 0 to 2 and the matrix in 3 to 11, with no angle.
    for (int i = 0; i < 3; ++i) frame->origin[i] = d(i);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) frame->matrix[r][c] = d(3 + 3 * r + c);
  }
  if (transpose == 1) {
    // The inner loop starts right of the diagonal so that each pair is swapped once; a full loop
    // would swap every pair back.
    for (int r = 0; r < 3; ++r)
      for (int c = r + 1; c < 3; ++c) std::swap(frame->matrix[r][c], frame->matrix[c][r]);
  }
  return 1;
}

// Answers 1 for any object that has data, even when it holds no placement; the caller then gets
// the cleared structure. Result 1 alone does not prove that a placement is stored.
int Get_Export_Placement(const Export_Object* object, Export_Placement* placement) {
  if (!placement) return 0;
  *placement = Export_Placement{};
  if (!object || !object->data) return 0;
  const Export_Default_Data* d = Default_Data(object);
  if (d && object->record.type == 3 && (d->flags & 1)) {
    for (int i = 0; i < 5; ++i) placement->ints[i] = QMUParam_Values_Int(&d->values, i);
    for (int i = 0; i < 8; ++i) placement->doubles[i] = QMUParam_Values_Double(&d->values, i);
    // Text longer than the field is cut off, and the result is terminated in either case.
    std::snprintf(placement->text, sizeof placement->text, "%s", QMUParam_Values_String(&d->values, 0));
  }
  return 1;
}

int Set_Export_Placement(Export_Object* object, const Export_Placement* placement) {
  Export_Default_Data* d = Default_Data(object);
  if (!d || object->record.type != 3) return 0;
  if (!placement) {
    d->flags &= ~1;  // the values stay, but are no longer a placement
    return 1;
  }
  // The counts 5, 8 and 1 match what Get_Export_Placement reads back, so the two functions must be
  // changed together.
  if (!QMUParam_Values_Resize(&d->values, 5, 8, 1)) return 0;
  for (int i = 0; i < 5; ++i) d->values.ints[i] = placement->ints[i];
  for (int i = 0; i < 8; ++i) d->values.doubles[i] = placement->doubles[i];
  QMUFree(EXPORT_TAG, d->values.texts[0]);
  // An empty text is stored as null, which is why the check below treats null as a failure only if
  // there was text to copy.
  d->values.texts[0] = placement->text[0] ? QMUStrdup(EXPORT_TAG, placement->text) : nullptr;
  if (placement->text[0] && !d->values.texts[0]) return 0;
  // The bit is set last, after all values are in place; it is what makes the writer store them and
  // Get_Export_Placement return them.
  d->flags |= 1;
  return 1;
}

// ---- header and end ------------------------------------------------------------------

Export_Object* Create_Export_Header() {
  // Record type 2 is what Read_Export_Header insists on.
  Export_Object* h = Create_Export_Object(2, 1, 0, "QMUExportObject_Header", 0, nullptr);
  if (!h) return nullptr;
  if (!QMUParam_Values_Resize(&h->values, 3, 0, 6)) {
    Free_Export_Object(h);
    return nullptr;
  }
  h->values.ints[0] = 1;
  h->values.ints[1] = CurOb_Application_Number();
  h->values.ints[2] = CurOb_Object_Id();
  const char* texts[6] = {CurOb_Filername(),    CurOb_Basicname(),     CurOb_Suffixname(),
                          CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
  for (int i = 0; i < 6; ++i) {
    // A missing text is no error; its slot is simply not filled.
    if (!texts[i]) continue;
    h->values.texts[i] = QMUStrdup(EXPORT_TAG, texts[i]);
    if (!h->values.texts[i]) {
      Free_Export_Object(h);
      return nullptr;
    }
  }
  return h;
}

int Write_Export_Header(FILE* stream, const Export_Object* header) {
  if (!stream) return 0;
  if (header) return Write_Export_Object(stream, header);
  // Without a header from the caller, one describing the current state of the program is built,
  // written and freed again.
  Export_Object* fresh = Create_Export_Header();
  if (!fresh) return 0;
  int ok = Write_Export_Object(stream, fresh);
  Free_Export_Object(fresh);
  return ok;
}

Export_Object* Read_Export_Header(FILE* stream) {
  Export_Object* h = Read_Export_Object(stream);
  if (!h) return nullptr;
  // Any other object type is rejected. The resize brings the values to the shape that
  // Create_Export_Header uses, 3 ints and 6 texts, whatever counts the file had.
  if (h->record.type != 2 || !QMUParam_Values_Resize(&h->values, 3, 0, 6)) {
    Free_Export_Object(h);
    return nullptr;
  }
  return h;
}

int Write_Export_Block_End(FILE* stream, int id) {
  if (!stream) return 0;
  if (!end_object) end_object = Create_Export_Object(1, 0, -1, "End_Of_QMUExportBlock", 0, nullptr);
  if (!end_object) return 0;
  // The shared object is reused for each block and only its id changes, so it must not be freed or
  // used by two writers at once.
  end_object->record.id = id;
  return Write_Export_Object(stream, end_object);
}

// ---- sections and keyed records ---------------------------------------------------------

const char* Export_Section_Keyword(int index) {
  // Writer and seeker both take their keyword from here, which keeps them in agreement. An index
  // outside 1 to 4 gives a placeholder keyword instead of null, so the callers need no check of
  // their own.
  switch (index) {
    case 1: return "#QMX_HEADER";
    case 2: return "#QMX_EINWNCHW";
    case 3: return "#QMX_OBJECTS";
    case 4: return "#QMX_PARAM";
    default: return "#QMX_??????";
  }
}

int Write_Export_Section(FILE* stream, int index) {
  if (!stream) return 0;
  return Write_Ok(stream, std::fprintf(stream, "\n%s\n", Export_Section_Keyword(index))) ? 1 : 0;
}

int Seek_Export_Section(FILE* stream, int index, int rewind_first) {
  return Seek_Keyword_Line(stream, Export_Section_Keyword(index), rewind_first);
}

int Write_Keyed_Marker(FILE* stream) {
  if (!stream) return 0;
  return Write_Ok(stream, std::fprintf(stream, "\n%s\n", KEYED_MARKER)) ? 1 : 0;
}

int Seek_Keyed_Marker(FILE* stream, int rewind_first) { return Seek_Keyword_Line(stream, KEYED_MARKER, rewind_first); }

// The seven numbers are joined by bars on one line, for instance "1|4|-1|0|2|7|3".
int Write_Export_Key_Line(FILE* stream, const int key[7]) {
  if (!stream || !key) return 0;
  for (int i = 0; i < 7; ++i)
    if (!Write_Ok(stream, std::fprintf(stream, "%s%d", i ? "|" : "", key[i]))) return 0;
  return Write_Ok(stream, std::fprintf(stream, "\n")) ? 1 : 0;
}

int Read_Export_Key_Line(FILE* stream, int key[7]) {
  if (!key) return 0;
  // Preset to -1, so that a shorter line leaves the missing places at -1: "5|12" gives 5, 12 and
  // five times -1.
  for (int i = 0; i < 7; ++i) key[i] = -1;
  if (!stream) return 0;
  for (int i = 0; i < 7; ++i) {
    int v;
    char c;
    // Each number is read with the character behind it, which decides what happens next: a line
    // end finishes the key early, a bar leads to the next number. A number directly at the end of
    // the file fails.
    if (std::fscanf(stream, "%d%c", &v, &c) != 2) return 0;
    key[i] = v;
    if (c == '\n') return 1;
    // After the seventh number any character is accepted, and the rest of the line is skipped
    // below so that the stream stands at the values.
    if (i == 6) break;
    if (c != '|') return 0;
  }
  Skip_Line(stream);
  return 1;
}

// An index outside 0 to 6 answers 0, not the -1 that marks an unset place.
int Export_Key_Item(const int* key, int index) { return key && index >= 0 && index <= 6 ? key[index] : 0; }

int Export_Keys_Match(const int* key, const int* pattern) {
  if (!key) return 0;
  if (!pattern) return 1;
  // A -1 in the pattern accepts any number in that place, but a -1 in the key matches only a
  // pattern that has -1 there too. A pattern with 4 in the second place and -1 elsewhere finds all
  // keys whose second number is 4.
  for (int i = 0; i < 7; ++i)
    if (pattern[i] != -1 && pattern[i] != key[i]) return 0;
  return 1;
}

int Write_Keyed_Record(FILE* stream, const Export_Keyed_Record* record) {
  if (!stream || !record) return 0;
  // The order is fixed by Read_Keyed_Record: marker, key line, values. The chain stops at the
  // first part that fails.
  return Write_Keyed_Marker(stream) && Write_Export_Key_Line(stream, record->key) &&
                 QMUParam_Values_Write(stream, &record->values)
             ? 1
             : 0;
}

// Searches forward from the current position without rewinding, so repeated calls with one pattern
// step through the matching records. A null pattern takes the next record.
int Read_Keyed_Record(FILE* stream, const int* pattern, Export_Keyed_Record* record) {
  if (!stream || !record) return 0;
  int key[7];
  while (Seek_Keyed_Marker(stream, 0)) {
    // A damaged key line ends the search instead of being skipped, even if a match might follow.
    if (!Read_Export_Key_Line(stream, key)) return 0;
    // The values of a record that does not match are not parsed; the next marker search runs over
    // them.
    if (!Export_Keys_Match(key, pattern)) continue;
    std::memcpy(record->key, key, sizeof key);
    return QMUParam_Values_Read(stream, 0, 0, 0, &record->values, 1);
  }
  return 0;
}

// Starts with a key of -1 throughout. Old values are not freed, so a record in use needs
// Keyed_Record_Clear first.
int Keyed_Record_Init(Export_Keyed_Record* record) {
  if (!record) return 0;
  for (int& k : record->key) k = -1;
  return QMUParam_Values_Init(&record->values);
}

int Keyed_Record_Resize(Export_Keyed_Record* record, int ints, int doubles, int texts) {
  return record ? QMUParam_Values_Resize(&record->values, ints, doubles, texts) : 0;
}

void Keyed_Record_Clear(Export_Keyed_Record* record) {
  if (record) QMUParam_Values_Free(&record->values);
}

int Keyed_Record_Int(const Export_Keyed_Record* record, int index) {
  return record ? QMUParam_Values_Int(&record->values, index) : 0;
}

double Keyed_Record_Double(const Export_Keyed_Record* record, int index) {
  return record ? QMUParam_Values_Double(&record->values, index) : 0.0;
}

const char* Keyed_Record_String(const Export_Keyed_Record* record, int index) {
  return record ? QMUParam_Values_String(&record->values, index) : "";
}

Export_Result_Record* Create_Result_Record() {
  auto* r = static_cast<Export_Result_Record*>(QMUMalloc(EXPORT_TAG, sizeof(Export_Result_Record)));
  if (r) {
    QMUParam_Values_Init(&r->values);
    Result_Record_Init(r);
  }
  return r;
}

int Result_Record_Init(Export_Result_Record* record) {
  if (!record) return 0;
  for (int& k : record->key) k = -1;
  for (int& e : record->extra) e = 0;
  // Without a table of its own, the record has its components looked up by the kind in key[6].
  record->table = nullptr;
  return QMUParam_Values_Init(&record->values);
}

// Frees the values and the record, but not the component table, which the record only refers to.
void Free_Result_Record(Export_Result_Record* record) {
  if (!record) return;
  QMUParam_Values_Free(&record->values);
  QMUFree(EXPORT_TAG, record);
}

int Result_Record_Resize(Export_Result_Record* record, int ints, int doubles, int texts) {
  return record ? QMUParam_Values_Resize(&record->values, ints, doubles, texts) : 0;
}

void Result_Record_Clear(Export_Result_Record* record) {
  if (record) QMUParam_Values_Free(&record->values);
}

const Export_Component_Table* Result_Component_Table(int kind) {
  switch (kind) {
    case 0:
    case 2: return &member_table;
    case 1:
    case 3: return &node_table;
    default: return nullptr;
  }
}

const Export_Component_Table* Result_Record_Component_Table(const Export_Result_Record* record) {
  if (!record) return nullptr;
  // The record's own table takes precedence over the one for its kind. Without one, a kind outside
  // 0 to 3 gives null, and so does the -1 of a fresh record.
  return record->table ? record->table : Result_Component_Table(record->key[6]);
}

// The result is more than a row number: Result_Record_Values_By_Keys uses it as the index into the
// record's doubles, so rows must stay in the order of the stored values.
int Component_Table_Index(const Export_Component_Table* table, int key) {
  if (!table) return -1;
  for (int i = 0; i < table->row_count; ++i)
    if (table->rows[i].key == key) return i;
  return -1;
}

const Export_Component_Row* Component_Table_Entry(const Export_Component_Table* table, int key) {
  int i = Component_Table_Index(table, key);
  return i < 0 ? nullptr : &table->rows[i];
}

int Result_Record_Values_By_Keys(const Export_Result_Record* record, const int* keys, int count, double* out) {
  if (!out || count <= 0) return 0;
  // Cleared first, so that keys the table lacks, and failures further down, leave 0 in the output.
  for (int j = 0; j < count; ++j) out[j] = 0.0;
  if (!record) return 0;
  // Without keys the first count doubles are copied in stored order, and no component table is
  // needed.
  if (!keys) {
    for (int j = 0; j < count; ++j) out[j] = QMUParam_Values_Double(&record->values, j);
    return 1;
  }
  const Export_Component_Table* table = Result_Record_Component_Table(record);
  if (!table) return 0;
  for (int j = 0; j < count; ++j) {
    // For a node record the keys 18 and 24 lead to rows 6 and 12, so doubles 6 and 12 are returned
    // in the order the keys were asked for.
    int i = Component_Table_Index(table, keys[j]);
    if (i >= 0) out[j] = QMUParam_Values_Double(&record->values, i);
  }
  return 1;
}

double Result_Record_Kmod(const Export_Result_Record* record) {
  // Only kinds 2 and 3 are answered; for 0 and 1 the result is 0, although their tables have a
  // kmod row as well.
  if (!record || (record->key[6] != 2 && record->key[6] != 3)) return 0.0;
  // Index 12 is the kmod row of both component tables; moving that row means changing this number
  // too.
  return QMUParam_Values_Double(&record->values, 12);
}

int Result_Record_First_Int(const Export_Result_Record* record) {
  if (!record || (record->key[6] != 2 && record->key[6] != 3)) return 0;
  return QMUParam_Values_Int(&record->values, 0);
}

// ---- registry ------------------------------------------------------------------------------

namespace {
int Matches_Key(const void* item, const void* key) {
  auto* o = static_cast<const Export_Object*>(item);
  auto* k = static_cast<const Export_Find_Key*>(key);
  // The id of the key is compared with the record's value member, not with its id member. Null
  // slots of the registry are passed over.
  return o && o->record.type == k->type && o->record.value == k->id;
}
}  // namespace

Export_Object* Find_Export_Object(int type, int id, const Ptr_Array* registry) {
  if (!registry) return nullptr;
  // The id comes first in this structure, the reverse of the parameter order.
  Export_Find_Key key{id, type};
  // The search is linear, so among objects with equal type and id the one stored first is
  // returned.
  return static_cast<Export_Object*>(Ptr_Array_Find(registry, &key, Matches_Key, nullptr));
}

// The same search, except that a miss is also reported on standard output; Find_Export_Object
// suits callers for whom a miss is normal.
Export_Object* Find_QMUExportParam_Obj(const Export_Find_Key* key, const Ptr_Array* registry) {
  if (!key) return nullptr;
  Export_Object* o = Find_Export_Object(key->type, key->id, registry);
  if (!o) std::printf("Find_QMUExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key->type, key->id);
  return o;
}
