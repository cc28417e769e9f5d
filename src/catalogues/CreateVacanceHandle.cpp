/*
 * Stores a new vacancy once and, only after the insert succeeded, passes it to the employee's own
 * collection.
 */
#include "catalogues/CreateVacanceHandle.h"

#include "core/Person.h"
#include "core/Vacance.h"
#include "db/VacancyStore.h"
#include "dialogs/ReportWriteFailure.h"

#include <memory>

int CreateVacanceHandle::Commit()
{
    if (stored_ || IsDeleted()) return 0;
    auto vacancy = std::make_unique<Vacance>(0, GetPeriod());
    if (InsertVacancy(GetPerson(), *vacancy) != 0) {
        ReportWriteFailure("vacancy", "saved");
        return 0;
    }
    stored_ = 1;
    // Read before the call below, where release() could otherwise empty the pointer before GetId()
    // is evaluated.
    const int id = vacancy->GetId();
    GetPerson().GetVacancies().Insert(id, vacancy.release()).reset();
    return 1;
}
