#pragma once

#include "core/framework/SimpleString.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStatic.h"

// One labelled text under a caption. OK stores the text typed into the caller's value; Cancel
// leaves it as it was. A prompt with bounds refuses a text whose length lies outside them.
class InputDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 304;
    static constexpr int LabelId = 1376;
    static constexpr int TextId = 1063;

    InputDialog(const char* caption, const char* label, SimpleString& value, CWnd* parent = nullptr);

    // From now on the text must hold from minimum to maximum characters.
    void SetLengthBounds(int minimum, int maximum);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CStatic label_;
    SimpleString caption_;
    SimpleString labelText_;
    SimpleString* value_; // not owned
    // What the edit holds; the caller's value takes it on OK only.
    SimpleString text_;
    bool bounded_ = false;
    int minimum_ = 0;
    int maximum_ = 0;
};

// Runs the prompt; 1 on OK (the value then holds the text typed), else 0 with the value unchanged.
int PromptText(const char* caption, const char* label, SimpleString& value, CWnd* parent = nullptr);
// The same for the title of a template, which takes 1 to 254 characters.
int PromptTemplateTitle(const char* caption, const char* label, SimpleString& value, CWnd* parent = nullptr);
