#pragma once

#include "app/PendingPosts.h"
#include "controls/CPlanGridView.h"
#include "controls/CPlanGridWnd.h"
#include "controls/ColHeaderRep.h"
#include "controls/PopupMenuRegistry.h"
#include "core/events/EventSubscriber.h"
#include "core/framework/PtrList.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/stamping/PlanViewStampTarget.h"
#include "interaction/stamping/StamperScenario.h"
#include "platform/mfc/MessageMap.h"
#include "views/behaviours/PlanViewBehaviour.h"
#include "views/planview/DeleteKeyClient.h"
#include "views/planview/CommandStartClient.h"
#include "views/planview/EscapeKeyClient.h"
#include "views/planview/IPlanView.h"
#include "views/planview/PlanViewScroller.h"
#include "views/planview/ScenarioHandler.h"

#include <memory>
#include <set>

class ColorChangedEvent;
class DoRedrawColHeaderEvent;
class DoRedrawHeaderEvent;
class DoRedrawItemEvent;
class ExpandColHeaderEvent;
class PlanChangedEvent;
class RedrawColHeaderEvent;
class RedrawGraphicEvent;
class RedrawHeaderEvent;
class RedrawItemEvent;
class RefreshEvent;
class ResolutionChangedEvent;
class SelectionChangedEvent;

// The window that shows one side of a plan or template as a grid, over either host: the main panes
// (CPlanGridView) and the template windows (CPlanGridWnd). It ties the grid to the view's picture,
// the behaviour the concrete view makes for the attached plan, the mouse gestures, stamping,
// auto-scroll and the drop and stamp targets. It never changes the model inside a mouse handler:
// gestures post their commands, which run once the message is over.
//
// Concrete views chain their message map to this one (BEGIN_MESSAGE_MAP(View, PlanView<G>)); their
// WM_DESTROY handler ends with CleanUpOnDestroy.
template <class G> class PlanView : public G, public EventSubscriber, public IPlanView
{
public:
    ~PlanView() override;

    // Builds the view for the plan or template the concrete view shows; a rebuild detaches first.
    void AttachPlan();
    // Empties the view: no columns, rows, graphics or behaviour; the targets and tooltips go.
    void DetachPlan();
    // From the window's WM_DESTROY: no more input, no stamping, no tooltip timer.
    void CleanUpOnDestroy();
    void OnEscapeKey();
    void OnDeleteKey();
    // Before a command of any plan runs: a gesture still running, or a drag loop, ends as a cancel
    // first, as Escape ends it. A command the gesture posted runs after the gesture ended, and one
    // a gesture runs from inside its own handler is left to it.
    void OnCommandStarting();

    // The main panes link their grid columns; the first one to join is the group's reference.
    static void JoinGridRefreshGroup(PlanView* view);
    static void SyncGridRefreshGroup();

    // IPlanView
    ptrlist<ColHeaderRep>& GetColumnReps() override { return columns_; }
    void SetBusy() override { busy_ = 1; }
    void ClearBusy() override { busy_ = 0; }
    int PostCommand(Command* command) override;
    void PostEvent(Event* event) override;
    void StartAutoScroll() override;
    void StopAutoScroll() override { scroller_.reset(); }
    StamperScenario* GetStamper() override { return stamper_.get(); }
    void SetStamper(StamperScenario* stamper) override;
    void EndStamper() override;
    PopupMenuRegistry& GetPopupMenuRegistry() override { return popupMenus_; }
    PlanItemRep* RepAtPoint(POINT client) override;
    ScenarioActivated* CreateGlobalToolTipPreventer() override;
    ScenarioActivated* CreateLocalToolTipPreventer() override;
    void AddToPicture(Graphic* graphic) override { picture_->AddChild(graphic); }
    void AddRowRep(PlanItemRep* rep) override { rows_.Append(rep); }
    PlanViewPicture* GetPicture() override { return picture_.get(); }
    CWnd* CaptureMouse() override;
    void ReleaseMouse() override;
    void SetCursorById(int cursorId) override;
    void SetPrinting(int printing) override { printing_ = printing; }
    int IsColumnWidthNormal() override { return columnWidthNormal_; }
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, PlanViewDropTarget* context) override;
    void ColumnsToDays(RECT& days, const RECT& columns) override;
    void DaysToColumns(RECT& columns, const RECT& days) override;
    int CanCopySelection(const RECT& selection, POINT offset) override;
    void CopySelection(const RECT& selection, POINT offset) override;
    void DeleteSelection(const RECT& selection) override;
    void DeleteSelectionAssignments(const RECT& selection) override;
    int BehaviourQuery(int what) override;
    void BehaviourHook(int what, int value) override;
    void MarkSelectionIndisposible(const RECT& selection) override;
    void Refresh() override;
    void Refresh2() override { Refresh(); }
    void VisitRows(StructureVisitor* visitor) override;
    std::unique_ptr<DCSetup> CreateItemDCSetup(int row) override;
    std::unique_ptr<DCSetup> CreateGridDCSetup() override;
    std::unique_ptr<DCSetup> CreateLocalGridDCSetup() override;
    int GetRowSequence(int rowKey) override;
    void RowRectToPlan(int rowKey, RECT& rect) override;
    int RowToPlan(int rowKey, POINT& point) override;
    void PlanRectToRow(RECT& rect) override;
    void PlanToRow(POINT& point) override;
    CWnd* GetWindow() override { return this; }
    CWnd* GetWindow2() override { return this; }

    int GetTimeOrigin() const { return timeOrigin_; }
    int IsBusy() const { return busy_; }
    int IsDetached() const { return detached_; }
    int IsRefreshPending() const { return refreshPending_; }
    PlanViewBehaviour* GetViewBehaviour() const { return behaviour_.get(); }
    ScenarioHandler& GetScenarioHandler() { return scenarioHandler_; }
    PlanViewScroller* GetScroller() const { return scroller_.get(); }
    PlanViewDropTarget& GetDropTarget() { return dropTarget_; }
    PlanViewStampTarget& GetStampTarget() { return stampTarget_; }
    // The column width to keep: while a column is widened, the width it had before.
    int NormalColumnWidth() { return columnWidthNormal_ ? this->GetColumnWidth() : savedColumnWidth_; }
    // Hands a representation out of the view's row list to the caller; null when not there.
    std::unique_ptr<PlanItemRep> TakeRowRep(PlanItemRep* rep) { return rows_.Remove(rep); }

protected:
    PlanView();

    // The concrete view builds its columns and rows for the open plan or template and answers its
    // new behaviour (owned by the view).
    virtual PlanViewBehaviour* CreateViewBehaviour() = 0;
    virtual void OnPlanAttached() = 0;
    virtual void AfterFirstRowChanged(int) {}
    virtual void AfterFirstColumnChanged(int) {}
    virtual void BeforeColumnsScrolled(int) {}
    // The columns and graphics are about to go, for a rebuild or because the plan closes.
    virtual void BeforePlanDetached() {}

    // Grid notifications.
    void OnColumnWidthChanged(int width) override;
    void OnFirstColumnChanged(int column) override;
    void OnColumnsScrolled(int column) override;
    void OnFirstRowChanged(int line) override;
    void OnRowsScrolled(int line) override;
    void DrawColumnHeader(const DRAWITEMSTRUCT& item) override;
    void DrawRowHeader(const DRAWITEMSTRUCT& item) override;
    void DrawRow(const DRAWITEMSTRUCT& item) override;
    void DrawBackground(const DRAWITEMSTRUCT& item) override;
    void DrawOverlay(const DRAWITEMSTRUCT& item) override;
    void OnColumnHeaderLButtonDblClk(int column) override;
    void OnColumnHeaderRButtonDown(int column) override;
    void OnRowHeaderLButtonDown(int row) override;
    void OnRowHeaderLButtonDblClk(int row) override;
    void OnRowHeaderRButtonDown(int row) override;
    void OnDeleteRow(int row) override;
    LRESULT OnMakeChildRow(int row, int parent) override;
    LRESULT OnMoveRowAfter(int row, int target) override;
    LRESULT OnRowDragQuery(int code, RowDragQuery* query) override;
    LRESULT OnGetAddItemData(LPARAM payload) override = 0;
    void OnReleaseAddItemData(LPARAM data) override = 0;

    // Window messages.
    void OnLButtonDown(UINT flags, POINT point);
    void OnMouseMove(UINT flags, POINT point);
    void OnLButtonUp(UINT flags, POINT point);
    void OnNcLButtonUp(POINT screen);
    void OnRButtonDown(UINT flags, POINT point);
    void OnRButtonUp(UINT flags, POINT point);
    void OnLButtonDblClk(UINT flags, POINT point);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCancelMode();
    LRESULT OnCaptureChanged(HWND newCapture);
    void OnPopupCommand(UINT id) { popupMenus_.RunCommand(id); }
    LRESULT OnExecuteCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnPostedEvent(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolTipTimerMessage(WPARAM wParam, LPARAM lParam);
    // The map's entries for the handlers above that take other arguments.
    LRESULT OnNcLButtonUpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDownMessage(WPARAM wParam, LPARAM lParam) { return OnKey(WM_KEYDOWN, wParam, lParam); }
    LRESULT OnKeyUpMessage(WPARAM wParam, LPARAM lParam) { return OnKey(WM_KEYUP, wParam, lParam); }
    LRESULT OnCancelModeMessage(WPARAM, LPARAM) { return OnCancelMode(); }
    LRESULT OnCaptureChangedMessage(WPARAM, LPARAM lParam)
    {
        return OnCaptureChanged(reinterpret_cast<HWND>(lParam));
    }
    LRESULT OnScrollRightMessage(WPARAM, LPARAM) { return Scroll(&PlanViewScroller::TryScrollRight); }
    LRESULT OnScrollLeftMessage(WPARAM, LPARAM) { return Scroll(&PlanViewScroller::TryScrollLeft); }
    LRESULT OnScrollUpMessage(WPARAM, LPARAM) { return Scroll(&PlanViewScroller::TryScrollUp); }
    LRESULT OnScrollDownMessage(WPARAM, LPARAM) { return Scroll(&PlanViewScroller::TryScrollDown); }
    LRESULT OnReleaseAddItemDataMessage(WPARAM wParam, LPARAM lParam);
    LRESULT Scroll(void (PlanViewScroller::*step)());

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override;

private:
    // Model and view events.
    void OnRefresh(RefreshEvent* event);
    void OnSelectionChanged(SelectionChangedEvent* event);
    void OnRedrawGraphic(RedrawGraphicEvent* event);
    void OnRedrawItem(RedrawItemEvent* event);
    void OnDoRedrawItem(DoRedrawItemEvent* event);
    // The height of all the row's lines.
    LONG RowPixels(int row);
    void OnRedrawHeader(RedrawHeaderEvent* event);
    void OnDoRedrawHeader(DoRedrawHeaderEvent* event);
    void OnRedrawColHeader(RedrawColHeaderEvent* event);
    void OnExpandColHeader(ExpandColHeaderEvent* event);
    void OnDoRedrawColHeader(DoRedrawColHeaderEvent* event);
    void OnColorChanged(ColorChangedEvent* event);
    void OnResolutionChanged(ResolutionChangedEvent* event);
    void OnPlanChanged(PlanChangedEvent* event);

    // The graphic's rectangle in client coordinates; corners that cannot be mapped stay as they are
    // and are reported as 0.
    int GraphicClientRect(Graphic* graphic, RECT& rect, bool fillUnmapped);
    void RequestRebuild();
    int OriginWeekday();
    PlanItemRep* RowRep(int row) { return reinterpret_cast<PlanItemRep*>(this->GetRowData(row)); }
    void UnregisterTargets();
    // The point made relative to the row under it, as the stamper takes it.
    POINT RowRelative(POINT client);
    // The gesture, drag loop or auto-scroll running now ends as a cancel.
    void EndGesture();

    EscapeKeyClient<PlanView> escapeClient_{this};
    CommandStartClient<PlanView> commandClient_{this};
    DeleteKeyClient<PlanView> deleteClient_{this};
    int timeOrigin_ = 0;
    ptrlist<ColHeaderRep> columns_;
    std::unique_ptr<PlanViewPicture> picture_;
    ptrlist<PlanItemRep> rows_;
    PopupMenuRegistry popupMenus_{this};
    PlanViewDropTarget dropTarget_{this};
    PlanViewStampTarget stampTarget_{this};
    ScenarioHandler scenarioHandler_{this};
    std::unique_ptr<StamperScenario> stamper_;
    std::unique_ptr<PlanViewBehaviour> behaviour_;
    std::unique_ptr<PlanViewScroller> scroller_;
    POINT lastMouse_{};
    int detached_ = 1;
    int busy_ = 0;
    int refreshPending_ = 0;
    int fillRowBackground_ = 1;
    int printing_ = 0;
    int columnWidthNormal_ = 1;
    int savedFirstColumn_ = 0;
    int savedColumnWidth_ = 0;
    int suppressCellDrawing_ = 0;
    // Set while the view hands a key press of its own window to the key clients.
    int keyReceiver_ = 0;
    // What is posted and not yet handled, so a window destroyed with messages queued frees it.
    PendingPosts posted_;
    // The rows whose redraw is posted and not yet done.
    std::set<int> redrawRows_;
    // The window the hover tooltip timer was started for; null when not registered.
    HWND toolTipWindow_ = nullptr;
};

extern template class PlanView<CPlanGridWnd>;
extern template class PlanView<CPlanGridView>;
