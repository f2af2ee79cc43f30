// Pictures from outside: JPEG and PNG decode the right way up, and a picture past the bound is refused
// from its header, with a log line, before any pixel memory is taken.
#include <gmock/gmock.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture2D.h"

using namespace engine;

namespace {

uint32_t Crc(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A PNG of a signature and one IHDR announcing the size, with a valid checksum and no pixels.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Put32(png, 13);
    const size_t type = png.size();
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    Put32(png, width);
    Put32(png, height);
    png.insert(png.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Put32(png, Crc(png.data() + type, png.size() - type));
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    return png;
}

// A small JPEG: the top half red, the bottom half blue.
std::vector<uint8_t> Jpeg(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
            p[0] = y < height / 2 ? 255 : 0;
            p[2] = y < height / 2 ? 0 : 255;
        }
    tjhandle tj = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(tj, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, TJSAMP_444, 95, 0);
    std::vector<uint8_t> jpeg(out, out + size);
    tjFree(out);
    tjDestroy(tj);
    return jpeg;
}

class Warnings {
public:
    Warnings() {
        _token = Debug::AddSink([this](LogLevel level, std::string_view text, bool) {
            if (level >= LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~Warnings() { Debug::RemoveSink(_token); }
    std::vector<std::string> lines;

private:
    int _token;
};

TEST(ImageCodec, AJpegDecodesTheRightWayUpAsRgb) {
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(Jpeg(16, 16)));
    EXPECT_EQ(texture.width(), 16);
    EXPECT_EQ(texture.format(), TextureFormat::RGB24);
    const Color32 top = Color32(texture.GetPixel(8, 14));  // origin bottom left
    const Color32 bottom = Color32(texture.GetPixel(8, 1));
    EXPECT_GT(top.r, 240);
    EXPECT_LT(top.b, 15);
    EXPECT_GT(bottom.b, 240);
    EXPECT_EQ(bottom.a, 255);
}

TEST(ImageCodec, PicturesPastTheBoundAreRefusedFromTheirHeaderWithALogLine) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    std::vector<uint8_t> tallJpeg = Jpeg(16, 16);
    // The frame header's height, in the SOF0 segment.
    for (size_t i = 2; i + 9 < tallJpeg.size(); ++i)
        if (tallJpeg[i] == 0xFF && tallJpeg[i + 1] == 0xC0) {
            tallJpeg[i + 5] = 12000 >> 8;
            tallJpeg[i + 6] = 12000 & 0xFF;
            break;
        }
    std::vector<uint8_t> cut = PngHeader(4, 4);
    cut.resize(33);  // the signature and the header chunk only
    const Case cases[] = {
        {"a 12000-pixel PNG", PngHeader(12000, 12000), "12000x12000 pixels is past the bound of 2048 a side"},
        {"a PNG of 2^31 a side", PngHeader(0x7FFFFFFF, 0x7FFFFFFF), "past the bound"},
        {"a wide PNG", PngHeader(2049, 1), "2049x1 pixels is past the bound"},
        {"a 12000-pixel JPEG", tallJpeg, "16x12000 pixels is past the bound"},
        {"a PNG cut after its header", cut, "PNG:"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "neither PNG nor JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Warnings warnings;
        Texture2D texture(3, 3);
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        EXPECT_EQ(texture.width(), 3);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_THAT(warnings.lines[0], ::testing::HasSubstr(c.logged));
    }
    // Callers may bound tighter, never looser than they need.
    detail::ImageLimits small;
    small.maxSide = 8;
    EXPECT_FALSE(detail::DecodeImage(Jpeg(16, 16), small));
    EXPECT_TRUE(detail::DecodeImage(Jpeg(16, 16)));
}

TEST(ImageCodec, PngKeepsItsAlphaAndRgbPngsReadOpaque) {
    PixelBuffer buffer(2, 2, Color32(1, 2, 3, 4));
    for (const bool alpha : {true, false}) {
        const auto png = detail::EncodePng(buffer, alpha);
        const auto image = detail::DecodeImage(png);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->hasAlpha, alpha);
        EXPECT_EQ(image->buffer.at(1, 1), Color32(1, 2, 3, alpha ? 4 : 255));
    }
}

}  // namespace
