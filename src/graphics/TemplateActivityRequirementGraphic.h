/*
 * Fixes the requirement graphic to tasks measured in time spans, with
 * TemplateActivityAssignmentGraphic as the kind that shows its assignments.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/RequirementGraphic.h"
#include "graphics/TemplateActivityAssignmentGraphic.h"
#include "graphics/Visitor.h"

// A requirement of an activity of a project template.
class TemplateActivityRequirementGraphic
    : public RequirementGraphic<Task, Resource, TimeSpan, TemplateActivityAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityRequirementGraphic(this); }
};
