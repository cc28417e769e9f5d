#pragma once

#include "TempFolder.h"

#include "platform/win/base/WinTypes.h"
#include "platform/win/dialogs/ColorDialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Printing.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

class QMenu;

// Answers for the person the run stands in for. Menus are answered with a random entry, now and
// then closed; message boxes with any of their answers; modal dialogs half of the time confirmed
// with values typed into their fields as a person types them (words into text fields, numbers
// into number fields, times into time fields, another entry of a list), else cancelled; the
// print dialog mostly cancelled and otherwise printing to a file; the colour dialog answered with
// a colour now and then. A modeless dialog stays open for a few steps, while the plan changes
// under it, and is then closed, confirmed or cancelled.
class StandIn : public QObject
{
public:
    explicit StandIn(std::mt19937& random);
    ~StandIn() override;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // The modeless dialogs a step opened stay for one to six steps.
    void KeepModelessDialogs(const std::set<HWND>& before);
    // Those whose time is up are closed as a person closes them; with all, every one.
    void CloseDueDialogs(bool all = false);

    std::vector<std::string> chosen;
    int dialogs = 0;
    int confirmed = 0;
    int cancelled = 0;
    std::map<int, int> answers;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Answer(QMenu* menu);
    int AnswerBox(UINT type);
    void SweepModalDialogs();
    // Types valid values into the dialog's fields (and those of its pages), then confirms it.
    void Confirm(HWND dialog);
    void FillFields(HWND parent, int depth);
    void Type(HWND field, const std::string& text);

    std::mt19937& random_;
    TempFolder folder_;
    std::string pdf_;
    QTimer sweep_;
    std::map<HWND, int> tries_;
    std::map<HWND, int> modeless_;
    int retries_ = 0;
    MessageBoxAnswerer boxes_;
    PrintDialogAnswerer print_;
    ColorDialogAnswerer colour_;
};
