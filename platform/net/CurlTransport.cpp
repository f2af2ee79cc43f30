/*
 * Runs web requests as libcurl easy handles attached to one multi handle. Start configures a
 * handle and files its Transfer in _transfers, Poll advances the transfers and collects the
 * finished ones, and Finish frees the handle before reporting to the request. The callbacks run
 * inside Poll and write into the Transfer, which therefore has to outlive its handle. Wherever a
 * handle is released, it leaves the multi handle first, then is cleaned up, and its header list is
 * freed last.
 */
#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <cctype>
#include <string>

namespace engine {

// libcurl keeps raw pointers into this object, so it must stay at one address while the handle
// lives. The request is held weakly, so a transfer does not keep it alive; key is for comparing
// addresses in Abort.
struct CurlTransport::Transfer {
    std::weak_ptr<WebRequest> request;
    const WebRequest* key = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string response;
    size_t maxBody = 0;
    bool tooLarge = false;
    std::map<std::string, std::string> responseHeaders;
};

namespace {

// Stops reading once the body passes its limit (returning less than given aborts the transfer).
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransport::Transfer*>(user);
    // With a limit of 10 and 8 bytes held, a chunk of 4 makes 12 and is refused whole. The flag
    // lets Finish tell this abort from other write errors.
    if (t->response.size() + size * count > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    t->response.append(data, size * count);
    return size * count;
}

// libcurl passes one header line per call, line ending included: "Content-Type: text/html" is
// stored under "Content-Type" as "text/html". A status line without a colon is skipped, and a
// repeated name keeps its last value.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::map<std::string, std::string>*>(user);
    std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.erase(value.begin());
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
        (*headers)[line.substr(0, colon)] = value;
    }
    return size * count;
}

// Global setup runs once during static initialization, ahead of the handles made later.
const bool kCurlInit = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
}();

}  // namespace

CurlTransport::CurlTransport() : _multi(curl_multi_init()) { (void)kCurlInit; }

// Frees the remaining transfers without reporting a result to their requests.
CurlTransport::~CurlTransport() {
    for (auto& [easy, t] : _transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        curl_slist_free_all(t->headers);
    }
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlTransport::Start(const std::shared_ptr<WebRequest>& request) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->Fail(WebResult::ConnectionError, "Cannot start the request");
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->key = request.get();
    t->body = request->body();
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    // Redirects stay on http(s); nothing else (file:, ftp:) is ever fetched.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // Keeps libcurl from using signals for timeouts, which would disturb a multithreaded process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    t->maxBody = request->maxBodyBytes;
    // Refuses a body whose announced size is over the limit; OnBody covers sizes that only show
    // while reading.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t->responseHeaders);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request->timeoutSeconds()));
    if (request->method() == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy POSTFIELDS, hence the copy of the body in the Transfer. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->body.size()));
    }
    for (const auto& [k, v] : request->requestHeaders()) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    if (t->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl stay
    // valid.
    _transfers[easy] = std::move(t);
}

void CurlTransport::Poll() {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(_multi), &running);
    int queued = 0;
    // The message is invalid once its handle is removed, so Finish receives the handle and result
    // as copies.
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(_multi), &queued))
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, msg->data.result);
}

// The status must be read before the cleanup destroys the handle. tooLarge is tested before the
// code, because an abort from OnBody arrives as a plain write error. HTTP errors such as 404 still
// count as CURLE_OK here, and Complete sorts them out.
void CurlTransport::Finish(void* easyHandle, int code) {
    CURL* easy = static_cast<CURL*>(easyHandle);
    auto it = _transfers.find(easy);
    if (it == _transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    _transfers.erase(it);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(t->headers);
    auto request = t->request.lock();
    if (!request) return;
    if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        request->FailTooLarge();
    } else if (code != CURLE_OK) {
        request->Fail(WebResult::ConnectionError, curl_easy_strerror(static_cast<CURLcode>(code)));
    } else {
        request->Complete(status, std::move(t->response), std::move(t->responseHeaders));
    }
}

void CurlTransport::Abort(const WebRequest& request) {
    for (auto it = _transfers.begin(); it != _transfers.end(); ++it) {
        if (it->second->key != &request) continue;
        CURL* easy = static_cast<CURL*>(it->first);
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(it->second->headers);
        _transfers.erase(it);
        // Erasing invalidated the iterator, so the loop must end here.
        return;
    }
}

}  // namespace engine
