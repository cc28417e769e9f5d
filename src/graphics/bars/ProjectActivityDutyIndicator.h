#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Decorator.h"

// Covers a duty assignment bar that works for one project activity with the assignments colour.
class ProjectActivityDutyIndicator : public Decorator
{
public:
    ProjectActivityDutyIndicator(Graphic* bar, ProjectActivity<Time>* activity);

    int Accept(Visitor* visitor) override;
    // The bar's own pieces are not walked.
    int AcceptAll(Visitor* visitor) override { return Accept(visitor); }
    void Draw(CDC& dc) override;

    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
