#pragma once

#include "core/ModelForward.h"
#include "graphics/AssignmentGraphic.h"
#include "graphics/Visitor.h"

// The piece of a duty of a duty template.
class TemplateVagtAssignmentGraphic : public AssignmentGraphic<Resource, Task, TimeSpan>
{
public:
    using AssignmentGraphic::AssignmentGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtAssignmentGraphic(this); }
    ColourValue GetColour() override;
    std::string GetLabel() const override;
};
