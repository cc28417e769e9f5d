#pragma once

#include "core/events/EventSubscriber.h"
#include "platform/mfc/CDialog.h"

#include <memory>
#include <string>

class PropertyPageSheet;

// The editor of one catalogue entry: its name and short name above a sheet of two pages, with
// Apply, OK, Cancel and Help. OK and Apply are enabled while there are edits; OK closes once the
// entry was stored. Help opens the topic of the active page.
class CatalogueEditorDialog : public CDialog, public EventSubscriber
{
public:
    static constexpr int NameId = 1018;
    static constexpr int ShortNameId = 1019;
    static constexpr int PlaceholderId = 1021;
    static constexpr int ApplyId = 1121;
    static constexpr int HelpId = 57670;
    static constexpr int TextLimit = 50;

    ~CatalogueEditorDialog() override;

    BOOL OnInitDialog() override;
    void UpdateButtons();

    void OnOK() override;
    void OnCancel() override;

    PropertyPageSheet& GetSheet() { return *sheet_; }
    // The help topic of the active page.
    int HelpTopic() const;

protected:
    // The topics of the first and the second page.
    CatalogueEditorDialog(const DialogTemplate* dialogTemplate, int firstTopic, int secondTopic);

    void DoDataExchange(CDataExchange* exchange) override;
    void OnEdited();
    void OnApply();
    void OnHelp();
    DECLARE_MESSAGE_MAP()

    void Close();
    // Shows the texts; with asEdit a text that differs from the one shown counts as an edit.
    void ShowTexts(const std::string& name, const std::string& shortName, bool asEdit);
    // Focuses the name with all of it selected.
    void SelectName();
    // 0 when a text fails its check.
    int ReadTexts();
    const std::string& Name() const { return name_; }
    const std::string& ShortName() const { return shortName_; }
    void MarkModified();

    virtual bool HasEntry() const = 0;
    virtual void LoadEntry() = 0;
    // 1 when the entry was checked and stored.
    virtual int StoreEntry() = 0;

    int modified_ = 0;
    int saved_ = 0;

private:
    std::unique_ptr<PropertyPageSheet> sheet_;
    std::string name_;
    std::string shortName_;
    int valid_ = 1;
    int exchanging_ = 0;
    int firstTopic_;
    int secondTopic_;
};
