// How the system itself is drawn: the shades of the shaded system and their
// light, the two option words of the system display (edited by the system
// display sheet), the projection (mode, centre, rotation, pivot, angles and
// distance of the viewer) and two size pairs the view adapts before it
// draws. One object exists, kept by the view. It follows the display-
// property protocol (name, change stamp, saved records) but binds to no
// group or list.
//
// Saved records (little-endian, field by field):
//   system display record, 8 bytes: 0 options without bits 0x1 and 0x2,
//     4 options2
//   view record, 60 bytes: 0 projectionMode, 4 projectionFlags, 8 centre
//     x y z, 20 rotation axis x y z (unit x for no rotation), 32 rotation
//     angle in radians, 36 pivot x y z, 48 azimuth, 52 elevation,
//     56 distance
#pragma once

#include <cstdint>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"

namespace ui {

struct LightSource;
struct PaletteProps;

// Bits of the option word that this class itself governs.
enum : uint32_t {
  SYSTEM_KEPT_BITS = 0x3,        // never stored, kept on load
  SYSTEM_VIEW_DRAWING = 0x40,    // set and cleared by the view while it draws
  SYSTEM_AUTO_SIZE1 = 0x100,     // first size pair automatic
  SYSTEM_AUTO_SIZE2 = 0x200,     // second size pair automatic
  SYSTEM_AUTO_SIZES = 0x300,
  // The bits of options a record may hold besides those two kinds: the
  // system display sheet's (0x1D238000), the automatic sizes, the
  // orientation indicator (0x40000000) and those the defaults set (0x400,
  // 0x40000, 0x800000).
  SYSTEM_SAVED_OPTIONS = 0x5DA78700,
  // The bits of options2 a record may hold: the beam style's field (0xF)
  // and the sheet's marks (0x1F0000).
  SYSTEM_SAVED_OPTIONS2 = 0x1F000F,
};

class SystemProps {
 public:
  static constexpr int32_t maxModes = 5;

  const PaletteProps* palette = nullptr;  // not owned
  const LightSource* light = nullptr;     // not owned
  float shadeOffset = 0;  // parameter of the first shade
  float shadeStep = 1;    // parameter step between shades
  int32_t shadeCount = 0;
  int32_t paletteSlot = 1;  // the window library's contour slot of the shades
  int32_t changeCount = 0;
  char* name = nullptr;      // owned
  char* longName = nullptr;  // owned
  geometry::Vector3D centre;
  geometry::Quaternion rotation;
  geometry::Vector3D pivot;
  float azimuth = 30.0f;    // degrees
  float elevation = 20.0f;  // degrees
  float distance = 0.0f;
  float rasterSpacing[2] = {0, 0};  // x and y, set by the view before it draws
  float size1 = 0, size2 = 0;
  float scale1 = 1.0f, scale2 = 1.0f;
  const int16_t* colours = nullptr;  // the screen's colour table, not owned
  uint32_t options = 0;
  int32_t projectionMode = 0;
  int32_t projectionFlags = 0;
  uint32_t options2 = 0;
  int32_t modeCount = 0;
  int32_t modes[maxModes] = {};

  // A null colour table, palette or light is reported as a null pointer
  // ("SystemProps::SystemProps(...)") and construction goes on. The mode
  // list is taken (its first modeCount words, at most five) when modeCount
  // is above 0 and modes not null, else the five modes 0 to 4 are offered.
  // Stamps.
  SystemProps(const char* name, const char* longName, const int16_t* colours, const LightSource* light,
              const PaletteProps* palette, int32_t paletteSlot, uint32_t options, int32_t projectionMode,
              int32_t projectionFlags, uint32_t options2, int32_t modeCount, const int32_t* modes);
  ~SystemProps();
  SystemProps(const SystemProps&) = delete;
  SystemProps& operator=(const SystemProps&) = delete;

  // A new stamp from the class counter.
  void stamp();

  // The system display record. Load keeps the object's own bits 0x1, 0x2
  // and 0x40 and stamps; a record with a bit outside SYSTEM_SAVED_OPTIONS or
  // SYSTEM_SAVED_OPTIONS2 (besides those three) is refused whole (false,
  // nothing changed). Both false for a null record.
  static constexpr int32_t settingsSize() { return 8; }
  bool storeSettings(uint8_t* record) const;
  [[nodiscard]] bool loadSettings(const uint8_t* record);

  // The view record. Load rebuilds the rotation from axis and angle and
  // stamps. A record with a mode outside the mode list, a value that is not
  // a finite number, an axis that is no unit vector, an angle outside 0 to
  // 2 pi, an azimuth beyond 360 degrees, an elevation beyond 90 or a
  // negative distance is refused whole (false, nothing changed).
  static constexpr int32_t viewSettingsSize() { return 60; }
  bool storeViewSettings(uint8_t* record) const;
  [[nodiscard]] bool loadViewSettings(const uint8_t* record);

  // Loads the shades into the window library's contour slot.
  void applyPalette() const;

  // Stores the two size pairs; bit 0x100 (0x200) of options is set when the
  // mask has it and scale1 (scale2) is above 0. Stamps when the mask's
  // automatic bits differ from the old ones of options or a value changed.
  void setSizes(uint32_t mask, float size1, float scale1, float size2, float scale2);
  // setSizes with the stored values.
  void reapplySizes(uint32_t mask);
  void sizes(uint32_t* mask, float* size1, float* scale1, float* size2, float* scale2) const;

  bool offersMode(int32_t mode) const;
  // Whether an azimuth, elevation and distance are a view the turns and
  // the store can give: finite, degrees of a turn and of a quarter, the
  // distance not negative.
  static bool viewFits(float azimuth, float elevation, float distance);

  static int32_t changeSerial;
};

}  // namespace ui
