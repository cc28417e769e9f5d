/*
 * Reads the employee rows of a period into a map of resources and writes single rows back. Select
 * lends its arguments to the row handler through pointers that are set only while the select runs,
 * and the handler turns each usable row into a Resource. The writing methods share one record:
 * Insert and Update copy the resource into it with Fill, Delete sets just the id, and the base
 * class does the writing.
 */
#include "db/plan/DBResourceBroker.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/Resource.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/DatedWhere.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/SharedIds.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TableHelpers.h"
#include "db/framework/TimestampConversion.h"

#include <string>

DBResourceBroker::DBResourceBroker() : ObjectBroker<DBResource>("Resource")
{
    RunCreationStatements(*this, creating_,
                          {"CREATE TABLE Resource (id           INTEGER,resourceType INTEGER,fra          "
                           "DATETIME,til          DATETIME,seq          INTEGER)",
                           "CREATE UNIQUE INDEX ResourceId ON Resource (id)",
                           "CREATE UNIQUE INDEX ResourceResourceType ON Resource (resourceType,id)"});
    BindMember("Id", &DBResource::id, 1);
    BindMember("ResourceType", &DBResource::resourceType);
    BindMember("Fra", &DBResource::fra);
    BindMember("Til", &DBResource::til);
    BindMember("Seq", &DBResource::seq);
}

int DBResourceBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBResource>::Error(code, text);
}

void DBResourceBroker::Select(Structure<Resource>& structure, const Range<Time>& period, Loaded& loaded)
{
    structure_ = &structure;
    loaded_ = &loaded;
    // A local, so repeated ids are tracked for this one select; shared_ has to be cleared below
    // before it goes out of scope.
    SharedIds shared("Resource");
    shared_ = &shared;
    AutoSelect(DatedWhere(" fra < ", period, " and til > ").c_str(), "seq,fra", 0);
    structure_ = nullptr;
    loaded_ = nullptr;
    shared_ = nullptr;
}

void DBResourceBroker::OnRow(DBResource* row)
{
    // Outside Select the other two pointers are null as well, so the row is ignored before they
    // are used.
    if (!structure_) return;
    // An id already in the map keeps its resource, even if the map was filled before this select.
    if (LeftOut("Resource", FetchedInteger(0), IdFault(FetchedInteger(0))) || !shared_->First(row->id) ||
        loaded_->count(row->id))
        return;
    Person* person = PersonList->FindById(row->resourceType);
    if (!person) {
        LeftOut("Resource", row->id, "its employee " + std::to_string(row->resourceType) + " does not exist");
        return;
    }
    Range<Time> period;
    if (LeftOut("Resource", row->id, ReadStoredDays(row->fra, row->til, period))) return;
    (*loaded_)[row->id] = std::make_unique<Resource>(structure_, row->id, row->seq, person, period);
}

void DBResourceBroker::Fill(const Resource& resource)
{
    record_.id = resource.GetId();
    record_.resourceType = resource.GetPerson() ? resource.GetPerson()->GetId() : 0;
    record_.seq = resource.GetSequence();
    record_.fra = TimeToTimestamp(resource.GetPeriod().From());
    record_.til = TimeToTimestamp(resource.GetPeriod().To());
}

int DBResourceBroker::Insert(Resource& resource)
{
    const int id = NextTableId("Resource");
    // An id of 0 means none could be had: the resource keeps its old id and nothing is written.
    if (id == 0) return -1;
    resource.SetId(id);
    Fill(resource);
    return ObjectBroker<DBResource>::Insert(&record_);
}

int DBResourceBroker::Update(const Resource& resource)
{
    Fill(resource);
    return ObjectBroker<DBResource>::Update(&record_);
}

int DBResourceBroker::Delete(int id)
{
    // Starting from an empty record keeps values of the last row read or written out of the
    // delete.
    record_ = DBResource{};
    record_.id = id;
    return ObjectBroker<DBResource>::Delete(&record_);
}
