/*
 * Answers web requests from local files according to a table of routes keyed by exact URL. Start
 * only queues a request with its frame and time; Poll later drops, times out, holds back or
 * answers it, and Answer turns the route into a result. The queue holds weak pointers, so the
 * requests must be kept alive elsewhere.
 */
#include "platform/net/ServedTransport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Application.h"
#include "platform/core/Time.h"

namespace engine {

// Replaces an earlier route for the same URL, including one set by Hang.
void ServedTransport::Serve(std::string url, std::string file, long status) {
    _routes[std::move(url)] = Route{std::move(file), status, false};
}

void ServedTransport::Hang(std::string url) { _routes[std::move(url)] = Route{{}, 0, true}; }

void ServedTransport::SetOnline(bool online) {
    _online = online;
    Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable);
}

void ServedTransport::Start(const std::shared_ptr<WebRequest>& request) {
    _pending.push_back({request, request.get(), Time::frameCount(), Time::unscaledTimeAsDouble()});
}

void ServedTransport::Poll() {
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        auto request = it->request.lock();
        // Requests that are gone or already finished leave the queue unanswered.
        if (!request || request->isDone()) {
            it = _pending.erase(it);
            continue;
        }
        // Measured in unscaled time, so pausing or slowing the game does not stretch the timeout.
        // Tested before the hang check, which lets hanging requests end too.
        const bool timedOut =
            Time::unscaledTimeAsDouble() - it->startedAt >= static_cast<double>(request->timeoutSeconds());
        if (timedOut) {
            request->Fail(WebResult::ConnectionError, "Request timeout");
            it = _pending.erase(it);
            continue;
        }
        // A request started in frame 10 is answered in frame 11 at the earliest.
        if (Time::frameCount() <= it->startFrame) {
            ++it;
            continue;
        }
        auto route = _routes.find(request->url());
        // Hanging applies only while online; offline, the request falls through to Answer and
        // fails.
        if (_online && route != _routes.end() && route->second.hang) {
            ++it;
            continue;
        }
        Answer(*request);
        it = _pending.erase(it);
    }
}

void ServedTransport::Answer(WebRequest& request) {
    if (!_online) {
        request.Fail(WebResult::ConnectionError, "Cannot resolve destination host");
        return;
    }
    auto route = _routes.find(request.url());
    if (route == _routes.end()) {
        request.Fail(WebResult::ConnectionError, "Cannot connect to destination host");
        return;
    }
    std::ifstream in(route->second.file, std::ios::binary);
    if (!in) {
        request.Complete(404, {});
        return;
    }
    // A body past the limit is refused before it is read, as the real transport stops reading.
    std::error_code ec;
    // If the size cannot be determined, the file is read anyway and Complete applies the limit.
    if (const auto size = std::filesystem::file_size(route->second.file, ec); !ec && size > request.maxBodyBytes) {
        request.FailTooLarge();
        return;
    }
    std::ostringstream body;
    body << in.rdbuf();
    request.Complete(route->second.status, body.str());
}

void ServedTransport::Abort(const WebRequest& request) {
    std::erase_if(_pending, [&](const Pending& p) { return p.key == &request; });
}

}  // namespace engine
