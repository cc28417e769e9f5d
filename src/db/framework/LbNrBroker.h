#pragma once

#include "db/framework/LbNr.h"
#include "db/framework/ObjectBroker.h"

// Reads (default) or writes (with a value) the sequence row into the process's sequence record.
class LbNrBroker : public ObjectBroker<LbNr>
{
public:
    LbNrBroker();
    explicit LbNrBroker(unsigned int n);
    LbNr* RowRecord() override { return &SequenceRecord(); }

private:
    void Bind();
};
