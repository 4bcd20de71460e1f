// The application-layer tests: a session of their own each.
#include "kestravo/app/session_per_test.h"
