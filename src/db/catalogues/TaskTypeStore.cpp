/*
 * Stores a work team with its requirements, their accepted competences and its team rows, one
 * transaction per call. WriteRequirements does the part that the store, insert and update calls
 * share and lists the requirements it inserted. Settle then brings the memory in line with the
 * outcome of the transaction. Code carries the first failure and skips the steps after it.
 */
#include "db/catalogues/TaskTypeStore.h"

#include "core/catalogues/TaskType.h"
#include "db/catalogues/ResourceRequirementBroker.h"
#include "db/catalogues/TaskTypeBroker.h"
#include "db/framework/AssociationStatements.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/TableHelpers.h"

#include <vector>

namespace
{

using Inserted = std::vector<ResourceRequirement*>;

// Brings the stored requirements in line with the team and stops at the first failure. It opens no
// transaction, so the caller must have one open, and it must pass inserted on to Settle even after
// a failure.
int WriteRequirements(TaskType& team, Inserted& inserted)
{
    ResourceRequirementBroker broker;
    for (const auto& removed : team.GetRemovedRequirements()) {
        if (int code = DeleteRequirementQualifications(*removed, OwnerRows::Every)) return code;
        if (int code = broker.Delete(*removed)) return code;
    }
    for (const auto& requirement : team.GetRequirements()) {
        // An id of 0 marks a requirement that has no row yet.
        if (requirement->GetId() != 0) {
            if (int code = broker.Update(*requirement, team)) return code;
            if (int code = DeleteRequirementQualifications(*requirement, OwnerRows::OfHeldEntries))
                return code;
        } else {
            // Noted before the insert, because Insert sets the id even when its statement fails.
            // If a new requirement gets id 41 and a later step fails, Settle puts it back to 0;
            // otherwise the next store would update a row 41 that does not exist.
            inserted.push_back(requirement.get());
            if (int code = broker.Insert(*requirement, team)) return code;
        }
        // Runs for stored and new requirements alike, and only after the requirement has its id,
        // which its competence rows refer to.
        if (int code = InsertRequirementQualifications(*requirement)) return code;
    }
    return 0;
}

// After the transaction: the removed requirements go once their rows are gone; when nothing was
// kept, the new ones count as unstored again, so that the next store inserts them.
int Settle(TaskType& team, const Inserted& inserted, int code)
{
    // This is the code that Finish gave, not that of the last write, so the removed requirements
    // are dropped only once the transaction has ended well.
    if (code == 0)
        team.GetRemovedRequirements().clear();
    else
        for (ResourceRequirement* requirement : inserted)
            requirement->SetId(0);
    return code;
}

} // namespace

int StoreRequirementQualifications(TaskType& team)
{
    Inserted inserted;
    ScopedTransaction transaction;
    // Nothing has been written or numbered yet, so Settle is not needed on this way out.
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = WriteRequirements(team, inserted);
    return Settle(team, inserted, Finish(transaction, code));
}

int InsertTaskType(TaskType& team)
{
    TaskTypeBroker broker;
    Inserted inserted;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    const int id = NextTableId("TaskType");
    int code = id == 0 ? -1 : 0;
    if (!code) {
        // The id must be in place before the rows that refer to the team are written.
        team.SetId(id);
        code = broker.Insert(team);
    }
    if (!code) code = WriteRequirements(team, inserted);
    if (!code) code = InsertTeamRows(team);
    return Settle(team, inserted, Finish(transaction, code));
}

int UpdateTaskType(TaskType& team)
{
    TaskTypeBroker broker;
    Inserted inserted;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = broker.Update(team);
    if (!code) code = WriteRequirements(team, inserted);
    // The old team rows go before the current ones are inserted, so that members who stay are not
    // stored twice.
    if (!code) code = DeleteTeamRows(team, OwnerRows::OfHeldEntries);
    if (!code) code = InsertTeamRows(team);
    return Settle(team, inserted, Finish(transaction, code));
}

int DeleteTaskType(const TaskType& team)
{
    TaskTypeBroker broker;
    ResourceRequirementBroker requirements;
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = DeleteTeamRows(team, OwnerRows::Every);
    for (const auto& requirement : team.GetRequirements()) {
        // After a failure the loop runs on without doing anything; a requirement with id 0 has no
        // rows to delete.
        if (code || requirement->GetId() == 0) continue;
        code = requirements.Delete(*requirement);
        if (!code) code = DeleteRequirementQualifications(*requirement, OwnerRows::Every);
    }
    if (!code) code = broker.Delete(team);
    return Finish(transaction, code);
}
