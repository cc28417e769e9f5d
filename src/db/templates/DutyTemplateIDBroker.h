#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/templates/DBDutyTemplateID.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

struct DutyTemplateID;

// Table DutyTemplatePlan, the register of duty templates.
class DutyTemplateIDBroker : public ObjectBroker<DBDutyTemplateID>
{
public:
    using List = std::vector<std::unique_ptr<DutyTemplateID>>;

    explicit DutyTemplateIDBroker(List* target = nullptr);
    int Error(int code, const char* text) override;
    DBDutyTemplateID* RowRecord() override { return &record; }
    void OnRow(DBDutyTemplateID* row) override;

    void Fill(const DutyTemplateID& header);
    // Why a header of that many weeks is neither read nor written: a duty template's week pattern
    // runs over 1 to the most weeks the dialogs allow.
    static std::string WeeksFault(int weeks);

    DBDutyTemplateID record;

private:
    List* target_;
    int creating_ = 0;
    std::set<int> read_;
};
