#pragma once

class IPlanView;
class PlanItemRep;
class Resource;

// Makes the row of one employee: a new representation paired with the duty row behaviour.
class CreateVagtItemRep
{
public:
    virtual ~CreateVagtItemRep() = default;
    virtual PlanItemRep* Create(IPlanView* view, Resource* resource) = 0;
};
