#pragma once

#include "app/FloatingDialogServerBase.h"

// A catalogue window server whose factory is a member operation of the document.
template <class Doc> class FloatingDialogServer : public FloatingDialogServerBase
{
public:
    using Factory = int (Doc::*)(FloatingDialogServerBase& server, const FloatingDialogRequest& request);

    FloatingDialogServer(Doc* doc, Factory factory) : doc_(doc), factory_(factory) {}

    int CreateDialog(const FloatingDialogRequest& request) override
    {
        return doc_ && factory_ ? (doc_->*factory_)(*this, request) : 0;
    }

private:
    Doc* doc_;
    Factory factory_;
};
