// The exception family of the run-time library. Every failure in the system is
// one of these; EAbort is the silent one that cancels an action without a
// message and never reaches the application's exception handler.
#pragma once

#include <exception>
#include <string>

namespace keldo {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }

 private:
  std::string message_;
};

class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

// Raises the silent EAbort.
[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace keldo
