#include "platform/win/windows/ShellExecute.h"

#include "platform/win/windows/QtBridge.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstring>
#include <utility>

namespace
{
ShellExecuteAnswerer& Answerer()
{
    static ShellExecuteAnswerer answerer;
    return answerer;
}

HINSTANCE Result(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<LONG_PTR>(code));
}
} // namespace

HINSTANCE ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                       int showCommand)
{
    if (!file || !*file) return Result(SE_ERR_FNF);
    // Only opening is known; a program with arguments would need a command line.
    if ((operation && *operation && std::strcmp(operation, "open") != 0) || (parameters && *parameters))
        return Result(SE_ERR_NOASSOC);
    if (Answerer()) return Result(Answerer()(operation, file, showCommand));
    const QString base = directory && *directory ? ToQString(directory) : QDir::currentPath();
    const QUrl url = QUrl::fromUserInput(ToQString(file), base, QUrl::AssumeLocalFile);
    if (!url.isValid()) return Result(SE_ERR_FNF);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return Result(SE_ERR_FNF);
    return Result(QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC);
}

ShellExecuteAnswerer SetShellExecuteAnswerer(ShellExecuteAnswerer answerer)
{
    return std::exchange(Answerer(), std::move(answerer));
}
