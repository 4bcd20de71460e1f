// The stream family of the value types: exact text records and binary
// layouts, round trips of every type, readers into caller storage, readers
// of new values on short streams, and hostile interval-list records.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "kestravo/geometry/interval_list.h"
#include "kestravo/toolkit/binfield.h"

using namespace geometry;
using toolkit::binStreamOk;

namespace {

template <class T>
std::string text(const T& v) {
  std::ostringstream os;
  T::writeText(v, os);
  return os.str();
}

template <class T>
std::string binary(const T& v) {
  // The flag is global and a failed read leaves it false, so it is set before each write. Callers
  // lean on this: roundTrip checks it after a read without setting it, because evaluating
  // binary(v) has just done so.
  binStreamOk = true;
  std::stringbuf sb;
  T::writeBinary(v, sb);
  return sb.str();
}

// Taking int lets a list name bytes such as 0x80 without a narrowing error where char is signed,
// and push_back keeps the zero bytes at which a C string would end.
std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s.push_back(static_cast<char>(b));
  return s;
}

// Two intervals, [1, 3] and [-2.5, 0], in a list of capacity 3. The spare slot makes count and
// capacity differ, so a reader or writer that swaps or merges them shows up.
IntervalList sampleList() {
  const float mins[] = {1, -2.5f}, maxs[] = {3, 0};
  IntervalList list(2, mins, maxs, 3);
  return list;
}

TEST(Records, TextRecordsAsWritten) {
  EXPECT_EQ(text(Vector3D{1, 0.5f, -2}), "1 0.5 -2\n");
  EXPECT_EQ(text(Quaternion::identity), "1 0 0 0\n");
  EXPECT_EQ(text(Transform3D::identity), "1 0 0\n0 1 0\n0 0 1\n0 0 0\n");
  // Numbers go out with the stream's default six significant digits, so 1e7 turns into 1e+07 and
  // the 1/3 further down into 0.333333. A text record can therefore lose precision.
  EXPECT_EQ(text(Vector2D{0.125f, 1e7f}), "0.125 1e+07\n");
  EXPECT_EQ(text(Rotation2D{1, 0}), "1 0\n");
  EXPECT_EQ(text(Transform1D{2, -3}), "2\n-3\n");
  EXPECT_EQ(text(Transform2D{1, 2, 3, 4, 5, 6}), "1 2\n3 4\n5 6\n");
  EXPECT_EQ(text(Interval{1, 2}), "1\n2\n0\n");
  EXPECT_EQ(text(Box2D{0, 1, 2, 3, true}), "0 1\n2 3\n1\n");
  EXPECT_EQ(text(Box3D{{0, 1, 2}, {3, 4, 1.0f / 3}}), "0 1 2\n3 4 0.333333\n0\n");
  // The header is the all-empty flag, the count and the capacity; then come lower bound, upper
  // bound and empty flag of the 2 counted intervals. The third, unused slot is not written.
  EXPECT_EQ(text(sampleList()), "0 2 3\n1\n3\n0\n-2.5\n0\n0\n");
  EXPECT_EQ(text(IntervalList{}), "1 0 0\n");
  std::ostringstream scalar;
  Scalar::writeText(2.5f, scalar);
  EXPECT_EQ(scalar.str(), "2.5\n");
}

TEST(Records, BinaryLayouts) {
  // 1.0f = 3F800000, 0.5f = 3F000000, -2.0f = C0000000, little-endian.
  EXPECT_EQ(binary(Vector3D{1, 0.5f, -2}), bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F, 0, 0, 0, 0xC0}));
  EXPECT_EQ(binary(Interval{1, 0.5f, true}), bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F, 1}));
  // 18 bytes: the flag byte, count and capacity of 4 bytes each, then one interval of 4 + 4 + 1.
  // The capacity asked for is 0 but 1 is stored, as the one item needs a slot.
  EXPECT_EQ(binary(IntervalList(1, 0)), bytes({1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(binary(Transform3D::identity).size(), 48u);
  EXPECT_EQ(binary(Box3D{}).size(), 25u);
}

// Text and binary round trips of one value, compared by its text record.
template <class T>
void roundTrip(const T& v) {
  // Both comparisons go through text, so they see six significant digits; exact bytes are checked
  // in BinaryLayouts.
  const std::string record = text(v);
  std::istringstream is(record);
  T fromText;
  T::readText(fromText, is);
  EXPECT_FALSE(is.fail()) << record;
  EXPECT_EQ(text(fromText), record);

  std::stringbuf sb(binary(v));
  T fromBinary;
  T::readBinary(fromBinary, sb);
  EXPECT_TRUE(binStreamOk) << record;
  EXPECT_EQ(text(fromBinary), record);
  // Zero bytes left means the reader consumed exactly what the writer produced, which matters when
  // records follow one another in a stream.
  EXPECT_EQ(sb.in_avail(), 0);
}

TEST(Records, RoundTripsOfEveryType) {
  roundTrip(Vector2D{1.5f, -0.25f});
  roundTrip(Vector3D{1, 0.5f, -2});
  roundTrip(Rotation2D::fromAngle(0.75f));
  roundTrip(Quaternion{0.5f, -0.5f, 0.5f, 0.5f});
  roundTrip(Transform1D{-2, 7});
  roundTrip(Transform2D{1, 2, 3, 4, 5, 6});
  roundTrip(Transform3D::fromAxisAngle({0, 0, 1}, 0.5f).plusTranslation({1, 2, 3}));
  roundTrip(Interval{-1, 4});
  roundTrip(Interval{});
  roundTrip(Box2D{0, 1, 2, 3, true});
  roundTrip(Box3D{{0, 1, 2}, {3, 4, 5}});
  roundTrip(sampleList());
  roundTrip(IntervalList(2, 0));

  std::istringstream is("2.5\n");
  float x = 0;
  Scalar::readText(x, is);
  EXPECT_EQ(x, 2.5f);
  binStreamOk = true;
  std::stringbuf scalar;
  Scalar::writeBinary(-2.0f, scalar);
  EXPECT_EQ(scalar.str(), bytes({0, 0, 0, 0xC0}));
  const auto y = Scalar::readNewBinary(scalar);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(*y, -2.0f);

  // The flag reads back from any non-zero number.
  std::istringstream flagged("1 2 7\n");
  Interval iv{};
  iv.empty = 0;
  Interval::readText(iv, flagged);
  EXPECT_EQ(iv.empty, 1);
}

TEST(Records, IntervalListOfCapacityZeroReadsBackReleased) {
  for (const std::string& record : {std::string("1 0 0\n"), std::string("0 0 0\n")}) {
    // The list starts with storage for 5 intervals, so a capacity of 0 afterwards shows that the
    // reader gave it up. In the second record the flag says 0, yet allEmpty ends as 1: it is
    // recomputed rather than copied.
    IntervalList list(3, 5);
    std::istringstream is(record);
    IntervalList::readText(list, is);
    EXPECT_FALSE(is.fail());
    EXPECT_EQ(list.capacity, 0);
    EXPECT_EQ(list.fixedStorage, 1);
    EXPECT_EQ(list.allEmpty, 1);  // follows the (absent) items
  }
  IntervalList list(3, 5);
  std::stringbuf sb(binary(IntervalList{}));
  IntervalList::readBinary(list, sb);
  EXPECT_TRUE(binStreamOk);
  EXPECT_EQ(list.capacity, 0);
  EXPECT_EQ(list.fixedStorage, 1);
}

TEST(Records, FailedReadsLeaveUnreadFieldsAlone) {
  Vector3D v{7, 8, 9};
  std::istringstream is("1 2");
  Vector3D::readText(v, is);
  EXPECT_TRUE(is.fail());
  EXPECT_EQ(v.x, 1);
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, 9);

  std::istringstream bad("1 x 3");
  Vector3D w{7, 8, 9};
  Vector3D::readText(w, bad);
  // Since C++11 operator>> stores 0 in its target when the characters are no number, so y stays 8
  // only if the failed extraction is kept away from the field. The 3 after the x is not reached
  // either.
  EXPECT_EQ(w.y, 8);
  EXPECT_EQ(w.z, 9);

  binStreamOk = true;
  // One whole float, 1.0, and half of the next: w is taken, while the two stray bytes must not
  // reach x.
  std::stringbuf sb(bytes({0, 0, 0x80, 0x3F, 0, 0}));
  Quaternion q{5, 6, 7, 8};
  Quaternion::readBinary(q, sb);
  EXPECT_FALSE(binStreamOk);
  EXPECT_EQ(q.w, 1);
  EXPECT_EQ(q.x, 6);
  EXPECT_EQ(q.z, 8);
}

TEST(Records, ReadersOfNewValuesGiveNullOnAShortStream) {
  {
    std::stringbuf sb(binary(Vector3D{1, 2, 3}).substr(0, 8));
    binStreamOk = true;
    EXPECT_EQ(Vector3D::readNewBinary(sb), nullptr);
    EXPECT_FALSE(binStreamOk);
  }
  {
    std::stringbuf sb(binary(Vector3D{1, 2, 3}));
    const auto v = Vector3D::readNewBinary(sb);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->z, 3);
  }
  {
    std::istringstream is("1 0 0\n0 1 0\n0 0 1\n0 0\n");
    EXPECT_EQ(Transform3D::readNewText(is), nullptr);
  }
  {
    std::istringstream is("1 0.5 -2");  // the last number ends the text
    // Reading up to the end sets eofbit but not failbit, so success has to be judged by fail(),
    // not by good().
    const auto v = Vector3D::readNewText(is);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->z, -2);
  }
  {
    std::istringstream is("0 2 3\n1\n3\n0\n");  // the second interval is missing
    EXPECT_EQ(IntervalList::readNewText(is), nullptr);
  }
  {
    std::istringstream is(text(sampleList()));
    const auto list = IntervalList::readNewText(is);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->equals(sampleList()));
    EXPECT_EQ(list->capacity, 3);
  }
  {
    std::stringbuf sb(binary(sampleList()));
    const auto list = IntervalList::readNewBinary(sb);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->equals(sampleList()));
  }
  std::stringbuf sb(binary(Box2D{1, 2, 3, 4}));
  binStreamOk = true;
  EXPECT_NE(Box2D::readNewBinary(sb), nullptr);
  EXPECT_EQ(Box2D::readNewBinary(sb), nullptr);  // nothing left
}

TEST(Records, ReadersIntoCallerStorage) {
  alignas(Box3D) unsigned char storage[sizeof(Box3D)];
  // Filling the storage with ones keeps an unwritten field from passing by luck: empty can only be
  // 0 if the reader stored it.
  std::memset(storage, 0xFF, sizeof storage);
  std::istringstream is(text(Box3D{{1, 2, 3}, {4, 5, 6}}));
  Box3D* box = Box3D::readTextInto(storage, is);
  ASSERT_EQ(static_cast<void*>(box), static_cast<void*>(storage));
  EXPECT_EQ(box->z1, 6);
  EXPECT_EQ(box->empty, 0);

  std::stringbuf sb(binary(Quaternion{0, 1, 0, 0}));
  alignas(Quaternion) unsigned char qs[sizeof(Quaternion)];
  Quaternion* q = Quaternion::readBinaryInto(qs, sb);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->x, 1);

  std::istringstream untouched("1 2 3\n");
  EXPECT_EQ(Vector3D::readTextInto(nullptr, untouched), nullptr);
  Vector3D rest;
  Vector3D::readText(rest, untouched);
  EXPECT_EQ(rest.x, 1);  // nothing was read for the missing storage
  std::stringbuf none;
  EXPECT_EQ(Vector3D::readBinaryInto(nullptr, none), nullptr);

  // A list in the storage is released first, then read.
  IntervalList held(4, 0);
  std::istringstream listText(text(sampleList()));
  IntervalList* list = IntervalList::readTextInto(&held, listText);
  ASSERT_EQ(list, &held);
  EXPECT_TRUE(held.equals(sampleList()));
  std::stringbuf listBinary(binary(IntervalList(1, 2)));
  EXPECT_EQ(IntervalList::readBinaryInto(&held, listBinary), &held);
  EXPECT_EQ(held.count, 1);
  EXPECT_EQ(held.capacity, 2);
}

// Hostile interval-list records are refused before anything is allocated,
// and a truncated one leaves the list released.
TEST(Records, HostileIntervalListRecords) {
  struct TextCase {
    const char* record;
    bool bad;  // refused by the size check
  } textCases[] = {
      {"0 -1 3\n", true},         {"0 2 -5\n", true},     {"0 65537 0\n", true},
      {"0 1 70000\n", true},      {"0 2147483647 0\n", true}, {"0 3 3\n1\n2\n0\n", false},
      {"0 2\n", false},           {"0 1 1\n1\n", false},
  };
  for (const auto& c : textCases) {
    IntervalList list(2, 0);
    std::istringstream is(c.record);
    IntervalList::readText(list, is);
    // fail() is true for failbit and badbit alike, so bad() is what separates a refused size from
    // a record that merely ends early.
    EXPECT_TRUE(is.fail()) << c.record;
    EXPECT_EQ(is.bad(), c.bad) << c.record;
    EXPECT_EQ(list.capacity, 0) << c.record;
    EXPECT_EQ(list.fixedStorage, 1) << c.record;
  }
  std::istringstream largest("1 65536 65536\n");  // allowed; the intervals are missing
  IntervalList big;
  // 65536 is the largest count and capacity accepted, 65537 in the table above being refused. The
  // read still fails for want of intervals, and the list ends released.
  IntervalList::readText(big, largest);
  EXPECT_FALSE(largest.bad());
  EXPECT_EQ(big.capacity, 0);

  auto header = [](int flag, int32_t count, int32_t capacity) {
    std::stringbuf sb;
    binStreamOk = true;
    toolkit::binWriteUChar(sb, static_cast<unsigned char>(flag));
    toolkit::binWriteLong(sb, count);
    toolkit::binWriteLong(sb, capacity);
    return sb.str();
  };
  // The first four have sizes out of range, the fifth promises three intervals and brings one, and
  // the last stops one byte into the capacity (1 + 4 + 1 bytes). The binary flag does not tell
  // these causes apart.
  const std::string binaryCases[] = {
      header(0, -1, 0),
      header(0, 0, -7),
      header(0, 65537, 1),
      header(0, 0x7FFFFFFF, 0x7FFFFFFF),
      header(0, 3, 3) + binary(Interval{1, 2}),
      header(0, 1, 1).substr(0, 6),
  };
  for (const std::string& record : binaryCases) {
    IntervalList list(2, 0);
    std::stringbuf sb(record);
    binStreamOk = true;
    IntervalList::readBinary(list, sb);
    EXPECT_FALSE(binStreamOk);
    EXPECT_EQ(list.capacity, 0);
    EXPECT_EQ(list.fixedStorage, 1);
  }
  // The loop leaves the global flag false; later tests should not inherit that.
  binStreamOk = true;
}

}  // namespace
