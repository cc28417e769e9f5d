#pragma once

#include "commands/MoveAssignmentExCommand.h"

#include <memory>

// Moves an assignment and its counterpart on the other plan side by the same minutes as one
// step; Undo puts the counterpart back first. Only inside the command of a plan item move, which
// pushes the pair along.
template <class Row, class Other, class TimeT> class MoveAssignmentTandemCommand : public Command
{
public:
    MoveAssignmentTandemCommand(Assignment<Row, Other, TimeT>* own,
                                Assignment<Other, Row, TimeT>* counterpart, int minutes)
        : Command(PlanKeyOf(own->GetPlanInstance())),
          own_(std::make_unique<MoveAssignmentExCommand<Row, Other, TimeT>>(own, minutes)),
          other_(std::make_unique<MoveAssignmentExCommand<Other, Row, TimeT>>(counterpart, minutes))
    {
    }
    ~MoveAssignmentTandemCommand() override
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

    const MoveAssignmentExCommand<Row, Other, TimeT>& GetOwn() const { return *own_; }
    const MoveAssignmentExCommand<Other, Row, TimeT>& GetOther() const { return *other_; }

private:
    std::unique_ptr<MoveAssignmentExCommand<Row, Other, TimeT>> own_;
    std::unique_ptr<MoveAssignmentExCommand<Other, Row, TimeT>> other_;
};
