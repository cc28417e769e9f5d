#pragma once

#include "core/events/EventSubscriber.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Geometry.h"

class DragSession;
class PlanViewDropTarget;
class IPlanView;
class IPlanViewDropTargetImpl;
class MarkIndisposibleEvent;
class PlanInstance;
class PlanViewPictureBehaviour;

// The strategy that makes one kind of plan view differ from another while a plan is attached: the
// plan and its time origin, the row changes allowed, the drop targets, and the upkeep of the
// view's picture by model events. The selection operations turn a selection of rows and days into
// one undoable command list.
class PlanViewBehaviour : public EventSubscriber
{
public:
    ~PlanViewBehaviour() override;

    virtual COLORREF GetBackgroundColour() = 0;
    // The first day of the shown period in minutes and its weekday (0 = Monday); 0 for templates.
    virtual int GetOriginMinutes() = 0;
    virtual int GetOriginWeekday() = 0;
    virtual int CanDragRows() = 0;
    virtual int CanReparentRows() = 0;
    virtual int ReservedCapability() = 0;
    // Stores the flag in the shown plan or template.
    virtual void SetCommandPending(int pending) = 0;
    // After every rebuild of the view.
    virtual void Refresh() {}
    virtual int Query(int) { return 0; }
    virtual void Hook(int, int) {}
    virtual PlanInstance* GetPlanInstance() = 0;
    // Owned by the caller (the view's picture).
    virtual PlanViewPictureBehaviour* CreatePictureBehaviour() = 0;
    // Owned by the caller; null when the drag kind is not taken here.
    virtual IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session,
                                                          PlanViewDropTarget* context) = 0;

    // Left and right of a selection are days, top and bottom row sequence numbers.
    int CanCopySelection(const RECT& selection, POINT offset);
    void CopySelection(const RECT& selection, POINT offset);
    void DeleteSelection(const RECT& selection);
    void DeleteSelectionAssignments(const RECT& selection);
    void MarkSelectionIndisposible(const RECT& selection);

    // The row of the event's task or employee is drawn again when this view shows it.
    void OnMarkIndisposible(MarkIndisposibleEvent* event);

    IPlanView* GetView() const { return view_; }

protected:
    explicit PlanViewBehaviour(IPlanView* view);

private:
    IPlanView* view_; // not owned
};
