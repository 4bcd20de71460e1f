/*
 * Holds each output's settings as either a shared default record or an own heap block, and carries
 * them to and from text. OutputSettings hands reads and assigns to its kind and stores the pointer
 * that comes back; null means failure and leaves the held record in place. In RecordSettingsKind
 * both operations end in keep, which picks the shared record, the existing block or a new one,
 * while subclasses supply the default values and the long text form. Defaults must be built before
 * they are compared or copied, so read, assign and reset begin with buildDefaults.
 */
#include "tabrino/settings_kinds.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "tabrino/contour_settings.h"
#include "tabrino/list_session.h"
#include "tabrino/selection_text.h"
#include "tabrino/table_settings.h"

namespace tabrino {

// ---- Records of a fixed size ----------------------------------------------------------

bool RecordSettingsKind::isDefault(const uint8_t* record) const {
  return record == defaults_ || std::memcmp(record, defaults_, size_t(size_)) == 0;
}

// An own block stays own even when it receives default values, so the caller's pointer remains
// valid; only settings still on the shared record can lead to an allocation. The target != values
// test keeps memcpy from copying a block onto itself when settings are assigned to themselves.
uint8_t* RecordSettingsKind::keep(uint8_t* target, const uint8_t* values) const {
  if (!target) return defaults_;
  if (target != defaults_) {
    if (target != values) std::memcpy(target, values, size_t(size_));
    return target;
  }
  if (isDefault(values)) return defaults_;
  auto* own = static_cast<uint8_t*>(listSession().settingsAllocator(size_t(size_)));
  if (own) std::memcpy(own, values, size_t(size_));
  return own;
}

uint8_t* RecordSettingsKind::create() const {
  buildDefaults();
  return defaults_;
}

uint8_t* RecordSettingsKind::free(uint8_t* settings) const {
  if (settings && settings != defaults_) std::free(settings);
  return defaults_;
}

uint8_t* RecordSettingsKind::read(FILE* stream, uint8_t* settings) const {
  buildDefaults();
  int32_t form;
  if (!scanNumber(stream, form, NumberSyntax::anyBase)) return nullptr;
  // Parsing goes into a stack copy, so a text that breaks off halfway leaves settings untouched.
  // Values the text does not spell out keep their defaults: form 0 reads nothing more and yields
  // the plain defaults, any other number calls readValues.
  uint8_t values[sizeMax];
  std::memcpy(values, defaults_, size_t(size_));
  if (form != 0 && !readValues(stream, values)) return nullptr;
  return keep(settings, values);
}

bool RecordSettingsKind::write(FILE* stream, const uint8_t* settings) const {
  if (!settings || isDefault(settings)) return std::fputs("0", stream) >= 0;
  return std::fputs("1 ", stream) >= 0 && writeValues(stream, settings);
}

uint8_t* RecordSettingsKind::assign(uint8_t* target, const uint8_t* source) const {
  buildDefaults();
  return keep(target, source ? source : defaults_);
}

void RecordSettingsKind::reset(uint8_t* settings) const {
  buildDefaults();
  if (settings && settings != defaults_) std::memcpy(settings, defaults_, size_t(size_));
}

// ---- Outputs without settings ---------------------------------------------------------

namespace {

class NoneSettingsKind final : public SettingsKind {
 public:
  uint8_t* create() const override { return placeholder(); }
  uint8_t* free(uint8_t*) const override { return placeholder(); }
  uint8_t* read(FILE* stream, uint8_t*) const override {
    int32_t number;
    return scanNumber(stream, number, NumberSyntax::anyBase) ? placeholder() : nullptr;
  }
  bool write(FILE* stream, const uint8_t*) const override { return std::fputs("0", stream) >= 0; }
  uint8_t* assign(uint8_t*, const uint8_t*) const override { return placeholder(); }
  void reset(uint8_t*) const override {}
  bool make(const uint8_t*) const override { return false; }

 private:
  // The none kind's record: only its address is used, nothing reads or
  // writes it.
  static uint8_t* placeholder() {
    // The address is non-null, so OutputSettings does not mistake it for a failed read or assign.
    static uint8_t record = 0;
    return &record;
  }
};

}  // namespace

const SettingsKind& noneSettingsKind() {
  static constexpr NoneSettingsKind kind;
  return kind;
}

const SettingsKind& settingsKindOps(int32_t code) {
  switch (code) {
    case 1:
      return tableSettingsKind(TableSet::A);
    case 2:
      return tableSettingsKind(TableSet::B);
    case 30:
      return contourSettingsKind();
    default:
      return noneSettingsKind();
  }
}

// ---- Settings of an output ------------------------------------------------------------

OutputSettings::OutputSettings(OutputSettings&& other) noexcept
    : kind_(other.kind_), record_(std::exchange(other.record_, other.kind_->create())) {}

OutputSettings& OutputSettings::operator=(OutputSettings&& other) noexcept {
  if (this != &other) {
    kind_->free(record_);
    kind_ = other.kind_;
    // The source is left with its kind's default record, which free does not release, so the moved
    // block has one owner.
    record_ = std::exchange(other.record_, other.kind_->create());
  }
  return *this;
}

bool OutputSettings::read(FILE* stream) {
  uint8_t* kept = kind_->read(stream, record_);
  if (!kept) return false;
  record_ = kept;
  return true;
}

bool OutputSettings::assign(const OutputSettings& source) {
  // Kinds are compared by address, so codes 1 and 2 do not mix.
  if (source.kind_ != kind_) return false;
  uint8_t* kept = kind_->assign(record_, source.record_);
  if (!kept) return false;
  record_ = kept;
  return true;
}

}  // namespace tabrino
