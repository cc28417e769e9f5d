#include "../../core/ModelFixture.h"
#include "TempFolder.h"

#include "app/settings/ProjectOptions.h"
#include "core/plan/Assignment.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/ProjectActivityDutyIndicator.h"
#include "graphics/bars/ToggleDutyIndicator.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/gdi/GdiConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using model_fixture::Date;

// A duty row of a plan over 2024: one duty per day of March from the 4th, its first piece shown as
// a bar in the row's picture. Day 4 works for activity A, day 5 for activity B, day 6 for an item of
// no activity, day 7 is open.
class DutyIndicatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        a = NewActivity();
        b = NewActivity();
        Staff(4, a);
        Staff(5, b);
        Staff(6, nullptr);
        const Range<Time> open(Date(2024, 3, 7, 8), Date(2024, 3, 7, 16));
        Show(model.AddDuty(open)->GetRequirements().Front()->GetAssignments().begin()->second.get());
    }

    ProjectActivity<Time>* NewActivity()
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        return activity;
    }

    void Staff(int day, ProjectActivity<Time>* activity)
    {
        const Range<Time> period(Date(2024, 3, day, 8), Date(2024, 3, day, 16));
        auto* item = model.AddActivity(period);
        if (activity) item->SetProjectActivity(activity);
        auto* duty = model.AddDuty(period);
        model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(), period);
        for (const auto& [from, piece] : duty->GetRequirements().Front()->GetAssignments())
            if (piece->GetPartner()) Show(piece.get());
    }

    void Show(Assignment<Resource, Task, Time>* piece)
    {
        auto* bar = new PlanVagtAssignmentGraphic(piece);
        bar->SetRect(
            RECT{static_cast<LONG>(bars.size()) * 10, 0, static_cast<LONG>(bars.size()) * 10 + 8, 100});
        picture.AddChild(bar);
        bars.push_back(bar);
    }

    // For each bar: the activity of the indicator around it, or null.
    std::vector<ProjectActivity<Time>*> Highlighted()
    {
        std::vector<ProjectActivity<Time>*> shown;
        for (Graphic* bar : bars) {
            auto* indicator = dynamic_cast<ProjectActivityDutyIndicator*>(bar->GetParent());
            shown.push_back(indicator ? indicator->GetActivity() : nullptr);
        }
        return shown;
    }

    model_fixture::YearPlan model;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* a = nullptr;
    ProjectActivity<Time>* b = nullptr;
    PlanVagtPicture picture{nullptr, nullptr};
    std::vector<Graphic*> bars;
};

TEST_F(DutyIndicatorTest, AskingShowsMovesAndSwitchesOffTheHighlight)
{
    using Shown = std::vector<ProjectActivity<Time>*>;
    struct Step {
        ProjectActivity<Time>* asked;
        Shown shown;
    };
    const Step steps[] = {
        {a, {a, nullptr, nullptr, nullptr}},       // only the piece that works for A
        {b, {nullptr, b, nullptr, nullptr}},       // another activity moves it
        {b, {nullptr, nullptr, nullptr, nullptr}}, // the same again switches it off
        {a, {a, nullptr, nullptr, nullptr}},
        {nullptr, {nullptr, nullptr, nullptr, nullptr}}, // a change of the plan switches it off
    };
    for (const Step& step : steps) {
        ToggleDutyIndicator(&picture, step.asked);
        EXPECT_EQ(step.shown, Highlighted());
    }
    // Wrapping and unwrapping move a bar to the end of the row; all of them are back.
    std::vector<Graphic*> children = picture.GetChildren();
    std::sort(children.begin(), children.end());
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(bars, children);
}

TEST_F(DutyIndicatorTest, AnActivityWithoutDutiesShowsNothingHoweverOftenAsked)
{
    ProjectActivity<Time>* idle = NewActivity();
    ToggleDutyIndicator(&picture, idle);
    ToggleDutyIndicator(&picture, idle);
    EXPECT_EQ((std::vector<ProjectActivity<Time>*>(4, nullptr)), Highlighted());
}

// The highlight covers the bar one device unit in from each end, in the colour of the moment.
TEST_F(DutyIndicatorTest, TheHighlightIsPaintedInTheCurrentAssignmentsColour)
{
    ToggleDutyIndicator(&picture, a);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(dc, 40, 20));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 20, RGB(255, 255, 255));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(SIZE{1, 100});
    dc.SetViewportExt(SIZE{1, 20});
    ScopedUserFolders folders; // the option is written to the settings
    ProjectOptions& options = GetProjectOptions();
    const COLORREF before = options.GetAssignmentsColor();
    options.SetAssignmentsColor(RGB(0, 0, 255));
    const COLORREF background = dc.SetBkColor(RGB(1, 2, 3));
    picture.Draw(dc);
    EXPECT_EQ(RGB(1, 2, 3), dc.GetBkColor());
    dc.SetBkColor(background);
    options.SetAssignmentsColor(before);
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(0, 10)) << "left end stays";
    EXPECT_EQ(RGB(0, 0, 255), dc.GetPixel(4, 10));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(7, 10)) << "right end stays";
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(14, 10)) << "a bar of another activity is not covered";
}
} // namespace
