// The user file "USER.QTI": its bytes pinned by golden files and read back
// by the FE view model's reader; a failed write that keeps the old file;
// the numbering of new cuts, keeping a cut, deleting all cuts and the cut
// list editor driven headless. Screens go to build/user_file/.
#include "kestravo/app/user_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../feview/feview_test_util.h"
#include "kestravo/app/result_worlds.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geometric.h"
#include "kestravo/core/datapath.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/plane_props.h"
#include "platform/window/message.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using feview::FEViewLineCut;
using feview::FEViewPlaneLineCut;
using geometry::Vector3D;

class UserFile : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    setDataPath((dir.path() + "/WAND1").c_str());
    line7 = new feview::FEViewLine(7, "Linie");
    plane2 = new feview::FEViewLine(2, "Wandebene");
    system.add(line7);
    system.add(plane2);
    viewerState().systemWorld = &system;
    viewerState().userWorld = &user;
    viewerState().commandGroup = nullptr;
  }
  void TearDown() override {
    viewerState().userWorld = nullptr;
    viewerState().systemWorld = nullptr;
    viewerState().planeProps = nullptr;
    viewerState().commandGroup = nullptr;
    user.deleteMembers();
    system.deleteMembers();
    setDataPath("");
    zktest::close_headless_screen();
  }

  FEViewLineCut* addCut(int number, const char* name, Vector3D a, Vector3D b, geometry::Geometric* ref = nullptr) {
    FEViewLineCut* cut =
        ref ? new FEViewPlaneLineCut(number, name, a, b, ref) : new FEViewLineCut(number, name, a, b, ref);
    user.add(cut);
    cut->setParent(&user);
    return cut;
  }
  std::string path() const { return dir.path() + "/WAND1USER.QTI"; }
  std::string fileText() const { return zktest::read_file(path()); }

  // The file read back as the start-up reads it.
  std::unique_ptr<feview::FEViewWorld> readBack() const {
    feview::FEViewLayer file(path().c_str(), "KESTRAVO", 0, nullptr);
    std::ifstream in;
    if (!file.openResultStream(in, 1)) return nullptr;
    std::unique_ptr<geometry::Geometric> object(geometry::readQuotedClassObject(in));
    if (!object || !object->isKindOf(feview::FEViewWorld::desc)) return nullptr;
    return std::unique_ptr<feview::FEViewWorld>(static_cast<feview::FEViewWorld*>(object.release()));
  }

  static std::vector<int> numbers(const geometry::GeoGroup& g) {
    std::vector<int> out;
    for (int32_t i = 0; i < g.count(); ++i) out.push_back(static_cast<FEViewLineCut*>(g.at(i))->number());
    return out;
  }

  feview_test::TempDir dir;
  feview::FEViewWorld system{1, "System"};
  feview::FEViewWorld user{0, "Schnitte"};
  feview::FEViewLine* line7 = nullptr;
  feview::FEViewLine* plane2 = nullptr;
};

TEST_F(UserFile, EmptyWorldIsTheHeadAndZero) {
  ASSERT_TRUE(writeUserWorld());
  EXPECT_GOLDEN_IN("kestravo/app", "user_empty.qti", fileText());
  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->count(), 0);
}

// A free cut, a plane cut with its reference line, an over-long name and a
// name with the quote bytes and a line feed: the golden file, then the
// reader finds the same cuts (names as stored, reference resolved).
TEST_F(UserFile, CutsAreWrittenAsTheReaderReadsThem) {
  addCut(3, "Schnitt A", {1.5f, -2, 7}, {100, 2.25f, 0});
  addCut(4, "Ebene", {0, 0, 0}, {1234567, 0.1f, 0}, line7);
  const std::string longName = std::string("0123456789") + "0123456789" + "0123456789" + "0123456789" +
                               "0123456789" + "0123456789";  // 60 characters
  addCut(5, longName.c_str(), {-1, -1, 0}, {1, 1, 0});
  addCut(6, "A\xAE" "B\xAF" "C\nD", {2, 0, 0}, {2, 5, 0});
  // Not a cut: not written.
  user.add(new feview::FEViewLine(9, "keine"));

  ASSERT_TRUE(writeUserWorld());
  EXPECT_GOLDEN_IN("kestravo/app", "user_cuts.qti", fileText());

  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->count(), 4);
  EXPECT_EQ(numbers(*back), (std::vector<int>{3, 4, 5, 6}));
  auto* free = static_cast<FEViewLineCut*>(back->at(0));
  EXPECT_EQ(free->reference, nullptr);
  EXPECT_FLOAT_EQ(free->start.z, 0);  // the third coordinate is always 0
  EXPECT_FLOAT_EQ(free->end.y, 2.25f);
  auto* plane = static_cast<FEViewLineCut*>(back->at(1));
  EXPECT_TRUE(plane->isKindOf(FEViewPlaneLineCut::desc));
  EXPECT_EQ(plane->reference, line7);
  EXPECT_EQ(std::string(static_cast<FEViewLineCut*>(back->at(2))->title()), longName.substr(0, 49));
  EXPECT_STREQ(static_cast<FEViewLineCut*>(back->at(3))->title(), "A B C D");
}

// A write that fails (the file-size limit below the new text) shows a
// message naming the file and leaves the old file as it was.
TEST_F(UserFile, FailedWriteKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(writeUserWorld());
  const std::string before = fileText();
  addCut(1, "Schnitt", {0, 0, 0}, {1, 0, 0});

  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  zktest::load_script("answer ok \"konnte nicht geschrieben werden.\"\n");
  const bool written = writeUserWorld();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(zw::message_text().find("WAND1USER.QTI"), std::string::npos) << zw::message_text();
  EXPECT_EQ(fileText(), before);
  EXPECT_EQ(zw::peek_step(), nullptr);
}

// An unreadable file found at start is kept as the backup by the first
// rewrite only; a missing one leaves nothing to keep.
TEST_F(UserFile, UnreadableFileIsKeptOnceAsBackup) {
  EXPECT_EQ(readUserWorld(nullptr), nullptr);
  EXPECT_FALSE(viewerSession().userFileUnreadable) << "no file, nothing to keep";
  std::ofstream(path(), std::ios::binary) << "kaputt";
  EXPECT_EQ(readUserWorld(nullptr), nullptr);
  EXPECT_TRUE(viewerSession().userFileUnreadable) << "the start's reading marks it";
  ASSERT_TRUE(writeUserWorld());
  EXPECT_EQ(zktest::read_file(dir.path() + "/WAND1USER.QTI.bak"), "kaputt");
  EXPECT_FALSE(viewerSession().userFileUnreadable);
  addCut(1, "Schnitt", {0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(writeUserWorld());
  EXPECT_EQ(zktest::read_file(dir.path() + "/WAND1USER.QTI.bak"), "kaputt");
}

TEST_F(UserFile, NextCutNumber) {
  FEViewLineCut probe(0, "", {0, 0, 0}, {5, 0, 0}, nullptr);
  EXPECT_EQ(nextCutNumber(nullptr), 0);
  EXPECT_EQ(nextCutNumber(&probe), 1);  // an empty world
  addCut(1, "a", {0, 1, 0}, {5, 1, 0});
  addCut(5, "b", {0, 0, 0}, {5, 0, 0}, line7);
  addCut(2, "c", {0, 2, 0}, {5, 2, 0});
  EXPECT_EQ(nextCutNumber(&probe), 6);  // the same points with another reference
  FEViewLineCut same(0, "", {0, 1, 0}, {5, 1, 0}, nullptr);
  EXPECT_EQ(nextCutNumber(&same), 0);
  FEViewLineCut samePlane(0, "", {0, 0, 0}, {5, 0, 0}, line7);
  EXPECT_EQ(nextCutNumber(&samePlane), 0);
  FEViewLineCut otherZ(0, "", {0, 1, 1}, {5, 1, 0}, nullptr);
  EXPECT_EQ(nextCutNumber(&otherZ), 6);
  viewerState().userWorld = nullptr;
  EXPECT_EQ(nextCutNumber(&probe), 0);
}

TEST_F(UserFile, AddUserCutKeepsAFreeCutAndWritesTheFile) {
  const float a[3] = {1, 2, 0}, b[3] = {3, 4, 0};
  ASSERT_TRUE(addUserCut(7, "Neu", a, b, line7));
  ASSERT_EQ(user.count(), 1);
  auto* cut = static_cast<FEViewLineCut*>(user.at(0));
  EXPECT_EQ(cut->classDesc().number, FEViewLineCut::desc.number);
  EXPECT_EQ(cut->parent(), &user);
  EXPECT_EQ(cut->reference, line7);
  EXPECT_STREQ(cut->title(), "Neu");
  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->count(), 1);
  EXPECT_EQ(static_cast<FEViewLineCut*>(back->at(0))->reference, line7);

  viewerState().userWorld = nullptr;
  EXPECT_FALSE(addUserCut(8, "x", a, b, nullptr));
}

TEST_F(UserFile, DeleteAllCutsAsksFirst) {
  addCut(1, "a", {0, 0, 0}, {1, 0, 0});
  FEViewLineCut* second = addCut(2, "b", {0, 1, 0}, {1, 1, 0});
  user.add(new feview::FEViewLine(9, "keine"));
  viewerState().commandGroup = second;
  ASSERT_TRUE(writeUserWorld());
  const std::string before = fileText();

  zktest::load_script("answer no \"Sollen alle Schnitte gel\xC3\xB6scht werden ?\"\n");
  deleteAllCutsCommand();
  EXPECT_EQ(user.count(), 3);
  EXPECT_EQ(fileText(), before);

  zktest::load_script("answer yes \"Sollen alle Schnitte\"\n");
  deleteAllCutsCommand();
  ASSERT_EQ(user.count(), 1);  // only the member that is no cut stays
  EXPECT_EQ(viewerState().commandGroup, nullptr);
  EXPECT_GOLDEN_IN("kestravo/app", "user_empty.qti", fileText());

  viewerState().userWorld = nullptr;
  EXPECT_FALSE(writeUserWorldWithoutCuts());
}

// ---- the cut list editor ----

class CutEditor : public UserFile {
 protected:
  void SetUp() override {
    UserFile::SetUp();
    addCut(1, "ohne Ebene", {0, 0, 0}, {1, 0, 0});
    addCut(2, "Wand oben", {0, 3, 0}, {4, 3, 0}, plane2);
    addCut(3, "Wand unten", {0, 1, 0}, {4, 1, 0}, plane2);
    addCut(4, "andere", {0, 0, 0}, {2, 0, 0}, line7);
    planeProps.flags = 0;
    planeProps.valueSource = plane2;
    viewerState().planeProps = &planeProps;
  }
  ui::PlaneProps planeProps{"Ebene", 0};
};

// Rows renumbered (2.95 gives 3), renamed with blanks around, moved and one
// added; the other planes' cuts are untouched and written first.
TEST_F(CutEditor, ConfirmedRowsReplaceTheCutsOfThePlane) {
  FEViewLineCut* untouched = static_cast<FEViewLineCut*>(user.at(0));
  const std::string shot = zktest::screenshot_path("user_file", "cut_editor.png");
  zktest::load_script("sheet \"Schnitte bearbeiten: Wandebene\"\n"
                      "screenshot " + shot + "\n"
                      "cell #1 0 1 2.95\n"
                      "cell #1 0 2 \"  Krone  \"\n"
                      "cell #1 1 5 8.5\n"
                      "cell #1 2 1 9\n"
                      "cell #1 2 2 \"neu\"\n"
                      "cell #1 2 3 1\ncell #1 2 4 2\ncell #1 2 5 3\ncell #1 2 6 4\n"
                      "button 9\n");
  ASSERT_TRUE(cutListEditor());
  EXPECT_EQ(zw::peek_step(), nullptr);

  ASSERT_EQ(user.count(), 5);
  EXPECT_EQ(user.at(0), untouched);
  EXPECT_EQ(numbers(user), (std::vector<int>{1, 4, 3, 3, 9}));
  auto* krone = static_cast<FEViewLineCut*>(user.at(2));
  EXPECT_TRUE(krone->isKindOf(FEViewPlaneLineCut::desc));
  EXPECT_EQ(krone->reference, plane2);
  EXPECT_STREQ(krone->title(), "Krone");
  auto* moved = static_cast<FEViewLineCut*>(user.at(3));
  EXPECT_FLOAT_EQ(moved->end.x, 8.5f);
  auto* added = static_cast<FEViewLineCut*>(user.at(4));
  EXPECT_EQ(added->parent(), &user);
  EXPECT_FLOAT_EQ(added->start.x, 1);
  EXPECT_FLOAT_EQ(added->end.y, 4);

  // The file: the cuts of no plane and of the other plane first, then the rows.
  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(numbers(*back), (std::vector<int>{1, 4, 3, 3, 9}));
  EXPECT_EQ(static_cast<FEViewLineCut*>(back->at(1))->reference, line7);
  EXPECT_EQ(static_cast<FEViewLineCut*>(back->at(2))->reference, plane2);
  EXPECT_STREQ(static_cast<FEViewLineCut*>(back->at(2))->title(), "Krone");
}

// A number or coordinate typed beyond what a cut can hold is brought into
// range (0 ... 999, +-1e6 m), and the file reads back.
TEST_F(CutEditor, TypedValuesOutOfRangeAreBounded) {
  zktest::load_script("cell #1 0 1 1e300\ncell #1 0 3 -1e300\ncell #1 1 1 -7\ncell #1 1 5 1e40\nbutton 9\n");
  ASSERT_TRUE(cutListEditor());
  EXPECT_EQ(numbers(user), (std::vector<int>{1, 4, 999, 0}));
  EXPECT_FLOAT_EQ(static_cast<FEViewLineCut*>(user.at(2))->start.x, -1e6f);
  EXPECT_FLOAT_EQ(static_cast<FEViewLineCut*>(user.at(3))->end.x, 1e6f);
  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(numbers(*back), (std::vector<int>{1, 4, 999, 0}));
}

TEST_F(CutEditor, AllRowsDeletedAndCancelled) {
  zktest::load_script("button 8\n");
  EXPECT_FALSE(cutListEditor());
  EXPECT_EQ(numbers(user), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(fileText(), "");  // nothing written

  zktest::load_script("delrow #1 0\ndelrow #1 0\nbutton 9\n");
  ASSERT_TRUE(cutListEditor());
  EXPECT_EQ(numbers(user), (std::vector<int>{1, 4}));
  std::unique_ptr<feview::FEViewWorld> back = readBack();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(numbers(*back), (std::vector<int>{1, 4}));

  // Without a plane the editor takes the cuts without reference.
  planeProps.flags = ui::PLANE_WHOLE_SYSTEM;
  zktest::load_script("sheet \"Schnitte bearbeiten\"\ndelrow #1 0\nbutton 9\n");
  ASSERT_TRUE(cutListEditor());
  EXPECT_EQ(numbers(user), (std::vector<int>{4}));
}

}  // namespace
}  // namespace kestravo
