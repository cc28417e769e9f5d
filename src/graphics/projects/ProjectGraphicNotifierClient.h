#pragma once

#include "core/framework/ModelForward.h"

// A plan project bar as the notifier reaches it; registered with the notifier for its whole life.
class ProjectGraphicNotifierClient
{
public:
    ProjectGraphicNotifierClient();
    ProjectGraphicNotifierClient(const ProjectGraphicNotifierClient&) = delete;
    ProjectGraphicNotifierClient& operator=(const ProjectGraphicNotifierClient&) = delete;
    virtual ~ProjectGraphicNotifierClient();

    // The task of the row on which the bar stands.
    virtual Task* GetRowTask() = 0;
    virtual bool BelongsToProject(Project<Time>* project) = 0;
    virtual bool ShowsActivity(ProjectActivity<Time>* activity) = 0;
    // The bar brings its flags up to date at its next drawing.
    virtual void MarkForRefresh() = 0;
};
