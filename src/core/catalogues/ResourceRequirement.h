#pragma once

#include "core/framework/SimpleString.h"
#include "core/plan/StoredRowOrder.h"

#include <memory>
#include <vector>

class Qualification;

// One competence requirement: the competences it accepts, the first with priority 1. Each
// accepted competence is held with one reference, which its holder takes and releases.
class ResourceRequirement
{
public:
    // The accepted competences in priority order; not owned.
    using QualificationList = std::vector<Qualification*>;

    ResourceRequirement(unsigned int id, const char* text);
    ResourceRequirement(const ResourceRequirement&) = delete;
    ResourceRequirement& operator=(const ResourceRequirement&) = delete;

    // 0 until the requirement is stored.
    unsigned int GetId() const { return id_; }
    void SetId(unsigned int id) { id_ = id; }
    const char* GetText() const { return text_.Chars(); }
    void SetText(const char* text) { text_.AssignChars(text); }
    QualificationList& GetAccepted() { return accepted_; }
    const QualificationList& GetAccepted() const { return accepted_; }
    bool Accepts(const Qualification* qualification) const;
    // The competences' ids with their stored priorities, as last read or written.
    StoredRowOrder& GetStoredRanks() { return storedRanks_; }

private:
    QualificationList accepted_;
    StoredRowOrder storedRanks_;
    SimpleString text_;
    unsigned int id_;
};

// An owned, ordered list of requirements.
using ResourceRequirementList = std::vector<std::unique_ptr<ResourceRequirement>>;

// The requirements of the list in its order, still owned by it.
inline std::vector<ResourceRequirement*> EntriesOf(const ResourceRequirementList& list)
{
    std::vector<ResourceRequirement*> entries;
    entries.reserve(list.size());
    for (const auto& entry : list)
        entries.push_back(entry.get());
    return entries;
}
