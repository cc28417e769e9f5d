#pragma once

#include "platform/win/dialogs/DialogRecord.h"

#include <map>
#include <memory>

// The dialogs of the process by window. A record made before its window exists waits as pending and is
// taken by the first message of the new dialog window.
class DialogTable
{
public:
    static DialogTable& Instance();

    DialogRecord* Find(HWND dialog);
    void SetPending(std::unique_ptr<DialogRecord> record) { pending_ = std::move(record); }
    std::unique_ptr<DialogRecord> TakePending() { return std::move(pending_); }
    DialogRecord* Adopt(HWND dialog);
    void Remove(HWND dialog);

private:
    DialogTable() = default;
    std::map<HWND, std::unique_ptr<DialogRecord>> dialogs_;
    std::unique_ptr<DialogRecord> pending_;
};
