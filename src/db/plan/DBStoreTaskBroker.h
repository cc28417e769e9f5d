#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/plan/DBTask.h"

class Task;

// Writes single Task rows. Each gives 0 or the code of the failed statement.
class DBStoreTaskBroker : public ObjectBroker<DBTask>
{
public:
    DBStoreTaskBroker();
    DBTask* RowRecord() override { return &record_; }

    // Gives the task the next id of the table first.
    int Insert(Task& task);
    int Insert(Task& task, int seq);
    int Update(const Task& task);
    // The same with the position given, not the task's.
    int Update(const Task& task, int seq);
    int Delete(int id);

private:
    void Fill(const Task& task);

    DBTask record_;
};
