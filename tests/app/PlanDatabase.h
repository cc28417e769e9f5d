#pragma once

#include "TempFolder.h"

#include "platform/win/dialogs/MessageBox.h"

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlanID;

// A fresh working database in a temporary data folder, empty catalogue lists and the program's
// services installed, for each test; no plan is open before or after.
class PlanDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement whose failure the test checks elsewhere.
    static void RunSql(const std::string& statement);
    // Every row of a SELECT of one text column.
    static std::vector<std::string> TextRows(const std::string& select);
    // Every row of every table, as text, table by table: the whole stored state.
    static std::vector<std::string> DatabaseContent();

    static Time Date(int year, int month, int day, int hour = 0)
    {
        Time t;
        return t.Set(year, month, day, hour, 0, 0);
    }

    ScopedUserFolders folders;
    // The texts of the message boxes shown, answered at once.
    std::vector<std::string> messages;

private:
    MessageBoxAnswerer previousAnswerer_;
};
