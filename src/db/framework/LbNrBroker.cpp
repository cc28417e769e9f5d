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
    AutoSelect(nullptr, nullptr, 0);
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
