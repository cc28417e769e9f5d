/*
 * Exercises what a service library can reach through the host's context: settings, working days,
 * new ids, change notifications and update candidates. Notifications go into queues that the Take
 * functions empty, with a wake-up hook called for each one; candidates go into a register. Much of
 * this state belongs to the process, so tests restore the settings and the hook they change or
 * measure against a count taken beforehand. Several tests call in from many threads and join them
 * before reading the results.
 */
#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "core/framework/CleanupClient.h"
#include "db/framework/IdSequence.h"
#include "platform/broker/Connection.h"
#include "service/ChangeQueues.h"
#include "service/NullContextProvider.h"
#include "service/OribastContextProvider.h"
#include "service/OribastServiceContext.h"
#include "service/UpdateCandidateRegister.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Gives a reference for short calls; it relies on the provider having a context, which the first
// test checks.
OribastServiceContext& Context()
{
    return *GetOribastContextProvider()->GetContext();
}

TEST(ContextProviderTest, HostNamesAndContexts)
{
    EXPECT_STREQ(GetOribastContextProvider()->GetHostName(), "Oribast");
    EXPECT_NE(GetOribastContextProvider()->GetContext(), nullptr);
    NullContextProvider null;
    EXPECT_STREQ(null.GetHostName(), "NullHost");
    EXPECT_EQ(null.GetContext(), nullptr);
}

TEST(ServiceContextTest, SettingsAndColours)
{
    ProjectOptions& project = GetProjectOptions();
    int threshold = project.GetMatchingThreshold();
    COLORREF color = project.GetDefaultColor();
    project.SetMatchingThreshold(73);
    project.SetDefaultColor(RGB(1, 2, 3));
    EXPECT_EQ(Context().GetMatchingThreshold(), 73);
    // RGB puts red in the lowest byte, so RGB(1, 2, 3) is 0x030201.
    EXPECT_EQ(Context().GetDefaultColor(), 0x030201u);
    EXPECT_EQ(Context().GetBlackColor(), 0u);
    project.SetMatchingThreshold(threshold);
    project.SetDefaultColor(color);
}

TEST(ServiceContextTest, WorkingDaysFollowTheWeekProfile)
{
    Options& options = GetOptions();
    int hadWeekEnd = options.GetHasWeekEnd();
    int profile = options.GetWeekProfile();
    options.SetWeekProfile(0x60); // Saturday and Sunday off
    // Day numbers wrap in weeks of seven with day 0 a Monday, and bit n of the profile marks day n
    // as off: 0x60 sets bits 5 and 6. Day 12 is 12 - 7 = 5, a Saturday, and off. Negative days
    // wrap too: -1 counts as 6 and is off, -3 counts as 4 and is worked. Without a weekend the
    // profile is ignored, so days 5 and 6 are worked.
    struct Case {
        int hasWeekEnd;
        int day;
        int working;
    } cases[] = {
        {0, 5, 1}, {0, 6, 1},  {1, 0, 1},  {1, 4, 1},  {1, 5, 0},  {1, 6, 0},
        {1, 7, 1}, {1, 12, 0}, {1, 13, 0}, {1, -1, 0}, {1, -2, 0}, {1, -3, 1},
    };
    for (const Case& c : cases) {
        options.SetHasWeekEnd(c.hasWeekEnd);
        EXPECT_EQ(Context().IsWorkingDay(c.day) != 0, c.working != 0) << c.hasWeekEnd << " day " << c.day;
    }
    options.SetHasWeekEnd(hadWeekEnd);
    options.SetWeekProfile(profile);
}

TEST(ServiceContextTest, NextIdIsSharedWithTheSequenceAndNeverRepeats)
{
    // The sequence needs an open connection and its table before the first id is drawn, so the
    // test stops here if opening fails.
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
    if (!SequenceTableExists()) CreateSequenceTable();
    int first = Context().NextId();
    EXPECT_EQ(static_cast<int>(NextSequenceNumber()), first + 1);
    // One list per thread, so the threads share nothing but the id source and the lists need no
    // lock.
    std::vector<int> ids[4];
    std::vector<std::thread> threads;
    for (auto& list : ids)
        threads.emplace_back([&list] {
            for (int i = 0; i < 10; ++i)
                list.push_back(Context().NextId());
        });
    for (auto& thread : threads)
        thread.join();
    std::set<int> distinct;
    for (auto& list : ids)
        distinct.insert(list.begin(), list.end());
    // Four threads with ten ids each: a repeated id would shrink the set below 40. The smallest
    // must exceed first + 1, which the direct call to the sequence already used up.
    EXPECT_EQ(distinct.size(), 40u);
    EXPECT_GT(*distinct.begin(), first + 1);
    GetODBCConnection()->Close();
}

// The hook is a plain function without arguments, so its count has to live outside the test.
std::atomic<int> wakeUps{0};
void CountWakeUp()
{
    ++wakeUps;
}

TEST(ChangeQueueTest, EachNotificationFillsItsQueueInOrderAndWakesTheUserInterface)
{
    // The previous hook is kept and put back at the end, so later tests do not go on counting
    // here.
    ChangeWakeUp before = SetChangeWakeUp(&CountWakeUp);
    wakeUps = 0;
    Context().NotifyObjectChanged(3);
    Context().NotifyObjectChanged(0);
    Context().NotifyObjectChanged(4);
    Context().NotifyPlanProjectAdded(5);
    Context().NotifyTemplateProjectAdded(6);
    Context().NotifyResourceAdded(7);
    EXPECT_EQ(wakeUps.load(), 6);
    EXPECT_EQ(TakeAddedResourceId(), 7);
    EXPECT_EQ(TakeAddedTemplateProjectId(), 6);
    EXPECT_EQ(TakeAddedPlanProjectId(), 5);
    EXPECT_EQ(TakeChangedObjectId(), 3);
    // The pushed 0 takes up a place between 3 and 4. A loop that reads until 0 would stop here and
    // leave the 4 in the queue.
    EXPECT_EQ(TakeChangedObjectId(), 0) << "a pushed 0 reads as empty";
    EXPECT_EQ(TakeChangedObjectId(), 4);
    for (auto take :
         {TakeChangedObjectId, TakeAddedPlanProjectId, TakeAddedTemplateProjectId, TakeAddedResourceId})
        EXPECT_EQ(take(), 0);
    SetChangeWakeUp(before);
}

TEST(ChangeQueueTest, IdsFromManyThreadsKeepTheOrderOfEachThread)
{
    constexpr int Threads = 6, PerThread = 500;
    std::vector<std::thread> pushers;
    std::atomic<bool> done{false};
    std::vector<int> taken;
    std::thread taker([&] {
        for (;;) {
            // The flag is read before the queue is emptied. When it is already true, all pushes
            // have ended, so the following loop gets everything that is left. Read after the loop,
            // it could turn true together with ids pushed in between, and those would be lost.
            bool finished = done.load();
            int id;
            while ((id = TakeChangedObjectId()) != 0)
                taken.push_back(id);
            if (finished) break;
            std::this_thread::yield();
        }
    });
    for (int t = 1; t <= Threads; ++t)
        pushers.emplace_back([t] {
            for (int i = 1; i <= PerThread; ++i)
                Context().NotifyObjectChanged(t * 10000 + i);
        });
    for (auto& pusher : pushers)
        pusher.join();
    done = true;
    taker.join();
    ASSERT_EQ(taken.size(), static_cast<std::size_t>(Threads * PerThread));
    // Indexed by thread number from 1, so slot 0 stays unused. Each thread's positions must rise
    // by exactly one; the mixture between threads is free.
    int last[Threads + 1] = {};
    for (int id : taken) {
        EXPECT_EQ(id % 10000, last[id / 10000] + 1) << "out of order: " << id;
        last[id / 10000] = id % 10000;
    }
}

TEST(UpdateCandidateTest, RecordsAreCopiedAndDuplicatesKept)
{
    UpdateCandidateRegister& candidates = GetUpdateCandidateRegister();
    // Earlier tests may have left candidates behind, so the checks start at this offset.
    std::size_t before = candidates.Candidates().size();
    {
        std::string name = "Service", pid = "svc", version = "1.2";
        // The record merely points into the local strings. These are changed or destroyed before
        // the register is read, so the expected texts can come from copies alone.
        UpdateRecord record{name.c_str(), pid.c_str(), version.c_str(), Time(9000, 60)};
        Context().RegisterUpdateCandidate(&record);
        Context().RegisterUpdateCandidate(&record);
        name.assign("overwritten");
    }
    std::vector<UpdateCandidate> list = candidates.Candidates();
    ASSERT_EQ(list.size(), before + 2);
    for (std::size_t i = before; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Name(), "Service");
        EXPECT_EQ(list[i].ProductId(), "svc");
        EXPECT_EQ(list[i].Version(), "1.2");
        EXPECT_EQ(list[i].GetTime(), Time(9000, 60));
    }
}

TEST(UpdateCandidateTest, RegisterTakesCandidatesFromManyThreads)
{
    // A register of its own, so the total of 4 * 100 is exact whatever the shared one holds.
    UpdateCandidateRegister candidates;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&candidates] {
            for (int i = 0; i < 100; ++i)
                candidates.Add(UpdateCandidate("n", "p", std::to_string(i), Time(i, 0)));
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(candidates.Candidates().size(), 400u);
    candidates.Cleanup();
    EXPECT_TRUE(candidates.Candidates().empty());
}

TEST(UpdateCandidateTest, ShutdownCleanupEmptiesTheRegister)
{
    AddUpdateCandidate("Oribast", "wex", "2.1", Time(9638, 43200));
    // The register is emptied by the general cleanup run, without a direct call to its own
    // Cleanup.
    RunCleanup();
    EXPECT_TRUE(GetUpdateCandidateRegister().Candidates().empty());
}

} // namespace
