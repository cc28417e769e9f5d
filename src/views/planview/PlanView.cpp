/*
 * Runs a plan grid window: it builds a behaviour and graphics for the attached plan, sends mouse
 * and key input to a stamper or to the gesture handler, and paints the rows through the picture.
 * Commands and events are posted as window messages and run later from the message loop, and busy_
 * holds back left presses, moves and keys in between. AttachPlan and DetachPlan bracket everything
 * that depends on the plan, and a rebuild is a posted RefreshEvent that calls both. Messages can
 * arrive while no plan is attached, so handlers test behaviour_ or detached_ before they touch the
 * plan.
 */
#include "views/planview/PlanView.h"

#include "app/ColorChangedEvent.h"
#include "app/RegisteredMessages.h"
#include "app/ResolutionChangedEvent.h"
#include "app/ResolutionManager.h"
#include "commands/composite/PlanChangedEvent.h"
#include "controls/GridDrawingPolicy.h"
#include "controls/GridDrawingPolicyManager.h"
#include "controls/PlanGridMessages.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/KeyStateRegistry.h"
#include "core/framework/UndoRegistry.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "graphics/pictures/RedrawGraphicEvent.h"
#include "graphics/selection/DragFrame.h"
#include "graphics/selection/OnDeleteActionRegistry.h"
#include "graphics/selection/SelectionChangedEvent.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/gestures/ScrollMediator.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "interaction/tooltips/GlobalToolTipPreventer.h"
#include "interaction/tooltips/LocalToolTipPreventer.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/CommandIds.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/DCSetupFactory.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/finders/SequenceFunctor.h"
#include "views/planview/DoRedrawColHeaderEvent.h"
#include "views/planview/DoRedrawHeaderEvent.h"
#include "views/planview/DoRedrawItemEvent.h"
#include "views/planview/ExpandColHeaderEvent.h"
#include "views/planview/GridRefreshGroup.h"
#include "views/planview/PlanViewDetachingEvent.h"
#include "views/planview/PlanViewOnToolTipTimeOut.h"
#include "views/planview/RedrawColHeaderEvent.h"
#include "views/planview/RedrawHeaderEvent.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/planview/RefreshEvent.h"
#include "views/rows/PlanItemRepBehaviour.h"
#include "views/rows/VisitStructure.h"

#include <algorithm>
#include <utility>

namespace
{
// Compared with a strict greater-than in OnColumnWidthChanged: columns 42 wide get no vertical
// lines, columns 43 wide do.
constexpr int columnLinesAbove = 42;

POINT PointOf(LPARAM lParam)
{
    // These macros keep the sign of each half. On a monitor left of or above the primary one a
    // screen coordinate is negative, and a low word of 0xFFFF must come out as -1, not 65535.
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// Resolutions above a day start their columns on the Monday of the period's first week.
int Shift(int weekday)
{
    return CurrentResolutionDays() > 1 ? weekday : 0;
}
} // namespace

// The picture lives as long as the view and is only emptied by DetachPlan, while behaviour_ comes
// and goes with the plan.
template <class G> PlanView<G>::PlanView() : picture_(std::make_unique<PlanViewPicture>(this))
{
    // The handlers are entered before any plan is attached, so each one that needs behaviour_ has
    // to cope with it being null.
    AddEntry(new TypedOnEventEntry<PlanView, RefreshEvent>(this, &PlanView::OnRefresh));
    AddEntry(new TypedOnEventEntry<PlanView, SelectionChangedEvent>(this, &PlanView::OnSelectionChanged));
    AddEntry(new TypedOnEventEntry<PlanView, RedrawGraphicEvent>(this, &PlanView::OnRedrawGraphic));
    AddEntry(new TypedOnEventEntry<PlanView, RedrawItemEvent>(this, &PlanView::OnRedrawItem));
    AddEntry(new TypedOnEventEntry<PlanView, DoRedrawItemEvent>(this, &PlanView::OnDoRedrawItem));
    AddEntry(new TypedOnEventEntry<PlanView, RedrawHeaderEvent>(this, &PlanView::OnRedrawHeader));
    AddEntry(new TypedOnEventEntry<PlanView, DoRedrawHeaderEvent>(this, &PlanView::OnDoRedrawHeader));
    AddEntry(new TypedOnEventEntry<PlanView, RedrawColHeaderEvent>(this, &PlanView::OnRedrawColHeader));
    AddEntry(new TypedOnEventEntry<PlanView, ExpandColHeaderEvent>(this, &PlanView::OnExpandColHeader));
    AddEntry(new TypedOnEventEntry<PlanView, DoRedrawColHeaderEvent>(this, &PlanView::OnDoRedrawColHeader));
    AddEntry(new TypedOnEventEntry<PlanView, ColorChangedEvent>(this, &PlanView::OnColorChanged));
    AddEntry(new TypedOnEventEntry<PlanView, ResolutionChangedEvent>(this, &PlanView::OnResolutionChanged));
    AddEntry(new TypedOnEventEntry<PlanView, PlanChangedEvent>(this, &PlanView::OnPlanChanged));
}

template <class G> PlanView<G>::~PlanView()
{
    // A gesture still running ends while everything it may call on is there.
    scenarioHandler_.OnEscape();
    // The stamper's tooltip preventer gives the view's entry back before the entry goes.
    stamper_.reset();
    // Nothing process-wide may keep pointing at the view once it is gone.
    UnregisterTargets();
    // The exchange clears the handle along with the call. CleanUpOnDestroy, DetachPlan and the
    // destructor can all run for one view, and the later ones must find null and not unregister
    // again.
    if (toolTipWindow_) UnregisterToolTipClient(std::exchange(toolTipWindow_, nullptr));
    GridRefreshGroup::Instance().Leave(this);
    scroller_.reset();
    // The same order as in DetachPlan: graphics first, then the rows, then the picture ahead of
    // the behaviour it may still know.
    picture_->DeleteChildren();
    rows_.DeleteAll();
    picture_.reset();
    behaviour_.reset();
}

// Runs from DetachPlan and again from the destructor, so both calls have to put up with a target
// that is no longer registered.
template <class G> void PlanView<G>::UnregisterTargets()
{
    StampTargetRegistry::Instance().Unregister(&stampTarget_);
    dropTarget_.Unregister();
}

// Without a behaviour this returns before anything is registered and leaves detached_ as it was,
// so a view that was detached stays detached.
template <class G> void PlanView<G>::AttachPlan()
{
    // The old behaviour is destroyed before the new one is made. Passing the new one straight to
    // reset would have both alive for a moment.
    behaviour_.reset();
    behaviour_.reset(CreateViewBehaviour());
    if (!behaviour_) return;
    picture_->SetPictureBehaviour(behaviour_->CreatePictureBehaviour());
    timeOrigin_ = behaviour_->GetOriginMinutes();
    // Moves the origin back to the start of its week, by as many days as Shift adds in the column
    // conversions. A weekday of 2 takes off 2 * 1440 = 2880 minutes.
    if (CurrentResolutionDays() > 1) timeOrigin_ -= behaviour_->GetOriginWeekday() * 1440;
    // One registration per window, however often the view is attached.
    if (toolTipWindow_) UnregisterToolTipClient(toolTipWindow_);
    toolTipWindow_ = this->m_hWnd;
    RegisterToolTipClient(toolTipWindow_, new PlanViewOnToolTipTimeOut(picture_.get()));
    // Cleared ahead of OnPlanAttached, because PostEvent deletes whatever it is given while this
    // is set.
    detached_ = 0;
    // A rebuild asked for while no plan was attached never ran: it must not hold back redraws now.
    refreshPending_ = 0;
    dropTarget_.Register(this);
    StampTargetRegistry::Instance().Register(&stampTarget_, this);
    OnPlanAttached();
}

template <class G> void PlanView<G>::EndGesture()
{
    // A drag loop may run over this view's targets, whose feedback keeps the view's rows.
    if (DragSession* drag = DropTargetRegistry::Instance().GetRunningSession()) drag->Cancel();
    scenarioHandler_.OnEscape();
    // Left in place, the scroller would make a later scroll of the grid notify the scroll
    // calculator for a gesture that is over.
    scroller_.reset();
}

// Takes the view back to having no plan, working from the users of the plan down to behaviour_,
// which goes last because the gesture, the stamper and the graphics may all call on it while they
// end.
template <class G> void PlanView<G>::DetachPlan()
{
    BeforePlanDetached();
    // A preview that recorded this view's column headers ends before they go.
    if (behaviour_) PublishEvent(new PlanViewDetachingEvent(this));
    // A gesture holds graphics of the view: it ends, as Escape ends it, before they go.
    EndGesture();
    UnregisterTargets();
    // From here on PostEvent deletes new events, and messages already in the queue are dropped
    // when they arrive.
    detached_ = 1;
    columns_.DeleteAll();
    // Dropped without its end-of-stamping operation.
    stamper_.reset();
    if (toolTipWindow_) UnregisterToolTipClient(std::exchange(toolTipWindow_, nullptr));
    // The grid's item data holds pointers to the row reps, as DrawRowHeader shows, so the grid is
    // reset before rows_ deletes them.
    this->ResetGrid();
    picture_->DeleteChildren();
    rows_.DeleteAll();
    // The picture behaviour may know the view behaviour: it goes first.
    picture_->SetPictureBehaviour(nullptr);
    behaviour_.reset();
    refreshPending_ = 0;
    // Their posting is dropped unrun when it comes: the next redraw must post again.
    redrawRows_.clear();
}

// The window can go while a plan is still attached. Rows, graphics and behaviour are left for
// DetachPlan or the destructor; this ends only what needs the window or the message queue.
template <class G> void PlanView<G>::CleanUpOnDestroy()
{
    // A posted command or event that will never be handled must not leave the plan busy.
    if (busy_ && behaviour_) behaviour_->SetCommandPending(0);
    busy_ = 0;
    // A gesture still running ends as a cancel while its window is still there.
    scenarioHandler_.OnEscape();
    // Set before EndStamper, so that an event posted by the end of stamping is deleted in
    // PostEvent and not sent to a window that is going away.
    detached_ = 1;
    redrawRows_.clear();
    EndStamper();
    if (toolTipWindow_) UnregisterToolTipClient(std::exchange(toolTipWindow_, nullptr));
}

template <class G> void PlanView<G>::OnEscapeKey()
{
    // One press ends one thing. While a stamper is set it also receives the left button and the
    // moves, so it goes first and the gesture handler is not told.
    if (stamper_)
        EndStamper();
    else
        scenarioHandler_.OnEscape();
}

// Ends a drag or gesture ahead of a command that comes from elsewhere, since the command may
// change what the gesture works on. The exception for calls from inside a gesture applies to the
// scenario only: a running drag session is ended in either case.
template <class G> void PlanView<G>::OnCommandStarting()
{
    // A command a gesture runs from inside its own handler (the split gesture's) is the gesture's.
    if (DropTargetRegistry::Instance().GetRunningSession() ||
        (scenarioHandler_.GetScenario() && !scenarioHandler_.IsInGestureCall()))
        EndGesture();
}

// keyReceiver_ is nonzero only while this view's OnKey is passing a key down on, which tells the
// view with the keyboard apart from others that hear the same key.
template <class G> void PlanView<G>::OnDeleteKey()
{
    // One press runs the delete actions once, in the view that has the keyboard.
    if (!keyReceiver_) return;
    OnDeleteActionRegistry::Instance().Fire();
}

template <class G> void PlanView<G>::JoinGridRefreshGroup(PlanView* view)
{
    GridRefreshGroup::Instance().Join(view);
}

template <class G> void PlanView<G>::SyncGridRefreshGroup()
{
    GridRefreshGroup::Instance().Sync();
}

// ---- IPlanView

template <class G> int PlanView<G>::PostCommand(::Command* command)
{
    // Ownership comes in with the call: the command is either kept for its message or deleted
    // here. The result is 0 when nothing was posted.
    if (!command) return 0;
    // Only gestures of an attached view post commands; one that comes later has nothing to run on.
    if (!behaviour_) {
        delete command;
        return 0;
    }
    // Raised before the message goes out, so no press or key can start something new between the
    // posting and OnExecuteCommand, which lowers it again.
    busy_ = 1;
    behaviour_->SetCommandPending(1);
    // posted_ holds the command while the message carries only its address. OnExecuteCommand takes
    // it back by that address.
    posted_.Keep(command);
    return this->PostMessage(WM_KVD_ORIBAST_EXECUTE_COMMAND, 0, reinterpret_cast<LPARAM>(command));
}

template <class G> void PlanView<G>::PostEvent(Event* event)
{
    if (!event) return;
    // Stricter than PostCommand: detached_ also covers the part of DetachPlan where the behaviour
    // still exists, and the time after CleanUpOnDestroy.
    if (detached_ || !behaviour_) {
        delete event;
        return;
    }
    // A flag, not a count. With two messages waiting, the first one handled lowers it.
    busy_ = 1;
    behaviour_->SetCommandPending(1);
    posted_.Keep(event);
    this->PostMessage(WM_KVD_ORIBAST_POSTEVENT_COMMAND, 0, reinterpret_cast<LPARAM>(event));
}

template <class G> void PlanView<G>::StartAutoScroll()
{
    // The old scroller leaves the mediator before the new one takes its place.
    scroller_.reset();
    scroller_ = std::make_unique<PlanViewScroller>(this);
}

template <class G> void PlanView<G>::SetStamper(StamperScenario* stamper)
{
    // The view owns its stamper. Without this test, setting the same one again would end and
    // delete it, then store the dangling pointer. A null argument simply ends the current
    // stamping.
    if (stamper_.get() == stamper) return;
    EndStamper();
    stamper_.reset(stamper);
}

template <class G> void PlanView<G>::EndStamper()
{
    if (!stamper_) return;
    stamper_->EndStamping();
    stamper_.reset();
}

template <class G> PlanItemRep* PlanView<G>::RepAtPoint(POINT client)
{
    // ClientToRow rewrites the point it is given, so it works on a copy.
    POINT inRow = client;
    const int row = this->ClientToRow(inRow);
    if (row <= 0) return nullptr;
    POINT origin{0, 0};
    // Only the result matters here, the origin is thrown away: a row that is gone or out of sight
    // does not map back, and then there is no rep to hit.
    if (!this->RowToClient(row, origin)) return nullptr;
    return RowRep(row);
}

template <class G> ScenarioActivated* PlanView<G>::CreateGlobalToolTipPreventer()
{
    auto* preventer = new GlobalToolTipPreventer;
    // Sends a waiting paint at once instead of leaving it until the message queue is empty, so the
    // window is up to date before the caller goes on.
    this->UpdateWindow();
    return preventer;
}

template <class G> ScenarioActivated* PlanView<G>::CreateLocalToolTipPreventer()
{
    auto* preventer = new LocalToolTipPreventer(this->m_hWnd);
    this->UpdateWindow();
    return preventer;
}

template <class G> CWnd* PlanView<G>::CaptureMouse()
{
    // SetCapture returns the window that held the mouse before, so the result describes the
    // previous owner and not this view.
    return CWnd::FromHandle(::SetCapture(this->m_hWnd));
}

template <class G> void PlanView<G>::ReleaseMouse()
{
    ::ReleaseCapture();
}

template <class G> void PlanView<G>::SetCursorById(int cursorId)
{
    // An id of 0 stands for the system arrow. Other ids are looked up in the executable's own
    // resources, cut to 16 bits because a resource id is a word.
    SetCursor(cursorId == 0 ? LoadCursor(nullptr, IDC_ARROW)
                            : LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(cursorId & 0xFFFF)));
}

template <class G>
IPlanViewDropTargetImpl* PlanView<G>::CreateDropTargetImpl(DragSession* session, PlanViewDropTarget* context)
{
    return behaviour_ ? behaviour_->CreateDropTargetImpl(session, context) : nullptr;
}

template <class G> int PlanView<G>::OriginWeekday()
{
    return behaviour_ ? behaviour_->GetOriginWeekday() : 0;
}

// Both ranges include their right end. With 7 days a column and a weekday of 2, columns 0 to 1
// become days 0 * 7 - 2 = -2 to 2 * 7 - 1 - 2 = 11. At one day a column nothing changes.
template <class G> void PlanView<G>::ColumnsToDays(RECT& days, const RECT& columns)
{
    const LONG r = CurrentResolutionDays();
    const LONG w = Shift(OriginWeekday());
    days = RECT{columns.left * r - w, columns.top, (columns.right + 1) * r - 1 - w, columns.bottom};
}

// The inverse of ColumnsToDays: days -2 to 11 give columns 0 to 14 / 7 - 1 = 1 again. The ends
// round differently: a column counts on the left even when the range starts inside it, but on the
// right only when the range covers it to its last day. Ending at day 10 gives 13 / 7 - 1 = 0.
template <class G> void PlanView<G>::DaysToColumns(RECT& columns, const RECT& days)
{
    const LONG r = CurrentResolutionDays();
    const LONG w = Shift(OriginWeekday());
    // Division truncates toward zero, as the stored selections expect.
    columns = RECT{(days.left + w) / r, days.top, (days.right + w + 1) / r - 1, days.bottom};
}

template <class G> int PlanView<G>::CanCopySelection(const RECT& selection, POINT offset)
{
    return behaviour_ ? behaviour_->CanCopySelection(selection, offset) : 0;
}

template <class G> void PlanView<G>::CopySelection(const RECT& selection, POINT offset)
{
    if (behaviour_) behaviour_->CopySelection(selection, offset);
}

template <class G> void PlanView<G>::DeleteSelection(const RECT& selection)
{
    if (behaviour_) behaviour_->DeleteSelection(selection);
}

template <class G> void PlanView<G>::DeleteSelectionAssignments(const RECT& selection)
{
    if (behaviour_) behaviour_->DeleteSelectionAssignments(selection);
}

template <class G> int PlanView<G>::BehaviourQuery(int what)
{
    return behaviour_ ? behaviour_->Query(what) : 0;
}

template <class G> void PlanView<G>::BehaviourHook(int what, int value)
{
    if (behaviour_) behaviour_->Hook(what, value);
}

template <class G> void PlanView<G>::MarkSelectionIndisposible(const RECT& selection)
{
    if (behaviour_) behaviour_->MarkSelectionIndisposible(selection);
}

template <class G> void PlanView<G>::RequestRebuild()
{
    // Set now and not when the message arrives, so that OnRedrawItem stops asking for repaints of
    // rows the rebuild will replace anyway. It does not hold back a second posting: two requests
    // post two events.
    refreshPending_ = 1;
    PostEvent(new RefreshEvent(this));
}

template <class G> void PlanView<G>::Refresh()
{
    RequestRebuild();
}

template <class G> void PlanView<G>::VisitRows(StructureVisitor* visitor)
{
    VisitStructure<PlanItemRep> functor(*visitor);
    this->EnumRows(functor);
}

template <class G> std::unique_ptr<DCSetup> PlanView<G>::CreateItemDCSetup(int row)
{
    // The factory is made for each call and so takes timeOrigin_ and printing_ as they are now. A
    // setup kept across a rebuild could carry the old origin.
    return DCSetupFactory(this, timeOrigin_, printing_ != 0).CreateItemDCSetup(row);
}

template <class G> std::unique_ptr<DCSetup> PlanView<G>::CreateGridDCSetup()
{
    return DCSetupFactory(this, timeOrigin_, printing_ != 0).CreateGridDCSetup();
}

template <class G> std::unique_ptr<DCSetup> PlanView<G>::CreateLocalGridDCSetup()
{
    return DCSetupFactory(this, timeOrigin_, printing_ != 0).CreateLocalGridDCSetup();
}

template <class G> int PlanView<G>::GetRowSequence(int rowKey)
{
    // The sequence is found by enumerating the grid's rows on each call and is not stored, so it
    // follows rows that are moved or deleted, at a cost that grows with the grid.
    SequenceFunctor<PlanItemRep> functor(rowKey);
    this->EnumRows(functor);
    return functor.GetCount();
}

template <class G> void PlanView<G>::RowRectToPlan(int rowKey, RECT& rect)
{
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    // Both corners get the same row's offset, so the rectangle moves down without changing its
    // size.
    RowToPlan(rowKey, topLeft);
    RowToPlan(rowKey, bottomRight);
    rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// In plan coordinates each row takes a band 100 high. A row with sequence 3 moves y = 20 to 320
// and returns 300, the amount added.
template <class G> int PlanView<G>::RowToPlan(int rowKey, POINT& point)
{
    const int added = GetRowSequence(rowKey) * 100;
    point.y += added;
    return added;
}

// The corners are reduced separately, so the rectangle has to lie inside one row's band: 320 to
// 380 becomes 20 to 80, but a bottom of exactly 400 becomes 0 and ends up above the top. Which row
// it came from is lost.
template <class G> void PlanView<G>::PlanRectToRow(RECT& rect)
{
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    PlanToRow(topLeft);
    PlanToRow(bottomRight);
    rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

template <class G> void PlanView<G>::PlanToRow(POINT& point)
{
    point.y %= 100;
}

// ---- events

template <class G> void PlanView<G>::OnRefresh(RefreshEvent* event)
{
    // The event names the view it is meant for, so one view's rebuild leaves the others alone.
    if (event->GetView() != static_cast<IPlanView*>(this)) return;
    // The scroll position has to be read before DetachPlan resets the grid. It is put back once
    // AttachPlan has set the plan up again.
    const int firstColumn = this->GetFirstColumn();
    const int firstRow = this->GetFirstRow();
    // The selection may refer to graphics that DetachPlan deletes, so it is given up first.
    ClearSelection();
    DetachPlan();
    AttachPlan();
    this->SetFirstRow(firstRow);
    this->SetFirstColumn(firstColumn);
    this->SyncLinkedGrids();
    refreshPending_ = 0;
    if (behaviour_) behaviour_->Refresh();
}

// Takes the graphic's rectangle from logical units to the row's device units, then maps each
// corner to client coordinates through the row. The result is nonzero only if both corners map.
// With fillUnmapped, a corner that does not map is replaced by the same corner of the cell area,
// so the rectangle still covers the visible part.
template <class G> int PlanView<G>::GraphicClientRect(Graphic* graphic, RECT& rect, bool fillUnmapped)
{
    rect = graphic->GetRect();
    const int row = graphic->GetItemKey();
    {
        MappedWindowDC dc(CreateItemDCSetup(row), this);
        dc->LPtoDP(&rect);
    }
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    const int topLeftMapped = this->RowToClient(row, topLeft);
    const int bottomRightMapped = this->RowToClient(row, bottomRight);
    if (fillUnmapped && (!topLeftMapped || !bottomRightMapped)) {
        RECT cells{};
        this->GetCellAreaRect(cells);
        if (!topLeftMapped) topLeft = POINT{cells.left, cells.top};
        if (!bottomRightMapped) bottomRight = POINT{cells.right, cells.bottom};
    }
    rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return topLeftMapped && bottomRightMapped;
}

template <class G> void PlanView<G>::OnSelectionChanged(SelectionChangedEvent* event)
{
    if (event->GetView() != GetWindow() || !event->GetGraphic()) return;
    RECT rect{};
    GraphicClientRect(event->GetGraphic(), rect, true);
    // Widens the area by two pixels on each side, so that marks drawn just outside the graphic are
    // repainted with it.
    InflateRect(&rect, 2, 2);
    this->InvalidateRect(&rect, TRUE);
    this->UpdateWindow();
}

template <class G> void PlanView<G>::OnRedrawGraphic(RedrawGraphicEvent* event)
{
    if (event->GetView() != GetWindow() || !event->GetGraphic()) return;
    RECT rect{};
    GraphicClientRect(event->GetGraphic(), rect, false);
    // Tells DrawRow to leave out its background fill, so the graphic is drawn over what is already
    // there. It is set before UpdateWindow, which paints before it returns.
    fillRowBackground_ = 0;
    this->InvalidateRect(&rect, FALSE);
    this->UpdateWindow();
}

template <class G> void PlanView<G>::OnRedrawItem(RedrawItemEvent* event)
{
    if (event->GetView() != GetWindow() || refreshPending_ || detached_ || !behaviour_) return;
    // The rows one model change asks for are gathered and painted together once it is over: a
    // change that touches every row posts one message, not one a row.
    const bool first = redrawRows_.empty();
    // The test for an empty set has to come before this insert. Requests for rows 4, 7 and 4 again
    // post one message and leave 4 and 7 in the set.
    redrawRows_.insert(event->GetRowKey());
    if (first) PostEvent(new DoRedrawItemEvent(this, event->GetRowKey()));
}

template <class G> void PlanView<G>::OnDoRedrawItem(DoRedrawItemEvent* event)
{
    if (event->GetView() != static_cast<IPlanView*>(this)) return;
    // Emptied in the same step as it is read, so a request that comes from now on finds an empty
    // set and posts a new message.
    std::set<int> rows = std::exchange(redrawRows_, {});
    rows.insert(event->GetRowKey());
    RECT cells{};
    this->GetCellAreaRect(cells);
    for (const int row : rows) {
        POINT origin{0, 0};
        // A row that is gone or out of sight has nothing to repaint.
        if (!this->RowToClient(row, origin)) continue;
        // All the row's lines: its bars lie on each of them.
        const RECT strip{origin.x, origin.y, origin.x + (cells.right - cells.left),
                         origin.y + RowPixels(row)};
        this->InvalidateRect(&strip, FALSE);
    }
}

template <class G> LONG PlanView<G>::RowPixels(int row)
{
    // A row that reports no lines still takes up one: at a row height of 20, three lines give 60
    // pixels and zero lines give 20.
    return static_cast<LONG>(this->GetRowHeight()) * std::max(1, this->GetRowLines(row));
}

template <class G> void PlanView<G>::OnRedrawHeader(RedrawHeaderEvent* event)
{
    if (event->GetView() != GetWindow()) return;
    PostEvent(new DoRedrawHeaderEvent(this->m_hWnd, event->GetRowKey()));
}

template <class G> void PlanView<G>::OnDoRedrawHeader(DoRedrawHeaderEvent* event)
{
    if (event->GetWindow() != this->m_hWnd) return;
    POINT origin{0, 0};
    if (!this->RowToClient(event->GetRowKey(), origin)) return;
    RECT client{};
    this->GetClientRect(&client);
    // The x that RowToClient returns is where the row's cells begin, so the header is the strip
    // from the client's left edge up to it.
    const RECT header{client.left, origin.y, origin.x, origin.y + RowPixels(event->GetRowKey())};
    this->InvalidateRect(&header, FALSE);
}

template <class G> void PlanView<G>::OnRedrawColHeader(RedrawColHeaderEvent* event)
{
    if (event->GetView() != GetWindow()) return;
    PostEvent(new DoRedrawColHeaderEvent(this->m_hWnd, event->GetColumn()));
}

template <class G> void PlanView<G>::OnExpandColHeader(ExpandColHeaderEvent* event)
{
    if (event->GetView() != GetWindow()) return;
    // Goes through the double-click handler, so it toggles: when a column is already expanded,
    // this restores the old width.
    OnColumnHeaderLButtonDblClk(event->GetColumn());
}

template <class G> void PlanView<G>::OnDoRedrawColHeader(DoRedrawColHeaderEvent* event)
{
    if (event->GetWindow() != this->m_hWnd) return;
    // The unchanged width still runs the width hook, which sets the style and so repaints the grid.
    suppressCellDrawing_ = 1;
    // While the flag is set DrawRow, DrawBackground and DrawOverlay return at once, so only the
    // headers are drawn. It covers just the painting done inside this call.
    this->SetColumnWidth(this->GetColumnWidth());
    suppressCellDrawing_ = 0;
}

template <class G> void PlanView<G>::OnColorChanged(ColorChangedEvent*)
{
    // No erase is asked for, because DrawRow fills each row's background itself.
    this->Invalidate(FALSE);
}

template <class G> void PlanView<G>::OnResolutionChanged(ResolutionChangedEvent*)
{
    RequestRebuild();
}

template <class G> void PlanView<G>::OnPlanChanged(PlanChangedEvent* event)
{
    if (behaviour_ && event->GetPlan() == behaviour_->GetPlanInstance()) RequestRebuild();
}

// ---- grid notifications

template <class G> void PlanView<G>::OnColumnWidthChanged(int)
{
    DWORD style = this->GetGridStyle();
    if (this->GetColumnWidth() > columnLinesAbove)
        style |= PGS_VERTLINES;
    else
        style &= ~PGS_VERTLINES;
    // Set even when the style is unchanged. OnDoRedrawColHeader relies on this call for its
    // repaint, so it must not be skipped for an equal style.
    this->SetGridStyle(style);
}

template <class G> void PlanView<G>::OnFirstColumnChanged(int column)
{
    // Only auto-scrolling creates a scroller. OnColumnsScrolled sends the calculator the notice
    // before the move and this one sends the notice after it; the two row handlers pair up in the
    // same way.
    if (scroller_) NotifyScrollCalculatorAfterScroll();
    AfterFirstColumnChanged(column);
}

template <class G> void PlanView<G>::OnColumnsScrolled(int column)
{
    if (scroller_) NotifyScrollCalculatorBeforeScroll();
    BeforeColumnsScrolled(column);
}

template <class G> void PlanView<G>::OnFirstRowChanged(int line)
{
    if (scroller_) NotifyScrollCalculatorAfterScroll();
    AfterFirstRowChanged(line);
}

template <class G> void PlanView<G>::OnRowsScrolled(int)
{
    if (scroller_) NotifyScrollCalculatorBeforeScroll();
}

template <class G> void PlanView<G>::DrawColumnHeader(const DRAWITEMSTRUCT& item)
{
    if (auto* column = reinterpret_cast<ColHeaderRep*>(item.itemData)) column->Draw(item);
}

template <class G> void PlanView<G>::DrawRowHeader(const DRAWITEMSTRUCT& item)
{
    auto* rep = reinterpret_cast<PlanItemRep*>(item.itemData);
    if (rep && rep->GetBehaviour()) rep->GetBehaviour()->DrawHeader(item);
}

template <class G> void PlanView<G>::DrawRow(const DRAWITEMSTRUCT& item)
{
    if (suppressCellDrawing_) return;
    const HDC dc = item.hDC;
    RECT cells{};
    this->GetCellAreaRect(cells);
    // IntersectClipRect can only shrink the clip region, so the RestoreDC at the end is what gives
    // the grid its full region back for the next row.
    const int saved = SaveDC(dc);
    // The grid hands the row with the context's origin on the row's strip: the cell area is clipped
    // in those coordinates, so the headers stay clean.
    POINT strip{};
    // With the cell area starting at 100, 30 and the strip's origin at 100, 70, the clip rectangle
    // starts at 0, -40 in the strip's coordinates.
    GetViewportOrgEx(dc, &strip);
    IntersectClipRect(dc, static_cast<int>(cells.left - strip.x), static_cast<int>(cells.top - strip.y),
                      static_cast<int>(cells.right - strip.x), static_cast<int>(cells.bottom - strip.y));
    // Nor does a row reach into its neighbours (the guide lines start a pixel above it): a row
    // painted alone shows what a paint of all the rows shows.
    IntersectClipRect(dc, static_cast<int>(item.rcItem.left), static_cast<int>(item.rcItem.top),
                      static_cast<int>(item.rcItem.right), static_cast<int>(item.rcItem.bottom));
    const bool coloured = behaviour_ != nullptr;
    COLORREF old = 0;
    if (coloured) old = SetBkColor(dc, behaviour_->GetBackgroundColour());
    // With a count of 0 no text is drawn. ETO_OPAQUE fills the rectangle with the current
    // background colour, without the need for a brush.
    if (fillRowBackground_) ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, "", 0, nullptr);
    // The skip asked for by OnRedrawGraphic lasts for one row. The next one drawn is filled again.
    fillRowBackground_ = 1;
    if (GridDrawingPolicy* policy = GetGridDrawingPolicy(CurrentResolutionDays()))
        policy->DrawBackground(*this, item, OriginWeekday());
    // Drawn after the policy's background, so the bars lie on top of the guide lines.
    picture_->DrawRow(item);
    if (coloured) SetBkColor(dc, old);
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, item.rcItem.left, item.rcItem.bottom - 1, nullptr);
    // LineTo leaves out its end point, which suits a rectangle whose right edge is already
    // exclusive. The line comes after the picture and so stays visible below the bars.
    LineTo(dc, item.rcItem.right, item.rcItem.bottom - 1);
    // The pen has to leave the context before it is deleted, because GDI does not delete a pen
    // that is still selected.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    RestoreDC(dc, saved);
}

template <class G> void PlanView<G>::DrawBackground(const DRAWITEMSTRUCT& item)
{
    if (suppressCellDrawing_) return;
    CDC dc;
    // The context belongs to the grid. The wrapper must detach it before it is destroyed, or its
    // destructor would delete the grid's context; the inner block makes sure that the mapping ends
    // before that.
    dc.Attach(item.hDC);
    {
        MappedWindowDC mapped(CreateGridDCSetup(), dc);
        picture_->DrawBackground(item);
    }
    dc.Detach();
}

template <class G> void PlanView<G>::DrawOverlay(const DRAWITEMSTRUCT& item)
{
    if (suppressCellDrawing_) return;
    CDC dc;
    dc.Attach(item.hDC);
    {
        MappedWindowDC mapped(CreateGridDCSetup(), dc);
        picture_->DrawOverlay(item);
    }
    dc.Detach();
}

// A toggle. The first double click makes a column as wide as the whole cell area and scrolls to
// the one clicked; the next one restores the saved width and position, whichever column it hits.
template <class G> void PlanView<G>::OnColumnHeaderLButtonDblClk(int column)
{
    if (columnWidthNormal_) {
        // Both values have to be saved before the calls below change them, as they are the only
        // record of the normal layout.
        savedFirstColumn_ = this->GetFirstColumn();
        savedColumnWidth_ = this->GetColumnWidth();
        RECT cells{};
        this->GetCellAreaRect(cells);
        this->SetColumnWidth(cells.right - cells.left);
        this->SetFirstColumn(column);
        columnWidthNormal_ = 0;
    } else {
        this->SetFirstColumn(savedFirstColumn_);
        this->SetColumnWidth(savedColumnWidth_);
        columnWidthNormal_ = 1;
    }
    this->SyncLinkedGrids();
}

template <class G> void PlanView<G>::OnColumnHeaderRButtonDown(int column)
{
    if (auto* rep = reinterpret_cast<ColHeaderRep*>(this->GetColumnData(column)))
        rep->ShowMenu(CursorInClient(this));
}

template <class G> void PlanView<G>::OnRowHeaderLButtonDown(int row)
{
    // The top bit is set while the key is down. A press with Alt held is not taken as a click on
    // the header.
    if (GetAsyncKeyState(VK_MENU) & 0x8000) return;
    PlanItemRep* rep = RowRep(row);
    if (rep && rep->GetBehaviour()) rep->GetBehaviour()->OnHeaderClick();
}

template <class G> void PlanView<G>::OnRowHeaderLButtonDblClk(int row)
{
    PlanItemRep* rep = RowRep(row);
    if (rep && rep->GetBehaviour()) rep->GetBehaviour()->OnHeaderDoubleClick();
}

template <class G> void PlanView<G>::OnRowHeaderRButtonDown(int row)
{
    PlanItemRep* rep = RowRep(row);
    if (rep && rep->GetBehaviour()) rep->GetBehaviour()->ShowMenu(CursorInClient(this));
}

template <class G> void PlanView<G>::OnDeleteRow(int row)
{
    picture_->ClearSelectionGraphic();
    std::unique_ptr<::Command> command;
    if (PlanItemRep* rep = RowRep(row)) {
        // The command is made while the row's behaviour still exists, but it runs only after the
        // grid has deleted the row.
        if (rep->GetBehaviour()) command.reset(rep->GetBehaviour()->CreateRemoveCommand());
        // The row's picture leaves the view's picture with it.
        rep->SetPicture(nullptr);
        // The removed rep is destroyed at the end of this block, so the command made above has to
        // work without it.
        std::unique_ptr<PlanItemRep> removed = rows_.Remove(rep);
    }
    this->Default();
    if (command) DoCommand(command.release());
    this->SyncLinkedGrids();
}

// A parent of 0 means the top level. Each refusal returns 0 before Default runs, so the grid keeps
// the row where it is, though the selection graphic has already been cleared by then.
template <class G> LRESULT PlanView<G>::OnMakeChildRow(int row, int parent)
{
    picture_->ClearSelectionGraphic();
    if (parent != 0 && (!behaviour_ || !behaviour_->CanReparentRows())) return 0;
    PlanItemRep* rep = RowRep(row);
    PlanItemRep* parentRep = parent != 0 ? RowRep(parent) : nullptr;
    PlanItemRepBehaviour* rowBehaviour = rep ? rep->GetBehaviour() : nullptr;
    if (rowBehaviour && rowBehaviour->RefusesParent(parentRep)) return 0;
    this->Default();
    if (rep) rep->SetRow(row);
    ::Command* command = nullptr;
    if (rowBehaviour)
        command = parent != 0 ? rowBehaviour->CreateMoveUnderCommand(parentRep)
                              : rowBehaviour->CreateMoveToTopCommand();
    // The command runs after the grid has moved the row. A behaviour may return none, and then
    // only the grid changes.
    if (command) DoCommand(command);
    this->SyncLinkedGrids();
    return 1;
}

// Unlike OnMakeChildRow this has no way to refuse: the grid moves the row first, and the command
// that records the move in the plan is made afterwards.
template <class G> LRESULT PlanView<G>::OnMoveRowAfter(int row, int target)
{
    picture_->ClearSelectionGraphic();
    this->Default();
    PlanItemRep* rep = RowRep(row);
    PlanItemRep* targetRep = RowRep(target);
    if (rep) {
        rep->SetRow(row);
        if (PlanItemRepBehaviour* rowBehaviour = rep->GetBehaviour())
            if (::Command* command = rowBehaviour->CreateMoveAfterCommand(targetRep)) DoCommand(command);
    }
    this->SyncLinkedGrids();
    return 1;
}

template <class G> LRESULT PlanView<G>::OnRowDragQuery(int code, RowDragQuery*)
{
    // Without a behaviour that lets rows be dragged, the answer is 0 for every code.
    if (!behaviour_ || !behaviour_->CanDragRows()) return 0;
    switch (code) {
    case 1:
        EndStamper();
        // Tooltips stay suppressed until code 2 or the release of the add-item data lifts this.
        // The stamper is ended first, so stamping and dragging do not run together.
        SetGlobalPrevention();
        return 1;
    case 2:
        ClearGlobalPrevention();
        return 1;
    case 3:
        return behaviour_->CanReparentRows();
    default:
        return 1;
    }
}

// ---- window messages

template <class G> POINT PlanView<G>::RowRelative(POINT client)
{
    // Stampers work in coordinates within a row, while the gesture handler gets client
    // coordinates. The row number that ClientToRow returns is not needed here.
    this->ClientToRow(client);
    return client;
}

template <class G> void PlanView<G>::OnLButtonDown(UINT flags, POINT point)
{
    // Something posted is still waiting and may change or rebuild the plan, so a press now could
    // start a gesture on graphics about to go.
    if (busy_) return;
    if (stamper_) {
        const POINT inRow = RowRelative(point);
        stamper_->OnButtonDown(flags, inRow.x, inRow.y);
    } else {
        scenarioHandler_.OnButtonDown(flags, point.x, point.y, CreateGlobalToolTipPreventer());
    }
    // Remembered so that a move message at the same position right after the press is not taken
    // for the start of a drag.
    lastMouse_ = point;
}

template <class G> void PlanView<G>::OnMouseMove(UINT flags, POINT point)
{
    // Windows can send a move message although the mouse has not moved, for instance when a window
    // under the cursor changes.
    if (busy_ || (point.x == lastMouse_.x && point.y == lastMouse_.y)) return;
    lastMouse_ = point;
    OnToolTipMouseMove(this->m_hWnd);
    if (stamper_) {
        const POINT inRow = RowRelative(point);
        stamper_->OnMouseMove(flags, inRow.x, inRow.y);
    } else {
        scenarioHandler_.OnMouseMove(flags, point.x, point.y);
    }
}

template <class G> void PlanView<G>::OnLButtonUp(UINT flags, POINT point)
{
    // There is no test of busy_ here, unlike for presses and moves: a gesture that got the press
    // needs its release, even if something was posted in between.
    if (stamper_) {
        const POINT inRow = RowRelative(point);
        stamper_->OnButtonUp(flags, inRow.x, inRow.y);
    } else {
        scenarioHandler_.OnButtonUp(flags, point.x, point.y);
    }
}

template <class G> void PlanView<G>::OnNcLButtonUp(POINT screen)
{
    // Without the capture the release lands where the grid's hit test says: a press that moved the
    // grid's headers or borders under the cursor is released over them, and is still the gesture's.
    if (stamper_ || !scenarioHandler_.GetScenario()) return;
    // A non-client message gives the position in screen coordinates and a hit-test code in place
    // of the key flags, so both are converted to what OnButtonUp gets from a client release.
    this->ScreenToClient(&screen);
    const UINT flags = (IsKeyDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0);
    scenarioHandler_.OnButtonUp(flags, screen.x, screen.y);
}

template <class G> void PlanView<G>::OnRButtonDown(UINT flags, POINT point)
{
    if (!stamper_) scenarioHandler_.OnRButtonDown(flags, point.x, point.y);
}

template <class G> void PlanView<G>::OnRButtonUp(UINT flags, POINT point)
{
    if (!stamper_) scenarioHandler_.OnRButtonUp(flags, point.x, point.y);
}

template <class G> void PlanView<G>::OnLButtonDblClk(UINT flags, POINT point)
{
    scenarioHandler_.OnLButtonDblClk(flags, point.x, point.y);
}

template <class G> LRESULT PlanView<G>::OnSetCursor(WPARAM, LPARAM lParam)
{
    // The low word is the hit-test code, read as signed because some codes are negative. Outside
    // the client area, or while busy, the grid chooses the cursor.
    if (busy_ || static_cast<short>(LOWORD(static_cast<ULONG_PTR>(lParam))) != HTCLIENT)
        return this->Default();
    if (stamper_) {
        POINT point{};
        // The message carries no position, so the cursor is asked for it.
        GetCursorPos(&point);
        this->ScreenToClient(&point);
        stamper_->OnSetCursor(0, static_cast<int>(point.x), static_cast<int>(point.y));
        // Nonzero stops further handling, so the grid does not set its own cursor over the
        // stamper's.
        return TRUE;
    }
    return scenarioHandler_.OnSetCursor(this);
}

template <class G> LRESULT PlanView<G>::OnKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!busy_) {
        const auto key = static_cast<unsigned>(wParam);
        const auto repeat = static_cast<unsigned>(LOWORD(static_cast<ULONG_PTR>(lParam)));
        const auto flags = static_cast<unsigned>(HIWORD(static_cast<ULONG_PTR>(lParam)));
        if (message == WM_KEYDOWN) {
            // Every view's Delete client hears the key; only the view it came to acts on it.
            const int outer = std::exchange(keyReceiver_, 1);
            KeyDownMessage(key, repeat, flags);
            // The earlier value is put back, not zero: if handling one key leads to another
            // arriving here, the outer call is still the receiver once the inner one returns.
            keyReceiver_ = outer;
        } else
            KeyUpMessage(key, repeat, flags);
    }
    return this->Default();
}

template <class G> LRESULT PlanView<G>::OnCancelMode()
{
    scenarioHandler_.OnEscape();
    return this->Default();
}

template <class G> LRESULT PlanView<G>::OnCaptureChanged(HWND newCapture)
{
    // Taking the capture again, or giving it up itself, does not end the gesture.
    if (newCapture != this->m_hWnd) scenarioHandler_.OnEscape();
    return this->Default();
}

template <class G> LRESULT PlanView<G>::OnExecuteCommand(WPARAM, LPARAM lParam)
{
    std::unique_ptr<::Command> command = posted_.TakeCommand(lParam);
    // Lowered before the command runs, so that a post made from inside the command can raise it
    // again and have it stay raised.
    busy_ = 0;
    // After DetachPlan the plan it was made for is gone: it is dropped unrun.
    if (detached_ || !behaviour_) return 0;
    if (command && IsWindow(this->m_hWnd)) DoCommand(command.release());
    // Tested again, because running the command may have detached the plan.
    if (behaviour_) behaviour_->SetCommandPending(0);
    return 0;
}

template <class G> LRESULT PlanView<G>::OnPostedEvent(WPARAM, LPARAM lParam)
{
    std::unique_ptr<Event> event = posted_.TakeEvent(lParam);
    busy_ = 0;
    if (detached_ || !behaviour_) return 0;
    if (event) PublishEvent(event.release());
    // A RefreshEvent published above has replaced the behaviour, so this may be a new object, or
    // null if the rebuild found no plan.
    if (behaviour_) behaviour_->SetCommandPending(0);
    return 0;
}

template <class G> LRESULT PlanView<G>::OnToolTipTimerMessage(WPARAM, LPARAM)
{
    if (!busy_ && !IsToolTipPrevented()) OnToolTipTimer(this->m_hWnd);
    return 0;
}

template <class G> LRESULT PlanView<G>::OnNcLButtonUpMessage(WPARAM, LPARAM lParam)
{
    OnNcLButtonUp(PointOf(lParam));
    return this->Default();
}

// An add-item drag that leaves the view without a drop ends its tooltip suppression too.
template <class G> LRESULT PlanView<G>::OnReleaseAddItemDataMessage(WPARAM, LPARAM lParam)
{
    ClearGlobalPrevention();
    OnReleaseAddItemData(lParam);
    return 0;
}

template <class G> LRESULT PlanView<G>::Scroll(void (PlanViewScroller::*step)())
{
    // A scroll message still in the queue when the gesture ends finds no scroller and does
    // nothing.
    if (PlanViewScroller* s = scroller_.get()) (s->*step)();
    return 0;
}

// Chained between the concrete view's map and the host's: the template's handlers come before the
// grid's own entries.
// clang-format off
template <class G> const MessageMap* PlanView<G>::GetThisMessageMap()
{
    using ThisClass = PlanView;
    // A static inside a template member exists once for each instantiation, so the two grid bases
    // have separate tables.
    static const MessageMapEntry entries[] = {
        ON_WM_LBUTTONDOWN()
        ON_WM_MOUSEMOVE()
        ON_WM_LBUTTONUP()
        ON_MESSAGE(WM_NCLBUTTONUP, OnNcLButtonUpMessage)
        ON_WM_RBUTTONDOWN()
        ON_WM_RBUTTONUP()
        ON_WM_LBUTTONDBLCLK()
        ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
        ON_MESSAGE(WM_KEYDOWN, OnKeyDownMessage)
        ON_MESSAGE(WM_KEYUP, OnKeyUpMessage)
        // A gesture ends as a cancel when a modal box comes up or another window takes the mouse.
        ON_MESSAGE(WM_CANCELMODE, OnCancelModeMessage)
        ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChangedMessage)
        ON_COMMAND_RANGE(ID_POPUP_FIRST, ID_POPUP_LAST, OnPopupCommand)
        ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_EXECUTE_COMMAND, OnExecuteCommand)
        ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_POSTEVENT_COMMAND, OnPostedEvent)
        ON_MESSAGE(WM_KVD_ORIBAST_SCROLLRIGHT_COMMAND, OnScrollRightMessage)
        ON_MESSAGE(WM_KVD_ORIBAST_SCROLLLEFT_COMMAND, OnScrollLeftMessage)
        ON_MESSAGE(WM_KVD_ORIBAST_SCROLLUP_COMMAND, OnScrollUpMessage)
        ON_MESSAGE(WM_KVD_ORIBAST_SCROLLDOWN_COMMAND, OnScrollDownMessage)
        ON_REGISTERED_MESSAGE(WM_KVD_ORIBAST_TOOLTIPTIMER, OnToolTipTimerMessage)
        ON_MESSAGE(PGN_RELEASEADDITEMDATA, OnReleaseAddItemDataMessage)
        {0, nullptr}};
    // Holds the host's map as a function to call. A message with no entry above is looked up there
    // next.
    static const MessageMap map{&G::GetThisMessageMap, entries};
    return &map;
}
// clang-format on

template <class G> const MessageMap* PlanView<G>::GetMessageMap() const
{
    return GetThisMessageMap();
}

// The member definitions are in this source file, so other sources can link only against the
// instantiations listed here. A further grid base needs its own line.
template class PlanView<CPlanGridWnd>;
template class PlanView<CPlanGridView>;
