// Exchange objects and blocks of the desktop exchange layer.
//
// An exchange object is a parameter record with a value set, an optional
// comment and optional data of a registered type. Objects are written as
//   an empty line, the record, "%d\n" with the type code (plus 0x10000000 when
//   a comment follows), the value set, with a comment its long-text field and
//   the line "#QMX_OBJECT_EOC", with a type its data and, for a type code other
//   than 0, the line "#QMX_OBJECT_EOD".
// A reader meeting a type code it does not know keeps the values and passes
// over the data up to "#QMX_OBJECT_EOD".
//
// Blocks consist of section keywords ("#QMX_HEADER", ...), a header object
// that describes the desktop's current object, objects and an end object;
// keyed result records ("<QMX", a key line of 7 ints, a value set) address
// node and member results through component tables.
//
// Results follow the exchange layer: 1 (or the object) on success, 0 (or
// null) for a failure or a null argument.
#pragma once

#include <cstdio>

#include "stelvo/qmulib/ptrarr.h"
#include "stelvo/qmulib/qmuparam.h"

struct Export_Object;

// The operations of a registered data type, in this order.
struct Export_Type {
  int code;  // 0: the object has no data section
  void* (*create)(Export_Object* object);
  void (*free)(void* data, const Export_Type* type);
  void* (*read)(FILE* stream, Export_Object* object);
  int (*write)(FILE* stream, void* data, const Export_Type* type);
};

struct Export_Object {
  QMUParam_Record record;
  QMUParam_Values values;
  const Export_Type* type;  // null: no data
  void* data;               // owned through the type
  char* comment;            // owned (C heap) or null
};

// Data of the default type (code 1): flags (bit 0: the value set is present)
// and a value set.
struct Export_Default_Data {
  int flags;
  QMUParam_Values values;
};

constexpr int EXPORT_DEFAULT_TYPE_CODE = 1;
constexpr int EXPORT_COMMENT_BIT = 0x10000000;

extern const Export_Type Export_Default_Type;
void* Export_Default_Create(Export_Object* object);
int Export_Default_Write(FILE* stream, void* data, const Export_Type* type);
void* Export_Default_Read(FILE* stream, Export_Object* object);
void Export_Default_Free(void* data, const Export_Type* type);

// ---- objects ------------------------------------------------------------------

// kind 1 attaches the default type with the given data (one is made when data
// is null); any other kind attaches the data without a type.
Export_Object* Create_Export_Object(int type, int id, int value, const char* name, int kind, void* data);
void Free_Export_Object(Export_Object* object);
[[nodiscard]] int Write_Export_Object(FILE* stream, const Export_Object* object);
[[nodiscard]] Export_Object* Read_Export_Object(FILE* stream);
// A null or empty text removes the comment (1); 0 for a null object or a
// failed copy.
int Set_Export_Comment(Export_Object* object, const char* text);
const char* Export_Comment(const Export_Object* object);
int Export_Object_Int(const Export_Object* object, int type, int index);
double Export_Object_Double(const Export_Object* object, int type, int index);
const char* Export_Object_String(const Export_Object* object, int type, int index);
int Export_Object_Third_Int(const Export_Object* object);

// Coordinate frame: origin (3 doubles) and a 3 x 3 matrix in rows.
struct Export_Frame {
  double origin[3];
  double matrix[3][3];
};
int Export_Object_Frame(const Export_Object* object, Export_Frame* frame, int mode, int transpose);

struct Export_Placement {
  int ints[5];
  double doubles[8];
  char text[100];
};
int Get_Export_Placement(const Export_Object* object, Export_Placement* placement);
int Set_Export_Placement(Export_Object* object, const Export_Placement* placement);

// ---- header and end -------------------------------------------------------------

Export_Object* Create_Export_Header();
[[nodiscard]] int Write_Export_Header(FILE* stream, const Export_Object* header);
[[nodiscard]] Export_Object* Read_Export_Header(FILE* stream);
[[nodiscard]] int Write_Export_Block_End(FILE* stream, int id);

// ---- sections and keyed records ----------------------------------------------------

const char* Export_Section_Keyword(int index);
[[nodiscard]] int Write_Export_Section(FILE* stream, int index);
int Seek_Export_Section(FILE* stream, int index, int rewind_first);
[[nodiscard]] int Write_Keyed_Marker(FILE* stream);
int Seek_Keyed_Marker(FILE* stream, int rewind_first);
[[nodiscard]] int Write_Export_Key_Line(FILE* stream, const int key[7]);
[[nodiscard]] int Read_Export_Key_Line(FILE* stream, int key[7]);
int Export_Key_Item(const int* key, int index);
int Export_Keys_Match(const int* key, const int* pattern);

struct Export_Keyed_Record {
  int key[7];
  QMUParam_Values values;
};

struct Export_Component_Row {
  const char* name;
  const char* unit;
  int key;
};
struct Export_Component_Table {
  int lead;  // 2
  int row_count;
  const Export_Component_Row* rows;
};

struct Export_Result_Record {
  int key[7];  // key 6: the kind 0 ... 3
  QMUParam_Values values;
  int extra[3];
  const Export_Component_Table* table;  // null: follows from the kind
};

[[nodiscard]] int Write_Keyed_Record(FILE* stream, const Export_Keyed_Record* record);
[[nodiscard]] int Read_Keyed_Record(FILE* stream, const int* pattern, Export_Keyed_Record* record);
int Keyed_Record_Init(Export_Keyed_Record* record);
int Keyed_Record_Resize(Export_Keyed_Record* record, int ints, int doubles, int texts);
void Keyed_Record_Clear(Export_Keyed_Record* record);
int Keyed_Record_Int(const Export_Keyed_Record* record, int index);
double Keyed_Record_Double(const Export_Keyed_Record* record, int index);
const char* Keyed_Record_String(const Export_Keyed_Record* record, int index);

Export_Result_Record* Create_Result_Record();
int Result_Record_Init(Export_Result_Record* record);
void Free_Result_Record(Export_Result_Record* record);
int Result_Record_Resize(Export_Result_Record* record, int ints, int doubles, int texts);
void Result_Record_Clear(Export_Result_Record* record);
const Export_Component_Table* Result_Component_Table(int kind);
const Export_Component_Table* Result_Record_Component_Table(const Export_Result_Record* record);
int Component_Table_Index(const Export_Component_Table* table, int key);
const Export_Component_Row* Component_Table_Entry(const Export_Component_Table* table, int key);
int Result_Record_Values_By_Keys(const Export_Result_Record* record, const int* keys, int count, double* out);
double Result_Record_Kmod(const Export_Result_Record* record);
int Result_Record_First_Int(const Export_Result_Record* record);

// ---- registry ----------------------------------------------------------------------

// Objects are identified by record type and record value (the ID).
struct Export_Find_Key {
  int id;
  int type;
};
Export_Object* Find_QMUExportParam_Obj(const Export_Find_Key* key, const Ptr_Array* registry);
Export_Object* Find_Export_Object(int type, int id, const Ptr_Array* registry);
