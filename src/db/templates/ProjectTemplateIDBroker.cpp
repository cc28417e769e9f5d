/*
 * Turns rows of TemplatePlan into project template headers and back. In a read each row goes to
 * OnRow, which checks it and appends a new header to the list given to the constructor; for a
 * write Fill puts a header into record first.
 */
#include "db/templates/ProjectTemplateIDBroker.h"

#include "core/plan/ProjectTemplateID.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"

#include <string>

ProjectTemplateIDBroker::ProjectTemplateIDBroker(List* target)
    : ObjectBroker<DBProjectTemplateID>("TemplatePlan"), target_(target)
{
    // creating_ goes along so that Error can keep quiet about these statements, for example when
    // the table is already there.
    RunCreationStatements(
        *this, creating_,
        {"CREATE TABLE TemplatePlan (id        INTEGER,title     TEXT,site      TEXT,weeks     "
         "INTEGER)",
         "CREATE UNIQUE INDEX TemplatePlanIndex ON TemplatePlan (id)"});
    BindMember("id", &DBProjectTemplateID::id, 1);
    BindMember("title", &DBProjectTemplateID::title);
    BindMember("site", &DBProjectTemplateID::site);
    BindMember("weeks", &DBProjectTemplateID::weeks);
}

int ProjectTemplateIDBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBProjectTemplateID>::Error(code, text);
}

void ProjectTemplateIDBroker::OnRow(DBProjectTemplateID* row)
{
    if (!target_) return;
    // Column 0 is id, the first member bound in the constructor.
    if (LeftOut("TemplatePlan", FetchedInteger(0), IdFault(FetchedInteger(0)))) return;
    // The id counts as read before weeks and texts are checked: if the first row with id 5 is left
    // out for its weeks, a second row with id 5 is still left out as a repeat.
    if (!read_.insert(row->id).second) {
        LeftOut("TemplatePlan", row->id, SecondRowOfId());
        return;
    }
    if (LeftOut("TemplatePlan", row->id, WeeksFault(row->weeks))) return;
    if (LeftOut("TemplatePlan", row->id,
                LongTextFault(AnyTextWasCut(),
                              {{row->title, TemplateTextCharacters}, {row->site, TemplateTextCharacters}})))
        return;
    auto header = std::make_unique<ProjectTemplateID>();
    header->id = row->id;
    header->title.AssignChars(row->title);
    header->site.AssignChars(row->site);
    header->weeks = row->weeks;
    target_->push_back(std::move(header));
}

void ProjectTemplateIDBroker::Fill(const ProjectTemplateID& header)
{
    // Starts from an empty record, so nothing of an earlier header stays behind.
    record = DBProjectTemplateID{};
    record.id = header.id;
    CopyColumnText(record.title, header.title.Chars(), TemplateTextCharacters);
    CopyColumnText(record.site, header.site.Chars(), TemplateTextCharacters);
    record.weeks = header.weeks;
}

std::string ProjectTemplateIDBroker::WeeksFault(int weeks)
{
    return NumberFault("number of weeks", weeks, 0, LargestTemplateWeeks);
}
