/*
 * Moves a whole project over the plan by passing mouse positions to the activity set, which places
 * the activities on the collected canvas rows. Over starts the set on its first call and
 * afterwards asks it again only when the cursor reaches another day or row; in between it repeats
 * the last answer.
 */
#include "interaction/project-drag/DropProjectShowWadiWadi.h"

#include "graphics/gestures/DragDrawingWnd.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "interaction/project-drag/PeekInfo.h"
#include "platform/mfc/CDC.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

DropProjectShowWadiWadi::DropProjectShowWadiWadi(IPlanView* view, DragingProjectActivity<TimeSpan>* payload)
    : view_(view), payload_(payload)
{
    CollectDragProjectCanvas(view, canvas_, &peek_);
    set_ =
        std::make_unique<DraggingProjectActivitySet>(&canvas_, view, payload->activity, payload->grabOffset);
}

DropProjectShowWadiWadi::~DropProjectShowWadiWadi()
{
    // The set goes before the rows, since its activities leave their rows as it is destroyed.
    set_.reset();
    canvas_.DeleteRows();
}

int DropProjectShowWadiWadi::HasItems()
{
    return canvas_.empty() ? 0 : 1;
}

CWnd* DropProjectShowWadiWadi::FeedbackWindow()
{
    return set_->FeedbackWindow();
}

void DropProjectShowWadiWadi::Evaluate(POINT point, Day<Time>& day, int& row)
{
    // Two copies, because each conversion changes its point: the row comes from client
    // coordinates, the day from logical ones, whose x is in minutes.
    POINT client = point;
    view_->CellToClient(client);
    row = view_->ClientToRow(client);
    POINT logical = point;
    {
        MappedWindowDC dc(view_->CreateLocalGridDCSetup(), view_->GetWindow());
        dc->DPtoLP(&logical);
    }
    day = Day<Time>(Time::FromMinutes(logical.x));
}

void DropProjectShowWadiWadi::Enter(CWnd*, int x, int y)
{
    if (peek_) peek_->total = 0;
    Evaluate(POINT{x, y}, storedDay_, storedRow_);
}

int DropProjectShowWadiWadi::Over(CWnd*, int x, int y)
{
    if (over_) {
        Day<Time> day;
        int row = -1;
        Evaluate(POINT{x, y}, day, row);
        // Within one day of one row the project stays where it is.
        if (day == storedDay_ && row == storedRow_) return lastAnswer_;
        storedDay_ = day;
        storedRow_ = row;
    } else {
        set_->StartAt(x, y);
    }
    over_ = 1;
    // Cleared before each placement so that the previous place's total does not carry over.
    if (peek_) peek_->total = 0;
    lastAnswer_ = set_->MoveTo(x, y);
    return lastAnswer_;
}

void DropProjectShowWadiWadi::Leave(CWnd*)
{
    if (over_) set_->Hide();
    // Makes the next Over call StartAt again, whatever cell was stored.
    over_ = 0;
}

void DropProjectShowWadiWadi::BeforeScroll()
{
    set_->BeforeScroll();
}

void DropProjectShowWadiWadi::AfterScroll()
{
    set_->AfterScroll();
}

CompositeCommand* DropProjectShowWadiWadi::MakeCommand(DropProjectBehaviour* behaviour)
{
    return behaviour ? set_->MakeCommand(*behaviour) : nullptr;
}
