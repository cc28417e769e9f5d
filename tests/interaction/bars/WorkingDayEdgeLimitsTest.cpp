#include "interaction/bars/WorkingDayEdgeLimits.h"
#include "../../core/ModelFixture.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace model_fixture;

namespace
{
// 2024-06-03 is a Monday.
Time June(int day)
{
    return Date(2024, 6, day);
}

// One project on the year plan's task row, whose task allows [from, to) of the plan.
struct EdgePlan {
    explicit EdgePlan(const Time& from = June(1), const Time& to = Date(2024, 7, 1))
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        year.task->GetStructurePeriods().clear();
        year.task->GetStructurePeriods()[from] = std::make_unique<Range<Time>>(from, to);
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
    }
    ~EdgePlan()
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
    }

    // An activity with one plan item per June day in [from, to).
    ProjectActivity<Time>* Activity(int from, int to)
    {
        auto* activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
        project->AddActivity(activity);
        for (int day = from; day < to; ++day)
            year.AddActivity(Period(June(day), June(day + 1)))->SetProjectActivity(activity);
        return activity;
    }
    void Link(ProjectActivity<Time>* lhs, ProjectActivity<Time>* rhs, int earliest, int latest)
    {
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, lhs, rhs, earliest, latest));
    }

    ScopedUserFolders folders;
    YearPlan year;
    Project<Time>* project = nullptr;
};

struct Limits {
    int earlier = -99;
    int later = -99;
};

Limits StartOf(ProjectActivity<Time>* activity, int countAllDays, int relations)
{
    Limits l;
    WorkingDayEdgeLimits<Time>(activity, countAllDays).StartEdgeLimits(l.earlier, l.later, relations);
    return l;
}

Limits EndOf(ProjectActivity<Time>* activity, int countAllDays, int relations)
{
    Limits l;
    WorkingDayEdgeLimits<Time>(activity, countAllDays).EndEdgeLimits(l.earlier, l.later, relations);
    return l;
}
} // namespace

// The task allows Sat 1 June to Mon 1 July; the activity is Wed 5 to Fri 7 June. The start may go
// back to the window's first working day, the end up to the end of its last one; inward both keep
// one day. Every walk stops at the window, also where it holds no working day.
TEST(WorkingDayEdgeLimits, WalksOverEveryWeekProfile)
{
    struct Case {
        const char* name;
        int hasWeekEnd, profile, countAllDays;
        int windowFrom, windowTo; // June days; 31 is 1 July
        int startEarlier, endLater;
    } cases[] = {
        {"weekends off in the settings", 0, 96, 0, 1, 31, 4, 23},
        {"no day off in the profile", 1, 0, 0, 1, 31, 4, 23},
        {"Saturday and Sunday off", 1, 96, 0, 1, 31, 2, 21},
        {"only Monday worked", 1, 0x7E, 0, 1, 31, 2, 17},
        {"only Sunday worked", 1, 0x3F, 0, 1, 31, 3, 23},
        // A week of only days off is refused where it is set: Monday stays worked.
        {"no working day asked for", 1, 0x7F, 0, 1, 31, 2, 17},
        {"calendar days with SHIFT", 1, 96, 1, 1, 31, 4, 23},
        // Tuesday 4 to Monday 10 June holds no Monday: the walks end at the window.
        {"window without a working day", 1, 0x7E, 0, 4, 10, -5, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgePlan p(June(c.windowFrom), c.windowTo == 31 ? Date(2024, 7, 1) : June(c.windowTo));
        GetOptions().SetHasWeekEnd(c.hasWeekEnd);
        GetOptions().SetWeekProfile(c.profile);
        EXPECT_NE(0x7F, GetOptions().GetWeekProfile() & 0x7F);
        auto* activity = p.Activity(5, 8);

        const Limits start = StartOf(activity, c.countAllDays, 1);
        EXPECT_EQ(c.startEarlier, start.earlier);
        EXPECT_EQ(2, start.later);
        const Limits end = EndOf(activity, c.countAllDays, 1);
        EXPECT_EQ(2, end.earlier);
        EXPECT_EQ(c.endLater, end.later);
    }
}

// Without a task period that holds the activity the plan period is the window, and the counts
// never exceed the plan's length.
TEST(WorkingDayEdgeLimits, PlanPeriodBoundsTheWindow)
{
    EdgePlan p(June(10), June(20)); // does not hold the activity
    auto* activity = p.Activity(5, 8);
    // 1 January 2024 is a Monday; 31 December is the plan's (excluded) end, a Tuesday.
    EXPECT_EQ(Day<Time>(June(5)).AsTime().DayNumber() - Day<Time>(Date(2024, 1, 1)).AsTime().DayNumber(),
              StartOf(activity, 0, 0).earlier);
    EXPECT_EQ(Day<Time>(Date(2024, 12, 31)).AsTime().DayNumber() - Day<Time>(June(8)).AsTime().DayNumber(),
              EndOf(activity, 0, 0).later);
    const int planDays = p.year.plan.GetPeriod().Days();
    EXPECT_LE(StartOf(activity, 1, 0).earlier, planDays);
}

// Materials on site hold the start where it is; the end is not limited by them.
TEST(WorkingDayEdgeLimits, MaterialsOnSiteHoldTheStart)
{
    EdgePlan p;
    auto* activity = p.Activity(5, 8);
    MaterialList materials;
    materials.push_back(std::make_unique<MaterialRecord>());
    materials.back()->state = 2;
    activity->MaterialStatusRef().Summarise(materials);
    EXPECT_EQ(0, StartOf(activity, 0, 0).earlier);
    EXPECT_EQ(21, EndOf(activity, 0, 0).later);
}

// A Wed-Fri 5..7 June, B Mon-Fri 10..14 June, tied A -> B with earliest -2, latest 0: they touch
// (no working day between), and B could start as early as Thu 6 June.
TEST(WorkingDayEdgeLimits, TouchingConstraintsAddTheirSlack)
{
    struct Case {
        const char* name;
        int bFrom; // B starts on this June day and ends on Friday 14
        bool cycle;
        int relations;
        Limits bStart, aEnd;
    } cases[] = {
        // B's start: A's own room (2 days) plus the slack before B (Thu 6 .. Mon 10, 4 days).
        // A's end: B keeps one day more from the window end (13) plus the slack after A (4).
        {"touching", 10, false, 1, {6, 4}, {2, 17}},
        {"relations ignored with TAB", 10, false, 0, {7, 4}, {2, 21}},
        // A Monday between them: nothing is pushed, only A's and B's windows limit.
        {"a working day apart", 11, false, 1, {2, 3}, {2, 13}},
        // B -> A as well: every link is followed once, so the query ends.
        {"constraint cycle", 10, true, 1, {6, 4}, {2, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EdgePlan p;
        auto* a = p.Activity(5, 8);
        auto* b = p.Activity(c.bFrom, 15);
        p.Link(a, b, -2, 0);
        if (c.cycle) p.Link(b, a, 100, 100);

        const Limits bStart = StartOf(b, 0, c.relations);
        EXPECT_EQ(c.bStart.earlier, bStart.earlier);
        EXPECT_EQ(c.bStart.later, bStart.later);
        const Limits aEnd = EndOf(a, 0, c.relations);
        EXPECT_EQ(c.aEnd.earlier, aEnd.earlier);
        EXPECT_EQ(c.aEnd.later, aEnd.later);
    }
}
