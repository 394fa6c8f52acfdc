// File services: the host's folders, paths, existence, deleting, and the
// plug-in list that gives a plug-in's own file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "HostFixture.h"
#include "application/IPlugInList.h"
#include "application/ISession.h"
#include "files/AFile.h"
#include "files/FileUtils.h"
#include "files/InputFile.h"
#include "object/InterfacePtr.h"
#include "streams/StreamUtil.h"

namespace fs = std::filesystem;

namespace {
// Adds nothing to the host fixture. The tests take the recovery, application data and temporary
// folders from it, call the file services on them, and compare the results with the paths in
// fOptions and with what is on disk.
class FileServicesTest : public twtest::HostFixture {};
}  // namespace

TEST_F(FileServicesTest, HostFoldersAndPaths) {
    IDFile recovery;
    ASSERT_TRUE(FileUtils::GetRecoveryFolder(recovery, PMString("scratch")));
    EXPECT_EQ(recovery.GetPath(), fOptions.fRecoveryFolder + "/scratch");
    EXPECT_FALSE(FileUtils::DoesFileExist(recovery)) << "the sub-folder is only named";
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(recovery), kSuccess);
    EXPECT_TRUE(FileUtils::DoesFileExist(recovery));
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(recovery), kSuccess) << "an existing folder is fine";

    IDFile appData;
    ASSERT_TRUE(FileUtils::GetAppDataFolder(&appData, kNullString));
    EXPECT_EQ(appData.GetPath(), fOptions.fAppDataFolder);

    IDFile f = recovery;
    // Changes f in place. f is a copy, so recovery keeps its path and can be compared with the
    // parent further down.
    FileUtils::AppendPath(f, PMString("Tagwise"));
    EXPECT_EQ(FileUtils::IDFileToPMString(f).GetUTF8String(), fOptions.fRecoveryFolder + "/scratch/Tagwise");
    IDFile parent;
    ASSERT_TRUE(FileUtils::GetParentDirectory(f, parent));
    EXPECT_EQ(parent, recovery);
    // A bare name has no folder part, so there is no parent to give.
    EXPECT_FALSE(FileUtils::GetParentDirectory(IDFile("name"), parent));
    EXPECT_FALSE(FileUtils::DoesFileExist(IDFile())) << "the empty path exists nowhere";
    EXPECT_EQ(FileUtils::PMStringToIDFile(PMString("/a/b")).GetPath(), "/a/b");

    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next check.
    std::ofstream(f.GetPath()) << "x";
    EXPECT_TRUE(FileUtils::DoesFileExist(f));
    EXPECT_EQ(AFile::Delete(f), kSuccess);
    EXPECT_FALSE(FileUtils::DoesFileExist(f));
    // The file is already gone, and deleting something absent counts as a failure rather than as
    // done.
    EXPECT_EQ(AFile::Delete(f), kFailure);
    EXPECT_EQ(AFile::Delete(recovery), kFailure) << "folders are not deleted";
}

TEST_F(FileServicesTest, FoldersAreMadeWithTheirParentsOnlyWhenAsked) {
    const std::string base = fOptions.fRecoveryFolder;
    IDFile deep(base + "/a/b/c");
    // Without the second argument only the last folder of a path may be made. The next check makes
    // sure that the failed call left no part of the path behind.
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(deep), kFailure) << "its parent is missing";
    EXPECT_FALSE(fs::exists(base + "/a"));
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(deep, kTrue), kSuccess);
    EXPECT_TRUE(fs::is_directory(deep.GetPath()));
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(IDFile(base + "/a/b/d"), kFalse), kSuccess) << "the parent is there now";

    std::ofstream(base + "/file") << "x";
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(IDFile(base + "/file"), kTrue), kFailure) << "a file is not a folder";
    // Here the missing parent cannot be made at all, since a regular file stands in its place, so
    // asking for parents does not help.
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(IDFile(base + "/file/sub"), kTrue), kFailure);
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(IDFile()), kFailure);
}

TEST_F(FileServicesTest, NoRecoveryFolderOnDisk) {
    fs::remove_all(fOptions.fRecoveryFolder);
    // Given a recognisable path beforehand, to show that a failed call leaves the caller's file as
    // it was.
    IDFile untouched("keep");
    EXPECT_FALSE(FileUtils::GetRecoveryFolder(untouched, PMString("tarnwick")));
    EXPECT_EQ(untouched.GetPath(), "keep");
}

TEST_F(FileServicesTest, ThePlugInListGivesThePlugInsImage) {
    InterfacePtr<IPlugInList> list(gSession, IID_IPLUGINLIST);
    ASSERT_TRUE(list);
    IDFile image;
    ASSERT_TRUE(list->GetPathName(0x5E2A0, &image));
    // Compares just the file name and the folder it lies in, so the test does not depend on where
    // the rest of the path leads.
    EXPECT_EQ(fs::path(image.GetPath()).filename(), "Tagwise");
    EXPECT_EQ(fs::path(image.GetPath()).parent_path().filename(), "A");
    EXPECT_TRUE(fs::exists(fs::path(image.GetPath()).parent_path() / "Tagwise.prf")) << "the defaults file ships beside it";
    EXPECT_FALSE(list->GetPathName(0x12345, &image));
}

// A file read stream (a plug-in's preferences file) takes only a regular file
// within its limit, and neither waits on a FIFO nor reads an oversized file.
TEST_F(FileServicesTest, AFileReadStreamTakesOnlyARegularFileWithinItsLimit) {
    const fs::path folder(fTemp);
    const fs::path fifo = folder / "fifo", dir = folder / "dir", big = folder / "big", small = folder / "small";
    // Opening a FIFO for reading normally blocks until a writer appears. No writer ever comes
    // here, so a stream that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir);
    std::ofstream(small) << "bytes";
    // Braces are needed: with parentheses the statement would declare a new variable called big
    // instead of creating the file.
    std::ofstream{big};
    // One byte over the limit, the smallest size that must be refused. Growing the file this way
    // writes no data, so the test stays quick whatever the limit is.
    fs::resize_file(big, host::kStreamInput.fMaxBytes + 1);  // sparse
    for (const fs::path& refused : {fifo, dir, big}) {
        SCOPED_TRACE(refused.string());
        InterfacePtr<IPMStream> s(StreamUtil::CreateFileStreamRead(FileUtils::PMStringToIDFile(PMString(refused.c_str()))));
        EXPECT_EQ(s.get(), nullptr);
    }
    InterfacePtr<IPMStream> s(StreamUtil::CreateFileStreamRead(FileUtils::PMStringToIDFile(PMString(small.c_str()))));
    ASSERT_NE(s.get(), nullptr);
    // The whole of "bytes" is still unread, so opening the stream consumed nothing.
    EXPECT_EQ(s->BytesLeft(), 5u);
}
