/*
 * Checks how a camera maps between world, screen and viewport space, how its pixel rectangle
 * follows the screen, its viewport rect or a target texture, and which cameras count as main or
 * enabled. Screen points count pixels from the bottom left, and their z is the distance along the
 * camera's forward. The expected numbers rest on a 540 by 960 screen and, where no position is
 * passed to MakeCamera, on a camera at z = -10. One parameterised suite repeats a round trip over
 * several poses, and the rest use hand-worked values.
 */
#include <cmath>

#include "RenderFixture.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/RenderTexture.h"

using namespace engine;

namespace {

// This one is in pixels, kWorldTolerance in world units. With 10 units over 960 pixels a pixel is
// about 0.0104 units, so the world tolerance amounts to a tenth of a pixel.
constexpr float kPixelTolerance = 1e-2f;
constexpr float kWorldTolerance = 1e-3f;

// The axes are compared separately with non-fatal checks, so a failure names the axis that is off
// and still reports the others.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of " << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of " << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z of " << actual;
}

class CameraConversions : public RenderTest {};

TEST_F(CameraConversions, OrthographicSizeFiveOnPortraitScreen) {
    Camera* camera = MakeCamera(true);
    camera->SetOrthographicSize(5.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    // An orthographic camera does not divide by depth, so even its own position, at depth 0, has a
    // screen point: the middle of the screen.
    ExpectNear(camera->WorldToScreenPoint(camera->transform().position()), {270.0f, 480.0f, 0.0f}, kPixelTolerance);
    // Half the height is 5 units, so y = 5 is the top edge and x = 5 * aspect the right edge.
    ExpectNear(camera->WorldToScreenPoint({0.0f, 5.0f, 0.0f}), {270.0f, 960.0f, 10.0f}, kPixelTolerance);
    // The bottom left corner. A point at z = 3 lies 13 in front of a camera at z = -10.
    ExpectNear(camera->WorldToScreenPoint({-5.0f * 540.0f / 960.0f, -5.0f, 3.0f}), {0.0f, 0.0f, 13.0f}, kPixelTolerance);
    ExpectNear(camera->ScreenToWorldPoint({540.0f, 960.0f, 10.0f}), {2.8125f, 5.0f, 0.0f}, kWorldTolerance);
    // 2.5 units up out of a full height of 10 is a quarter of the view above the middle: 0.5 +
    // 0.25 = 0.75.
    ExpectNear(camera->WorldToViewportPoint({0.0f, 2.5f, 0.0f}), {0.5f, 0.75f, 10.0f}, 1e-5f);
}

TEST_F(CameraConversions, PerspectiveEdgesFollowTheFieldOfView) {
    Camera* camera = MakeCamera(false, Vector3::zero());
    camera->SetFieldOfView(60.0f);
    // The field of view is the full vertical angle, so half of 60 degrees reaches the top edge.
    // tan(30) is about 0.577, which puts that edge 5.77 units up at depth 10.
    const float halfHeightPerUnit = std::tan(30.0f * Mathf::Deg2Rad);
    for (float depth : {1.0f, 10.0f, 250.0f}) {
        SCOPED_TRACE(depth);
        ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, depth}), {270.0f, 480.0f, depth}, kPixelTolerance);
        ExpectNear(camera->WorldToScreenPoint({0.0f, depth * halfHeightPerUnit, depth}), {270.0f, 960.0f, depth},
                   kPixelTolerance);
        // A pixel covers more world the further away it is, so the tolerance grows with depth.
        ExpectNear(camera->ScreenToWorldPoint({540.0f, 0.0f, depth}),
                   {depth * halfHeightPerUnit * camera->aspect(), -depth * halfHeightPerUnit, depth},
                   kWorldTolerance * depth);
    }
}

// The name becomes the suffix of the generated test name, so it must be unique and made of letters
// and digits.
struct Pose {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraRoundTrip : public RenderTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(CameraRoundTrip, ScreenWorldScreenAndRayThroughThePoint) {
    const Pose pose = GetParam();
    Camera* camera = MakeCamera(pose.orthographic, pose.position);
    camera->transform().SetEulerAngles(pose.euler);
    // Two opposite corners, the centre and one off-centre point. Their z is not used for the
    // conversion; the inner loop supplies the depth.
    for (Vector3 screen : {Vector3(0, 0, 0), Vector3(270, 480, 0), Vector3(540, 960, 0), Vector3(37, 811, 0)})
        for (float depth : {0.5f, 4.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << screen << " at " << depth);
            const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
            ExpectNear(camera->WorldToScreenPoint(world), {screen.x, screen.y, depth}, 0.05f);
            // The distance is along the camera's forward, not from its position.
            EXPECT_NEAR(Vector3::Dot(world - camera->transform().position(), camera->transform().forward()), depth,
                        1e-3f * depth + 1e-4f);

            // Projecting the point onto the ray gives the nearest point on it, for a direction of
            // unit length. If that equals the point itself, the ray passes through it.
            const Ray ray = camera->ScreenPointToRay(screen);
            const Vector3 toPoint = world - ray.origin;
            const float along = Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f * depth + 1e-3f);
            // Measured along forward rather than as a plain distance, because a perspective ray
            // towards a corner starts further from the camera than the near distance.
            EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                        camera->nearClipPlane(), 1e-3f) << "rays start on the near plane";
        }
}

// The two turned poses rotate about all three axes at once, so mistakes in the order or sign of a
// rotation that an axis-aligned pose would hide show up here.
INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTrip,
                         ::testing::Values(Pose{"OrthoAtOrigin", true, {0, 0, -10}, {0, 0, 0}},
                                           Pose{"OrthoTurned", true, {3, 7, 1}, {30, 120, 10}},
                                           Pose{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}},
                                           Pose{"PerspectiveLookingDown", false, {0, 12, -6}, {55, 0, 0}},
                                           Pose{"PerspectiveTurned", false, {-4, 2, 9}, {-20, 250, 35}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraConversions, ViewportRectSetsPixelRectAndConversions) {
    Camera* camera = MakeCamera(true);
    // The lower right quarter of the screen: 270 pixels wide from x = 270, and 480 high from the
    // bottom.
    camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(camera->pixelRect(), Rect(270.0f, 0.0f, 270.0f, 480.0f));
    EXPECT_EQ(camera->pixelWidth(), 270);
    EXPECT_EQ(camera->pixelHeight(), 480);
    EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 480.0f);
    // Screen points stay relative to the whole screen, so the middle of the view is at 270 + 135 =
    // 405, not 135.
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero()), {405.0f, 240.0f, 10.0f}, kPixelTolerance);
    // Viewport points are relative to the camera's own rect, so its top left corner gives (0, 1).
    // The depth passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({270.0f, 480.0f, 2.0f}), {0.0f, 1.0f, 2.0f}, 1e-5f);
    ExpectNear(camera->ViewportToScreenPoint({1.0f, 0.5f, 0.0f}), {540.0f, 240.0f, 0.0f}, 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint({540.0f, 480.0f, 10.0f}), {5.0f * 270.0f / 480.0f, 5.0f, 0.0f}, kWorldTolerance);

    // Past the screen the rect is clamped.
    camera->SetRect({-0.25f, 0.0f, 0.5f, 1.0f});
    // The rect spans -0.25 to 0.25 across. Only the part from 0 to 0.25 remains, so the width is
    // 0.25 * 540 = 135.
    EXPECT_EQ(camera->pixelRect(), Rect(0.0f, 0.0f, 135.0f, 960.0f));

    camera->SetPixelRect({54.0f, 96.0f, 108.0f, 192.0f});
    // The normalised rect is derived back from the pixels: 54 / 540 = 0.1 and 108 / 540 = 0.2
    // across, 96 / 960 = 0.1 and 192 / 960 = 0.2 up.
    EXPECT_EQ(camera->rect(), Rect(0.1f, 0.1f, 0.2f, 0.2f));
}

TEST_F(CameraConversions, TargetTextureGivesThePixelSize) {
    Camera* camera = MakeCamera(true);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(128, 64));
    EXPECT_EQ(camera->pixelRect(), Rect(0.0f, 0.0f, 128.0f, 64.0f));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero()), {64.0f, 32.0f, 10.0f}, kPixelTolerance);
}

TEST_F(CameraConversions, ScreenSizeChangesReachTheCamera) {
    Camera* camera = MakeCamera(true);
    // The resolution changes after the camera exists, so a size or projection kept from the old
    // screen would fail the checks below.
    Screen::SetInitialResolution(1080, 1920);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    ExpectNear(camera->WorldToScreenPoint({0.0f, 5.0f, 0.0f}), {540.0f, 1920.0f, 10.0f}, kPixelTolerance);
}

class CameraMain : public RenderTest {};

TEST_F(CameraMain, IsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera(true, Vector3::zero(), "Untagged");
    Camera* disabled = MakeCamera(true);
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera(true);
    inactive->gameObject().SetActive(false);
    Camera* tagged = MakeCamera(true);
    Camera* later = MakeCamera(true);
    EXPECT_EQ(Camera::main(), tagged);

    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), later);
    // The other tagged camera is still enabled here, yet the one created earlier wins again. The
    // order of creation decides, not the order of enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
}

// The cameras are created in the reverse of the expected order, so the list must be sorted by
// ascending depth to pass.
TEST_F(CameraMain, AllCamerasAreTheEnabledOnesInDepthOrder) {
    Camera* back = MakeCamera(true);
    back->SetDepth(5.0f);
    Camera* front = MakeCamera(true);
    front->SetDepth(-1.0f);
    MakeCamera(true)->SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back}));
    EXPECT_EQ(Camera::allCamerasCount(), 2);
}

}  // namespace
