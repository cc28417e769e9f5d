#pragma once

#include "controls/CHyperLink.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDialog.h"

// "About Oribast": the product picture and a link to the maker's web site.
class AboutDialog : public CDialog
{
public:
    static constexpr UINT TemplateId = 100;
    static constexpr int PictureId = 1234;
    static constexpr int LinkId = 1499;
    static constexpr UINT PictureBitmap = 254;
    static constexpr const char* MakerAddress = "https://www.tessivane.com/";

    explicit AboutDialog(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CHyperLink link_;
    CBitmap picture_;
};
