#pragma once

namespace quorvex {

// Sets a flag for the lifetime of a scope: a view copying its model's change
// into its widget ignores the widget's echo meanwhile.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace quorvex
