#pragma once
// Web requests that never block a frame: a request is handed to the current transport and polled
// once a frame; routines await it with `co_await request->Send()`.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Waits.h"

namespace engine {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");
    // Form fields are url-encoded into the body.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const std::map<std::string, std::string>& fields);
    static std::string EscapeURL(std::string_view text);

    const std::string& method() const { return _method; }
    const std::string& url() const { return _url; }
    const std::string& body() const { return _body; }
    void SetRequestHeader(std::string name, std::string value) { _headers[std::move(name)] = std::move(value); }
    const std::map<std::string, std::string>& requestHeaders() const { return _headers; }
    // Outside data is bounded: every request ends within its timeout (whole seconds; 0 or less
    // takes the default), and a body past its limit fails the request instead of filling memory.
    static constexpr int kDefaultTimeoutSeconds = 30;
    static constexpr size_t kDefaultMaxBodyBytes = size_t{4} << 20;
    int timeout = kDefaultTimeoutSeconds;
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    int timeoutSeconds() const { return timeout > 0 ? timeout : kDefaultTimeoutSeconds; }

    // Starts the request (once) and returns a wait for its end.
    WaitFor Send();
    bool isDone() const { return _result != WebResult::InProgress; }
    WebResult result() const { return _result; }
    long responseCode() const { return _responseCode; }
    const std::string& error() const { return _error; }
    const std::string& text() const { return _response; }
    std::vector<uint8_t> data() const { return {_response.begin(), _response.end()}; }
    // The body without a copy.
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(_response.data()), _response.size()};
    }
    std::string GetResponseHeader(std::string_view name) const;
    float downloadProgress() const { return isDone() ? 1.0f : 0.0f; }
    void Abort();

    // Transports finish a request through these; a body past maxBodyBytes fails it.
    void Complete(long status, std::string response, std::map<std::string, std::string> headers = {});
    void FailTooLarge();
    void Fail(WebResult result, std::string error);

private:
    WebRequest(std::string method, std::string url) : _method(std::move(method)), _url(std::move(url)) {}

    std::string _method;
    std::string _url;
    std::string _body;
    std::map<std::string, std::string> _headers;
    bool _sent = false;
    WebResult _result = WebResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::string _response;
    std::map<std::string, std::string> _responseHeaders;
};

// Where requests go: the real network (libcurl) or the runner's served files.
class WebTransport {
public:
    virtual ~WebTransport() = default;
    virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;
    virtual void Poll() = 0;
    virtual void Abort(const WebRequest& request) = 0;
};

class Web {
public:
    // The transport in use; by default the real network.
    static void SetTransport(std::unique_ptr<WebTransport> transport);
    static WebTransport& transport();
    // Requests in flight; each is polled once a frame.
    static size_t pendingCount();
};

}  // namespace engine
