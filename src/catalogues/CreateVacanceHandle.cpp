#include "catalogues/CreateVacanceHandle.h"

#include "core/Person.h"
#include "core/Vacance.h"
#include "db/VacancyStore.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/MessageBox.h"

#include <memory>

int CreateVacanceHandle::Commit()
{
    if (stored_ || IsDeleted()) return 0;
    auto vacancy = std::make_unique<Vacance>(0, GetPeriod());
    if (InsertVacancy(GetPerson(), *vacancy) != 0) {
        AfxMessageBox("The vacancy could not be saved.", MB_ICONEXCLAMATION, 0);
        return 0;
    }
    stored_ = 1;
    const int id = vacancy->GetId();
    GetPerson().GetVacancies().Insert(id, vacancy.release()).reset();
    return 1;
}
