#pragma once

#include "core/framework/ModelForward.h"
#include "db/constraints/DBDecisionPointNote.h"
#include "db/framework/ObjectBroker.h"

// Rewrites the note pieces of one decision point at a time.
template <class TimeT> class DecisionPointNotesBroker : public ObjectBroker<DBDecisionPointNote>
{
public:
    DecisionPointNotesBroker();
    DBDecisionPointNote* RowRecord() override { return &record; }
    // Deletes the stored pieces of the decision point, then inserts those of the text.
    void WriteNotes(int decision, const char* text);

    DBDecisionPointNote record;
};

extern template class DecisionPointNotesBroker<Time>;
extern template class DecisionPointNotesBroker<TimeSpan>;
