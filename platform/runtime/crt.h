// The C-runtime and kernel calls of the programs' original platform, on POSIX.
//
// All names take file names as the programs form them (see paths.h).
// Temporary files are never "made, deleted and re-used by name": every call
// that hands out a temporary name creates the file exclusively and leaves it
// in place, so the name stays ours until the caller removes it.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>

// Windows has SIGBREAK (Ctrl+Break); here the quit signal (Ctrl+\) takes its place.
#ifndef SIGBREAK
#define SIGBREAK SIGQUIT
#endif

// _access modes: 0 exists, 2 writable, 4 readable, 6 both; 1 is taken as
// "exists and is executable" (the programs test outside programs with it).
int _access(const char* path, int mode);
// Creates a directory (mode 0777 less the umask); 0 on success, -1 otherwise
// (also when it exists).
int _mkdir(const char* path);
char* _getcwd(char* buffer, int size);
// Absolute form of `rel` into `abs` (at most max bytes with the 0); null when
// it does not fit. A null `abs` returns a malloc'ed text.
char* _fullpath(char* abs, const char* rel, size_t max);
// A new, empty temporary file in dir (else TEMP, else /tmp) whose name starts
// with prefix; the malloc'ed name, or null.
char* _tempnam(const char* dir, const char* prefix);
// Creates a new, empty file "<dir>/<prefix>XXXX.TMP" and writes its name into
// out (at least 261 bytes); returns a nonzero number, 0 on failure (also when
// dir does not exist). `unique` must be 0 (the only form the programs use).
unsigned GetTempFileNameA(const char* dir, const char* prefix, unsigned unique, char* out);
int DeleteFileA(const char* path);  // nonzero on success

// Starts fn(arg) on a detached thread; -1 on failure.
uintptr_t _beginthread(void (*fn)(void*), unsigned stack_size, void* arglist);
// Flushes every open output stream; the count is not tracked (0).
int _flushall();

namespace rt {

// Wall-clock milliseconds since an arbitrary start; the programs time their
// steps with clock(), which is wall time on their original platform.
long long clock_ms();

// Private directory of this run under TEMP (else /tmp), made on first use with
// mode 0700, marked with its owner and removed with its contents at normal
// exit; making it first removes the directories of runs that were killed.
const std::string& run_temp_dir();

// A new, empty file in dir whose name starts with prefix and ends with suffix
// (created with O_EXCL); its path, or "" on failure.
std::string make_temp_file(const std::string& dir, const std::string& prefix, const std::string& suffix = "");

// Sets an environment variable for this process and the programs it starts;
// false on failure.
bool set_env(const char* name, const char* value);

// Name of a signal number of the original platform's table ("SIGINT", ...).
const char* signal_name(int sig);

}  // namespace rt
