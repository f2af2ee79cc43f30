#pragma once
// The real network on libcurl's multi interface: transfers progress only when polled, once a frame.
#include <memory>
#include <unordered_map>

#include "platform/net/WebRequest.h"

namespace engine {

class CurlTransport : public WebTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    void Start(const std::shared_ptr<WebRequest>& request) override;
    void Poll() override;
    void Abort(const WebRequest& request) override;

    struct Transfer;  // one request on its way

private:
    void Finish(void* easy, int code);
    void* _multi = nullptr;
    std::unordered_map<void*, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
