/*
 * Fills the catalogue lists from the database. LoadCatalogues starts from empty lists, while
 * RefreshTaskTypeCatalogues reads four of the tables again on top of what is there. Both depend on
 * the reading order, because later brokers look up objects that earlier ones have put in the
 * lists.
 */
#include "db/catalogues/CatalogueLoading.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/catalogues/AcceptedQualificationBroker.h"
#include "db/catalogues/PersonQualificationsBroker.h"
#include "db/catalogues/QualificationBroker.h"
#include "db/catalogues/ResourceRequirementBroker.h"
#include "db/catalogues/ResourceTypeBroker.h"
#include "db/catalogues/TaskTypeBroker.h"
#include "db/catalogues/TeamBroker.h"
#include "db/catalogues/VacanceBroker.h"
#include "db/catalogues/VagtTypeBroker.h"
#include "db/catalogues/WorkHourProfileBroker.h"
#include "db/framework/LeftOutRows.h"

namespace
{

// Reads the table without a condition or a sort order; the broker places each row itself.
template <class B> void ReadWhole()
{
    B broker;
    broker.AutoSelect(nullptr, nullptr, 0);
}

// For brokers whose row order matters: their own ReadAll supplies it, where a plain AutoSelect
// would leave it to the data source.
template <class B> void ReadRanked()
{
    B broker;
    broker.ReadAll();
}

} // namespace

void LoadCatalogues()
{
    ReadAndTell("the catalogues", [] {
        // Without this, entries deleted from the database would stay in the lists.
        ClearCatalogueLists();
        // Every owner and competence is loaded before the rows that refer to it.
        ReadWhole<VagtTypeBroker>();
        ReadWhole<TaskTypeBroker>();
        ReadWhole<WorkHourProfileBroker>();
        ReadWhole<ResourceTypeBroker>();
        ReadWhole<VacanceBroker>();
        ReadWhole<QualificationBroker>();
        ReadWhole<ResourceRequirementBroker>();
        // Needs the teams, their requirements and the competences from the reads above; any of
        // them missing would leave rows out.
        ReadRanked<AcceptedQualificationBroker>();
        ReadWhole<TeamBroker>();
        ReadRanked<PersonQualificationsBroker>();
    });
}

// Competences come first and accepted competences last, for the same reason as in LoadCatalogues.
// Nothing is cleared, so pointers held elsewhere to loaded entries stay valid, but entries deleted
// in the database remain too.
void RefreshTaskTypeCatalogues()
{
    ReadAndTell("the catalogues", [] {
        ReadWhole<QualificationBroker>();
        ReadWhole<TaskTypeBroker>();
        ReadWhole<ResourceRequirementBroker>();
        ReadRanked<AcceptedQualificationBroker>();
    });
}
