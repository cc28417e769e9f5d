#include "PlanViewFixture.h"

#include "controls/PlanGridMessages.h"
#include "platform/win/messages/SimulatedInput.h"

namespace
{
// A main pane over the view host; its window deletes it.
class MainPane : public PlanView<CPlanGridView>
{
public:
    explicit MainPane(PlanInstance* plan, int* deleted) : plan_(plan), deleted_(deleted) {}
    ~MainPane() override { ++*deleted_; }
    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        for (int c = 0; c < 10; ++c)
            AddColumn(0);
        return new TestViewBehaviour(this, plan_);
    }
    void OnPlanAttached() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    PlanInstance* plan_;
    int* deleted_;
};

class PlanViewMainPaneTest : public PlanViewFixture
{
};

// The template serves the main panes' host as it serves the child windows': its grid
// notifications and its posted commands arrive through the template's message map.
TEST_F(PlanViewMainPaneTest, TemplateWorksOverTheViewHost)
{
    int deleted = 0;
    auto* pane = new MainPane(&plan, &deleted);
    ASSERT_TRUE(pane->Create(nullptr, "", 0, RECT{0, 300, 400, 400}, &frame, 59648));
    pane->AttachPlan();
    pane->SetColumnWidth(43);
    EXPECT_NE(0U, pane->SendMessage(PGM_GETSTYLE) & PGS_VERTLINES);
    pane->SetColumnWidth(42);
    EXPECT_EQ(0U, pane->SendMessage(PGM_GETSTYLE) & PGS_VERTLINES);

    int state = 0;
    pane->PostCommand(new TestCommand(&plan, &state));
    RunPendingMessages();
    EXPECT_EQ(1, state);
    EXPECT_EQ(0, pane->IsBusy());
    pane->DestroyWindow();
    EXPECT_EQ(1, deleted);
}
} // namespace
