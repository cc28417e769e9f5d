#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class ProjectActivityAbe;

// Gives an activity row picture the bar of an Abe, a plan Abe to a plan row and a template Abe to a
// template row; either row picture ends the walk.
class AddProjectAbeVisitor : public Visitor
{
public:
    explicit AddProjectAbeVisitor(ProjectActivityAbe<Time>* abe) : planAbe_(abe) {}
    explicit AddProjectAbeVisitor(ProjectActivityAbe<TimeSpan>* abe) : planAbe_(nullptr), templateAbe_(abe) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    ProjectActivityAbe<Time>* planAbe_;                   // not owned
    ProjectActivityAbe<TimeSpan>* templateAbe_ = nullptr; // not owned
};
