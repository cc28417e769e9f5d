/*
 * Checks how the open plan is loaded, rolled, extended, saved and closed, then template plans, the
 * cached plan rows and progress events. Loading, saving and generating work hours go through the
 * global PlanServiceHooks, where the tests put lambdas that count calls or fill the plan. EventLog
 * subscribes when it is built and lists the events by name, so their order can be compared. The
 * open plan and the hooks are shared by the whole process, so ActualPlanTest resets the hooks
 * before each of its tests and both afterwards. An open plan points into the PlanID it was opened
 * with, so that record has to outlive it.
 */
#include "../ModelFixture.h"

#include "core/catalogues/WorkHourProfile.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/DBAddPlanProjectEvent.h"
#include "core/events/DefaultWorkHourProfileEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/ProgressChangedEvent.h"
#include "core/events/ReportChangedEvent.h"
#include "core/events/ResourceAttributesChangedEvent.h"
#include "core/events/ResourceSituationChangedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/events/VacanciesChangedEvent.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/ProgressEventManager.h"
#include "core/projects/ProgressFactory.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProgressManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// Records the plan events in the order they arrive.
class EventLog : public EventSubscriber
{
public:
    EventLog()
    {
        AddEntry(new TypedOnEventEntry<EventLog, OpenPlanEvent>(this, &EventLog::OnOpen));
        AddEntry(new TypedOnEventEntry<EventLog, ClosePlanEvent>(this, &EventLog::OnClose));
        AddEntry(new TypedOnEventEntry<EventLog, CreateProjectEvent>(this, &EventLog::OnCreate));
        AddEntry(
            new TypedOnEventEntry<EventLog, ResourceAttributesChangedEvent>(this, &EventLog::OnAttributes));
        AddEntry(
            new TypedOnEventEntry<EventLog, ResourceSituationChangedEvent>(this, &EventLog::OnSituation));
        AddEntry(new TypedOnEventEntry<EventLog, ProgressChangedEvent>(this, &EventLog::OnProgress));
    }
    void OnOpen(OpenPlanEvent*) { names.push_back("open"); }
    void OnClose(ClosePlanEvent*) { names.push_back("close"); }
    void OnCreate(CreateProjectEvent* e)
    {
        // The id is part of the line, so a test can tell which project was announced; attribute
        // events do the same with the resource.
        names.push_back("create " + std::to_string(e->GetProject()->GetId()));
    }
    void OnAttributes(ResourceAttributesChangedEvent* e)
    {
        names.push_back("attributes " + std::to_string(e->GetResource()->GetId()));
    }
    void OnSituation(ResourceSituationChangedEvent*) { names.push_back("situation"); }
    void OnProgress(ProgressChangedEvent*) { names.push_back("progress"); }

    std::vector<std::string> names;
};

// Every test starts with no plan open and no hooks, and leaves it so.
class ActualPlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetPlanServiceHooks() = PlanServiceHooks();
        row.id = 3;
        // A Wednesday to the next Wednesday, so the period is seven days long but does not start
        // on a Monday.
        row.period = Period(Date(2024, 1, 3), Date(2024, 1, 10));
    }
    void TearDown() override
    {
        // Closed while the fixture's row still exists, because the plan points at it.
        GetActualPlanPtr().Close();
        // The lambdas refer to locals of the finished test, so none of them may stay installed.
        GetPlanServiceHooks() = PlanServiceHooks();
    }

    PlanID row;
    EventLog log;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(ActualPlanTest, OpenLoadsAnnouncesAndCloseDestroysOnce)
{
    EXPECT_TRUE(IsNoPlanOpen());
    EXPECT_FALSE(IsPlanModified());
    // Closing with no plan open is allowed and announces nothing.
    ClosePlan();
    EXPECT_TRUE(log.names.empty());

    ActualPlan* seenDuringLoad = nullptr;
    GetPlanServiceHooks().loadPlan = [&](ActualPlan& plan) {
        // The plan is already the current one while its content is being loaded, so a loader may
        // reach it through GetActualPlan as well as through its argument.
        seenDuringLoad = GetActualPlan();
        EXPECT_EQ(&plan, GetActualPlan());
    };
    OpenPlan(row);
    ActualPlan* plan = GetActualPlan();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(seenDuringLoad, plan);
    // Compared by address: the plan hands out the caller's record and its period, not copies of
    // them.
    EXPECT_EQ(plan->GetPlanID(), &row);
    EXPECT_EQ(plan->GetPeriod(), row.period);
    EXPECT_EQ(plan->GetPlanPeriod(), &row.period);
    EXPECT_EQ(GetProgressManager().GetPlan(), plan);
    // Nobody generated duties, so nothing was saved.
    EXPECT_FALSE(IsPlanModified());
    EXPECT_EQ(log.names, (Names{"open"}));

    // The shutdown round closes a plan left open, without saving.
    bool saved = false;
    // The assignment is also the result, so a call would both be noticed and count as a successful
    // save.
    GetPlanServiceHooks().savePlan = [&](ActualPlan&) { return saved = true; };
    GetActualPlanPtr().Cleanup();
    EXPECT_TRUE(IsNoPlanOpen());
    EXPECT_EQ(GetProgressManager().GetPlan(), nullptr);
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.names, (Names{"open", "close"}));
}

// Each case gives the period before the roll and the one expected after it. The result has to
// appear in the record, in the reopened plan and in one write through the hook.
TEST_F(ActualPlanTest, RollsAlignToMondayThenMoveByTheNextResolution)
{
    struct Case {
        const char* what;
        bool forward;
        int days;
        Range<Time> from;
        Range<Time> to;
    };
    // 3 January 2024 is a Wednesday. Forward, the week moves back to Monday 1 January and then on
    // by 28 days, to 29 January. In the third case 3 January 12:00 moves up to Monday 8 January
    // and the end to 10 January, both without the time of day; seven days back gives 1 to 3
    // January. A start that is already a Monday is not shifted, so 08:00 survives in the last
    // case.
    const Case cases[] = {
        {"week, forward: back to Monday, then 28 days", true, 28, Period(Date(2024, 1, 3), Date(2024, 1, 10)),
         Period(Date(2024, 1, 29), Date(2024, 2, 5))},
        {"13 weeks, back: 91 days", false, 91, Period(Date(2024, 1, 1), Date(2024, 4, 1)),
         Period(Date(2023, 10, 2), Date(2024, 1, 1))},
        {"back aligns forward and cuts to whole days", false, 7,
         Period(Date(2024, 1, 3, 12), Date(2024, 1, 5, 12)), Period(Date(2024, 1, 1), Date(2024, 1, 3))},
        {"a Monday keeps its time of day", true, 7, Period(Date(2024, 1, 1, 8), Date(2024, 1, 2, 8)),
         Period(Date(2024, 1, 8, 8), Date(2024, 1, 9, 8))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.period = c.from;
        std::vector<Range<Time>> written;
        // Copies the period at the moment of the call, so a second or an early write would show up
        // in the comparison.
        GetPlanServiceHooks().updatePlanRecord = [&](PlanID& r) { written.push_back(r.period); };
        OpenPlan(row);
        // Drops the event of the opening, so only those of the roll are compared.
        log.names.clear();
        if (c.forward)
            GetActualPlanPtr().RollForward(c.days);
        else
            GetActualPlanPtr().RollBack(c.days);
        // A roll is announced as a close followed by an open, so the plan is fetched again instead
        // of being kept from before.
        ASSERT_NE(GetActualPlan(), nullptr);
        EXPECT_EQ(row.period, c.to);
        EXPECT_EQ(GetActualPlan()->GetPeriod(), c.to);
        EXPECT_EQ(written, (std::vector<Range<Time>>{c.to}));
        EXPECT_EQ(log.names, (Names{"close", "open"}));
        // The next case changes the row's period, which an open plan would still be pointing at.
        ClosePlan();
    }
}

TEST_F(ActualPlanTest, AFailedSaveKeepsTheRemovedIdsAndTheModifiedPlan)
{
    OpenPlan(row);
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    auto team = WorkTeam(1);
    auto* task = new Task(&tasks, tasks, team.get(), row.period);
    tasks.Append(task);
    plan.GetActivitySchema().CreateRows();
    auto* row0 = plan.GetActivitySchema().Front();
    // The id 41 marks the item as one that has been stored; destroying such an item puts its id on
    // the plan's list of removed ids.
    auto* item = new PlanItem<Task, Resource, Time>(row0, Period(Date(2024, 1, 4), Date(2024, 1, 5)), 41);
    row0->Insert(item->GetPeriod().From(), item);
    // Remove hands the item back to the caller, and the reset destroys it.
    row0->Remove(item->GetPeriod().From()).reset();
    ASSERT_EQ(plan.GetDeletedActivityIds(), (IdList{41}));
    plan.SetFlag(1);

    bool succeed = false;
    int saves = 0;
    GetPlanServiceHooks().savePlan = [&](ActualPlan& p) {
        ++saves;
        // The hook clears only the modified flag. The removed ids are emptied by the save itself,
        // and only after a success, so the second attempt still knows about 41.
        if (succeed) p.SetFlag(0);
        return succeed;
    };
    EXPECT_FALSE(SaveOpenPlan());
    EXPECT_EQ(plan.GetDeletedActivityIds(), (IdList{41}));
    EXPECT_TRUE(IsPlanModified());
    succeed = true;
    EXPECT_TRUE(SaveOpenPlan());
    EXPECT_TRUE(plan.GetDeletedActivityIds().empty());
    EXPECT_FALSE(IsPlanModified());
    EXPECT_EQ(saves, 2);
    // Closed before the function ends, because the plan's task refers to the local team.
    ClosePlan();
}

TEST_F(ActualPlanTest, WorkHourProfilesGenerateAndSaveOnlyWhenTheyChangeThePlan)
{
    Person anna(5, "Anna", "AN", 0);
    Person bo(6, "Bo", "BO", 0);
    WorkHourProfile profile(1, 1, "Day", 0);
    // Anna keeps no profile, so her name must not turn up among the calls.
    bo.SetWorkHourProfile(&profile);
    std::vector<std::string> calls;
    int saves = 0;
    int published = 0;
    bool modify = false;
    // Runs on every opening and gives the plan one resource for each person, so the generator has
    // employees to go through.
    GetPlanServiceHooks().loadPlan = [&](ActualPlan& plan) {
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, &anna, row.period));
        resources.Append(new Resource(&resources, 2, 2, &bo, row.period));
        plan.GetDutySchema().CreateRows();
    };
    GetPlanServiceHooks().generateWorkWeek = [&](ActualPlan& plan, Person& person,
                                                 const Range<Time>& period) {
        // Each call is noted as a name and a number of days, for example Bo 7 for 3 to 10 January.
        calls.push_back(std::string(person.GetName()) + " " +
                        std::to_string(DaysBetween(period.To(), period.From())));
        // Decides whether the generation counts as a change, which is what announcing and saving
        // depend on.
        if (modify) plan.SetFlag(1);
    };
    GetPlanServiceHooks().publishPlanChanged = [&](PlanInstance*) { ++published; };
    GetPlanServiceHooks().savePlan = [&](ActualPlan& plan) {
        ++saves;
        // Clears the flag as a real save would, so each save counted later stands for a new
        // change.
        plan.SetFlag(0);
        return true;
    };

    // Only the employee with a profile is generated; an unchanged plan is neither announced nor saved.
    OpenPlan(row);
    EXPECT_EQ(calls, (std::vector<std::string>{"Bo 7"}));
    EXPECT_EQ(published, 0);
    EXPECT_EQ(saves, 0);

    // Extending the period applies the profiles over the whole new period and once more over the
    // added days, announcing and saving what they added.
    modify = true;
    calls.clear();
    // 3 to 17 January is 14 days, and the added part from 10 January is 7. Both passes set the
    // flag, so each one is announced and saved separately.
    GetActualPlanPtr().ChangePeriod(Period(Date(2024, 1, 3), Date(2024, 1, 17)));
    EXPECT_EQ(calls, (std::vector<std::string>{"Bo 14", "Bo 7"}));
    EXPECT_EQ(published, 2);
    EXPECT_EQ(saves, 2);

    // A changed profile of one employee generates that employee over the plan period.
    calls.clear();
    // The period is now the extended one, hence 14 days, and this third pass brings the saves from
    // two to three.
    PublishEvent(new DefaultWorkHourProfileEvent(&bo));
    EXPECT_EQ(calls, (std::vector<std::string>{"Bo 14"}));
    EXPECT_EQ(saves, 3);
    // The resources point at the local persons, so the plan has to go first.
    ClosePlan();
}

TEST_F(ActualPlanTest, VacanciesRecomputeDutyFlagsWithoutMarkingThePlan)
{
    Person anna(5, "Anna", "AN", 0);
    Person bo(6, "Bo", "BO", 0);
    GetPlanServiceHooks().loadPlan = [&](ActualPlan& plan) {
        auto& resources = plan.GetDutySchema().GetStructure();
        // The first number is the resource id. Id 9 is added before id 4, so the order of the
        // announcements below cannot come from the order of adding.
        resources.Append(new Resource(&resources, 9, 1, &anna, row.period));
        resources.Append(new Resource(&resources, 4, 2, &bo, row.period));
        plan.GetDutySchema().CreateRows();
        for (auto* r : plan.GetDutySchema()) {
            // Both employees get the same duty on 4 January from 08:00 to 16:00, built while
            // neither has a vacancy.
            auto* duty =
                new PlanItem<Resource, Task, Time>(r, Period(Date(2024, 1, 4, 8), Date(2024, 1, 4, 16)),
                                                   r->GetItem()->GetPerson()->GetRequirements());
            r->Insert(duty->GetPeriod().From(), duty);
        }
    };
    OpenPlan(row);
    log.names.clear();

    // Touching the plan period at its start changes nothing and announces nothing.
    PublishEvent(new VacanciesChangedEvent(Period(Date(2023, 12, 1), Date(2024, 1, 3))));
    EXPECT_TRUE(log.names.empty());

    // Flags already right: only the situation is announced.
    PublishEvent(new VacanciesChangedEvent(Period(Date(2024, 1, 1), Date(2024, 1, 31))));
    EXPECT_EQ(log.names, (Names{"situation"}));

    // Both employees away on the duty's day: announced in ascending resource id.
    log.names.clear();
    // The first vacancy covers the whole duty. The second starts at 15:00 and overlaps it by one
    // hour, which is enough for a conflict.
    anna.GetVacancies().Insert(1, new Vacance(1, Period(Date(2024, 1, 4), Date(2024, 1, 5))));
    bo.GetVacancies().Insert(2, new Vacance(2, Period(Date(2024, 1, 4, 15), Date(2024, 1, 6))));
    PublishEvent(new VacanciesChangedEvent(Period(Date(2024, 1, 4), Date(2024, 1, 6))));
    EXPECT_EQ(log.names, (Names{"attributes 4", "attributes 9", "situation"}));
    for (auto* r : GetActualPlan()->GetDutySchema())
        EXPECT_EQ(r->begin()->second->HasVacancyConflict(), 1);
    // The conflict flag is derived from the vacancies, so refreshing it leaves nothing to save.
    EXPECT_FALSE(IsPlanModified());
    ClosePlan();
}

TEST_F(ActualPlanTest, AnAddedProjectIsAnnouncedOnlyWhenItWasRead)
{
    GetPlanServiceHooks().loadPlanProjectById = [&](ActualPlan& plan, int id) {
        // Reports that nothing was read for other ids, so the event for 77 is followed by no
        // announcement.
        if (id != 12) return false;
        auto* project = new Project<Time>(&plan, &plan.GetProjectList());
        project->IdRef() = id;
        plan.GetProjectList().Append(project);
        return true;
    };
    OpenPlan(row);
    log.names.clear();
    PublishEvent(new DBAddPlanProjectEvent(77));
    EXPECT_TRUE(log.names.empty());
    PublishEvent(new DBAddPlanProjectEvent(12));
    EXPECT_EQ(log.names, (Names{"create 12"}));
    EXPECT_FALSE(IsPlanModified());
    ClosePlan();
}

TEST(TemplatePlans, ProjectTemplatesHaveOneRedProjectOverTheirWeeks)
{
    struct Case {
        int weeks;
        int days;
    };
    // Three weeks give a period of 21 days from zero, and zero weeks an empty one; the project
    // exists in both cases.
    for (const Case c : {Case{0, 0}, Case{3, 21}}) {
        ProjectTemplateID record;
        record.id = 8;
        record.title.AssignChars("Bridge");
        record.site.AssignChars("River");
        record.weeks = c.weeks;
        TemplatePlan plan(record);
        EXPECT_EQ(plan.GetPeriod(), Range<TimeSpan>(TimeSpan::Zero(), Days(c.days)));
        // Compared by address: project templates share one calendar window instead of having their
        // own.
        EXPECT_EQ(plan.GetPlanPeriod(), &TemplatePlan::GetTemplateWindow());
        ASSERT_EQ(plan.GetProjectList().Count(), 1u);
        Project<TimeSpan>* project = plan.GetProject();
        EXPECT_EQ(project->GetId(), 8);
        // Red is in the low byte, as in a Windows colour value.
        EXPECT_EQ(project->GetColor(), 0x0000FF);
        EXPECT_STREQ(project->Title().Chars(), "Bridge");
        EXPECT_STREQ(project->Site(), "River");
        EXPECT_STREQ(plan.GetTitle(), "Bridge");
        EXPECT_EQ(plan.GetWeeks(), c.weeks);
    }
    EXPECT_EQ(TemplatePlan::GetTemplateWindow(), Period(Date(1980, 1, 1), Date(2099, 12, 31)));
}

TEST(TemplatePlans, SavingATemplateEmptiesItsRemovedIdsOnlyWhenItSucceeds)
{
    // This test does not use the fixture, so it resets the hooks itself, here and at the end.
    GetPlanServiceHooks() = PlanServiceHooks();
    ProjectTemplateID record;
    record.id = 2;
    record.weeks = 1;
    TemplatePlan plan(record);
    ProjectList<TimeSpan>& list = plan.GetProjectList();
    list.GetDeletedProjectIds().push_back(1);
    list.GetDeletedProjectActivityIds().push_back(2);
    list.GetDeletedRelativeConstraintIds().push_back(3);
    list.GetDeletedAbsoluteConstraintIds().push_back(4);
    list.GetDeletedDecisionPointIds().push_back(5);
    // With no hook installed the save fails, and the removed ids stay for the next attempt.
    EXPECT_FALSE(plan.Save());
    EXPECT_EQ(list.GetDeletedDecisionPointIds(), (IdList{5}));
    GetPlanServiceHooks().saveProjectTemplate = [](TemplatePlan&) { return true; };
    EXPECT_TRUE(plan.Save());
    EXPECT_TRUE(list.GetDeletedProjectIds().empty());
    EXPECT_TRUE(list.GetDeletedProjectActivityIds().empty());
    EXPECT_TRUE(list.GetDeletedRelativeConstraintIds().empty());
    EXPECT_TRUE(list.GetDeletedAbsoluteConstraintIds().empty());
    EXPECT_TRUE(list.GetDeletedDecisionPointIds().empty());
    GetPlanServiceHooks() = PlanServiceHooks();
}

TEST(TemplatePlans, DutyTemplatesTakeTheirRecordPeriodAsWindow)
{
    DutyTemplateID record;
    record.id = 4;
    record.weeks = 2;
    record.period = Period(Date(2006, 1, 2), Date(2006, 3, 27));
    DutyTemplatePlan plan(record);
    EXPECT_EQ(*plan.GetPlanPeriod(), record.period);
    // The length comes from the two weeks of the record, 2 times 7 days, and not from its window,
    // which spans 84 days.
    EXPECT_EQ(plan.GetPeriod(), Range<TimeSpan>(TimeSpan::Zero(), Days(14)));
    EXPECT_EQ(plan.GetWeeks(), 2);
    EXPECT_EQ(plan.GetTemplateId(), 4);
}

TEST(PlanRegisterCache, KeepsRowsInIdOrderAndHandsThemBack)
{
    PlanIDMap& map = GetPlanIDMap();
    // The map is shared by the whole process, so rows left by other code are removed first.
    map.DeleteAll();
    PlanID fresh;
    Time today;
    today.SetToDateOf(Time::Now());
    EXPECT_EQ(fresh.id, 0);
    EXPECT_EQ(fresh.period, Period(today, today.Plus(Days(7))));
    EXPECT_EQ(fresh.changedPeriod, Period(Date(1980, 1, 1), Date(2100, 1, 1)));
    // Inserted out of order, so the walk below shows that the map sorts by id.
    for (int id : {5, 2, 9})
        map.Insert(std::make_unique<PlanID>(id, "P", Period(Date(2024, 1, 1), Date(2024, 2, 1)), 0,
                                            PlanID::UnchangedPeriod()));
    std::vector<int> ids;
    for (const auto& entry : map)
        ids.push_back(entry.second->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 9}));
    PlanID* first = map.Find(5);
    // The refused row is not kept, and null tells the caller so; the pointer found before stays
    // valid.
    EXPECT_EQ(map.Insert(std::make_unique<PlanID>(5, "Again", Period(Date(2024, 1, 1), Date(2024, 2, 1)), 0,
                                                  PlanID::UnchangedPeriod())),
              nullptr)
        << "a taken id keeps its row, which others may point at";
    EXPECT_EQ(map.Find(5), first);
    EXPECT_STREQ(first->name.Chars(), "P");
    // Ownership passes to the caller, so the row outlives its removal and can be offered to Remove
    // again, which then finds nothing and returns null.
    std::unique_ptr<PlanID> taken = map.Remove(map.Find(5));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_EQ(map.Remove(taken.get()), nullptr);
    map.Cleanup();
    EXPECT_TRUE(map.empty());
}

TEST(ProgressEvents, AReportChangeRecomputesAndAnnouncesOnlyKnownActivities)
{
    // Has to come before the activities are created, because an activity gets its progress object
    // from the installed factory.
    ProgressImp::Install();
    YearPlan year;
    auto* project = new Project<Time>(&year.plan, &year.plan.projects);
    year.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    year.AddActivity(Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 16)))->SetProjectActivity(activity);
    int reads = 0;
    ProgressImp::SetWorkSheetSource([&](ProjectActivity<Time>&) {
        // The sheet reports four hours against a planned activity of eight, which makes the 50
        // percent expected below.
        ++reads;
        return std::vector<Range<Time>>{Period(Date(2024, 6, 3, 8), Date(2024, 6, 3, 12))};
    });
    EventLog log;
    ASSERT_NE(GetProgressEventManager().Find(activity), nullptr);
    PublishEvent(new ReportChangedEvent(activity));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(log.names, (Names{"progress"}));
    EXPECT_EQ(activity->ProgressRef().Percent(), 50);

    // A second activity is known while it lives; one without progress object is ignored.
    log.names.clear();
    auto other = std::make_unique<ProjectActivity<Time>>(project);
    ProjectActivity<Time>* raw = other.get();
    EXPECT_NE(GetProgressEventManager().Find(raw), nullptr);
    other.reset();
    // The activity is gone and its address serves only as a key: its progress entry must have gone
    // with it.
    EXPECT_EQ(GetProgressEventManager().Find(raw), nullptr);
    // Without a factory the next activity gets no progress object, so a report about it is not
    // announced.
    SetProgressImpFactory(nullptr);
    // The source refers to the local reads, so it is removed before the function ends.
    ProgressImp::SetWorkSheetSource(nullptr);
    ProjectActivity<Time> plain(project);
    PublishEvent(new ReportChangedEvent(&plain));
    EXPECT_TRUE(log.names.empty());
}
