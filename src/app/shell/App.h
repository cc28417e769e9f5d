#pragma once

#include "app/shell/SplashGuard.h"
#include "platform/mfc/CWinApp.h"

#include <memory>
#include <string>

class Connection;
class SingleInstance;

// The program's application object: one running copy per user and one user per database, the database
// and its lock row, the main window's document, the embedded server, the services' change queues turned
// into events in idle time, and an orderly shutdown.
class App : public CWinApp
{
public:
    App();
    ~App() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnIdle(LONG count) override;
    int ExitInstance() override;
    LRESULT ProcessWndProcException(const std::exception* e, const MSG* msg) override;
    // Opens the topic's page of the installed help in the desktop's browser; a topic without a page
    // opens the contents.
    void WinHelp(DWORD_PTR data, UINT command) override;

    // False when another copy runs; that copy has been asked to come to the front.
    bool CheckSingleInstance();
    bool OpenDataSource(const char* name);
    // The message of a failed open: the failure, the reason where known, the consequence.
    std::string WithReason(const char* failed, const char* consequence) const;
    void InstallExtensions();
    void ShowOwnershipNotice();

private:
    void RegisterWindowClasses();
    // Start-up runs before the message loop: between its slow steps the splash paints and follows a
    // drag; other input waits for the loop.
    void KeepSplashResponsive();

    Connection* connection_ = nullptr;
    SplashGuard splashGuard_;
    std::unique_ptr<SingleInstance> instance_;
    bool lockTaken_ = false;
    // Start-up opened the example database in place of the working one.
    bool demoOpen_ = false;
    const char* driverName_;
};

inline constexpr const char* DemoDataSourceName = "OribastDemo";
