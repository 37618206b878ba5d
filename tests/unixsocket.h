#pragma once
// A Unix socket bound at a path, where a test wants something in a file's place
// that is neither a file, a folder nor a pipe.

#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The socket's descriptor (close it when done), or -1 when the path is too long
// for a socket's name or nothing could be bound there.
inline int bindsocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    if (size_t(native.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (sock >= 0
        && (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(sock, 1) != 0)) {
        ::close(sock);
        return -1;
    }
    return sock;
}
