#pragma once

// The one row of table SequenceNo: the last id handed out of the item-id sequence.
struct LbNr {
    unsigned int id = 1;
    unsigned int nr = 0;
};

// The process's one sequence record, which both sequence brokers work on.
LbNr& SequenceRecord();
