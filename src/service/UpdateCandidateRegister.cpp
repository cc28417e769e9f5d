/*
 * Collects version announcements in one locked list. Both free functions end in Add on the
 * process-wide register, the record form by way of the text form.
 */
#include "service/UpdateCandidateRegister.h"

void UpdateCandidateRegister::Add(UpdateCandidate candidate)
{
    std::lock_guard lock(mutex_);
    candidates_.push_back(std::move(candidate));
}

std::vector<UpdateCandidate> UpdateCandidateRegister::Candidates() const
{
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released.
    return candidates_;
}

void UpdateCandidateRegister::Cleanup()
{
    std::lock_guard lock(mutex_);
    candidates_.clear();
}

UpdateCandidateRegister& GetUpdateCandidateRegister()
{
    static UpdateCandidateRegister updateCandidates;
    return updateCandidates;
}

namespace
{

std::string TextOf(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty text.
    return text ? text : "";
}

} // namespace

void AddUpdateCandidate(const char* name, const char* productId, const char* version, const Time& time)
{
    GetUpdateCandidateRegister().Add(UpdateCandidate(TextOf(name), TextOf(productId), TextOf(version), time));
}

void AddUpdateCandidate(const UpdateRecord& record)
{
    AddUpdateCandidate(record.name, record.productId, record.version, record.time);
}
