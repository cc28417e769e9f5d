#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/PlanSchemaRow.h"
#include "graphics/Visitor.h"

class Graphic;
template <class TimeT> class ProjectActivity;

// Finds the grid row index of the activity-plan row picture that shows a given task row.
class ItemIndexOf : public Visitor
{
public:
    using RowT = PlanSchemaRow<Task, Resource, Time>;

    explicit ItemIndexOf(const RowT* row) : row_(row) {}

    // Stores the picture's row index and ends the walk when it shows the row sought.
    int VisitPlanActivityPicture(PlanActivityPicture* picture) override;

    int GetIndex() const { return index_; }

private:
    const RowT* row_; // not owned
    int index_ = -1;
};

// The grid row index of the row that shows the activity: the row of its last plan item, an Abe's
// own row; -1 when no row picture of the tree shows it.
int ItemIndexOfRow(Graphic* tree, ProjectActivity<Time>* activity);
