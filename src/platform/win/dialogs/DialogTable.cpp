/*
 * Owns the dialog records by window, from adoption to removal.
 */
#include "platform/win/dialogs/DialogTable.h"

#include "platform/win/gdi/Gdi.h"

DialogTable& DialogTable::Instance()
{
    static DialogTable table;
    return table;
}

DialogRecord* DialogTable::Find(HWND dialog)
{
    auto it = dialogs_.find(dialog);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

DialogRecord* DialogTable::Adopt(HWND dialog)
{
    if (!pending_) return nullptr;
    DialogRecord* record = pending_.get();
    // The move keeps the record at its address, so the pointer stays valid, and empties pending_,
    // so a second Adopt gets null.
    dialogs_[dialog] = std::move(pending_);
    return record;
}

void DialogTable::Remove(HWND dialog)
{
    auto it = dialogs_.find(dialog);
    if (it == dialogs_.end()) return;
    // A font the dialog merely uses is left alone.
    if (it->second->ownFont && it->second->font) DeleteObject(it->second->font);
    dialogs_.erase(it);
}
