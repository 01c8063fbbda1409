#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace toplist::test {

// A TCP connection to a loopback port from a chosen loopback source address (127.0.0.x),
// so one test can be many clients; closed when it goes.
class RawConnection {
public:
    explicit RawConnection(int port, const std::string& source = "127.0.0.1") : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                     connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(fd_); }

    bool Connected() const { return connected_; }

    bool Send(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t sent = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<size_t>(sent);
        }
        return true;
    }

    // Everything until the answer's head and its Content-Length of body are in, the peer
    // closes, or `timeoutMs` passes with nothing new: empty when nothing came.
    std::string ReadAnswer(int timeoutMs = 5000) {
        std::string answer;
        char chunk[4096];
        while (!Complete(answer)) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, timeoutMs) != 1) break;
            const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            answer.append(chunk, static_cast<size_t>(got));
        }
        return answer;
    }

    // True when the server closed this connection (end of stream or reset) within the time.
    bool ClosedByPeer(int timeoutMs = 5000) {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) != 1) return false;
        char byte = 0;
        return recv(fd_, &byte, 1, 0) <= 0;
    }

    // The status of an answer's first line, 0 for none.
    static int Status(const std::string& answer) {
        if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return 0;
        return std::atoi(answer.c_str() + 9);
    }

private:
    static bool Complete(const std::string& answer) {
        const auto head = answer.find("\r\n\r\n");
        if (head == std::string::npos) return false;
        // A proxy may write field names in lower case.
        std::string lower = answer.substr(0, head);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto length = lower.find("content-length:");
        if (length == std::string::npos) return true;
        return answer.size() >= head + 4 + std::stoul(lower.substr(length + 15));
    }

    int fd_;
    bool connected_ = false;
};

inline std::string GetRequest(const std::string& target, const std::string& extraFields = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraFields + "\r\n";
}

}  // namespace toplist::test
