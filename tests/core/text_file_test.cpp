/*
 * Exercises writing, reading, size limits and memory mapping of text files against real files,
 * links, devices and streams. The fixture gives a test its own folder, and its raw helpers use
 * plain binary streams, so a read is checked against bytes laid down independently and a write
 * against bytes fetched independently. Results test as true on success and otherwise carry a
 * reason or a kind of failure, which the failure tests compare. The mapping test also follows the
 * file descriptor behind a text, from the moment it is offered until it is closed with the text.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"
#include "support/tiny_disk.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name joins the test's name and the process id, so tests running side by side in several
    // processes do not share files. Leftovers under the same name are removed before the folder is
    // made.
    dir_ = fs::temp_directory_path() /
           (std::string("quorvex_text_file_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Given an error code, remove_all reports a failure there instead of throwing, so a failed
    // cleanup does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode and stream buffer iterators deliver the bytes without decoding or skipping blanks.
  // A file that cannot be opened gives an empty string, the same as an empty file.
  static std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Truncates what was there; the stream's destructor flushes and closes the file, so the bytes
  // can be read as soon as this returns.
  static void WriteRaw(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // The decoded text of a file, or nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& path) {
    const ReadResult text = ReadTextFile(path);
    if (!text) return std::nullopt;
    // The view points into the result, which ends with this function, so the text is copied out.
    return std::string(text->View());
  }

  fs::path dir_;
};

TEST_F(TextFileTest, WritesBytesAsGivenAndReadsThemBack) {
  const std::string path = PathOf("pane.txt");
  // The empty last item adds a blank line, so the text ends in two CR LF pairs. It is valid UTF-8
  // without a byte-order mark, which is why reading gives back exactly the bytes written.
  const std::string text = JoinLinesCrLf({"Top posters", "J\xC3\xB6rg;12", ""});
  ASSERT_TRUE(WriteTextFile(path, text));
  EXPECT_EQ(RawBytes(path), text);
  EXPECT_EQ(ReadText(path), std::optional<std::string>(text));
}

TEST_F(TextFileTest, WriteReplacesALongerFile) {
  const std::string path = PathOf("grid.txt");
  // Writing 5 bytes over 1000 without cutting the file would leave 995 old ones behind.
  ASSERT_TRUE(WriteTextFile(path, std::string(1000, 'x')));
  ASSERT_TRUE(WriteTextFile(path, "short"));
  EXPECT_EQ(RawBytes(path), "short");
}

TEST_F(TextFileTest, KeepsBinaryBytesOfTheGridFile) {
  const std::string path = PathOf("grid.bin");
  // The length is given because a plain literal would end at the NUL. The literal is split after
  // \x01 because the c that follows is a hex digit and would join the escape.
  const std::string cells(
      "a\0b\x01"
      "c\r\n",
      7);
  ASSERT_TRUE(WriteTextFile(path, cells));
  EXPECT_EQ(RawBytes(path), cells);
}

TEST_F(TextFileTest, ReadDecodesTheFileText) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::string_view expected;
  };
  // In the last case 0xFC cannot occur in UTF-8, so the page is taken as Windows-1252 and that
  // byte becomes the two bytes C3 BC.
  const std::vector<Case> cases = {
      {"empty file", "", ""},
      {"byte-order mark dropped", "\xEF\xBB\xBFPosts\r\n", "Posts\r\n"},
      {"windows-1252 page", "M\xFCller - (views: 5)\r\n", "M\xC3\xBCller - (views: 5)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("pages.txt");
    WriteRaw(path, c.bytes);
    EXPECT_EQ(ReadText(path), std::optional<std::string>(std::string(c.expected)));
  }
}

TEST_F(TextFileTest, ReadsALargeFileWhole) {
  std::string text;
  // Each line holds 16 bytes plus the digits of its number, about 4.3 MB in total.
  for (int i = 0; i < 200000; ++i) text += "    " + std::to_string(i) + ";poster;12\r\n";
  const std::string path = PathOf("big.txt");
  WriteRaw(path, text);
  const std::optional<std::string> read = ReadText(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), text.size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
  EXPECT_TRUE(*read == text);
}

TEST_F(TextFileTest, ReadFailsForMissingFilesAndDirectories) {
  EXPECT_EQ(ReadText(PathOf("missing.txt")), std::nullopt);
  EXPECT_EQ(ReadText(dir_.string()), std::nullopt);
}

// The files of the test's folder, by name.
std::vector<std::string> FolderNames(const fs::path& folder) {
  // A directory iterator gives entries in no fixed order, so the names are sorted before they are
  // compared.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFileAsItWasAndNoTemporaryFile) {
  const testing::TinyDisk disk(dir_ / "disk", 64 * 1024);
  const std::string path = (disk.Folder() / "pages.txt").string();
  // The 25002 bytes fit on the 64 KiB disk. The 100000 bytes written next exceed the whole disk,
  // so that write fails however much of the old file's space could be reused.
  const std::string good = std::string(25000, 'g') + "\r\n";
  ASSERT_TRUE(WriteTextFile(path, good));
  const WriteResult result = WriteTextFile(path, std::string(100000, 'n'));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Reason(), disk.FullReason());
  EXPECT_EQ(SaveFailedMessage(path, result),
            "Could not save file as: " + path + ": " + disk.FullReason());
  EXPECT_TRUE(RawBytes(path) == good);
  EXPECT_EQ(FolderNames(disk.Folder()), std::vector<std::string>{"pages.txt"});
}

TEST_F(TextFileTest, ASymbolicLinkAtTheTargetIsReplacedAndItsTargetKept) {
  const std::string elsewhere = PathOf("precious.txt");
  WriteRaw(elsewhere, "precious");
  const std::string path = PathOf("testfile.htm");
  // Writing through the link would overwrite precious.txt; the checks below require that the link
  // itself gives way to a regular file.
  fs::create_symlink(elsewhere, path);
  ASSERT_TRUE(WriteTextFile(path, "<table></table>"));
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(RawBytes(path), "<table></table>");
  EXPECT_EQ(RawBytes(elsewhere), "precious");
}

TEST_F(TextFileTest, ANewFileGetsTheUmasksPermissionsAndAnOldOneKeepsItsOwn) {
  // A fixed umask makes the expected mode certain: 0666 without 022 is 0644. The umask belongs to
  // the whole process, so the last step puts the previous one back.
  const mode_t previous = ::umask(022);
  const std::string fresh = PathOf("new.txt");
  ASSERT_TRUE(WriteTextFile(fresh, "x"));
  EXPECT_EQ(fs::status(fresh).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  const std::string own = PathOf("private.txt");
  WriteRaw(own, "old");
  // Mode 0600 differs from the 0644 a new file gets here, so a replacement that forgot the old
  // permissions would show.
  fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteTextFile(own, "new"));
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  ::umask(previous);
}

TEST_F(TextFileTest, WriteSaysWhyNoFileCanBeMade) {
  // The first two reasons are the system's own error texts. Writing to /dev/null would succeed, so
  // its refusal cannot come from a failed write.
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir_.string(), "Is a directory"},
      {PathOf("no_such_folder/out.txt"), "No such file or directory"},
      {"/dev/null", "Not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const WriteResult result = WriteTextFile(c.path, "x");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Reason(), c.reason);
  }
}

TEST_F(TextFileTest, ReadStopsPastItsLimit) {
  const std::string path = PathOf("pages.txt");
  WriteRaw(path, std::string(1000, 'p'));
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
  EXPECT_TRUE(ReadFileBytes(path, 1000));
  const ReadResult over = ReadFileBytes(path, 999);
  EXPECT_FALSE(over);
  EXPECT_EQ(over.Failure(), ReadFailure::TooLarge);
  EXPECT_EQ(ReadFileBytes(PathOf("missing"), 999).Failure(), ReadFailure::Unreadable);

  // Endless inputs: a device and a stream.
  const ReadResult zeros = ReadFileBytes("/dev/zero", std::uint64_t{1} << 20);
  // The device reports no useful size and never ends, so the limit has to act on the bytes as they
  // arrive.
  EXPECT_EQ(zeros.Failure(), ReadFailure::TooLarge);
  std::istringstream stream(std::string(200000, 'y'));
  EXPECT_EQ(ReadTextStream(stream, 199999).Failure(), ReadFailure::TooLarge);
  std::istringstream exact(std::string(200000, 'y'));
  const ReadResult whole = ReadTextStream(exact, 200000);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), 200000u);
}

TEST(TextFileLimitTest, TheDefaultLimitIsFourGibibytesOrHalfTheMemory) {
  const std::uint64_t memory = static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) *
                               static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  // With 16 GiB of memory the limit is 4 GiB; with 6 GiB it is 3 GiB.
  EXPECT_EQ(DefaultInputLimit(), std::min(std::uint64_t{4} << 30, memory / 2));
}

TEST(TextFileLimitTest, SizesAndMessagesReadAsPeopleWriteThem) {
  // The expected unit is the largest that divides the size evenly: 1536 MiB is one and a half GiB
  // and so stays in MiB, and 1000 is no multiple of 1024 and so stays in bytes.
  EXPECT_EQ(DescribeSize(std::uint64_t{4} << 30), "4 GiB");
  EXPECT_EQ(DescribeSize(std::uint64_t{1536} << 20), "1536 MiB");
  EXPECT_EQ(DescribeSize(64 * 1024), "64 KiB");
  EXPECT_EQ(DescribeSize(1000), "1000 bytes");
  EXPECT_EQ(DescribeSize(1), "1 byte");
  EXPECT_EQ(LoadFailedMessage("big.txt", ReadFailure::TooLarge, std::uint64_t{1} << 20),
            "Could not load file big.txt: it holds more than 1 MiB, the input limit");
  // The limit of 5 is passed but must not appear, since it had no part in this failure.
  EXPECT_EQ(LoadFailedMessage("gone.txt", ReadFailure::Unreadable, 5), "Could not load file gone.txt");
}

// A mapped file gives the same text as a read one: UTF-8 as it is (a
// byte-order mark dropped), Windows-1252 turned into UTF-8; a change to the
// text changes the program's copy, never the file.
TEST_F(TextFileTest, AMappedFileGivesTheTextAReadOneGives) {
  std::string body;
  for (int i = 0; body.size() < 3 * 1024 * 1024; ++i) {
    body += "Title " + std::to_string(i) + " (views: 5)\nposter - 05/10/2004\n";
  }
  // Where the text still lies in the file it was mapped from: a converted
  // text and a small file, read into memory, lie nowhere.
  const struct {
    const char* name;
    std::string bytes;
    // The offset is 3 for the file whose three-byte mark is dropped: its text starts after the
    // mark, still inside the mapped file.
    std::optional<std::uint64_t> fileOffset;
  } cases[] = {
      {"utf8.txt", body + "Zo\xC3\xAB\n", 0},
      {"bom.txt", "\xEF\xBB\xBF" + body, 3},
      {"cp1252.txt", body + "Caf\xE9\n", std::nullopt},
      {"small.txt", "a small file, read whatever is asked\n", std::nullopt},
  };
  // Listing the folder opens a descriptor of its own, which is counted both before and after and
  // so cancels out.
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto openBefore = openFiles();
  for (const auto& c : cases) {
    const std::string path = PathOf(c.name);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened again.
    std::ofstream(path, std::ios::binary) << c.bytes;
    ReadResult read = ReadTextFile(path, DefaultInputLimit(), FileAccess::Read);
    ReadResult mapped = ReadTextFile(path, DefaultInputLimit(), FileAccess::Map);
    ASSERT_TRUE(read && mapped) << c.name;
    EXPECT_TRUE(mapped->View() == read->View()) << c.name;
    EXPECT_FALSE(read->FileSource()) << c.name;
    const std::optional<FileBytes> source = mapped->FileSource();
    ASSERT_EQ(source.has_value(), c.fileOffset.has_value()) << c.name;
    if (source) {
      EXPECT_EQ(source->offset, *c.fileOffset) << c.name;
      std::string fromFile(mapped->size(), '\0');
      // pread takes its own offset and leaves the descriptor's position alone. The bytes found
      // there must equal the decoded text.
      EXPECT_EQ(::pread(source->fd, fromFile.data(), fromFile.size(),
                        static_cast<off_t>(source->offset)),
                static_cast<ssize_t>(fromFile.size()))
          << c.name;
      EXPECT_TRUE(fromFile == mapped->View()) << c.name;
    }
    // After an edit the text no longer matches the file, so it must stop naming the file as its
    // source.
    mapped->Replace(0, 5, "Heading");
    EXPECT_FALSE(mapped->FileSource()) << c.name;
    mapped->Append("more\n");
    EXPECT_TRUE(mapped->View().starts_with("Heading")) << c.name;
    std::ifstream file(path, std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(onDisk == c.bytes) << c.name;
  }
  // The texts are gone, and with them the files they kept open.
  EXPECT_EQ(openFiles(), openBefore);
  // Past the limit a mapped file is refused as a read one is.
  EXPECT_EQ(ReadFileBytes(PathOf("utf8.txt"), 1024, FileAccess::Map).Failure(),
            ReadFailure::TooLarge);
}

}  // namespace
}  // namespace quorvex
