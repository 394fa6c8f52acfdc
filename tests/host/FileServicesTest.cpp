// File services: the host's folders, paths, existence, deleting, and the
// plug-in list that gives a plug-in's own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HostFixture.h"
#include "application/IPlugInList.h"
#include "application/ISession.h"
#include "files/AFile.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"

namespace fs = std::filesystem;

namespace {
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
    FileUtils::AppendPath(f, PMString("Tagwise"));
    EXPECT_EQ(FileUtils::IDFileToPMString(f).GetUTF8String(), fOptions.fRecoveryFolder + "/scratch/Tagwise");
    IDFile parent;
    ASSERT_TRUE(FileUtils::GetParentDirectory(f, parent));
    EXPECT_EQ(parent, recovery);
    EXPECT_FALSE(FileUtils::GetParentDirectory(IDFile("name"), parent));
    EXPECT_FALSE(FileUtils::DoesFileExist(IDFile())) << "the empty path exists nowhere";
    EXPECT_EQ(FileUtils::PMStringToIDFile(PMString("/a/b")).GetPath(), "/a/b");

    std::ofstream(f.GetPath()) << "x";
    EXPECT_TRUE(FileUtils::DoesFileExist(f));
    EXPECT_EQ(AFile::Delete(f), kSuccess);
    EXPECT_FALSE(FileUtils::DoesFileExist(f));
    EXPECT_EQ(AFile::Delete(f), kFailure);
    EXPECT_EQ(AFile::Delete(recovery), kFailure) << "folders are not deleted";
}

TEST_F(FileServicesTest, NoRecoveryFolderOnDisk) {
    fs::remove_all(fOptions.fRecoveryFolder);
    IDFile untouched("keep");
    EXPECT_FALSE(FileUtils::GetRecoveryFolder(untouched, PMString("tarnwick")));
    EXPECT_EQ(untouched.GetPath(), "keep");
}

TEST_F(FileServicesTest, ThePlugInListGivesThePlugInsImage) {
    InterfacePtr<IPlugInList> list(gSession, IID_IPLUGINLIST);
    ASSERT_TRUE(list);
    IDFile image;
    ASSERT_TRUE(list->GetPathName(0x5E2A0, &image));
    EXPECT_EQ(fs::path(image.GetPath()).filename(), "Tagwise");
    EXPECT_EQ(fs::path(image.GetPath()).parent_path().filename(), "A");
    EXPECT_TRUE(fs::exists(fs::path(image.GetPath()).parent_path() / "Tagwise.prf")) << "the defaults file ships beside it";
    EXPECT_FALSE(list->GetPathName(0x12345, &image));
}
