/*
 * Builds the window, plan and rows that the plan view tests share. SetUp creates a frame with the
 * test view as its child; the view's behaviour factory then fills the grid from the settings a
 * test has put on the view, so these must be set before the behaviour is created. Resolution
 * changes are written to settings, which the suite keeps in a temporary folder.
 */
#include "PlanViewFixture.h"

#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "controls/PlanGrid.h"
#include "core/events/EventBus.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "views/planview/DoRedrawItemEvent.h"

PlanViewBehaviour* TestView::CreateViewBehaviour()
{
    ++builds;
    auto* behaviour = new TestViewBehaviour(this, plan);
    behaviour->originMinutes = originMinutes;
    behaviour->originWeekday = originWeekday;
    behaviour->canDragRows = canDragRows;
    behaviour->pendingLog = &pendingLog;
    for (int c = 0; c < columns; ++c)
        AddColumn(0);
    // A rebuild starts these afresh, so they refer to the latest build only.
    reps.clear();
    bar = nullptr;
    for (int outside : rows) {
        auto* rep = new PlanItemRep(this);
        rep->SetBehaviour(new TestRowBehaviour(this, rep, outside));
        // The grid row carries its rep as the row's LPARAM, and the rep in turn remembers the row
        // it was given.
        rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
        reps.push_back(rep);
        // A nonzero entry makes a row without a picture. With rows {0, 0} both rows get one, but
        // only the first receives the bar.
        if (outside) continue;
        auto* picture = new PlanActivityPicture(nullptr, &rep->GetItemIndex());
        rep->SetPicture(new PlanItemPicture(picture, this));
        if (!bar) {
            bar = new TestBar;
            picture->AddChild(bar);
        }
    }
    return behaviour;
}

LRESULT TestView::OnRowDragQuery(int code, RowDragQuery* query)
{
    // The base class answers first, so the logged tooltip state is the one its handling left
    // behind.
    const LRESULT answer = PlanView<CPlanGridWnd>::OnRowDragQuery(code, query);
    dragQueries.emplace_back(code, IsToolTipPrevented());
    return answer;
}

// As the concrete views do: the clean-up ends the window's WM_DESTROY.
LRESULT TestView::OnDestroyMessage(WPARAM, LPARAM)
{
    ++destroyed;
    CleanUpOnDestroy();
    return Default();
}

BEGIN_MESSAGE_MAP(TestView, PlanView<CPlanGridWnd>)
ON_MESSAGE(0x0002 /* WM_DESTROY */, OnDestroyMessage)
END_MESSAGE_MAP()

template <class E> EventLog<E>::EventLog()
{
    AddEntry(new TypedOnEventEntry<EventLog, E>(this, &EventLog::On));
}

template <class E> void EventLog<E>::On(E* event)
{
    ++count;
    // The discarded branch is not instantiated, so event types without GetText still compile.
    if constexpr (std::is_same_v<E, StatusBarFeedBackEvent>) texts.push_back(event->GetText());
}

// The template's members are defined in this source file, so each event type that tests use needs
// an explicit instantiation here.
template class EventLog<StatusBarFeedBackEvent>;
template class EventLog<DoRedrawItemEvent>;

std::unique_ptr<ScopedUserFolders> PlanViewFixture::folders_;

void PlanViewFixture::SetUpTestSuite()
{
    // Choosing a resolution stores it in the settings: they go to a temporary folder.
    folders_ = std::make_unique<ScopedUserFolders>();
}

void PlanViewFixture::TearDownTestSuite()
{
    // The reset stores a setting too, so it has to come before the temporary folder is released.
    UseResolution(1);
    folders_.reset();
}

void PlanViewFixture::UseResolution(int days)
{
    ::UseResolution(days);
    ASSERT_EQ(CurrentResolutionDays(), days);
}

void PlanViewFixture::SetUp()
{
    UseResolution(1);
    SetUndoDepth(10);
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
    view.plan = &plan;
    ASSERT_TRUE(view.CreateInParent(&frame));
    view.MoveWindow(0, 0, 400, 300);
    view.SetColumnWidth(30);
}

void PlanViewFixture::TearDown()
{
    // Destroying the frame also destroys its child view. Messages still queued run next, while the
    // plan exists, and only then is its undo history cleared.
    frame.DestroyWindow();
    RunPendingMessages();
    ResetKeyStates();
    GetUndoRegistry().Clear(&plan);
    SetUndoDepth(0);
}

POINT PlanViewFixture::InRow(int repIndex, int x, int y)
{
    POINT origin{0, 0};
    // The offsets count from the row's client origin, and at() throws on an index beyond the built
    // rows.
    EXPECT_TRUE(view.RowToClient(view.reps.at(repIndex)->GetRow(), origin));
    return POINT{origin.x + x, origin.y + y};
}
