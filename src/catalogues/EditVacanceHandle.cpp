/*
 * Writes a changed or deleted vacancy to the database first and touches the employee's object only
 * once that succeeded. Commit returns 1 only after a successful write; an unchanged period, a
 * failure or an already deleted vacancy gives 0.
 */
#include "catalogues/EditVacanceHandle.h"

#include "core/Person.h"
#include "core/Vacance.h"
#include "db/VacancyStore.h"
#include "dialogs/ReportWriteFailure.h"

#include <algorithm>

EditVacanceHandle::EditVacanceHandle(Person& person, Vacance& stored)
    : VacanceHandle(person, stored.GetPeriod()), stored_(&stored), covered_(stored.GetPeriod())
{
}

int EditVacanceHandle::Commit()
{
    if (!stored_) return 0;
    const Range<Time> old = stored_->GetPeriod();
    if (IsDeleted()) {
        if (DeleteVacancy(GetPerson(), *stored_) != 0) {
            ReportWriteFailure("vacancy", "deleted");
            return 0;
        }
        covered_ = old;
        GetPerson().GetVacancies().Remove(stored_->GetId());
        // The null pointer makes a later Commit return 0 at once instead of using the removed
        // vacancy.
        stored_ = nullptr;
        return 1;
    }
    if (GetPeriod() == old) return 0;
    Vacance edited(stored_->GetId(), GetPeriod());
    if (UpdateVacancy(GetPerson(), edited) != 0) {
        ReportWriteFailure("vacancy", "saved");
        return 0;
    }
    stored_->SetPeriod(GetPeriod());
    // An edit from days 3 to 10 into days 8 to 15 reports 3 to 15.
    covered_ = Range<Time>(std::min(old.From(), GetPeriod().From()), std::max(old.To(), GetPeriod().To()));
    return 1;
}
