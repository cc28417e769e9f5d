/*
 * Fills the shared catalogue lists from the database, using one short-lived broker for each table.
 * A full load empties the lists and then reads every table named here; a refresh rereads only the
 * four tables around task types. Both depend on the order of their calls, since later rows refer
 * to earlier ones.
 */
#include "db/CatalogueLoading.h"

#include "core/CatalogueLists.h"
#include "db/AcceptedQualificationBroker.h"
#include "db/PersonQualificationsBroker.h"
#include "db/QualificationBroker.h"
#include "db/ResourceRequirementBroker.h"
#include "db/ResourceTypeBroker.h"
#include "db/TaskTypeBroker.h"
#include "db/TeamBroker.h"
#include "db/VacanceBroker.h"
#include "db/VagtTypeBroker.h"
#include "db/WorkHourProfileBroker.h"

namespace
{

template <class B> void ReadWhole()
{
    B broker;
    broker.AutoSelect(nullptr, nullptr, 0);
}

template <class B> void ReadRanked()
{
    B broker;
    broker.ReadAll();
}

} // namespace

void LoadCatalogues()
{
    // Must come before the first read, or the lists would lose what has just been loaded.
    ClearCatalogueLists();
    // Every owner and competence is loaded before the rows that refer to it.
    ReadWhole<VagtTypeBroker>();
    ReadWhole<TaskTypeBroker>();
    ReadWhole<WorkHourProfileBroker>();
    ReadWhole<ResourceTypeBroker>();
    ReadWhole<VacanceBroker>();
    ReadWhole<QualificationBroker>();
    ReadWhole<ResourceRequirementBroker>();
    ReadRanked<AcceptedQualificationBroker>();
    ReadWhole<TeamBroker>();
    ReadRanked<PersonQualificationsBroker>();
}

// Unlike LoadCatalogues, this clears nothing first. Qualifications and task types still come
// before the requirements and accepted qualifications.
void RefreshTaskTypeCatalogues()
{
    ReadWhole<QualificationBroker>();
    ReadWhole<TaskTypeBroker>();
    ReadWhole<ResourceRequirementBroker>();
    ReadRanked<AcceptedQualificationBroker>();
}
