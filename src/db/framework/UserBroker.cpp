#include "db/framework/UserBroker.h"

#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"

UserBroker::UserBroker() : ObjectBroker<DBUser>("User")
{
    RunCreationStatements(*this, creating,
                          {"CREATE TABLE User (id INTEGER)", "CREATE INDEX UserIndex ON User (id)"});
    BindMember("id", &DBUser::id, 1);
    // Releasing the lock removes every row with its id.
    ReachEveryRowOfKey();
}

int UserBroker::Error(int code, const char* text)
{
    return creating ? 0 : ObjectBroker<DBUser>::Error(code, text);
}
