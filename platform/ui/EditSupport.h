// What the data-aware edits of both families (DBCtrls and cxEdit) share
// inside this layer: the guard that marks a field's value being shown, and
// which typed characters change an edit's text. Not for business code.
#pragma once

#include "platform/ui/Keys.h"

namespace keldo::edit_detail {

// Sets a flag for the length of a scope, also when it is left by an
// exception.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  ~TFlagScope() { flag_ = saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// A printable character, Backspace, Ctrl+V or Ctrl+X.
inline bool IsEditingKey(Char key) { return key >= 32 || key == 8 || key == 22 || key == 24; }

}  // namespace keldo::edit_detail
