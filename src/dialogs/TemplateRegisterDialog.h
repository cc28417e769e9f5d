#pragma once

#include "dialogs/ConfirmDeletion.h"
#include "dialogs/ReportWriteFailure.h"
#include "dialogs/TemplateRegisterButtons.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A dialog that lists every template header of one kind, with New, Edit, Delete and Open. Each
// change is written at once; a write that fails is reported and changes nothing. The kind says
// how a header is read, edited, written and deleted, and what may stop a deletion or an opening.
template <class Record, class List>
class TemplateRegisterDialog : public TemplateRegisterButtons
{
public:
    using Opener = std::function<void(const Record&)>;
    static_assert(List::ControlId == ListId);

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        LoadRecords(records_);
        for (const auto& record : records_)
            list_.AddObject(record.get());
        UpdateButtons();
        return TRUE;
    }

    void OnNew() override
    {
        auto record = std::make_unique<Record>();
        record->weeks = 1;
        PrepareNew(*record);
        if (!EditRecord(*record)) return;
        if (InsertRecord(*record) != 0) return ReportWriteFailure(noun_, "saved");
        list_.AddObject(record.get());
        records_.push_back(std::move(record));
        UpdateButtons();
    }

    void OnEdit() override
    {
        Record* selected = list_.GetSelected();
        if (!selected) return;
        Record copy = *selected;
        if (!EditRecord(copy)) return;
        if (UpdateRecord(copy) != 0) return ReportWriteFailure(noun_, "saved");
        *selected = copy;
        list_.InvalidateBox();
    }

    void OnDelete() override
    {
        Record* selected = list_.GetSelected();
        if (!selected || !MayDelete(*selected)) return;
        if (!ConfirmDeletion(selected->title.Chars())) return;
        CWaitCursor wait;
        if (DeleteRecord(*selected) != 0) return ReportWriteFailure(noun_, "deleted");
        list_.Remove(selected);
        std::erase_if(records_, [selected](const auto& record) { return record.get() == selected; });
        UpdateButtons();
    }

    void OnOpen() override
    {
        Record* selected = list_.GetSelected();
        if (!selected || !MayOpen()) return;
        {
            CWaitCursor wait;
            if (opener_) opener_(*selected);
        }
        EndDialog(IDOK);
    }

protected:
    // noun names a header in the reports of failed writes.
    TemplateRegisterDialog(const DialogTemplate* dialogTemplate, CWnd* parent, DWORD helpTopic,
                           const char* noun, Opener opener)
        : TemplateRegisterButtons(dialogTemplate, parent, helpTopic), list_(this),
          opener_(std::move(opener)), noun_(noun)
    {
    }

    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, ListId, list_);
    }

    bool HasSelection() override { return list_.GetSelected() != nullptr; }

    virtual void LoadRecords(std::vector<std::unique_ptr<Record>>& records) = 0;
    // A new header's values beyond one week, before it is edited.
    virtual void PrepareNew(Record&) {}
    virtual bool EditRecord(Record& record) = 0;
    virtual int InsertRecord(Record& record) = 0;
    virtual int UpdateRecord(const Record& record) = 0;
    // The header with all it holds, together or not at all.
    virtual int DeleteRecord(const Record& record) = 0;
    virtual bool MayDelete(const Record&) { return true; }
    virtual bool MayOpen() { return true; }

private:
    List list_;
    std::vector<std::unique_ptr<Record>> records_;
    Opener opener_;
    const char* noun_;
};
