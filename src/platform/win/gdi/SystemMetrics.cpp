/*
 * Answers system metrics and colours from Qt where an application object exists and from fixed
 * values where none does, so the calls also work before the application is created. Qt's state is
 * read on each call and nothing is cached here, so a changed style, font or palette shows in the
 * next answer.
 */
#include "platform/win/gdi/SystemMetrics.h"

#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/GdiObjectTable.h"
#include "platform/win/messages/InputState.h"
#include "platform/win/windows/QtBridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace
{
// Styles belong to QApplication, so a program with only a QGuiApplication gets the fixed 16
// pixels.
int ScrollBarExtent()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::style())
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return 16;
}
} // namespace

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
        // Without a screen the answer is a 1024 by 768 display, so layout code never divides by or
        // sizes to zero.
        if (!screen) return index == SM_CXSCREEN ? 1024 : 768;
        // The primary screen alone is measured, not the whole desktop across several monitors.
        return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return ScrollBarExtent();
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    // The caption the layer draws where no window manager does: one line of the program's font.
    case SM_CYCAPTION: {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        // Six pixels are added to the line height, with 18 as the least: a height of 15 gives 21,
        // a height of 11 gives 18, and without an application 13 + 6 gives 19.
        return std::max(18, (app ? QFontMetrics(QGuiApplication::font()).height() : 13) + 6);
    }
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_SWAPBUTTON:
        return InputState::Instance().swapped ? 1 : 0;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    // The width of a client edge.
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    // An index not handled above gives 0, which callers cannot tell from a real zero such as
    // unswapped buttons.
    default:
        return 0;
    }
}

// Each palette role is paired with a fixed colour for when there is no GUI application. A new
// index needs both, or it falls to the default.
COLORREF GetSysColor(int index)
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QPalette palette = gui ? QGuiApplication::palette() : QPalette();
    switch (index) {
    case COLOR_WINDOW:
        return gui ? ToCOLORREF(palette.color(QPalette::Base)) : RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return gui ? ToCOLORREF(palette.color(QPalette::Text)) : RGB(0, 0, 0);
    case COLOR_ACTIVECAPTION:
    case COLOR_HIGHLIGHT:
        return gui ? ToCOLORREF(palette.color(QPalette::Highlight)) : RGB(0, 0, 128);
    case COLOR_INACTIVECAPTION:
        return gui ? ToCOLORREF(palette.color(QPalette::Dark)) : RGB(128, 128, 128);
    case COLOR_INACTIVECAPTIONTEXT:
        return gui ? ToCOLORREF(palette.color(QPalette::Midlight)) : RGB(192, 192, 192);
    case COLOR_CAPTIONTEXT:
    case COLOR_HIGHLIGHTTEXT:
        return gui ? ToCOLORREF(palette.color(QPalette::HighlightedText)) : RGB(255, 255, 255);
    case COLOR_BTNFACE:
        return gui ? ToCOLORREF(palette.color(QPalette::Button)) : RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
        return gui ? ToCOLORREF(palette.color(QPalette::Dark)) : RGB(128, 128, 128);
    case COLOR_GRAYTEXT:
        // Greyed text is the Text role of the disabled group, so it follows the palette's own idea
        // of disabled.
        return gui ? ToCOLORREF(palette.color(QPalette::Disabled, QPalette::Text)) : RGB(128, 128, 128);
    case COLOR_BTNTEXT:
        return gui ? ToCOLORREF(palette.color(QPalette::ButtonText)) : RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT:
        return gui ? ToCOLORREF(palette.color(QPalette::Light)) : RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return gui ? ToCOLORREF(palette.color(QPalette::Shadow)) : RGB(64, 64, 64);
    case COLOR_3DLIGHT:
        return gui ? ToCOLORREF(palette.color(QPalette::Midlight)) : RGB(223, 223, 223);
    case COLOR_INFOTEXT:
        return gui ? ToCOLORREF(palette.color(QPalette::ToolTipText)) : RGB(0, 0, 0);
    case COLOR_INFOBK:
        return gui ? ToCOLORREF(palette.color(QPalette::ToolTipBase)) : RGB(255, 255, 225);
    case COLOR_WINDOWFRAME:
        // This colour and the two after it are fixed and do not follow the palette.
        return RGB(0, 0, 0);
    case COLOR_SCROLLBAR:
        return RGB(200, 200, 200);
    case COLOR_BACKGROUND:
        return RGB(0, 128, 128);
    // Unknown indexes give black, the same value as a window frame, so the result does not signal
    // an error.
    default:
        return RGB(0, 0, 0);
    }
}

HBRUSH GetSysColorBrush(int index)
{
    return GdiObjectTable::Instance().SysColorBrush(index);
}
