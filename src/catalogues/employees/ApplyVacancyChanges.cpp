/*
 * Commits the pending vacancy changes one by one and announces the single span of time they
 * touched.
 */
#include "catalogues/employees/ApplyVacancyChanges.h"

#include "core/events/EventBus.h"
#include "core/events/VacanciesChangedEvent.h"

#include <algorithm>

int ApplyVacancyChanges(VacanceHandleMap& handles)
{
    Time earliest, latest;
    earliest.SetDate(2030, 1, 1);
    latest.SetDate(1980, 1, 1);
    int written = 0;
    for (auto& [employee, list] : handles)
        for (const auto& handle : list)
            if (handle->Commit()) {
                written = 1;
                // Asked only after a commit that wrote: changes on 3-7 May and 20-22 May give one
                // range, 3-22 May.
                earliest = std::min(earliest, handle->ChangedFrom());
                latest = std::max(latest, handle->ChangedTo());
            }
    if (written) PublishEvent(new VacanciesChangedEvent(Range<Time>(earliest, latest)));
    return written;
}
