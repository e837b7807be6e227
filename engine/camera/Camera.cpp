#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Camera* Camera::Main() { return enabled_.empty() ? nullptr : enabled_.back(); }

OrthographicView Camera::MainView() {
    const Camera* main = Main();
    return main ? main->View() : OrthographicView{};
}

OrthographicView Camera::View() const {
    // A size of zero or less would map the whole world to one line.
    const float size = orthographicSize > 0 ? orthographicSize : OrthographicView::DEFAULT_ORTHOGRAPHIC_SIZE;
    return {transform().position(), size};
}

void Camera::OnEnable() { enabled_.push_back(this); }

void Camera::OnDisable() { std::erase(enabled_, this); }

}  // namespace engine
