/*
 * Carries an update handler's decisions to a menu item, addressed by its position, or to another
 * window. DoUpdate passes the item itself through the target's OnCmdMsg, and the handler calls
 * back into the setters. The flag that Enable leaves behind tells DoUpdate whether the automatic
 * enabling still applies.
 */
#include "platform/mfc/CCmdUI.h"

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/windows/Window.h"

#include <string>
#include <strings.h>

void CCmdUI::Enable(BOOL on)
{
    if (m_pMenu) {
        // An item that opens a submenu is left alone; this return also skips setting
        // m_bEnableChanged.
        if (m_pSubMenu) return;
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        m_pOther->EnableWindow(on);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check)
{
    if (m_pMenu) {
        if (m_pSubMenu) return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        char name[16] = {};
        ::GetClassName(m_pOther->m_hWnd, name, sizeof name);
        // Other window classes may give the number of BM_SETCHECK another meaning, so only buttons
        // receive it.
        if (strcasecmp(name, "BUTTON") == 0)
            m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
    }
}

void CCmdUI::SetRadio(BOOL on)
{
    if (m_pMenu) {
        if (m_pSubMenu) return;
        const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        const std::string text = m_pMenu->GetMenuString(m_nIndex, MF_BYPOSITION);
        // ModifyMenu replaces the whole item, so the text and the grayed state read above must be
        // passed back in.
        m_pMenu->ModifyMenu(m_nIndex,
                            MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED)) | MF_RADIOCHECK |
                                (on ? MF_CHECKED : 0),
                            m_nID, text.c_str());
        return;
    }
    SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(LPCSTR text)
{
    if (m_pMenu) {
        if (m_pSubMenu) return;
        const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // The check marks are carried over too, as only the text should change.
        m_pMenu->ModifyMenu(m_nIndex,
                            MF_BYPOSITION | MF_STRING |
                                (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_RADIOCHECK)),
                            m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (m_nID == 0 || !target) return TRUE;
    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        // A non-null info makes OnCmdMsg only answer whether a command handler exists, so the
        // command does not run here.
        AFX_CMDHANDLERINFO info{nullptr};
        Enable(target->OnCmdMsg(m_nID, static_cast<int>(CN_COMMAND), this, &info));
    }
    return handled;
}

void CTestCmdUI::Enable(BOOL on)
{
    m_bEnabled = on;
    m_bEnableChanged = TRUE;
}
