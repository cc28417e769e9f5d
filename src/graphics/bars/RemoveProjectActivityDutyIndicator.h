#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

#include <vector>

// Walks a duty row picture at once for its indicators; when it goes, each is taken off its bar and
// deleted. Tells the activity of the last indicator met.
class RemoveProjectActivityDutyIndicator : public Visitor
{
public:
    explicit RemoveProjectActivityDutyIndicator(Graphic* picture);
    ~RemoveProjectActivityDutyIndicator() override;

    int VisitProjectActivityDutyIndicator(ProjectActivityDutyIndicator* indicator) override;

    // Null when the picture had no indicator.
    ProjectActivity<Time>* GetLastActivity() const { return lastActivity_; }

private:
    std::vector<ProjectActivityDutyIndicator*> indicators_;
    ProjectActivity<Time>* lastActivity_ = nullptr;
};
