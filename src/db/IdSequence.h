#pragma once

// The item-id sequence of table SequenceNo, shared by the user-interface thread and the HTTP
// worker threads. A save holds the sequence from ReadSequenceStart to WriteSequenceEnd, so no id
// handed out in between can collide with the ids the save assigns.

// 1 unless table SequenceNo is missing.
int SequenceTableExists();
// Creates table SequenceNo with its one row (1, 1); errors are ignored.
void CreateSequenceTable();

// Takes the sequence for this save and returns the running counter: the stored value raised to
// the largest id of every item table. The first new row gets the result plus 1.
unsigned ReadSequenceStart();
// Stores the counter and gives the sequence back.
void WriteSequenceEnd(unsigned n);
// One id for a single object created outside a save; waits while a save holds the sequence.
unsigned NextSequenceNumber();

// A save's hold on the sequence: starts it, and gives it back also when the save ends early.
class SequenceSave
{
public:
    SequenceSave() : counter_(ReadSequenceStart()) {}
    SequenceSave(const SequenceSave&) = delete;
    SequenceSave& operator=(const SequenceSave&) = delete;
    ~SequenceSave();
    unsigned& Counter() { return counter_; }
    // Writes the counter back and releases the sequence.
    void End();

private:
    unsigned counter_;
    bool ended_ = false;
};
