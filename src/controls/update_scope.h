#pragma once

namespace quorvex {

// Folds a model's notifications (a list's, the grid's, a pane's) into one for
// as long as it lives: BeginUpdate now, EndUpdate when it goes.
template <typename Model>
class UpdateScope {
 public:
  explicit UpdateScope(Model& model) : model_(model) { model_.BeginUpdate(); }
  ~UpdateScope() { model_.EndUpdate(); }
  UpdateScope(const UpdateScope&) = delete;
  UpdateScope& operator=(const UpdateScope&) = delete;

 private:
  Model& model_;
};

}  // namespace quorvex
