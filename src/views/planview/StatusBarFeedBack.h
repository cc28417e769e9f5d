#pragma once

#include <string>

// Shows a text in the message pane of the main window's status bar.
class StatusBarFeedBack
{
public:
    StatusBarFeedBack() = default;
    StatusBarFeedBack(const StatusBarFeedBack&) = delete;
    StatusBarFeedBack& operator=(const StatusBarFeedBack&) = delete;
    virtual ~StatusBarFeedBack() = default;

    // Publishes a StatusBarFeedBackEvent with the text.
    void Show(const char* text);
    // The text the message pane shows now; empty without a main window.
    static std::string Shown();
};
