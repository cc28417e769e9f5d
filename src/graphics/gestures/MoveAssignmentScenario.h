#pragma once

#include "commands/assignments/MoveAssignedCommand.h"
#include "core/plan/Assignment.h"
#include "interaction/bars/MoveScenarioBase.h"
#include "views/planview/IPlanView.h"

// Moves one assigned piece in time together with its counterpart on the other plan side, as one
// undo step; the item that holds the piece stays where it is.
template <class Row, class Other, class TimeT> class MoveAssignmentScenario : public MoveScenarioBase
{
public:
    MoveAssignmentScenario(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* bar,
                           Assignment<Row, Other, TimeT>* piece)
        : MoveScenarioBase(view, activation, bar), piece_(piece)
    {
    }

    Assignment<Row, Other, TimeT>* GetAssignment() const { return piece_; }

protected:
    void Commit(int offset) override
    {
        auto* command = new MoveAssignedCommand<Row, Other, TimeT>(PlanKeyOf(piece_->GetPlanInstance()));
        LimitsImp::CommandList moves;
        GetLimits()->AddCommands(moves, offset);
        for (auto& move : moves)
            command->Add(std::move(move));
        GetView()->PostCommand(command);
    }

private:
    Assignment<Row, Other, TimeT>* piece_; // not owned
};
