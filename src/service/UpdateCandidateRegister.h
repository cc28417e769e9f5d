#pragma once

#include "core/framework/CleanupClient.h"
#include "service/UpdateCandidate.h"
#include "service/UpdateRecord.h"

#include <mutex>
#include <vector>

// The update candidates in the order of registration, duplicates kept. Locked, because service
// libraries register from the server's threads while the user interface reads.
class UpdateCandidateRegister final : public CleanupClient
{
public:
    UpdateCandidateRegister() = default;
    ~UpdateCandidateRegister() = default;

    void Add(UpdateCandidate candidate);
    // A copy of the candidates, so a reader never sees the list change under it.
    std::vector<UpdateCandidate> Candidates() const;
    // Forgets every candidate (at shutdown).
    void Cleanup() override;

private:
    mutable std::mutex mutex_;
    std::vector<UpdateCandidate> candidates_;
};

// The process-wide register.
UpdateCandidateRegister& GetUpdateCandidateRegister();

// The texts come from libraries: a null text counts as empty.
void AddUpdateCandidate(const char* name, const char* productId, const char* version, const Time& time);
// Copies the record's texts and time into a new candidate.
void AddUpdateCandidate(const UpdateRecord& record);
