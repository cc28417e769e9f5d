/*
 * Shifts resources between the members of each rota as days pass. BuildRotas must run first: it
 * pairs members with resources and keeps that pairing as the initial one. ResetAndRotate and
 * RotateAll then change the current pairing, which SubstituteResource reads. The free functions
 * forward to the single instance.
 */
#include "core/catalogues/TurnusCalculator.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Turnus.h"
#include "core/plan/Resource.h"
#include "core/time/Day.h"

TurnusCalculator& TurnusCalculator::Instance()
{
    static TurnusCalculator calculator;
    return calculator;
}

void TurnusCalculator::BuildRotas(const Structure<Resource>& resources)
{
    // The index points into the entries, so it is emptied before they are deleted.
    index_.clear();
    entries_.DeleteAll();
    for (const auto& item : TheList<Turnus>::Instance()) {
        auto* entry = new Entry{item.second.get(), {}, {}};
        entries_.Append(entry);
        for (Person* member : entry->rota->GetMembers()) {
            for (Resource* resource : resources) {
                // A member takes the first resource that refers to it; a member without one gets
                // no position in the rota.
                if (resource->GetPerson() != member) continue;
                entry->current.emplace_back(member, resource);
                index_[resource->GetOrderKey()] = entry;
                break;
            }
        }
        entry->initial = entry->current;
    }
}

void TurnusCalculator::Rotate(Entry& entry, const Time& day)
{
    Time start = Day<Time>(entry.rota->GetStart()).AsTime();
    // The start day itself never rotates. With a start on day 10 and a period of 7, days 17 and 24
    // rotate, day 18 does not.
    if (!(start < day)) return;
    int days = day.DayNumber() - start.DayNumber();
    if (days % entry.rota->GetPeriodDays() != 0 || entry.current.empty()) return;
    // Saved because the loop overwrites it: resources 1, 2, 3 become 2, 3, 1 while the members
    // stay in place.
    Resource* first = entry.current.front().second;
    for (std::size_t i = 0; i + 1 < entry.current.size(); ++i)
        entry.current[i].second = entry.current[i + 1].second;
    entry.current.back().second = first;
}

void TurnusCalculator::ResetAndRotate(const Time& day)
{
    Time cut = Day<Time>(day).AsTime();
    for (Entry* entry : entries_) {
        // Goes back to the initial pairing, so at most one shift remains after this call, whereas
        // RotateAll adds to the shifts already made.
        entry->current = entry->initial;
        Rotate(*entry, cut);
    }
}

void TurnusCalculator::RotateAll(const Time& day)
{
    Time cut = Day<Time>(day).AsTime();
    for (Entry* entry : entries_)
        Rotate(*entry, cut);
}

Resource* TurnusCalculator::SubstituteResource(Resource* resource) const
{
    auto found = index_.find(resource->GetOrderKey());
    // A resource outside the rotas serves its own position.
    if (found == index_.end()) return resource;
    for (const auto& position : found->second->current)
        if (position.first == resource->GetPerson()) return position.second;
    return resource;
}

void TurnusCalculator::Cleanup()
{
    entries_.DeleteAll();
}

void BuildRotas(const Structure<Resource>& resources)
{
    TurnusCalculator::Instance().BuildRotas(resources);
}

void ResetAndRotate(const Time& day)
{
    TurnusCalculator::Instance().ResetAndRotate(day);
}

void RotateAll(const Time& day)
{
    TurnusCalculator::Instance().RotateAll(day);
}

Resource* SubstituteResource(Resource* resource)
{
    return TurnusCalculator::Instance().SubstituteResource(resource);
}
