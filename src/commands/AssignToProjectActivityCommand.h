#pragma once

#include "core/Command.h"
#include "core/ModelForward.h"

#include <memory>
#include <vector>

template <class Row, class Other, class TimeT> class Assignment;

// Assigns the employee of a dragged duty piece, through his or her duties, to the days of a
// project activity: one link or shift per plan item whose day has a usable duty. Built at once;
// without any usable day it has no effect and is not recorded.
template <class TimeT> class AssignToProjectActivityCommand : public Command
{
public:
    // toTheEnd: every item from the dragged piece's start on, not only those it overlaps;
    // force: duties already linked elsewhere are shifted to this activity.
    AssignToProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                   Assignment<Resource, Task, TimeT>* dragged, int toTheEnd, int force);
    ~AssignToProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return done_; }
    int HasEffect() override { return done_; }

    std::size_t Count() const { return children_.size(); }

private:
    std::vector<std::unique_ptr<Command>> children_;
    int done_ = 0;
};

extern template class AssignToProjectActivityCommand<Time>;
