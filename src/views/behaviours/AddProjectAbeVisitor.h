#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class ProjectActivityAbe;

// Gives an activity row picture the bar of an Abe. Only a plan Abe can be given, so template rows
// get no bar; either row picture ends the walk.
class AddProjectAbeVisitor : public Visitor
{
public:
    explicit AddProjectAbeVisitor(ProjectActivityAbe<Time>* abe) : planAbe_(abe) {}

    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;
    int VisitTemplateActivityPicture(TemplateActivityPicture* picture) override;

private:
    ProjectActivityAbe<Time>* planAbe_;                   // not owned
    ProjectActivityAbe<TimeSpan>* templateAbe_ = nullptr; // not owned
};
