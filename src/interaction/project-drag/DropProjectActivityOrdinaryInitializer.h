#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadiInitializer.h"

#include <vector>

class DropProjectActivityShowWadiWadi;

// A plain activity: its plan items leave their row's time index while it is dragged, so the rows
// do not meet the activity in its own way; they return when the initializer goes, and one whose
// start was taken meanwhile is freed after the drop's command has run.
class DropProjectActivityOrdinaryInitializer : public DropProjectActivityShowWadiWadiInitializer
{
public:
    DropProjectActivityOrdinaryInitializer(DropProjectActivityShowWadiWadi* feedback,
                                           ProjectActivity<Time>* activity);
    ~DropProjectActivityOrdinaryInitializer() override;

    // The items before the grabbed day and from it on; the bar's band.
    void Init() override;

private:
    using Row = PlanSchemaRow<Task, Resource, Time>;
    using Item = PlanItem<Task, Resource, Time>;

    DropProjectActivityShowWadiWadi* feedback_; // not owned
    ProjectActivity<Time>* activity_;           // not owned
    Row* row_ = nullptr;
    std::vector<Item*> taken_;
};
