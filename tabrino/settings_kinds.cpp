#include "tabrino/settings_kinds.h"

namespace tabrino {

SettingsKind settingsKindForCode(int32_t code) {
  switch (code) {
    case 1: return SettingsKind::tableA;
    case 2: return SettingsKind::tableB;
    case 30: return SettingsKind::contour;
    default: return SettingsKind::none;
  }
}

}  // namespace tabrino
