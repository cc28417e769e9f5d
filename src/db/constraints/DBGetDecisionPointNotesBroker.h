#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/TextPieces.h"

#include <set>
#include <utility>

// Reads note pieces in order and appends each to the text of its loaded decision point.
template <class TimeT> class DBGetDecisionPointNotesBroker : public SQLBroker
{
public:
    DBGetDecisionPointNotesBroker(ProjectList<TimeT>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<TimeT>* list_;
    unsigned decision_ = 0;
    char tekst_[PieceBufferSize] = {};
    int seq_ = 0;
    std::set<std::pair<unsigned, int>> pieces_;
    int creating_ = 0;
};

extern template class DBGetDecisionPointNotesBroker<Time>;
extern template class DBGetDecisionPointNotesBroker<TimeSpan>;
