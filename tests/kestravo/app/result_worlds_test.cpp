// The system file read as the start-up reads it, with an object that it
// takes by an external reference from another file of the data directory.
#include "kestravo/app/result_worlds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../feview/feview_test_util.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/points.h"
#include "kestravo/toolkit/object_stream.h"

namespace kestravo {
namespace {

class SystemFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    setDataPath((dir.path() + "/WAND1").c_str());
  }
  void TearDown() override { setDataPath(""); }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir.path() + "/" + name, std::ios::binary) << text;
  }

  feview_test::TempDir dir;
  feview_test::RecordedErrors errors;
};

// A world "System" whose one member is a group holding the object that
// TEILE.TXT keeps under the label #teil, behind a header and an empty line.
TEST_F(SystemFile, AnExternalReferenceTakesItsObjectFromTheDataDirectory) {
  std::ostringstream point;
  const geometry::Point2D kept(1.5f, 2.5f);
  toolkit::writeObject(point, &kept);
  write("TEILE.TXT", "Teile des Systems\n\n#teil\n" + point.str());
  write("WAND1SYST.QTV",
        "KESTRAVO 200\n\xAE" "FEViewWorld\xAF \xAE" "1\xAF\n\xAESystem\xAF\n1\n\xAEGeoGroup\xAF\n1 1\n"
        ":5:TEILE.TXT:teil:\n");
  std::unique_ptr<feview::FEViewWorld> world(readSystemWorld(nullptr));
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(errors.events().empty());
  ASSERT_EQ(world->count(), 1);
  geometry::GeoGroup* group = world->at(0)->asGroup();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->count(), 1);
  ASSERT_TRUE(group->at(0)->isKindOf(geometry::Point2D::desc));
  const auto* read = static_cast<const geometry::Point2D*>(group->at(0));
  EXPECT_EQ(read->x, 1.5f);
  EXPECT_EQ(read->y, 2.5f);
}

// Objects made by references belong to the world they were read for: a
// point defined in one plain group and shared by id with another, and an
// inline point held by nothing else. Each is freed once, with the world (the
// sanitizer build checks for leaks and double frees).
TEST_F(SystemFile, ObjectsMadeByReferencesGoWithTheWorld) {
  std::ostringstream a, b;
  const geometry::Point2D first(1.0f, 2.0f), second(3.0f, 4.0f);
  toolkit::writeObject(a, &first);
  toolkit::writeObject(b, &second);
  write("WAND1SYST.QTV",
        "KESTRAVO 200\n\xAE" "FEViewWorld\xAF \xAE" "1\xAF\n\xAESystem\xAF\n2\n"
        "\xAEGeoGroup\xAF\n2 2\n&7\n" + b.str() + "*0\n" + a.str() +
        "\xAEGeoGroup\xAF\n1 1\n#7\n");
  std::unique_ptr<feview::FEViewWorld> world(readSystemWorld(nullptr));
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(errors.events().empty());
  ASSERT_EQ(world->count(), 2);
  geometry::GeoGroup* defining = world->at(0)->asGroup();
  geometry::GeoGroup* sharing = world->at(1)->asGroup();
  ASSERT_TRUE(defining && sharing);
  ASSERT_EQ(defining->count(), 2);
  ASSERT_EQ(sharing->count(), 1);
  EXPECT_EQ(sharing->at(0), defining->at(0));
  EXPECT_EQ(static_cast<const geometry::Point2D*>(defining->at(1))->x, 1.0f);
}

// A reference that leaves the data directory is refused: the system cannot
// be read.
TEST_F(SystemFile, AReferenceOutOfTheDataDirectoryFailsTheRead) {
  write("WAND1SYST.QTV",
        "KESTRAVO 200\n\xAE" "FEViewWorld\xAF \xAE" "1\xAF\n\xAESystem\xAF\n1\n\xAEGeoGroup\xAF\n1 1\n"
        ":5:../TEILE.TXT:teil:\n");
  EXPECT_EQ(readSystemWorld(nullptr), nullptr);
  ASSERT_EQ(errors.events().size(), 1u);
  EXPECT_EQ(errors.events()[0].code, VIEWER_ERR_READ);
}

}  // namespace
}  // namespace kestravo
