/*
 * Fixes the generic requirement bar to activities of a project template, with template activity
 * assignment bars as its pieces and its own visitor method.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/RequirementGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"

// A requirement of an activity of a project template.
class TemplateActivityRequirementGraphic
    : public RequirementGraphic<Task, Resource, TimeSpan, TemplateActivityAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityRequirementGraphic(this); }
};
