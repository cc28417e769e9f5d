/*
 * Checks how the current resolution is chosen from the stored option, how stepping to the next one
 * ends, and in what order a change reaches the views and the profile. Each test works in its own
 * user folders. The profile must be written before LoadOptions, and the manager built after it,
 * because the manager takes its starting entry from the loaded options.
 */
#include "TempFolder.h"

#include "app/ResolutionChangedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "platform/win/base/Profile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(ResolutionManagerTest, StoredPositionChoosesTheCurrentEntry)
{
    // Position 0 is the first entry, and a fresh profile gives position 1. Both 5, past the end,
    // and -1 give the last entry.
    const struct {
        const char* stored;
        const char* current;
    } cases[] = {{nullptr, "Week"}, {"0", "Day"}, {"2", "4 weeks"}, {"5", "13 weeks"}, {"-1", "13 weeks"}};
    for (const auto& c : cases) {
        ScopedUserFolders folders;
        if (c.stored) WriteProfileString("Options", "resolution", c.stored);
        LoadOptions(GetOptions());
        ResolutionManager manager;
        EXPECT_STREQ(manager.GetCurrent()->GetName(), c.current) << (c.stored ? c.stored : "fresh profile");
    }
}

TEST(ResolutionManagerTest, NextResolutionStopsAtTheLast)
{
    ScopedUserFolders folders;
    WriteProfileString("Options", "resolution", "3");
    LoadOptions(GetOptions());
    ResolutionManager manager;
    EXPECT_EQ(manager.NextResolution(), manager.GetCurrent());
    manager.SetResolution(manager.GetResolutions()[0]);
    EXPECT_STREQ(manager.NextResolution()->GetName(), "Week");
}

// A view that records the days it saw and what the profile held at that moment.
class ColumnView : public EventSubscriber
{
public:
    ColumnView()
    {
        AddEntry(new TypedOnEventEntry<ColumnView, ResolutionChangedEvent>(this, &ColumnView::OnChanged));
    }
    void OnChanged(ResolutionChangedEvent* event)
    {
        days = event->GetResolution()->GetDays();
        storedWhenNotified = GetProfileString("Options", "resolution", "");
    }
    int days = 0;
    std::string storedWhenNotified;
};

TEST(ResolutionManagerTest, ViewsRebuildBeforeTheChoiceIsStored)
{
    ScopedUserFolders folders;
    LoadOptions(GetOptions());
    ResolutionManager manager;
    ColumnView view;
    manager.SetResolution(manager.GetResolutions()[2]);
    EXPECT_EQ(view.days, 28);
    // The view still reads the old position 1 while it is notified; position 2 is in the profile
    // once SetResolution returns.
    EXPECT_EQ(view.storedWhenNotified, "1");
    EXPECT_EQ(GetProfileString("Options", "resolution", ""), "2");
    EXPECT_EQ(GetOptions().GetResolutionOption(), 2);
}

} // namespace
