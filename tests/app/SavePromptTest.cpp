#include "PlanDatabase.h"

#include "app/OpenPlanReplacing.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "db/plan/PlanRegister.h"
#include "platform/broker/StatementFault.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// An open plan with unsaved changes, and the answers the message boxes get.
class SavePromptTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 11)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        ASSERT_NE(GetActualPlan(), nullptr);
        GetActualPlan()->SetFlag(1);
        previous = SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
            boxes.emplace_back(text);
            return boxes.size() == 1 ? IDYES : IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxAnswerer(previous);
        DisarmStatementFault();
        PlanDatabaseTest::TearDown();
    }

    std::unique_ptr<PlanID> row;
    std::vector<std::string> boxes;
    MessageBoxAnswerer previous;
};

// Yes with a save that fails keeps the plan open with its changes, as Cancel would: the user was
// told the save failed, and closing now would throw the changes away.
TEST_F(SavePromptTest, YesWithAFailingSaveKeepsThePlanAndItsChanges)
{
    ArmStatementFault(1);
    ActualPlan* open = GetActualPlan();
    EXPECT_FALSE(SavePrompt("Save changes to plan"));
    DisarmStatementFault();
    ASSERT_GE(boxes.size(), 2u) << "the question, then the failure";
    EXPECT_EQ("Save changes to plan", boxes.front());
    EXPECT_EQ(open, GetActualPlan());
    EXPECT_TRUE(IsPlanModified());

    boxes.clear();
    EXPECT_TRUE(SavePrompt("Save changes to plan")) << "a save that works lets the command go on";
    EXPECT_FALSE(IsPlanModified());
}
} // namespace
