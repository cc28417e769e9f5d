#pragma once

#include "commands/composite/ChildCommands.h"
#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/ModelForward.h"

#include <vector>

// The synchronisation of one schema: rows of items that stay keep their content in the new
// order, new leaf items get empty rows, and the content of dropped rows goes through delete
// commands. Owns the rows it made while undone and the rows it dropped while done.
template <class Row, class Other, class TimeT> class SyncSchemaCommandImpl : public SyncSchemaCommand<Row>
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;
    using RowT = PlanSchemaRow<Row, Other, TimeT>;

    explicit SyncSchemaCommandImpl(SchemaT* schema);
    ~SyncSchemaCommandImpl() override;

    void ExecuteForItem(Row* item) override;
    void Execute() override;
    void Undo() override;
    void Redo() override;

    const ChildCommands& GetCommands() const { return commands_; }

private:
    void CollectRows();
    void CollectRemoved();
    void Apply();
    void SetRows(const std::vector<RowT*>& rows);

    SchemaT* schema_;
    ChildCommands commands_;
    std::vector<RowT*> oldRows_;
    std::vector<RowT*> newRows_;
    std::vector<RowT*> dropped_;
    int done_ = 0;
};

extern template class SyncSchemaCommandImpl<Task, Resource, Time>;
extern template class SyncSchemaCommandImpl<Resource, Task, Time>;
extern template class SyncSchemaCommandImpl<Task, Resource, TimeSpan>;
extern template class SyncSchemaCommandImpl<Resource, Task, TimeSpan>;
