#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/AssignmentGraphic.h"

// The piece of an activity requirement of a project template.
class TemplateActivityAssignmentGraphic : public AssignmentGraphic<Task, Resource, TimeSpan>
{
public:
    using AssignmentGraphic::AssignmentGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityAssignmentGraphic(this); }
    ColourValue GetColour() override;
    std::string GetLabel() const override;
};
