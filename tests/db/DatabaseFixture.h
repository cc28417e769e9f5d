#pragma once

#include "TempFolder.h"

#include "platform/broker/Connection.h"

#include <gtest/gtest.h>

// A fresh working database in a temporary data folder for each test.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1); }
    void TearDown() override { GetODBCConnection()->Close(); }

    ScopedUserFolders folders;
};

// Runs statements whose failures do not matter to the test.
void RunSql(const char* statement);
