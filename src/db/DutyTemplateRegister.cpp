/*
 * Reads, inserts, updates and deletes the header records of duty templates. Each write copies the
 * header into the record of a fresh broker and returns that broker's result.
 */
#include "db/DutyTemplateRegister.h"

#include "core/DutyTemplateID.h"
#include "db/DutyTemplateIDBroker.h"
#include "db/TableHelpers.h"

void LoadDutyTemplateIDs(std::vector<std::unique_ptr<DutyTemplateID>>& list)
{
    DutyTemplateIDBroker reader(&list);
    reader.AutoSelect(nullptr, nullptr, 0);
}

int InsertDutyTemplateID(DutyTemplateID& header)
{
    DutyTemplateIDBroker writer;
    // The new id is one above the largest, so 7 after 6. It is put into the caller's header before
    // Fill copies it, and it stays there whatever the insert returns.
    header.id = static_cast<int>(MaxId("DutyTemplatePlan") + 1);
    writer.Fill(header);
    return writer.InsertThing(&writer.record);
}

int UpdateDutyTemplateID(const DutyTemplateID& header)
{
    DutyTemplateIDBroker writer;
    writer.Fill(header);
    return writer.UpdateThing(&writer.record);
}

int DeleteDutyTemplateID(const DutyTemplateID& header)
{
    DutyTemplateIDBroker writer;
    writer.Fill(header);
    return writer.DeleteThing(&writer.record);
}
