#pragma once

#include "commands/assignments/ResizeAssignmentExCommand.h"

#include <memory>

// Changes an assigned piece and its counterpart on the other plan side by the same start and end
// offsets, as one undo step; Undo puts the counterpart back first. The piece must have a
// counterpart.
template <class Row, class Other, class TimeT> class ResizeAssignmentCommand : public Command
{
public:
    ResizeAssignmentCommand(Assignment<Row, Other, TimeT>* assignment, int startMinutes, int endMinutes)
        : Command(PlanKeyOf(assignment->GetPlanInstance())),
          own_(std::make_unique<ResizeAssignmentExCommand<Row, Other, TimeT>>(assignment, startMinutes,
                                                                              endMinutes)),
          other_(std::make_unique<ResizeAssignmentExCommand<Other, Row, TimeT>>(assignment->GetPartner(),
                                                                                startMinutes, endMinutes))
    {
    }
    ~ResizeAssignmentCommand() override
    {
        own_.reset();
        other_.reset();
    }

    int Do() override
    {
        own_->Do();
        other_->Do();
        return 1;
    }
    void Undo() override
    {
        other_->Undo();
        own_->Undo();
    }
    void Redo() override
    {
        own_->Redo();
        other_->Redo();
    }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ResizeAssignmentExCommand<Row, Other, TimeT>& GetOwn() const { return *own_; }
    const ResizeAssignmentExCommand<Other, Row, TimeT>& GetOther() const { return *other_; }

private:
    std::unique_ptr<ResizeAssignmentExCommand<Row, Other, TimeT>> own_;
    std::unique_ptr<ResizeAssignmentExCommand<Other, Row, TimeT>> other_;
};
