#pragma once
// The system share sheet.
#include <string>
#include <vector>

namespace engine {

class ShareService {
public:
    virtual ~ShareService() = default;
    // url may be empty.
    virtual void Share(const std::string& text, const std::string& url = "") = 0;
};

struct ShareRequest {
    std::string text;
    std::string url;
    bool operator==(const ShareRequest&) const = default;
};

// Records and traces what would have been shared.
class LocalShare : public ShareService {
public:
    void Share(const std::string& text, const std::string& url = "") override;
    std::vector<ShareRequest> shared;
};

}  // namespace engine
