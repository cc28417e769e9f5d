/*
 * Collects vacancy changes per employee and, on commit, merges the periods of those written into
 * one published event.
 */
#include "catalogues/VacanciesDialog.h"

#include "core/EventBus.h"
#include "core/VacanciesChangedEvent.h"

#include <algorithm>

VacanciesDialog::Entries& VacanciesDialog::EntriesOf(Person& person)
{
    for (auto& [employee, entries] : employees_)
        if (employee == &person) return entries;
    // Growing the vector can move the lists, so a reference obtained earlier must not be used
    // after a new employee is added.
    return employees_.emplace_back(&person, Entries{}).second;
}

void VacanciesDialog::CommitVacancies()
{
    // The bounds take part in the minimum and the maximum.
    Time earliest, latest;
    earliest.SetDate(2030, 1, 1);
    latest.SetDate(1980, 1, 1);
    for (auto& [employee, entries] : employees_)
        for (const auto& entry : entries)
            if (entry->Commit()) {
                earliest = std::min(earliest, entry->GetFrom());
                latest = std::max(latest, entry->GetTo());
            }
    // True when no Commit reported a write: latest is still in 1980 and earliest in 2030.
    if (latest < earliest) return;
    PublishEvent(new VacanciesChangedEvent(Range<Time>(earliest, latest)));
}
