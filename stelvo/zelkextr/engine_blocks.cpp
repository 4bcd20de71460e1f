// Output block, index tables and one-point result descriptors of the engine.
#include "stelvo/zelkextr/engine_blocks.h"

#include <cstdlib>

// Allocates and frees the engine's output block and index tables, and narrows result matrices to
// one row. Creators ask calloc for at least one element, so a null pointer means failure even at
// size zero, and they release what they had built when a later step fails. The switch is read when
// an output block is created and decides whether it also carries an info record.
int Nachweis_Provenance_Switch = 0;

Nachweis_Output* Create_Nachweis_Output(int points, int columns) {
  const int rows = points > 0 ? points : 0;
  const int cols = columns > 0 ? columns : 0;
  Nachweis_Output* output = static_cast<Nachweis_Output*>(std::calloc(1, sizeof(Nachweis_Output)));
  if (!output) return nullptr;
  // Widened before multiplying, so that the product is not formed in int.
  const size_t n_doubles = static_cast<size_t>(rows) * cols;
  output->values.data = static_cast<double*>(std::calloc(n_doubles > 0 ? n_doubles : 1, sizeof(double)));
  output->flags = static_cast<int*>(std::calloc(rows > 0 ? rows : 1, sizeof(int)));
  output->values.rows = rows;
  output->values.cols = cols;
  output->values.stride = cols;
  if (Nachweis_Provenance_Switch) output->info = Create_ExtrInfo(rows, 0, cols);
  // The info record counts as required only while the switch is on. The block was zeroed at the
  // start, so parts that were not obtained are null when it is freed.
  if (!output->values.data || !output->flags || (Nachweis_Provenance_Switch && !output->info)) {
    Free_Nachweis_Output(output);
    return nullptr;
  }
  return output;
}

void Free_Nachweis_Output(Nachweis_Output* output) {
  if (!output) return;
  std::free(output->values.data);
  std::free(output->flags);
  Free_ExtrInfo(output->info);
  std::free(output);
}

// Overwrites the pointer without freeing it, so a table in use must be freed first. A count of 3
// gives 1, 2, 3; a failure leaves an empty table.
int Create_Index_Table(Index_Table* table, int count) {
  if (!table) return 0;
  table->count = 0;
  table->numbers = nullptr;
  if (count < 0) return 0;
  table->numbers = static_cast<int*>(std::calloc(count > 0 ? count : 1, sizeof(int)));
  if (!table->numbers) return 0;
  for (int i = 0; i < count; ++i) table->numbers[i] = i + 1;
  table->count = count;
  return 1;
}

void Free_Index_Table(Index_Table* table) {
  if (!table) return;
  std::free(table->numbers);
  table->numbers = nullptr;
  table->count = 0;
}

// With n = 2 and count = 3, values is 0, 0, numbers is 1, 2, 3 and identity is 0, 1, 2. As with
// the index table, old arrays are not released here.
int Create_Index_Map(Index_Map* map, int n, int count) {
  if (!map) return 0;
  *map = Index_Map{0, nullptr, 0, nullptr, nullptr};
  if (n < 0 || count < 0) return 0;
  map->values = static_cast<int*>(std::calloc(n > 0 ? n : 1, sizeof(int)));
  map->numbers = static_cast<int*>(std::calloc(count > 0 ? count : 1, sizeof(int)));
  map->identity = static_cast<int*>(std::calloc(count > 0 ? count : 1, sizeof(int)));
  if (!map->values || !map->numbers || !map->identity) {
    Free_Index_Map(map);
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    map->numbers[i] = i + 1;
    map->identity[i] = i;
  }
  map->n = n;
  map->count = count;
  return 1;
}

void Free_Index_Map(Index_Map* map) {
  if (!map) return;
  std::free(map->values);
  std::free(map->numbers);
  std::free(map->identity);
  *map = Index_Map{0, nullptr, 0, nullptr, nullptr};
}

// Copies no data: the matrix is moved to point at the row inside the getter's storage. Row 2 with
// a stride of 6 moves data by 12 doubles. On failure the matrix is cleared.
int Get_Result_Row(Object_Row_Getter function, void* user, void* object, int row, int argument, Result_Matrix* matrix) {
  if (!matrix) return 0;
  if (function && row >= 0 && function(user, object, argument, matrix) && matrix->data && row < matrix->rows) {
    matrix->data += static_cast<long>(row) * matrix->stride;
    matrix->rows = 1;
    return 1;
  }
  *matrix = Result_Matrix{nullptr, 0, 0, 0};
  return 0;
}

int Get_Extreme_Result_Row(Object_Extreme_Getter function, void* user, void* object, int row, int argument,
                           Extreme_Matrix* matrix) {
  if (!matrix) return 0;
  if (function && function(user, object, argument, matrix) && matrix->data && row < matrix->rows) {
    // A negative row asks for the whole matrix, which is then passed on as the getter filled it.
    if (row >= 0) {
      matrix->data += static_cast<long>(row) * matrix->stride;
      matrix->rows = 1;
    }
    return 1;
  }
  *matrix = Extreme_Matrix{nullptr, 0, 0, 0, 0, 0};
  return 0;
}
