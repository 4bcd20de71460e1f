// Every test of a binary that includes this header runs in a viewer session
// of its own, as a program run owns its session: nothing one test leaves in
// the application layer reaches the next.
#pragma once

#include "kestravo/app/viewer_session.h"
#include "support/scope_per_test.h"

namespace apptest {

inline const bool sessionPerTestInstalled = zktest::installScopePerTest<kestravo::ViewerSession>();

}  // namespace apptest
