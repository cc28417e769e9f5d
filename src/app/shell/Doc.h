#pragma once

#include "platform/mfc/CDocument.h"

// The program's one document: the command target of the main menu and tool bar. The open plan
// itself lives in the plan model and is opened and closed inside this document.
class Doc : public CDocument
{
    DECLARE_DYNCREATE(Doc)
public:
    Doc() = default;

    // Set once the welcome dialog of the start has been dismissed.
    void SetWelcomeDone(int done) { welcomeDone_ = done; }
    int IsWelcomeDone() const { return welcomeDone_; }

private:
    int welcomeDone_ = 0;
};
