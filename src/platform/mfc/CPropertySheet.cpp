/*
 * Runs a tabbed dialog from a template built in memory. DoModal and Create both go through
 * BuildTemplate and DialogProc, which attaches the object to the new window and calls OnInitDialog
 * to insert the tabs and show the first page. Later changes of page ask the active page through
 * LeaveActivePage and then call ShowPage, which makes the page's window if needed. OK, Cancel and
 * Apply send notifications to the pages that have windows. The page list holds plain pointers, and
 * a slot becomes null when its page is destroyed first.
 */
#include "platform/mfc/CPropertySheet.h"

#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/PropertySheetNotify.h"
#include "platform/win/controls/CommonControlStyles.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace
{
constexpr int tabControlId = 0x3020;
constexpr short gap = 4;
constexpr short tabHeader = 16;
constexpr short buttonWidth = 50;
constexpr short buttonHeight = 14;
constexpr DWORD WS_SYSMENU_STYLE = 0x00080000;
} // namespace

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption ? caption : ""), m_pParentWnd(parent), m_nActive(static_cast<int>(selectPage))
{
}

CPropertySheet::~CPropertySheet()
{
    // The pages may outlive the sheet, so their back pointers are cleared first. This also stops
    // them from calling into the sheet while its window goes down.
    for (CPropertyPage* page : m_pages)
        if (page) page->m_pSheet = nullptr;
    if (m_hWnd) DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page) return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (m_hWnd) {
        // The page is already in the list, because InsertTab looks it up by index. The first page
        // added to an open sheet is shown at once.
        InsertTab(GetPageCount() - 1);
        if (GetPageCount() == 1) ShowPage(0);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    // A neighbour takes over while the old indices still hold: the next page when the first is
    // removed, otherwise the one before. The leaving page is not asked for permission.
    if (m_hWnd && index == m_nActive && GetPageCount() > 1) ShowPage(index == 0 ? 1 : index - 1);
    m_pages.erase(m_pages.begin() + index);
    // Removing active page 0 of three shows page 1 first, and the erase then makes that page 0.
    // Removing active page 2 shows page 1, whose index stays the same.
    if (m_nActive > index) --m_nActive;
    if (page->GetSafeHwnd()) page->DestroyWindow();
    page->m_pSheet = nullptr;
    if (HWND tab = GetTabControl()) ::SendMessage(tab, TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

void CPropertySheet::Forget(CPropertyPage* page)
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    // The slot is cleared rather than erased, so the indices of the other pages and of the tabs
    // already made do not shift.
    if (it != m_pages.end()) *it = nullptr;
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

void CPropertySheet::SetTitle(LPCSTR title)
{
    m_strCaption = title ? title : "";
    if (m_hWnd) SetWindowText(m_strCaption.c_str());
}

HWND CPropertySheet::GetTabControl() const
{
    return m_hWnd ? ::GetDlgItem(m_hWnd, tabControlId) : nullptr;
}

void CPropertySheet::BuildTemplate(bool withButtons, DWORD style)
{
    // As big as the largest page, in the first page's dialog units.
    short width = 100;
    short height = 60;
    // Starts afresh, since a sheet can be opened more than once and the items would otherwise pile
    // up.
    m_template = DialogTemplate{};
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate* own = page ? page->m_lpDialogTemplate : nullptr;
        if (!own) continue;
        width = std::max(width, own->cx);
        height = std::max(height, own->cy);
        // The font comes from the first page that names one.
        if (!m_template.fontName) {
            m_template.fontName = own->fontName;
            m_template.pointSize = own->pointSize;
        }
    }
    // For a largest page of 200 by 120, the tab control is 208 by 144 and the sheet 216 wide.
    // Without buttons it is 148 high; with them it is 170, and the button row starts at 152.
    const short tabWidth = static_cast<short>(width + 2 * gap);
    const short tabHeight = static_cast<short>(height + tabHeader + 2 * gap);
    m_template.style = style;
    // The template points into m_strCaption, so the string must not change while the dialog is
    // being created.
    m_template.caption = m_strCaption.c_str();
    m_template.cx = static_cast<short>(tabWidth + 2 * gap);
    // A sheet without buttons ends at its tab control.
    m_template.cy = static_cast<short>(tabHeight + (withButtons ? 2 : 1) * gap);
    m_template.items.push_back(
        {tabControlId, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, gap, gap, tabWidth, tabHeight});
    if (!withButtons) return;
    const short y = static_cast<short>(m_template.cy);
    m_template.cy = static_cast<short>(m_template.cy + buttonHeight + gap);
    // Places the row against the right edge: at a sheet width of 216 the buttons start at 54, 108
    // and 162, and the last ends 4 units before the edge.
    short x = static_cast<short>(m_template.cx - 3 * (buttonWidth + gap));
    const DialogItemTemplate buttons[] = {
        {IDOK, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, y, buttonWidth,
         buttonHeight},
        {IDCANCEL, "BUTTON", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, y, buttonWidth,
         buttonHeight},
        {ID_APPLY_NOW, "BUTTON", "&Apply", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON,
         0, y, buttonWidth, buttonHeight}};
    for (DialogItemTemplate button : buttons) {
        button.x = x;
        x = static_cast<short>(x + buttonWidth + gap);
        m_template.items.push_back(button);
    }
}

INT_PTR CPropertySheet::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG) return FALSE;
    auto* sheet = reinterpret_cast<CPropertySheet*>(lParam);
    // Subclassing sends later messages to WindowProc; it must come before OnInitDialog, which
    // needs m_hWnd to find the tab control.
    if (!sheet->GetSafeHwnd()) sheet->SubclassWindow(window);
    return sheet->OnInitDialog();
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd) return -1;
    // OnOK and OnCancel read this flag to choose between EndDialog and DestroyWindow.
    m_bModeless = false;
    BuildTemplate(true, WS_POPUP | WS_CAPTION | WS_SYSMENU_STYLE | DS_MODALFRAME);
    const HWND owner = GetSafeOwner(m_pParentWnd, this);
    return DialogBoxIndirectParam(nullptr, &m_template, owner, &CPropertySheet::DialogProc,
                                  reinterpret_cast<LPARAM>(this));
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD)
{
    if (m_hWnd) return FALSE;
    if (parent) m_pParentWnd = parent;
    m_bModeless = true;
    // The value -1 asks for the default popup style. With a caller's style that lacks WS_VISIBLE,
    // the sheet is left hidden.
    if (style == static_cast<DWORD>(-1)) style = WS_POPUP | WS_CAPTION | WS_SYSMENU_STYLE | WS_VISIBLE;
    BuildTemplate(false, style);
    const HWND owner = GetSafeOwner(m_pParentWnd, this);
    const HWND sheet = CreateDialogIndirectParam(nullptr, &m_template, owner, &CPropertySheet::DialogProc,
                                                 reinterpret_cast<LPARAM>(this));
    if (sheet && (style & WS_VISIBLE)) ::ShowWindow(sheet, SW_SHOW);
    return sheet != nullptr;
}

void CPropertySheet::InsertTab(int index)
{
    HWND tab = GetTabControl();
    CPropertyPage* page = GetPage(index);
    if (!tab || !page) return;
    // A local copy, because pszText wants a writable pointer; the control takes its own copy of
    // the text during the message.
    std::string caption = page->GetCaption();
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    ::SendMessage(tab, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

BOOL CPropertySheet::OnInitDialog()
{
    for (int i = 0; i < GetPageCount(); ++i)
        InsertTab(i);
    // A start page outside the list falls back to the first: 7 with three pages becomes 0.
    if (m_nActive < 0 || m_nActive >= GetPageCount()) m_nActive = 0;
    const int first = m_nActive;
    // No page is shown yet, and -1 makes GetActivePage return null, so ShowPage finds no old page
    // to hide.
    m_nActive = -1;
    if (GetPageCount() > 0) ShowPage(first);
    return TRUE;
}

LRESULT CPropertySheet::Notify(CPropertyPage* page, UINT code)
{
    // A page without a window counts as agreeing: 0 lets the sheet leave it, cancel or carry on.
    if (!page || !page->GetSafeHwnd()) return 0;
    // The page compares this sender handle with its sheet's window to recognise the notification.
    PSHNOTIFY notify{{m_hWnd, 0, code}, 0};
    return ::SendMessage(page->GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

bool CPropertySheet::ShowPage(int index)
{
    CPropertyPage* page = GetPage(index);
    // The window is made before anything else changes, so a failure leaves the current page in
    // place.
    if (!page || !page->CreatePage(this)) return false;
    // The page fills the tab control's display area.
    HWND tab = GetTabControl();
    // The tab control's rectangle goes from screen to sheet coordinates one corner at a time, and
    // TCM_ADJUSTRECT then takes off the tabs and borders.
    RECT area{};
    ::GetWindowRect(tab, &area);
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&area.right));
    ::SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    ::SetWindowPos(page->GetSafeHwnd(), nullptr, area.left, area.top, area.right - area.left,
                   area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (CPropertyPage* old = GetActivePage(); old && old != page && old->GetSafeHwnd())
        ::ShowWindow(old->GetSafeHwnd(), SW_HIDE);
    // Set after the old page is hidden, because GetActivePage depends on it. TCM_SETCURSEL sends
    // no selection notification, so this does not call itself again.
    m_nActive = index;
    ::SendMessage(tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    // Sent while a newly shown page is still hidden, so it can fill its controls before the user
    // sees them.
    Notify(page, PSN_SETACTIVE);
    ::ShowWindow(page->GetSafeHwnd(), SW_SHOW);
    return true;
}

bool CPropertySheet::LeaveActivePage()
{
    // A page that keeps the focus answers TRUE.
    return Notify(GetActivePage(), PSN_KILLACTIVE) == FALSE;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return FALSE;
    if (!m_hWnd) {
        // OnInitDialog picks this index up as the start page.
        m_nActive = index;
        return TRUE;
    }
    if (index == m_nActive) return TRUE;
    if (!LeaveActivePage()) return FALSE;
    return ShowPage(index);
}

bool CPropertySheet::ApplyAll()
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        // A page that was not opened has no window and nothing to apply.
        if (!page || !page->GetSafeHwnd()) continue;
        const LRESULT result = Notify(page, PSN_APPLY);
        if (result == PSNRET_NOERROR) continue;
        // A page that refuses is shown (unless it asks not to be) and the sheet stays open.
        if (result == PSNRET_INVALID && i != m_nActive) ShowPage(i);
        // Pages before this one have already applied and stay so; the ones after it are not asked.
        // If page 1 of three refuses, page 0 has applied and page 2 has not.
        return false;
    }
    PageChanged();
    return true;
}

void CPropertySheet::OnOK()
{
    // The active page validates its controls before any page applies, and a refusal at either step
    // keeps the sheet open.
    if (!LeaveActivePage() || !ApplyAll()) return;
    if (m_bModeless)
        DestroyWindow();
    else
        ::EndDialog(m_hWnd, IDOK);
}

void CPropertySheet::OnCancel()
{
    // The active page alone can stop a cancel; after that, each page with a window is told to
    // reset.
    if (Notify(GetActivePage(), PSN_QUERYCANCEL) != FALSE) return;
    for (int i = 0; i < GetPageCount(); ++i)
        Notify(GetPage(i), PSN_RESET);
    if (m_bModeless)
        DestroyWindow();
    else
        ::EndDialog(m_hWnd, IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
    if (LeaveActivePage()) ApplyAll();
}

void CPropertySheet::PageChanged()
{
    bool modified = false;
    for (CPropertyPage* page : m_pages)
        modified = modified || (page && page->IsModified());
    // A sheet made by Create has no Apply button, so there is nothing to enable.
    if (HWND apply = m_hWnd ? ::GetDlgItem(m_hWnd, ID_APPLY_NOW) : nullptr) ::EnableWindow(apply, modified);
}

// TRUE means the button was known, not that the sheet closed, since a page may still refuse. It
// calls the handlers directly and so works without button controls.
BOOL CPropertySheet::PressButton(int button)
{
    if (!m_hWnd) return FALSE;
    switch (button) {
    case PSBTN_OK:
        OnOK();
        return TRUE;
    case PSBTN_CANCEL:
        OnCancel();
        return TRUE;
    case PSBTN_APPLYNOW:
        OnApplyNow();
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Message maps come first, so a derived sheet can take over a message before the handling
    // below.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_COMMAND:
        // A zero lParam lets through commands that do not come from a control.
        if (HIWORD(wParam) == BN_CLICKED || lParam == 0) {
            switch (LOWORD(wParam)) {
            case IDOK:
                OnOK();
                return 0;
            case IDCANCEL:
                OnCancel();
                return 0;
            case ID_APPLY_NOW:
                OnApplyNow();
                return 0;
            default:
                break;
            }
        }
        break;
    case WM_CLOSE:
        // The close box takes the same path as Cancel, so the active page can still refuse.
        OnCancel();
        return 0;
    case WM_NOTIFY: {
        const auto* notify = reinterpret_cast<const NMHDR*>(lParam);
        if (notify && notify->hwndFrom == GetTabControl()) {
            // TRUE keeps the tab control on its present tab when the page refuses to be left.
            if (notify->code == TCN_SELCHANGING) return LeaveActivePage() ? FALSE : TRUE;
            if (notify->code == TCN_SELCHANGE) {
                // The control has already moved its selection by now, so the new index is read
                // back from it.
                ShowPage(static_cast<int>(::SendMessage(GetTabControl(), TCM_GETCURSEL, 0, 0)));
                return 0;
            }
        }
        break;
    }
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}
