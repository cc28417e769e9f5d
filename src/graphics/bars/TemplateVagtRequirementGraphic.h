/*
 * Fixes the generic requirement bar to duties of a duty template, with template duty assignment
 * bars as its pieces and its own visitor method.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/RequirementGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"

// A requirement of a duty of a duty template.
class TemplateVagtRequirementGraphic
    : public RequirementGraphic<Resource, Task, TimeSpan, TemplateVagtAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtRequirementGraphic(this); }
};
