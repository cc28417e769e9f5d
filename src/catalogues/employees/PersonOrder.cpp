/*
 * Tells the catalogue's sorts whether one employee comes after another, by comparing the bytes of
 * one text with strcmp. So "a" comes after "Z", and equal texts give false both ways round.
 */
#include "catalogues/employees/PersonOrder.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"

#include <cstring>

namespace
{
bool BytesGreater(const char* first, const char* second)
{
    return std::strcmp(first, second) > 0;
}
} // namespace

const char* FirstCompetenceInitials(const Person& person)
{
    const auto& requirements = person.GetRequirements();
    // Either list may be empty, and front() on an empty one is undefined. The requirements are
    // therefore tested before the accepted list of their first entry is looked at.
    if (requirements.empty() || requirements.front()->GetAccepted().empty()) return "";
    return requirements.front()->GetAccepted().front()->GetInitials();
}

bool ComparePersonName::operator()(const Person* first, const Person* second) const
{
    return BytesGreater(first->GetName(), second->GetName());
}

bool CompareInitials::operator()(const PersonHandler* first, const PersonHandler* second) const
{
    return BytesGreater(first->GetPerson()->GetShortName(), second->GetPerson()->GetShortName());
}

bool CompareCompetencies::operator()(const PersonHandler* first, const PersonHandler* second) const
{
    return BytesGreater(FirstCompetenceInitials(*first->GetPerson()),
                        FirstCompetenceInitials(*second->GetPerson()));
}

bool CompareName::operator()(const PersonHandler* first, const PersonHandler* second) const
{
    return ComparePersonName()(first->GetPerson(), second->GetPerson());
}
