#pragma once

#include "graphics/Visitor.h"

class Resource;

// Run over a row picture: stores the employee of a duty row (plan or template), else nothing.
class DoReturnResource : public Visitor
{
public:
    explicit DoReturnResource(Resource** result) : result_(result) { *result_ = nullptr; }
    int VisitPlanVagtPicture(PlanVagtPicture* picture) override;
    int VisitTemplateVagtPicture(TemplateVagtPicture* picture) override;

private:
    Resource** result_;
};
