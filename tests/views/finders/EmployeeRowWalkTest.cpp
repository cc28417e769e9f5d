#include "../DutyViewFixture.h"

#include "graphics/pictures/PlanViewPicture.h"
#include "views/finders/CanAcceptResourceEvent.h"

#include <gtest/gtest.h>

namespace
{
class EmployeeRowWalkTest : public DutyViewFixture
{
};

// The walk over the rows alone finds the row of every employee that the walk over the whole picture
// finds, with its key, in the plan's view and in the template's, and none where the view has no row.
TEST_F(EmployeeRowWalkTest, TheRowsAloneGiveWhatTheWholePictureGives)
{
    for (int day = 3; day < 8; ++day) {
        AddDuty(plan, annaPlan, Range<Time>(Day(day, 8), Day(day, 16)));
        AddDuty(plan, boPlan, Range<Time>(Day(day, 6), Day(day, 14)));
    }
    for (DutyView* v : {&view, &templateView})
        v->AttachPlan();
    struct Case {
        DutyView* view;
        Resource* resource;
        bool shown;
    };
    for (const Case& c :
         {Case{&view, annaPlan, true}, Case{&view, boPlan, true}, Case{&view, annaTemplate, false},
          Case{&view, nullptr, false}, Case{&templateView, boTemplate, true},
          Case{&templateView, annaTemplate, true}, Case{&templateView, boPlan, false}}) {
        int wholeKey = -1;
        Graphic* whole =
            FindEmployeeRow(c.view->GetPicture(), c.resource, wholeKey, RowWalk::Everything);
        int rowsKey = -1;
        Graphic* rows = FindEmployeeRow(c.view->GetPicture(), c.resource, rowsKey, RowWalk::RowsOnly);
        EXPECT_EQ(whole != nullptr, c.shown);
        EXPECT_EQ(rows, whole);
        EXPECT_EQ(rowsKey, wholeKey);
    }
}
} // namespace
