#pragma once

#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/windows/Window.h"

#include <memory>
#include <utility>
#include <vector>

// An editor page with one list of rows of the edited subject, filled by drags from a catalogue and
// emptied with "Remove" (enabled while a row is selected). The rows show once the page is open; a
// change of the rows marks the editor dirty.
template <class List, class Row, class Subject> class CatalogueListPage : public CPropertyPage
{
public:
    static constexpr int ListId = List::ControlId;

    BOOL OnInitDialog() override
    {
        const BOOL result = CPropertyPage::OnInitDialog();
        list_.RegisterDropTarget();
        initialised_ = 1;
        if (subject_) Load();
        UpdateRemove();
        return result;
    }

    // After a drop, a drag out or "Remove".
    void ListChanged()
    {
        UpdateRemove();
        PublishDirty();
    }
    List& GetList() { return list_; }

protected:
    template <class Action>
    CatalogueListPage(const DialogTemplate* dialogTemplate, UINT captionId, int removeId,
                      std::unique_ptr<Action> dropped)
        : CPropertyPage(dialogTemplate, captionId), list_(this, std::move(dropped)), removeId_(removeId)
    {
    }

    void DoDataExchange(CDataExchange* exchange) override
    {
        CPropertyPage::DoDataExchange(exchange);
        DDX_Control(exchange, ListId, list_);
    }

    void SetSubject(Subject* subject)
    {
        subject_ = subject;
        if (initialised_) Load();
    }
    Subject* GetSubject() const { return subject_; }
    int IsInitialised() const { return initialised_; }
    const List& Rows() const { return list_; }

    // Puts the subject's rows into the list.
    virtual void Fill() = 0;
    virtual void PublishDirty() = 0;
    // A row "Remove" took out of the list.
    virtual void Removed(Row*) {}

    void ShowRows(const std::vector<Row*>& rows)
    {
        list_.Clear();
        list_.SetRedrawFlag(0);
        for (Row* row : rows)
            list_.AddObject(row);
        list_.SetRedrawFlag(1);
        list_.InvalidateBox();
    }

    void UpdateRemove()
    {
        if (HWND remove = GetDlgItem(removeId_)) ::EnableWindow(remove, list_.GetSelected() != nullptr);
    }
    void OnSelectionChanged() { UpdateRemove(); }
    void OnRemove()
    {
        const auto selected = static_cast<int>(list_.SendMessage(LB_GETCURSEL, 0, 0));
        if (selected < 0) return;
        Removed(static_cast<Row*>(list_.RemoveAt(selected)));
        ListChanged();
    }

private:
    void Load()
    {
        Fill();
        UpdateRemove();
    }

    List list_;
    int removeId_;
    Subject* subject_ = nullptr; // not owned
    int initialised_ = 0;
};
