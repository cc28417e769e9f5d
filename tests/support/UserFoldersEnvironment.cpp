#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The settings and the database of the whole run live in a temporary folder.
class UserFoldersEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { folders_ = std::make_unique<ScopedUserFolders>(); }
    void TearDown() override { folders_.reset(); }

private:
    std::unique_ptr<ScopedUserFolders> folders_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UserFoldersEnvironment);
} // namespace
