/*
 * Builds a modal window from a dialog model and reads the picked radio buttons back as item
 * numbers. The constructor makes one button group per model group, in the model's order, and that
 * order lets the other two methods match choices to groups by position. Okay and Cancel only end
 * the dialog; the model changes only through CopyChoicesTo.
 */
#include "ui/choice_dialog_box.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

#include "ui/plain_text.h"

namespace quorvex {
ChoiceDialogBox::ChoiceDialogBox(const ChoiceDialog& dialog, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(dialog.caption));
  setModal(true);
  // Without a positive width and height, left and top are ignored too, and Qt places and sizes the
  // window.
  if (dialog.width > 0 && dialog.height > 0) {
    setGeometry(dialog.left, dialog.top, dialog.width, dialog.height);
  }
  auto* layout = new QVBoxLayout(this);
  if (!dialog.heading.empty()) {
    auto* heading = PlainLabel(QString::fromStdString(dialog.heading), *this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
  }
  for (const RadioGroup& group : dialog.groups) {
    auto* frame = new QGroupBox(QString::fromStdString(group.caption), this);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* buttons = new QButtonGroup(frame);
    for (std::size_t i = 0; i < group.items.size(); ++i) {
      // A doubled "&" in a caption shows as one, as on the button it names.
      auto* item = new QRadioButton(QString::fromStdString(group.items[i]), frame);
      item->setObjectName(QString::fromStdString(group.items[i]));
      // The id is the item's index, so checkedId() later gives a value that fits itemIndex
      // directly.
      buttons->addButton(item, static_cast<int>(i));
      frameLayout->addWidget(item);
      // An itemIndex outside the list, such as -1, leaves the whole group unchecked.
      item->setChecked(static_cast<int>(i) == group.itemIndex);
    }
    groups_.push_back(buttons);
    layout->addWidget(frame);
  }
  // Room the dialog has beyond its groups stays above the buttons.
  layout->addStretch(1);
  auto* row = new QHBoxLayout;
  auto* okay = new QPushButton(QStringLiteral("Okay"), this);
  okay->setObjectName(QStringLiteral("OkayButton"));
  okay->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  row->addWidget(okay);
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(okay, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<int> ChoiceDialogBox::Choices() const {
  std::vector<int> choices;
  // A group with nothing checked gives -1, which keeps later groups at their positions.
  for (const QButtonGroup* group : groups_) choices.push_back(group->checkedId());
  return choices;
}

void ChoiceDialogBox::CopyChoicesTo(ChoiceDialog& dialog) const {
  const std::vector<int> choices = Choices();
  for (std::size_t g = 0; g < choices.size() && g < dialog.groups.size(); ++g) {
    // Choices of {2, -1} set the first group to 2 and leave the second group's itemIndex as it
    // was.
    if (choices[g] >= 0) dialog.groups[g].itemIndex = choices[g];
  }
}

}  // namespace quorvex
