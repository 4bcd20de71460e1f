// Writing a file without risking its previous version.
//
// The new contents go into a file beside the target ("WAND1.bak" is written
// as "WAND1.bak.XXXXXX.new"), which replaces the target by a rename only after
// every write, the flush to disk and the close succeeded. The new file takes
// the permission bits, the group and (for a privileged saver) the owner of
// the file it replaces (a new file the bits that the process's umask gives),
// so a save never narrows who may read the data; a group the saver may not
// give drops the group's bits instead of handing them to another group. A
// symbolic link under the target's name is replaced by the new file, and the
// file it points at is never written: a link planted in a folder others may
// reach cannot make a program overwrite a file of its choosing.
// A program that ends by exit() while a save is in progress leaves no new
// file: it is removed on the way out. Leftovers of earlier saves of the same
// target that were interrupted otherwise (a kill) before their rename are
// removed when the next save of it starts. A save holds its
// new file locked until the rename: a save in progress in another program is
// never taken for a leftover.
#pragma once

#include <cstdio>
#include <string>

namespace rt {

class Save_Beside {
 public:
  // target: a name as the programs form it (mapped, see paths.h).
  explicit Save_Beside(const char* target);
  ~Save_Beside();  // an uncommitted new file is removed
  Save_Beside(const Save_Beside&) = delete;
  Save_Beside& operator=(const Save_Beside&) = delete;

  // The stream of the new file, opened for binary writing; null when it could
  // not be made (the target stays as it was).
  FILE* stream() const { return fp_; }
  // Checks the stream, flushes it to disk, gives the file the target's
  // owner, group and permission bits, closes it and renames it over the target. False on any
  // failure: the target then stays as it was and the new file is removed.
  bool commit();
  // Drops the new file; the target stays as it was.
  void abandon();

  const std::string& target() const { return target_; }
  const std::string& beside() const { return beside_; }

 private:
  std::string target_;
  std::string beside_;
  FILE* fp_ = nullptr;
};

// Removes the new files that interrupted saves of an object's files left:
// the names "<prefix><rest>.XXXXXX.new" in the prefix's directory (prefix
// "C:\\PROJ\\WAND1" names the object's files "C:\\PROJ\\WAND1*", one ending in
// a separator every file of its directory), when
// they are regular files of this user that no live save holds. The number
// removed. A program calls it when it starts its run on the object.
int remove_interrupted_saves(const char* prefix);

// From this call on, SIGTERM, SIGINT and SIGHUP still end the program by the
// signal, but first remove the new files of its saves in progress (a thread
// of its own takes the signals: a handler may not touch the saves' records).
// Call it once the program starts no more programs, which would inherit the
// signals blocked. A save's new file is removed from the moment it exists.
void remove_saves_on_termination();

// Tests: a function called each time a save's new file has been made and
// listed for removal, before the save goes on (null: none).
void set_save_made_hook_for_test(void (*hook)());
// Tests: a function the signal's thread calls once it removed the new files,
// before the signal ends the program (null: none).
void set_signal_taken_hook_for_test(void (*hook)());

}  // namespace rt
