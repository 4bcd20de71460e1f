// A result list replaces its file only when complete: a run killed while
// writing leaves the previous list whole, the next list clears what the
// killed run left beside it, and a list closes into place.
#include "stelvo/frame/listen_datei.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/runtime/paths.h"
#include "projekt_ordner.h"
#include "support/golden.h"

namespace {

TEST(ListenDatei, AKilledRunLeavesThePreviousListWhole) {
  zktest::Projekt_Ordner ordner;
  const std::string liste = ordner.Prefix() + "_ash.oli";
  zktest::write_file(liste, "alte Liste\n");

  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    std::string name;
    FILE* f = Create_Result_List("_ash.oli", &name);
    if (!f) ::_exit(3);
    std::fputs("halbe Liste", f);
    std::fflush(f);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(zktest::read_file(liste), "alte Liste\n");
  EXPECT_EQ(rt::list_dir(ordner.dir, "*.new").size(), 1u);

  std::string name;
  FILE* f = Create_Result_List("_ash.oli", &name);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(name, liste);
  EXPECT_EQ(rt::list_dir(ordner.dir, "*.new").size(), 1u);  // the killed run's is gone, this one's is there
  std::fputs("neue Liste\n", f);
  EXPECT_EQ(zktest::read_file(liste), "alte Liste\n");
  EXPECT_TRUE(Close_Result_List(f));
  EXPECT_EQ(zktest::read_file(liste), "neue Liste\n");
  EXPECT_TRUE(rt::list_dir(ordner.dir, "*.new").empty());
  EXPECT_FALSE(Close_Result_List(f));  // closed already
  EXPECT_FALSE(Close_Result_List(stdout));
}

}  // namespace
