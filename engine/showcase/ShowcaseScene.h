#pragma once
// A scene named "Showcase" that shows every part of the interface theme and
// the drawing engine at once: labels in both languages, buttons, switches,
// bars, a radial fill, a scrolled list, world sprites of plain shapes and particles. For
// looking at the look and feel, screenshots and checks of the drawing path.
namespace engine {

class Engine;

void RegisterShowcaseScene(Engine& engine);

}  // namespace engine
