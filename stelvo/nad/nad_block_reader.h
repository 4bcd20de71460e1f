// Reading the numbers of an annex block, shared by the block readers.
//
// A block is a stream of numbers separated by white space; line breaks carry
// no meaning. The numbers are read one after the other: the first that cannot
// be read stops the rest, and the fields read before keep their values.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/runtime/status.h"

struct Block_Reader {
  FILE* f;
  bool ok = true;

  Block_Reader& i(int& v) {
    ok = ok && std::fscanf(f, "%d", &v) == 1;
    return *this;
  }
  Block_Reader& d(double& v) {
    ok = ok && std::fscanf(f, "%lf", &v) == 1;
    return *this;
  }
  // n doubles one after the other in memory.
  Block_Reader& d(double* values, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) d(values[k]);
    return *this;
  }
  template <std::size_t N>
  Block_Reader& d(double (&v)[N]) {
    return d(v, N);
  }
  // A number that is read and dropped.
  Block_Reader& skip_d(int count = 1) {
    double dropped;
    for (int k = 0; k < count; ++k) d(dropped);
    return *this;
  }
  // A word of at most 511 characters ("" once the reading has stopped).
  std::string word() {
    char buffer[512];
    ok = ok && std::fscanf(f, "%511s", buffer) == 1;
    return ok ? std::string(buffer) : std::string();
  }
};

// The trace line of a block reading ("name: version=..  (ok)" or the failed
// line) when the annex trace is on; the reading's result: a failure says
// which block could not be read.
rt::Status Trace_Block_Read(const char* name, bool ok, int version);
// The failure of a block whose value could not be read, without a trace line.
rt::Status Block_Read_Failure(const char* name);
// The failure of a block reader called without a stream or a block.
rt::Status No_Block(const char* name);
