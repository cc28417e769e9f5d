#pragma once

#include "platform/mfc/CWinApp.h"

#include <utility>
#include <vector>

// The application while it lives: keeps the help requests instead of opening help.
class HelpRecorder : public CWinApp
{
public:
    using CWinApp::CWinApp;
    std::vector<std::pair<DWORD_PTR, UINT>> requests;
    void WinHelp(DWORD_PTR data, UINT command) override { requests.emplace_back(data, command); }
};
