#pragma once
// The runner's network: URLs answer from local files as served, everything else fails as a network
// error would; offline, every request fails. Responses complete on the frame after the request.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

namespace engine {

class ServedTransport : public WebTransport {
public:
    // Serves the file's bytes with the status; a missing file is reported when a request reads it.
    void Serve(std::string url, std::string file, long status = 200);
    // Requests to url never complete (until they time out or are aborted).
    void Hang(std::string url);
    void SetOnline(bool online);
    bool online() const { return _online; }

    void Start(const std::shared_ptr<WebRequest>& request) override;
    void Poll() override;
    void Abort(const WebRequest& request) override;

private:
    struct Route {
        std::string file;
        long status = 200;
        bool hang = false;
    };
    struct Pending {
        std::weak_ptr<WebRequest> request;
        const WebRequest* key;
        int startFrame;  // answered in a later frame
        double startedAt;
    };
    void Answer(WebRequest& request);

    std::map<std::string, Route> _routes;
    std::vector<Pending> _pending;
    bool _online = true;
};

}  // namespace engine
