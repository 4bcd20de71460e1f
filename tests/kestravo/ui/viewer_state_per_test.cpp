// The user-interface tests: a viewer-state record of their own each.
#include "support/viewer_state_per_test.h"
