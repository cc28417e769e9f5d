#pragma once

// The item-id sequence of table SequenceNo, shared by the user-interface thread and the HTTP
// worker threads. A save holds the sequence from its start until its transaction has ended, so
// no id handed out meanwhile can collide with the ids the save assigns, nor be handed out twice
// when the save rolls back.

// 1 unless table SequenceNo is missing.
int SequenceTableExists();
// Creates table SequenceNo with its one row (1, 1); errors are ignored.
void CreateSequenceTable();

// Takes one level of this thread's hold on the sequence and returns the running counter: the
// stored value raised to the largest id of every item table. The first new row gets the result
// plus 1.
unsigned ReadSequenceStart();
// Stores the counter and gives one level of the hold back.
void WriteSequenceEnd(unsigned n);
// One id for a single object created outside a save; waits while another thread holds the
// sequence.
unsigned NextSequenceNumber();
// The threads that wait for another thread's hold on the sequence.
unsigned ThreadsWaitingForSequence();

// This thread's hold on the sequence, for as long as the object lives: other threads wait for
// the sequence meanwhile. Holds nest; the outermost one's end gives the sequence back.
class SequenceHold
{
public:
    SequenceHold();
    SequenceHold(const SequenceHold&) = delete;
    SequenceHold& operator=(const SequenceHold&) = delete;
    ~SequenceHold();
};

// A save's running counter under a hold of its own. A save inside another continues the outer
// save's counter and hands its final value back to it; only the outermost save stores it.
class SequenceSave
{
public:
    SequenceSave();
    SequenceSave(const SequenceSave&) = delete;
    SequenceSave& operator=(const SequenceSave&) = delete;
    ~SequenceSave();
    unsigned& Counter() { return counter_; }
    // Writes the counter back: to the outer save, or to table SequenceNo.
    void End();

private:
    SequenceHold hold_;
    SequenceSave* outer_;
    unsigned counter_;
    bool ended_ = false;
};
