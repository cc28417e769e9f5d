#include "platform/win/windows/ShellExecute.h"

#include "platform/win/windows/QtBridge.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QUrl>

#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace
{
// How long after its start an opener that gives up counts as having found no program: a browser
// that it runs and that ends with an error much later has shown the page.
constexpr qint64 failureWindowMs = 10000;

ShellExecuteAnswerer& Answerer()
{
    static ShellExecuteAnswerer answerer;
    return answerer;
}

HINSTANCE Result(int code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<LONG_PTR>(code));
}

// One opening under way: the pipe on which the process that watches the opener tells its exit
// status, and what to do when that is a failure.
class PendingOpening : public QObject
{
public:
    PendingOpening(int pipe, pid_t watcher, std::function<void()> whenNoProgram)
        : QObject(QCoreApplication::instance()), pipe_(pipe), watcher_(watcher),
          whenNoProgram_(std::move(whenNoProgram)), notifier_(pipe, QSocketNotifier::Read, this)
    {
        started_.start();
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Arrived(); });
    }
    ~PendingOpening() override { ::close(pipe_); }
    PendingOpening(const PendingOpening&) = delete;
    PendingOpening& operator=(const PendingOpening&) = delete;

private:
    void Arrived()
    {
        notifier_.setEnabled(false);
        unsigned char status = 1;
        const bool told = ::read(pipe_, &status, 1) == 1;
        // The watcher ends right after it has written.
        ::waitpid(watcher_, nullptr, 0);
        if (told && status != 0 && started_.elapsed() < failureWindowMs && whenNoProgram_) whenNoProgram_();
        deleteLater();
    }

    int pipe_;
    pid_t watcher_;
    std::function<void()> whenNoProgram_;
    QSocketNotifier notifier_;
    QElapsedTimer started_;
};

// Starts the desktop's opener on the address in a session of its own, so that what it starts lives
// on without the program, and watches it from a small process that reports its exit status.
bool StartOpener(const QString& opener, const QString& address, std::function<void()> whenNoProgram)
{
    const std::string program = opener.toStdString();
    const std::string argument = address.toStdString();
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()),
                               nullptr};
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        // Only calls that are safe after a fork, up to the end of this process.
        ::close(ends[0]);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            ::execv(arguments[0], arguments);
            ::_exit(127);
        }
        int status = 0;
        unsigned char code = 1;
        if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
            code = static_cast<unsigned char>(WEXITSTATUS(status));
        [[maybe_unused]] const ssize_t written = ::write(ends[1], &code, 1);
        ::_exit(0);
    }
    ::close(ends[1]);
    if (watcher < 0) {
        ::close(ends[0]);
        return false;
    }
    new PendingOpening(ends[0], watcher, std::move(whenNoProgram));
    return true;
}
} // namespace

HINSTANCE ShellOpen(LPCSTR file, int showCommand, std::function<void()> whenNoProgram)
{
    if (!file || !*file) return Result(SE_ERR_FNF);
    if (Answerer()) return Result(Answerer()("open", file, showCommand));
    const QUrl url = QUrl::fromUserInput(ToQString(file), QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid()) return Result(SE_ERR_FNF);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return Result(SE_ERR_FNF);
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty() || !QCoreApplication::instance())
        return Result(QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC);
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    return Result(StartOpener(opener, address, std::move(whenNoProgram)) ? 42 : SE_ERR_NOASSOC);
}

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
    return ShellOpen(url.isLocalFile() ? url.toLocalFile().toUtf8().constData() : file, showCommand, nullptr);
}

ShellExecuteAnswerer SetShellExecuteAnswerer(ShellExecuteAnswerer answerer)
{
    return std::exchange(Answerer(), std::move(answerer));
}
