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
