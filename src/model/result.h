// What an operation that can fail answers: success, or why not, in words
// ready to show (the system's reason with the path, or the field and byte of
// a damaged record). Loaders never show messages themselves; the caller
// decides which numbered message box, if any, goes with the failure.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vz {

enum class StatusCode {
  kOk,
  kFailed,
  // The target exists and is write-protected; nothing was changed. Saving
  // flows answer it with a message of their own.
  kReadOnly,
  // A record of an older layout that this reader cannot take apart; the
  // caller asks the user to rebuild the file.
  kOldLayout,
};

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  // `systemError` is the errno of a failed system call, 0 for a failure
  // the program found itself (a damaged record, a text the code page lacks).
  static Status Failure(std::string error, StatusCode code = StatusCode::kFailed,
                        int systemError = 0) {
    Status s;
    s.code_ = code == StatusCode::kOk ? StatusCode::kFailed : code;
    s.error_ = std::move(error);
    s.systemError_ = systemError;
    return s;
  }

  bool Ok() const { return code_ == StatusCode::kOk; }
  StatusCode Code() const { return code_; }
  const std::string& Error() const { return error_; }
  int SystemError() const { return systemError_; }

 private:
  StatusCode code_ = StatusCode::kOk;
  std::string error_;
  int systemError_ = 0;
};

// A value, or the Status of the failure that left none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  // A failure; a Status that claims success still makes no value.
  Result(Status failure)
      : failure_(failure.Ok() ? Status::Failure("no value") : std::move(failure)) {}

  bool Ok() const { return value_.has_value(); }
  const Status& Failure() const { return failure_; }
  const std::string& Error() const { return failure_.Error(); }

  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return *std::move(value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Status failure_;
};

}  // namespace vz
