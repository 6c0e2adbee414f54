#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/SpriteCatalogue.h"
#include "platform/SpriteLook.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Viewport.h"

namespace platform {
class Behaviour;
class Camera;
class Engine;
class GameObject;
}  // namespace platform

namespace platform::desktop {

// Turns the running game into one frame's picture. Every active camera draws
// its world, the main camera first and the others over it in scene order:
// the sprite renderers and the pictures placed in its world, in sorting
// order, then the look's layer, then distance (farther first); then the texts
// in its world, the line renderers and the particles (as points). The
// interface's canvases come last, over every camera. Sprites are drawn as the
// catalogue's shapes, tinted with their renderer's colour. The canvases draw
// in their sorting order, each element in its laid-out rectangle: a child over
// its parent, later siblings over earlier ones, faded by its canvas groups.
class SceneDrawer {
public:
    // `sprites` must outlive the drawer.
    explicit SceneDrawer(const SpriteCatalogue& sprites);

    void Draw(Engine& engine, const Viewport& viewport, DrawList& out);

    // Sprite names that had no look, in the order first met; they are drawn
    // as a loud stand-in so the gap shows.
    const std::vector<std::string>& missingSprites() const { return missing_; }

    // What an interface text's or a world text's font size is worth in screen
    // pixels: a text placed in a camera's world has no canvas to scale it.
    static constexpr float kWorldTextScale = 3.0f;
    // An interface text fills this share of its rectangle's height where its
    // font size is smaller, and never runs wider than this share of it.
    static constexpr float kTextHeightShare = 0.5f;
    static constexpr float kTextWidthShare = 0.92f;
    // A caption written on a control: a share of its height.
    static constexpr float kCaptionShare = 0.4f;

private:
    enum class Kind { Sprite, Picture, Text, Line, Particles };
    struct Item {
        Kind kind;
        Behaviour* component;
        std::size_t sequence;  // scene order
        int order = 0;
        int layer = 0;
        float depth = 0.0f;
    };
    struct Projection;

    void Gather(GameObject& object, bool inCanvas);
    void DrawCamera(const Camera& camera, const Viewport& viewport, DrawList& out);
    void DrawSprite(const Item& item, const Projection& view, DrawList& out);
    void DrawPicture(const Item& item, const Projection& view, DrawList& out);
    void DrawWorldText(const Item& item, const Projection& view, DrawList& out);
    void DrawLine(const Item& item, const Projection& view, DrawList& out);
    void DrawParticles(const Item& item, const Projection& view, DrawList& out);
    void DrawCanvas(GameObject& object, const GameObject& canvas, float alpha, const Viewport& viewport,
                    DrawList& out);
    const SpriteLook& LookOf(const std::string& sprite);

    const SpriteCatalogue& sprites_;
    std::vector<Camera*> cameras_;
    std::vector<Item> items_;
    std::vector<Item> visible_;
    std::vector<GameObject*> canvases_;
    std::vector<std::string> missing_;
    SpriteLook missingLook_;
    SpriteLook plainLook_;  // an image without a sprite: a rectangle of its colour
};

}  // namespace platform::desktop
