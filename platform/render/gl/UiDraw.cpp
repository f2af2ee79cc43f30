// The UI pass: canvases in sort order (world canvases first, then the screen ones, lower sort order
// first, ties in hierarchy order), each walked in hierarchy order so later siblings draw on top, as
// the event system hits them. Selectables tint their target graphic; masks clip by scissor.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/ScreenNotice.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine::gl {

namespace {

using Device = GlRenderBackend::Device;

constexpr float kPi = 3.14159265358979f;
constexpr int kGuiFontSize = 14;
// Round stand-ins: slices of a whole turn, and a ring's hole as a share of its size.
constexpr int kRoundSlices = 72;
// Round takes this as a share of the outer radius. That radius is 0.5 in the unit square, so the
// hole's edge lies 0.39 from the centre.
constexpr float kRingInner = 0.78f;

// Built from the object up to its root and then reversed, so the persistent flag, pushed last,
// ends up first and outranks every sibling index. Compared element by element this gives hierarchy
// order: a parent {0, 2} sorts before its child {0, 2, 0}, which sorts before the parent's next
// sibling {0, 3}.
std::vector<int> HierarchyPath(const GameObject& go) {
    std::vector<int> path;
    for (const Transform* t = &go.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    path.push_back(go.isPersistent() ? 1 : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

// One canvas that heads its own drawing pass, with its sort keys worked out once so that the
// comparison in DrawCanvases need not climb the hierarchy each time.
struct Group {
    Canvas* canvas;
    bool screen;
    int order;
    std::vector<int> path;
};

// A point inside a graphic's rect: (u, v) over [0, 1] from its bottom-left corner.
struct Quad {
    // QuadOf fills these straight from GetWorldCorners, so the order matters. At uses just bl, br
    // and tl, which takes the quad to be a parallelogram.
    Vector3 bl, tl, tr, br;
    Vector3 At(float u, float v) const { return bl + (br - bl) * u + (tl - bl) * v; }
};

// The state for drawing one canvas group, built afresh for each. The view must be set and
// CollectTints run before Walk, because masks project through the view and Tint reads the finished
// map.
struct UiPass {
    Device& d;
    View view;
    std::unordered_map<const Graphic*, Color> tints;
    bool screen = false;  // a screen canvas: world units are screen pixels

    // Every selectable with a colour tint colours its target graphic, or the graphic beside it when it
    // names none (as the editor would have set it).
    void CollectTints(GameObject& go) {
        // An inactive object ends the search for its whole subtree, as it does in Walk.
        if (!go.activeInHierarchy()) return;
        for (Selectable* s : go.GetComponents<Selectable>()) {
            if (!s->enabled() || s->transition() != Selectable::Transition::ColorTint) continue;
            const Graphic* target = s->targetGraphic();
            if (!target) target = go.GetComponent<Graphic>();
            // When two selectables reach the same graphic, the one visited later in the hierarchy
            // wins.
            if (target) tints[target] = s->tintColor();
        }
        // Nested canvases are not skipped here, unlike in Walk, so a selectable below one can
        // still tint a graphic that this pass draws.
        for (Transform* child : go.transform().children()) CollectTints(child->gameObject());
    }

    Quad QuadOf(const RectTransform& rt) const {
        const auto c = rt.GetWorldCorners();
        return {c[0], c[1], c[2], c[3]};
    }

    // The smallest whole-pixel rect around the projected corners, so a rotated mask clips to its
    // bounding box. Rounding goes outwards to keep partly covered pixels: x from 10.3 to 20.2
    // becomes x 10 with width 11.
    PixelRect ClipOf(const RectTransform& rt) const {
        const Quad q = QuadOf(rt);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vector3& p : {q.bl, q.tl, q.tr, q.br}) {
            const Vector3 s = view.ToPixels(p);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
        return {ix0, iy0, static_cast<int>(std::ceil(x1)) - ix0, static_cast<int>(std::ceil(y1)) - iy0};
    }

    // Rects that do not meet give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
    // yield x 20 and width max(0, 10 - 20) = 0.
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
        const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // Draws an object's own graphics and then its children, depth first. A null clip means no mask
    // applies; otherwise it points at a rect in a calling frame, which outlives this call.
    void Walk(GameObject& go, bool root, const PixelRect* clip) {
        if (!go.activeInHierarchy() || go.IsMarkedForDestroy()) return;
        // A nested canvas that overrides sorting, or is disabled, takes its whole subtree out of
        // this walk. The root is exempt, since a canvas that heads its own group and overrides
        // sorting would otherwise return here and draw nothing.
        if (!root)
            if (const Canvas* c = go.GetComponent<Canvas>(); c && (c->overrideSorting() || !c->enabled())) return;
        // Must live for the whole call, because childClip may point at it while the children are
        // walked.
        PixelRect inner;
        const PixelRect* childClip = clip;
        const Mask* mask = go.GetComponent<Mask>();
        const bool masking = mask && mask->enabled();
        const RectMask2D* rectMask = go.GetComponent<RectMask2D>();
        const RectTransform* maskRect = go.GetComponent<RectTransform>();
        if ((masking || (rectMask && rectMask->enabled())) && maskRect) {
            inner = ClipOf(*maskRect);
            // Nested masks can only narrow the area: the child clip is cut down to what the outer
            // mask leaves.
            if (clip) inner = Intersect(inner, *clip);
            childClip = &inner;
        }
        for (Graphic* g : go.GetComponents<Graphic>()) {
            if (!g->enabled() || g->IsMarkedForDestroy()) continue;
            // Hiding the mask's graphic affects just this object's own drawing; childClip is
            // already set, so the children are still clipped.
            if (masking && !mask->showMaskGraphic()) continue;
            // The incoming clip is used here, not childClip: a mask limits its children and not
            // the graphics on its own object.
            d.Scissor(clip);
            if (auto* image = dynamic_cast<Image*>(g)) {
                DrawImage(*image);
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                DrawText(*text);
            }
        }
        for (Transform* child : go.transform().children()) Walk(child->gameObject(), false, childClip);
    }

    // A graphic that no selectable colours gets white, which leaves it unchanged when multiplied
    // in.
    Color Tint(const Graphic& g) const {
        auto it = tints.find(&g);
        return it == tints.end() ? Color::white() : it->second;
    }

    // The drawn colour: the graphic's, tinted by its selectable, faded by its canvas groups.
    Color Drawn(const Graphic& g) const {
        // Red, green and blue multiply channel by channel, so a red of 0.8 under a tint of 0.5
        // draws as 0.4. Alpha starts from visibleAlpha and not from the colour's own alpha,
        // because that is where the fading comes in.
        const Color tint = Tint(g);
        Color c = g.color();
        c.r *= tint.r;
        c.g *= tint.g;
        c.b *= tint.b;
        c.a = g.visibleAlpha() * tint.a;
        return c;
    }

    // The same (u, v) serves as position and texture coordinate, so a narrower range crops the
    // picture instead of squeezing it: u from 0.5 to 1 shows its right half in the right half of
    // the rect.
    void FilledQuad(const Quad& q, float u0, float v0, float u1, float v1, Color32 c) {
        d.batch.Quad(MakeVertex(q.At(u0, v0), {u0, v0}, c), MakeVertex(q.At(u0, v1), {u0, v1}, c),
                     MakeVertex(q.At(u1, v1), {u1, v1}, c), MakeVertex(q.At(u1, v0), {u1, v0}, c));
    }

    // A pie from pivot p, starting at angle a0 and sweeping (negative: clockwise), clipped to the
    // unit square. Its outline runs along the square's edges, so only the ends and the corners the
    // sweep passes need points.
    void Radial(const Quad& q, Vector2 p, float a0, float sweep, Color32 c) {
        // Follows a ray from the pivot to the nearest side it heads for, by taking the smallest t.
        // From (0.5, 0.5) at angle 0, t is 0.5 and the point is (1, 0.5).
        auto edgePoint = [&](float angle) {
            const Vector2 dir(std::cos(angle), std::sin(angle));
            float t = 1e9f;
            // Components near zero are ignored. From pivot (0, 0) at kPi / 2 the cosine is only a
            // rounding residue; were it negative and counted, t would be 0 and the point would
            // collapse onto the pivot.
            if (dir.x > 1e-6f) t = std::min(t, (1.0f - p.x) / dir.x);
            if (dir.x < -1e-6f) t = std::min(t, -p.x / dir.x);
            if (dir.y > 1e-6f) t = std::min(t, (1.0f - p.y) / dir.y);
            if (dir.y < -1e-6f) t = std::min(t, -p.y / dir.y);
            return Vector2(std::clamp(p.x + dir.x * t, 0.0f, 1.0f), std::clamp(p.y + dir.y * t, 0.0f, 1.0f));
        };
        // Angles travelled from a0 in the direction of the sweep, so they are positive for both
        // directions and sort the same way.
        std::vector<float> progress{0.0f, std::abs(sweep)};
        for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            const Vector2 to = corner - p;
            // A corner that is the pivot itself has no direction to measure.
            if (to.sqrMagnitude() < 1e-8f) continue;
            // Turns the corner's angle into distance travelled, wrapped into one turn. For a
            // clockwise quarter from (0, 0), a0 is kPi / 2 and corner (1, 1) lies at kPi / 4: the
            // difference of -kPi / 4 is negated to kPi / 4, inside the sweep, so the corner is
            // added.
            float delta = std::atan2(to.y, to.x) - a0;
            if (sweep < 0) delta = -delta;
            delta = std::fmod(delta, 2.0f * kPi);
            if (delta < 0) delta += 2.0f * kPi;
            // The bounds are strict because a corner exactly at either end is already in the list
            // and would add an empty triangle.
            if (delta > 0.0f && delta < std::abs(sweep)) progress.push_back(delta);
        }
        std::sort(progress.begin(), progress.end());
        const float sign = sweep < 0 ? -1.0f : 1.0f;
        const Vector3 centre = q.At(p.x, p.y);
        // No corner lies between two neighbouring entries, so each pair is joined by a straight
        // piece of one side and one triangle covers it. This relies on the sort above.
        for (size_t i = 0; i + 1 < progress.size(); ++i) {
            const Vector2 a = edgePoint(a0 + sign * progress[i]), b = edgePoint(a0 + sign * progress[i + 1]);
            d.batch.Triangle(MakeVertex(centre, p, c), MakeVertex(q.At(a.x, a.y), a, c), MakeVertex(q.At(b.x, b.y), b, c));
        }
    }

    // Draws the part of the quad that the fill amount leaves, with whatever texture the batch
    // holds, so callers set the texture first. An amount of zero or less draws nothing.
    void Fill(const Image& image, const Quad& q, Color32 c) {
        const float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
        if (f <= 0.0f) return;
        const int origin = image.fillOrigin();
        const bool cw = image.fillClockwise();
        switch (image.fillMethod()) {
            case Image::FillMethod::Horizontal:
                // An amount of 0.25 from the right covers u 0.75 to 1. Every other origin value
                // fills from the left.
                if (origin == static_cast<int>(Image::OriginHorizontal::Right)) {
                    FilledQuad(q, 1.0f - f, 0, 1, 1, c);
                } else {
                    FilledQuad(q, 0, 0, f, 1, c);
                }
                return;
            case Image::FillMethod::Vertical:
                if (origin == static_cast<int>(Image::OriginVertical::Top)) {
                    FilledQuad(q, 0, 1.0f - f, 1, 1, c);
                } else {
                    FilledQuad(q, 0, 0, 1, f, c);
                }
                return;
            case Image::FillMethod::Radial90: {
                // The pivot is a corner of the rect, going bottom left, top left, top right,
                // bottom right.
                static constexpr Vector2 kPivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
                // Clockwise starts along the edge that turns into the rect clockwise.
                static constexpr float kStartCw[4] = {kPi / 2, 0, -kPi / 2, kPi};
                // Keeps an out-of-range origin within the tables.
                const int o = std::clamp(origin, 0, 3);
                // Counter-clockwise begins at the other end of the same quarter turn, so both
                // directions cover the same area when full. For origin 0, clockwise runs from kPi
                // / 2 down to 0 and counter-clockwise from 0 up to kPi / 2.
                const float start = cw ? kStartCw[o] : kStartCw[o] - kPi / 2;
                Radial(q, kPivots[o], start, (cw ? -1.0f : 1.0f) * f * kPi / 2, c);
                return;
            }
            case Image::FillMethod::Radial180: {
                // Here the pivot is the middle of a side: bottom, left, top, right. From the
                // bottom, clockwise starts at kPi, pointing left, and passes over the top to the
                // right.
                static constexpr Vector2 kPivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
                static constexpr float kStartCw[4] = {kPi, kPi / 2, 0, -kPi / 2};
                const int o = std::clamp(origin, 0, 3);
                const float start = cw ? kStartCw[o] : kStartCw[o] - kPi;
                Radial(q, kPivots[o], start, (cw ? -1.0f : 1.0f) * f * kPi, c);
                return;
            }
            case Image::FillMethod::Radial360: {
                static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
                const int o = std::clamp(origin, 0, 3);
                // From the top (origin 2), clockwise, an amount of 0.25 sweeps from kPi / 2 to 0
                // and covers the top right quarter.
                Radial(q, {0.5f, 0.5f}, kStart[o], (cw ? -1.0f : 1.0f) * f * 2.0f * kPi, c);
                return;
            }
        }
    }

    void DrawImage(const Image& image) {
        const Color color = Drawn(image);
        if (color.a <= 0.0f) return;
        const RectTransform& rt = image.rectTransform();
        Quad q = QuadOf(rt);
        std::shared_ptr<Texture2D> picture;
        if (image.hasSprite()) picture = d.UiPicture(image.sprite());
        if (image.preserveAspect() && image.hasSprite()) {
            std::optional<Vector2> size = picture ? Vector2(static_cast<float>(picture->width()),
                                                            static_cast<float>(picture->height()))
                                                  : image.spriteSize();
            const Rect r = rt.rect();
            if (size && size->x > 0 && size->y > 0 && r.width > 0 && r.height > 0) {
                const float want = size->x / size->y, have = r.width / r.height;
                const Quad full = q;
                // The longer side fits the rect and the other is shrunk and centred. A 200 by 100
                // picture in a square rect has want 2 and have 1, so h is 0.5 and the picture
                // takes v 0.25 to 0.75.
                if (want > have) {
                    const float h = have / want, v0 = (1.0f - h) * 0.5f;
                    q = {full.At(0, v0), full.At(0, v0 + h), full.At(1, v0 + h), full.At(1, v0)};
                } else {
                    const float w = want / have, u0 = (1.0f - w) * 0.5f;
                    q = {full.At(u0, 0), full.At(u0, 1), full.At(u0 + w, 1), full.At(u0 + w, 0)};
                }
            }
        }
        const Color32 c(color);
        if (image.hasSprite() && !picture) {
            StandIn(image, q, color);
            return;
        }
        const GLuint texture = picture ? d.cache.Texture(picture) : 0;
        // Texture 0 means there is nothing to sample, and the white texture then lets the vertex
        // colour through as it is.
        d.batch.SetTexture(texture ? texture : d.cache.white());
        // Every type other than Filled is stretched over the whole quad.
        if (image.type() == Image::Type::Filled) {
            Fill(image, q, c);
        } else {
            FilledQuad(q, 0, 0, 1, 1, c);
        }
    }

    // A sprite we ship no picture for: a clean shape in the image's colour, round where its name
    // says so, with what a fill leaves of it.
    void StandIn(const Image& image, const Quad& q, Color color) {
        const Color32 c(color);
        d.batch.SetTexture(d.cache.white());
        const bool partial = image.type() == Image::Type::Filled && image.fillAmount() < 1.0f;
        const StandInShape shape = Sprites::StandInShapeOf(image.sprite());
        // Round shapes are drawn whole or with a Radial360 fill. With any other partial fill a
        // round shape is treated as a box, and Fill cuts that box.
        if (shape == StandInShape::Box || (partial && image.fillMethod() != Image::FillMethod::Radial360)) {
            if (partial) {
                Fill(image, q, c);
                return;
            }
            const Vector3 corners[4] = {q.bl, q.tl, q.tr, q.br};
            d.StandIn(view, corners, color);
            return;
        }
        static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        // A whole shape is one full turn, so where it starts makes no difference to the result.
        float start = kPi / 2, sweep = 2.0f * kPi;
        if (partial) {
            const float f = std::clamp(image.fillAmount(), 0.0f, 1.0f);
            if (f <= 0.0f) return;
            start = kStart[std::clamp(image.fillOrigin(), 0, 3)];
            sweep = (image.fillClockwise() ? -1.0f : 1.0f) * f * 2.0f * kPi;
        }
        Round(q, shape == StandInShape::Ring ? kRingInner : 0.0f, start, sweep, c);
    }

    // A disc (inner 0) or ring inscribed in the rect, from angle a0 over sweep (negative:
    // clockwise), as a fan of thin slices.
    void Round(const Quad& q, float inner, float a0, float sweep, Color32 c) {
        // Slices follow the sweep, so a quarter turn gets 0.25 * 72 = 18. At least four are kept
        // for very small sweeps.
        const int slices = std::max(4, static_cast<int>(std::ceil(std::abs(sweep) / (2.0f * kPi) * kRoundSlices)));
        // Radius 1 touches the sides of the unit square. As q.At stretches that square over the
        // rect, a rect that is not square gives an ellipse.
        auto at = [&](float radius, float angle) {
            const Vector2 uv(0.5f + 0.5f * radius * std::cos(angle), 0.5f + 0.5f * radius * std::sin(angle));
            return MakeVertex(q.At(uv.x, uv.y), uv, c);
        };
        for (int i = 0; i < slices; ++i) {
            // Both edges are computed from the index and not by adding up steps, so one slice's
            // end is the next one's start and no gap opens between them.
            const float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(slices);
            const float b = a0 + sweep * static_cast<float>(i + 1) / static_cast<float>(slices);
            if (inner <= 0.0f) {
                d.batch.Triangle(MakeVertex(q.At(0.5f, 0.5f), {0.5f, 0.5f}, c), at(1.0f, a), at(1.0f, b));
            } else {
                d.batch.Quad(at(inner, a), at(1.0f, a), at(1.0f, b), at(inner, b));
            }
        }
    }

    void DrawText(const Text& text) {
        if (text.text().empty()) return;
        const Color color = Drawn(text);
        if (color.a <= 0.0f) return;
        const RectTransform& rt = text.rectTransform();
        const Rect r = rt.rect();
        // The sizes divide the edge vectors below, so an empty rect has to leave before that.
        if (r.width <= 0.0f || r.height <= 0.0f) return;
        const Quad q = QuadOf(rt);
        TextBox box;
        box.origin = q.bl;
        box.right = (q.br - q.bl) * (1.0f / r.width);
        box.up = (q.tl - q.bl) * (1.0f / r.height);
        box.width = r.width;
        box.height = r.height;
        // Measured along the bottom edge alone: 100 layout units that cover 250 pixels give 2.5.
        box.pixelScale = Vector3::Distance(view.ToPixels(q.bl), view.ToPixels(q.br)) / r.width;
        box.screenPixels = screen;
        TextStyle style;
        style.font = text.font();
        style.style = text.fontStyle();
        style.alignment = text.alignment();
        // A <color> run replaces the text's colour, alpha too; fading applies to every run.
        style.color = color;
        // Drawn has already multiplied the tint's alpha into color.a, and style.alpha carries it
        // too. Without this reset a tint of 0.5 would fade the text to 0.25.
        style.color.a = text.color().a;
        style.alpha = text.canvasAlpha() * CanvasGroup::AlphaOf(text.gameObject()) * Tint(text).a;
        style.truncate = text.verticalOverflow() == VerticalWrapMode::Truncate;
        d.text.Draw(d.batch, Layout(text, r), style, box);
    }

    // Returns the cached lines while everything that shapes them is unchanged, and lays the text
    // out again otherwise. The result refers to the cache entry, so it is meant for use at once
    // and not for keeping.
    const std::vector<TextLayoutLine>& Layout(const Text& text, const Rect& r) {
        const float wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap ? r.width : 0.0f;
        Device::TextLayout key;
        key.text = text.text();
        key.font = text.font();
        key.style = text.fontStyle();
        key.size = text.fontSize();
        key.wrap = wrap;
        key.spacing = text.lineSpacing();
        key.rich = text.supportRichText();
        key.bestFit = text.resizeTextForBestFit();
        // The rect's size and the size limits count only under best fit. Left at zero otherwise,
        // they keep a resize from discarding a layout it does not affect; a wrapped text still
        // reacts to its width through wrap.
        key.height = key.bestFit ? r.height : 0.0f;
        key.width = key.bestFit ? r.width : 0.0f;
        key.minSize = key.bestFit ? text.resizeTextMinSize() : 0;
        key.maxSize = key.bestFit ? text.resizeTextMaxSize() : 0;
        Device::TextLayout& cached = d.layouts[&text];
        // Stamped before the comparison so that a hit also counts as use and survives the clean-up
        // in DrawCanvases.
        cached.lastUsed = d.cache.frame();
        if (cached.SameAs(key)) return cached.lines;
        // The move below replaces the whole entry, so the stamp has to be carried over into the
        // key.
        key.lastUsed = cached.lastUsed;
        key.lines = text.FittedLines({r.width, r.height});
        key.valid = true;
        cached = std::move(key);
        return cached.lines;
    }
};

}  // namespace

void DrawCanvases(Device& d, int screenWidth, int screenHeight) {
    std::vector<Group> groups;
    // A canvas that sorts under another one gets no group; Walk reaches it from the canvas above.
    for (Canvas* c : Canvas::allCanvases())
        if (&c->sortingCanvas() == c) groups.push_back({c, c->isScreenSpace(), c->sortingOrder(), HierarchyPath(c->gameObject())});
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.screen != b.screen) return !a.screen;
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
    d.Overlay();
    for (const Group& group : groups) {
        UiPass pass{d, {}, {}};
        pass.screen = group.screen;
        if (group.screen) {
            pass.view.viewProj = ScreenMatrix(screenWidth, screenHeight);
            pass.view.viewport = {0, 0, screenWidth, screenHeight};
        } else {
            const Camera* camera = group.canvas->eventCamera();
            // A world canvas needs a camera that draws to the screen; without one it is left out
            // of this pass.
            if (!camera || camera->targetTexture()) continue;
            pass.view.viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
            pass.view.viewport = Viewport(*camera, screenWidth, screenHeight);
        }
        // Quads still queued belong to the previous canvas and must go out before the viewport and
        // matrix change.
        d.batch.Flush();
        glViewport(pass.view.viewport.x, pass.view.viewport.y, pass.view.viewport.width, pass.view.viewport.height);
        d.batch.SetViewProj(pass.view.viewProj);
        pass.CollectTints(group.canvas->gameObject());
        pass.Walk(group.canvas->gameObject(), true, nullptr);
        // The last graphic's clip would otherwise stay in force for whatever is drawn next.
        d.Scissor(nullptr);
    }
    d.batch.Flush();
    glViewport(0, 0, screenWidth, screenHeight);
    // Layouts of texts that went away are dropped with the frame's other leftovers.
    for (auto it = d.layouts.begin(); it != d.layouts.end();) {
        // Layout stamps entries from this same frame counter, so the difference counts the frames
        // since the text was last laid out for drawing. A text that was merely hidden gets a new
        // layout when it returns.
        if (d.cache.frame() - it->second.lastUsed > GpuCache::kKeepFrames) {
            it = d.layouts.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawGuiLabels(Device& d, int screenWidth, int screenHeight) {
    const auto& labels = GUI::labels();
    if (labels.empty()) return;
    d.Overlay();
    d.batch.SetViewProj(ScreenMatrix(screenWidth, screenHeight));
    for (const GuiLabel& label : labels) {
        TextStyle style;
        style.font = FontLibrary::kBuiltinFont;
        style.truncate = false;
        TextBox box;
        // Unit vectors make one layout unit one screen pixel, which agrees with the default
        // pixelScale of 1.
        box.right = {1, 0, 0};
        box.up = {0, 1, 0};
        box.screenPixels = true;
        box.width = label.position.width;
        box.height = label.position.height;
        // OnGUI rects run from the top left.
        const float bottom = static_cast<float>(screenHeight) - label.position.y - label.position.height;
        // A dark copy one pixel down and right keeps labels readable over any picture.
        style.color = Color(0, 0, 0, 0.8f);
        // The world's y runs upwards here, so down is minus one. On a screen 600 high, a label at
        // y 10 with height 20 has its bottom at 570 and its dark copy at 569. The copy goes first
        // so that the white text covers it.
        box.origin = {label.position.x + 1.0f, bottom - 1.0f, 0};
        d.text.DrawLabel(d.batch, label.text, kGuiFontSize, style, box);
        style.color = Color::white();
        box.origin = {label.position.x, bottom, 0};
        d.text.DrawLabel(d.batch, label.text, kGuiFontSize, style, box);
    }
    d.batch.Flush();
}

void DrawScreenNotice(Device& d, int screenWidth, int screenHeight) {
    const auto& notice = ScreenNotices::current();
    if (!notice) return;
    d.Overlay();
    // The background has to cover the whole screen, whatever clip was set before.
    d.Scissor(nullptr);
    d.batch.SetViewProj(ScreenMatrix(screenWidth, screenHeight));
    d.batch.SetTexture(d.cache.white());
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const Color32 background(notice->background);
    d.batch.Quad(MakeVertex({0, 0, 0}, {0, 0}, background), MakeVertex({0, h, 0}, {0, 1}, background),
                 MakeVertex({w, h, 0}, {1, 1}, background), MakeVertex({w, 0, 0}, {1, 0}, background));
    // Two centred lines, sized to the screen's width.
    const int titleSize = std::max(12, screenWidth / 14), detailSize = std::max(10, screenWidth / 20);
    TextStyle style;
    style.font = FontLibrary::kBuiltinFont;
    style.alignment = TextAnchor::MiddleCenter;
    style.truncate = false;
    style.color = gl::Contrast(notice->background);
    TextBox box;
    box.right = {1, 0, 0};
    box.up = {0, 1, 0};
    box.screenPixels = true;
    box.width = w;
    box.height = static_cast<float>(titleSize) * 2.0f;
    box.origin = {0, h * 0.5f, 0};
    d.text.DrawLabel(d.batch, notice->title, titleSize, style, box);
    box.height = static_cast<float>(detailSize) * 2.0f;
    // The title's box stands on the middle of the screen and this one hangs below it, with a gap
    // of 0.2 of its height. On a 1400 by 800 screen the detail size is 70, so the box is 140 high
    // and runs from 232 to 372, below the title's start at 400.
    box.origin = {0, h * 0.5f - box.height * 1.2f, 0};
    d.text.DrawLabel(d.batch, notice->detail, detailSize, style, box);
    d.batch.Flush();
}

}  // namespace engine::gl
