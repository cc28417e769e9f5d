#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

// The requirement changes of one OK of the requirements dialog as one undo step; recorded even
// without children, since it marks the activity changed.
template <class TimeT> class ProjectActivityRequirementCommand : public Command
{
public:
    explicit ProjectActivityRequirementCommand(ProjectActivity<TimeT>* activity);

    void Add(std::unique_ptr<Command> child) { children_.Add(std::move(child)); }
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    ChildCommands children_;
    DirtyHandler dirty_;
    ProjectActivity<TimeT>* activity_; // not owned
};

extern template class ProjectActivityRequirementCommand<Time>;
extern template class ProjectActivityRequirementCommand<TimeSpan>;
