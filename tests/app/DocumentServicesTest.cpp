/*
 * Checks that a dialog server keeps at most one window open and that rolling a plan shifts its
 * period. FakeDocument creates a FakeCatalogue on the server's request, and the two count
 * creations and activations.
 */
#include "TempFolder.h"

#include "app/DocumentServices.h"
#include "app/FloatingDialog.h"
#include "app/FloatingDialogServer.h"
#include "app/ResolutionManager.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanServiceHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// A catalogue window that records how its server used it and ends when asked to close.
class FakeCatalogue : public FloatingDialog
{
public:
    // The window keeps a reference to the pointer that owns it, so that CloseDialog can destroy
    // it.
    FakeCatalogue(FloatingDialogServerBase* server, std::unique_ptr<FakeCatalogue>& owner)
        : FloatingDialog(server), owner_(owner)
    {
    }
    void ActivateDialog(const FloatingDialogRequest&) override { ++activations; }
    void CloseDialog() override
    {
        DetachFromServer();
        // This deletes the object itself, so it has to be the last statement.
        owner_.reset();
    }
    int activations = 0;

private:
    std::unique_ptr<FakeCatalogue>& owner_;
};

struct FakeDocument {
    int OpenCatalogue(FloatingDialogServerBase& server, const FloatingDialogRequest&)
    {
        ++created;
        window = std::make_unique<FakeCatalogue>(&server, window);
        return 1;
    }
    std::unique_ptr<FakeCatalogue> window;
    int created = 0;
};

} // namespace

TEST(DocumentServices, ACatalogueOpenAlreadyIsBroughtForwardNotCreatedAgain)
{
    FakeDocument doc;
    FloatingDialogServer<FakeDocument> server(&doc, &FakeDocument::OpenCatalogue);
    EXPECT_EQ(server.IsOpen(), 0);
    FloatingDialogRequest request;
    EXPECT_EQ(server.Activate(request), 1);
    EXPECT_EQ(server.Activate(request), 1);
    EXPECT_EQ(doc.created, 1);
    ASSERT_NE(doc.window, nullptr);
    // The first Activate creates the window without activating it; the second brings it forward,
    // hence one activation.
    EXPECT_EQ(doc.window->activations, 1);
    server.Close();
    EXPECT_EQ(doc.window, nullptr);
    EXPECT_EQ(server.IsOpen(), 0);
    server.Activate(request);
    EXPECT_EQ(doc.created, 2);
    // A window that outlives its server no longer reaches it.
    {
        FakeDocument other;
        auto* shortLived = new FloatingDialogServer<FakeDocument>(&other, &FakeDocument::OpenCatalogue);
        shortLived->Activate(request);
        delete shortLived;
        other.window.reset();
    }
}

TEST(DocumentServices, RollingUsesTheResolutionAfterTheCurrentOne)
{
    ScopedUserFolders folders;
    // No database fixture is used here, so hooks left by another test are reset.
    GetPlanServiceHooks() = PlanServiceHooks();
    ResolutionManager& resolutions = ResolutionManager::Instance();
    resolutions.SetResolution(resolutions.GetResolutions()[1]);
    PlanID row(1, "Plan", Range<Time>(Date(2024, 1, 3), Date(2024, 1, 10)), 0, PlanID::UnchangedPeriod());
    EXPECT_FALSE(CanUndo(nullptr));
    OpenPlan(row);
    EXPECT_FALSE(CanUndo(GetActualPlan()));
    EXPECT_FALSE(CanRedo(GetActualPlan()));
    RollPlanForward();
    // OpenPlan works on this very row, whose period moves from Wednesday 3 January to Monday 29
    // January and stays seven days long.
    EXPECT_EQ(row.period, Range<Time>(Date(2024, 1, 29), Date(2024, 2, 5)));
    RollPlanBack();
    // Going back 28 days ends on Monday 1 January, not on the 3rd where the plan began.
    EXPECT_EQ(row.period, Range<Time>(Date(2024, 1, 1), Date(2024, 1, 8)));
    ReloadPlan();
    EXPECT_EQ(GetActualPlan()->GetPeriod(), row.period);
    ClosePlan();
    // With no plan open, reloading must not open one.
    ReloadPlan();
    EXPECT_TRUE(IsNoPlanOpen());
}
