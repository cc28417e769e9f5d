/*
 * Keeps a leaf row's picture in step with the display modes. A project mode event, or a PERT
 * change passed on by a derived class, becomes a visitor that runs over the row picture. A redraw
 * of the row is published afterwards.
 */
#include "views/rows/LeafActivityItemBehaviour.h"

#include "core/events/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/constraints/RemovePertMode.h"
#include "graphics/projects/HideProjectGraphic.h"
#include "graphics/projects/ShowProjectGraphic.h"
#include "views/planview/ProjectModeEvent.h"

LeafActivityItemBehaviour::LeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Task* task)
    : TaskPlanItemRepBehaviour(view, rep, task)
{
    AddEntry(new TypedOnEventEntry<LeafActivityItemBehaviour, ProjectModeEvent>(
        this, &LeafActivityItemBehaviour::OnProjectMode));
}

void LeafActivityItemBehaviour::OnProjectMode(ProjectModeEvent* event)
{
    // Rows of another plan or template ignore the event and are not redrawn.
    if (event->GetPlan() != GetRowPlan()) return;
    // The mode visitors change the picture when destroyed, so each is gone before the redraw.
    if (Graphic* picture = GetRep()->GetPicture()) {
        if (event->IsOn()) {
            ShowProjectGraphic show;
            picture->AcceptAll(&show);
        } else {
            HideProjectGraphic hide;
            picture->AcceptAll(&hide);
        }
    }
    PublishRedrawItem();
}

void LeafActivityItemBehaviour::ChangePicture(Visitor& visitor)
{
    // Without a picture the visitor does not run, but the redraw is still published.
    if (Graphic* picture = GetRep()->GetPicture()) picture->AcceptAll(&visitor);
    PublishRedrawItem();
}

void LeafActivityItemBehaviour::ChangePertMode(int on, Visitor& setter)
{
    if (on) {
        ChangePicture(setter);
    } else {
        // When the mode goes off, the setter is left unused and RemovePertMode runs in its place.
        RemovePertMode remove;
        ChangePicture(remove);
    }
}
