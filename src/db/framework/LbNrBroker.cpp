#include "db/framework/LbNrBroker.h"

#include "db/framework/MemberBuffer.h"

LbNr& SequenceRecord()
{
    static LbNr record;
    return record;
}

LbNrBroker::LbNrBroker() : ObjectBroker<LbNr>("SequenceNo")
{
    Bind();
    // The row of id 1 only: a row of another id, another program's, must not become the one
    // written.
    AutoSelect("id = 1", nullptr, 0);
    SequenceRecord().id = 1;
}

LbNrBroker::LbNrBroker(unsigned int n) : ObjectBroker<LbNr>("SequenceNo")
{
    SequenceRecord().nr = n;
    Bind();
    Update(&SequenceRecord());
}

void LbNrBroker::Bind()
{
    BindMember("id", &LbNr::id, 1);
    BindMember("nr", &LbNr::nr, 0);
}
