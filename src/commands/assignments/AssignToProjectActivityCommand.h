#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

#include <memory>
#include <vector>

template <class Row, class Other, class TimeT> class Assignment;

// Assigns the employee of a dragged duty piece, through his or her duties, to the days of a
// project activity: one link or shift per plan item whose day has a usable duty. Built at once;
// only the steps that take effect are kept, and without any it is not recorded.
template <class TimeT> class AssignToProjectActivityCommand : public Command
{
public:
    // toTheEnd: every item from the dragged piece's start on, not only those it overlaps;
    // force: duties already linked elsewhere are shifted to this activity.
    AssignToProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                   Assignment<Resource, Task, TimeT>* dragged, int toTheEnd, int force);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return HasEffect(); }
    int HasEffect() override { return done_.Count() > 0; }

    // The steps built, whether or not they took effect.
    std::size_t Count() const { return built_.size(); }

private:
    // Every step built, in the activity's order; Do moves out those that take effect.
    std::vector<std::unique_ptr<Command>> built_;
    // The steps that took effect, in the order they were done.
    ChildCommands done_;
};

extern template class AssignToProjectActivityCommand<Time>;
