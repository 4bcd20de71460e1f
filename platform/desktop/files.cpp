// File copy and removal, and the directory search of the desktop library.
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"

// Copying reports success as 1, while removal and the directory search report it as 0. A search
// lists all matching names when it starts and keeps them in a heap object behind data->state, from
// which each DOSFindNext takes one until DOSFindClose frees it.
int QMUCopyFile(const char* source, const char* target, int flag) {
  if (!source || !target) return 0;
  if (flag == 1 && rt::file_exists(target)) return 0;
  return rt::copy_file(source, target) ? 1 : 0;
}

int QMURemoveFile(const char* path) { return rt::remove(path) == 0 ? 0 : -1; }

namespace {

struct FindState {
  std::vector<std::string> names;
  size_t next = 0;
};

int find_first(const char* pattern, DOS_FIND_DATA* data, bool dirs) {
  if (!data) return 1;
  data->name = nullptr;
  data->state = nullptr;
  if (!pattern) return 1;
  auto* st = new FindState;
  st->names = rt::list_dir(rt::dir_of(pattern), rt::base_of(pattern), dirs);
  data->state = st;
  // When nothing matches this returns 1 with the state still allocated, so DOSFindClose is due
  // then too.
  return DOSFindNext(data);
}

}  // namespace

int DOSFindFirstFile(const char* pattern, DOS_FIND_DATA* data) { return find_first(pattern, data, false); }

int DOSFindFirstDirectory(const char* pattern, DOS_FIND_DATA* data) { return find_first(pattern, data, true); }

int DOSFindNext(DOS_FIND_DATA* data) {
  if (!data || !data->state) return 1;
  auto* st = static_cast<FindState*>(data->state);
  if (st->next >= st->names.size()) {
    data->name = nullptr;
    return 1;
  }
  // The name points into the stored list and is valid only until DOSFindClose.
  data->name = st->names[st->next++].c_str();
  return 0;
}

void DOSFindClose(DOS_FIND_DATA* data) {
  if (!data) return;
  delete static_cast<FindState*>(data->state);
  data->state = nullptr;
  data->name = nullptr;
}
