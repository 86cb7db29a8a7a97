/*
 * Binds a loopback TCP socket and keeps it without ever calling listen, so that connection
 * attempts are refused.
 */
#include "RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RefusingPort::RefusingPort()
{
    // No SO_REUSEADDR: another socket may not bind the port while this one holds it.
    descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return;
    // The zeroed sin_port asks the system for a free port; getsockname then tells which one it
    // gave.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), length) == 0
        && ::getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        number = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
