#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/PtrList.h"
#include "core/plan/StoredRowOrder.h"
#include "core/plan/StructureCleanupManager.h"
#include "core/plan/StructureSubscriber.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>
#include <type_traits>

class Command;
class Person;
class Resource;
class Task;

// The row objects of one plan side: the task tree (top-level tasks here, each owning its
// subtree) or the resource list. Also the cleanup manager of its items: it keeps, until the next
// save, the ids of destroyed tasks and periods and the items taken out whose rows must still be
// rewritten or deleted.
template <class Row> class Structure : public ptrlist<Row>, public Dirty, public StructureCleanupManager
{
public:
    Structure(Dirty* planRoot, StructureSubscriber<Row>* subscriber, const Range<Time>* dateWindow);
    // Destroys the items (their reported ids are dropped with the lists), then the retired ones.
    ~Structure() override;

    Dirty* GetPlanRoot() const { return planRoot_; }
    const Range<Time>* GetDateWindow() const { return dateWindow_; }
    StructureSubscriber<Row>* GetSubscriber() const { return subscriber_; }
    // The subscriber's command, or null without subscriber.
    Command* CreateSyncCommand();

    IdList& GetDeletedPeriodIds(ItemPeriode*) override { return deletedPeriodIds_; }
    IdList& GetDeletedItemIds(Item*) override { return deletedItemIds_; }
    const IdList& GetDeletedPeriodIds() const { return deletedPeriodIds_; }
    const IdList& GetDeletedItemIds() const { return deletedItemIds_; }
    void ClearDeletedIds();

    ptrlist<Row>& GetRetiredToRewrite() { return retiredToRewrite_; }
    ptrlist<Row>& GetRetiredToDelete() { return retiredToDelete_; }

    // Takes over an item that a discarded remove command had taken out of the structure.
    void Retire(std::unique_ptr<Row> item);

    // The order and positions of the rows as last read or saved.
    StoredRowOrder& GetStoredOrder() { return storedOrder_; }

    Resource* FindResource(Resource* resource) const requires std::is_same_v<Row, Resource>;
    bool HasPerson(const Person* person) const requires std::is_same_v<Row, Resource>;

private:
    Dirty* planRoot_;
    StructureSubscriber<Row>* subscriber_;
    const Range<Time>* dateWindow_;
    ptrlist<Row> retiredToRewrite_;
    ptrlist<Row> retiredToDelete_;
    IdList deletedItemIds_;
    IdList deletedPeriodIds_;
    StoredRowOrder storedOrder_;
};

extern template class Structure<Task>;
extern template class Structure<Resource>;
