/*
 * Checks how WriteProfileString replaces the profile file on disk: what it does when the old
 * content cannot be read, and which temporary file it uses. ScopedUserFolders is set up before the
 * profile's path is asked for, and the results are read from the file itself.
 */
#include "TempFolder.h"

#include "platform/win/base/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{

std::string Content(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProfileFileTest, AFileThatExistsButCannotBeReadIsNeverRewritten)
{
    // Root can read a file whatever its permission bits say, so the failure could not be provoked.
    if (geteuid() == 0) GTEST_SKIP() << "every file is readable for root";
    ScopedUserFolders folders;
    ASSERT_TRUE(WriteProfileString("Window", "Width", "640"));
    const std::string path = ProfileFilePath();
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Taking the unreadable file for an empty one would lose Width, so the write has to fail and
    // leave it alone.
    EXPECT_FALSE(WriteProfileString("Window", "Height", "480"));
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Content(path), "[Window]\nWidth=640\n");
}

TEST(ProfileFileTest, TheTemporaryFileHasANameOfItsOwnAndIsGoneAfterwards)
{
    ScopedUserFolders folders;
    const std::filesystem::path path = ProfileFilePath();
    std::filesystem::create_directories(path.parent_path());
    // What a fixed temporary name would meet: another writer's file of that name.
    std::filesystem::create_directory(path.string() + ".new");
    // A directory cannot be opened for writing as a file, so a writer that relied on the name
    // ending in ".new" would fail here.
    ASSERT_TRUE(WriteProfileString("Window", "Width", "640"));
    EXPECT_TRUE(WriteProfileString("Window", "Height", "480"));
    EXPECT_EQ(GetProfileString("window", "WIDTH", ""), "640");
    EXPECT_EQ(Content(path), "[Window]\nWidth=640\nHeight=480\n");
    // The directory made above is left out of the count, so the profile itself gives 1 and a
    // leftover temporary file would give 2.
    unsigned files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        files += entry.path().filename() != "oribast.ini.new" ? 1 : 0;
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

} // namespace
