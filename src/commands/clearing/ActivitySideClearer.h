#pragma once

#include "commands/clearing/PlanSchemaEmptier.h"
#include "commands/clearing/ProjectListEmptier.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

// Clears the activity side of a plan: its plan items and its projects go aside, the rows stay.
template <class TimeT> class ActivitySideClearer : public DirtyHandler
{
public:
    using SchemaT = PlanSchema<Task, Resource, TimeT>;

    ActivitySideClearer(SchemaT* schema, ProjectList<TimeT>* projects);

    void Do();
    void Undo();
    void Redo() { Do(); }

    const PlanSchemaEmptier<Task, Resource, TimeT>& GetSchemaEmptier() const { return schema_; }
    const ProjectListEmptier<TimeT>& GetProjectEmptier() const { return projects_; }

private:
    PlanSchemaEmptier<Task, Resource, TimeT> schema_;
    ProjectListEmptier<TimeT> projects_;
};

extern template class ActivitySideClearer<Time>;
extern template class ActivitySideClearer<TimeSpan>;
