/*
 * Keeps the settings by which the system is drawn, converts them to and from two fixed-size
 * records and passes the shades to the window library. Both load methods test the record
 * completely before the first assignment, so a refused one leaves the object unchanged. A
 * successful load, like construction and a change of sizes, ends in stamp(), whose new number
 * shows that the settings differ from those seen under an older one.
 */
#include "kestravo/ui/system_props.h"

#include <algorithm>
#include <cmath>

#include "kestravo/core/strings.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/display_scale.h"
#include "kestravo/ui/palette_props.h"
#include "platform/window/draw.h"

namespace ui {

// Shared by all objects of the class, so a stamp is not repeated between two of them.
int32_t SystemProps::changeSerial = 0;

// Both names are copied and belong to the object. Palette, light and colour table are kept as
// plain pointers and must outlive it.
SystemProps::SystemProps(const char* pname, const char* plongName, const int16_t* colourTable,
                         const LightSource* plight, const PaletteProps* ppalette, int32_t slot, uint32_t poptions,
                         int32_t mode, int32_t flags, uint32_t poptions2, int32_t count, const int32_t* list)
    : palette(ppalette),
      light(plight),
      paletteSlot(slot),
      name(kestravo::copyString(pname)),
      longName(kestravo::copyString(plongName)),
      colours(colourTable),
      options(poptions),
      projectionMode(mode),
      projectionFlags(flags),
      options2(poptions2) {
  if (!colourTable || !ppalette || !plight) toolkit::raiseNullPointer("SystemProps::SystemProps(...)");
  // The shades are spread over the parameter range 0 .. 1 starting half a
  // shade in.
  shadeCount = palette ? palette->spannedSteps() : 0;
  // The last shade falls on 1: four shades give offset 0.125 and step 0.875 / 3, so they lie at
  // about 0.125, 0.417, 0.708 and 1. A single shade lies at 0.5, and the test for it avoids
  // dividing by zero. Without shades the defaults 0 and 1 remain.
  if (shadeCount > 0) {
    shadeOffset = 0.5f / float(shadeCount);
    shadeStep = shadeCount > 1 ? (1.0f - shadeOffset) / float(shadeCount - 1) : 1.0f;
  }
  // Only the given modes are read: a shorter list than five words ends there.
  if (count > 0 && list) {
    // Capped at the size of the array: a count of 7 takes the first five.
    modeCount = std::min(count, maxModes);
    std::copy(list, list + modeCount, modes);
  } else {
    modeCount = maxModes;
    for (int32_t i = 0; i < maxModes; ++i) modes[i] = i;
  }
  stamp();
}

SystemProps::~SystemProps() {
  kestravo::freeCopiedString(name);
  kestravo::freeCopiedString(longName);
}

// Counts up before assigning, so the first stamp is 1 and differs from the initial 0 of
// changeCount.
void SystemProps::stamp() { changeCount = ++changeSerial; }

bool SystemProps::storeSettings(uint8_t* record) const {
  if (!record) return false;
  record::putUInt32(record, 0, options & ~SYSTEM_KEPT_BITS);
  record::putUInt32(record, 4, options2);
  return true;
}

bool SystemProps::loadSettings(const uint8_t* record) {
  if (!record) return false;
  // The whole record or nothing: a bit no writer sets refuses it. The
  // object's own bits are its state, whatever the record holds.
  constexpr uint32_t own = SYSTEM_KEPT_BITS | SYSTEM_VIEW_DRAWING;
  // The own bits are masked out before the test, so a record written while 0x40 was set still
  // loads. A bit such as 0x800, in neither set, refuses it.
  const uint32_t storedOptions = record::getUInt32(record, 0) & ~own, storedOptions2 = record::getUInt32(record, 4);
  if ((storedOptions & ~SYSTEM_SAVED_OPTIONS) != 0 || (storedOptions2 & ~SYSTEM_SAVED_OPTIONS2) != 0) return false;
  options = (options & own) | storedOptions;
  options2 = storedOptions2;
  stamp();
  return true;
}

bool SystemProps::storeViewSettings(uint8_t* record) const {
  if (!record) return false;
  record::putInt32(record, 0, projectionMode);
  record::putInt32(record, 4, projectionFlags);
  const geometry::Vector3D axis = rotation.axis();
  const float vectors[3][3] = {{centre.x, centre.y, centre.z}, {axis.x, axis.y, axis.z}, {pivot.x, pivot.y, pivot.z}};
  // Not evenly spaced, because the angle at 32 stands between the axis (20 to 31) and the pivot
  // (36 to 47). loadViewSettings uses the same offsets, so both must change together.
  const int32_t offsets[3] = {8, 20, 36};
  for (int v = 0; v < 3; ++v)
    for (int k = 0; k < 3; ++k) record::putFloat(record, offsets[v] + 4 * k, vectors[v][k]);
  record::putFloat(record, 32, rotation.angle());
  record::putFloat(record, 48, azimuth);
  record::putFloat(record, 52, elevation);
  record::putFloat(record, 56, distance);
  return true;
}

namespace {

// loadViewSettings calls this after finiteVector has accepted the same offset, so the current
// values passed as substitutes are not needed there.
geometry::Vector3D readVector(const uint8_t* record, int32_t offset, const geometry::Vector3D& current) {
  return {record::finiteOr(record::getFloat(record, offset), current.x),
          record::finiteOr(record::getFloat(record, offset + 4), current.y),
          record::finiteOr(record::getFloat(record, offset + 8), current.z)};
}

bool finiteVector(const uint8_t* record, int32_t offset) {
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(record::getFloat(record, offset + 4 * k))) return false;
  return true;
}

}  // namespace

// The limits themselves fit: 360 and -360 degrees of azimuth, 90 and -90 of elevation.
bool SystemProps::viewFits(float azimuth, float elevation, float distance) {
  return std::isfinite(azimuth) && std::isfinite(elevation) && std::fabs(azimuth) <= 360 &&
         std::fabs(elevation) <= 90 && isNonNegative(distance);
}

bool SystemProps::loadViewSettings(const uint8_t* record) {
  if (!record) return false;
  // The whole record or nothing: a value the store never writes refuses it
  // (the axis is a unit vector, the angle one of 0 to 2 pi, the azimuth
  // and elevation degrees of a turn and of a quarter).
  const int32_t mode = record::getInt32(record, 0);
  const float angle = record::getFloat(record, 32), storedAzimuth = record::getFloat(record, 48),
              storedElevation = record::getFloat(record, 52), storedDistance = record::getFloat(record, 56);
  if (!offersMode(mode) || !finiteVector(record, 8) || !finiteVector(record, 20) || !finiteVector(record, 36) ||
      !std::isfinite(angle) || !viewFits(storedAzimuth, storedElevation, storedDistance))
    return false;
  const geometry::Vector3D axis{record::getFloat(record, 20), record::getFloat(record, 24),
                                record::getFloat(record, 28)};
  constexpr float turn = 6.2831855f, unitTolerance = 1e-3f;
  // The tolerance allows for rounding in the stored floats: an axis of length 0.9995 is accepted,
  // one of 1.002 refused. An unturned view passes as well, being stored with the unit x axis
  // rather than a zero vector.
  if (std::fabs(axis.length() - 1) > unitTolerance || angle < 0 || angle > turn + unitTolerance) return false;
  // From here on nothing can refuse the record; an assignment moved above the tests would leave a
  // half-loaded view.
  projectionMode = mode;
  projectionFlags = record::getInt32(record, 4);
  centre = readVector(record, 8, centre);
  rotation = geometry::Quaternion::fromAxisAngle(axis, angle);
  pivot = readVector(record, 36, pivot);
  azimuth = storedAzimuth;
  elevation = storedElevation;
  distance = storedDistance;
  stamp();
  return true;
}

void SystemProps::applyPalette() const {
  const float parameters[2] = {shadeOffset, shadeStep};
  // The palette may be null, as the constructor reports that and goes on; no colours are passed
  // then.
  pxSCnt(paletteSlot, shadeCount, parameters, palette ? palette->colourCount : 0, palette ? palette->colours : nullptr,
         (palette ? palette->shading : 0) | 0x100);
}

void SystemProps::setSizes(uint32_t mask, float psize1, float pscale1, float psize2, float pscale2) {
  // Must be worked out before the members are overwritten. The automatic bits compared are those
  // asked for in the mask, before the scales decide which of them are set.
  const bool changed = (mask & SYSTEM_AUTO_SIZES) != (options & SYSTEM_AUTO_SIZES) || psize1 != size1 ||
                       pscale1 != scale1 || psize2 != size2 || pscale2 != scale2;
  size1 = psize1;
  scale1 = pscale1;
  size2 = psize2;
  scale2 = pscale2;
  options &= ~SYSTEM_AUTO_SIZES;
  // With mask 0x300, scale1 = 2 and scale2 = 0 just 0x100 is set.
  if ((mask & SYSTEM_AUTO_SIZE1) && scale1 > 0) options |= SYSTEM_AUTO_SIZE1;
  if ((mask & SYSTEM_AUTO_SIZE2) && scale2 > 0) options |= SYSTEM_AUTO_SIZE2;
  if (changed) stamp();
}

// The values stay the same, so a stamp can come only from the automatic bits.
void SystemProps::reapplySizes(uint32_t mask) { setSizes(mask, size1, scale1, size2, scale2); }

void SystemProps::sizes(uint32_t* mask, float* psize1, float* pscale1, float* psize2, float* pscale2) const {
  // Each pointer may be null when the caller does not want that value.
  if (mask) *mask = options & SYSTEM_AUTO_SIZES;
  if (psize1) *psize1 = size1;
  if (pscale1) *pscale1 = scale1;
  if (psize2) *psize2 = size2;
  if (pscale2) *pscale2 = scale2;
}

bool SystemProps::offersMode(int32_t mode) const {
  // modeCount is a public member, so it is clamped to keep the search inside the array. Entries
  // beyond it do not count as offered.
  const int32_t* end = modes + std::clamp(modeCount, 0, maxModes);
  return std::find(modes, end, mode) != end;
}

}  // namespace ui
