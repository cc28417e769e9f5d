/*
 * Binds the general header register to the broker and header type of duty templates, so that
 * loading, inserting, updating and deleting are single calls. Only the header row is handled here,
 * not the template's duties.
 */
#include "db/templates/DutyTemplateRegister.h"

#include "core/plan/DutyTemplateID.h"
#include "db/templates/DutyTemplateIDBroker.h"
#include "db/templates/HeaderRegister.h"

namespace
{
using Register = HeaderRegister<DutyTemplateIDBroker, DutyTemplateID>;
} // namespace

void LoadDutyTemplateIDs(std::vector<std::unique_ptr<DutyTemplateID>>& list)
{
    Register::Load(list, "the duty templates");
}

int InsertDutyTemplateID(DutyTemplateID& header)
{
    return Register::Insert(header, "DutyTemplatePlan");
}

int UpdateDutyTemplateID(const DutyTemplateID& header)
{
    return Register::Update(header);
}

int DeleteDutyTemplateID(const DutyTemplateID& header)
{
    return Register::Delete(header);
}
