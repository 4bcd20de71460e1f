// Fuzz targets of the file readers. Each target defines the libFuzzer entry
// points below; the plain driver (driver.cpp) runs them over a corpus
// directory and deterministic mutations of each of its files, so that the
// same inputs are tried on every build and with any compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Called once before the first input (set-up of the process's state).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
// Runs the reader over one input; always 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A rewound temporary stream holding the bytes (null when none can be made).
FILE* stream_with(const uint8_t* data, size_t size);

// A new private directory "zk_fuzz_<name>_XXXXXX" in the temporary folder
// (TEMP, else /tmp) for the target's files, removed with its contents when
// the run ends; "" when none can be made.
std::string scratch_dir(const char* name);

}  // namespace fuzz
