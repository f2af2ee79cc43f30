/*
 * Carries a request from creation to its single final result. Send puts it in a shared pending
 * list and hands it to the current transport; a system in the input phase polls that transport and
 * then sweeps out finished requests. Transports report through Complete, Fail or FailTooLarge, and
 * the first result wins. The pending list owns its requests, which keeps them alive while the
 * transports hold only weak pointers.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticState.h"
#include "platform/core/Trace.h"
#include "platform/net/CurlTransport.h"

namespace engine {

namespace {

struct WebState {
    std::unique_ptr<WebTransport> transport;
    std::vector<std::shared_ptr<WebRequest>> pending;
    bool polling = false;
};

// A function-local static is built on first use, whatever the order of static initialization.
WebState& S() {
    static WebState state;
    return state;
}

void EnsurePolling() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(Phase::Input, [] {
        auto& s = S();
        // With nothing pending the transport is left alone, so an idle game does not create the
        // default one.
        if (s.pending.empty()) return;
        Web::transport().Poll();
        std::erase_if(s.pending, [](const auto& r) { return r->isDone(); });
    }, 50);
}

const bool kWebReset = StaticState::Register([] {
    auto& s = S();
    // Abort takes a reference, so the transport must drop each request before the list releases
    // it.
    for (auto& r : s.pending) Web::transport().Abort(*r);
    s.pending.clear();
});

void TraceDone(const WebRequest& r) {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json f{{"method", r.method()}, {"url", r.url()}, {"status", r.responseCode()}};
    if (!r.error().empty()) f["error"] = r.error();
    Trace::Emit("web", f);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    r->_body = std::move(body);
    r->SetRequestHeader("Content-Type", std::move(contentType));
    return r;
}

// Fields follow the map's key order: {a: "1 2", b: "x&y"} becomes "a=1%202&b=x%26y".
std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [k, v] : fields) {
        if (!body.empty()) body += '&';
        body += EscapeURL(k) + "=" + EscapeURL(v);
    }
    return Post(std::move(url), std::move(body));
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep isalnum defined and the shift within 0 to 15. UTF-8 is escaped byte by
    // byte, so "é" gives "%C3%A9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Calling again does not resend; it returns another wait on the same request. Requires ownership
// by a shared_ptr, which the factories provide.
WaitFor WebRequest::Send() {
    if (!_sent) {
        _sent = true;
        EnsurePolling();
        auto self = shared_from_this();
        S().pending.push_back(self);
        Web::transport().Start(self);
    }
    auto self = shared_from_this();
    // The captured pointer keeps the request alive for as long as the wait exists.
    return WaitFor([self] { return self->isDone(); });
}

// Header names ignore case, so the map is scanned instead of searched by key. An absent header and
// an empty one both return an empty string.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [k, v] : _responseHeaders)
        if (std::equal(k.begin(), k.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
            return v;
    return {};
}

void WebRequest::Abort() {
    if (isDone()) return;
    // Must precede Fail, so the transport lets go before the request counts as done. The next
    // sweep removes it from the pending list.
    Web::transport().Abort(*this);
    Fail(WebResult::ConnectionError, "Request aborted");
}

void WebRequest::Complete(long status, std::string response, std::map<std::string, std::string> headers) {
    if (isDone()) return;
    // A body of exactly maxBodyBytes is still accepted.
    if (response.size() > maxBodyBytes) {
        FailTooLarge();
        return;
    }
    _responseCode = status;
    _response = std::move(response);
    _responseHeaders = std::move(headers);
    // A 404 ends as ProtocolError with "HTTP/1.1 404", yet its body and headers stay readable.
    if (status >= 400) {
        _result = WebResult::ProtocolError;
        _error = "HTTP/1.1 " + std::to_string(status);
    } else {
        _result = WebResult::Success;
    }
    TraceDone(*this);
}

void WebRequest::FailTooLarge() {
    Fail(WebResult::DataProcessingError, "The response body is larger than " + std::to_string(maxBodyBytes) + " bytes");
}

void WebRequest::Fail(WebResult result, std::string error) {
    if (isDone()) return;
    _result = result;
    _error = std::move(error);
    TraceDone(*this);
}

// Pending requests fail before the old transport is destroyed. Passing null makes the next
// transport() call create the libcurl one.
void Web::SetTransport(std::unique_ptr<WebTransport> transport) {
    auto& s = S();
    for (auto& r : s.pending) r->Fail(WebResult::ConnectionError, "Request aborted");
    s.pending.clear();
    s.transport = std::move(transport);
}

WebTransport& Web::transport() {
    auto& s = S();
    if (!s.transport) s.transport = std::make_unique<CurlTransport>();
    return *s.transport;
}

// Finished requests still count until the next sweep.
size_t Web::pendingCount() { return S().pending.size(); }

}  // namespace engine
