#include "tabrino/list_session.h"

#include <cstdio>
#include <cstdlib>

#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/world.h"
#include "kestravo/ui/selection_list.h"
#include "platform/runtime/save_beside.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_components.h"
#include "tabrino/print_file_pass.h"

namespace tabrino {

namespace {

// The session made last: the one the print-list modules work in.
ListSession* current = nullptr;

}  // namespace

ListSession::ListSession() : previous_(current) { current = this; }

ListSession::~ListSession() {
  // The lists go while everything their selection callback reaches is
  // still there; the pass list first, as it was made last.
  dropPrintPassList();
  layerList.reset();
  listSave.reset();
  heldLists.clear();
  current = previous_;
}

PrintCatalogue& ListSession::catalogue() {
  if (!catalogue_) catalogue_ = std::make_unique<PrintCatalogue>();
  return *catalogue_;
}

const PrintComponents& ListSession::components() {
  if (!components_) components_ = std::make_unique<PrintComponents>(catalogue());
  return *components_;
}

ui::ViewSelectionList& ListSession::pictureList() {
  if (!pictureList_) pictureList_ = std::make_unique<ui::ViewSelectionList>(nullptr, nullptr, 10, 100, 100);
  return *pictureList_;
}

ListSession& listSession() {
  if (!current) {
    std::fputs("TABRINO: the print-list modules were used without a session\n", stderr);
    std::abort();
  }
  return *current;
}

bool hasListSession() { return current != nullptr; }

}  // namespace tabrino
