#pragma once

// The activity of a project with that id. A load gives the rows in the engine's order, which
// PostgreSQL changes when it updates a row, so the tests find loaded activities by id.
template <class ProjectT> auto* ActivityWithId(const ProjectT& project, int id)
{
    for (auto* activity : project.GetActivities())
        if (activity->GetId() == id) return activity;
    return decltype(project.GetActivities().At(0))(nullptr);
}
