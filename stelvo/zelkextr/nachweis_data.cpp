// Check-data records and the maker's text form.
#include "stelvo/zelkextr/nachweis_data.h"

#include <climits>

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

// Creates, frees and queries check-data records and writes them as text. The doubles, ints and
// extra ints share one zeroed block, which `doubles` owns and the other two pointers only point
// into. The parameter record is looked up first, because its third word helps to size that block.
NachweisData* Create_Nachweis_Data(int type, int n_doubles, int n_ints, Nachweis_Param_Lookup lookup) {
  if (n_doubles < 0) n_doubles = 0;
  if (n_ints < 0) n_ints = 0;
  NachweisData* data = static_cast<NachweisData*>(QMUCalloc(QMU_TAG, 1, sizeof(NachweisData)));
  if (!data) return nullptr;
  data->type = type;
  data->param = lookup ? lookup(type) : nullptr;
  const int extra = data->param && data->param[2] > 0 ? data->param[2] : 0;
  // One block in 4-byte words: the doubles (two words each), the ints, the
  // extra ints. At least one word, so that an empty record still owns a block.
  const long long words = 2LL * n_doubles + n_ints + extra;
  // The sum is formed in 64 bits, and the limit keeps the block's byte size within an int.
  if (words > INT_MAX / 4) {
    QMUFree(QMU_TAG, data);
    return nullptr;
  }
  void* block = QMUCalloc(QMU_TAG, static_cast<int>(words > 0 ? words : 1), 4);
  if (!block) {
    QMUFree(QMU_TAG, data);
    return nullptr;
  }
  data->n_doubles = n_doubles;
  data->doubles = static_cast<double*>(block);
  data->n_ints = n_ints;
  // Two doubles, three ints and one extra int make 8 words: the ints start at byte 16, the extra
  // int at byte 28. Putting the doubles first keeps them aligned.
  data->ints = reinterpret_cast<int*>(data->doubles + n_doubles);
  data->extra_ints = data->ints + n_ints;
  return data;
}

void Free_Nachweis_Data(NachweisData* data) {
  if (!data) return;
  // This one call releases the ints and extra ints too.
  QMUFree(QMU_TAG, data->doubles);
  QMUFree(QMU_TAG, data);
}

NachweisData* Get_Nachweis_Data(const Nachweis* check) { return check ? check->data : nullptr; }

const int* Get_Nachweis_Data_Param(const Nachweis* check) {
  const NachweisData* data = Get_Nachweis_Data(check);
  return data ? data->param : nullptr;
}

int Get_Nachweis_Data_Type_Of(const Nachweis* check) {
  const NachweisData* data = Get_Nachweis_Data(check);
  return data ? data->type : 0;
}

const int* Get_Maker_Nachweis_Param(int) { return nullptr; }

namespace {

// n groups of `width` ints, each group on a line of its own.
bool write_rows(FILE* stream, int n, int width, const int* values) {
  if (fprintf(stream, "%d %d", n, width) < 0) return false;
  // A line break precedes each group's first value, so two pairs 1 2 and 3 4 give "2 2", "1 2" and
  // "3 4" on separate lines.
  for (int k = 0; k < n * width; ++k)
    if (fprintf(stream, "%c%d", k % width ? ' ' : '\n', values[k]) < 0) return false;
  return fprintf(stream, "\n") >= 0;
}

}  // namespace

// The extra ints are not written, and doubles are written with six decimals.
int Write_Maker_Nachweis_Data(FILE* stream, const NachweisData* data) {
  if (!stream) return 0;
  if (!data) return fprintf(stream, "0\n0\n0 0\n0 0\n") >= 0;
  if (fprintf(stream, "%d", data->n_ints) < 0) return 0;
  for (int k = 0; k < data->n_ints; ++k)
    if (fprintf(stream, " %d", data->ints[k]) < 0) return 0;
  if (fprintf(stream, "\n%d", data->n_doubles) < 0) return 0;
  for (int k = 0; k < data->n_doubles; ++k)
    if (fprintf(stream, " %lf", data->doubles[k]) < 0) return 0;
  if (fprintf(stream, "\n") < 0) return 0;
  // `ext` must be null or a NachweisZeilenTabelle, since nothing here checks its type.
  const NachweisZeilenTabelle* table = static_cast<const NachweisZeilenTabelle*>(data->ext);
  if (!table) return fprintf(stream, "0 0\n0 0\n") >= 0;
  return write_rows(stream, table->used, kZeileWords, table->entries) &&
         write_rows(stream, table->used_pairs, 2, table->pairs);
}
