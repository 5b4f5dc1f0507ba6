#include "runtime/render/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace render {
namespace {

// The one rule of a system's configuration that the course needs: Kai has no bold face.
constexpr const char* kEmbolden = R"(<fontconfig><match target="font">
  <test name="weight" compare="less_eq"><const>medium</const></test>
  <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
  <edit name="embolden"><bool>true</bool></edit>
</match></fontconfig>)";

const FcChar8* fcString(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

}  // namespace

void loadFonts(const std::filesystem::path& dir) {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, fcString(kEmbolden), FcTrue);
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(dir, unreadable))
        FcConfigAppFontAddFile(config, fcString(file.path().c_str()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    // A font map made before this point has cached the old fonts.
    pango_cairo_font_map_set_default(nullptr);
}

std::string fontFamilyFor(const std::string& layoutFamily) {
    return layoutFamily == "Kai" ? "AR PL UKai CN" : layoutFamily;
}

}  // namespace render
