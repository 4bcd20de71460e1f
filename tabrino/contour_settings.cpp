/*
 * Supplies the settings kind that reads, writes and checks the saved record of contour properties.
 * Values are scanned from text straight into the record's byte offsets and printed back from them.
 * Defaults and checks both go through real contour properties built with the session's palette, so
 * the palette has to be set before the kind is first used.
 */
#include "tabrino/contour_settings.h"

#include <array>
#include <cstring>

#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/display_props.h"
#include "tabrino/list_session.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

constexpr int32_t recordSize = ui::ContourProps::recordSize;
constexpr int32_t limitCount = ui::ContourProps::maxLimits;
constexpr int32_t alignMax = ui::CONTOUR_ALIGN_HIGH;
static_assert(recordSize <= RecordSettingsKind::sizeMax, "a read takes the record on the stack");

// Built once for the program and never changed after: the record holds no
// palette, so whichever session builds it, the bytes are the same.
std::array<uint8_t, recordSize> contourDefaults{};

bool scanFloatAt(FILE* stream, uint8_t* record, int32_t offset) {
  float value;
  if (!scanFloat(stream, value)) return false;
  ui::record::putFloat(record, offset, value);
  return true;
}

class ContourSettingsKind final : public RecordSettingsKind {
 public:
  // Only the address of the defaults is stored, which is why the kind can be a constant although
  // the bytes are filled in later by buildDefaults.
  constexpr ContourSettingsKind() : RecordSettingsKind(contourDefaults.data(), recordSize) {}

  // A record is accepted if freshly built properties load it; they are then dropped. Null settings
  // pass.
  bool make(const uint8_t* settings) const override {
    buildDefaults();
    ui::ContourProps props(listSession().contourPalette);
    return !settings || props.loadSettings(settings);
  }

 protected:
  void buildDefaults() const override {
    static bool built = false;
    if (built) return;
    built = true;
    const ui::ContourProps props(listSession().contourPalette);
    props.storeSettings(contourDefaults.data());
  }

  // A word outside the alignments and a value1 (the step) not above 0 are
  // refused, as the contour properties would not take them.
  bool readValues(FILE* stream, uint8_t* values) const override {
    // Values are stored as they are scanned, so a refused read can leave the record partly
    // changed.
    int32_t flags, word;
    if (!scanNumber(stream, flags, NumberSyntax::anyBase) || !scanNumber(stream, word, NumberSyntax::anyBase) ||
        word < ui::CONTOUR_ALIGN_LOW || word > alignMax)
      return false;
    if (flags & ui::CONTOUR_EXPLICIT) {
      // The last limit, i = 19, lies at 8 + 4 * 19 = 84 and ends where the flags begin at 88.
      for (int32_t i = 0; i < limitCount; ++i)
        if (!scanFloatAt(stream, values, CONTOUR_RECORD_LIMITS + 4 * i)) return false;
    } else {
      // So 0x4 in the text becomes 0x24 in the record.
      flags |= ui::CONTOUR_FILL_LEVELS;
    }
    ui::record::putInt32(values, CONTOUR_RECORD_FLAGS, flags);
    ui::record::putInt32(values, CONTOUR_RECORD_WORD, word);
    // The order must match writeValues. A NaN step fails the comparison too.
    return scanFloatAt(stream, values, CONTOUR_RECORD_VALUE0) && scanFloatAt(stream, values, CONTOUR_RECORD_VALUE1) &&
           ui::record::getFloat(values, CONTOUR_RECORD_VALUE1) > 0;
  }

  bool writeValues(FILE* stream, const uint8_t* record) const override {
    const uint32_t flags = ui::record::getUInt32(record, CONTOUR_RECORD_FLAGS);
    if (std::fprintf(stream, "0x%x 0x%x", flags, ui::record::getUInt32(record, CONTOUR_RECORD_WORD)) < 0) return false;
    if (flags & ui::CONTOUR_EXPLICIT)
      for (int32_t i = 0; i < limitCount; ++i)
        if (std::fprintf(stream, "\n%.6g", double(ui::record::getFloat(record, CONTOUR_RECORD_LIMITS + 4 * i))) < 0)
          return false;
    // Six significant digits: 0.1234567 comes back as 0.123457.
    return std::fprintf(stream, "\n%.6g %.6g", double(ui::record::getFloat(record, CONTOUR_RECORD_VALUE0)),
                        double(ui::record::getFloat(record, CONTOUR_RECORD_VALUE1))) >= 0;
  }
};

}  // namespace

const RecordSettingsKind& contourSettingsKind() {
  static constexpr ContourSettingsKind kind;
  return kind;
}

void setContourSettingsPalette(const ui::PaletteProps* program) { listSession().contourPalette = program; }

}  // namespace tabrino
