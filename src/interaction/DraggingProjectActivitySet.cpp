/*
 * Keeps the dragged activities of one project, keyed by their template activity, together with the
 * grabbed one. Moves answer 0, and the command for a drop comes straight from the behaviour.
 */
#include "interaction/DraggingProjectActivitySet.h"

#include "interaction/DraggingProjectActivityLink.h"

DraggingProjectActivitySet::DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView*,
                                                       ProjectActivity<TimeSpan>*, int)
    : canvas_(canvas)
{
}

// The resize form passes its activity on with 0 as the last argument.
DraggingProjectActivitySet::DraggingProjectActivitySet(DragProjectCanvas* canvas, IPlanView* view,
                                                       ProjectActivity<TimeSpan>* resized)
    : DraggingProjectActivitySet(canvas, view, resized, 0)
{
}

DraggingProjectActivitySet::~DraggingProjectActivitySet() = default;

void DraggingProjectActivitySet::ResetMarks() {}
void DraggingProjectActivitySet::StartAt(int, int) {}
int DraggingProjectActivitySet::MoveTo(int, int)
{
    return 0;
}
void DraggingProjectActivitySet::Hide() {}
void DraggingProjectActivitySet::BeforeScroll() {}
void DraggingProjectActivitySet::AfterScroll() {}
DragDrawingWnd* DraggingProjectActivitySet::FeedbackWindow()
{
    // Null while nothing is grabbed, and also when the grabbed activity was made without a view.
    return grabbed_ ? grabbed_->GetDrawingWnd() : nullptr;
}
CompositeCommand* DraggingProjectActivitySet::MakeCommand(DropProjectBehaviour& behaviour)
{
    // May be null: a behaviour for a dropped template project gives no command.
    return behaviour.GetCommand();
}
void DraggingProjectActivitySet::MakeResizeCommand(CompositeCommand&, ProjectActivityCopyMap&) {}
DraggingProjectActivity* DraggingProjectActivitySet::Find(ProjectActivity<TimeSpan>* templateActivity) const
{
    auto it = activities_.find(templateActivity);
    // The map keeps ownership, and an unknown template activity gives null.
    return it == activities_.end() ? nullptr : it->second.get();
}
void DraggingProjectActivitySet::ResetForCommands() {}
