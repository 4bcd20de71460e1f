/*
 * Talks to an external profile program and looks up named profiles in a data file. A waiting
 * request starts that program on a worker thread, animates a box until the worker clears a shared
 * flag, then reads the answer from a temporary file. The lookup is independent of this and scans
 * fixed-size binary records. Answer and record live in the run's state, so a returned pointer
 * shows new contents after the next successful call.
 */
#include "kestravo/print/profile_handover.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <functional>
#include <thread>

#include "kestravo/core/texts.h"
#include "kestravo/state/viewer_state.h"
#include "platform/desktop/qmu.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/shared_files.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace {

constexpr int nameLength = 15;
constexpr int answerLength = 63;

// What the hand-over keeps for one run: the flag the worker clears, the
// last answer and the last record found.
struct ProfileRun : RunPart {
  std::atomic<int> waiting{0};
  char answer[answerLength + 1] = {};
  ProfileRecord record;
};

ProfileRun& profileRun() { return runPart<ProfileRun>(); }

// "<variable>\<name>" from the environment; false without the variable.
bool environmentPath(const char* variable, const char* name, std::string& path) {
  const char* dir = std::getenv(variable);
  if (!dir) return false;
  path = std::string(dir) + "\\" + name;
  return true;
}

// The first word of the answer file, at most answerLength bytes; false for
// no word or a longer one.
bool readAnswer(FILE* file, char (&buffer)[answerLength + 1]) {
  // Room for one character more than an answer may have, so that an overlong word shows: 63
  // characters pass, 64 are refused and leave the buffer as it was.
  char word[answerLength + 2];
  if (std::fscanf(file, "%64s", word) != 1) return false;
  if (std::strlen(word) > size_t(answerLength)) return false;
  std::memcpy(buffer, word, std::strlen(word) + 1);
  return true;
}

// The waiting box with its animation until the worker has cleared the flag.
void waitWithAnimation(const std::atomic<int>& waiting) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // The saved area reaches 10 pixels past the box on the right and at the bottom; the restore at
  // the end must name the same rectangle.
  Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  Pop_RFont(4096);
  pxFgc(BLACK_CI);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
  pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
  Push_RFont();
  for (int frame = 0; waiting.load() == 1; frame = (frame + 1) % 18) {
    // The bitmap holds 18 frames side by side, 63 pixels apart: frame 2 covers columns 126 to 188.
    pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100, cy - 30, cx - 38, cy + 32,
                                201, -1, -1, -1, -1);
    pxFlsh();
    QMUSleep(60);
  }
  Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
}

}  // namespace

std::atomic<int>& profileWaitFlag() { return profileRun().waiting; }

void profileTransferThread(std::atomic<int>& waiting) {
  std::string path;
  if (environmentPath("EXEC", "PROFILE", path)) {
    const char* const argv[] = {path.c_str(), "TRANSFER", nullptr};
    QMUSpawnv(0, path.c_str(), argv);
  }
  // Cleared even when EXEC is missing and nothing was started; otherwise the waiting loop would
  // never end.
  waiting.store(0);
}

const char* requestProfile(int wait) {
  if (!wait) {
    std::string path;
    if (!environmentPath("EXEC", "PROFILE", path)) return nullptr;
    const char* const argv[] = {path.c_str(), nullptr};
    QMUSpawnv(1, path.c_str(), argv);
    return nullptr;
  }
  // The worker is handed the flag itself: it cannot reach the run.
  ProfileRun& run = profileRun();
  // Must be set before the worker starts: set afterwards, it could overwrite the worker's 0 and
  // leave the loop running forever.
  run.waiting.store(1);
  std::thread worker(profileTransferThread, std::ref(run.waiting));
  waitWithAnimation(run.waiting);
  worker.join();

  std::string path;
  if (!environmentPath("TEMP", "PROFIL", path)) return nullptr;
  FILE* file = rt::fopen_read_no_link(path.c_str());
  if (!file) return nullptr;
  const bool read = readAnswer(file, run.answer);
  std::fclose(file);
  // Removed even if it held no usable word, so that a later request does not read it again.
  rt::remove(path.c_str());
  return read ? run.answer : nullptr;
}

const ProfileRecord* findProfile(const char* name) {
  if (!name) return nullptr;
  char key[nameLength + 1];
  std::snprintf(key, sizeof key, "%s", Trim_Copy(name));
  const size_t keyLength = std::strlen(key);
  // An empty key would compare zero bytes and so match the first record.
  if (keyLength == 0) return nullptr;
  for (char* c = key; *c; ++c) *c = char(std::toupper(static_cast<unsigned char>(*c)));
  char padded[nameLength + 1];
  std::snprintf(padded, sizeof padded, "%s", Pad_Copy(key, nameLength));

  std::string path;
  if (!environmentPath("DATA", "PROFIL", path)) return nullptr;
  FILE* file = rt::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  uint8_t bytes[profileRecordSize];
  ProfileRecord& record = profileRun().record;
  bool found = false;
  // A short read, at the end of the file or in a cut-off last record, ends the search.
  while (!found && std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes) {
    char recordName[nameLength];
    for (int i = 0; i < nameLength; ++i) recordName[i] = char(std::toupper(bytes[i]));
    // Only the key's own length counts: "AB" also finds "ABC" if that record comes first.
    if (std::memcmp(recordName, padded, keyLength) != 0) continue;
    found = true;
    record.flag = bytes[159];
    std::memcpy(record.name, padded, sizeof record.name);
    for (int k = 0; k < 27; ++k) {
      const uint8_t* v = bytes + 16 + 4 * k;
      // Put together lowest byte first, whatever the machine's byte order: 44, 1, 0, 0 gives 300.
      // The 27 values fill bytes 16 to 123.
      record.values[k] = int32_t(uint32_t(v[0]) | uint32_t(v[1]) << 8 | uint32_t(v[2]) << 16 | uint32_t(v[3]) << 24);
    }
  }
  std::fclose(file);
  return found ? &record : nullptr;
}

}  // namespace kestravo
