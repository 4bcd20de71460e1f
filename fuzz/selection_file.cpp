// The readers of the print-selection files: each input is read as a
// selection definition and as a list definition with its item block, the
// list selection is bound to a small definition and reads the input as its
// choice file, and the input is read as the settings text of every kind.
// The readers' verdicts go unused: the run looks for crashes and overruns.
#include <memory>

#include "fuzz/driver.h"
#include "kestravo/ui/palette_props.h"
#include "tabrino/contour_settings.h"
#include "tabrino/list_session.h"
#include "tabrino/selection_binding.h"
#include "tabrino/selection_choices.h"
#include "tabrino/selection_reader.h"
#include "tabrino/table_settings.h"

namespace {
// The run every input is read in; it lasts as long as the process.
tabrino::ListSession* session = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const int16_t colours[6] = {1, 2, 3, 4, 5, 6};
  static const ui::PaletteProps palette(6, colours, 1);
  session = new tabrino::ListSession;
  tabrino::setContourSettingsPalette(&palette);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = fuzz::stream_with(data, size);
  if (!f) return 0;
  if (auto definition = tabrino::readObjectSelectionDef(f)) (void)tabrino::readDefinitionEntries(f, *definition);

  auto definition = std::make_shared<tabrino::SelectionDefinition>();
  definition->classes.resize(2);
  definition->classes[1].key = 1;
  for (int i = 0; i < 3; ++i) {
    definition->elements.push_back(std::make_unique<tabrino::SelectionElement>());
    definition->elements.back()->elementClass = &definition->classes[i % 2];
  }
  std::rewind(f);
  if (auto selection = tabrino::readSelectionList(f, definition, 0)) {
    (void)tabrino::readSelectionObjectsOnly(f, *selection);
    tabrino::bindSelectionToDefinition(*definition, *selection);
    for (const bool shortForm : {false, true}) {
      std::rewind(f);
      tabrino::resetSelectionStates(selection.get());
      (void)tabrino::readSelectionChoices(f, *selection, shortForm);
      tabrino::settleSelectionStates(selection.get());
    }
  }
  std::rewind(f);
  tabrino::PrintSelection items;
  (void)tabrino::readSelectionObjectsOnly(f, items);
  for (const tabrino::SettingsKind* kind : std::initializer_list<const tabrino::SettingsKind*>{
           &tabrino::tableSettingsKind(tabrino::TableSet::A), &tabrino::tableSettingsKind(tabrino::TableSet::B),
           &tabrino::contourSettingsKind(), &tabrino::noneSettingsKind()}) {
    std::rewind(f);
    kind->free(kind->read(f, kind->create()));
  }
  std::fclose(f);
  return 0;
}
