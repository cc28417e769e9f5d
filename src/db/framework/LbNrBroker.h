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
    // The counter is only a lower bound, which the ids stored raise at every read: one that could not
    // be written, since another program doubled its row, loses nothing the user would be told of.
    void RowNotReached(const char*) override {}

private:
    void Bind();
};
