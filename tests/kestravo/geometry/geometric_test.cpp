/*
 * Checks how geometric objects answer queries, and the text records, class streams, references and
 * transform stack they work with. A case typically sets up a Shape or a string stream, makes one
 * call and compares the result with what the call left behind: buffer contents, stream state,
 * error codes or pin count. Several stream cases write a record and read it back, so writer and
 * reader are held to one format. The binStreamOk flag, the pins on a reference and the pushed
 * transforms outlive a single call, so the cases that change them also set them back.
 */
#include "kestravo/geometry/geometric.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "kestravo/geometry/current_transform.h"
#include "kestravo/geometry/text_records.h"
#include "test_shapes.h"

namespace geometry_test {
namespace {

using namespace geometry;

// The bits rank in the order 2, 1, 4, 8 and the highest one present is the answer: 1 | 2 gives 2,
// 1 | 4 | 8 gives 1. No bit at all gives 8. An unknown bit alone, such as 16, gives 2, but beside
// a known one it is ignored: 16 | 8 gives 8.
TEST(GeoStatus, FoldsByPriority) {
  const struct {
    int32_t bits, want;
  } cases[] = {{0, 8}, {1 | 8, 1}, {1 | 2, 2}, {4 | 8, 4}, {16, 2}, {1, 1}, {4, 4}, {8, 8}, {1 | 4 | 8, 1}, {16 | 8, 8}};
  for (const auto& c : cases) EXPECT_EQ(combineGeoStatus(c.bits), c.want) << c.bits;
}

// Blanks before the opening byte and at both ends of the text are dropped, blanks inside are kept.
// A literal is split after \xAE where a hex digit follows, because a hex escape takes in all hex
// digits after it.
TEST(QuotedText, ReadsBetweenTheQuoteBytes) {
  const struct {
    std::string input;
    int32_t size;
    bool ok;
    std::string text, rest;  // rest: what the stream holds afterwards
  } cases[] = {
      {"\xAE  Name  \xAF+", 100, true, "Name", "+"},
      {"\xAE\xAF+", 100, true, "", "+"},
      {" \n\xAE" "a b\tc\xAF", 100, true, "a b\tc", ""},
      {"\xAE" "a b\n\xAF", 100, false, "", "\xAF"},     // a name closes on its line: the mark was lost
      {"\xAE" "abcdefgh\xAF+", 5, true, "abcd", "+"},       // cut to size - 1, rest read up to 0xAF
      {"\xAE" "abc  " "defg\xAF+", 6, true, "abc", "+"},   // blanks at the cut end are dropped
      {"  xyz", 100, false, "", "yz"},                    // one non-blank byte consumed
      {"\xAE" "abc", 100, false, "", ""},                 // no closing byte
      {"", 100, false, "", ""},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    char buffer[100];
    // Filled with X, the buffer shows whether the reader wrote its own terminating zero, also on
    // failure, where the text must come out empty.
    std::memset(buffer, 'X', sizeof buffer);
    EXPECT_EQ(readQuotedText(in, buffer, c.size), c.ok) << c.input;
    EXPECT_EQ(std::string(buffer), c.text) << c.input;
    in.clear();
    // The iterator takes raw bytes from the stream buffer, so leftover blanks and newlines count
    // in the comparison too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.rest) << c.input;
  }
  // No buffer or no room: nothing read, the buffer left alone.
  std::istringstream in("\xAEx\xAF");
  char buffer[4] = "abc";
  EXPECT_FALSE(readQuotedText(in, buffer, 0));
  EXPECT_FALSE(readQuotedText(in, nullptr, 4));
  EXPECT_STREQ(buffer, "abc");
  // tellg gives -1 on a failed stream, so 0 shows both that no byte was taken and that the stream
  // was not marked as failed.
  EXPECT_EQ(in.tellg(), 0);

  std::ostringstream out;
  EXPECT_TRUE(writeQuotedText(out, "Schnitte"));
  // A null text is written as an empty pair of quote bytes, so the record keeps its place and
  // reads back as an empty string.
  EXPECT_TRUE(writeQuotedText(out, nullptr));
  EXPECT_EQ(out.str(), "\xAESchnitte\xAF\xAE\xAF");
}

TEST(NumberLines, ReadOneLineEach) {
  float f[4];
  std::istringstream floats("1.5 -2e-30 7\n1 x 3\n");
  EXPECT_TRUE(readFloatLine(floats, f, 4));
  // The line has three numbers for four places: -2e-30 is so small that it is read as 0, and the
  // place without a number is set to 0 while the call still succeeds.
  EXPECT_EQ(f[0], 1.5f);
  EXPECT_EQ(f[1], 0.0f);
  EXPECT_EQ(f[2], 7.0f);
  EXPECT_EQ(f[3], 0.0f);
  EXPECT_TRUE(readFloatLine(floats, f, 3));  // text that is no number ends the line
  EXPECT_EQ(f[0], 1.0f);
  EXPECT_EQ(f[1], 0.0f);
  EXPECT_EQ(f[2], 0.0f);

  // 199 characters are a line, 200 are too many.
  std::istringstream longest(std::string(197, ' ') + "42\n" + std::string(198, ' ') + "42\n");
  EXPECT_TRUE(readFloatLine(longest, f, 1));
  EXPECT_EQ(f[0], 42.0f);
  // The 5s make it visible that a refused line zeroes the whole output instead of leaving old
  // values in it.
  f[0] = f[1] = 5;
  EXPECT_FALSE(readFloatLine(longest, f, 2));
  EXPECT_EQ(f[0], 0.0f);
  EXPECT_EQ(f[1], 0.0f);

  int32_t n[4];
  std::istringstream ints("010 0x1a -5\n12 99999999999 7\n");
  // The prefix picks the base: 010 is octal 8 and 0x1a is hexadecimal 26.
  EXPECT_TRUE(readIntLine(ints, n, 4));
  EXPECT_EQ(n[0], 8);
  EXPECT_EQ(n[1], 26);
  EXPECT_EQ(n[2], -5);
  EXPECT_EQ(n[3], 0);
  EXPECT_TRUE(readIntLine(ints, n, 3));  // beyond 32 bits ends the line
  EXPECT_EQ(n[0], 12);
  EXPECT_EQ(n[1], 0);
  EXPECT_EQ(n[2], 0);
  n[0] = 3;
  EXPECT_FALSE(readIntLine(ints, n, 1));  // no line left
  EXPECT_EQ(n[0], 0);
}

// Unlike the line readers, the list readers report a missing number as failure and do not zero the
// places they did not reach.
TEST(NumberLists, ReadAndWrite) {
  float f[3] = {9, 9, 9};
  std::istringstream floats("1 2e-21 -3e-20\n4");
  EXPECT_TRUE(readFloats(floats, f, 3));
  EXPECT_EQ(f[0], 1.0f);
  // 2e-21 is flushed to 0 but -3e-20 survives, so the cut lies between these two magnitudes.
  EXPECT_EQ(f[1], 0.0f);
  EXPECT_EQ(f[2], -3e-20f);
  f[0] = f[1] = 9;
  EXPECT_FALSE(readFloats(floats, f, 2));  // the end of the text counts as failure
  EXPECT_EQ(f[1], 9.0f);
  int32_t n[2] = {0, 0};
  std::istringstream ints("5 x");
  EXPECT_FALSE(readInts(ints, n, 2));
  // The 5 read before the bad text stays in the array although the call returns false, so a caller
  // must not use the array as a whole after a failure.
  EXPECT_EQ(n[0], 5);

  const float seven[7] = {1, 2, 3, 4, 5, 6, 7.5f};
  const int32_t three[3] = {-1, 0, 1};
  // A newline follows every perLine numbers and the last number. A count that fills its last line
  // exactly gets one newline, not two; perLine 0 or below puts all numbers on one line; count 0
  // writes nothing.
  const struct {
    int32_t count, perLine;
    std::string floats, ints;
  } cases[] = {
      {7, 3, "1 2 3\n4 5 6\n7.5\n", ""},
      {7, 0, "1 2 3 4 5 6 7.5\n", ""},
      {3, 3, "1 2 3\n", "-1 0 1\n"},
      {3, 1, "1\n2\n3\n", "-1\n0\n1\n"},
      {3, -2, "1 2 3\n", "-1 0 1\n"},
      {0, 3, "", ""},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    EXPECT_TRUE(writeFloats(out, seven, c.count, c.perLine));
    EXPECT_EQ(out.str(), c.floats) << c.count << " " << c.perLine;
    // The integer array has three elements, so the cases with count 7 must not reach writeInts.
    if (c.count <= 3 && c.count > 0) {
      std::ostringstream outInts;
      EXPECT_TRUE(writeInts(outInts, three, c.count, c.perLine));
      EXPECT_EQ(outInts.str(), c.ints);
    }
  }

  int32_t every[5] = {0, 0, 0, 0, 0};
  EXPECT_TRUE(fillEverySecond(every, 5, 7));
  // Places 0, 2 and 4 of the five get the 7, which makes 21.
  EXPECT_EQ(every[0] + every[1] + every[2] + every[3] + every[4], 21);
  EXPECT_EQ(every[1], 0);
  // A null array is accepted when the count is 0 and refused otherwise.
  EXPECT_TRUE(fillEverySecond(nullptr, 0, 7));
  EXPECT_FALSE(fillEverySecond(nullptr, 2, 7));
}

TEST(Geometric, OverridingNothingAnswersEveryDefault) {
  Plain g;
  EXPECT_EQ(g.dimension(), 3);
  EXPECT_EQ(g.number(), -1);
  EXPECT_EQ(g.refNumber(), -1);
  EXPECT_EQ(g.valueStatus(1, 0), 4);
  EXPECT_EQ(g.vectorStatus(1, 0), 4);
  EXPECT_TRUE(g.boundingBox().empty);
  EXPECT_EQ(g.asGroup(), nullptr);
  EXPECT_EQ(g.asContainer(), nullptr);
  EXPECT_EQ(g.parent(), nullptr);
  EXPECT_EQ(g.owner(), nullptr);
  EXPECT_EQ(g.name(), nullptr);
  EXPECT_EQ(g.title(), nullptr);
  EXPECT_EQ(g.linkedCount(), 0);
  EXPECT_EQ(g.linked(0), nullptr);
  EXPECT_EQ(g.componentList(3), nullptr);
  EXPECT_EQ(g.defaultValue(), 0.0f);
  EXPECT_TRUE(g.verify(0));
  InfoTableTarget target{stdout, 0};
  EXPECT_FALSE(g.showInfo(1, &target));
  EXPECT_FALSE(g.showInfo(2, nullptr));
  EXPECT_FALSE(g.showInfo(3, &target));
  // Reset before each query, so that a status of 4 can only come from the call that follows.
  int32_t status = 0;
  EXPECT_EQ(g.value(&status, 1, 0), 0.0f);
  EXPECT_EQ(status, 4);
  status = 0;
  const Vector3D v = g.vectorValue(&status, 1, 0);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(v.x + v.y + v.z, 0.0f);
  status = 0;
  EXPECT_TRUE(g.valueRange(&status, 1, 0).empty);
  EXPECT_EQ(status, 4);
  status = 0;
  EXPECT_TRUE(g.vectorRange(&status, 1, 0).empty);
  EXPECT_EQ(status, 4);
  const IntegralResult r = g.integral(1, 0);
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.integral, 0.0f);
  EXPECT_EQ(r.measure, 0.0f);
  const Vector3D p(1, 2, 3);
  EXPECT_EQ(g.mapVector(p).y, 2.0f);
  // Without a geometric to map through, the point comes back unchanged, and the base class's own
  // mapping is the identity as well.
  EXPECT_EQ(mapPointThrough(nullptr, p).z, 3.0f);
  EXPECT_EQ(unmapVectorThrough(&g, p).x, 1.0f);
  EXPECT_TRUE(g.isKindOf(Geometric::desc));
  EXPECT_TRUE(g.isKindOf(toolkit::Thing::desc));
  EXPECT_FALSE(g.isKindOf(Shape::desc));
  EXPECT_EQ(toolkit::classDescByNumber(110), &Geometric::desc);
  EXPECT_EQ(Geometric::desc.prototype, nullptr);
}

// The length includes the terminating zero: length 3 leaves room for "St", length 1 for an empty
// but valid string. With length 0 or below the buffer is not touched and the result is null; a
// null name with room empties the buffer and also gives null.
TEST(Geometric, DisplayNameCutsToTheBuffer) {
  Shape named;
  named.label = "Stab";
  const struct {
    const char* name;
    int32_t length;
    bool null;
    std::string text;
  } cases[] = {{"Stab", 10, false, "Stab"}, {"Stab", 3, false, "St"}, {"Stab", 1, false, ""},
               {"Stab", 0, true, "XX"},     {"Stab", -1, true, "XX"},   {nullptr, 5, true, ""},
               {nullptr, 1, true, ""},      {nullptr, 0, true, "XX"}};
  for (const auto& c : cases) {
    named.label = c.name;
    char buffer[10] = "XX";
    const char* got = named.displayName(buffer, c.length);
    EXPECT_EQ(got == nullptr, c.null) << c.length;
    if (!c.null) {
      EXPECT_EQ(got, buffer);
    }
    EXPECT_EQ(std::string(buffer), c.text) << c.length;
    EXPECT_EQ(named.displayTitle(buffer, c.length), nullptr);  // no title
  }
}

TEST(Geometric, ValueRangesOnePerComponent) {
  Shape s;
  s.low = -2;
  s.high = 5;
  int32_t codes[25];
  for (int32_t i = 0; i < 25; ++i) codes[i] = i;
  // The last item is the one checked for each list length, so a result cut short at a longer list
  // would show.
  for (int32_t n : {1, 20, 21, 25}) {
    ComponentIdList list{codes, n};
    int32_t status = 0;
    const IntervalList r = s.valueRanges(&status, &list, 0);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(r.count, n);
    EXPECT_FALSE(r.allEmpty);
    EXPECT_EQ(r.items[n - 1].min, -2.0f);
    EXPECT_EQ(r.items[n - 1].max, 5.0f);
  }
  // One component without a value empties every interval.
  codes[20] = Shape::noValue;
  ComponentIdList list{codes, 21};
  int32_t status = 0;
  IntervalList r = s.valueRanges(&status, &list, 0);
  // combineGeoStatus would fold 1 and 8 into 1; here a single 8 decides the status for the whole
  // list.
  EXPECT_EQ(status, 8);
  ASSERT_EQ(r.count, 21);
  for (int32_t i = 0; i < 21; ++i) EXPECT_TRUE(r.items[i].empty);
  ComponentIdList none{codes, 0};
  r = s.valueRanges(&status, &none, 0);
  // An empty list and a null list both count as an error, status 2, not as a success without
  // intervals.
  EXPECT_EQ(status, 2);
  EXPECT_EQ(r.count, 0);
  r = s.valueRanges(&status, nullptr, 0);
  EXPECT_EQ(status, 2);
}

TEST(Geometric, CompareByNumberPutsNullFirst) {
  Shape a(3, 0, Box3D{}, 4), b(3, 0, Box3D{}, 9);
  EXPECT_LT(compareByNumber(&a, &b), 0);
  EXPECT_EQ(compareByNumber(&b, &b), 0);
  EXPECT_GT(compareByNumber(&b, &a), 0);
  EXPECT_LT(compareByNumber(nullptr, &a), 0);
  EXPECT_GT(compareByNumber(&a, nullptr), 0);
  EXPECT_EQ(compareByNumber(nullptr, nullptr), 0);
  // Within range the result is the plain difference, 9 - 4.
  EXPECT_EQ(compareByNumber(&b, &a), 5);
  // Numbers far apart keep their order instead of overflowing.
  Shape low(3, 0, Box3D{}, -2000000000), high(3, 0, Box3D{}, 2000000000);
  // The true difference is 4000000000, above the int32 limit of 2147483647; wrapped around it
  // would be -294967296 and turn the order round.
  EXPECT_LT(compareByNumber(&low, &high), 0);
  EXPECT_GT(compareByNumber(&high, &low), 0);
}

// The record is the quoted class name, a newline and then the object's own text. When no geometric
// can be built the reader returns null and sets the stream's bad bit, which is how a caller
// recognises a failed read.
TEST(QuotedClassObject, BuildsRegisteredGeometricsOnly) {
  Shape s(2, 1, box(0, 0, 0, 1, 2, 0), 17);
  std::ostringstream out;
  writeQuotedText(out, "Shape");
  out << '\n';
  s.storeText(out);
  std::istringstream in(out.str());
  std::unique_ptr<Geometric> g(readQuotedClassObject(in));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(&g->classDesc(), &Shape::desc);
  EXPECT_EQ(g->number(), 17);
  EXPECT_EQ(g->boundingBox().y1, 2.0f);

  std::istringstream unknown("\xAE" "NoSuchClass\xAF\n1 2\n");
  EXPECT_EQ(readQuotedClassObject(unknown), nullptr);
  EXPECT_TRUE(unknown.bad());
  std::istringstream unquoted("Shape\n");
  EXPECT_EQ(readQuotedClassObject(unquoted), nullptr);
  EXPECT_TRUE(unquoted.bad());

  // PArrBase is a known class but no Geometric, so beside the bad stream exactly one kind-of error
  // is expected.
  RecordedErrors errors;
  std::istringstream foreign("\xAE PArrBase \xAF\n0 0\n");
  EXPECT_EQ(readQuotedClassObject(foreign), nullptr);
  EXPECT_TRUE(foreign.bad());
  EXPECT_EQ(errors.codes(), std::vector<unsigned>{toolkit::TOOLERR_KINDOF});
}

TEST(ClassFile, EveryClassRoundTripsThroughTheObjectStreams) {
  Shape s(2, 1, box(-1, 0, 0, 1, 2.5f, 0), 17);
  s.low = 0.25f;
  s.high = 4;
  s.integ = {1, 3, 1.5f};
  std::ostringstream out;
  toolkit::writeObject(out, &s);
  // The class name comes first, then the first two constructor arguments with the number, the
  // box's two corners, a flag line, low and high, and the three integral fields. Files in this
  // layout depend on that order.
  EXPECT_EQ(out.str(), "Shape\n2 1 17\n-1 0 0\n1 2.5 0\n0\n0.25 4\n1 3 1.5\n");
  std::istringstream in(out.str());
  std::unique_ptr<toolkit::Thing> back(toolkit::readObject(in));
  ASSERT_NE(back, nullptr);
  auto* shape = static_cast<Shape*>(back->castTo(Shape::desc));
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->num, 17);
  EXPECT_EQ(shape->box.x0, -1.0f);
  EXPECT_EQ(shape->integ.measure, 1.5f);

  // The flag is global and not tied to one stream, so it is set before a binary read whose outcome
  // is checked through it.
  toolkit::binStreamOk = true;
  std::stringbuf bin;
  toolkit::writeObjectBinary(bin, &s);
  // The class number is stored low byte first: 0x238D is 9101. The explicit length 8 is needed
  // because the literal contains zero bytes.
  EXPECT_EQ(bin.str().substr(0, 8), std::string("\x8D\x23\0\0\2\0\0\0", 8));  // 9101, then dim
  std::unique_ptr<toolkit::Thing> binBack(toolkit::readObjectBinary(bin));
  ASSERT_TRUE(toolkit::binStreamOk);
  ASSERT_NE(binBack, nullptr);
  EXPECT_EQ(static_cast<Shape*>(binBack.get())->high, 4.0f);

  // readText rebuilds in place: the object keeps its address.
  Shape* kept = shape;
  // readText takes the object's text without a class name, since the class of the existing object
  // is already settled.
  std::istringstream again("3 2 5\n0 0 0\n0 0 0\n0\n0 0\n4 0 0\n");
  kept->readText(again);
  EXPECT_EQ(back.get(), kept);
  EXPECT_EQ(kept->num, 5);
  EXPECT_EQ(kept->dimension(), 3);
  EXPECT_EQ(&kept->classDesc(), &Shape::desc);

  // newInstance gives a fresh object with the default number -1, whereas clone carries the 17
  // over.
  std::unique_ptr<toolkit::Thing> fresh(s.newInstance());
  EXPECT_EQ(static_cast<Shape*>(fresh.get())->num, -1);
  std::unique_ptr<toolkit::Thing> copy(s.clone());
  EXPECT_EQ(static_cast<Shape*>(copy.get())->num, 17);
}

// The readNew functions expect the bare object text or bytes, the readTyped functions a leading
// class name or number, which they check against the wanted class.
TEST(ClassFile, TypedReadersKeepTheirClassOnly) {
  std::istringstream whole("2 1 17\n0 0 0\n1 1 1\n0\n0 0\n4 0 0\n");
  std::unique_ptr<Shape> s(readNewText<Shape>(whole));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->num, 17);
  std::istringstream cut("2 1");
  EXPECT_EQ(readNewText<Shape>(cut), nullptr);
  toolkit::binStreamOk = true;
  // Four bytes hold the first integer only, so the read runs dry and no half-filled object is
  // handed out.
  std::stringbuf shortBin(std::string("\2\0\0\0", 4));
  EXPECT_EQ(readNewBinary<Shape>(shortBin), nullptr);
  toolkit::binStreamOk = true;

  RecordedErrors errors;
  std::istringstream other("Plain\n");
  EXPECT_EQ(readTypedText<Shape>(other), nullptr);
  EXPECT_TRUE(other.bad());
  EXPECT_EQ(errors.codes().size(), 1u);
  // A stored null also gives a null pointer, but the stream stays good; only the stream state
  // tells it from a refused object.
  std::istringstream none("*NULL*\n");
  EXPECT_EQ(readTypedText<Shape>(none), nullptr);
  EXPECT_FALSE(none.fail());
  std::istringstream derived("OtherShape\n2 1 3\n0 0 0\n1 1 1\n0\n0 0\n4 0 0\n");
  std::unique_ptr<Shape> d(readTypedText<Shape>(derived));
  ASSERT_NE(d, nullptr);
  // A derived class passes the check and the object keeps its real class.
  EXPECT_EQ(&d->classDesc(), &OtherShape::desc);

  std::stringbuf bin;
  toolkit::writeObjectBinary(bin, d.get());
  EXPECT_EQ(readTypedBinary<Plain>(bin), nullptr);
  EXPECT_FALSE(toolkit::binStreamOk);
  toolkit::binStreamOk = true;
  // One error from Plain and one from the refused binary object; the stored null and the derived
  // class raised none.
  EXPECT_EQ(errors.codes().size(), 2u);
}

// A reference to an object in memory that gives its target up when the last
// pin goes and destroys nothing.
class HeldRef : public toolkit::RefDesc {
  TOOLKIT_CLASS(HeldRef, toolkit::RefDesc)
 public:
  explicit HeldRef(Thing* s) : source(s) {}
  Thing* newInstance() const override { return nullptr; }
  Thing* clone() const override { return nullptr; }
  toolkit::TextReader textReader() const override { return nullptr; }
  toolkit::BinaryReader binaryReader() const override { return nullptr; }
  void storeText(std::ostream&) const override {}
  void readText(std::istream&) override {}
  void storeBinary(std::streambuf&) const override {}
  void readBinary(std::streambuf&) override {}
  // The target is already in memory, so loading just hands out the pointer.
  Thing* load() override { return source; }
  // Returning null makes the reference forget its target with the last pin, so pinnedTargetOf
  // finds nothing after unpin.
  Thing* onUnpinned() override { return nullptr; }
  Thing* onFlush() override { return target(); }
  Thing* onReleased() override { return nullptr; }
  void spare1() override {}
  bool deleteTarget() override { return false; }
  bool save() override { return true; }
  void spare2() override {}
  // Does nothing, as the HeldRef objects of the test live on its stack and must not be deleted.
  void destroy() override {}
  RefDesc* derive(Thing*) override { return nullptr; }
  RefDesc* derive2(void*) override { return nullptr; }
  RefDesc* readFromBinary(std::streambuf&) const override { return nullptr; }
  RefDesc* readFromText(std::istream&) const override { return nullptr; }

  Thing* source;
};
TOOLKIT_REGISTER_CLASS(HeldRef, nullptr, 9120);

TEST(ClassFile, TypedReferencesPinTheirTargets) {
  Shape flat(2, 2, Box3D{}), solid(3, 3, Box3D{});
  HeldRef flatRef(&flat), solidRef(&solid);
  // Declared after the references, the handles are destroyed before them and do not outlive what
  // they refer to.
  const toolkit::RefHandle toFlat(&flatRef), toSolid(&solidRef), none;
  EXPECT_EQ(targetOf<Shape>(none), nullptr);
  EXPECT_EQ(pinnedTargetOf<Shape>(toFlat), nullptr);  // not pinned yet
  // targetOf loads the target and leaves one pin behind that the caller has to give back with
  // unpin; pinnedTargetOf neither loads nor pins.
  EXPECT_EQ(targetOf<Shape>(toFlat), &flat);
  EXPECT_EQ(flatRef.pinCount(), 1);
  EXPECT_EQ(pinnedTargetOf<Geometric>(toFlat), &flat);
  flatRef.unpin();
  EXPECT_EQ(pinnedTargetOf<Shape>(toFlat), nullptr);
  {
    // A TypedPin holds its pin until the end of the block, and pins on the same reference add up,
    // so the count must be back at 0 after the brace.
    TypedPin<Shape> pin(toSolid);
    EXPECT_EQ(pin.get(), &solid);
    EXPECT_EQ(pin->dim, 3);
    EXPECT_EQ(solidRef.pinCount(), 1);
    TypedPin<Shape> second(&solidRef);
    EXPECT_EQ(solidRef.pinCount(), 2);
  }
  EXPECT_EQ(solidRef.pinCount(), 0);
  TypedPin<Shape> empty(none);
  EXPECT_EQ(empty.get(), nullptr);

  // The second argument is a lower bound: the result is the larger of it and the target's
  // dimension, or the bound itself without a target.
  EXPECT_EQ(targetDimension(toFlat, 1), 2);
  EXPECT_EQ(targetDimension(toFlat, 5), 5);
  EXPECT_EQ(targetDimension(none, 1), 1);
  EXPECT_EQ(maxTargetDimension(toFlat, toSolid), 3);
  EXPECT_EQ(flatRef.pinCount(), 0);
  EXPECT_EQ(solidRef.pinCount(), 0);
}

TEST(CurrentTransform, PushesPopsAndKeepsTheSharedIdentity) {
  // The transform stack is shared state; the numbers below hold only when it starts out empty.
  ASSERT_TRUE(currentTransformIsIdentity());
  Vector3D p(1, 2, 3);
  applyCurrentTransform(p);
  EXPECT_EQ(p.x, 1.0f);

  // The identity pushed keeps the identity object current.
  pushTransform(&Transform3D::identity, 0);
  EXPECT_TRUE(currentTransformIsIdentity());
  Transform3D shift;
  shift.t[0] = 10;
  Transform3D twice;
  for (float& r : twice.r) r *= 2;
  pushTransform(&shift, 0);  // over the identity: a copy of shift
  EXPECT_FALSE(currentTransformIsIdentity());
  EXPECT_NE(&currentTransform(), &shift);
  // Mode 4 applies the new transform before the current one, 2 * 1 + 10 = 12; mode 0 further down
  // applies it after, 2 * (1 + 10) = 22.
  pushTransform(&twice, 4);  // twice first, then shift: 2x + 10
  p = Vector3D(1, 0, 0);
  applyCurrentTransform(p);
  EXPECT_EQ(p.x, 12.0f);
  popTransform();
  pushTransform(&twice, 0);  // shift first, then twice: 2(x + 10)
  p = Vector3D(1, 0, 0);
  applyCurrentTransform(p);
  EXPECT_EQ(p.x, 22.0f);
  Box3D b = box(0, 0, 0, 1, 1, 1);
  applyCurrentTransformToBox(b);
  EXPECT_EQ(b.x0, 20.0f);
  EXPECT_EQ(b.x1, 22.0f);
  pushTransform(&twice, 1);  // mode 1: a copy of t alone
  p = Vector3D(1, 0, 0);
  applyCurrentTransform(p);
  EXPECT_EQ(p.x, 2.0f);
  // The identity, shift, and twice in mode 0 and in mode 1 are on the stack; the mode 4 entry was
  // popped before.
  EXPECT_EQ(pushedTransformCount(), 4);
  popTransform();
  popTransform();
  popTransform();
  EXPECT_TRUE(currentTransformIsIdentity());  // the identity pushed first is back
  popTransform();
  popTransform();  // popping the empty stack keeps the identity object
  EXPECT_TRUE(currentTransformIsIdentity());
  pushTransform(&shift, 0);
  pushTransform(&twice, 0);
  // Drops both entries at once, which leaves the stack empty for whatever runs next.
  clearTransforms();
  EXPECT_TRUE(currentTransformIsIdentity());
  EXPECT_EQ(pushedTransformCount(), 0);
  EXPECT_EQ(Transform3D::identity.t[0], 0.0f);  // never freed nor changed
}

}  // namespace
}  // namespace geometry_test
