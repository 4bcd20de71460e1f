// Saving beside a file and renaming over it: the replaced file keeps its
// owner, group and bits where the saver may give them, a saver outside the
// group drops the group's bits, and a symbolic link is saved through to the
// file it points at.
#include "platform/runtime/save_beside.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/paths.h"
#include "support/unprivileged.h"

namespace {

class SaveBeside : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/save-beside-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);  // the unprivileged saver writes here too
  }
  void TearDown() override { rt::remove_tree(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool save(const std::string& p, const std::string& text) {
    rt::Save_Beside out(p.c_str());
    return out.stream() && std::fputs(text.c_str(), out.stream()) >= 0 && out.commit();
  }
  static struct stat info(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
  }

  std::string dir_;
};

TEST_F(SaveBeside, LinksAreSavedThroughToTheirTarget) {
  std::ofstream(path("real.inp")) << "alt";
  ASSERT_EQ(::symlink(path("real.inp").c_str(), path("abs.inp").c_str()), 0);
  ASSERT_EQ(::symlink("abs.inp", path("rel.inp").c_str()), 0);  // a chain with a relative link
  ASSERT_EQ(::symlink("neu.inp", path("offen.inp").c_str()), 0);  // its target does not exist yet
  ASSERT_TRUE(save(path("rel.inp"), "neu"));
  ASSERT_TRUE(save(path("offen.inp"), "erst"));
  for (const char* link : {"abs.inp", "rel.inp", "offen.inp"}) EXPECT_TRUE(S_ISLNK(info(path(link)).st_mode)) << link;
  EXPECT_EQ(read(path("real.inp")), "neu");
  EXPECT_EQ(read(path("neu.inp")), "erst");
  EXPECT_EQ(rt::list_dir(dir_, "*.new").size(), 0u);
}

TEST_F(SaveBeside, OwnerGroupAndBitsAreKeptWhereTheSaverMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
  const passwd* pw = ::getpwnam("nobody");
  if (!pw || pw->pw_uid == 0) GTEST_SKIP() << "no unprivileged user to test with";
  const uid_t nobody = pw->pw_uid;
  const gid_t nobody_group = pw->pw_gid, shared = 4343, other = 4444;

  // A privileged saver keeps owner, group and bits.
  std::ofstream(path("geteilt.inp")) << "alt";
  ASSERT_EQ(::chown(path("geteilt.inp").c_str(), 4242, shared), 0);
  ASSERT_EQ(::chmod(path("geteilt.inp").c_str(), 0660), 0);
  ASSERT_TRUE(save(path("geteilt.inp"), "neu"));
  struct stat st = info(path("geteilt.inp"));
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, shared);
  EXPECT_EQ(st.st_mode & 07777, 0660u);

  // An unprivileged member of the group keeps the group and the bits; the
  // file becomes the saver's.
  std::ofstream(path("fremd.inp")) << "alt";
  ASSERT_EQ(::chown(path("fremd.inp").c_str(), 0, other), 0);
  ASSERT_EQ(::chmod(path("fremd.inp").c_str(), 0664), 0);
  ASSERT_EQ(::chmod(path("geteilt.inp").c_str(), 0666), 0);  // writable for the saver below
  const auto saved = zktest::run_in_child(
      [&] { return save(path("geteilt.inp"), "vom Mitglied") && save(path("fremd.inp"), "von aussen"); },
      [&] {
        const gid_t groups[] = {shared};
        return ::setgroups(1, groups) == 0 && ::setgid(nobody_group) == 0 && ::setuid(nobody) == 0;
      });
  ASSERT_EQ(saved, zktest::Unprivileged_Result::Held);
  st = info(path("geteilt.inp"));
  EXPECT_EQ(st.st_uid, nobody);
  EXPECT_EQ(st.st_gid, shared);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  // Outside the group: the group's bits go rather than pass to the saver's group.
  st = info(path("fremd.inp"));
  EXPECT_EQ(st.st_gid, nobody_group);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(read(path("fremd.inp")), "von aussen");
}

}  // namespace
