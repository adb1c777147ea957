#pragma once

#include <QDialog>
#include <vector>

#include "controls/choice_dialog.h"

class QButtonGroup;

namespace quorvex {

// A choice dialog drawn from its model: the heading, one frame of radio
// buttons per group, "Okay" and "Cancel". The choices go back into the model
// only when the user confirms.
class ChoiceDialogBox : public QDialog {
  Q_OBJECT

 public:
  explicit ChoiceDialogBox(const ChoiceDialog& dialog, QWidget* parent = nullptr);

  // The chosen item of each group, as the buttons show them now.
  std::vector<int> Choices() const;
  // The model takes the choices shown.
  void CopyChoicesTo(ChoiceDialog& dialog) const;

 private:
  std::vector<QButtonGroup*> groups_;
};

}  // namespace quorvex
