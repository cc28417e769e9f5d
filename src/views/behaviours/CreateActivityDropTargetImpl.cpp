/*
 * Chooses the drop strategy from the kind of the drag and, for kinds 13 and 14, casts the payload
 * to the type that kind carries. The casts are unchecked, so whoever starts a drag must pair kind
 * and payload as they are read here.
 */
#include "views/behaviours/CreateActivityDropTargetImpl.h"

#include "dragdrop/DragSession.h"
#include "dragdrop/DragingProjectActivity.h"
#include "interaction/project-drag/DragProjectActivityDropTargetImpl.h"
#include "interaction/project-drag/DragProjectDropTargetImpl.h"
#include "interaction/project-drag/DropTemplateProjectBehaviour.h"
#include "interaction/project-drag/ProjectDragRecord.h"
#include "interaction/stamping/PlanItemDropTargetImpl.h"
#include "views/behaviours/MovePlanProjectBehaviour.h"

IPlanViewDropTargetImpl* CreateActivityDropTargetImpl(IPlanView* view, DragSession* session,
                                                      PlanViewDropTarget* target)
{
    const int kind = session->GetKind();
    switch (kind) {
    case 12:
        if (!session->GetPayload()) return nullptr;
        return new DragProjectActivityDropTargetImpl(view, session, target);
    case 13: {
        auto* dragged = static_cast<DragingProjectActivity<TimeSpan>*>(session->GetPayload());
        if (!dragged) return nullptr;
        return new DragProjectDropTargetImpl(view, dragged, target,
                                             new DropTemplateProjectBehaviour(dragged->activity));
    }
    // Both null checks come before the behaviour is made, because its constructor already takes
    // the moving activities' items out of their rows.
    case 14: {
        auto* record = static_cast<ProjectDragRecord*>(session->GetPayload());
        if (!record || !record->activity) return nullptr;
        return new DragProjectDropTargetImpl(
            view, record->dragObject.get(), target,
            new MovePlanProjectBehaviour(view, record->activity, record->lookup));
    }
    default:
        break;
    }
    // Kinds 12 to 14 have returned by now, so 9 gives null while 10 goes on to the single-row
    // strategy.
    if (kind < 1 || kind > 14 || kind == 6 || kind == 9) return nullptr;
    return CreatePlanItemDropTargetImpl(view, session);
}
