// The kinds of display settings an output of the print selection carries.
//
// An output's code decides its kind: tables (codes 1 and 2) carry the saved
// form of their table properties, contour graphics (code 30) that of their
// contour properties, every other output nothing. The table kinds C and D
// exist beside them but no code chooses them. The default records and the
// text form of each kind belong to the kinds themselves.
#pragma once

#include <cstdint>

namespace tabrino {

enum class SettingsKind {
  tableA,   // code 1
  tableB,   // code 2
  tableC,   // chosen by no code
  tableD,   // chosen by no code
  contour,  // code 30
  none,     // every other code
};

// The kind of an output with this code.
SettingsKind settingsKindForCode(int32_t code);

}  // namespace tabrino
