// The desktop's dialogs. The message box with texts that quote input: it fits
// on the screen, so its button can be reached, shows the start of the text,
// and shows markup as text. The save dialog asks before it replaces a file,
// and adds the save's suffix to a name typed without one before it asks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "controls/choice_dialog.h"
#include "controls/message_text.h"
#include "ui/qt_desktop.h"

namespace quorvex {
namespace {

struct ShownBox {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QString rendered;
  QRect frame;
  QWidget* parent = nullptr;
  bool answered = false;
};

// Shows the message, then reads the open box and presses its OK button.
ShownBox ShowAndAnswer(const std::string& message) {
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown.text = box->text();
    shown.format = box->textFormat();
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      shown.rendered = label->text();
      shown.format = label->textFormat();
    }
    shown.frame = box->frameGeometry();
    shown.parent = box->parentWidget();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) return;
    ok->click();
    shown.answered = true;
  });
  QtDesktop desktop;
  desktop.ShowMessage(message);
  return shown;
}

TEST(MessageBoxTest, AQuotedLineOfMegabytesShowsItsStartAndTheBoxFitsTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const std::string start = "error in UpdateArray: viewstr=";
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"words", [] {
         std::string words;
         while (words.size() < 2'000'000) words += "lorem ipsum ";
         return words;
       }()},
      {"no blank to wrap at", std::string(2'000'000, 'W')},
      {"many lines", [] {
         std::string lines;
         for (int i = 0; i < 20'000; ++i) lines += "line " + std::to_string(i) + "\n";
         return lines;
       }()},
  };
  for (const auto& c : cases) {
    const ShownBox shown = ShowAndAnswer(start + c.line);
    ASSERT_TRUE(shown.answered) << c.what;
    EXPECT_TRUE(shown.text.startsWith(QString::fromStdString(start + c.line.substr(0, 4))))
        << c.what;
    EXPECT_TRUE(shown.text.endsWith(QString::fromStdString(std::string(kEllipsis)))) << c.what;
    EXPECT_LE(shown.frame.width(), screen.width()) << c.what;
    EXPECT_LE(shown.frame.height(), screen.height()) << c.what;
  }
}

TEST(MessageBoxTest, AMessageThatFitsIsShownWhole) {
  const std::string message =
      "The poster table is full (5000 posters): 15000 posts of 15000 further posters were left "
      "out.";
  const ShownBox shown = ShowAndAnswer(message);
  ASSERT_TRUE(shown.answered);
  EXPECT_EQ(shown.text.toStdString(), message);
}

// A header line may hold markup; the box shows it as the characters typed:
// no bold text, no picture loaded, no link to follow.
TEST(MessageBoxTest, MarkupInAQuotedLineIsShownAsText) {
  const std::string message =
      "error in UpdateArray: viewstr=T (views: <b>x</b> <a href=\"http://127.0.0.1/\">click</a> "
      "<img src=\"pic.png\">X)";
  const ShownBox shown = ShowAndAnswer(message);
  ASSERT_TRUE(shown.answered);
  EXPECT_EQ(shown.format, Qt::PlainText);
  EXPECT_EQ(shown.rendered.toStdString(), message);
}

// A window the program opens over the main one (the picture window) has its
// "pause" box in front of it, though the desktop has not yet activated it.
TEST(MessageBoxTest, StandsInFrontOfAWindowJustOpenedOverTheActiveOne) {
  QWidget main;
  main.show();
  QApplication::setActiveWindow(&main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QWidget picture(&main, Qt::Window);
  EXPECT_EQ(ShowAndAnswer("pause").parent, &main);
  picture.show();
  EXPECT_EQ(DialogParent(), &picture);
  const ShownBox shown = ShowAndAnswer("pause");
  ASSERT_TRUE(shown.answered);
  EXPECT_EQ(shown.parent, &picture);
}

// The percentage dialog's title once showed as "Enter ... entage".
TEST(InputDialogTest, IsWideEnoughForItsTitleAndGivesTheTypedText) {
  int width = 0;
  QTimer::singleShot(0, [&width] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    width = dialog->width();
    dialog->setTextValue(QStringLiteral("12.5"));
    dialog->accept();
  });
  QtDesktop desktop;
  EXPECT_EQ(desktop.InputQuery("Enter Percentage", "Enter the percentage to show: ", ""), "12.5");
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QStringLiteral("Enter Percentage")) + 150);
}

TEST(FileDialogTest, TheSaveDialogAsksBeforeItReplacesAFile) {
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen = true;
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog->reject();
  });
  QtDesktop desktop;
  EXPECT_EQ(desktop.SaveFileDialog("/tmp", ""), std::nullopt);
  EXPECT_TRUE(seen);
}

// A save whose file has a suffix gives it to the dialog: a name typed without
// one gets it before the dialog asks about replacing a file, so the question
// names the file that is written; with no suffix the name stays as typed.
TEST(FileDialogTest, ANameTypedWithoutTheSuffixGetsItBeforeTheDialogAsks) {
  QTemporaryDir folder;
  QFile existing(folder.filePath(QStringLiteral("chart.png")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("an older picture");
  existing.close();
  const struct {
    std::string suffix, typed, chosen;
    bool asks;
  } cases[] = {
      {".png", "chart", "chart.png", true},
      {".png", "fresh", "fresh.png", false},
      {".png", "chart.v2", "chart.v2", false},
      {".csv", "chart", "chart.csv", false},
      {"", "chart", "chart", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suffix + " " + c.typed);
    QString defaultSuffix;
    QString question;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      defaultSuffix = dialog->defaultSuffix();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) return dialog->reject();
      name->setText(QString::fromStdString(c.typed));
      // The question, should the dialog ask one: read, then answered Yes.
      QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        question = box->text();
        box->button(QMessageBox::Yes)->click();
      });
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
      if (dialog->isVisible()) dialog->reject();
    });
    QtDesktop desktop;
    const std::optional<std::string> chosen =
        desktop.SaveFileDialog(folder.path().toStdString(), c.suffix);
    EXPECT_EQ(defaultSuffix.toStdString(), c.suffix.empty() ? "" : c.suffix.substr(1));
    EXPECT_EQ(chosen, folder.filePath(QString::fromStdString(c.chosen)).toStdString());
    EXPECT_EQ(question.toStdString(),
              c.asks ? c.chosen + " already exists.\nDo you want to replace it?" : "");
  }
}

// Every dialog hands the focus back: once it closes, the window that opened it
// is the active one again, its focus on the control that had it. (With a
// screen reader reading each focused control's parents, the window was at
// times left inactive after the file dialog, and Tab did nothing.)
TEST(DialogReturnTest, TheWindowIsActiveAgainWithTheFocusWhereItWas) {
  QWidget main;
  auto* field = new QLineEdit(&main);
  new QLineEdit(&main);
  main.show();
  QApplication::setActiveWindow(&main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QtDesktop desktop;
  ChoiceDialog choice;
  choice.caption = "Sort Order";
  choice.groups.push_back({"Order", {"Posts", "Views"}, 0});
  const struct {
    const char* dialog;
    std::function<void()> open;
  } cases[] = {
      {"message", [&desktop] { desktop.ShowMessage("A message"); }},
      {"input", [&desktop] { desktop.InputQuery("Enter Percentage", "Percent:", "50"); }},
      {"open", [&desktop] { desktop.OpenFileDialog("/tmp"); }},
      {"save", [&desktop] { desktop.SaveFileDialog("/tmp", ".txt"); }},
      {"pages", [&desktop] { desktop.OpenPagesDialog("/tmp"); }},
      {"choice", [&desktop, &choice] { desktop.ExecuteChoiceDialog(choice); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    field->setFocus(Qt::OtherFocusReason);
    bool closed = false;
    QTimer::singleShot(0, [&closed] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      // The dialog takes the focus from the window, as it does on a desktop.
      QApplication::setActiveWindow(dialog);
      closed = dialog->close();
    });
    c.open();
    ASSERT_TRUE(closed);
    // The window system answers the window's asking to be active a moment later.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 1000));
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(main.isActiveWindow());
  }
}

}  // namespace
}  // namespace quorvex
