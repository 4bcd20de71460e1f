// The hand-over to the desktop's profile manager, the program "PROFILE" in
// the EXEC directory: starting it, asking it for a profile name while a
// waiting box is shown, and looking a name up in the profile file of the
// DATA directory. Offered for a caller that lets the user pick a profile;
// every directory comes from the environment (EXEC, TEMP, DATA).
//
// The manager is always started with an argument vector, never through a
// shell, so blanks or shell characters in EXEC stay part of one path.
#pragma once

#include <atomic>
#include <cstdint>

namespace kestravo {

// 1 while the profile manager asked by requestProfile(1) in this run runs,
// then 0.
std::atomic<int>& profileWaitFlag();

// wait 0: starts the manager ({path}) and returns null at once. Otherwise
// starts it with "TRANSFER" in a worker thread, shows "Warte auf Antwort des
// Profilmanagers" with an animation until it has ended, and returns the
// first word of the answer file "<TEMP>\PROFIL" (which is then removed):
// null without EXEC or TEMP, without an answer file, when the answer file
// is a link (it is not read), or when the word is longer than 63 bytes.
const char* requestProfile(int wait);
// The worker: runs "<EXEC>\PROFILE" with the argument "TRANSFER", waits for
// its end and clears the flag it is given in every case.
void profileTransferThread(std::atomic<int>& waiting);

// A record of the profile file: fixed 160-byte records, the name in bytes 0
// to 14, 27 little-endian int32 at 16, the flag byte at 159.
struct ProfileRecord {
  uint8_t flag = 0;
  char name[16] = {};  // the wanted name in capitals, padded with blanks
  int32_t values[27] = {};
};
constexpr int profileRecordSize = 160;

// Looks the name up in "<DATA>\PROFIL": blanks around it dropped, at most
// its first 15 characters compared without regard to case with the start of
// each record's name; the first match wins. Null for a null or empty name,
// without DATA or the file, or without a match. The record is the run's: the
// next call overwrites it.
const ProfileRecord* findProfile(const char* name);

}  // namespace kestravo
