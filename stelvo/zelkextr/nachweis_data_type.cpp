// The maker's check data: ten doubles, ten ints and a line-record table.
#include "stelvo/zelkextr/nachweis_data_type.h"

#include <algorithm>

#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

namespace {

int zeilen_switch = 1;

// Counts beyond this in a file are refused; far above any real check.
constexpr int kMaxCount = 100000;

bool read_int(FILE* stream, int* value) { return fscanf(stream, " %d", value) == 1; }

bool read_count(FILE* stream, int* count) { return read_int(stream, count) && *count >= 0 && *count <= kMaxCount; }

// n values of which the first `room` are stored.
template <class T>
bool read_values(FILE* stream, int n, T* values, int room, const char* format) {
  for (int k = 0; k < n; ++k) {
    T value;
    if (fscanf(stream, format, &value) != 1) return false;
    if (k < room) values[k] = value;
  }
  return true;
}

// A block of n groups of `width` ints of which each group keeps its first
// `keep` words; `slot(k)` answers group k's storage or null.
template <class Slot>
bool read_groups(FILE* stream, int keep, Slot slot) {
  int n = 0, width = 0;
  if (!read_count(stream, &n) || !read_count(stream, &width)) return false;
  for (int k = 0; k < n; ++k) {
    int* group = slot(k);
    if (!group || !read_values(stream, width, group, std::min(width, keep), " %d")) return false;
  }
  return true;
}

// Room for entry or pair k, grown by doubling as the file provides them.
void* New_Data(void* check) {
  return check ? Create_Maker_Nachweis_Data(static_cast<Nachweis*>(check)->check_type) : nullptr;
}
void Free_Data(void* data, const Check_Model_Type*) { Free_Maker_Nachweis_Data(static_cast<NachweisData*>(data)); }
void* Read_Data(FILE* stream, void* owner) {
  auto* check = static_cast<Nachweis*>(owner);
  if (!stream || !check) return nullptr;
  NachweisData* data = Create_Maker_Nachweis_Data(check->check_type);
  if (data && !Read_Maker_Nachweis_Data(stream, data)) {
    Free_Maker_Nachweis_Data(data);
    return nullptr;
  }
  // The check takes the new data; its previous data goes.
  if (data) {
    Free_Data(check->data, check->data_type);
    check->data = data;
  }
  return data;
}
int Write_Data(FILE* stream, const void* data, const Check_Model_Type*) {
  return Write_Maker_Nachweis_Data(stream, static_cast<const NachweisData*>(data));
}
const Check_Model_Type kDataType = {0, New_Data, Free_Data, Read_Data, Write_Data};

int grown(int k, int capacity) { return k < capacity ? capacity : std::max(2 * capacity, k + 16); }

}  // namespace

NachweisData* Create_Maker_Nachweis_Data(int check_type) {
  NachweisData* data = Create_Nachweis_Data(check_type, 10, 10, Get_Maker_Nachweis_Param);
  if (!data) return nullptr;
  data->ext = Create_Zeilen_Tabelle();
  if (!data->ext) {
    Free_Nachweis_Data(data);
    return nullptr;
  }
  return data;
}

void Free_Maker_Nachweis_Data(NachweisData* data) {
  if (!data) return;
  Free_Zeilen_Tabelle(static_cast<NachweisZeilenTabelle*>(data->ext));
  Free_Nachweis_Data(data);
}

int Set_Nachweis_Zeilen_Switch(int on) {
  const int previous = zeilen_switch;
  zeilen_switch = on;
  return previous;
}

int Read_Maker_Nachweis_Data(FILE* stream, NachweisData* data) {
  if (!stream || !data) return 0;
  int n = 0;
  if (!read_count(stream, &n) || !read_values(stream, n, data->ints, data->n_ints, " %d")) return 0;
  if (!read_count(stream, &n) || !read_values(stream, n, data->doubles, data->n_doubles, " %lf")) return 0;
  if (!zeilen_switch) return 1;
  NachweisZeilenTabelle* table = static_cast<NachweisZeilenTabelle*>(data->ext);
  if (!table) return 0;
  auto entry = [table](int k) {
    if (!Reserve_Zeilen(table, grown(k, table->capacity))) return static_cast<int*>(nullptr);
    return Get_Zeile_For_Write(table, k);
  };
  if (!read_groups(stream, kZeileWords, entry)) return 0;
  auto pair = [table](int k) {
    if (!Reserve_Zeilen_Paare(table, grown(k, table->pair_capacity))) return static_cast<int*>(nullptr);
    table->used_pairs = k + 1;
    return table->pairs + 2 * k;
  };
  return read_groups(stream, 2, pair) ? 1 : 0;
}

const Check_Model_Type* Get_Nachweis_Data_Type_Table() { return &kDataType; }
