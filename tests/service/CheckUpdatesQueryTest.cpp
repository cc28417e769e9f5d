/*
 * Checks the update query built from the registered candidates: each candidate adds a numbered
 * pid, v and t parameter, counted from 0 in order of registration. The candidates live in a
 * register shared by the whole process, so the tests that fill it empty it before and after. The
 * time formatting is also checked alone, without the register.
 */
#include "FreePort.h"

#include "app/settings/Options.h"
#include "service/CheckUpdatesQuery.h"
#include "service/HTTPServer.h"
#include "service/UpdateCandidateRegister.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
Time At(int year, int month, int day, int hour, int minute, int second = 0)
{
    Time t;
    return t.Set(year, month, day, hour, minute, second);
}
} // namespace

TEST(CheckUpdatesQueryTest, ListsTheCandidatesInOrderOfRegistrationWithTheirIndexes)
{
    // A started server would load the service libraries, and the echo service would register a
    // candidate of its own.
    GetOptions().SetServerPort(FreePort());
    ASSERT_FALSE(HTTPServer::Exists());
    UpdateCandidateRegister& candidates = GetUpdateCandidateRegister();
    candidates.Cleanup();
    AddUpdateCandidate("Oribast", "wex", "2.1", At(2006, 5, 21, 12, 0));
    // Old text in the string must vanish: the query replaces it and is not appended.
    std::string query = "left over";
    EXPECT_EQ(GetCheckUpdatesQuery(query), "/checkupdates.php?pid0=wex&v0=2.1&t0=2006-05-21T12:00Z");

    // Seconds are cut, not rounded: 08:05:59 becomes 08:05Z. The identical second entry keeps an
    // index of its own.
    AddUpdateCandidate("Other", "abc", "1.0", At(2007, 2, 1, 8, 5, 59));
    AddUpdateCandidate("Other", "abc", "1.0", At(2007, 2, 1, 8, 5, 59));
    BuildCheckUpdatesQuery(query);
    EXPECT_EQ(query, "/checkupdates.php?pid0=wex&v0=2.1&t0=2006-05-21T12:00Z"
                     "&pid1=abc&v1=1.0&t1=2007-02-01T08:05Z&pid2=abc&v2=1.0&t2=2007-02-01T08:05Z");
    EXPECT_FALSE(HTTPServer::Exists()) << "the query starts no server";
    candidates.Cleanup();
}

// A library's texts cannot add parameters or end the query.
TEST(CheckUpdatesQueryTest, ProductIdsAndVersionsArePercentEncoded)
{
    UpdateCandidateRegister& candidates = GetUpdateCandidateRegister();
    candidates.Cleanup();
    AddUpdateCandidate("Odd", "a b&pid9=x#", "1.0~beta/2", At(2007, 2, 1, 8, 5));
    std::string query;
    BuildCheckUpdatesQuery(query);
    // The dot and the tilde pass unchanged, while the slash becomes %2F.
    EXPECT_EQ(query, "/checkupdates.php?pid0=a%20b%26pid9%3Dx%23&v0=1.0~beta%2F2&t0=2007-02-01T08:05Z");
    candidates.Cleanup();
}

TEST(CheckUpdatesQueryTest, AYearBelowOneThousandIsPaddedWithBlanks)
{
    EXPECT_EQ(FormatQueryTime(At(999, 12, 31, 23, 59)), " 999-12-31T23:59Z");
}
