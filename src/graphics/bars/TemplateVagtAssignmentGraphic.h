#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/AssignmentGraphic.h"

// The piece of a duty of a duty template.
class TemplateVagtAssignmentGraphic : public AssignmentGraphic<Resource, Task, TimeSpan>
{
public:
    using AssignmentGraphic::AssignmentGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtAssignmentGraphic(this); }
    ColourValue GetColour() override;
    std::string GetLabel() const override;
};
