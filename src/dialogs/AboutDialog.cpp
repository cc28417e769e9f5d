/*
 * Builds the about box from a template held in code and fills in its link and picture when it
 * opens. The bitmap is kept in a member because the static control only borrows it and shows it as
 * long as the dialog is open.
 */
#include "dialogs/AboutDialog.h"

#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
// SS_NOTIFY lets the link's static control receive the mouse; a plain static lets clicks through
// to the dialog.
const DialogTemplate about{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "About Oribast",
    0,
    0,
    227,
    270,
    "MS Sans Serif",
    8,
    {{AboutDialog::PictureId, "STATIC", "", WS_VISIBLE | SS_BITMAP, 0, 0, 227, 166},
     {AboutDialog::LinkId, "STATIC", "Tessivane on the Web", WS_VISIBLE | SS_CENTER | SS_NOTIFY, 40, 190, 147,
      10},
     {IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 88, 246, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(AboutDialog::TemplateId), about);
}
} // namespace

AboutDialog::AboutDialog(CWnd* parent) : CDialog(Registered(), parent) {}

void AboutDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, LinkId, link_);
}

BOOL AboutDialog::OnInitDialog()
{
    // The address is set before the base class runs the data exchange that attaches link_ to its
    // control.
    link_.SetURL(MakerAddress);
    CDialog::OnInitDialog();
    // The picture where the program carries one.
    if (picture_.LoadBitmap(PictureBitmap))
        ::SendMessage(GetDlgItem(PictureId), STM_SETIMAGE, IMAGE_BITMAP,
                      reinterpret_cast<LPARAM>(static_cast<HBITMAP>(picture_)));
    return TRUE;
}
