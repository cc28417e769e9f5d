#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;
template <class TimeT> class ProjectActivity;

// Finds the grid row index of the first project bar (plan or template, ordinary or Abe) met in the
// walk that shows a given activity.
template <class TimeT> class DoCalculateItemIndex : public Visitor
{
public:
    explicit DoCalculateItemIndex(const ProjectActivity<TimeT>* activity) : activity_(activity) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* graphic) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic) override;
    int VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* graphic) override;

    int GetIndex() const { return index_; }

private:
    // Stores the bar's row index when it shows the activity sought.
    int Found(const void* shown, Graphic* bar);

    const ProjectActivity<TimeT>* activity_; // not owned
    int index_ = -1;
};

extern template class DoCalculateItemIndex<Time>;
extern template class DoCalculateItemIndex<TimeSpan>;

// The grid row index of the bar that shows the activity; -1 when no graphic of the tree shows it.
template <class TimeT> int CalculateItemIndex(Graphic* tree, ProjectActivity<TimeT>* activity);
