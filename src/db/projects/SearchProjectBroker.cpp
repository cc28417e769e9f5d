/*
 * Turns selected PlanProject rows into candidates on the caller's list, which must outlive the
 * broker: RowRecord makes the record a row is read into, and OnRow hands it over.
 */
#include "db/projects/SearchProjectBroker.h"

#include "db/framework/MemberBuffer.h"

SearchProjectBroker::SearchProjectBroker(ProjectCandidateList* list)
    : ObjectBroker<ProjectCandidate>("PlanProject"), list_(list)
{
    BindMember("id", &ProjectCandidate::id, 1);
    BindMember("shortTitle", &ProjectCandidate::shortTitle);
    BindMember("title", &ProjectCandidate::title);
    BindMember("site", &ProjectCandidate::site);
    BindMember("color", &ProjectCandidate::color);
    BindMember("manDays", &ProjectCandidate::manDays);
    BindMember("plannedDays", &ProjectCandidate::plannedDays);
}

ProjectCandidate* SearchProjectBroker::RowRecord()
{
    // A record never handed over is freed here by its successor.
    pending_ = std::make_unique<ProjectCandidate>();
    return pending_.get();
}

void SearchProjectBroker::OnRow(ProjectCandidate* row)
{
    // The move leaves pending_ empty, so the same record cannot be appended twice.
    if (row && row == pending_.get()) list_->push_back(std::move(pending_));
}
