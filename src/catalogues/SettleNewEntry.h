#pragma once

#include "core/catalogues/Row.h"

#include <memory>

// The entry that New opened its editor on, once the editor has closed: stored (it has an id), it
// joins the catalogue's list and is answered; never stored, it is dropped and the answer is null.
template <class Entry, class List> Entry* SettleNewEntry(std::unique_ptr<Entry>& entry, List* list)
{
    if (!entry || entry->GetId() == 0) {
        entry.reset();
        return nullptr;
    }
    Entry* stored = entry.release();
    list->Insert(Row<Entry>(stored->GetId(), 0), stored);
    return stored;
}
