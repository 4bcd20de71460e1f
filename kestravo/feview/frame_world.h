// The world of the plane frame: the structural system read from the system
// file (nodes, support nodes, beams, beam groups and free groups as its
// members) together with the results of the result set selected last, which
// it reads from the engine's result file or from the scratch cache: the
// node table, every beam vertex's results and two sorted arrays of beam
// records that the beams are linked into. It also answers which elementary
// components make up a displayed component group, for the whole program.
//
// The system file holds, after the result-file header, «ROFA2DView» and the
// world's body: its number, «name», the member count and that many members
// in the quoted-class form, then nodeRowCount (the rows of the node table).
//
// One result set in a text result file, after the set's header:
//   «result-set name»
//   one line per beam vertex in member order (number, availability mask
//     and the floats of the set's kind; none for most categories)
//   the node table: nodeRowCount rows of 6 values (categories 2, 3, 4 and
//     11), of 12 (7, 15, 21: the six minima, then the six maxima) or none
//   category 11 of the record-carrying check kinds only: a count n, n
//     station records, a count m, m beam records; a record is a beam
//     number and three numbers
// The cache record of a set (binary, 4-byte little-endian fields): every
// member's results, the node table, the nine system values, an int32 that
// is 1 when they are known, then the station count and records and the beam
// count and records (int32 beam number and three floats each).
//
// Counts read from files must lie in 0 .. resultRecordMax (the node rows
// too); any other count fails the read and leaves the arrays as they were.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/world.h"

namespace feview {

// The largest count of node rows, station records or beam records a file
// may give.
constexpr int32_t resultRecordMax = 1 << 20;
// The longest result-set name kept, terminator included.
constexpr int32_t resultSetNameSize = 100;
// The system values of a result set: value codes 700 to 708.
constexpr int32_t systemValueCount = 9;
// The codes in a component list that stand for the minimum and the maximum
// of a component over an extreme-value set: the component code plus these.
constexpr int32_t componentMinimum = 0x20000, componentMaximum = 0x40000;

// Installs the plane frame's application layer into the shell; called by
// ROFA2DView::activate when set (the shell sets it at start-up).
using AppHooksInstaller = void (*)();
extern AppHooksInstaller appHooksInstaller;

// The elementary components of a component or group code, null for a code
// the frame does not know. The lists are static.
const geometry::ComponentIdList* frameComponentList(uint32_t code);

// Beam records of one kind: the world owns the items; the storage only
// grows, so later result sets with fewer records reuse it.
class BeamRecordArray {
 public:
  int32_t count = 0;
  int32_t capacity = 0;
  BeamResultRecord* items = nullptr;

  BeamRecordArray() = default;
  BeamRecordArray(const BeamRecordArray& other);
  BeamRecordArray& operator=(const BeamRecordArray&) = delete;
  ~BeamRecordArray() { release(); }

  // Room for n records: a larger n frees the old storage and allocates n
  // (false with capacity 0 when that fails); false with nothing changed for
  // n outside 0 .. resultRecordMax. The count is kept unless freed.
  bool ensureCapacity(int32_t n);
  // Frees the storage; count and capacity 0.
  void release();
  // The first record of the beam and how many follow it with that number,
  // by halving search over records sorted by beam number; null and 0 when
  // there is none.
  BeamResultRecord* find(int32_t beamNumber, int32_t* run) const;
};

// Beam records: beam number ascending, then value1 descending (a value1
// that is not a number after every other). Station records: beam number
// ascending, then value1 ascending (not a number last).
void sortBeamRecords(BeamResultRecord* records, int32_t count);
void sortStationRecords(BeamResultRecord* records, int32_t count);

class ROFA2DView : public FEViewWorld {
  GEOMETRY_CLASS(ROFA2DView, FEViewWorld)
 public:
  int32_t nodeRowCount = 0;
  char resultSetName[resultSetNameSize] = "";
  float systemValues[systemValueCount] = {};
  BeamRecordArray beamRecords;
  BeamRecordArray stationRecords;

  ROFA2DView() = default;
  ROFA2DView(int32_t number, const char* name) : FEViewWorld(number, name) {}
  // Members, nodeRowCount, system values, records and the node table copied:
  // the members are the original's (a part's clone holds none), the arrays
  // and the table are the clone's own.
  ROFA2DView(const ROFA2DView& other);
  // The world's body as the system file holds it; a node row count outside
  // 0 .. resultRecordMax fails the stream ("Lesefehler").
  explicit ROFA2DView(std::istream& in);
  // The description and nodeRowCount (members are not stored); a count out
  // of range clears binStreamOk.
  explicit ROFA2DView(std::streambuf& in);
  // Text: the description, the members as the text reader reads them,
  // nodeRowCount. Binary: the description and nodeRowCount.
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  const char* displayName(char* buffer, int32_t length) const override;
  bool showInfo(int32_t mode, void* context) override;
  // Codes 700 to 708 the system values, 710 to 712 the sums of values 1+2,
  // 4+5 and 7+8: status 1 once a result set was read (a text read gives
  // zeros, the cache what was cached), before that status 8 and 0. Other
  // codes: status 4 and 0.
  float value(int32_t* status, int32_t component, int32_t variant) const override;
  // The ranges and the integral over the members the frame shows: its
  // rigid links are left out as in its groups (shownValueRange,
  // shownIntegral).
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;
  geometry::IntervalList valueRanges(int32_t* status, const geometry::ComponentIdList* list,
                                     int32_t variant) const override;
  geometry::IntegralResult integral(int32_t component, int32_t variant) const override;
  const geometry::ComponentIdList* componentList(uint32_t code) const override;

  // The members' text results, the node table and the nine system values on
  // one line (not the inverse of readResultsText: no name, no records).
  void writeResultsText(std::ostream& out) const override;
  // One result set as described above; failures are reported as
  // "Lesefehler: ROFA2DView <number>" on the standard output and leave the
  // stream failed (a failed allocation leaves it good).
  void readResultsText(std::istream& in, const geometry::ResultReadContext* context) override;
  void writeResultsBinary(std::streambuf& out) const override;
  // The cache record; failures clear binStreamOk. A null context clears it
  // too: the node table's width depends on the set.
  void readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) override;
  // Installs the application layer (appHooksInstaller).
  void activate() override;

  // The nine system values of the current set, known from now on; they go
  // into the cache and come back from it.
  void setSystemValues(const float* values);
  bool hasSystemValues() const { return systemValuesKnown_; }
  bool ensureStationCapacity(int32_t n) { return stationRecords.ensureCapacity(n); }
  bool ensureBeamCapacity(int32_t n) { return beamRecords.ensureCapacity(n); }
  // Sorts the records and links every beam (at any depth) to its own.
  void sortAndAttachRecords();
  // Whether every station and bar record names a bar of the system.
  bool recordsNameBeams();
  // System values zero and unknown, both counts 0 (the storage stays).
  void clearResults();
  // As clearResults, and both arrays freed.
  void resetResults();

 private:
  void reportReadError(std::istream& in, bool failStream) const;
  // One array's count and records; false after a report.
  [[nodiscard]] bool readRecordsText(std::istream& in, BeamRecordArray& records);
  [[nodiscard]] bool readRecordsBinary(std::streambuf& in, BeamRecordArray& records);

  bool systemValuesKnown_ = false;
};

// The named worlds of the shell's own selections: a world whose component
// lists are the system world's (none while there is no system world).
class ROFA2DGroup : public FEViewWorld {
 public:
  ROFA2DGroup(int32_t number, const char* name) : FEViewWorld(number, name) {}
  const geometry::ComponentIdList* componentList(uint32_t code) const override;
};

}  // namespace feview
