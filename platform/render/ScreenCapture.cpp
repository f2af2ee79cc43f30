/*
 * Takes the back end's screen picture, enlarges it, and returns it as a texture or writes it as a
 * PNG. CaptureScreenshotAsTexture reads the screen at once; CaptureScreenshot only queues a
 * request, and the picture is read when WriteQueuedScreenshots runs. A written file is announced
 * through captured with its resolved path and enlarged size.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderStep.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture2D.h"

namespace engine {

Event<const std::string&, int, int> ScreenCapture::captured;

namespace {

struct Request {
    std::string path;
    int superSize;
};

std::vector<Request>& Queue() {
    static std::vector<Request> queue;
    return queue;
}

[[maybe_unused]] const bool kQueueReset = StaticState::Register([] { Queue().clear(); });

// Repeats pixels by integer division: with factor 3, output x 0 to 2 reads source x 0, and 3 to 5
// reads source x 1.
PixelBuffer Enlarge(const PixelBuffer& source, int factor) {
    if (factor <= 1) return source;
    PixelBuffer out(source.width * factor, source.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = source.at(x / factor, y / factor);
    return out;
}

// An absolute path, or any path while the data folder is empty, is used as it stands.
std::filesystem::path Resolve(const std::string& path) {
    std::filesystem::path file(path);
    const std::string& data = Application::persistentDataPath();
    if (file.is_relative() && !data.empty()) file = std::filesystem::path(data) / file;
    return file;
}

void Write(const Request& request) {
    const PixelBuffer picture = Enlarge(Rendering::backend().ReadScreen(), request.superSize);
    const std::vector<uint8_t> png = detail::EncodePng(picture, true);
    const std::filesystem::path file = Resolve(request.path);
    std::error_code ec;
    // An error here is not reported on its own; if the folder is missing, the open below fails and
    // the stream test logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        Debug::LogError("ScreenCapture: cannot write " + file.string());
        return;
    }
    ScreenCapture::captured.Invoke(file.string(), picture.width, picture.height);
}

}  // namespace

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    const PixelBuffer picture = Enlarge(Rendering::backend().ReadScreen(), std::max(1, superSize));
    auto texture = std::make_shared<Texture2D>(picture.width, picture.height, TextureFormat::RGBA32, false);
    texture->SetPixels32(picture.pixels);
    texture->Apply();
    return texture;
}

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    detail::EnsureRenderStep();
    Queue().push_back({path, std::max(1, superSize)});
}

void detail::WriteQueuedScreenshots() {
    std::vector<Request> queue;
    // Taking the whole queue first keeps the loop valid if a captured listener asks for another
    // screenshot: that request lands in the emptied queue and waits for the next call.
    queue.swap(Queue());
    for (const Request& request : queue) Write(request);
}

}  // namespace engine
