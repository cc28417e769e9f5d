/*
 * Carries one Abe, of a plan or of a template, through a picture so that its bar can be deleted.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class ProjectActivityAbe;

// Deletes the bar of the Abe.
class RemoveProjectAbeVisitor : public Visitor
{
public:
    // The argument's time type picks the constructor; the other pointer stays null, so bars of the
    // other kind never match.
    explicit RemoveProjectAbeVisitor(ProjectActivityAbe<Time>* abe) : planAbe_(abe) {}
    explicit RemoveProjectAbeVisitor(ProjectActivityAbe<TimeSpan>* abe) : planAbe_(nullptr), templateAbe_(abe)
    {
    }

    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;

private:
    ProjectActivityAbe<Time>* planAbe_;                   // not owned
    ProjectActivityAbe<TimeSpan>* templateAbe_ = nullptr; // not owned
};
