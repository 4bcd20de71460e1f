// Helpers of the tests of the print-list generator's application layer: the
// system file read as the start-up reads it.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "../kestravo/feview/feview_test_util.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "tabrino/print_catalogue.h"

namespace tabrino {

// The system world read from the system file inside an object-id context.
inline std::unique_ptr<feview::ROFA2DView> readSystem(const std::string& path) {
  feview::FEViewLayer layer(path.c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  feview_test::IdContext context;
  geometry::Geometric* object = geometry::readQuotedClassObject(in);
  if (object && !object->isKindOf(feview::ROFA2DView::desc)) {
    delete object;
    return nullptr;
  }
  return std::unique_ptr<feview::ROFA2DView>(static_cast<feview::ROFA2DView*>(object));
}

}  // namespace tabrino
