#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/TextPieces.h"

#include <set>
#include <utility>

// Reads the note pieces of the loaded plan activities, in order, and joins them into their notes.
class GetProjectActivityNotesBroker : public SQLBroker
{
public:
    GetProjectActivityNotesBroker(ProjectList<Time>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<Time>* list_;
    unsigned activity_ = 0;
    char tekst_[PieceBufferSize] = {};
    int seq_ = 0;
    int creating_ = 0;
    std::set<std::pair<unsigned, int>> pieces_;
};
