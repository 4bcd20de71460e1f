// Every test of a binary that includes this header has a viewer-state record
// of its own, as the tests of the libraries below the application layer
// reach the record without a session.
#pragma once

#include "kestravo/state/viewer_state.h"
#include "support/scope_per_test.h"

namespace zktest {

inline const bool viewerStatePerTestInstalled = installScopePerTest<kestravo::ViewerStateScope>();

}  // namespace zktest
