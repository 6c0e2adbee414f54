/*
 * Turns the engine's live objects into a draw list of triangles and texts. Draw walks the world
 * once with Gather, which sorts what it finds into cameras, world items and canvases. Each camera
 * then culls, orders and draws the items for its own view, the main camera first, and the canvases
 * go on top through DrawCanvas. The gathered lists hold plain pointers into the world and are
 * refilled at every Draw. Sprite names become looks through LookOf, which also notes the names the
 * catalogue lacks.
 */
#include "platform/desktop/SceneDrawer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Rect.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"
#include "platform/World.h"
#include "platform/desktop/ShapeMesh.h"

namespace platform::desktop {

namespace {

// Used when a TextMesh has a font size of zero or less.
constexpr float kDefaultTextMeshSize = 40.0f;
// Limits, in target pixels, for the side of a particle's square: small ones stay visible, large
// ones stay dots.
constexpr float kMinPointPixels = 2.0f;
constexpr float kMaxPointPixels = 10.0f;

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

// Edges count as overlapping, so a box that merely touches the view is kept. This also lets Inside
// pass a single point as a box without size.
bool Overlaps(Vector2 min, Vector2 max, Vector2 viewMin, Vector2 viewMax) {
    return min.x <= viewMax.x && viewMin.x <= max.x && min.y <= viewMax.y && viewMin.y <= max.y;
}

bool Inside(Vector2 p, Vector2 viewMin, Vector2 viewMax) { return Overlaps(p, p, viewMin, viewMax); }

// The fade of every canvas group above the object, as the interface applies it.
float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>()) {
            alpha *= group->alpha;
            // The group's own alpha is already counted; only those further up are cut off. An
            // alpha of 0.5 below one of 0.8 gives 0.4, or 0.5 if the lower group ignores its
            // parents.
            if (group->ignoreParentGroups) break;
        }
    }
    return alpha;
}

// Rich-text tags ("<color=#ff0000>", "</b>") are the interface's markup, not text.
std::string PlainText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A '<' opens a tag only if a letter or '/' follows and a '>' comes later: "<b>hi</b>"
            // becomes "hi", while "a < b" stays as it is.
            const bool tag = close != std::string::npos && i + 1 < text.size() &&
                             (std::isalpha(static_cast<unsigned char>(text[i + 1])) != 0 || text[i + 1] == '/');
            if (tag) {
                // The loop's own increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Roots that are laid out as canvases without having the component sort as 0.
int SortingOrder(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr ? canvas->sortingOrder : 0;
}

// Screen pixels per reference unit of the canvas's layout.
float InterfaceScale(const GameObject& canvas, const Viewport& viewport) {
    // A root without a Canvas component is scaled from the reference resolution instead of its own
    // settings.
    const Vector2 screen{static_cast<float>(viewport.screenWidth), static_cast<float>(viewport.screenHeight)};
    const auto* own = canvas.GetComponent<Canvas>();
    return own != nullptr ? own->ScaleFactor(screen) : Canvas::ScaleFactor(Canvas::kReferenceResolution, screen);
}

// "ButtonKeepPlaying" as a caption: "Keep Playing".
std::string ReadableName(const std::string& name) {
    std::string words;
    std::string_view rest = name;
    for (std::string_view word : {"Button"}) {
        // The size test keeps a name that is nothing but "Button" from becoming empty.
        if (rest.starts_with(word) && rest.size() > word.size()) rest.remove_prefix(word.size());
        if (rest.ends_with(word) && rest.size() > word.size()) rest.remove_suffix(word.size());
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        // A space goes only where a capital follows a small letter, so "PlayHUD" reads "Play HUD"
        // and runs of capitals stay together.
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(rest[i - 1])) != 0;
        if (upper && afterLower) words += ' ';
        words += c;
    }
    return words;
}

}  // namespace

// How one camera sees the world: world points to target pixels.
struct SceneDrawer::Projection {
    // Camera and viewport are held by reference, so a projection lives no longer than the
    // DrawCamera call that makes it.
    const Camera& camera;
    const Viewport& viewport;
    // The view's corners are in world units, for culling before anything is projected.
    Vector2 viewMin;
    Vector2 viewMax;
    float pixelsPerUnit;

    // Two steps: the camera gives a point on the game's screen, and the viewport places that in
    // the target.
    Vector2 operator()(const Vector3& world) const { return viewport.ToTarget(XY(camera.WorldToScreenPoint(world))); }
    // The box of a drawing `size` wide and high around `center` in the transform's own space.
    DrawBox Box(const Transform& t, Vector2 center, Vector2 size, bool flipX = false, bool flipY = false) const {
        // The centre and the ends of both half axes are projected separately, and the axes kept as
        // differences from the centre. A rotated or mirrored transform thus gives a tilted or
        // mirrored box without special cases.
        const Vector2 c = (*this)(t.TransformPoint({center.x, center.y, 0.0f}));
        // A flip negates the half extent, which turns that axis round and leaves the centre in
        // place.
        const float hx = size.x * 0.5f * (flipX ? -1.0f : 1.0f);
        const float hy = size.y * 0.5f * (flipY ? -1.0f : 1.0f);
        const Vector2 x = (*this)(t.TransformPoint({center.x + hx, center.y, 0.0f}));
        const Vector2 y = (*this)(t.TransformPoint({center.x, center.y + hy, 0.0f}));
        return {c, {x.x - c.x, x.y - c.y}, {y.x - c.x, y.y - c.y}};
    }
};

// The look for unknown names is deliberately loud, magenta with a black outline, so they show up
// on the screen.
SceneDrawer::SceneDrawer(const SpriteCatalogue& sprites) : sprites_(sprites) {
    missingLook_.shape = SpriteShape::Rectangle;
    missingLook_.color = Color::magenta();
    missingLook_.outline = Color::black();
}

const SpriteLook& SceneDrawer::LookOf(const std::string& sprite) {
    if (const SpriteLook* look = sprites_.Find(sprite)) return *look;
    // Each unknown name is noted once, although LookOf is asked for it several times a frame.
    if (std::find(missing_.begin(), missing_.end(), sprite) == missing_.end()) missing_.push_back(sprite);
    return missingLook_;
}

// Walks the hierarchy depth first, parents before children. inCanvas is passed by value, so a
// canvas marks itself and everything below it but not its siblings. An inactive object ends the
// walk for its whole subtree.
void SceneDrawer::Gather(GameObject& object, bool inCanvas) {
    if (!object.activeInHierarchy()) return;
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
        // Nested canvases are listed as well; DrawCanvas stops at them when it comes from outside,
        // so each is drawn once.
        canvases_.push_back(&object);
        inCanvas = true;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Behaviour& component = object.componentAt(i);
        if (!component.enabled()) continue;
        // The place in the walk, which settles ties when the items are sorted.
        const std::size_t sequence = items_.size();
        // The order of these tests matters. Cameras, sprites, lines and particles are taken even
        // below a canvas and belong to the camera passes; the inCanvas branch comes before images
        // and texts, so that those of a canvas are not drawn a second time as world items.
        if (auto* camera = dynamic_cast<Camera*>(&component)) {
            cameras_.push_back(camera);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&component)) {
            // An empty name means there is nothing to draw; asking LookOf would list it as
            // unknown.
            if (!sprite->sprite.empty()) {
                items_.push_back({Kind::Sprite, sprite, sequence, sprite->sortingOrder, LookOf(sprite->sprite).layer,
                                  object.transform().position().z});
            }
        } else if (auto* line = dynamic_cast<LineRenderer*>(&component)) {
            // DrawLine relies on this: it subtracts one from the number of points and divides by
            // the result.
            if (line->positionCount() >= 2) items_.push_back({Kind::Line, line, sequence});
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
            if (particles->particleCount() > 0) items_.push_back({Kind::Particles, particles, sequence});
        } else if (inCanvas) {
            // Drawn with the canvas, in its own pass.
        } else if (auto* image = dynamic_cast<Image*>(&component)) {
            if (!image->sprite.empty()) {
                items_.push_back({Kind::Picture, image, sequence, 0, LookOf(image->sprite).layer,
                                  object.transform().position().z});
            }
        } else if (dynamic_cast<Text*>(&component) != nullptr || dynamic_cast<TextMesh*>(&component) != nullptr) {
            items_.push_back({Kind::Text, &component, sequence});
        }
    }
    for (Transform* child : object.transform().children()) Gather(child->gameObject(), inCanvas);
}

void SceneDrawer::Draw(Engine& engine, const Viewport& viewport, DrawList& out) {
    // Emptied before the walk, since the pointers from the last frame may belong to objects that
    // are gone.
    cameras_.clear();
    items_.clear();
    canvases_.clear();
    for (GameObject* root : engine.world().roots()) {
        // A root with a rectangle is laid out as a canvas even without one.
        const bool canvas = root->GetComponent<RectTransform>() != nullptr;
        // Only roots without a Canvas are added here, as Gather adds the enabled ones. A root with
        // a rectangle and a disabled Canvas is added by neither, and because its subtree still
        // counts as inside a canvas, its images and texts are not drawn.
        if (canvas && root->activeInHierarchy() && root->GetComponent<Canvas>() == nullptr) canvases_.push_back(root);
        Gather(*root, canvas);
    }

    Camera* main = Camera::main();
    // Drawn first, so that the other cameras paint over it. It is skipped in the loop below to
    // keep it from being drawn twice.
    if (main != nullptr && main->enabled()) DrawCamera(*main, viewport, out);
    for (Camera* camera : cameras_) {
        if (camera != main) DrawCamera(*camera, viewport, out);
    }
    // Canvases by their sorting order, then in the order they came.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const GameObject* a, const GameObject* b) {
        return SortingOrder(*a) < SortingOrder(*b);
    });
    // After every camera, so the interface covers the world. Each canvas is its own starting point
    // and begins without any fade.
    for (GameObject* canvas : canvases_) DrawCanvas(*canvas, *canvas, 1.0f, viewport, out);
}

// Selects the items in the camera's view, sorts them back to front and draws them. items_ stays
// untouched, so the next camera can choose from the full list again.
void SceneDrawer::DrawCamera(const Camera& camera, const Viewport& viewport, DrawList& out) {
    Vector2 viewMin{};
    Vector2 viewMax{};
    camera.ViewRect(viewMin, viewMax);
    // The orthographic size is half the view's height: 5 units in a viewport 960 pixels high give
    // 960 / 10 = 96 pixels per unit. A size of zero or less gives 0 instead of dividing.
    const float ppu = camera.orthographicSize > 0.0f ? viewport.height / (2.0f * camera.orthographicSize) : 0.0f;
    const Projection view{camera, viewport, viewMin, viewMax, ppu};

    visible_.clear();
    for (const Item& item : items_) {
        GameObject& object = item.component->gameObject();
        switch (item.kind) {
            case Kind::Sprite: {
                Vector2 min{};
                Vector2 max{};
                static_cast<SpriteRenderer*>(item.component)->Bounds(min, max);
                if (Overlaps(min, max, viewMin, viewMax)) visible_.push_back(item);
                break;
            }
            case Kind::Picture: {
                // A world image is as large as its look, scaled by its transform. The extents are
                // made positive because a mirrored scale would swap the box's corners and fail the
                // overlap test.
                const Vector2 size = LookOf(static_cast<Image*>(item.component)->sprite).size;
                const Vector3 scale = object.transform().lossyScale();
                const Vector2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
                const Vector2 at = XY(object.transform().position());
                if (Overlaps({at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}, viewMin, viewMax)) {
                    visible_.push_back(item);
                }
                break;
            }
            case Kind::Text:
                // Texts have no measured extent here, so the position alone decides.
                if (Inside(XY(object.transform().position()), viewMin, viewMax)) visible_.push_back(item);
                break;
            case Kind::Line: {
                Vector2 min{};
                Vector2 max{};
                static_cast<LineRenderer*>(item.component)->Bounds(min, max);
                if (Overlaps(min, max, viewMin, viewMax)) visible_.push_back(item);
                break;
            }
            // DrawParticles tests each particle for itself.
            case Kind::Particles: visible_.push_back(item); break;
        }
    }
    // Sprites and pictures share rank 0 and so mix by order, layer and depth. The other kinds rank
    // by their enum value and are not interleaved with them.
    auto rank = [](Kind kind) { return kind == Kind::Sprite || kind == Kind::Picture ? 0 : static_cast<int>(kind); };
    std::stable_sort(visible_.begin(), visible_.end(), [&](const Item& a, const Item& b) {
        if (rank(a.kind) != rank(b.kind)) return rank(a.kind) < rank(b.kind);
        // Lines, particles and texts were gathered without order, layer or depth, so within a kind
        // they fall through to the sequence. Two sprites of equal order and layer at z 5 and z 2
        // are drawn in that order, the nearer one on top.
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        // The camera looks along +z: larger z is farther away and goes first.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (const Item& item : visible_) {
        switch (item.kind) {
            case Kind::Sprite: DrawSprite(item, view, out); break;
            case Kind::Picture: DrawPicture(item, view, out); break;
            case Kind::Text: DrawWorldText(item, view, out); break;
            case Kind::Line: DrawLine(item, view, out); break;
            case Kind::Particles: DrawParticles(item, view, out); break;
        }
    }
}

void SceneDrawer::DrawSprite(const Item& item, const Projection& view, DrawList& out) {
    const auto& sprite = *static_cast<SpriteRenderer*>(item.component);
    const SpriteLook& look = LookOf(sprite.sprite);
    // Both colours of the look are multiplied by this, so tinting or fading a sprite affects its
    // outline as well.
    const Color tint = sprite.color * sprite.material().color;
    const DrawBox box = view.Box(sprite.transform(), sprite.localCenter(), sprite.localSize(), sprite.flipX, sprite.flipY);
    AddShape(out, look, box, look.color * tint, look.outline * tint);
}

void SceneDrawer::DrawPicture(const Item& item, const Projection& view, DrawList& out) {
    const auto& image = *static_cast<Image*>(item.component);
    const SpriteLook& look = LookOf(image.sprite);
    // No canvas walk carries the fade down to a world image, so it is worked out from its
    // ancestors here.
    const Color tint = Faded(image.color, GroupAlpha(image.gameObject()));
    const DrawBox box = view.Box(image.transform(), {}, look.size);
    AddShape(out, look, box, look.color * tint, look.outline * tint, image.fillAmount());
}

void SceneDrawer::DrawWorldText(const Item& item, const Projection& view, DrawList& out) {
    GameObject& object = item.component->gameObject();
    const float alpha = GroupAlpha(object);
    DrawText text;
    text.center = view(object.transform().position());
    // The height follows the viewport's scale and not the camera's pixels per unit: zooming the
    // camera moves world texts without resizing them.
    const float scale = view.viewport.scale();
    if (const auto* label = dynamic_cast<const Text*>(item.component)) {
        text.text = PlainText(label->text);
        text.color = Faded(label->color, alpha);
        text.pixelHeight = static_cast<float>(label->fontSize) * kWorldTextScale * scale;
    } else {
        const auto& mesh = *static_cast<const TextMesh*>(item.component);
        text.text = PlainText(mesh.text);
        text.color = Faded(mesh.color, alpha);
        // With no font size, a character size of 0.5 and a scale of 1, the text is 40 * 0.5 * 1 =
        // 20 pixels high.
        const float size = mesh.fontSize > 0 ? static_cast<float>(mesh.fontSize) : kDefaultTextMeshSize;
        text.pixelHeight = size * mesh.characterSize * scale;
    }
    out.AddText(std::move(text));
}

// Draws each segment as a quad of its own, with width and colour running evenly from the line's
// start to its end. Neighbouring segments share the values at their common point.
void SceneDrawer::DrawLine(const Item& item, const Projection& view, DrawList& out) {
    const auto& line = *static_cast<LineRenderer*>(item.component);
    const std::vector<Vector3>& points = line.positions();
    const Transform& t = line.transform();
    // Points are either in world space already or relative to the line's transform.
    auto at = [&](std::size_t i) { return view(line.useWorldSpace ? points[i] : t.TransformPoint(points[i])); };
    const std::size_t segments = points.size() - 1;
    const Color tint = line.material().color;
    for (std::size_t i = 0; i < segments; ++i) {
        // Progress is counted in points and not in distance: with three points the middle one has
        // half the change behind it, wherever it lies.
        const float f0 = static_cast<float>(i) / static_cast<float>(segments);
        const float f1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector2 a = at(i);
        const Vector2 b = at(i + 1);
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Points that fall together have no direction, and the normal below divides by the length.
        if (length < 0.01f) continue;
        // The segment's direction turned by a quarter, one pixel long, to step sideways from the
        // centre line.
        const Vector2 normal{-dy / length, dx / length};
        // Half the width goes to each side: 0.2 units at 96 pixels per unit are 9.6 pixels either
        // way.
        const float w0 = (line.startWidth + (line.endWidth - line.startWidth) * f0) * 0.5f * view.pixelsPerUnit;
        const float w1 = (line.startWidth + (line.endWidth - line.startWidth) * f1) * 0.5f * view.pixelsPerUnit;
        const Color c0 = Color::LerpUnclamped(line.startColor, line.endColor, f0) * tint;
        const Color c1 = Color::LerpUnclamped(line.startColor, line.endColor, f1) * tint;
        // The corners run round the quad, along one side from a to b and back along the other, and
        // the colours follow in the same order. Swapping a pair would cross the quad over itself.
        AddQuad(out, {a.x + normal.x * w0, a.y + normal.y * w0}, {b.x + normal.x * w1, b.y + normal.y * w1},
                {b.x - normal.x * w1, b.y - normal.y * w1}, {a.x - normal.x * w0, a.y - normal.y * w0}, c0, c1, c1,
                c0);
    }
}

void SceneDrawer::DrawParticles(const Item& item, const Projection& view, DrawList& out) {
    const auto& system = *static_cast<ParticleSystem*>(item.component);
    const Transform& t = system.transform();
    for (const Particle& particle : system.particles()) {
        const Vector3 world = system.simulateInWorldSpace ? particle.position : t.TransformPoint(particle.position);
        // Tested in world units by the centre alone, before the cost of projecting it.
        if (!Inside(XY(world), view.viewMin, view.viewMax)) continue;
        const Vector2 p = view(world);
        // A start size of 0.1 at 96 pixels per unit gives 4.8, which lies within the limits and
        // becomes the side of the square; the last factor makes it the distance from centre to
        // edge.
        const float half =
            std::clamp(particle.startSize * view.pixelsPerUnit * 0.5f, kMinPointPixels, kMaxPointPixels) * 0.5f;
        // The share of life left becomes the opacity: 0.5 of 2 seconds remaining gives 0.25.
        // Without a lifetime the particle keeps its full colour.
        const float life =
            particle.startLifetime > 0.0f ? std::clamp(particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f)
                                          : 1.0f;
        const Color c = Faded(particle.startColor, life);
        AddQuad(out, {p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half},
                {p.x - half, p.y + half}, c, c, c, c);
    }
}

// Draws an element and then its children, so children cover their parent and later siblings cover
// earlier ones. The fade is multiplied on the way down, while `canvas` stays the one the walk
// began at, because it sets the scale for all of them.
void SceneDrawer::DrawCanvas(GameObject& object, const GameObject& canvas, float alpha, const Viewport& viewport,
                             DrawList& out) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside another is drawn in its own turn.
    if (&object != &canvas) {
        if (const auto* inner = object.GetComponent<Canvas>(); inner != nullptr && inner->enabled()) return;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
        // An incoming 0.5 and a group of 0.5 give 0.25; a group that ignores its parents starts
        // again from 1 and gives 0.5.
        alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
    }
    // Ends the walk here for the element and everything below it; the negated test catches NaN as
    // well.
    if (!(alpha > 0.0f)) return;
    // Only an element with a rectangle has somewhere to draw; the others pass
    // their children through.
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const Rect on = rect->screenRect();
        const Vector2 a = viewport.ToTarget(on.min());
        const Vector2 b = viewport.ToTarget(on.max());
        const DrawBox box{{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {(b.x - a.x) * 0.5f, 0.0f},
                          {0.0f, (b.y - a.y) * 0.5f}};
        // The box keeps the sign of its half axes, which may be negative after the change to
        // target coordinates. Text sizes and width limits need plain lengths.
        const float width = std::fabs(b.x - a.x);
        const float height = std::fabs(b.y - a.y);
        // Reference units to screen pixels, then screen pixels to target pixels, so font sizes
        // shrink and grow with the layout.
        const float scale = viewport.scale() * InterfaceScale(canvas, viewport);
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            Behaviour& component = object.componentAt(i);
            if (!component.enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(&component)) {
                const Color tint = Faded(image->color, alpha);
                // Without a sprite an image is a plain rectangle of its colour.
                const SpriteLook& look = image->sprite.empty() ? plainLook_ : LookOf(image->sprite);
                AddShape(out, look, box, look.color * tint, look.outline * tint, image->fillAmount());
                // A caption made from the object's name stands in only where no text exists on the
                // element or below it; otherwise the two would overlap.
                if (look.captioned && object.GetComponentInChildren<Text>() == nullptr) {
                    out.AddText({ReadableName(object.name), box.center, height * kCaptionShare, Faded(look.captionColor, alpha * tint.a),
                                 width * kTextWidthShare});
                }
            } else if (const auto* label = dynamic_cast<const Text*>(&component)) {
                // At least its font size; larger where its rectangle has room.
                const float size = std::max(static_cast<float>(label->fontSize) * scale, height * kTextHeightShare);
                // The width limit makes a painter shrink a long label, so the height chosen here
                // is an upper bound.
                out.AddText({PlainText(label->text), box.center, size, Faded(label->color, alpha), width * kTextWidthShare});
            }
        }
    }
    // Elements without a rectangle reach this too, passing on the fade they received or changed.
    for (Transform* child : object.transform().children()) DrawCanvas(child->gameObject(), canvas, alpha, viewport, out);
}

}  // namespace platform::desktop
