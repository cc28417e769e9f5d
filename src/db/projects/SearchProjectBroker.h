#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/ProjectCandidate.h"

#include <memory>
#include <vector>

using ProjectCandidateList = std::vector<std::unique_ptr<ProjectCandidate>>;

// Reads plan project rows, each into a candidate of its own, appended to the list.
class SearchProjectBroker : public ObjectBroker<ProjectCandidate>
{
public:
    explicit SearchProjectBroker(ProjectCandidateList* list);
    ProjectCandidate* RowRecord() override;
    void OnRow(ProjectCandidate* row) override;

private:
    ProjectCandidateList* list_;
    std::unique_ptr<ProjectCandidate> pending_;
};
