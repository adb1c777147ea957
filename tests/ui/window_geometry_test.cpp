#include "ui/window_geometry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

#include "core/ini_text.h"
#include "support/fake_desktop.h"
#include "ui/main_form.h"
#include "ui/user_settings.h"

namespace quorvex::testing {
namespace {

// The user's settings file as a person wrote it: comments, a key of no
// version of the program, a blank line, CR LF lines.
const std::string kWritten =
    "; my Quorvex settings\r\n"
    "[Search]\r\n"
    "; the forum I study\r\n"
    "ForumSite1=forum.example.org\r\n"
    "# not a comment to QSettings, but mine\r\n"
    "Unknown=kept as it is ; even this\r\n"
    "\r\n"
    "[Window]\r\n"
    "; where the window stands\r\n";

const QDateTime kLongAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

class WindowGeometryTest : public ::testing::Test {
 protected:
  WindowGeometryTest() : path(UserSettings().fileName()) {
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
  }
  ~WindowGeometryTest() override { QFile::remove(path); }

  void Write(const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  std::string Bytes() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
  void MakeOld() {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
  }
  QDateTime Modified() const { return QFileInfo(path).lastModified().toUTC(); }

  std::unique_ptr<TForm1> NewWindow() {
    auto form = std::make_unique<TForm1>(desktop, folder.path().toStdString() + "/");
    RestoreWindowGeometry(*form);
    form->show();
    return form;
  }
  // Away from the screen's edges, where Qt would move a restored window.
  static void Place(QWidget& window, int width, int height) {
    window.setGeometry(100, 120, width, height);
  }

  const QString path;
  FakeDesktop desktop;
  QTemporaryDir folder;
};

TEST_F(WindowGeometryTest, ACommentedFileKeepsEveryLineAndGetsOnlyTheGeometry) {
  Write(QByteArray::fromStdString(kWritten));
  auto form = NewWindow();
  Place(*form, 1000, 760);
  SaveWindowGeometry(*form);
  const std::string first = form->saveGeometry().toBase64().toStdString();
  EXPECT_EQ(Bytes(), kWritten + "Geometry=" + first + "\r\n");

  // A changed geometry replaces its own line and nothing else.
  Place(*form, 900, 700);
  SaveWindowGeometry(*form);
  const std::string second = form->saveGeometry().toBase64().toStdString();
  ASSERT_NE(second, first);
  EXPECT_EQ(Bytes(), kWritten + "Geometry=" + second + "\r\n");

  auto next = NewWindow();
  EXPECT_EQ(next->size(), QSize(900, 700));
  EXPECT_EQ(UserSettings().value(QStringLiteral("Search/Unknown")).toString(),
            QStringLiteral("kept as it is"));
}

TEST_F(WindowGeometryTest, AWindowThatDidNotMoveDoesNotWriteTheFile) {
  Write(QByteArray::fromStdString(kWritten));
  {
    auto form = NewWindow();
    Place(*form, 1000, 760);
    SaveWindowGeometry(*form);
  }
  const std::string saved = Bytes();
  MakeOld();
  ASSERT_EQ(Modified(), kLongAgo);

  auto form = NewWindow();
  SaveWindowGeometry(*form);
  EXPECT_EQ(Bytes(), saved);
  EXPECT_EQ(Modified(), kLongAgo);
}

// Earlier versions wrote the geometry through QSettings, as @ByteArray(...).
TEST_F(WindowGeometryTest, TheGeometryEarlierVersionsWroteIsReadAndReplacedInItsLine) {
  QByteArray geometry;
  {
    auto form = NewWindow();
    Place(*form, 1000, 760);
    geometry = form->saveGeometry();
  }
  {
    QSettings old = UserSettings();
    old.setValue(QStringLiteral("Window/Geometry"), geometry);
  }
  const std::string written = "; added by hand\n" + Bytes();
  ASSERT_NE(written.find("Geometry=@ByteArray("), std::string::npos) << written;
  Write(QByteArray::fromStdString(written));
  MakeOld();

  auto form = NewWindow();
  EXPECT_EQ(form->size(), QSize(1000, 760));
  SaveWindowGeometry(*form);
  EXPECT_EQ(Bytes(), written);
  EXPECT_EQ(Modified(), kLongAgo);

  Place(*form, 900, 700);
  SaveWindowGeometry(*form);
  EXPECT_EQ(Bytes(), "; added by hand\n[Window]\nGeometry=" +
                         form->saveGeometry().toBase64().toStdString() + "\n");
}

// The line the edit replaces or adds is the one QSettings reads, and every
// other key reads as before.
TEST_F(WindowGeometryTest, QSettingsReadsTheEditedFileAsIntended) {
  const char* texts[] = {
      "",
      "; only a note",
      "[Window]\nGeometry=FIRST\n[Search]\nA=1\n[Window]\nGeometry=SECOND\n; end\n",
      "[Window]\nA=1\n[Search]\nB=2\n[Window]\nC=3\n; tail\n",
      "[Window]\nNote=a\\\nGeometry=inside the note\nOther=b\n",
      "[Window]\nGeometry=OLD\\\n  and more\nNote=x",
      "[Window]\rGeometry=OLD\r; c\rOther=1\r",
      "\xEF\xBB\xBF[Window]\r\nGeometry=OLD\r\n",
      "  [ Window ]  \nUnknown Key=with spaces ; and a comment\n",
      "[window]\nGeometry=lower\n[Search]\nGeometry=search",
      "[Window]\n; where it stands\n\n[Search]\nA=1\n",
  };
  // (A value of a new length: QSettings reads a file again only when its size
  // or time changed, and these files are written within a millisecond.)
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Write(text);
    QMap<QString, QVariant> before;
    {
      const QSettings file(path, QSettings::IniFormat);
      for (const QString& key : file.allKeys()) before[key] = file.value(key);
    }
    const std::optional<std::string> edited =
        SetIniValue(text, "Window", "Geometry", "A-NEW-VALUE");
    ASSERT_TRUE(edited);
    Write(QByteArray::fromStdString(*edited));
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Window/Geometry")).toString(),
              QStringLiteral("A-NEW-VALUE"));
    before[QStringLiteral("Window/Geometry")] = QStringLiteral("A-NEW-VALUE");
    QMap<QString, QVariant> after;
    for (const QString& key : file.allKeys()) after[key] = file.value(key);
    EXPECT_EQ(after, before);
  }
}

// A file the window cannot read is not replaced by one of the window's own.
TEST_F(WindowGeometryTest, AFileThatCannotBeReadIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
  auto form = NewWindow();
  Place(*form, 1000, 760);
  SaveWindowGeometry(*form);
  EXPECT_TRUE(QFileInfo(path).isDir());
  QDir(path).removeRecursively();
}

}  // namespace
}  // namespace quorvex::testing
