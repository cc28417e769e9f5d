#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The bar of a duty of a duty template.
class TemplateVagtGraphic : public ObjectGraphic<PlanItem<Resource, Task, TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtGraphic(this); }
    PlanItem<Resource, Task, TimeSpan>* GetItem() const { return GetObject(); }
};
