#pragma once

#include "graphics/Visitor.h"

class Task;

// Run over a row picture: stores the task of an activity row (plan or template), else nothing.
class DoReturnTask : public Visitor
{
public:
    explicit DoReturnTask(Task** result) : result_(result) { *result_ = nullptr; }
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    Task** result_;
};
