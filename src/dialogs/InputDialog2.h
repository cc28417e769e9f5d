#pragma once

#include "core/framework/SimpleString.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"

// Two labelled texts under a caption, the first with the focus. OK stores both texts typed into
// the caller's values; Cancel leaves them as they were.
class InputDialog2 : public CDialog
{
public:
    static constexpr UINT TemplateId = 335;
    static constexpr int FirstLabelId = 1477;
    static constexpr int FirstTextId = 1478;
    static constexpr int SecondLabelId = 1479;
    static constexpr int SecondTextId = 1480;

    InputDialog2(const char* caption, const char* firstLabel, const char* secondLabel, SimpleString& first,
                 SimpleString& second, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CStatic firstLabel_;
    CStatic secondLabel_;
    SimpleString caption_;
    SimpleString firstLabelText_;
    SimpleString secondLabelText_;
    SimpleString* first_;  // not owned
    SimpleString* second_; // not owned
    // What the edits hold; the caller's values take it on OK only.
    SimpleString firstText_;
    SimpleString secondText_;
};

// Runs the prompt; 1 on OK (both values then hold the texts typed), else 0 with both unchanged.
int PromptTwoTexts(const char* caption, const char* firstLabel, const char* secondLabel, SimpleString& first,
                   SimpleString& second, CWnd* parent = nullptr);
