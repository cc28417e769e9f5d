/*
 * Decides with a file lock which process is the running copy, and uses a local socket just to pass
 * on the news of a further start. The process that gets the lock also listens on the socket; one
 * that does not get it tries to connect there, and its Acquire returns false. OnConnection turns a
 * connection into a broadcast window message.
 */
#include "app/shell/SingleInstance.h"

#include "app/RegisteredMessages.h"
#include "platform/win/messages/Messages.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
std::string RuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder.toStdString();
}
} // namespace

SingleInstance::SingleInstance(const char* name)
{
    const std::string folder = RuntimeFolder();
    lockPath_ = folder + "/" + name + ".lock";
    socketPath_ = folder + "/" + name;
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock: closed later, it could take away the socket of a process
    // that had just got the lock.
    if (server_) server_->close();
    if (lockFile_ >= 0) ::close(lockFile_);
}

bool SingleInstance::Acquire()
{
    // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the lock
    // beyond this process's end.
    const int file = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
        lockFile_ = file;
        // The lock is ours, so a socket left there is a crashed run's.
        QLocalServer::removeServer(QString::fromStdString(socketPath_));
        server_ = std::make_unique<QLocalServer>();
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(server_.get(), &QLocalServer::newConnection, [this] { OnConnection(); });
        server_->listen(QString::fromStdString(socketPath_));
        return true;
    }
    if (file >= 0) ::close(file);
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath_));
    if (socket.waitForConnected(2000)) {
        socket.write("activate\n");
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
    }
    return false;
}

void SingleInstance::OnConnection()
{
    // The bytes sent are not read, since the connection itself is the signal.
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        peer->close();
        SendMessage(HWND_BROADCAST, WM_KVD_ORIBAST_ACTIVATE, 0, 0);
    }
}
