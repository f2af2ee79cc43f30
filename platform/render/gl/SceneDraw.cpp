// One camera's pass: clear, then its renderers, opaque first and transparent after them back to
// front (sorting layer and order first, as 2D scenes need), then 3D text.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/Device.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextMesh.h"

namespace engine::gl {

namespace {

using Device = GlRenderBackend::Device;

// Queues above this blend, as the shaders' own tags would say.
constexpr int kTransparentFrom = 2500;
// Scenes with no directional light get the stock scene light, so meshes are never black.
constexpr Vector3 kStockLightEuler{50.0f, -30.0f, 0.0f};
// 3D text: world units per pixel of font size at character size 1, and the size a font of size 0 has.
constexpr float kTextMeshUnitsPerPixel = 0.1f;
constexpr int kTextMeshDefaultSize = 13;

// A plain substring test that minds case, so a tag matches wherever it stands in a shader's name.
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Lighting is decided from the shader's name alone: "Sprites/Default" is unlit, and a name holding
// none of these parts counts as lit. The material must have a shader, as its name is read without
// a check.
bool IsLit(const Material& m) {
    const std::string& shader = m.shader()->name();
    return !(Contains(shader, "Unlit") || Contains(shader, "Sprites/") || Contains(shader, "UI/") ||
             Contains(shader, "Particles/") || Contains(shader, "Skybox") || Contains(shader, "GUI/"));
}

bool IsAdditive(const Material* m) { return m && Contains(m->shader()->name(), "Additive"); }

// One draw to be sorted. Collect makes one for each drawable submesh of a mesh, and one for any
// other renderer. The pointers are borrowed from the frame and the materials, so items must not
// outlive the camera's pass.
struct Item {
    Renderer* renderer;
    int submesh;
    // May be null; the draw methods then use a white tint and a fallback texture.
    const Material* material;
    int queue;
    int layer;
    int order;
    float depth;  // along the view, larger is farther
    // Order of collection, the last tie-break between transparent items.
    size_t sequence;
};

// White leaves a product unchanged, so callers can multiply by this without testing for a
// material.
Color MaterialColor(const Material* m) { return m ? m->color() : Color::white(); }

// State shared by one camera's draw methods. DrawCamera fills it as an aggregate, so the order of
// the fields must match its initialiser; view starts empty there and is set before anything is
// drawn.
struct Pass {
    Device& d;
    Camera& camera;
    View view;
    Matrix4x4 worldToCamera;
    Vector3 cameraPosition;
    Vector3 cameraForward;
    Vector3 cameraRight;
    Vector3 cameraUp;

    // Camera space looks down negative z, so the sign is turned: a point 10 units ahead has z =
    // -10 and depth 10. Points behind the camera come out negative.
    float Depth(Vector3 world) const { return -worldToCamera.MultiplyPoint3x4(world).z; }

    // Gives 0 both for no material and for a texture without a picture. Each caller picks its own
    // fallback: white for meshes and ribbons, the soft dot for particles.
    GLuint TextureOf(const Material* m) {
        if (!m) return 0;
        return d.cache.Texture(m->mainTexture());
    }

    // Sets the uniforms of the lit program that hold for the whole pass. They stay in the program
    // object, so DrawMesh sets only what differs per mesh, and this must run before the first
    // DrawMesh.
    void SetLights(const RenderFrame& frame) {
        Vector3 direction = Quaternion::Euler(kStockLightEuler) * Vector3::forward();
        Color color = Color::white();
        float intensity = 1.0f;
        // The first enabled directional light in frame order wins and the rest are ignored. If
        // none is found, the stock direction, white and intensity 1 remain.
        for (const Light* light : frame.lights)
            if (light->type() == LightType::Directional && light->enabled()) {
                direction = light->transform().forward();
                color = light->color();
                intensity = light->intensity();
                break;
            }
        const Color ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
        const auto& p = d.lit;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, view.viewProj.m);
        glUniformMatrix4fv(p.view, 1, GL_FALSE, worldToCamera.m);
        glUniform3f(p.lightDir, direction.x, direction.y, direction.z);
        glUniform3f(p.lightColor, color.r * intensity, color.g * intensity, color.b * intensity);
        glUniform3f(p.ambient, ambient.r, ambient.g, ambient.b);
        // Texture unit 0, the one DrawMesh makes active before it binds.
        glUniform1i(p.texture, 0);
        // 0 tells the shader that fog is off; otherwise it gets the enum's own number, so the
        // shader's cases must agree with that enum.
        int fog = 0;
        if (RenderSettings::fog()) fog = static_cast<int>(RenderSettings::fogMode());
        glUniform1i(p.fogMode, fog);
        const Color fc = RenderSettings::fogColor();
        glUniform4f(p.fogColor, fc.r, fc.g, fc.b, fc.a);
        glUniform3f(p.fogParams, RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                    RenderSettings::fogEndDistance());
    }

    // Turns the frame's renderers into sorted items, leaving out those on layers the camera does
    // not see and meshes without a filter or mesh. DrawMesh relies on that last check.
    void Collect(const RenderFrame& frame, std::vector<Item>& items) {
        const uint32_t mask = camera.cullingMask();
        size_t sequence = 0;
        for (Renderer* r : frame.renderers) {
            // The mask has one bit per layer; & 31 keeps the shift within the 32 bits. Layer 5
            // tests bit 32.
            if (!(mask & (1u << (r->gameObject().layer() & 31)))) continue;
            const int layer = SortingLayer::GetLayerValueFromID(r->sortingLayerID());
            // One depth for the whole renderer, taken at the centre of its bounds, so all
            // submeshes of a mesh share it and large overlapping objects sort by their centres.
            const float depth = Depth(r->bounds().center);
            const auto& materials = r->sharedMaterials();
            if (dynamic_cast<MeshRenderer*>(r)) {
                const MeshFilter* filter = r->gameObject().GetComponent<MeshFilter>();
                if (!filter || !filter->sharedMesh()) continue;
                const int submeshes = filter->sharedMesh()->subMeshCount();
                for (int s = 0; s < submeshes; ++s) {
                    // A submesh without its own material is not drawn; with none at all, the stock one.
                    const Material* m = materials.empty()                      ? Material::defaultMaterial().get()
                                        : s < static_cast<int>(materials.size()) ? materials[static_cast<size_t>(s)].get()
                                                                                  : nullptr;
                    // With two materials and three submeshes, submesh 2 gets null here and is
                    // skipped. With an empty list the item is kept even if the default material is
                    // null.
                    if (!m && !materials.empty()) continue;
                    items.push_back({r, s, m, m ? m->renderQueue() : Shader::kGeometryQueue, layer, r->sortingOrder(),
                                     depth, sequence++});
                }
                continue;
            }
            // Renderers other than meshes use only their first material. Without one they still
            // draw, in the transparent queue.
            const Material* m = materials.empty() ? nullptr : materials.front().get();
            items.push_back({r, 0, m, m ? m->renderQueue() : Shader::kTransparentQueue, layer, r->sortingOrder(), depth,
                             sequence++});
        }
        // The queue decides first, so past that test both items have the same queue and are both
        // opaque or both transparent. Layer, order and far-to-near depth matter only for
        // transparent items; opaque ties keep their collected order because the sort is stable.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            const bool ta = a.queue >= kTransparentFrom, tb = b.queue >= kTransparentFrom;
            if (a.queue != b.queue) return a.queue < b.queue;
            if (!ta || !tb) return a.depth < b.depth;  // opaque: near first, so depth rejects the rest
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        });
    }

    // Draws one submesh at once through the lit program, while the other kinds of renderer queue
    // quads in the batch.
    void DrawMesh(const Item& item) {
        const MeshFilter* filter = item.renderer->gameObject().GetComponent<MeshFilter>();
        const GpuMesh* mesh = d.cache.Mesh(filter->sharedMesh());
        // The item's index was counted on the mesh asset, while the ranges come from its GPU copy,
        // so it is checked again before use.
        if (!mesh || item.submesh >= static_cast<int>(mesh->submeshes.size())) return;
        const auto range = mesh->submeshes[static_cast<size_t>(item.submesh)];
        if (range.count == 0) return;
        // Quads queued earlier must reach the surface before this direct draw, or the sorted order
        // would be lost.
        d.batch.Flush();
        const Material* m = item.material;
        const Matrix4x4 model = item.renderer->transform().localToWorldMatrix();
        // The inverse transpose keeps normals at right angles to the surface under uneven scale:
        // with a scale of (2, 1, 1) a normal's x is halved, not doubled.
        const Matrix4x4 normal = model.inverse().transpose();
        // The upper left 3x3 part, column by column. Indices 3, 7 and 11 are the fourth row and
        // are left out.
        const float normal3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                                  normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
        const auto& p = d.lit;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, model.m);
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal3);
        const Color color = MaterialColor(m);
        glUniform4f(p.color, color.r, color.g, color.b, color.a);
        const Vector2 scale = m ? m->mainTextureScale() : Vector2::one();
        const Vector2 offset = m ? m->mainTextureOffset() : Vector2::zero();
        // Scale goes in xy and offset in zw; without a material it is (1, 1, 0, 0), which leaves
        // the coordinates as they are.
        glUniform4f(p.uvTransform, scale.x, scale.y, offset.x, offset.y);
        // A mesh without a material is drawn unlit.
        glUniform1i(p.lit, m && IsLit(*m) ? 1 : 0);
        glUniform1i(p.vertexColor, mesh->hasColors ? 1 : 0);
        const GLuint texture = TextureOf(m);
        glActiveTexture(GL_TEXTURE0);
        // White stands in for a missing picture, so the material's colour shows plainly.
        glBindTexture(GL_TEXTURE_2D, texture ? texture : d.cache.white());
        // Front faces wind clockwise; a mirrored transform turns them around.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(model.determinant() < 0.0f ? GL_CCW : GL_CW);
        glBindVertexArray(mesh->vao);
        // The last argument is a byte offset into the index buffer bound in the vertex array: a
        // range starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * sizeof(uint32_t)));
        // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
        glBindVertexArray(0);
        // Culling is on only around a mesh draw; batched quads may face either way, for instance
        // under a mirrored transform.
        glDisable(GL_CULL_FACE);
        ++d.meshDraws;
        d.meshTriangles += range.count / 3;
    }

    // Queues one quad in world space, or hands the same corners to StandIn when there is no
    // picture to show.
    void DrawSprite(SpriteRenderer& sr, const Material* m) {
        const Sprite* sprite = sr.sprite().get();
        if (!sprite) return;
        // The local quad around the pivot, sized for sliced and tiled drawing; flipping mirrors it
        // about the pivot and turns the picture, never the name of a stand-in.
        const Vector2 size = sr.size(), pivot = sprite->normalizedPivot();
        // Pivot 0.25 and width 4 give x from -1 to 3. Flipping swaps and negates the ends to -3
        // and 1, so x0 stays the left edge and the mirroring of the picture is left to the texture
        // coordinates below.
        float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
        if (sr.flipX()) {
            std::swap(x0, x1);
            x0 = -x0;
            x1 = -x1;
        }
        if (sr.flipY()) {
            std::swap(y0, y1);
            y0 = -y0;
            y1 = -y1;
        }
        const Matrix4x4 model = sr.transform().localToWorldMatrix();
        // Bottom left, top left, top right, bottom right: the order used for quads throughout this
        // pass. The texture coordinates below must follow it.
        const Vector3 corners[4] = {model.MultiplyPoint3x4({x0, y0, 0}), model.MultiplyPoint3x4({x0, y1, 0}),
                                    model.MultiplyPoint3x4({x1, y1, 0}), model.MultiplyPoint3x4({x1, y0, 0})};
        const Color color = sr.color() * MaterialColor(m);
        const Texture2D* texture = sprite->texture().get();
        if (!texture || !GpuCache::HasPicture(*texture)) {
            d.StandIn(view, corners, color);
            return;
        }
        const GLuint id = d.cache.Texture(sprite->texture());
        const Rect r = sprite->textureRect();
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Texels to the 0 to 1 range: a rect from x = 64 to 128 in a texture 256 wide gives u from
        // 0.25 to 0.5.
        float u0 = r.xMin() / tw, u1 = r.xMax() / tw, v0 = r.yMin() / th, v1 = r.yMax() / th;
        if (sr.flipX()) std::swap(u0, u1);
        if (sr.flipY()) std::swap(v0, v1);
        const Color32 c(color);
        d.batch.SetTexture(id);
        d.batch.Quad(MakeVertex(corners[0], {u0, v0}, c), MakeVertex(corners[1], {u0, v1}, c),
                     MakeVertex(corners[2], {u1, v1}, c), MakeVertex(corners[3], {u1, v0}, c));
    }

    // A ribbon through the points, turned to face the camera (or the object's z).
    void Ribbon(const std::vector<Vector3>& points, bool loop, float startWidth, float endWidth, Color startColor,
                Color endColor, const Vector3* facing, const Material* m) {
        // Points must be in world space. Each becomes a left and right edge, and neighbouring
        // edges are joined by quads; fewer than two points make no segment.
        const size_t n = points.size();
        if (n < 2) return;
        std::vector<float> along(n, 0.0f);
        for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
        // A loop's length includes the closing segment from the last point back to the first.
        const float total = along.back() + (loop ? Vector3::Distance(points.back(), points.front()) : 0.0f);
        const Color tint = MaterialColor(m);
        // The direction at a point runs from its previous to its next neighbour, so a bend shares
        // one edge between both segments and leaves no gap. The ends of an open line use the point
        // itself in place of the missing neighbour.
        auto sideAt = [&](size_t i) {
            const Vector3 prev = i > 0 ? points[i - 1] : (loop ? points.back() : points[i]);
            const Vector3 next = i + 1 < n ? points[i + 1] : (loop ? points.front() : points[i]);
            Vector3 dir = (next - prev).normalized();
            // A given facing wins. Otherwise an orthographic camera has one view direction for all
            // points, while a perspective one needs the ray to each point.
            const Vector3 toward = facing ? *facing
                                          : (camera.orthographic() ? cameraForward : (points[i] - cameraPosition).normalized());
            Vector3 side = Vector3::Cross(dir, toward);
            // The cross product vanishes when the line runs straight along the view or its
            // neighbours coincide; the camera's up then gives a usable side instead of a zero
            // vector.
            if (side.sqrMagnitude() < 1e-12f) side = cameraUp;
            return side.normalized();
        };
        struct Edge {
            Vector3 left, right;
            Color32 color;
        };
        std::vector<Edge> edges;
        // A loop repeats its first point as an extra edge to close the ribbon. Four corners of a
        // unit square give five edges with t = 0, 0.25, 0.5, 0.75 and 1.
        const size_t count = loop ? n + 1 : n;
        for (size_t k = 0; k < count; ++k) {
            const size_t i = k % n;
            // The repeated point has along = 0, so it is set to 1 by hand to end with the end
            // width and colour. If all points coincide, total is 0 and t stays 0, which avoids
            // dividing by zero.
            const float t = total > 0.0f ? (k == n ? 1.0f : along[i] / total) : 0.0f;
            // Half the width goes to each side: from 0.2 to 0.4 at t = 0.5 the width is 0.3, so
            // half is 0.15.
            const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
            const Vector3 side = sideAt(i) * half;
            edges.push_back({points[i] - side, points[i] + side, Color32(Color::Lerp(startColor, endColor, t) * tint)});
        }
        d.batch.SetTexture(TextureOrWhite(m));
        // Each segment shows the full texture once, with u along the line and v across it.
        for (size_t k = 0; k + 1 < edges.size(); ++k) {
            const Edge &a = edges[k], &b = edges[k + 1];
            d.batch.Quad(MakeVertex(a.left, {0, 0}, a.color), MakeVertex(a.right, {0, 1}, a.color),
                         MakeVertex(b.right, {1, 1}, b.color), MakeVertex(b.left, {1, 0}, b.color));
        }
    }

    GLuint TextureOrWhite(const Material* m) {
        const GLuint t = TextureOf(m);
        return t ? t : d.cache.white();
    }

    // Ribbon takes world points, so local ones are moved there first. Only the points are
    // transformed: the widths depend on the multiplier, not on the object's scale.
    void DrawLine(LineRenderer& line, const Material* m) {
        std::vector<Vector3> points = line.GetPositions();
        if (!line.useWorldSpace()) {
            const Matrix4x4 model = line.transform().localToWorldMatrix();
            for (Vector3& p : points) p = model.MultiplyPoint3x4(p);
        }
        const Vector3 z = line.transform().forward();
        const float k = line.widthMultiplier();
        Ribbon(points, line.loop(), line.startWidth() * k, line.endWidth() * k, line.startColor(), line.endColor(),
               line.alignment() == LineAlignment::TransformZ ? &z : nullptr, m);
    }

    // The points are used as they come, with no model matrix, and the ribbon is open and always
    // faces the camera.
    void DrawTrail(TrailRenderer& trail, const Material* m) {
        // The newest point is the trail's start.
        std::vector<Vector3> points = trail.GetPositions();
        std::reverse(points.begin(), points.end());
        const float k = trail.widthMultiplier();
        Ribbon(points, false, trail.startWidth() * k, trail.endWidth() * k, trail.startColor(), trail.endColor(), nullptr,
               m);
    }

    // Queues one camera-facing quad per particle. Only a system in local space has its positions
    // run through the transform; size and rotation do not follow the object in either case.
    void DrawParticles(ParticleSystem& ps, const Material* m) {
        const bool local = ps.main().simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4 model = ps.transform().localToWorldMatrix();
        const GLuint texture = TextureOf(m);
        d.batch.SetTexture(texture ? texture : d.cache.dot());
        const Color tint = MaterialColor(m);
        for (const ParticleSystem::Particle& p : ps.particles()) {
            const Vector3 centre = local ? model.MultiplyPoint3x4(p.position) : p.position;
            const float half = 0.5f * p.startSize;
            // The rotation is in radians. At a quarter turn c = 0 and s = 1, so the quad's up
            // becomes the camera's right and its right becomes the camera's down.
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            // Billboards: rotation turns them about the view axis, clockwise as on screen.
            const Vector3 right = (cameraRight * c - cameraUp * s) * half, up = (cameraRight * s + cameraUp * c) * half;
            const Color32 k(p.startColor * tint);
            d.batch.Quad(MakeVertex(centre - right - up, {0, 0}, k), MakeVertex(centre - right + up, {0, 1}, k),
                         MakeVertex(centre + right + up, {1, 1}, k), MakeVertex(centre + right - up, {1, 0}, k));
        }
    }

    // Text meshes are not among the sorted items: they are looked up here and drawn after them, in
    // the order the lookup returns. Each one is laid out in font units, then placed in the world
    // through a TextBox.
    void DrawTextMeshes() {
        const uint32_t mask = camera.cullingMask();
        for (TextMesh* tm : FindObjectsOfType<TextMesh>()) {
            if (tm->text().empty() || !(mask & (1u << (tm->gameObject().layer() & 31)))) continue;
            const int size = tm->fontSize() > 0 ? tm->fontSize() : kTextMeshDefaultSize;
            std::vector<TextLayoutLine> lines;
            float width = 0.0f, height = 0.0f;
            size_t start = 0;
            const std::string& text = tm->text();
            // The <= lets a trailing newline yield an empty last line: "a\\n" makes two lines. At
            // the last line min turns npos into the text's size, and start = end + 1 then ends the
            // loop.
            while (start <= text.size()) {
                const size_t end = std::min(text.find('\n', start), text.size());
                const std::string raw = text.substr(start, end - start);
                TextLayoutLine line;
                const auto runs = tm->richText() ? RichText::Parse(raw, size)
                                                 : std::vector<TextRun>{{raw, size, false, false, std::nullopt}};
                // Starts at the mesh's own size, so an empty line still has height and a line of
                // small runs does not shrink below it.
                int biggest = size;
                for (const TextRun& run : runs) {
                    // A run's own bold or italic replaces the mesh's style rather than adding to
                    // it. The same style must be used for measuring and for drawing, or the widths
                    // would not match.
                    FontStyle style = tm->fontStyle();
                    if (run.bold && run.italic) style = FontStyle::BoldAndItalic;
                    else if (run.bold) style = FontStyle::Bold;
                    else if (run.italic) style = FontStyle::Italic;
                    line.runs.push_back({run.text, run.size, style, run.color});
                    line.width += FontLibrary::MeasureWidth(tm->font(), style, run.size, run.text);
                    biggest = std::max(biggest, run.size);
                }
                line.height = FontLibrary::LineHeight(tm->font(), tm->fontStyle(), biggest) * tm->lineSpacing();
                width = std::max(width, line.width);
                height += line.height;
                lines.push_back(std::move(line));
                start = end + 1;
            }
            const Matrix4x4 model = tm->transform().localToWorldMatrix();
            const float unit = tm->characterSize() * kTextMeshUnitsPerPixel;
            // The anchor counts row by row from the upper left: 4 gives column 1 and row 1, the
            // centre.
            const int column = static_cast<int>(tm->anchor()) % 3, row = static_cast<int>(tm->anchor()) / 3;
            // The offsets place the box's lower left corner relative to the object. Anchor 0 gives
            // (0, -height), so the text hangs down to the right; anchor 8 gives (-width, 0), so it
            // sits up and to the left.
            const float ox = -width * 0.5f * static_cast<float>(column);
            const float oy = -height * (1.0f - 0.5f * static_cast<float>(row));
            TextBox box;
            box.origin = model.MultiplyPoint3x4(Vector3(ox * unit, oy * unit, -tm->offsetZ()));
            // Right and up are world steps for one layout unit; as directions they take the
            // transform's rotation and scale but not its position.
            box.right = model.MultiplyVector({unit, 0, 0});
            box.up = model.MultiplyVector({0, unit, 0});
            box.width = width;
            box.height = height;
            // Screen pixels covered by one layout unit, measured at the box's origin. TextDraw
            // picks the glyph size from it, so text is rasterised at about the size it is seen.
            const float pixels = Vector3::Distance(view.ToPixels(box.origin), view.ToPixels(box.origin + box.right));
            box.pixelScale = pixels;
            if (pixels <= 0.0f) continue;
            TextStyle style;
            style.font = tm->font();
            style.style = tm->fontStyle();
            // TextDraw splits this number into column (n % 3) and row (n / 3), so 0, 1 and 2 mean
            // left, centre and right in the top row. The row has no effect here, as the box is
            // exactly as tall as its lines.
            style.alignment = static_cast<TextAnchor>(static_cast<int>(tm->alignment()));
            style.color = tm->color();
            style.truncate = false;
            d.text.Draw(d.batch, lines, style, box);
        }
    }

};

}  // namespace

// Sets up the surface, clears it, draws the sorted items and then the text, and flushes before it
// returns so that nothing queued leaks into the next target.
void DrawCamera(Device& d, Camera& camera, const RenderFrame& frame, Surface& surface) {
    Pass pass{d, camera, {}, camera.worldToCameraMatrix(), camera.transform().position(), camera.transform().forward(),
              camera.transform().right(), camera.transform().up()};
    pass.view.viewport = Viewport(camera, surface.width, surface.height);
    pass.view.viewProj = camera.projectionMatrix() * pass.worldToCamera;
    const PixelRect& vp = pass.view.viewport;
    // An empty viewport leaves before any GL state or the surface is touched.
    if (vp.width <= 0 || vp.height <= 0) return;

    // Quads still queued belong to the previous target, so they go out before the framebuffer
    // changes.
    d.batch.Flush();
    d.Scissor(nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.fbo);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // glClear ignores the viewport but obeys the scissor, so without this a camera covering part
    // of the surface would wipe all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    GLbitfield clear = 0;
    switch (camera.clearFlags()) {
        // Both modes clear to the background colour; no sky is drawn in this pass.
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor();
            // The screen is an opaque window; a texture keeps the alpha.
            if (!camera.targetTexture()) c.a = 1.0f;
            glClearColor(c.r, c.g, c.b, c.a);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        }
        case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
        case CameraClearFlags::Nothing: break;
    }
    if (clear) {
        // glClear leaves depth untouched while depth writes are off, so they are turned on first.
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
    // The viewport bounds every draw of this camera; later passes set their own.
    d.scissorRect = vp;
    // Points at the device's own copy, since vp belongs to the local pass and ends with this
    // function.
    d.scissor = &d.scissorRect;

    std::vector<Item> items;
    pass.Collect(frame, items);
    pass.SetLights(frame);
    d.batch.SetViewProj(pass.view.viewProj);
    // These mirror the blend state set on the device and must start in step with the Opaque call
    // below. State is then switched only where the sorted items change kind.
    bool transparent = false, additive = false;
    d.Opaque();
    for (const Item& item : items) {
        const bool wantTransparent = item.queue >= kTransparentFrom;
        // An additive material in an opaque queue is still drawn as opaque.
        const bool wantAdditive = wantTransparent && IsAdditive(item.material);
        if (wantTransparent != transparent || wantAdditive != additive) {
            transparent = wantTransparent;
            additive = wantAdditive;
            if (transparent) {
                d.Transparent(additive);
            } else {
                d.Opaque();
            }
        }
        Renderer* r = item.renderer;
        if (dynamic_cast<MeshRenderer*>(r)) {
            pass.DrawMesh(item);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            pass.DrawSprite(*sprite, item.material);
        } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            pass.DrawLine(*line, item.material);
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
            pass.DrawTrail(*trail, item.material);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(r)) {
            pass.DrawParticles(*particles, item.material);
        }
    }
    // The last item may have left any state behind, so plain blending is set again for the text.
    d.Transparent(false);
    pass.DrawTextMeshes();
    // Sends out the remaining quads while this camera's framebuffer and scissor are still in
    // force.
    d.batch.Flush();
    d.Scissor(nullptr);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
