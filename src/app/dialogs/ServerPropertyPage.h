#pragma once

#include "app/dialogs/OnUpdateOptionPage.h"
#include "platform/mfc/CAnimateCtrl.h"
#include "platform/mfc/CPropertyPage.h"

#include <string>

// The options page "Webserver": the address and port of the embedded HTTP server, which its Start
// and Stop buttons start and stop at once; OK stores the address, the port and whether it runs.
class ServerPropertyPage : public CPropertyPage
{
public:
    static constexpr UINT TemplateId = 102;
    static constexpr int AddressId = 1405;
    static constexpr int PortId = 1406;
    static constexpr int StartId = 1154;
    static constexpr int StopId = 1404;
    // Plays while the server runs.
    static constexpr int AnimationId = 1407;
    static constexpr UINT AnimationResourceId = 349;

    class OnUpdate : public OnUpdateOptionPage
    {
    public:
        explicit OnUpdate(ServerPropertyPage* page) : OnUpdateOptionPage(page) {}
        int Apply() override;
    };

    ServerPropertyPage(UINT captionId, OnUpdateOptionPage** update);
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChange();
    void OnStart();
    void OnStop();
    DECLARE_MESSAGE_MAP()

private:
    // Start, Stop and the edits follow whether the server runs; the focus goes to the button
    // that can act.
    void UpdateControls();

    CAnimateCtrl animation_;
    std::string address_;
    int port_;
    OnUpdate update_;
};
