// Runs a check in a forked child that holds no privileges: when the tests run
// as root (which may write anywhere), the child first drops to the user
// "nobody", so that checks of unwritable directories mean the same for every
// user. The check returns true when it held.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace zktest {

enum class Unprivileged_Result { Held, Failed, No_Such_User };

// Runs the check in a forked child (after `prepare`, which may change what
// the child is allowed); Held when it returned true.
inline Unprivileged_Result run_in_child(const std::function<bool()>& check,
                                        const std::function<bool()>& prepare = [] { return true; }) {
  const pid_t pid = ::fork();
  if (pid < 0) return Unprivileged_Result::Failed;
  if (pid == 0) ::_exit(!prepare() ? 2 : check() ? 0 : 1);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return Unprivileged_Result::Failed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Unprivileged_Result::Held : Unprivileged_Result::Failed;
}

inline Unprivileged_Result run_unprivileged(const std::function<bool()>& check) {
  if (::geteuid() != 0) return run_in_child(check);
  const passwd* pw = ::getpwnam("nobody");
  if (!pw || pw->pw_uid == 0) return Unprivileged_Result::No_Such_User;
  const uid_t uid = pw->pw_uid;
  const gid_t gid = pw->pw_gid;
  return run_in_child(check, [uid, gid] {
    // Groups first, then the group, then the user; root must be gone for good.
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::setuid(0) != 0;
  });
}

}  // namespace zktest
