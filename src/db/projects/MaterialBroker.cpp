/*
 * Prepares inserts into the plan material table: the constructor first tries to create the table,
 * then ties each column to a field of the record.
 */
#include "db/projects/MaterialBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/projects/MaterialTables.h"

MaterialBroker::MaterialBroker() : ObjectBroker<DBMaterial>("PlanProjectActivityMaterial")
{
    // Creation runs in this constructor's body because a base constructor would not yet reach the
    // Error override below, which silences failures while the flag is set.
    creating_ = 1;
    CreatePlanMaterialTable(*this);
    creating_ = 0;
    BindMember("id", &DBMaterial::id, 1);
    BindMember("projectActivity", &DBMaterial::projectActivity);
    BindMember("provider", &DBMaterial::provider);
    BindMember("external_id", &DBMaterial::external_id);
    BindMember("title", &DBMaterial::title);
    BindMember("unit", &DBMaterial::unit);
    BindMember("amount", &DBMaterial::amount);
    BindMember("offset", &DBMaterial::offset);
    BindMember("state", &DBMaterial::state);
    BindMember("delivery", &DBMaterial::delivery);
    BindMember("deliveryTimeSpan", &DBMaterial::deliveryTimeSpan);
}

int MaterialBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBMaterial>::Error(code, text);
}
