#include "app/TemplateWindowRegistry.h"

#include "core/plan/PlanInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
class FakeTemplate : public PlanInstance
{
};

// A window whose save may do something more, such as closing another window.
class FakeWindow : public TemplateProjectHandler
{
public:
    FakeWindow() { GetTemplateWindowRegistry().Add(&plan, this); }
    ~FakeWindow() override { GetTemplateWindowRegistry().Remove(&plan); }
    int IsEditable() override { return 1; }
    int IsPertMode() override { return 0; }
    int IsPenMode() override { return 0; }
    bool SaveIfModified() override
    {
        ++saves;
        if (onSave) onSave();
        return saved;
    }
    int Close() override { return 1; }
    FakeTemplate plan;
    int saves = 0;
    bool saved = true;
    std::function<void()> onSave;
};
} // namespace

// A window that goes while the others save is not asked any more.
TEST(TemplateWindowRegistryTest, AWindowClosedDuringSaveAllIsNotAskedToSave)
{
    auto first = std::make_unique<FakeWindow>();
    auto second = std::make_unique<FakeWindow>();
    first->onSave = [&second] { second.reset(); };
    SaveAllTemplateWindows();
    EXPECT_EQ(first->saves, 1);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(GetTemplateWindowRegistry().GetCount(), 1);
}

// A save that fails makes the whole answer false, and the windows after it still save theirs.
TEST(TemplateWindowRegistryTest, AFailedSaveIsToldAndTheOthersStillSave)
{
    FakeWindow first;
    FakeWindow second;
    first.saved = false;
    EXPECT_FALSE(SaveAllTemplateWindows());
    EXPECT_EQ(second.saves, 1);
    first.saved = true;
    EXPECT_TRUE(SaveAllTemplateWindows());
}
