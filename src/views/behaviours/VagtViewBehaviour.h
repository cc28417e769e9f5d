#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "views/behaviours/PlanViewBehaviour.h"

class DeselectVagtTypeEvent;
class Graphic;
class OffsetFrame;
class ResourceStructureChangedEvent;
class ResourceStructureRebuildEvent;
class ResourceStructureReorderEvent;
class SelectVagtTypeEvent;
class TaskAttributesChangedEvent;
template <class Row, class Other, class TimeT> class Assignment;

// What the behaviours of the two duty views share: rows never become children of other rows,
// rubber-band selection, drops of drag kinds 1 to 11 but 6 and 9 on the rows, the reactions to
// changes of the employee list of the shown plan or template and of work teams, duty stamping, and
// the steps that keep an employee row's duty bars in step with its duties.
class VagtViewBehaviour : public PlanViewBehaviour
{
public:
    int CanReparentRows() override { return 0; }
    int ReservedCapability() override { return 0; }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override;
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession* session, PlanViewDropTarget* context) override;

    void OnResourceStructureChanged(ResourceStructureChangedEvent* event);
    void OnResourceStructureRebuild(ResourceStructureRebuildEvent* event);
    void OnResourceStructureReorder(ResourceStructureReorderEvent* event);
    void OnSelectVagtType(SelectVagtTypeEvent* event);
    void OnDeselectVagtType(DeselectVagtTypeEvent* event);
    void OnTaskAttributesChanged(TaskAttributesChangedEvent* event);

protected:
    explicit VagtViewBehaviour(IPlanView* view);

    // The picture of the employee row that shows the resource, with its item key; null when no row
    // of this view does.
    Graphic* FindResourceRow(Resource* resource, int& itemKey);
    void RedrawRow(int itemKey);
    // A new bar for the duty in its employee's row.
    template <class Duty> void AddDutyBar(Duty* duty);
    // The duty's bar goes; the row is drawn again, whether the bar was there or not.
    template <class Duty> void RemoveDutyBar(Duty* duty);
    // The duty's bar is built again where the view shows it; nothing where it does not.
    template <class Duty> void RebuildDutyBar(Duty* duty);
    // The bar of the duty piece gets a frame that the move preview owns and moves.
    template <class TimeT>
    void FrameAssignment(ptrlist<OffsetFrame>& frames, Assignment<Resource, Task, TimeT>* piece);

private:
    bool IsOwnPlan(PlanKey plan);
};
