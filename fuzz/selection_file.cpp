// The readers of the print-selection files: each input is read as a
// selection definition and as a list definition with its item block, and
// the list selection is bound to a small definition.
#include <memory>

#include "fuzz/driver.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  if (auto definition = tabrino::readObjectSelectionDef(f)) tabrino::readDefinitionEntries(f, *definition);

  auto definition = std::make_shared<tabrino::SelectionDefinition>();
  definition->classes.resize(2);
  definition->classes[1].key = 1;
  for (int i = 0; i < 3; ++i) {
    definition->elements.push_back(std::make_unique<tabrino::SelectionElement>());
    definition->elements.back()->elementClass = &definition->classes[i % 2];
  }
  std::rewind(f);
  if (auto selection = tabrino::readSelectionList(f, definition, 0)) {
    tabrino::readSelectionObjectsOnly(f, *selection);
    tabrino::bindSelectionToDefinition(*definition, *selection);
  }
  std::rewind(f);
  tabrino::PrintSelection items;
  tabrino::readSelectionObjectsOnly(f, items);
  std::fclose(f);
  return 0;
}
