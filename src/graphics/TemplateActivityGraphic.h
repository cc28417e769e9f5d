#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The bar of an activity item of a project template.
class TemplateActivityGraphic : public ObjectGraphic<PlanItem<Task, Resource, TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateActivityGraphic(this); }
    PlanItem<Task, Resource, TimeSpan>* GetItem() const { return GetObject(); }
};
