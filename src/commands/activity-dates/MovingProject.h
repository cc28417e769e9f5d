#pragma once

#include "commands/activity-dates/MovingProjectActivity.h"
#include "commands/activity-dates/MovingProjectConstraint.h"
#include "commands/composite/AddInLandingOrder.h"
#include "core/projects/Project.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The activities of a dragged project and their relative constraints, built for one drag: the
// grabbed activity takes its dates from the gesture and the linked ones follow it.
template <class TimeT> class MovingProject
{
public:
    using Node = MovingProjectActivity<TimeT>;
    using Link = MovingProjectConstraint<TimeT>;
    using Days = Range<Day<TimeT>>;

    MovingProject(ProjectActivity<TimeT>* grabbed, int followRelations) : follow_(followRelations)
    {
        Project<TimeT>* project = grabbed->GetProject();
        for (ProjectActivity<TimeT>* activity : project->GetActivities())
            nodes_[activity] = std::make_unique<Node>(activity);
        for (RelativeConstraint<TimeT>* constraint : project->GetRelativeConstraints()) {
            Node* lhs = GetNode(constraint->GetLhs());
            Node* rhs = GetNode(constraint->GetRhs());
            if (lhs && rhs) links_.push_back(std::make_unique<Link>(this, lhs, rhs, constraint));
        }
        root_ = GetNode(grabbed);
    }

    Node* GetRoot() const { return root_; }
    Node* GetNode(const ProjectActivity<TimeT>* activity) const
    {
        auto it = nodes_.find(const_cast<ProjectActivity<TimeT>*>(activity));
        return it == nodes_.end() ? nullptr : it->second.get();
    }
    int FollowsRelations() const { return follow_; }

    // How many days the grabbed dates may go left and right.
    void MoveLimits(int& left, int& right) { Limits(left, right, &Node::MoveLimits); }

    // One drag step: the grabbed activity gets the range, the linked ones follow; 1 when every
    // node reached fits its row. A resized edge goes on only through the links on its side.
    int Step(const Days& range, int ignoreWeekends, MovingLinks links = MovingLinks::Both)
    {
        ResetMarks();
        root_->Change(range, ignoreWeekends);
        root_->VisitedRef() = 1;
        // Linked activities that stay where they are keep their days, although their bars are off
        // the rows while the drag lasts: the grabbed one may not land on them.
        if (!follow_)
            for (const auto& entry : nodes_)
                if (entry.second.get() != root_ && root_->Overlaps(*entry.second)) root_->Collide();
        const int linked = follow_ ? root_->Propagate(ignoreWeekends, links) : 1;
        const int apart = KeepApart();
        complete_ = 1;
        for (const auto& entry : nodes_)
            if (entry.second->VisitedRef() && !entry.second->IsComplete()) complete_ = 0;
        return root_->Fits() && linked && apart;
    }

    // A move step: the grabbed activity's days are laid around the pivot day. A walk that runs out
    // of its plan's days moves nothing and refuses the step.
    int MoveTo(const Day<TimeT>& pivot, int ignoreWeekends)
    {
        if (const std::optional<Days> range = root_->RangeAroundPivot(pivot, ignoreWeekends))
            return Step(*range, ignoreWeekends);
        ResetMarks();
        root_->Refuse();
        complete_ = 0;
        return 0;
    }

    // Whether every activity the last step laid out got all of its days. A step that lost days
    // is never carried out, not even by force.
    int IsComplete() const { return complete_; }

    void Lift()
    {
        ResetMarks();
        root_->Lift();
    }
    void PutBack()
    {
        ResetMarks();
        root_->PutBack();
    }

    // The grabbed activity gets the gesture's command, every changed linked one a move. An
    // activity runs only after those whose present days it moves onto, so that no new plan item
    // takes the place of one that has not moved yet.
    template <class Aspect>
    void MakeCommands(ProjectActivityCommandPolicy<TimeT>& policy, CompositeCommand& composite)
    {
        ResetMarks();
        std::vector<std::pair<Node*, std::unique_ptr<Command>>> commands;
        root_->template MakeCommands<Aspect>(policy, commands);
        AddInLandingOrder(
            commands, [](const Node* node, const Node* other) { return node->LandsOn(*other); }, composite);
    }

private:
    // The activities laid out by a step may not share days of a row: their bars are off the rows
    // while the drag lasts, so the free-day tests of the walks see none of them. Of two that meet,
    // each follower does not fit; 0 when any met.
    int KeepApart()
    {
        int apart = 1;
        for (const auto& one : nodes_)
            for (const auto& other : nodes_)
                if (one.first < other.first && one.second->VisitedRef() && other.second->VisitedRef() &&
                    one.second->Meets(*other.second)) {
                    apart = 0;
                    for (Node* node : {one.second.get(), other.second.get()})
                        if (node != root_) node->Crowd();
                }
        return apart;
    }

    void ResetMarks()
    {
        for (auto& entry : nodes_)
            entry.second->VisitedRef() = 0;
        for (auto& link : links_)
            link->VisitedRef() = 0;
    }

    void Limits(int& left, int& right, void (Node::*limits)(int&, int&, int))
    {
        ResetMarks();
        left = right = root_->PlanPeriod().Days();
        (root_->*limits)(left, right, follow_);
    }

    std::map<ProjectActivity<TimeT>*, std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Link>> links_;
    Node* root_ = nullptr;
    int follow_;
    int complete_ = 1;
};
