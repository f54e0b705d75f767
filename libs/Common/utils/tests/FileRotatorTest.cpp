/*
 * Checks a log writer that moves its file to numbered archives once a size limit is reached. Each
 * write() first looks at the size of the file on disk, rotates if that is at or above the limit,
 * and then writes the message whole, so a file can end up larger than the limit. Rotation turns
 * the current file into archive 0, raises the number of the older ones and drops the one beyond
 * the allowed count. The tests lay out files in a temporary folder, drive a FileRotator and read
 * the result back with plain streams, often while the rotator still has the file open.
 */
#include "Common/utils/FileRotator.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps NUL and carriage return bytes as they are. A missing file reads as an empty
// string, so tests that care about existence check it separately.
std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeWhole(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// The test framework builds a new fixture for each test, so each one begins with its own folder.
class FileRotatorTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return m_folder.file(name); }

  // Directory iteration has no defined order, so the names are sorted before they are compared.
  // Comparing the whole list also reveals files that should not be there.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay above m_dir, which is initialised from it; members are initialised in the order of
  // their declaration.
  const velmora::sys::testing::TemporaryFolder m_folder;
  const std::string m_dir = m_folder.path();
};

// The first two fields are the constructor arguments, the rest what the rotator must derive from
// them.
struct NameCase {
  std::string directory;
  std::string fileName;
  std::string expectedDirectory;
  std::string expectedBase;
  std::string expectedExtension;
  std::string expectedFilePath;
  std::string expectedArchive0;
  std::string expectedArchive12;
};

TEST(FileRotatorNames, FieldsAndArchivePaths) {
  // The name is split at its last dot, so "app.tar.gz" has the extension ".gz", and ".hidden" has
  // an empty base. A name with no dot gets ".log". A slash is added to the directory only if it is
  // not empty and lacks one. The archive number goes before the extension, without padding.
  const std::vector<NameCase> table = {
      {"logs", "applicationLog.log", "logs/", "applicationLog", ".log", "logs/applicationLog.log",
       "logs/applicationLog.0.log", "logs/applicationLog.12.log"},
      {"logs/", "applicationLog.log", "logs/", "applicationLog", ".log", "logs/applicationLog.log",
       "logs/applicationLog.0.log", "logs/applicationLog.12.log"},
      {"logs", "app", "logs/", "app", ".log", "logs/app.log", "logs/app.0.log", "logs/app.12.log"},
      {"logs", "app.tar.gz", "logs/", "app.tar", ".gz", "logs/app.tar.gz", "logs/app.tar.0.gz",
       "logs/app.tar.12.gz"},
      {"", "app.log", "", "app", ".log", "app.log", "app.0.log", "app.12.log"},
      {"/var/x", ".hidden", "/var/x/", "", ".hidden", "/var/x/.hidden", "/var/x/.0.hidden",
       "/var/x/.12.hidden"},
      {"d", "name.", "d/", "name", ".", "d/name.", "d/name.0.", "d/name.12."},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.directory + " | " + row.fileName);
    const FileRotator rotator(row.directory, row.fileName, 100, 3);
    EXPECT_EQ(rotator.directory(), row.expectedDirectory);
    EXPECT_EQ(rotator.baseName(), row.expectedBase);
    EXPECT_EQ(rotator.extension(), row.expectedExtension);
    EXPECT_EQ(rotator.fileName(), row.expectedBase + row.expectedExtension);
    EXPECT_EQ(rotator.filePath(), row.expectedFilePath);
    EXPECT_EQ(rotator.archiveFilePathWithCount(0), row.expectedArchive0);
    EXPECT_EQ(rotator.archiveFilePathWithCount(12), row.expectedArchive12);
    EXPECT_EQ(rotator.maxFileSize(), 100);
    EXPECT_EQ(rotator.maxFileCount(), 3);
    EXPECT_FALSE(rotator.isOpen());
  }
}

// The file is opened by the first write, not by the constructor.
TEST_F(FileRotatorTest, ConstructionTouchesNoFile) {
  { FileRotator rotator(m_dir, "app.log", 10, 2); }
  EXPECT_TRUE(listing().empty());
}

TEST_F(FileRotatorTest, FirstWriteCreatesFileAndWritesTextUnchanged) {
  FileRotator rotator(m_dir, "app.log", 1000, 2);
  rotator.write("no newline");
  // The length is given because a string built from the bare literal would end at its leading NUL.
  // The nine bytes and the ten of the first message make the 19 expected below.
  rotator.write(std::string("\0binary\r\n", 9));
  EXPECT_TRUE(rotator.isOpen());
  EXPECT_EQ(readWhole(path("app.log")), std::string("no newline\0binary\r\n", 19));
  EXPECT_EQ(rotator.currentFileSizeInBytes(), 19);
}

TEST_F(FileRotatorTest, NameWithoutDotGetsLogExtension) {
  FileRotator rotator(m_dir, "app", 1000, 2);
  rotator.write("x");
  EXPECT_EQ(listing(), std::vector<std::string>{"app.log"});
}

TEST_F(FileRotatorTest, EmptyDirectoryIsRelativeToWorkingDirectory) {
  const fs::path old = fs::current_path();
  fs::current_path(m_dir);
  {
    FileRotator rotator("", "rel.log", 1000, 2);
    rotator.write("here");
  }
  // Put back before the fixture goes, since the folder to be deleted is still the working
  // directory until then.
  fs::current_path(old);
  EXPECT_EQ(readWhole(path("rel.log")), "here");
}

TEST_F(FileRotatorTest, SizeQueries) {
  FileRotator rotator(m_dir, "app.log", 5, 2);
  // -1 stands for a missing file; being below the limit, it does not count as full.
  EXPECT_EQ(rotator.currentFileSizeInBytes(), -1);
  EXPECT_FALSE(rotator.maxFileSizeReached());
  EXPECT_FALSE(FileRotator::fileExists(path("app.log")));

  writeWhole(path("app.log"), "1234");
  EXPECT_EQ(rotator.currentFileSizeInBytes(), 4);
  EXPECT_FALSE(rotator.maxFileSizeReached());
  EXPECT_TRUE(FileRotator::fileExists(path("app.log")));

  writeWhole(path("app.log"), "12345");
  // Reaching the limit is enough: with a limit of 5, a file of 4 bytes is not full, one of 5 is.
  EXPECT_TRUE(rotator.maxFileSizeReached());
  writeWhole(path("app.log"), "123456");
  EXPECT_TRUE(rotator.maxFileSizeReached());
}

TEST_F(FileRotatorTest, ExistingSmallFileIsAppendedTo) {
  writeWhole(path("app.log"), "earlier run\n");
  FileRotator rotator(m_dir, "app.log", 1000, 2);
  rotator.write("new run\n");
  EXPECT_EQ(readWhole(path("app.log")), "earlier run\nnew run\n");
  EXPECT_EQ(listing(), std::vector<std::string>{"app.log"});
}

TEST_F(FileRotatorTest, ExistingFullFileIsRotatedBeforeFirstMessage) {
  writeWhole(path("app.log"), "0123456789");
  FileRotator rotator(m_dir, "app.log", 10, 2);
  // Ten bytes at a limit of ten count as full, so a file left by an earlier run is archived before
  // anything is added.
  rotator.write("new\n");
  EXPECT_EQ(readWhole(path("app.log")), "new\n");
  EXPECT_EQ(readWhole(path("app.0.log")), "0123456789");
}

TEST_F(FileRotatorTest, MessageLargerThanLimitIsWrittenWholeAndNextRotates) {
  FileRotator rotator(m_dir, "app.log", 4, 2);
  // No file exists when the size is tested, so all 37 bytes go into one file despite the limit of
  // 4. Messages are not split, and the excess only shows at the next write.
  rotator.write("a message much larger than four bytes");
  EXPECT_EQ(readWhole(path("app.log")), "a message much larger than four bytes");
  EXPECT_FALSE(fs::exists(path("app.0.log")));
  rotator.write("next");
  EXPECT_EQ(readWhole(path("app.log")), "next");
  EXPECT_EQ(readWhole(path("app.0.log")), "a message much larger than four bytes");
}

TEST_F(FileRotatorTest, SizeTestedBeforeEveryWrite) {
  FileRotator rotator(m_dir, "app.log", 10, 5);
  for (int i = 0; i < 6; ++i) {
    rotator.write("1234");  // 4 bytes: three fit below the limit (12 >= 10 after the third)
  }
  // The sizes found before the first three writes are none, 4 and 8, all below 10. The fourth
  // write finds 12 and rotates, and the last three fill the new file in the same way.
  EXPECT_EQ(readWhole(path("app.log")), "123412341234");
  EXPECT_EQ(readWhole(path("app.0.log")), "123412341234");
  EXPECT_EQ(listing(), (std::vector<std::string>{"app.0.log", "app.log"}));
}

TEST_F(FileRotatorTest, RotationWithCountThreeShiftsArchives) {
  writeWhole(path("app.log"), "current");
  writeWhole(path("app.0.log"), "zero");
  writeWhole(path("app.1.log"), "one");
  writeWhole(path("app.2.log"), "two");
  FileRotator rotator(m_dir, "app.log", 1000, 3);
  // A direct call rotates whatever the size, here 7 bytes at a limit of 1000. The old app.2.log is
  // dropped, and no new app.log appears until something is written.
  rotator.rotateLogFiles();
  EXPECT_EQ(listing(), (std::vector<std::string>{"app.0.log", "app.1.log", "app.2.log"}));
  EXPECT_EQ(readWhole(path("app.0.log")), "current");
  EXPECT_EQ(readWhole(path("app.1.log")), "zero");
  EXPECT_EQ(readWhole(path("app.2.log")), "one");
}

TEST_F(FileRotatorTest, RotationThroughWritesWithCountThree) {
  writeWhole(path("app.log"), "current!!");
  writeWhole(path("app.0.log"), "zero");
  writeWhole(path("app.1.log"), "one");
  writeWhole(path("app.2.log"), "two");
  FileRotator rotator(m_dir, "app.log", 9, 3);
  // The nine bytes of "current!!" equal the limit, so this one write shifts the archives and then
  // starts a new file.
  rotator.write("fresh");
  EXPECT_EQ(readWhole(path("app.log")), "fresh");
  EXPECT_EQ(readWhole(path("app.0.log")), "current!!");
  EXPECT_EQ(readWhole(path("app.1.log")), "zero");
  EXPECT_EQ(readWhole(path("app.2.log")), "one");
  // The count limits the archives only; the current file comes on top of the three.
  EXPECT_EQ(listing().size(), 4u);
}

TEST_F(FileRotatorTest, CountOneKeepsOneArchiveReplacedAtEveryRotation) {
  FileRotator rotator(m_dir, "app.log", 3, 1);
  rotator.write("aaa");
  // Each message fills the file to its limit of 3, so each later write rotates. The third one
  // replaces the archived "aaa" with "bbb".
  rotator.write("bbb");
  rotator.write("ccc");
  EXPECT_EQ(listing(), (std::vector<std::string>{"app.0.log", "app.log"}));
  EXPECT_EQ(readWhole(path("app.log")), "ccc");
  EXPECT_EQ(readWhole(path("app.0.log")), "bbb");
}

TEST_F(FileRotatorTest, ArchiveGapsAreHandled) {
  writeWhole(path("app.log"), "cur");
  writeWhole(path("app.1.log"), "one");
  FileRotator rotator(m_dir, "app.log", 1000, 3);
  rotator.rotateLogFiles();
  // Each archive moves up by one number whether or not its neighbour exists, so the gap moves
  // along: it was at 0 and is now at 1.
  EXPECT_EQ(listing(), (std::vector<std::string>{"app.0.log", "app.2.log"}));
  EXPECT_EQ(readWhole(path("app.0.log")), "cur");
  EXPECT_EQ(readWhole(path("app.2.log")), "one");
}

TEST_F(FileRotatorTest, MissingFolderDropsSilentlyAndRetriesLater) {
  const std::string sub = path("later");
  FileRotator rotator(sub, "app.log", 1000, 2);
  // The rotator does not create the folder, and the text is dropped, not kept for later: the file
  // below holds only the second message.
  rotator.write("lost\n");
  EXPECT_FALSE(rotator.isOpen());
  EXPECT_FALSE(fs::exists(sub));

  fs::create_directory(sub);
  rotator.write("kept\n");
  EXPECT_TRUE(rotator.isOpen());
  EXPECT_EQ(readWhole(sub + "/app.log"), "kept\n");
}

TEST_F(FileRotatorTest, UnusableFolderUnderRegularFileDropsSilently) {
  writeWhole(path("afile"), "x");
  // A path below a regular file cannot be opened, so each write fails here, and the caller must
  // not notice.
  FileRotator rotator(path("afile/sub"), "app.log", 1000, 2);
  EXPECT_NO_THROW(rotator.write("lost\n"));
  EXPECT_NO_THROW(rotator.write("lost again\n"));
  EXPECT_FALSE(rotator.isOpen());
  EXPECT_EQ(readWhole(path("afile")), "x");
}

TEST_F(FileRotatorTest, FileDeletedWhileOpenKeepsWritingWithoutRotation) {
  FileRotator rotator(m_dir, "app.log", 5, 2);
  rotator.write("abc");
  fs::remove(path("app.log"));
  // The size is looked up by path, so it is -1 although the removed file is still open and holds
  // data.
  EXPECT_EQ(rotator.currentFileSizeInBytes(), -1);
  rotator.write("0123456789");
  // By now 13 bytes have gone into the open file, well over the limit of 5, but the missing path
  // gives no size that could start a rotation. The rotator does not make the file anew either.
  rotator.write("more");
  EXPECT_TRUE(rotator.isOpen());
  EXPECT_TRUE(listing().empty());  // wrote to the nameless file, never rotated
}

TEST_F(FileRotatorTest, DestructionClosesAndFlushes) {
  {
    FileRotator rotator(m_dir, "app.log", 1000, 2);
    rotator.write("line\n");
  }
  EXPECT_EQ(readWhole(path("app.log")), "line\n");
  // A new writer continues the file.
  FileRotator again(m_dir, "app.log", 1000, 2);
  again.write("line2\n");
  // The second rotator is still open here, so the text must reach the file with the write itself
  // and not only at destruction.
  EXPECT_EQ(readWhole(path("app.log")), "line\nline2\n");
}

TEST_F(FileRotatorTest, SizeIsExactAcrossExternalChanges) {
  // The rotator writes 2 bytes itself and another writer adds 10. A rotator that counted only its
  // own output would see 2 and append to a file of 12.
  FileRotator rotator(m_dir, "app.log", 10, 2);
  rotator.write("ab");
  {
    std::ofstream other(path("app.log"), std::ios::app);
    other << "0123456789";  // another process appends
  }
  rotator.write("cd");  // the limit is reached by the external lines: rotate first
  EXPECT_EQ(readWhole(path("app.log")), "cd");
  EXPECT_EQ(readWhole(path("app.0.log")), "ab0123456789");
}

// Two processes (a second instance of the application) may find the file
// missing and both make it: neither may cut what the other wrote.
TEST_F(FileRotatorTest, WritersThatMakeTheFileTogetherKeepEachOthersLines) {
  const std::string file = path("app.log");
  // Whether the two threads collide depends on timing, so the attempt is repeated many times.
  for (int round = 0; round < 400; ++round) {
    fs::remove(file);
    // Both threads spin until the other has arrived, so that their first writes, which make the
    // file, come as close together as possible.
    std::atomic<int> ready{0};
    auto writer = [&](const std::string& line) {
      // Each thread has its own rotator, as two processes would, so nothing inside one object can
      // keep them apart. The limit of 1 MiB keeps rotation out of the test.
      FileRotator rotator(m_dir, "app.log", 1 << 20, 2);
      ++ready;
      while (ready.load() < 2) {
      }
      rotator.write(line);
    };
    std::thread first(writer, "first\n");
    std::thread second(writer, "second\n");
    first.join();
    second.join();
    const std::string text = readWhole(file);
    // Either line may come first, so only the length is compared: 6 + 7 = 13 bytes. Truncating the
    // file or writing over the other's line would leave fewer.
    ASSERT_EQ(text.size(), std::string("first\nsecond\n").size()) << "round " << round << ": " << text;
  }
}

TEST_F(FileRotatorTest, FilesItMakesAreTheOwnersAlone) {
  // With this mask a file made with the usual mode 0666 would end up as 0644, so the 0600 below
  // has to come from the rotator. The mask belongs to the whole process and is restored before the
  // assertions, which may leave the test early.
  const mode_t umask = ::umask(022);
  {
    FileRotator rotator(m_dir, "app.log", 10, 2);
    // Ten bytes reach the limit, so the next write rotates and both the archive and a newly made
    // file can be checked.
    rotator.write("0123456789");
    rotator.write("after rotation");
  }
  ::umask(umask);
  for (const char* name : {"app.log", "app.0.log"}) {
    SCOPED_TRACE(name);
    struct stat status {};
    ASSERT_EQ(::stat(path(name).c_str(), &status), 0);
    // The mask removes the file type bits, which st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
  }
}

}  // namespace
