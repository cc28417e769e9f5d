#pragma once

#include "core/plan/Structure.h"
#include "db/framework/ObjectBroker.h"
#include "db/templates/DBTemplateTask.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class Task;

// Reads the TemplateTaskStructure rows of one project template; its destruction builds the
// template's task tree from them.
class DBGetTemplateTaskBroker : public ObjectBroker<DBTemplateTask>
{
public:
    DBGetTemplateTaskBroker(int templateId, Structure<Task>& structure);
    DBGetTemplateTaskBroker(const DBGetTemplateTaskBroker&) = delete;
    DBGetTemplateTaskBroker& operator=(const DBGetTemplateTaskBroker&) = delete;
    ~DBGetTemplateTaskBroker() override;
    int Error(int code, const char* text) override;
    // A fresh record for every row.
    DBTemplateTask* RowRecord() override;
    void OnRow(DBTemplateTask* row) override;

private:
    void BuildTree();

    Structure<Task>& structure_;
    std::vector<std::unique_ptr<DBTemplateTask>> records_;
    std::map<int, DBTemplateTask*> byId_;
    // By position, then in the order read.
    std::map<std::pair<int, int>, DBTemplateTask*> bySeq_;
    int order_ = 0;
    int creating_ = 0;
};
