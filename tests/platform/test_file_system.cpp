/*
 * Checks the file-system helpers against a fresh temporary folder in each test. FileType reports 0
 * for nothing, 1 for a file and 2 for a folder, accepting a trailing slash or a backslash
 * separator. Listings come back in plain character order and close to null. CreateDir creates
 * parents only when asked. CopyFile reads from disk or from incbin:: embedded entries and never
 * creates missing folders. DeleteFile treats an absent file as success and leaves folders alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "platform/dir_listing.h"
#include "platform/embedded_files.h"
#include "platform/file_system.h"
#include "support/scoped_mount.h"
#include "support/temp_folder.h"

TEST(FileSystem, FileTypeTellsNothingFileAndFolder) {
  TempFolder folder;
  folder.Write("Tracks/a.trk", "x");
  EXPECT_EQ(FileType(folder / "Tracks/a.trk"), 1);
  EXPECT_EQ(FileType(folder / "Tracks"), 2);
  EXPECT_EQ(FileType(folder / "Tracks/"), 2);
  EXPECT_EQ(FileType(folder.path() + "Tracks\\a.trk"), 1);
  EXPECT_EQ(FileType(folder / "Tracks/b.trk"), 0);
  EXPECT_EQ(FileType(""), 0);
}

TEST(FileSystem, ListingComesInAscendingNameOrder) {
  TempFolder folder;
  for (const char* name : {"Track_2.png", "Track_10.png", "PatTrack_1.png", "Track_1.png", "b", "A"}) {
    folder.Write(std::string("Tiles/") + name, "");
  }
  DirListingPtr listing = ReadDir(folder / "Tiles");
  ASSERT_TRUE(listing);
  std::vector<std::string> names;
  for (std::string name = NextFile(listing.get()); !name.empty(); name = NextFile(listing.get())) {
    names.push_back(name);
  }
  // Uppercase sorts before lowercase, and "Track_10" before "Track_2": plain character order, not
  // numeric.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "PatTrack_1.png", "Track_1.png", "Track_10.png", "Track_2.png", "b"}));
  EXPECT_EQ(NextFile(listing.get()), "");
  CloseDir(listing);
  // CloseDir resets the caller's pointer.
  EXPECT_FALSE(listing);
}

TEST(FileSystem, ListingAMissingFolderGivesNone) {
  TempFolder folder;
  EXPECT_FALSE(ReadDir(folder / "absent"));
  EXPECT_EQ(NextFile(nullptr), "");
}

TEST(FileSystem, CreateDirWithAndWithoutParents) {
  TempFolder folder;
  // Without parents the deep path fails and creates nothing, not even "a".
  EXPECT_EQ(CreateDir(folder / "a/b/c"), 0);
  EXPECT_EQ(FileType(folder / "a"), 0);
  EXPECT_EQ(CreateDir(folder / "a/b/c/", true), 1);
  EXPECT_EQ(FileType(folder / "a/b/c"), 2);
  EXPECT_EQ(CreateDir(folder / "a/b"), 1);  // existing: no error
}

TEST(FileSystem, CopyFileFromAnEmbeddedEntry) {
  static const unsigned char bytes[] = "database bytes";
  RegisterEmbeddedFile("Test/Copy/QX.db", bytes, sizeof bytes - 1);
  TempFolder folder;
  EXPECT_EQ(CopyFile("incbin::Test/Copy/QX.db", folder / "QX.db"), 1);
  EXPECT_EQ(folder.Read("QX.db"), "database bytes");
}

TEST(FileSystem, CopyFileOfManyBlocksIsExact) {
  TempFolder folder;
  std::string big;
  // i*7 wrapped to char cycles through every byte value over 10000 bytes, so the copy must pass
  // across many buffer blocks unchanged.
  for (int i = 0; i < 10000; ++i) big += static_cast<char>(i * 7);
  folder.Write("big.bin", big);
  EXPECT_EQ(CopyFile(folder / "big.bin", folder / "copy.bin"), 1);
  EXPECT_EQ(folder.Read("copy.bin"), big);
}

TEST(FileSystem, CopyFileIntoAMissingFolderCreatesNothing) {
  static const unsigned char bytes[] = "track";
  RegisterEmbeddedFile("Test/Copy/Test_Track.trk", bytes, 5);
  TempFolder folder;
  // A copy into a missing folder fails and does not create the folder, and a missing embedded
  // source also writes nothing.
  EXPECT_EQ(CopyFile("incbin::Test/Copy/Test_Track.trk", folder / "Tracks/Test_Track.trk"), 0);
  EXPECT_EQ(FileType(folder / "Tracks"), 0);
  EXPECT_EQ(CopyFile("incbin::Test/Copy/none.trk", folder / "none.trk"), 0);
  EXPECT_EQ(FileType(folder / "none.trk"), 0);
}

TEST(FileSystem, DeleteFileReportsWhetherTheFileIsGone) {
  TempFolder folder;
  folder.Write("old.trk", "x");
  EXPECT_EQ(DeleteFile(folder / "old.trk"), 1);
  EXPECT_EQ(FileType(folder / "old.trk"), 0);
  // A file that never existed counts as gone. A folder gets 1 too but stays where it is.
  EXPECT_EQ(DeleteFile(folder / "never.trk"), 1);
  CreateDir(folder / "folder");
  EXPECT_EQ(DeleteFile(folder / "folder"), 1);
  EXPECT_EQ(FileType(folder / "folder"), 2);  // folders are not files: left alone
}

TEST(FileSystem, WritingIntoAReadOnlyFolderFailsCleanly) {
  TempFolder folder;
  CreateDir(folder / "locked");
  std::optional<ScopedMount> readOnly;
  // The test is skipped, with the reason given, when the folder cannot be made read-only here.
  if (const std::string why = MakeFolderReadOnly(folder / "locked", readOnly); !why.empty()) GTEST_SKIP() << why;
  folder.Write("source.txt", "x");
  EXPECT_EQ(CopyFile(folder / "source.txt", folder / "locked/copy.txt"), 0);
}
