/*
 * Draws one still into an off-screen image and saves it, giving up when the image cannot be made
 * or written.
 */
#include "runtime/render/png_output.h"

#include "runtime/render/surface.h"

namespace render {

bool writePng(Renderer& renderer, const rt::Stage& stage, int w, int h, const std::filesystem::path& file) {
    SurfacePtr target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
    // Cairo reports a failure through an error surface, not a null one.
    if (cairo_surface_status(target.get()) != CAIRO_STATUS_SUCCESS) return false;
    renderer.render(stage, target.get());
    return cairo_surface_write_to_png(target.get(), file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace render
