#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The settings the allocation reads live in a profile of a temporary folder for the whole run.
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
