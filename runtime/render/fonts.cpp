#include "runtime/render/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace render {

int loadFonts(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        auto ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    int added = 0;
    FcConfig* config = FcConfigGetCurrent();
    for (const auto& f : files) {
        const auto name = f.string();
        if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(name.c_str()))) ++added;
    }
    if (added > 0) {
        // A font map made before this point has cached the old font list.
        PangoFontMap* map = pango_cairo_font_map_get_default();
        if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
    }
    return added;
}

std::string fontFamilyFor(const std::string& layoutFamily) {
    if (layoutFamily == "Kai") return "AR PL UKai CN";
    if (layoutFamily == "Andika") return "Andika";
    return layoutFamily;
}

}  // namespace render
