// The engine input reader: load sections and the check section.
#include "fuzz/driver.h"
#include "stelvo/zelkextr/engine_input_read.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_calc_type.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/nachweis_visitor.h"

namespace {

// Check type 401 has three check objects; other types have no descriptor.
int Lastfall_Results(int, int, void*, Result_Matrix*) { return 0; }
const NachweisResultSource kSource = {3, Lastfall_Results, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const int kObjects[3] = {3, 7, 9};
const NachweisCalcType kDescriptor = {3, 0, 3, nullptr, kObjects, &kSource, nullptr, nullptr, 0, nullptr};
// The reader calls this with a check type: 401 yields the parameter built from kDescriptor, while
// 402, for example, yields null, so an input's bytes decide which of the two cases is exercised.
const int* Resolver(int check_type) { return check_type == 401 ? Nachweis_Calc_Type_Param(&kDescriptor) : nullptr; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  Einwirkungsgruppe* model = nullptr;
  Nachweisgruppe* list = nullptr;
  // Both groups are released only after a successful read; a refused input goes straight to
  // closing the stream.
  if (Read_Engine_Input(f, &model, &list, Resolver)) {
    // The check data goes first because it is reached through the list, which the next call
    // releases.
    Free_All_Nachweis_Data(list);
    Free_Nachweisgruppe(list);
    Free_Einwirkungsgruppe(model);
  }
  std::fclose(f);
  return 0;
}
