#pragma once

#include "commands/plan-items/RefusedPlanItems.h"
#include "core/framework/ModelForward.h"
#include "views/behaviours/DropProjectBehaviour.h"

#include <map>
#include <vector>

class IPlanView;
template <class TimeT> class ProjectCompositeCommand;
template <class TimeT> class RelativeConstraint;

// Moving a plan activity drags along every activity tied to it by constraints, directly or not,
// unless one refuses to move. While the gesture lasts the moving activities' plan items are out of
// their rows' time index, so the gesture sees only what stays, and the project's other activities
// are greyed out in the view; both are undone when the behaviour goes. An item whose start was
// taken meanwhile is freed after the gesture's command has run.
class MovePlanProjectBehaviour : public DropProjectBehaviour
{
public:
    // The move data is handed on unchanged; not owned.
    MovePlanProjectBehaviour(IPlanView* view, ProjectActivity<Time>* activity,
                             ProjectActivityCopyMap* moveData);
    // Leaves the command to whoever took it.
    ~MovePlanProjectBehaviour() override;

    CompositeCommand* GetCommand() override;
    int IsMove() override { return 1; }
    ProjectActivityCopyMap* GetMoveData() override { return moveData_; }

    // Puts the items taken out back on their rows, once; those whose start was taken meanwhile are
    // in the list answered, for the command made during the gesture (which may name them) to own.
    RefusedPlanItems<Time> PutBack();

    // The dragged activity first, then the others in the order the walk met them.
    const std::vector<ProjectActivity<Time>*>& GetMoving() const { return moving_; }

private:
    using Row = PlanSchemaRow<Task, Resource, Time>;
    using Item = PlanItem<Task, Resource, Time>;
    struct Taken {
        Row* row;
        Item* item;
    };

    void Collect(ProjectActivity<Time>* activity);
    bool IsMoving(const ProjectActivity<Time>* activity) const;
    void TakeOutItems(ProjectActivity<Time>* activity);
    void MarkStayingActivities();

    IPlanView* view_; // not owned
    std::map<RelativeConstraint<Time>*, int> visited_;
    ProjectActivity<Time>* activity_;                  // not owned
    ProjectActivityCopyMap* moveData_;                 // not owned
    ProjectCompositeCommand<Time>* command_ = nullptr; // handed out
    std::vector<ProjectActivity<Time>*> moving_;
    // The items taken out of their rows, to be put back exactly so.
    std::vector<Taken> taken_;
};
