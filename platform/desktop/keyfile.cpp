// The desktop's key files (see keyfile.h).
#include "platform/desktop/keyfile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/paths.h"
#include "platform/runtime/save_beside.h"

namespace {

// A key file is held in memory as a sorted map from type and key to bytes, and operations on an
// open handle work on that map. Opening reads and checks the whole file; flushing or closing
// writes the whole image again if something changed. The image is a 16-byte header, an index in
// map order and then the record data in the same order. A caller's cursor holds a handle, type,
// key and byte position, and each use looks its record up again, so it holds no pointer into the
// map.
constexpr char kMagic[4] = {'Z', 'K', 'K', 'F'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderBytes = 16;
constexpr size_t kMinIndexEntry = 13;  // type, offset, length, key length
// Offsets are u32: the whole file stays below 4 GiB, a record below 2 GiB.
constexpr uint64_t kMaxFileBytes = UINT32_MAX;
constexpr long kMaxRecordBytes = INT32_MAX;

// (type, key): std::string compares its bytes as unsigned char.
using RecordId = std::pair<int32_t, std::string>;

// dirty means that records differ from the file at path. Operations that change records set it,
// and only a successful save clears it.
struct KeyFile {
  std::string path;
  std::map<RecordId, std::vector<unsigned char>> records;
  bool dirty = false;
};

// A handle is an index into this list. A closed file leaves a null slot instead of being erased,
// so the other handles keep their numbers.
std::vector<std::unique_ptr<KeyFile>> open_files;

KeyFile* file_of(int handle) {
  if (handle < 0 || size_t(handle) >= open_files.size()) return nullptr;
  return open_files[size_t(handle)].get();
}

// The empty key is valid; null and keys longer than QMU_KEY_MAX are refused.
bool valid_key(const char* key) { return key && std::strlen(key) <= size_t(QMU_KEY_MAX); }

// Writes the low byte first whatever the machine's byte order: 13 becomes 0D 00 00 00.
void put_u32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

uint32_t get_u32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// An empty file is read successfully as no bytes. On failure the vector may already be resized, so
// callers drop it.
bool read_whole(const std::string& path, std::vector<unsigned char>& bytes) {
  FILE* fp = rt::fopen(path.c_str(), "rb");
  if (!fp) return false;
  bool ok = std::fseek(fp, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(fp) : -1;
  ok = ok && size >= 0 && uint64_t(size) <= kMaxFileBytes && std::fseek(fp, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(size_t(size));
    ok = bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  }
  std::fclose(fp);
  return ok;
}

// Parses and checks a whole file image; false for anything damaged or foreign.
bool parse(const std::vector<unsigned char>& b, KeyFile& kf) {
  const uint64_t size = b.size();
  if (size < kHeaderBytes || std::memcmp(b.data(), kMagic, 4) != 0) return false;
  if (get_u32(&b[4]) != kVersion) return false;
  const uint64_t count = get_u32(&b[8]);
  const uint64_t index_bytes = get_u32(&b[12]);
  // The count is checked against the smallest possible entry before the loop: 26 index bytes allow
  // at most 2 records. Dividing avoids a product of two values from the file.
  if (index_bytes > size - kHeaderBytes || count > index_bytes / kMinIndexEntry) return false;
  const uint64_t data_start = kHeaderBytes + index_bytes;
  uint64_t at = kHeaderBytes;
  uint64_t data_end = data_start;  // end of the previous extent
  const RecordId* previous = nullptr;
  for (uint64_t i = 0; i < count; ++i) {
    // at never passes data_start, so this unsigned subtraction cannot wrap.
    if (data_start - at < kMinIndexEntry) return false;
    const int32_t type = int32_t(get_u32(&b[at]));
    const uint64_t offset = get_u32(&b[at + 4]);
    const uint64_t length = get_u32(&b[at + 8]);
    const uint64_t key_len = b[at + 12];
    at += kMinIndexEntry;
    if (key_len > data_start - at) return false;
    std::string key(reinterpret_cast<const char*>(&b[at]), size_t(key_len));
    at += key_len;
    // Cursors and callers handle keys as C strings, so a key with a zero byte inside could not be
    // found again.
    if (key.find('\0') != std::string::npos) return false;
    // The writer puts the records one after the other: a gap is a changed
    // offset or length.
    if (length > uint64_t(kMaxRecordBytes) || offset != data_end || offset > size || length > size - offset)
      return false;
    data_end = offset + length;
    RecordId id{type, std::move(key)};
    // Entries must ascend strictly by type and key, as the map writes them, which also excludes
    // duplicates. The pointer stays good because map nodes do not move on insertion.
    if (previous && !(*previous < id)) return false;
    auto [it, fresh] = kf.records.emplace(std::move(id), std::vector<unsigned char>(b.begin() + long(offset),
                                                                                     b.begin() + long(data_end)));
    if (!fresh) return false;
    previous = &it->first;
  }
  // Index and data must both be used up exactly, so surplus bytes after either part make the file
  // invalid.
  return at == data_start && data_end == size;
}

// Offsets count from the start of the file, so the index size is summed first. One record with key
// "AB" and 5 data bytes has a 15-byte index, its data starts at 16 + 15 = 31 and the image is 36
// bytes long.
std::string image_of(const KeyFile& kf) {
  std::string index;
  uint64_t index_bytes = 0;
  for (const auto& [id, data] : kf.records) index_bytes += kMinIndexEntry + id.second.size();
  uint64_t offset = kHeaderBytes + index_bytes;
  for (const auto& [id, data] : kf.records) {
    put_u32(index, uint32_t(id.first));
    put_u32(index, uint32_t(offset));
    put_u32(index, uint32_t(data.size()));
    index += char(id.second.size());
    index += id.second;
    offset += data.size();
  }
  // The empty string signals an image that is too large; a real one has at least its 16 header
  // bytes. The check comes before any record data is copied.
  if (offset > kMaxFileBytes) return {};
  std::string out(kMagic, 4);
  put_u32(out, kVersion);
  put_u32(out, uint32_t(kf.records.size()));
  put_u32(out, uint32_t(index_bytes));
  out += index;
  for (const auto& [id, data] : kf.records) out.append(reinterpret_cast<const char*>(data.data()), data.size());
  return out;
}

// dirty is cleared only after the commit, so after a failure the changes stay marked and a later
// flush tries again.
bool save(KeyFile& kf) {
  const std::string image = image_of(kf);
  if (image.empty()) return false;
  rt::Save_Beside beside(kf.path.c_str());
  if (!beside.stream()) return false;
  if (std::fwrite(image.data(), 1, image.size(), beside.stream()) != image.size() || !beside.commit()) return false;
  kf.dirty = false;
  return true;
}

// Copies the key with its terminator and starts at byte 0. The id must come from the map, not from
// the cursor's own key, since the copy may not overlap.
int place(QMU_KEYDATA* cursor, int handle, const RecordId& id) {
  cursor->handle = handle;
  cursor->type = id.first;
  std::memcpy(cursor->key, id.second.c_str(), id.second.size() + 1);
  cursor->position = 0;
  return 0;
}

// The cursor's file and record; null when either is gone.
std::vector<unsigned char>* record_of(const QMU_KEYDATA* cursor, KeyFile** owner = nullptr) {
  if (!cursor) return nullptr;
  KeyFile* kf = file_of(cursor->handle);
  if (!kf || !valid_key(cursor->key)) return nullptr;
  auto it = kf->records.find({cursor->type, cursor->key});
  if (it == kf->records.end()) return nullptr;
  if (owner) *owner = kf;
  return &it->second;
}

}  // namespace

int QMUKeyFileExist(const char* path) { return path && rt::file_exists(path) ? 1 : 0; }

// A path that does not exist yet is written at once as a file without records, so a place that
// cannot be written fails here and not at the first flush.
int QMUKeyFileOpen(const char* path) {
  if (!path || !*path) return -1;
  auto kf = std::make_unique<KeyFile>();
  kf->path = path;
  if (rt::file_exists(path)) {
    std::vector<unsigned char> bytes;
    if (!read_whole(path, bytes) || !parse(bytes, *kf)) return -1;
  } else if (!save(*kf)) {
    return -1;
  }
  for (size_t i = 0; i < open_files.size(); ++i) {
    if (!open_files[i]) {
      open_files[i] = std::move(kf);
      return int(i);
    }
  }
  if (open_files.size() >= size_t(INT_MAX)) return -1;
  open_files.push_back(std::move(kf));
  return int(open_files.size() - 1);
}

// The handle is released even when saving fails, and the changes are then gone with it. A caller
// that wants to retry must flush successfully before closing.
int QMUKeyFileClose(int handle) {
  KeyFile* kf = file_of(handle);
  if (!kf) return -1;
  const bool ok = !kf->dirty || save(*kf);
  open_files[size_t(handle)].reset();
  return ok ? 0 : -1;
}

int QMUKeyFileRemove(const char* path) { return path && rt::remove(path) == 0 ? 0 : -1; }

int QMUKeyFileRenameLib(const char* old_path, const char* new_path) {
  if (!old_path || !new_path || !rt::file_exists(old_path) || rt::file_exists(new_path)) return -1;
  return rt::rename(old_path, new_path) == 0 ? 0 : -1;
}

int QMUKeyFileNew(int handle, int type, const char* key, QMU_KEYDATA* cursor) {
  KeyFile* kf = file_of(handle);
  if (!kf || !cursor || !valid_key(key)) return -1;
  // An existing record is neither replaced nor emptied, and the cursor then stays as it was. A new
  // record starts with no bytes.
  auto [it, fresh] = kf->records.try_emplace(RecordId{type, key});
  if (!fresh) return -1;
  kf->dirty = true;
  return place(cursor, handle, it->first);
}

int QMUKeyFileSearch(int handle, int type, const char* key, QMU_KEYDATA* cursor) {
  KeyFile* kf = file_of(handle);
  if (!kf || !cursor || !valid_key(key)) return -1;
  auto it = kf->records.find({type, key});
  return it == kf->records.end() ? -1 : place(cursor, handle, it->first);
}

// Finds the first record after the given type and key, which need not exist themselves. The search
// runs on into higher types: among (1, "A"), (1, "C") and (2, "A"), asking for (1, "B") gives (1,
// "C"), and asking for (1, "C") gives (2, "A").
int QMUKeyFileSearchNext(int handle, int type, const char* key, QMU_KEYDATA* cursor) {
  KeyFile* kf = file_of(handle);
  if (!kf || !cursor || !valid_key(key)) return -1;
  auto it = kf->records.upper_bound({type, key});
  return it == kf->records.end() ? -1 : place(cursor, handle, it->first);
}

int QMUKeyFileFirst(int handle, int type, QMU_KEYDATA* cursor) {
  KeyFile* kf = file_of(handle);
  if (!kf || !cursor) return -1;
  // The empty key sorts before all others of its type, so this lands on the type's first record.
  // If the type has none it lands on a higher type or the end, hence the check below.
  auto it = kf->records.lower_bound({type, std::string()});
  if (it == kf->records.end() || it->first.first != type) return -1;
  return place(cursor, handle, it->first);
}

int QMUKeyFileNext(QMU_KEYDATA* cursor) {
  if (!cursor || !valid_key(cursor->key)) return -1;
  KeyFile* kf = file_of(cursor->handle);
  if (!kf) return -1;
  // Continues from the key stored in the cursor, so a walk goes on even after the current record
  // was deleted. It also crosses into higher types; a caller walking one type must compare the
  // type after each step.
  auto it = kf->records.upper_bound({cursor->type, cursor->key});
  return it == kf->records.end() ? -1 : place(cursor, cursor->handle, it->first);
}

int QMUKeyFileNoOfKeys(int handle) {
  KeyFile* kf = file_of(handle);
  return kf ? int(std::min<size_t>(kf->records.size(), INT_MAX)) : -1;
}

int QMUKeyFileDelete(int handle, int type, const char* key) {
  KeyFile* kf = file_of(handle);
  if (!kf || !valid_key(key) || kf->records.erase({type, key}) == 0) return -1;
  kf->dirty = true;
  return 0;
}

int QMUKeyFileRename(int handle, int type, const char* old_key, const char* new_key) {
  KeyFile* kf = file_of(handle);
  if (!kf || !valid_key(old_key) || !valid_key(new_key)) return -1;
  // Taking the node out moves the record without copying its data. It also lets a rename to the
  // same key succeed, as the target is looked up only afterwards. On a clash the node must go back
  // in, or the record would be lost.
  auto node = kf->records.extract({type, old_key});
  if (!node) return -1;
  const RecordId target{type, new_key};
  if (kf->records.count(target)) {
    kf->records.insert(std::move(node));
    return -1;
  }
  node.key() = target;
  kf->records.insert(std::move(node));
  kf->dirty = true;
  return 0;
}

int QMUKeyFileFlush(int handle) {
  KeyFile* kf = file_of(handle);
  if (!kf) return -1;
  return !kf->dirty || save(*kf) ? 0 : -1;
}

// Reads from the cursor's position and advances it, returning fewer bytes near the end and 0 at or
// past it. With 10 bytes, position 8 and n = 5, it returns 2 and then 0.
int QMUKeyFileRead(QMU_KEYDATA* cursor, void* buffer, int n) {
  auto* data = record_of(cursor);
  if (!data || (!buffer && n > 0) || n < 0) return -1;
  const long size = long(data->size());
  if (cursor->position < 0 || cursor->position >= size) return 0;
  const long k = std::min<long>(n, size - cursor->position);
  std::memcpy(buffer, data->data() + cursor->position, size_t(k));
  cursor->position += k;
  return int(k);
}

int QMUKeyFileWrite(QMU_KEYDATA* cursor, const void* buffer, int n) {
  KeyFile* kf = nullptr;
  auto* data = record_of(cursor, &kf);
  if (!data || (!buffer && n > 0) || n < 0 || cursor->position < 0) return -1;
  // Comparing with the limit less n avoids overflowing the sum. A write that would pass the limit
  // stores nothing and returns 0, unlike the -1 for a bad argument.
  if (cursor->position > kMaxRecordBytes - n) return 0;
  const size_t end = size_t(cursor->position) + size_t(n);
  // A position past the end leaves a gap filled with zeros: 2 bytes written at position 6 of a
  // 4-byte record make it 8 long, with bytes 4 and 5 zero. Even n = 0 extends the record up to the
  // position.
  if (end > data->size()) data->resize(end, 0);
  if (n > 0) std::memcpy(data->data() + cursor->position, buffer, size_t(n));
  cursor->position = long(end);
  kf->dirty = true;
  return n;
}

long QMUKeyFileSeek(QMU_KEYDATA* cursor, long offset, int whence) {
  auto* data = record_of(cursor);
  if (!data) return -1;
  long base;
  switch (whence) {
    case 0: base = 0; break;
    case 1: base = cursor->position; break;
    case 2: base = long(data->size()); break;
    default: return -1;
  }
  // A position may lie past the record's end, up to kMaxRecordBytes, without changing its size;
  // only a later write or truncate does that. A refused seek leaves the position alone.
  if ((offset > 0 && base > kMaxRecordBytes - offset) || base + offset < 0) return -1;
  cursor->position = base + offset;
  return cursor->position;
}

long QMUKeyFileSize(QMU_KEYDATA* cursor) {
  auto* data = record_of(cursor);
  return data ? long(data->size()) : -1;
}

int QMUKeyFileTruncate(QMU_KEYDATA* cursor) {
  KeyFile* kf = nullptr;
  auto* data = record_of(cursor, &kf);
  if (!data || cursor->position < 0) return -1;
  // Cuts the record at the cursor, or extends it with zeros when the cursor lies past the end.
  data->resize(size_t(cursor->position), 0);
  kf->dirty = true;
  return 0;
}

const char* QMUKeyDataKey(const QMU_KEYDATA* cursor) { return cursor ? cursor->key : ""; }

int QMUKeyDataType(const QMU_KEYDATA* cursor) { return cursor ? cursor->type : 0; }

int QMUKeyFileArchive(int handle, int type, const char* key, const char* file_path) {
  KeyFile* kf = file_of(handle);
  if (!kf || !valid_key(key) || !file_path) return -1;
  std::vector<unsigned char> bytes;
  if (!read_whole(file_path, bytes) || bytes.size() > size_t(kMaxRecordBytes)) return -1;
  // Creates the record or replaces its whole content. The file was read completely before this, so
  // a failed read leaves the old record intact.
  kf->records[{type, key}] = std::move(bytes);
  kf->dirty = true;
  return 0;
}

int QMUKeyFileExtract(int handle, int type, const char* key, const char* file_path) {
  KeyFile* kf = file_of(handle);
  if (!kf || !valid_key(key) || !file_path) return -1;
  auto it = kf->records.find({type, key});
  if (it == kf->records.end()) return -1;
  rt::Save_Beside beside(file_path);
  if (!beside.stream()) return -1;
  // The data comes from memory, so changes not yet flushed are included. An empty record skips the
  // write and commits an empty file.
  const auto& data = it->second;
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), beside.stream()) != data.size()) return -1;
  return beside.commit() ? 0 : -1;
}
