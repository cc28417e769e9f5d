/*
 * Asks GetToolTipText for the tip of many kinds of picture and compares the result flag, the exact
 * text and the offset from the cursor. Side builds a small model, dated with Time or as a template
 * with TimeSpan, and its helpers add items, duties and project activities to it. A test first
 * shapes that model, then puts a graphic over one of its objects and reads the tip through TipOf,
 * directly or by way of Check or FlagTip. Several tests change the model under a graphic that
 * already exists and ask again, so they rely on the tip being worked out at each request.
 */
#include "../core/ModelFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "controls/EnhancedTextFactory.h"
#include "controls/ToolTipFactory.h"
#include "core/plan/Structure.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/DateTexts.h"
#include "graphics/GetToolTipTextVisitor.h"
#include "graphics/ToolTipFactoryVisitor.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/constraints/PlanConstraintGraphic.h"
#include "graphics/constraints/TemplateConstraintGraphic.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/TemplateDecisionPointGraphic.h"
#include "graphics/flags/FlagVisitors.h"
#include "graphics/flags/PlanDecisionWarningFlagGraphic.h"
#include "graphics/flags/ProjectActivityFixedFlagGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/ProjectTextGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::ModelPlan;

// The locale's short date of the day, as every date of a tip is written.
std::string ShortDate(int year, int month, int day)
{
    // The text is turned into a std::string in the return statement, before this local buffer goes
    // away.
    char text[64];
    return FormatShortDate(Date(year, month, day), text, sizeof text);
}

// A period within one day of 2024. Both ends take the same month and day, so it can't run past
// midnight.
Range<Time> Hours(int month, int day, int fromHour, int fromMinute, int toHour, int toMinute)
{
    Time from = Date(2024, month, day);
    Time to = from;
    from.Set(2024, month, day, fromHour, fromMinute, 0);
    to.Set(2024, month, day, toHour, toMinute, 0);
    return Range<Time>(from, to);
}

// Activities stand on whole days.
Range<Time> WholeDay(int month, int day)
{
    // The end is the start of the next day and is exclusive: WholeDay(3, 7) ends on 8 March, yet a
    // project bar's tip gives 7 March as its last day.
    Time to = Date(2024, month, day);
    return Range<Time>(Date(2024, month, day), to.AddDays(1));
}

// Days count from zero as spans from the template's start, so TemplateDay(0) runs from 0 days to 1
// day.
Range<TimeSpan> TemplateDay(int day)
{
    return Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0));
}

// The day is part of both spans: TemplateHours(2, 8, 16) runs from 2 days 8 hours to 2 days 16
// hours, and the item's tip shows only 08:00 - 16:00.
Range<TimeSpan> TemplateHours(int day, int fromHour, int toHour)
{
    return Range<TimeSpan>(TimeSpan(day, fromHour, 0, 0), TimeSpan(day, toHour, 0, 0));
}

// One side's model: a task row per task of a one-competence work team and an employee row per
// named employee.
template <class TimeT> struct Side {
    using Item = PlanItem<Task, Resource, TimeT>;
    using Duty = PlanItem<Resource, Task, TimeT>;

    // The order of these members matters. The plan is built with the address of window, and its
    // tasks and resources are given raw pointers to team and to the people. Members are destroyed
    // in reverse order, so all three must stay above plan to outlive it.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    std::vector<std::unique_ptr<Person>> people;
    ModelPlan<TimeT> plan;
    // Made in the constructor and appended to plan.projects; nothing in this struct deletes it.
    Project<TimeT>* project = nullptr;

    // The names set the number of employee rows, and their order gives the index that Staff takes:
    // with "Anna", "Bo", Anna is 0 and Bo is 1.
    Side(const Range<TimeT>& period, std::vector<const char*> names) : plan(&window, period)
    {
        // Two tasks share the one team, which gives the tests rows 0 and 1 to place items on.
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (int i = 0; i < 2; ++i)
            tasks.Append(new Task(&tasks, tasks, team.get(), window));
        // Rows are created once the structure is filled; AddItem then finds them by position. The
        // employee side below keeps the same order.
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The vector holds pointers, so a Person stays at its address when the vector grows
            // and the raw pointer given to the Resource stays valid.
            people.push_back(std::make_unique<Person>(int(10 + i), names[i], names[i], 0));
            resources.Append(new Resource(&resources, int(i + 1), int(i + 1), people.back().get(), window));
        }
        plan.GetDutySchema().CreateRows();
        project = new Project<TimeT>(&plan, &plan.projects);
        plan.projects.Append(project);
    }
    // Puts a new item on the task's row, keyed by the start of its period. The task must be 0 or
    // 1, as only two rows exist.
    Item* AddItem(int task, const Range<TimeT>& period)
    {
        auto* row = plan.GetActivitySchema().At(std::size_t(task));
        // The item gets its type entries from the row's own task; with a team of one competence,
        // the tests work with the front requirement alone.
        auto* item = new Item(row, period, row->GetItem()->GetTypeEntries());
        (void)row->Insert(period.From(), item);
        return item;
    }
    // A duty of the employee paired with the item's requirement over the period.
    Duty* Staff(Item* item, int employee, const Range<TimeT>& period)
    {
        // The same index picks the row and the person, which match because the constructor adds
        // both in one loop.
        auto* row = plan.GetDutySchema().At(std::size_t(employee));
        auto* duty = new Duty(row, period, people[std::size_t(employee)]->GetRequirements());
        (void)row->Insert(period.From(), duty);
        // Pairing comes last, when item and duty both stand in their rows. It covers only the
        // given period, which may be shorter than the item: a duty of 09:00 - 12:30 can staff an
        // item of 08:00 - 16:00.
        model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(), period);
        return duty;
    }
    // Adds an activity to the project and one item per period, all on the same task row. Linking
    // each item to the activity is what lets tests reach it again through PlanItemsRef.
    ProjectActivity<TimeT>* Activity(const char* title, std::vector<Range<TimeT>> days, int task = 0)
    {
        auto* activity = new ProjectActivity<TimeT>(project);
        activity->TitleRef() = SimpleString(title);
        project->AddActivity(activity);
        for (const auto& period : days)
            AddItem(task, period)->SetProjectActivity(activity);
        return activity;
    }
};

// What one request gave back. The offset starts above the cursor, as y grows downwards, so a tip
// that belongs below must have changed it to 12.
struct Tip {
    int shown = 0;
    std::string text;
    POINT offset{12, -12};
};

// As the view asks: the offset preset above the cursor.
Tip TipOf(Graphic& graphic)
{
    // The offset goes in with its preset and may be changed by the call. The text is copied into a
    // std::string, so the Tip doesn't depend on the local SimpleString.
    Tip tip;
    SimpleString text;
    tip.shown = GetToolTipText(&graphic, text, tip.offset);
    tip.text = text.Chars();
    return tip;
}

// One row of a table test. The graphic is given as a function so that it is built only when its
// turn comes; below tells whether y should end as 12 or stay -12.
struct Case {
    const char* kind;
    std::function<Graphic*()> graphic;
    const char* text;
    bool below;
};

// Runs the cases in order. The checks are EXPECTs, so one wrong tip doesn't hide the results of
// the cases after it.
void Check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The case hands over a new graphic, which is deleted before the next one is built.
        std::unique_ptr<Graphic> graphic(c.graphic());
        const Tip tip = TipOf(*graphic);
        EXPECT_EQ(tip.shown, 1);
        EXPECT_EQ(tip.text, c.text);
        EXPECT_EQ(tip.offset.x, 12);
        EXPECT_EQ(tip.offset.y, c.below ? 12 : -12);
    }
}

// A bar that owns the flag it holds, as the flag row has it.
template <class Flag> Graphic* OnBar(ProjectActivity<Time>* activity)
{
    // The flag is added last because FlagTip reads the last child. The caller must take ownership
    // of the returned bar.
    auto* bar = NewPlanProjectGraphic(activity);
    bar->AddChild(new Flag(bar, activity));
    return bar;
}

// The tip of the last child of the bar.
Tip FlagTip(Graphic& bar)
{
    // The bar must have at least one child, as back() on an empty container is undefined.
    return TipOf(*bar.GetChildren().back());
}

class ToolTipTextTest : public ::testing::Test
{
protected:
    // Two weeks from Monday 4 March 2024 up to the exclusive 18 March, built afresh for each test.
    Side<Time> plan{Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), {"Anna", "Bo"}};
};

TEST_F(ToolTipTextTest, ItemBarsAndPiecesShowTheirPeriodsAboveTheCursor)
{
    auto* item = plan.AddItem(0, Hours(3, 5, 8, 0, 16, 0));
    auto* duty = plan.Staff(item, 0, Hours(3, 5, 9, 0, 12, 30));
    auto* requirement = item->GetRequirements().Front();
    Assignment<Task, Resource, Time>* assigned = nullptr;
    Assignment<Task, Resource, Time>* open = nullptr;
    // Sorts the pieces by whether they have a partner. Should several lack one, the last visited
    // is kept.
    for (const auto& entry : requirement->GetAssignments())
        (entry.second->GetPartner() ? assigned : open) = entry.second.get();
    // Stops the test here if either piece is absent, since the graphics below are built on both
    // pointers.
    ASSERT_TRUE(assigned && open);
    auto* dutyPiece = duty->GetRequirements().Front()->GetAssignments().begin()->second.get();
    // Stands on the second task row without a duty. Its start at 07:05 also checks that hours and
    // minutes are padded with zeros.
    auto* lone = plan.AddItem(1, Hours(3, 6, 7, 5, 15, 0));

    // A piece puts its partner's name above the period, while a collapsed bar lists the partner
    // beneath its own period. The open piece is expected to show the whole 08:00 - 16:00, not just
    // what the duty leaves uncovered.
    Check(std::vector<Case>{
        {"item bar", [&] { return new PlanActivityGraphic(item); }, "08:00 - 16:00", false},
        {"duty bar", [&] { return new PlanVagtGraphic(duty); }, "09:00 - 12:30", false},
        {"assigned piece", [&] { return new PlanActivityAssignmentGraphic(assigned); }, "Anna\n09:00 - 12:30",
         false},
        {"open piece", [&] { return new PlanActivityAssignmentGraphic(open); }, "08:00 - 16:00", false},
        {"duty piece", [&] { return new PlanVagtAssignmentGraphic(dutyPiece); }, "Team\n09:00 - 12:30",
         false},
        {"collapsed item", [&] { return new PlanActivityCollapsedGraphic(item); },
         "08:00 - 16:00\nAnna : 09:00 - 12:30", true},
        {"collapsed duty", [&] { return new PlanVagtCollapsedGraphic(duty); },
         "09:00 - 12:30\nTeam : 09:00 - 12:30", true},
        {"collapsed item without staff", [&] { return new PlanActivityCollapsedGraphic(lone); },
         "07:05 - 15:00", true},
    });
}

TEST_F(ToolTipTextTest, ProjectBarSumsTheAssignedTimeOfEachEmployee)
{
    plan.project->ShortTitleRef() = SimpleString("P1");
    plan.project->TitleRef() = SimpleString("House");
    auto* walls = plan.Activity("Walls", {WholeDay(3, 5), WholeDay(3, 6), WholeDay(3, 7)});
    // The duties below follow the calendar, so this walk depends on the items coming in day order.
    auto it = walls->PlanItemsRef().begin();
    plan.Staff(it->second, 0, Hours(3, 5, 8, 0, 16, 0));
    ++it;
    plan.Staff(it->second, 0, Hours(3, 6, 8, 0, 12, 5));
    ++it;
    plan.Staff(it->second, 1, Hours(3, 7, 8, 0, 9, 30));

    // Anna's 8:00 on 5 March and 4:05 on 6 March add up to 12:05; Bo has 1:30. Unlike clock times,
    // these sums carry no leading zero.
    const std::string expected = "P1 House : Walls\nFrom " + ShortDate(2024, 3, 5) + " To " +
                                 ShortDate(2024, 3, 7) +
                                 ".  Working days 3.\nAssignments\n Anna : 12:05\n Bo : 1:30";
    std::unique_ptr<Graphic> bar(NewPlanProjectGraphic(walls));
    const Tip tip = TipOf(*bar);
    EXPECT_EQ(tip.shown, 1);
    EXPECT_EQ(tip.text, expected);
    EXPECT_EQ(tip.offset.y, 12);

    // Without a display name the tip starts with the title; an explicit range reaching before the
    // plan's first day stands in for the start.
    plan.project->ShortTitleRef() = SimpleString("");
    plan.project->TitleRef() = SimpleString("");
    // The end is exclusive, so 8 March reads as To 7 March. The working days stay 3 although the
    // range now spans more weekdays.
    walls->PeriodRef() = Range<Day<Time>>(Day<Time>(Date(2024, 2, 26)), Day<Time>(Date(2024, 3, 8)));
    EXPECT_EQ(TipOf(*bar).text, "Walls\nFrom " + ShortDate(2024, 2, 26) + " To " + ShortDate(2024, 3, 7) +
                                    ".  Working days 3.\nAssignments\n Anna : 12:05\n Bo : 1:30");
}

TEST_F(ToolTipTextTest, AbeBarShowsItsOwnDaysAndNothingWithoutADisplayName)
{
    auto* roof = plan.Activity("Roof", {WholeDay(3, 11)});
    auto* row = plan.plan.GetActivitySchema().At(1);
    ProjectActivityAbe<Time> abe(roof, row);
    // The range differs from the activity's own day, 11 March, to show which one the tip uses. It
    // ends before 15 March, so the last day shown is the 14th.
    abe.SetRange(Range<Day<Time>>(Day<Time>(Date(2024, 3, 12)), Day<Time>(Date(2024, 3, 15))));
    // Set by hand to match the range; the tip should repeat this number.
    abe.WorkingDays() = 3;
    std::unique_ptr<Graphic> bar(NewPlanProjectAbeGraphic(&abe));

    // The project has no title yet, so no tip is expected; setting one on the next line is enough
    // for the same bar to show it.
    EXPECT_EQ(TipOf(*bar).shown, 0);
    plan.project->TitleRef() = SimpleString("House");
    EXPECT_EQ(TipOf(*bar).text, "House\nRoof\nFrom " + ShortDate(2024, 3, 12) + " To " +
                                    ShortDate(2024, 3, 14) + "\nWorking days 3");
}

TEST_F(ToolTipTextTest, FlagsTellTheStateBehindThemBelowTheCursor)
{
    auto* walls = plan.Activity(
        "Walls", {WholeDay(3, 5), WholeDay(3, 6), WholeDay(3, 7), WholeDay(3, 8), WholeDay(3, 11)});
    // The text opens with a line break on purpose: the tip should skip the empty line, show the
    // next one and drop the rest.
    walls->NotesRef().SetText("\nCheck the beams\nand the roof");

    // Each flag gets a bar of its own, so that it is the last child there.
    std::unique_ptr<Graphic> notes(OnBar<PlanProjectActivityNoteFlagGraphic>(walls));
    std::unique_ptr<Graphic> allocation(OnBar<PlanAllocationWarningFlagGraphic>(walls));
    std::unique_ptr<Graphic> material(OnBar<ProjectActivityMaterialFlagGraphic>(walls));
    Tip tip = FlagTip(*notes);
    EXPECT_EQ(tip.text, "Check the beams");
    EXPECT_EQ(tip.offset.y, 12);
    EXPECT_EQ(FlagTip(*allocation).text, "Not allocated");
    EXPECT_EQ(FlagTip(*material).text, "Material late by 0 days");

    // Two of its five days staffed.
    auto day = walls->PlanItemsRef().begin();
    plan.Staff(day->second, 0, Hours(3, 5, 8, 0, 16, 0));
    ++day;
    plan.Staff(day->second, 0, Hours(3, 6, 8, 0, 16, 0));
    // Called once the new duties are in place and before the share is read: 2 staffed days of 5
    // make 40%.
    walls->UpdateStaffing();
    int percent = 0;
    walls->IsPartlyStaffed(&percent);
    ASSERT_EQ(percent, 40);
    EXPECT_EQ(FlagTip(*allocation).text, "Partly allocated 40%");

    // The decision-warning and fixed flags have none.
    auto* notesBar = static_cast<PlanProjectGraphic*>(notes.get());
    for (Graphic* flag : {static_cast<Graphic*>(new PlanDecisionWarningFlagGraphic(notesBar, notesBar)),
                          static_cast<Graphic*>(new ProjectActivityFixedFlagGraphic(notesBar, walls))}) {
        // Each flag goes behind the earlier children, so FlagTip reads the one just added and not
        // the note flag.
        notes->AddChild(flag);
        EXPECT_EQ(FlagTip(*notes).shown, 0);
    }
}

// Walls works 5 and 6 March, Roof starts on Wednesday 13 March: four working days after Walls.
TEST_F(ToolTipTextTest, RelativeConstraintsCountTheWorkingDaysOutsideTheirWindow)
{
    auto* walls = plan.Activity("Walls", {WholeDay(3, 5), WholeDay(3, 6)});
    auto* roof = plan.Activity("Roof", {WholeDay(3, 13)}, 1);
    // The window allows 1 to 2 working days between the two. Walls' exclusive end is 7 March,
    // leaving the 7th, 8th, 11th and 12th free: 4 days, 2 more than the latest.
    auto* constraint = new RelativeConstraint<Time>(0, walls, roof, 1, 2);
    plan.project->AddRelativeConstraint(constraint);
    std::unique_ptr<Graphic> line(new PlanConstraintGraphic(nullptr, constraint));
    // The flag is built from the bar and Walls alone and is never handed the constraint, which was
    // added to the project above.
    std::unique_ptr<Graphic> flag(OnBar<PlanConstraintViolatedFlagGraphic>(walls));

    int gap = 0;
    constraint->CountGapDays(gap);
    ASSERT_EQ(gap, 2);
    const std::string head = "Walls " + ShortDate(2024, 3, 7) + " - Roof " + ShortDate(2024, 3, 13) +
                             "\nEarliest :1 days\nLatest :2 days";
    // The line's tip names the activity that ends too early, while the flag, which sits on that
    // activity's bar, leaves the name out.
    Tip tip = TipOf(*line);
    EXPECT_EQ(tip.text, head + "\nWalls ends 2 days too early");
    EXPECT_EQ(tip.offset.y, 12);
    EXPECT_EQ(FlagTip(*flag).text, "Relative constraints violated \nEnds 2 days too early");

    // Now 4 free days fall short of the 6 required, so the gap is 4 - 6 = -2. The sign picks the
    // wording: positive is too early, negative too late.
    constraint->EarliestRef() = 6;
    constraint->LatestRef() = 6;
    constraint->CountGapDays(gap);
    ASSERT_EQ(gap, -2);
    EXPECT_EQ(TipOf(*line).text, "Walls " + ShortDate(2024, 3, 7) + " - Roof " + ShortDate(2024, 3, 13) +
                                     "\nEarliest :6 days\nLatest :6 days\nWalls ends 2 days too late");
    EXPECT_EQ(FlagTip(*flag).text, "Relative constraints violated \nEnds 2 days too late");

    // Exactly 4 days are allowed, which fits, so the tip ends after the window without a line
    // about the gap.
    constraint->EarliestRef() = 4;
    constraint->LatestRef() = 4;
    EXPECT_EQ(TipOf(*line).text, "Walls " + ShortDate(2024, 3, 7) + " - Roof " + ShortDate(2024, 3, 13) +
                                     "\nEarliest :4 days\nLatest :4 days");
}

TEST_F(ToolTipTextTest, AbsoluteConstraintShowsItsDaysAndHowFarTheEndIsOutside)
{
    auto* walls = plan.Activity("Walls", {WholeDay(3, 5), WholeDay(3, 6)});
    // Days of March 2024, both inclusive. Walls' exclusive end is 7 March: an earliest day of 9
    // leaves 2 days, the 7th and 8th. A latest day of 4 closes the window at 5 March, which the
    // end passes by 2.
    struct Window {
        int earliest, latest;
        const char* tail;
    } windows[] = {
        {1, 10, ""},
        {9, 10, "\nEnds 2 days too early"},
        {1, 4, "\nEnds 2 days too late"},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.earliest);
        // The window's end is exclusive: the last allowed day is the one before it.
        AbsoluteConstraint<Time> constraint(0, walls, Date(2024, 3, w.earliest), Date(2024, 3, w.latest + 1));
        // No project holds this constraint; the marker gets it directly, and being declared later
        // it is destroyed first.
        PlanAbsoluteConstraintGraphic marker(nullptr, &constraint);
        const Tip tip = TipOf(marker);
        EXPECT_EQ(tip.text, "Absolute constraint\nEarliest :" + ShortDate(2024, 3, w.earliest) +
                                "\nLatest :" + ShortDate(2024, 3, w.latest) + w.tail);
        EXPECT_EQ(tip.offset.y, 12);
    }
}

TEST_F(ToolTipTextTest, DecisionPointsShowTheirText)
{
    auto* walls = plan.Activity("Walls", {WholeDay(3, 12)});
    // The range is given in spans of days even though the plan is dated. None of it shows in the
    // tip, which is the text alone.
    DecisionPoint<Time> point(0, walls,
                              Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(3, 0, 0, 0)), Day<TimeSpan>()));
    point.TextRef() = SimpleString("Order the beams");
    PlanDecisionPointGraphic marker(&point);
    const Tip tip = TipOf(marker);
    EXPECT_EQ(tip.text, "Order the beams");
    EXPECT_EQ(tip.offset.y, 12);
}

TEST_F(ToolTipTextTest, BarLabelShowsItsCaptionDrawnAsText)
{
    plan.project->TitleRef() = SimpleString("House");
    auto* walls = plan.Activity("Walls", {WholeDay(3, 5)});
    std::unique_ptr<PlanProjectGraphic> bar(NewPlanProjectGraphic(walls));
    ProjectTextGraphic label(bar.get());
    const Tip tip = TipOf(label);
    EXPECT_EQ(tip.shown, 1);
    EXPECT_EQ(tip.text, bar->GetText());
    // The label leaves the offset above the cursor, unlike the project bar's own tip.
    EXPECT_EQ(tip.offset.y, -12);
    // The caller owns the returned factory. The label gets one that draws enhanced text; for the
    // bar the result is null, so callers must allow for that.
    std::unique_ptr<ToolTipFactory> factory(GetToolTipFactory(&label));
    EXPECT_NE(dynamic_cast<EnhancedTextFactory*>(factory.get()), nullptr);
    EXPECT_EQ(GetToolTipFactory(bar.get()), nullptr);
}

class TemplateToolTipTextTest : public ::testing::Test
{
protected:
    // Fourteen days counted from zero, with Anna as the only employee, so Staff takes index 0
    // here.
    Side<TimeSpan> side{Range<TimeSpan>(TimeSpan::Zero(), TimeSpan(14, 0, 0, 0)), {"Anna"}};
};

TEST_F(TemplateToolTipTextTest, PeriodsAreTimesOfTheTemplateDay)
{
    auto* item = side.AddItem(0, TemplateHours(2, 8, 16));
    auto* duty = side.Staff(item, 0, TemplateHours(2, 9, 12));
    Assignment<Task, Resource, TimeSpan>* assigned = nullptr;
    for (const auto& entry : item->GetRequirements().Front()->GetAssignments())
        if (entry.second->GetPartner()) assigned = entry.second.get();
    // The piece is used in a graphic below, so the test ends here if the pairing gave none.
    ASSERT_NE(assigned, nullptr);
    auto* dutyPiece = duty->GetRequirements().Front()->GetAssignments().begin()->second.get();

    Check(std::vector<Case>{
        {"item bar", [&] { return new TemplateActivityGraphic(item); }, "08:00 - 16:00", false},
        {"duty bar", [&] { return new TemplateVagtGraphic(duty); }, "09:00 - 12:00", false},
        {"assigned piece", [&] { return new TemplateActivityAssignmentGraphic(assigned); },
         "Anna\n09:00 - 12:00", false},
        {"duty piece", [&] { return new TemplateVagtAssignmentGraphic(dutyPiece); }, "Team\n09:00 - 12:00",
         false},
    });
}

// A template activity on the first template day only reads From 1 To 1; an Abe over the same days
// From 0 To 0.
TEST_F(TemplateToolTipTextTest, BarsAndAbesNumberTheTemplateDaysDifferently)
{
    auto* first = side.Activity("Walls", {TemplateDay(0)});
    std::unique_ptr<Graphic> bar(NewTemplateProjectGraphic(first));
    // Without a display name the template bar has no tip at all, whereas the plan bar falls back
    // to the activity's title.
    EXPECT_EQ(TipOf(*bar).shown, 0);

    side.project->TitleRef() = SimpleString("House");
    Tip tip = TipOf(*bar);
    EXPECT_EQ(tip.text, "House\nWalls\nFrom 1 To 1\nWorking days 1");
    EXPECT_EQ(tip.offset.y, 12);

    ProjectActivityAbe<TimeSpan> abe(first, side.plan.GetActivitySchema().At(1));
    // The range ends before day 1, so its first and last day are both 0, and the tip prints them
    // as they are.
    abe.SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan::Zero()), Day<TimeSpan>(TimeSpan(1, 0, 0, 0))));
    abe.WorkingDays() = 1;
    std::unique_ptr<Graphic> abeBar(NewTemplateProjectAbeGraphic(&abe));
    EXPECT_EQ(TipOf(*abeBar).text, "House\nWalls\nFrom 0 To 0\nWorking days 1");
}

TEST_F(TemplateToolTipTextTest, ConstraintsNumberDaysAndDoNotRepeatTheTitle)
{
    // Walls fills days 0 and 1 and so ends at 2, Roof starts at 7; the constraint's tip prints
    // these numbers without adding one.
    auto* walls = side.Activity("Walls", {TemplateDay(0), TemplateDay(1)});
    auto* roof = side.Activity("Roof", {TemplateDay(7)}, 1);
    auto* constraint = new RelativeConstraint<TimeSpan>(0, walls, roof, 1, 2);
    side.project->AddRelativeConstraint(constraint);
    int gap = 0;
    constraint->CountGapDays(gap);
    TemplateConstraintGraphic line(nullptr, constraint);
    const std::string head = "Walls 2 - Roof 7\nEarliest :1 days\nLatest :2 days";
    // The expected text takes its number from CountGapDays. The check that the gap is above zero
    // then confirms that "too early" is the right wording for it.
    EXPECT_EQ(TipOf(line).text, head + "\nEnds " + std::to_string(gap) + " days too early");
    ASSERT_GT(gap, 0);

    DecisionPoint<TimeSpan> point(0, roof, Range<Day<TimeSpan>>());
    point.TextRef() = SimpleString("Ask the client");
    TemplateDecisionPointGraphic marker(&point);
    EXPECT_EQ(TipOf(marker).text, "Ask the client");
}

// Row pictures and requirement bars have no tooltip.
TEST_F(ToolTipTextTest, OtherKindsHaveNone)
{
    auto* item = plan.AddItem(0, Hours(3, 5, 8, 0, 16, 0));
    PlanActivityRequirementGraphic requirement(item->GetRequirements().Front(), BandRecord{});
    // Starts with text in place, which TipOf can't do, to show that a graphic without a tip leaves
    // both the text and the offset as they were.
    SimpleString text("kept");
    POINT offset{12, -12};
    EXPECT_EQ(GetToolTipText(&requirement, text, offset), 0);
    EXPECT_STREQ(text.Chars(), "kept");
    EXPECT_EQ(offset.y, -12);
}
} // namespace
