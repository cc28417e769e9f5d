#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/templates/DBProjectTemplateID.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

struct ProjectTemplateID;

// Table TemplatePlan, the register of project templates.
class ProjectTemplateIDBroker : public ObjectBroker<DBProjectTemplateID>
{
public:
    using List = std::vector<std::unique_ptr<ProjectTemplateID>>;

    explicit ProjectTemplateIDBroker(List* target = nullptr);
    int Error(int code, const char* text) override;
    DBProjectTemplateID* RowRecord() override { return &record; }
    void OnRow(DBProjectTemplateID* row) override;

    void Fill(const ProjectTemplateID& header);
    // Why a header of that many weeks is neither read nor written: a project template runs over 0
    // (a copy of a project without bars) to the most weeks the dialogs allow.
    static std::string WeeksFault(int weeks);

    DBProjectTemplateID record;

private:
    List* target_;
    int creating_ = 0;
    std::set<int> read_;
};
