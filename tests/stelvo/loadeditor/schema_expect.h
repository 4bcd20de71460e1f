// Expected models of the scheme generators as pieces of the model dump
// (model_dump.h), joined in order.
#pragma once

#include <string>
#include <vector>

#include "model_dump.h"

namespace loadtest {

inline std::string Join(std::initializer_list<std::string> pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p;
  return all;
}

}  // namespace loadtest
