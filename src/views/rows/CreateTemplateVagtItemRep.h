/*
 * Binds row creation to one duty template, so that Create needs only the view and the resource.
 */
#pragma once

#include "views/rows/CreateVagtItemRep.h"

class DutyTemplatePlan;

// Employee rows of a duty template.
class CreateTemplateVagtItemRep : public CreateVagtItemRep
{
public:
    explicit CreateTemplateVagtItemRep(DutyTemplatePlan* plan) : plan_(plan) {}
    PlanItemRep* Create(IPlanView* view, Resource* resource) override;

private:
    // Not owned; handed to each row's behaviour.
    DutyTemplatePlan* plan_;
};
