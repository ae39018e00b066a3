/// The renderer on SDL, for a window or for memory.
#pragma once

#include <memory>

#include "desktop/graphics/pixels.hpp"
#include "engine/device/renderer.hpp"

struct SDL_Window;

namespace engine {
class Files;
}

namespace desktop {

/// Throws std::runtime_error when there is no OpenGL to draw with, or when a font is missing.
class SdlRenderer : public engine::Renderer {
public:
    /// The window must outlive the renderer.
    SdlRenderer(SDL_Window* window, const engine::Files& files);
    /// Draws into memory, and starts OpenGL only when something is first drawn.
    SdlRenderer(int width, int height, const engine::Files& files);
    ~SdlRenderer() override;

    /// The last frame of a renderer that draws into memory.
    Pixels readPixels();
    /// Of a renderer that draws into memory; one for a window follows its window.
    void resize(int width, int height);
    /// For when the graphics device was reset: everything is made again as it is next drawn.
    void discardTextures();

    engine::Size outputSize() const override;
    std::shared_ptr<engine::Picture> load(const engine::FileRef& file, engine::PictureUse use) override;
    bool opaque(const std::shared_ptr<engine::Picture>& picture) override;
    void prepare(const std::shared_ptr<engine::Picture>& picture, double shrink) override;
    engine::FontMetrics metrics(const std::string& font) override;
    double advance(std::string_view line, const std::string& font) override;
    engine::Lettering letter(const std::string& line, const std::string& font, double fontSize) override;
    void frame(const std::function<void()>& paint) override;
    std::shared_ptr<engine::Picture> layer(engine::Size size, const std::shared_ptr<engine::Picture>& earlier,
                                           const std::function<void()>& paint) override;
    std::shared_ptr<engine::Picture> snapshot(engine::Size size, double sigma,
                                              const std::function<void()>& paint) override;
    void clip(engine::Bounds area) override;
    bool draw(const engine::Mesh& mesh, const engine::Paint& paint) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace desktop
