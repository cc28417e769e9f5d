/*
 * Turns a rectangle of rows and days into lists of commands, and redraws a row when its
 * unavailable periods change. The selection operations share one path: collect the rows, send a
 * visitor through each row's picture to append commands to a list, then hand that list to
 * DoCommand. Copying also collects the rows at the shifted rectangle and pairs them with the
 * sources by position. The plan comes from the derived class through GetPlanInstance.
 */
#include "views/behaviours/PlanViewBehaviour.h"

#include "commands/composite/CopyCommandList.h"
#include "commands/composite/DeleteCommandList.h"
#include "commands/structure/MarkIndisposibleCommandList.h"
#include "commands/structure/MarkIndisposibleEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "dragdrop/DoCreateCopyCommand.h"
#include "dragdrop/DoCreateDeleteAssignmentCommand.h"
#include "dragdrop/DoCreateDeleteCommand.h"
#include "dragdrop/DoCreateMarkIndisposibleCommand.h"
#include "dragdrop/DoTryCopySelection.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/FindPictureRow.h"
#include "graphics/pictures/MarkIndisposible.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/win/base/WaitCursor.h"
#include "views/finders/FetchSelectionVisitor.h"
#include "views/finders/SelectionFunctor.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawItemEvent.h"

#include <algorithm>
#include <vector>

namespace
{
// The functor hands the rows within the selection to the fetch visitor, which fills the vector.
// The rows keep the order in which the view enumerates them, and copying relies on that order for
// its pairs.
std::vector<PlanItemRep*> CollectRows(IPlanView* view, const RECT& selection)
{
    std::vector<PlanItemRep*> rows;
    FetchSelectionVisitor fetch(rows);
    SelectionFunctor functor(selection, fetch);
    view->EnumRows(functor);
    return rows;
}

// Left 10 and right 14 with an x offset of 3 become 13 and 17; rows 2 to 5 with a y offset of 2
// become 4 to 7.
RECT Moved(RECT rect, POINT offset)
{
    rect.left += offset.x;
    rect.right += offset.x;
    rect.top += offset.y;
    rect.bottom += offset.y;
    return rect;
}

// Each row's picture takes the visitor the row needs; a row without a picture adds nothing.
template <class MakeVisitor> void VisitRows(const std::vector<PlanItemRep*>& rows, MakeVisitor make)
{
    for (PlanItemRep* rep : rows)
        if (rep->GetPicture()) {
            // A fresh visitor is made for each row, so no state carries over from the row before.
            auto visitor = make();
            rep->GetPicture()->Accept(&visitor);
        }
}
} // namespace

PlanViewBehaviour::PlanViewBehaviour(IPlanView* view) : view_(view)
{
    AddEntry(new TypedOnEventEntry<PlanViewBehaviour, MarkIndisposibleEvent>(
        this, &PlanViewBehaviour::OnMarkIndisposible));
}

PlanViewBehaviour::~PlanViewBehaviour() = default;

void PlanViewBehaviour::OnMarkIndisposible(MarkIndisposibleEvent* event)
{
    // Events reach the views of other plans too, so one for a different plan, or for a view
    // without a picture, is ignored.
    if (event->GetPlan() != GetPlanInstance() || !view_->GetPicture()) return;
    // A task row's grey stretches are built again from its stored periods; employee rows keep none.
    const int row =
        event->GetTask()
            ? RebuildNotDisposibleGraphics(view_->GetPicture(), event->GetPlan(), event->GetTask())
            : FindPictureRow(*view_->GetPicture(), event->GetPlan(), event->GetResource());
    // A row of -1 means the task or employee is not shown here.
    if (row != -1) PublishEvent(new RedrawItemEvent(view_->GetWindow(), row));
}

// Answers 1 unless a source row's visitor refuses its target row, and stops at the first refusal.
// An empty selection also gives 1.
int PlanViewBehaviour::CanCopySelection(const RECT& selection, POINT offset)
{
    const std::vector<PlanItemRep*> sources = CollectRows(view_, selection);
    const std::vector<PlanItemRep*> targets = CollectRows(view_, Moved(selection, offset));
    // Near the edge of the view the shifted rectangle can cover fewer rows: 4 sources and 3
    // targets give 3 pairs, and the fourth source is left out.
    const std::size_t pairs = std::min(sources.size(), targets.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        Graphic* picture = sources[i]->GetPicture();
        if (!picture) continue;
        DoTryCopySelection visitor(selection.left, selection.right, offset.x, targets[i]);
        if (!picture->Accept(&visitor)) return 0;
    }
    return 1;
}

// Makes the same pairs as CanCopySelection but does not ask it, so a caller that needs the answer
// must ask first.
void PlanViewBehaviour::CopySelection(const RECT& selection, POINT offset)
{
    CWaitCursor wait;
    const std::vector<PlanItemRep*> sources = CollectRows(view_, selection);
    const std::vector<PlanItemRep*> targets = CollectRows(view_, Moved(selection, offset));
    auto* list = new CopyCommandList(PlanKeyOf(GetPlanInstance()), view_, selection, offset);
    const std::size_t pairs = std::min(sources.size(), targets.size());
    for (std::size_t i = 0; i < pairs; ++i)
        if (Graphic* picture = sources[i]->GetPicture()) {
            DoCreateCopyCommand visitor(list->GetCommands(), selection.left, selection.right, offset.x,
                                        targets[i]);
            picture->Accept(&visitor);
        }
    DoCommand(list);
}

void PlanViewBehaviour::DeleteSelection(const RECT& selection)
{
    CWaitCursor wait;
    auto* list = new DeleteCommandList(PlanKeyOf(GetPlanInstance()), view_, selection);
    VisitRows(CollectRows(view_, selection),
              [&] { return DoCreateDeleteCommand(list->GetCommands(), selection.left, selection.right); });
    // The list goes to DoCommand as one unit, even when no row added a command to it.
    DoCommand(list);
}

// Uses a plain command list, which unlike the one in DeleteSelection receives neither the view nor
// the selection.
void PlanViewBehaviour::DeleteSelectionAssignments(const RECT& selection)
{
    CWaitCursor wait;
    auto* list = new CommandList(PlanKeyOf(GetPlanInstance()));
    VisitRows(CollectRows(view_, selection), [&] {
        return DoCreateDeleteAssignmentCommand(list->GetCommands(), selection.left, selection.right);
    });
    DoCommand(list);
}

void PlanViewBehaviour::MarkSelectionIndisposible(const RECT& selection)
{
    CWaitCursor wait;
    auto* list = new MarkIndisposibleCommandList(PlanKeyOf(GetPlanInstance()), view_);
    VisitRows(CollectRows(view_, selection), [&] {
        return DoCreateMarkIndisposibleCommand(list->GetCommands(), selection.left, selection.right);
    });
    DoCommand(list);
}
