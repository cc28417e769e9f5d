/*
 * Checks how view events are addressed: each one is published to all listeners, and a listener
 * logs it only if the view or window it carries is its own. Two listeners with different
 * identities hear the same five events, and their logs together show that every event was taken by
 * exactly one of them.
 */
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "views/planview/DoRedrawColHeaderEvent.h"
#include "views/planview/DoRedrawHeaderEvent.h"
#include "views/planview/DoRedrawItemEvent.h"
#include "views/planview/RefreshEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Stands in for a view: every view hears every event and acts only on those that name it.
class ViewListener : public EventSubscriber
{
public:
    ViewListener(IPlanView* view, HWND window) : view_(view), window_(window)
    {
        AddEntry(new TypedOnEventEntry<ViewListener, RefreshEvent>(this, &ViewListener::OnRefresh));
        AddEntry(new TypedOnEventEntry<ViewListener, DoRedrawItemEvent>(this, &ViewListener::OnDoRedrawItem));
        AddEntry(
            new TypedOnEventEntry<ViewListener, DoRedrawHeaderEvent>(this, &ViewListener::OnDoRedrawHeader));
        AddEntry(new TypedOnEventEntry<ViewListener, DoRedrawColHeaderEvent>(
            this, &ViewListener::OnDoRedrawColHeader));
    }

    std::vector<std::string> log;

private:
    // Refresh and item events are matched by view pointer, the two header events by window handle,
    // so a listener needs both identities.
    void OnRefresh(RefreshEvent* e)
    {
        if (e->GetView() == view_) log.push_back("refresh");
    }
    void OnDoRedrawItem(DoRedrawItemEvent* e)
    {
        if (e->GetView() == view_) log.push_back("item " + std::to_string(e->GetRowKey()));
    }
    void OnDoRedrawHeader(DoRedrawHeaderEvent* e)
    {
        if (e->GetWindow() == window_) log.push_back("header " + std::to_string(e->GetRowKey()));
    }
    void OnDoRedrawColHeader(DoRedrawColHeaderEvent* e)
    {
        if (e->GetWindow() == window_) log.push_back("column " + std::to_string(e->GetColumn()));
    }

    // Compared but never dereferenced, which is what allows the test to pass addresses that are no
    // real views.
    IPlanView* view_;
    HWND window_;
};

} // namespace

// The events carry only identities: distinct addresses stand in for the views and their windows.
TEST(PlanViewEvents, EachEventReachesOnlyTheViewItNames)
{
    // Four separate locals guarantee four different addresses. The casts give them the needed
    // types, and nothing may call through the results.
    int viewA = 0, viewB = 0, windowA = 0, windowB = 0;
    auto* a = reinterpret_cast<IPlanView*>(&viewA);
    auto* b = reinterpret_cast<IPlanView*>(&viewB);
    auto* wa = reinterpret_cast<HWND>(&windowA);
    auto* wb = reinterpret_cast<HWND>(&windowB);
    ViewListener first(a, wa), second(b, wb);

    PublishEvent(new RefreshEvent(a));
    PublishEvent(new DoRedrawItemEvent(b, 7));
    PublishEvent(new DoRedrawHeaderEvent(wa, 3));
    PublishEvent(new DoRedrawColHeaderEvent(wb, 12));
    // Row key 0 is a valid key and must be delivered like any other.
    PublishEvent(new DoRedrawItemEvent(a, 0));

    // Each log keeps publishing order: the first listener took events one, three and five, the
    // second took two and four.
    EXPECT_EQ(first.log, (std::vector<std::string>{"refresh", "header 3", "item 0"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"item 7", "column 12"}));
}
