/*
 * Checks how a world object takes its names, reads its members and tables, copies itself and
 * passes through object streams. A world picks up its name and title from the desktop object alive
 * while it is constructed, so the tests control those strings by scoping that object around
 * construction. Number and part name come instead from the constructor arguments or the record
 * read. Table failures are reported through a status, the text stream's bad bit or the shared flag
 * binStreamOk, which tests set to true before the binary reads they expect to succeed.
 */
#include "kestravo/feview/world.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "feview_test_util.h"
#include "kestravo/geometry/points.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {
namespace {

using feview_test::DesktopObject;
using feview_test::q;

TEST(FEViewWorld, ClassNumbers) {
  EXPECT_EQ(FEViewPart::desc.number, 560);
  EXPECT_EQ(FEViewWorld::desc.number, 564);
  EXPECT_TRUE(FEViewWorld().isKindOf(FEViewPart::desc));
}

// The project's name (UTF-8 as the file system has it) is shown in the
// code page: the status strip shows the world's name.
TEST(FEViewWorld, NamesFromTheDesktopObjectAtConstruction) {
  FEViewWorld* first;
  FEViewWorld* second;
  {
    // The literal is split before the d because a hex escape takes every hex digit that follows,
    // and d is one. The two UTF-8 bytes C3 BC come back as the single byte 81 in name().
    DesktopObject object("MAUER_S\xC3\xBC" "d", "W01");
    first = new FEViewWorld(3, "A");
    second = new FEViewWorld(1, "Schnitte");
  }
  // The desktop object has ended by now, so these checks also show that the worlds still hold
  // their names without it.
  for (FEViewWorld* w : {first, second}) {
    EXPECT_STREQ(w->name(), "MAUER_S\x81" "d");
    EXPECT_STREQ(w->title(), "W01");
    char buffer[4];
    // The size counts the terminator: 4 leaves room for three characters, so the longer name is
    // cut to MAU while the title W01 just fits.
    EXPECT_STREQ(w->displayName(buffer, 4), "MAU");
    EXPECT_STREQ(w->displayTitle(buffer, 4), "W01");
  }
  // The user world of cuts: number and name, no members, one empty table.
  EXPECT_EQ(second->number(), 1);
  EXPECT_STREQ(second->partName(), "Schnitte");
  EXPECT_EQ(second->count(), 0);
  EXPECT_EQ(second->tableCount(), 1);
  EXPECT_EQ(second->tableRowCount(0), 0);

  FEViewWorld later;  // no desktop object now
  EXPECT_STREQ(later.name(), "");
  EXPECT_STREQ(later.title(), "");
  EXPECT_EQ(later.tableCount(), 1);
  delete first;
  delete second;
}

TEST(FEViewWorld, TextReaderReadsMembers) {
  DesktopObject object("Mauer", "W01");
  // The record gives number, part name and member count 2, then each member as its class name
  // followed by its own fields.
  std::istringstream in(q("2") + " " + q("Welt") + "\n2\n" + q("Point2D") + " 1 2\n" + q("FEViewPart") + " 8 " +
                        q("x") + "\n");
  FEViewWorld world(in);
  EXPECT_FALSE(in.fail());
  EXPECT_EQ(world.number(), 2);
  EXPECT_STREQ(world.partName(), "Welt");
  EXPECT_STREQ(world.name(), "Mauer");
  ASSERT_EQ(world.count(), 2);
  EXPECT_TRUE(world.at(0)->isKindOf(geometry::Point2D::desc));
  EXPECT_EQ(world.at(1)->number(), 8);
  EXPECT_EQ(world.at(1)->parent(), &world);
  EXPECT_EQ(world.tableCount(), 1);
}

TEST(FEViewWorld, CloneHasOwnNamesNoMembersOneEmptyTable) {
  FEViewWorld* world;
  {
    DesktopObject object("Mauer", "W01");
    world = new FEViewWorld(3, "A");
  }
  world->add(new geometry::Point2D(1, 2));
  std::istringstream in("1 2\n");
  world->readTable(0, in, 1, 2, 0, 0, 0);
  // A different desktop object is alive during the clone, so finding Mauer in the copy proves that
  // names come from the source world and not from the current object.
  DesktopObject other("Andere", "X");
  auto* copy = static_cast<FEViewWorld*>(world->clone());
  EXPECT_STREQ(copy->name(), "Mauer");
  // This compares addresses, not text: the copy needs a buffer of its own because both worlds are
  // deleted below.
  EXPECT_NE(copy->name(), world->name());
  EXPECT_STREQ(copy->title(), "W01");
  EXPECT_STREQ(copy->partName(), "A");
  EXPECT_EQ(copy->count(), 0);
  EXPECT_EQ(copy->tableCount(), 1);
  EXPECT_EQ(copy->tableRowCount(0), 0);
  EXPECT_EQ(world->tableRowCount(0), 1);
  delete world;
  delete copy;
}

TEST(FEViewWorldTables, ReadWriteAndAccess) {
  FEViewWorld world(1, "w");
  std::istringstream in("1 2\n3 4\n");
  // Two rows of two values are read with one extra column, so each row is 3 wide and the extra
  // cell reads as 0 with status 1.
  world.readTable(0, in, 2, 2, 1, 0, 0);
  EXPECT_FALSE(in.fail());
  int32_t status = 0;
  EXPECT_EQ(world.tableValue(0, 1, 0, &status), 3.0f);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(world.tableValue(0, 1, 2, &status), 0.0f);  // extra column
  EXPECT_EQ(status, 1);
  // Rows 0 and 1 exist, so row 2 is the first one past the end and gives 0 with status 8.
  EXPECT_EQ(world.tableValue(0, 2, 0, &status), 0.0f);
  EXPECT_EQ(status, 8);
  EXPECT_EQ(world.tableValue(1, 0, 0, &status), 0.0f);
  EXPECT_EQ(status, 8);
  EXPECT_EQ(world.tableRowId(0, 0, &status), 0);
  EXPECT_EQ(status, 8);
  int32_t width = -1;
  EXPECT_EQ(world.tableRow(1, 0, &width), nullptr);
  // A failed lookup overwrites the width too: the -1 set before becomes 0.
  EXPECT_EQ(width, 0);
  ASSERT_NE(world.tableRow(0, 1, &width), nullptr);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(world.tableRow(0, 1, &width)[1], 4.0f);
  EXPECT_EQ(world.tableRowCount(0), 2);
  EXPECT_EQ(world.tableRowCount(-1), 0);

  std::ostringstream text;
  world.writeTablesText(text);
  EXPECT_EQ(text.str(), "1 2\n3 4\n");
  std::stringbuf bytes;
  world.writeTablesBinary(bytes);
  // The extra column is left out of both outputs: 2 rows of 2 four-byte floats make 16 bytes.
  EXPECT_EQ(bytes.str().size(), 16u);
  FEViewWorld other(2, "v");
  toolkit::binStreamOk = true;
  other.readTableBinary(0, bytes, 2, 2, 1, 0);
  EXPECT_TRUE(toolkit::binStreamOk);
  EXPECT_EQ(other.tableValue(0, 1, 1, nullptr), 4.0f);

  const int32_t from[] = {1}, to[] = {0};
  other.permuteTableColumns(0, from, to, 1, nullptr, 0);
  other.permuteTableColumns(5, from, to, 1, nullptr, 0);
  // Row 1 was 3 4; moving column 1 to column 0 makes its first cell 4. The call for table 5, which
  // does not exist, leaves this result unchanged.
  EXPECT_EQ(other.tableValue(0, 1, 0, nullptr), 4.0f);

  std::istringstream bad("1 2\n");
  world.readTable(1, bad, 1, 2, 0, 0, 0);
  EXPECT_TRUE(bad.bad());
  std::stringbuf badBytes;
  world.readTableBinary(-1, badBytes, 1, 2, 0, 0);
  EXPECT_FALSE(toolkit::binStreamOk);
  // The flag is shared and stays false after a failure, so it is restored for whatever runs next.
  toolkit::binStreamOk = true;

  world.setTableCount(3);
  EXPECT_EQ(world.tableCount(), 3);
  // Setting the count also drops the rows table 0 held, and a negative count below ends as no
  // tables.
  EXPECT_EQ(world.tableRowCount(0), 0);
  world.setTableCount(-2);
  EXPECT_EQ(world.tableCount(), 0);
  world.resetTables();
  EXPECT_EQ(world.tableCount(), 1);
}

TEST(FEViewWorldTables, HostileRowCountRefused) {
  FEViewWorld world(1, "w");
  std::istringstream in("1 2 3\n");
  testing::internal::CaptureStdout();
  // The stream holds one row of three values while the count claims the largest int32_t; no row
  // may be kept, not even the readable one.
  world.readTable(0, in, 2147483647, 3, 0, 0, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(world.tableRowCount(0), 0);
  std::stringbuf bytes(std::string(12, '\0'));
  toolkit::binStreamOk = true;
  world.readTableBinary(0, bytes, 2147483647, 3, 0, 2);
  EXPECT_FALSE(toolkit::binStreamOk);
  EXPECT_EQ(world.tableRowCount(0), 0);
  toolkit::binStreamOk = true;
}

TEST(FEViewWorldRecords, ObjectStreamRoundTrip) {
  DesktopObject object("Mauer", "W01");
  FEViewWorld world(4, "Welt");
  std::istringstream values("1 2\n");
  world.readTable(0, values, 1, 2, 0, 0, 0);

  std::ostringstream text;
  toolkit::writeObject(text, &world);
  // The class name, the part description, then the empty member list.
  const std::string head = "FEViewWorld\n" + q("4") + "\n" + q("Welt") + "\n0 ";
  EXPECT_EQ(text.str().substr(0, head.size()), head);
  std::istringstream in(text.str());
  toolkit::Thing* read = toolkit::readObject(in);
  ASSERT_NE(read, nullptr);
  auto* back = toolkit::checkedCast<FEViewWorld>(*read);
  EXPECT_EQ(back->number(), 4);
  EXPECT_STREQ(back->partName(), "Welt");
  EXPECT_STREQ(back->name(), "Mauer");
  EXPECT_EQ(back->tableRowCount(0), 0);  // tables are not stored
  delete back;

  std::stringbuf bytes;
  toolkit::binStreamOk = true;
  toolkit::writeObjectBinary(bytes, &world);
  toolkit::Thing* readBinary = toolkit::readObjectBinary(bytes);
  ASSERT_TRUE(toolkit::binStreamOk);
  ASSERT_NE(readBinary, nullptr);
  auto* binaryBack = toolkit::checkedCast<FEViewWorld>(*readBinary);
  EXPECT_EQ(binaryBack->number(), 4);
  EXPECT_STREQ(binaryBack->partName(), "Welt");
  EXPECT_STREQ(binaryBack->title(), "W01");
  delete binaryBack;
}

}  // namespace
}  // namespace feview
