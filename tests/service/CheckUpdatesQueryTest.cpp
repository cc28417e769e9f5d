#include "FreePort.h"

#include "app/settings/Options.h"
#include "service/CheckUpdatesQuery.h"
#include "service/HTTPServer.h"
#include "service/OribastContextProvider.h"
#include "service/ServerUse.h"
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
    // Starting the server loads the service libraries, which register candidates of their own:
    // hold it first, so that only this test's candidates are listed.
    GetOptions().SetServerPort(FreePort());
    const int held = AcquireServer(GetOribastContextProvider());
    // The server's thread may still be starting: whether it exists is what the hold decides.
    const int existed = HTTPServer::Exists();
    UpdateCandidateRegister& candidates = GetUpdateCandidateRegister();
    candidates.Cleanup();
    AddUpdateCandidate("Oribast", "wex", "2.1", At(2006, 5, 21, 12, 0));
    std::string query = "left over";
    EXPECT_EQ(GetCheckUpdatesQuery(query), "/checkupdates.php?pid0=wex&v0=2.1&t0=2006-05-21T12:00Z");

    AddUpdateCandidate("Other", "abc", "1.0", At(2007, 2, 1, 8, 5, 59));
    AddUpdateCandidate("Other", "abc", "1.0", At(2007, 2, 1, 8, 5, 59));
    BuildCheckUpdatesQuery(query);
    EXPECT_EQ(query, "/checkupdates.php?pid0=wex&v0=2.1&t0=2006-05-21T12:00Z"
                     "&pid1=abc&v1=1.0&t1=2007-02-01T08:05Z&pid2=abc&v2=1.0&t2=2007-02-01T08:05Z");
    EXPECT_EQ(HTTPServer::Exists(), existed) << "the query holds the server only while it is built";
    EXPECT_EQ(existed, held);
    candidates.Cleanup();
    if (held) ReleaseServer();
}

TEST(CheckUpdatesQueryTest, AYearBelowOneThousandIsPaddedWithBlanks)
{
    EXPECT_EQ(FormatQueryTime(At(999, 12, 31, 23, 59)), " 999-12-31T23:59Z");
}
