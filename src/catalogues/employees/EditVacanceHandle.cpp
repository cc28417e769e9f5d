/*
 * Updates or deletes a vacancy that is already stored, changing the employee's own record only
 * after the database write succeeded. saved_ keeps the period from construction, so that the
 * reported span covers the old days too.
 */
#include "catalogues/employees/EditVacanceHandle.h"

#include "core/catalogues/Person.h"
#include "db/catalogues/VacancyStore.h"
#include "dialogs/ReportWriteFailure.h"

#include <algorithm>

EditVacanceHandle::EditVacanceHandle(Person& employee, Vacance& vacancy)
    : VacanceHandleImp(employee), vacancy_(&vacancy), copy_(vacancy), saved_(vacancy.GetPeriod())
{
}

int EditVacanceHandle::Commit()
{
    if (IsRemoved()) {
        if (IsRemovalCommitted()) return 1;
        if (DeleteVacancy(GetEmployee(), *vacancy_) != 0) {
            ReportWriteFailure("vacancy", "deleted");
            return 0;
        }
        GetEmployee().GetVacancies().Remove(vacancy_->GetId());
        // The record is gone; ChangedFrom and ChangedTo answer from saved_ from here on.
        vacancy_ = nullptr;
        SetRemovalCommitted();
        return 1;
    }
    if (copy_.GetId() == vacancy_->GetId() && copy_.GetPeriod() == vacancy_->GetPeriod()) return 0;
    if (UpdateVacancy(GetEmployee(), copy_) != 0) {
        ReportWriteFailure("vacancy", "saved");
        return 0;
    }
    *vacancy_ = copy_;
    return 1;
}

Time EditVacanceHandle::ChangedFrom() const
{
    if (IsRemoved() || !vacancy_) return saved_.From();
    // After a move from 3-7 May to 5-12 May this answers 3 May, and ChangedTo 12 May.
    return std::min(saved_.From(), vacancy_->GetPeriod().From());
}

Time EditVacanceHandle::ChangedTo() const
{
    if (IsRemoved() || !vacancy_) return saved_.To();
    return std::max(saved_.To(), vacancy_->GetPeriod().To());
}
