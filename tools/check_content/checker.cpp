#include "tools/check_content/checker.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/content/module_reader.h"

namespace check {
namespace fs = std::filesystem;

bool isDataFile(const std::string& relativeFile) {
    return relativeFile == "curriculum.json";
}

namespace {

// The "format" a file claims, or "" when it cannot be told (the reader then says why).
std::string claimedFormat(const fs::path& file) {
    std::ifstream in(file);
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "";
    auto it = doc.find("format");
    return it != doc.end() && it->is_string() ? it->get<std::string>() : "";
}

void applyRules(const Contract* c, const ModuleView& view, Report& report) {
    if (!c) return;
    for (const auto& rule : c->rules) rule(view, report);
}

}  // namespace

int checkContent(const fs::path& contentDir, Report& report) {
    content::ModuleReader reader{content::ContentRoot(contentDir)};
    const fs::path root = reader.root().dir();
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    std::vector<ModuleSummary> modules;
    int read = 0;
    for (const auto& file : files) {
        const std::string rel = reader.root().relative(file);
        if (isDataFile(rel)) continue;
        ++read;
        try {
            if (claimedFormat(file) == "pinyin-library/1") {
                auto lib = reader.readLibraryFile(file);
                if (rel == "shared/library.json")
                    applyRules(contractFor("library"), {rel, "", nullptr, lib.get(), nullptr}, report);
                continue;
            }
            std::string path = rel.substr(0, rel.size() - 5);
            auto def = reader.readModuleFile(file, path);
            const rt::SymbolDef* rootSymbol = def->library->symbol(def->root);
            const rt::TimelineDef* timeline = rootSymbol ? rootSymbol->timeline.get() : nullptr;
            modules.push_back({rel, path, def->family});
            if (def->family.empty()) continue;
            applyRules(contractFor(def->family), {rel, path, def.get(), def->library.get(), timeline}, report);
        } catch (const content::ContentError& e) {
            report.error(e.file, e.where, e.reason);
        } catch (const std::exception& e) {
            report.error(rel, "", e.what());
        }
    }
    for (const auto& c : contracts())
        for (const auto& rule : c.across) rule(modules, report);
    return read;
}

}  // namespace check
