#pragma once

#include "core/ModelForward.h"
#include "graphics/RequirementGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"
#include "graphics/Visitor.h"

// A requirement of a duty of a duty template.
class TemplateVagtRequirementGraphic
    : public RequirementGraphic<Resource, Task, TimeSpan, TemplateVagtAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtRequirementGraphic(this); }
};
