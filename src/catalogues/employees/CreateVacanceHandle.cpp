/*
 * Stores a new vacancy and then passes its ownership from the handle to the employee. vacancy_
 * points at the record before and after that, so the period can be read in both states.
 */
#include "catalogues/employees/CreateVacanceHandle.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "db/catalogues/VacancyStore.h"
#include "dialogs/ReportWriteFailure.h"

CreateVacanceHandle::CreateVacanceHandle(Person& employee, std::unique_ptr<Vacance> vacancy)
    : VacanceHandleImp(employee), vacancy_(vacancy.get()), owned_(std::move(vacancy))
{
}

CreateVacanceHandle::~CreateVacanceHandle() = default;

int CreateVacanceHandle::Commit()
{
    // The dropped record stays with the handle, which still answers its period.
    if (IsRemoved()) {
        SetRemovalCommitted();
        return 0;
    }
    // Keeps a second commit from inserting the row twice; after a failed insert stored_ is still
    // 0, so a later commit tries again.
    if (stored_) return 0;
    if (InsertVacancy(GetEmployee(), *vacancy_) != 0) {
        ReportWriteFailure("vacancy", "saved");
        return 0;
    }
    stored_ = 1;
    const int id = vacancy_->GetId();
    GetEmployee().GetVacancies().Insert(id, owned_.release()).reset();
    return 1;
}

Time CreateVacanceHandle::ChangedFrom() const
{
    return vacancy_->GetPeriod().From();
}

Time CreateVacanceHandle::ChangedTo() const
{
    return vacancy_->GetPeriod().To();
}
