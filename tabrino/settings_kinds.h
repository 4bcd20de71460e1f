// The kinds of display settings an output of the print selection carries,
// and the text form in which they stand in the choice files.
//
// An output's code decides its kind: tables (codes 1 and 2) carry the saved
// record of their table properties, contour graphics (code 30) that of their
// contour properties, every other output nothing. The table kinds C and D
// exist beside them but no code chooses them.
//
// Ownership: settings are either the kind's shared default record or an own
// record (a heap block of the record's size), told apart by address. An own
// record is made only when values other than the defaults are read or
// assigned into settings that still are the default record; the default
// record is never written through settings (the default records are built
// once for the program, from constant values, and never change after).
// Settings equal to the defaults are written as the single character "0";
// others are spelled out after a leading "1".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tabrino {

// Where own records come from: the session's allocator, std::malloc or what
// a test puts in its place (it must hand out blocks that std::free
// releases, or null).
using SettingsAllocator = void* (*)(size_t size);

// The seven operations of a kind of settings.
class SettingsKind {
 public:
  // The settings a fresh output starts with: the shared default record.
  virtual uint8_t* create() const = 0;
  // Releases an own record; the result is the default record.
  virtual uint8_t* free(uint8_t* settings) const = 0;
  // Reads a settings text into settings (null: read and dropped); the
  // settings to keep, or null for a malformed text or when memory for an own
  // record runs out (settings are then unchanged).
  [[nodiscard]] virtual uint8_t* read(FILE* stream, uint8_t* settings) const = 0;
  // Writes the settings text; false when the write fails.
  [[nodiscard]] virtual bool write(FILE* stream, const uint8_t* settings) const = 0;
  // Makes target hold the values of source (null: the defaults); the
  // settings to keep, or null when memory for an own record runs out.
  virtual uint8_t* assign(uint8_t* target, const uint8_t* source) const = 0;
  // Puts the default values into an own record.
  virtual void reset(uint8_t* settings) const = 0;
  // Builds a property object of the kind from the settings (null: the
  // defaults) and discards it again. False for a kind without property
  // objects and for settings the object refuses.
  virtual bool make(const uint8_t* settings) const = 0;

 protected:
  ~SettingsKind() = default;
};

// A kind whose settings are records of a fixed size: the ownership rules,
// the "0" text of the defaults and the results of read and assign. The
// default record is built on the first create, read, assign, reset or make;
// write and free leave it as it is.
class RecordSettingsKind : public SettingsKind {
 public:
  static constexpr int32_t sizeMax = 96;

  constexpr RecordSettingsKind(uint8_t* defaults, int32_t size) : defaults_(defaults), size_(size) {}

  uint8_t* create() const override;
  uint8_t* free(uint8_t* settings) const override;
  [[nodiscard]] uint8_t* read(FILE* stream, uint8_t* settings) const override;
  [[nodiscard]] bool write(FILE* stream, const uint8_t* settings) const override;
  uint8_t* assign(uint8_t* target, const uint8_t* source) const override;
  void reset(uint8_t* settings) const override;

  // The default record as it stands, built or not.
  const uint8_t* defaultRecord() const { return defaults_; }
  int32_t size() const { return size_; }

 protected:
  ~RecordSettingsKind() = default;
  // Builds the default record unless it is built already.
  virtual void buildDefaults() const = 0;
  // The long form after its leading number, read into values (which hold
  // the defaults); false when a number is missing or out of range.
  [[nodiscard]] virtual bool readValues(FILE* stream, uint8_t* values) const = 0;
  // The long form after its leading "1 ".
  [[nodiscard]] virtual bool writeValues(FILE* stream, const uint8_t* record) const = 0;

 private:
  bool isDefault(const uint8_t* record) const;
  // Settings that hold the values: the default record when they are the
  // defaults or target is null, target itself when it is an own record,
  // else a new own record (null when memory runs out).
  uint8_t* keep(uint8_t* target, const uint8_t* values) const;

  uint8_t* defaults_;
  int32_t size_;
};

// The kind of outputs without settings: one placeholder record; read takes
// one number, write gives "0".
const SettingsKind& noneSettingsKind();

// The kind of an output with this code: 1 table kind A, 2 table kind B, 30
// the contour kind, any other the none kind.
const SettingsKind& settingsKindOps(int32_t code);

// The settings of one output: its kind and the record it holds, released
// with the output.
class OutputSettings {
 public:
  OutputSettings() = default;  // the none kind
  explicit OutputSettings(const SettingsKind& kind) : kind_(&kind), record_(kind.create()) {}
  ~OutputSettings() { kind_->free(record_); }
  OutputSettings(OutputSettings&& other) noexcept;
  OutputSettings& operator=(OutputSettings&& other) noexcept;

  const SettingsKind& kind() const { return *kind_; }
  const uint8_t* record() const { return record_; }

  // A settings text; false (settings unchanged) when it is malformed or
  // memory runs out.
  [[nodiscard]] bool read(FILE* stream);
  [[nodiscard]] bool write(FILE* stream) const { return kind_->write(stream, record_); }
  // The values of source; false (settings unchanged) for settings of
  // another kind or when memory runs out.
  bool assign(const OutputSettings& source);
  void reset() { kind_->reset(record_); }
  bool make() const { return kind_->make(record_); }

 private:
  const SettingsKind* kind_ = &noneSettingsKind();
  uint8_t* record_ = kind_->create();
};

}  // namespace tabrino
