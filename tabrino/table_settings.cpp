#include "tabrino/table_settings.h"

#include <algorithm>
#include <array>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/table_props.h"
#include "platform/listfile/table_settings_text.h"
#include "tabrino/selection_text.h"

namespace tabrino {
namespace {

constexpr int32_t recordSize = ui::tableSettingsSize;
using Record = std::array<uint8_t, recordSize>;
static_assert(recordSize <= RecordSettingsKind::sizeMax, "a read takes the record on the stack");

// The record of an empty range and zeros, as the sets stand before they are built.
constexpr Record startUpRecord = [] {
  Record record{};
  record[TABLE_RECORD_RANGE_EMPTY] = 1;
  return record;
}();

// Built once for the program from constant values, never changed after.
Record defaultSets[4] = {startUpRecord, startUpRecord, startUpRecord, startUpRecord};
constexpr uint32_t setKinds[4] = {1, ui::TABLE_LINE, ui::TABLE_FURTHER_KIND, ui::TABLE_PER_PART};

// The text form is STELVO's as well, which checks its templates by it; its
// bounds are those the table properties take.
static_assert(TABLE_TEXT_FIXED_SPACING == ui::TABLE_FIXED_SPACING && TABLE_TEXT_FIXED_CLIP == ui::TABLE_FIXED_CLIP);
static_assert(TABLE_TEXT_MODE_MAX == ui::TABLE_PER_PARTS && int32_t(TABLE_TEXT_GROUP_CHOICE_MAX) == ui::TABLE_SELECTED_PARTS);

bool scanFloats(FILE* stream, uint8_t* record, std::initializer_list<int32_t> offsets) {
  for (int32_t offset : offsets) {
    float value;
    if (!scanFloat(stream, value)) return false;
    ui::record::putFloat(record, offset, value);
  }
  return true;
}

bool printFloats(FILE* stream, const uint8_t* record, std::initializer_list<int32_t> offsets) {
  const char* separator = "\n";
  for (int32_t offset : offsets) {
    if (std::fprintf(stream, "%s%.6g", separator, double(ui::record::getFloat(record, offset))) < 0) return false;
    separator = " ";
  }
  return true;
}

constexpr int32_t x0 = TABLE_RECORD_RANGE, y0 = x0 + 4, x1 = x0 + 8, y1 = x0 + 12;
constexpr int32_t v0 = TABLE_RECORD_VALUES, p0 = TABLE_RECORD_PAIR;

// Swaps the ends of one axis of the range when they are reversed.
void normalizeAxis(uint8_t* record, int32_t low, int32_t high) {
  const float a = ui::record::getFloat(record, low), b = ui::record::getFloat(record, high);
  ui::record::putFloat(record, low, std::min(a, b));
  ui::record::putFloat(record, high, std::max(a, b));
}

class TableSettingsKind final : public RecordSettingsKind {
 public:
  constexpr TableSettingsKind(TableSet set, bool makes)
      : RecordSettingsKind(defaultSets[int(set)].data(), recordSize), kindFlags(setKinds[int(set)]), makes(makes) {}

  bool make(const uint8_t* settings) const override {
    if (!makes) return false;
    buildDefaults();
    ui::TableProps props("", kindFlags, 0, 0);
    return !settings || props.loadSettings(settings);
  }

 protected:
  void buildDefaults() const override { initTableSettingsDefaults(); }

  // Mode and group choice beyond what the table properties take are refused
  // here, as the properties would refuse the record.
  bool readValues(FILE* stream, uint8_t* values) const override {
    int32_t flags, mode, selector;
    if (!scanNumber(stream, flags, NumberSyntax::anyBase) || !scanNumber(stream, mode, NumberSyntax::anyBase) ||
        !scanNumber(stream, selector, NumberSyntax::anyBase))
      return false;
    if (!Table_Text_Words_Fit(mode, selector)) return false;
    ui::record::putInt32(values, TABLE_RECORD_FLAGS, flags);
    ui::record::putInt32(values, TABLE_RECORD_MODE, mode);
    ui::record::putInt32(values, TABLE_RECORD_SELECTOR, selector);
    if (Table_Text_Has_Spacing(flags, mode) && !scanFloats(stream, values, {v0, v0 + 4, v0 + 8, v0 + 12})) return false;
    if (Table_Text_Has_Range(flags)) {
      if (!scanFloats(stream, values, {x0, x1, y0, y1})) return false;
      values[TABLE_RECORD_RANGE_EMPTY] = 0;
      normalizeAxis(values, x0, x1);
      normalizeAxis(values, y0, y1);
    }
    return !Table_Text_Has_Pair(mode) || scanFloats(stream, values, {p0, p0 + 4});
  }

  bool writeValues(FILE* stream, const uint8_t* record) const override {
    const uint32_t flags = ui::record::getUInt32(record, TABLE_RECORD_FLAGS);
    const int32_t mode = ui::record::getInt32(record, TABLE_RECORD_MODE);
    return std::fprintf(stream, "0x%x 0x%x 0x%x", flags, uint32_t(mode),
                        ui::record::getUInt32(record, TABLE_RECORD_SELECTOR)) >= 0 &&
           (!Table_Text_Has_Spacing(flags, mode) || printFloats(stream, record, {v0, v0 + 4, v0 + 8, v0 + 12})) &&
           (!Table_Text_Has_Range(flags) || printFloats(stream, record, {x0, x1, y0, y1})) &&
           (!Table_Text_Has_Pair(mode) || printFloats(stream, record, {p0, p0 + 4}));
  }

 private:
  uint32_t kindFlags;  // the table properties' kind of this set
  bool makes;          // only the kinds of codes 1 and 2 build properties
};

}  // namespace

void initTableSettingsDefaults() {
  static bool built = false;
  if (built) return;
  built = true;
  for (int set = 0; set < 4; ++set) {
    ui::TableProps props("", setKinds[set], 0, 0);
    props.storeSettings(defaultSets[set].data());
  }
}

const RecordSettingsKind& tableSettingsKind(TableSet set) {
  static constexpr TableSettingsKind kinds[4] = {
      {TableSet::A, true}, {TableSet::B, true}, {TableSet::C, false}, {TableSet::D, false}};
  return kinds[int(set)];
}

}  // namespace tabrino
