#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/templates/DBTemplateTask.h"

class Task;

// Writes single TemplateTaskStructure rows of one project template. Each gives 0 or the code of
// the failed statement.
class DBTemplateTaskBroker : public ObjectBroker<DBTemplateTask>
{
public:
    explicit DBTemplateTaskBroker(int templateId);
    int Error(int code, const char* text) override;
    DBTemplateTask* RowRecord() override { return &record_; }

    // Gives the task the next id of the table first.
    int Insert(Task& task);
    int Update(const Task& task);
    int Delete(int id);

private:
    void Fill(const Task& task);

    int templateId_;
    DBTemplateTask record_;
    int creating_ = 0;
};
