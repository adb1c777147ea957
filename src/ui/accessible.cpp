#include "ui/accessible.h"

#include <QAccessible>
#include <QObject>

#include "ui/page_editor_accessible.h"
#include "ui/page_editor_view.h"
#include "ui/status_line.h"
#include "ui/vertical_bar.h"
#include "ui/vertical_bar_accessible.h"

namespace quorvex {
namespace {

// Qt asks with each class name from the object's own up to QObject's; the
// object's own type answers the first question. Qt's cache owns the
// interface made and deletes it with the control.
QAccessibleInterface* OwnControls(const QString& /*className*/, QObject* object) {
  if (auto* editor = qobject_cast<PageEditorView*>(object)) return new PageEditorAccessible(editor);
  if (auto* bar = qobject_cast<VerticalBar*>(object)) return new VerticalBarAccessible(bar);
  if (auto* line = qobject_cast<StatusLine*>(object)) return StatusLineAccessible(line);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactories() {
  QAccessible::installFactory(&OwnControls);
}

}  // namespace quorvex
