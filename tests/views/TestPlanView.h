/*
 * Acts as a plan view for tests: a real grid window whose IPlanView side mostly does nothing or
 * returns a fixed answer. Commands and events posted to it wait in two lists that the view owns
 * until RunPosted passes them on. Rows hold a PlanItemRep pointer as their grid data, and that
 * pointer leads from a point in the window back to the row object. Plan coordinates come from row
 * numbering: a row's plan y begins at 100 times its sequence number. The conversions between days
 * and columns follow public fields, which a test may change between calls.
 */
#pragma once

#include "controls/CPlanGridWnd.h"
#include "controls/ColHeaderRep.h"
#include "controls/PopupMenuRegistry.h"
#include "core/events/Event.h"
#include "core/events/EventBus.h"
#include "core/framework/Command.h"
#include "core/framework/PtrList.h"
#include "core/framework/UndoRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/DCSetupFactory.h"
#include "views/finders/SequenceFunctor.h"
#include "views/planview/IPlanView.h"
#include "views/rows/PlanItemRepBehaviour.h"
#include "views/rows/VisitStructure.h"

#include <memory>
#include <vector>

// A stand-in plan view over a real grid window for the tests of behaviours, rows and columns: it
// keeps what is posted to it until the test runs it, and answers the conversions with a resolution
// and origin weekday the test sets. Create it with CreateInParent.
class TestPlanView : public CPlanGridWnd, public IPlanView
{
public:
    // Days covered by one column. It must not be zero, since DaysToColumns divides by it.
    int resolutionDays = 1;
    // How many days before day 0 the first column begins. It is ignored while a column covers a
    // single day.
    int originWeekday = 0;
    int timeOrigin = 0;
    int columnWidthNormal = 1;
    std::vector<std::unique_ptr<Command>> postedCommands;
    std::vector<std::unique_ptr<Event>> postedEvents;
    // Refresh and Refresh2 both count here, so the number does not tell which of them was called.
    int refreshes = 0;

    // Runs what was posted, commands through DoCommand, events through PublishEvent.
    void RunPosted()
    {
        // Each list is moved out before it is run, so a command posted meanwhile lands in a fresh
        // list and waits for the next call instead of disturbing the loop. The events are taken
        // after the commands have run, so an event posted by one of those commands is still
        // published in this call. Each release gives up the view's ownership.
        for (auto& command : std::exchange(postedCommands, {}))
            DoCommand(command.release());
        for (auto& event : std::exchange(postedEvents, {}))
            PublishEvent(event.release());
    }

    ptrlist<ColHeaderRep>& GetColumnReps() override { return columns_; }
    void SetBusy() override {}
    void ClearBusy() override {}
    // Takes ownership of the command and answers 1 without running it.
    int PostCommand(Command* command) override
    {
        postedCommands.emplace_back(command);
        return 1;
    }
    void PostEvent(Event* event) override { postedEvents.emplace_back(event); }
    void StartAutoScroll() override {}
    void StopAutoScroll() override {}
    StamperScenario* GetStamper() override { return nullptr; }
    void SetStamper(StamperScenario*) override {}
    void EndStamper() override {}
    PopupMenuRegistry& GetPopupMenuRegistry() override { return registry_; }
    PlanItemRep* RepAtPoint(POINT client) override
    {
        // Row keys start above 0, so a point that yields no such key gives null. The cast is
        // unchecked: rows of this view must be added with a PlanItemRep pointer as their data.
        const int row = ClientToRow(client);
        return row > 0 ? reinterpret_cast<PlanItemRep*>(GetRowData(row)) : nullptr;
    }
    ScenarioActivated* CreateGlobalToolTipPreventer() override { return nullptr; }
    ScenarioActivated* CreateLocalToolTipPreventer() override { return nullptr; }
    void AddToPicture(Graphic* graphic) override { picture_.AddChild(graphic); }
    void AddRowRep(PlanItemRep* rep) override { rows_.Append(rep); }
    PlanViewPicture* GetPicture() override { return &picture_; }
    CWnd* CaptureMouse() override { return nullptr; }
    void ReleaseMouse() override {}
    void SetCursorById(int) override {}
    void SetPrinting(int) override {}
    int IsColumnWidthNormal() override { return columnWidthNormal; }
    const char* GetDragHint() override { return "drag"; }
    const char* GetResizeHint() override { return "resize"; }
    const char* GetMoveHint() override { return "move"; }
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession*, PlanViewDropTarget*) override
    {
        return nullptr;
    }
    void ColumnsToDays(RECT& days, const RECT& columns) override
    {
        // Right edges are inclusive. With 7 days to a column and weekday 2, columns 0 to 1 become
        // days 0 * 7 - 2 = -2 to 2 * 7 - 1 - 2 = 11, which is 14 days.
        const LONG w = resolutionDays > 1 ? originWeekday : 0;
        days = RECT{columns.left * resolutionDays - w, columns.top,
                    (columns.right + 1) * resolutionDays - 1 - w, columns.bottom};
    }
    void DaysToColumns(RECT& columns, const RECT& days) override
    {
        // The reverse of ColumnsToDays: with 7 and 2 again, days -2 to 11 give columns 0 / 7 = 0
        // to 14 / 7 - 1 = 1. A last column that is only partly covered is left out, so a right
        // edge of day 8 gives 11 / 7 - 1 = 0.
        const LONG w = resolutionDays > 1 ? originWeekday : 0;
        columns = RECT{(days.left + w) / resolutionDays, days.top, (days.right + w + 1) / resolutionDays - 1,
                       days.bottom};
    }
    int CanCopySelection(const RECT&, POINT) override { return 1; }
    void CopySelection(const RECT&, POINT) override {}
    void DeleteSelection(const RECT&) override {}
    void DeleteSelectionAssignments(const RECT&) override {}
    int BehaviourQuery(int) override { return 0; }
    void BehaviourHook(int, int) override {}
    void MarkSelectionIndisposible(const RECT&) override {}
    void Refresh() override { ++refreshes; }
    void Refresh2() override { ++refreshes; }
    void VisitRows(StructureVisitor* visitor) override
    {
        VisitStructure<PlanItemRep> functor(*visitor);
        EnumRows(functor);
    }
    std::unique_ptr<DCSetup> CreateItemDCSetup(int row) override { return Setups().CreateItemDCSetup(row); }
    std::unique_ptr<DCSetup> CreateGridDCSetup() override { return Setups().CreateGridDCSetup(); }
    std::unique_ptr<DCSetup> CreateLocalGridDCSetup() override { return Setups().CreateLocalGridDCSetup(); }
    int GetRowSequence(int rowKey) override
    {
        // Counts the numbered rows ahead of the given one, so the first numbered row gets 0. Rows
        // whose behaviour places them outside the sequence do not add to the count.
        SequenceFunctor<PlanItemRep> functor(rowKey);
        EnumRows(functor);
        return functor.GetCount();
    }
    void RowRectToPlan(int rowKey, RECT& rect) override
    {
        // For a row with sequence number 2, y values 10 to 30 become 210 to 230. The x values stay
        // as they are.
        const LONG add = GetRowSequence(rowKey) * 100;
        rect.top += add;
        rect.bottom += add;
    }
    int RowToPlan(int rowKey, POINT& point) override
    {
        // Moves the point as RowRectToPlan moves a rectangle, and returns the shift as well.
        const int add = GetRowSequence(rowKey) * 100;
        point.y += add;
        return add;
    }
    void PlanRectToRow(RECT& rect) override
    {
        // Drops the row's share of y, so 230 becomes 30 again. Only in-row values from 0 to 99
        // survive the round trip; 100 would come back as 0.
        rect.top %= 100;
        rect.bottom %= 100;
    }
    void PlanToRow(POINT& point) override { point.y %= 100; }
    CWnd* GetWindow() override { return this; }
    CWnd* GetWindow2() override { return this; }

protected:
    void InitGrid() override {}

private:
    // Made anew for each request, so a changed timeOrigin takes effect with the next setup.
    DCSetupFactory Setups() { return DCSetupFactory(this, timeOrigin, false); }

    ptrlist<ColHeaderRep> columns_;
    PopupMenuRegistry registry_{this};
    PlanViewPicture picture_{this};
    // After the picture, so the rows go first.
    ptrlist<PlanItemRep> rows_;
};
