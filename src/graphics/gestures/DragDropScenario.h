#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "graphics/gestures/DragDropScenarioBase.h"

#include <type_traits>

// The drag of one assignment piece of the kind's plan side, or of a whole duty of a duty template.
template <class Row, class Other, class TimeT> class DragDropScenario : public DragDropScenarioBase
{
public:
    // The drag kinds by which drop targets tell the payloads apart.
    static constexpr int kPieceKind = std::is_same_v<TimeT, Time> ? (std::is_same_v<Row, Task> ? 1 : 2)
                                                                  : (std::is_same_v<Row, Task> ? 3 : 4);
    static constexpr int kTemplateDutyKind = 11;

    DragDropScenario(IPlanView* view, ScenarioActivated* toolTipPreventer,
                     Assignment<Row, Other, TimeT>* piece)
        : DragDropScenarioBase(view, toolTipPreventer, piece, kPieceKind)
    {
    }
    DragDropScenario(IPlanView* view, ScenarioActivated* toolTipPreventer,
                     PlanItem<Row, Other, TimeT>*
                         duty) requires(std::is_same_v<Row, Resource>&& std::is_same_v<TimeT, TimeSpan>)
        : DragDropScenarioBase(view, toolTipPreventer, duty, kTemplateDutyKind)
    {
    }
};
