// The sender checks the server's certificate: against a self-signed HTTPS
// server on this machine it fails at the handshake and sends nothing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "feedback/feedback.hpp"

namespace kova {
namespace {

using namespace std::chrono_literals;

// A certificate for "localhost", signed by its own key.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

class TlsLoopbackServer {
public:
    TlsLoopbackServer() {
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_.cert);
        SSL_CTX_use_PrivateKey(ctx_, cert_.key);
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 4);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~TlsLoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
        SSL_CTX_free(ctx_);
    }
    unsigned short port() const { return port_; }
    bool handshake_done() const { return handshake_done_; }
    std::size_t bytes_received() const { return bytes_; }
    int connections() const { return connections_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++connections_;
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, client);
            if (SSL_accept(ssl) == 1) {
                handshake_done_ = true;
                char buffer[4096];
                const int n = SSL_read(ssl, buffer, sizeof buffer);
                if (n > 0) bytes_ += static_cast<std::size_t>(n);
            }
            SSL_free(ssl);
            ::close(client);
        }
    }

    SelfSigned cert_;
    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> handshake_done_{false};
    std::atomic<std::size_t> bytes_{0};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

TEST(FeedbackSender, SelfSignedCertificateFailsWithNothingSent) {
    TlsLoopbackServer server;
    FeedbackRequest request;
    request.message = "private text";
    const FeedbackStatus result = send_feedback(request, "https://localhost:" + std::to_string(server.port()), 5s);
    ASSERT_TRUE(std::holds_alternative<FeedbackFailed>(result));
    const std::string& error = std::get<FeedbackFailed>(result).error;
    EXPECT_EQ(error.rfind("network: ", 0), 0u) << error;
    EXPECT_NE(error.find("certificate"), std::string::npos) << error;
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.bytes_received(), 0u);
}

}  // namespace
}  // namespace kova
