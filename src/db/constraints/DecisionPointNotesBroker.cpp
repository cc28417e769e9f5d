/*
 * Stores the text of a decision point as numbered pieces, one row each. WriteNotes replaces the
 * whole set by deleting first and inserting afterwards, so a text that became shorter leaves no
 * old pieces behind.
 */
#include "db/constraints/DecisionPointNotesBroker.h"

#include "db/constraints/DecisionPointTables.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/SQLBroker.h"

#include <cstring>
#include <string>

template <class TimeT>
DecisionPointNotesBroker<TimeT>::DecisionPointNotesBroker()
    : ObjectBroker<DBDecisionPointNote>(DecisionPointNotesTable<TimeT>())
{
    BindMember("decision", &DBDecisionPointNote::decision, 1);
    BindMember("seq", &DBDecisionPointNote::seq);
    BindMember("tekst", &DBDecisionPointNote::tekst);
}

template <class TimeT> void DecisionPointNotesBroker<TimeT>::WriteNotes(int decision, const char* text)
{
    {
        SQLBroker remover;
        const std::string sql = std::string("delete from ") + DecisionPointNotesTable<TimeT>() +
                                " where decision = " + std::to_string(decision);
        remover.Execute(sql.c_str());
    }
    // Numbering starts at 0 for each text, and readers sort by it to join the pieces again.
    int seq = 0;
    for (const std::string& piece : SplitIntoPieces(text)) {
        // Starting from a blank record keeps the tail of a longer previous piece out of a shorter
        // one.
        record = DBDecisionPointNote{};
        record.decision = decision;
        record.seq = seq++;
        // Relies on SplitIntoPieces to keep a piece within tekst.
        std::memcpy(record.tekst, piece.data(), piece.size());
        InsertThing(&record);
    }
}

template class DecisionPointNotesBroker<Time>;
template class DecisionPointNotesBroker<TimeSpan>;
