// The outcome of reading or writing a file: success, or a failure that
// carries the message saying what went wrong.
//
// Readers and writers answer with a Status instead of an integer whose sense
// (1 or 0 for success) differs from one function to the next. The type is
// [[nodiscard]]: a caller that drops a failure does not compile quietly.
#pragma once

#include <string>
#include <utility>

namespace rt {

class [[nodiscard]] Status {
 public:
  static Status success() { return Status(); }
  // A failure always has a message; an empty one is given a plain default.
  static Status failure(std::string message) {
    Status s;
    s.failed_ = true;
    s.message_ = message.empty() ? std::string("failed") : std::move(message);
    return s;
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // Empty for a success.
  const std::string& message() const { return message_; }

  // Gathers the steps of one task: the first failure is kept, and a later
  // step's failure does not hide it.
  Status& operator&=(const Status& next) {
    if (ok() && !next.ok()) *this = next;
    return *this;
  }

 private:
  Status() = default;
  bool failed_ = false;
  std::string message_;
};

}  // namespace rt
