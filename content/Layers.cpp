/*
 * Copies the layer names and the pairs that must not touch into the engine's layer table.
 */
#include "content/Layers.h"

#include <cstring>

#include "platform/Engine.h"
#include "platform/LayerMask.h"

namespace content {

void RegisterLayers(platform::Engine& engine) {
    platform::LayerTable& layers = engine.layers();
    for (const LayerEntry& layer : kLayers) layers.Define(layer.index, layer.name);
    // A name missing from kLayers would turn into 0 here and change the default layer's contacts.
    for (const LayerPair& pair : kLayersApart) layers.IgnoreLayerCollision(LayerIndex(pair.a), LayerIndex(pair.b));
}

int LayerIndex(const char* name) {
    for (const LayerEntry& layer : kLayers) {
        if (std::strcmp(layer.name, name) == 0) return layer.index;
    }
    return 0;
}

}  // namespace content
