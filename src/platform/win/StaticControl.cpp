#include "platform/win/StaticControl.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/ControlSupport.h"
#include "platform/win/QtBridge.h"
#include "platform/win/StaticLabel.h"
#include "platform/win/WinMessages.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"

#include <QFrame>

QWidget* StaticControl::Create(HWND window, const CREATESTRUCT& create, QWidget* parent)
{
    const DWORD type = static_cast<DWORD>(create.style) & SS_TYPEMASK;
    if (type == SS_ETCHEDHORZ) {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    auto* label = new StaticLabel(window, ToQString(create.lpszName ? create.lpszName : ""), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((type == SS_CENTER  ? Qt::AlignHCenter
                         : type == SS_RIGHT ? Qt::AlignRight
                                            : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setWordWrap(type <= SS_RIGHT);
    return label;
}

LRESULT StaticControl::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (ControlSupport::FontMessage(window, message, wParam, &result)) return result;
    if (message == WM_GETDLGCODE) return DLGC_STATIC;
    if (message == WM_SETTEXT) {
        DefWindowProc(window, message, wParam, lParam);
        WindowRecord* record = ControlSupport::Record(window);
        if (auto* label = record ? qobject_cast<QLabel*>(record->widget.data()) : nullptr)
            label->setText(ToQString(ControlSupport::Text(lParam).c_str()));
        return TRUE;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
