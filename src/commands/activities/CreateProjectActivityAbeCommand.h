#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>

template <class TimeT> class ProjectActivity;
template <class TimeT> class ProjectActivityAbe;

// Creates, from a dropped template activity, a plan activity wrapped in an Abe on the drop row;
// owns the Abe, and through it the activity, while not done.
class CreateProjectActivityAbeCommand : public Command
{
public:
    CreateProjectActivityAbeCommand(PlanSchemaRow<Task, Resource, Time>* row, Project<Time>* project,
                                    const ProjectActivity<TimeSpan>& templateActivity,
                                    const Range<Day<Time>>& range);
    ~CreateProjectActivityAbeCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    // Valid right after construction, for the constraints the drop adds next.
    ProjectActivityAbe<Time>* GetAbe() const { return abe_; }

private:
    PlanSchemaRow<Task, Resource, Time>* row_;
    Project<Time>* project_;
    ProjectActivityAbe<Time>* abe_;
    std::unique_ptr<DirtyHandler> dirty_;
    int done_ = 0;
};
