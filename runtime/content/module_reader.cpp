#include "runtime/content/module_reader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "runtime/content/ogg_info.h"
#include "runtime/content/path_data.h"
#include "runtime/content/svg_picture.h"

namespace content {
namespace fs = std::filesystem;
using nlohmann::json;

// Parses one file; every error names the place in it.
class FileParser {
public:
    FileParser(ModuleReader& reader, fs::path file) : reader_(reader), file_(std::move(file)) {
        name_ = reader_.root_.relative(file_);
    }

    json load() {
        std::ifstream in(file_, std::ios::binary);
        if (!in) fail("", "cannot open the file");
        std::stringstream ss;
        ss << in.rdbuf();
        try {
            return json::parse(ss.str());
        } catch (const json::parse_error& e) {
            fail("", std::string("malformed JSON: ") + e.what());
        }
    }

    std::shared_ptr<rt::Library> library(const json& doc, const std::string& expectedFormat) {
        expectObject(doc, "");
        const std::string format = str(doc, "format", "");
        if (format != expectedFormat) fail("/format", "expected \"" + expectedFormat + "\"");
        lib_ = std::make_shared<rt::Library>();
        if (auto it = doc.find("imports"); it != doc.end()) {
            expectArray(*it, "/imports");
            for (size_t i = 0; i < it->size(); ++i) {
                const std::string where = "/imports/" + std::to_string(i);
                const std::string ref = text((*it)[i], where);
                lib_->addImport(reader_.readLibraryFile(resolve(ref, where)));
            }
        }
        if (auto it = doc.find("sounds"); it != doc.end()) {
            expectObject(*it, "/sounds");
            for (const auto& [name, ref] : it->items()) readSound(name, ref, "/sounds/" + name);
        }
        if (auto it = doc.find("symbols"); it != doc.end()) {
            expectObject(*it, "/symbols");
            for (const auto& [name, def] : it->items()) {
                if (name.empty() || name[0] == '#') fail("/symbols/" + name, "symbol names must not start with #");
                addSymbol(name, def, "/symbols/" + name);
            }
        }
        return lib_;
    }

    // After everything is read: every symbol and sound that is named exists,
    // and no symbol holds itself (building it would never end).
    void checkReferences() {
        for (const auto& [symbol, where] : symbolRefs_)
            if (!lib_->symbol(symbol)) fail(where, "unknown symbol \"" + symbol + "\"");
        for (const auto& [sound, where] : soundRefs_)
            if (!lib_->sound(sound)) fail(where, "unknown sound \"" + sound + "\"");
        std::map<std::string, int> state;  // 1 being visited, 2 done
        for (const auto& [name, def] : lib_->ownSymbols()) visit(name, state);
    }

    void visit(const std::string& name, std::map<std::string, int>& state) {
        auto own = lib_->ownSymbols().find(name);
        if (own == lib_->ownSymbols().end()) return;  // imported: its own library is checked
        int& st = state[name];
        if (st == 2) return;
        if (st == 1) fail(name[0] == '#' ? "/root" : "/symbols/" + name, "symbol \"" + name + "\" contains itself");
        st = 1;
        const rt::SymbolDef& def = *own->second;
        auto items = [&](const std::vector<rt::PlacedItem>& list) {
            for (const auto& it : list) visit(it.symbol, state);
        };
        if (def.timeline)
            for (const auto& layer : def.timeline->layers)
                for (const auto& key : layer.keyframes) items(key.items);
        items(def.button.up);
        items(def.button.over);
        items(def.button.down);
        items(def.button.hit);
        state[name] = 2;
    }

    std::string readRoot(const json& doc) {
        auto it = doc.find("root");
        if (it == doc.end()) fail("/root", "a module needs a root timeline");
        if (it->is_string()) {
            symbolRefs_.emplace_back(it->get<std::string>(), "/root");
            return it->get<std::string>();
        }
        auto def = std::make_shared<rt::SymbolDef>();
        def->name = "#root";
        def->kind = rt::SymbolKind::Clip;
        def->timeline = timeline(*it, "/root");
        lib_->addSymbol(def);
        return def->name;
    }

    [[noreturn]] void fail(const std::string& where, const std::string& why) const {
        throw ContentError(name_, where, why);
    }

    std::shared_ptr<rt::Library> lib_;

private:
    // --- plain values -------------------------------------------------------
    void expectObject(const json& j, const std::string& where) const {
        if (!j.is_object()) fail(where, "expected an object");
    }
    void expectArray(const json& j, const std::string& where) const {
        if (!j.is_array()) fail(where, "expected an array");
    }
    std::string text(const json& j, const std::string& where) const {
        if (!j.is_string()) fail(where, "expected a string");
        return j.get<std::string>();
    }
    double number(const json& j, const std::string& where) const {
        if (!j.is_number()) fail(where, "expected a number");
        const double v = j.get<double>();
        if (!std::isfinite(v)) fail(where, "expected a finite number");
        return v;
    }
    int integer(const json& j, const std::string& where, int lo, int hi) const {
        if (!j.is_number_integer()) fail(where, "expected a whole number");
        const auto v = j.get<long long>();
        if (v < lo || v > hi) fail(where, "out of range " + std::to_string(lo) + ".." + std::to_string(hi));
        return static_cast<int>(v);
    }
    bool boolean(const json& j, const std::string& where) const {
        if (!j.is_boolean()) fail(where, "expected true or false");
        return j.get<bool>();
    }
    std::string str(const json& obj, const char* key, const std::string& fallback) const {
        auto it = obj.find(key);
        return it == obj.end() ? fallback : text(*it, "/" + std::string(key));
    }
    void onlyKeys(const json& obj, const std::string& where, std::initializer_list<const char*> keys) const {
        for (const auto& [k, v] : obj.items()) {
            bool known = false;
            for (const char* allowed : keys) known = known || k == allowed;
            if (!known) fail(where + "/" + k, "unknown field");
        }
    }
    rt::Color color(const json& j, const std::string& where) const {
        const std::string s = text(j, where);
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(where, "expected a colour #rrggbb or #rrggbbaa");
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) fail(where, "expected a colour #rrggbb or #rrggbbaa");
        rt::Color c;
        c.rgb = static_cast<uint32_t>(std::stoul(s.substr(1, 6), nullptr, 16));
        if (s.size() == 9) c.alpha = static_cast<double>(std::stoul(s.substr(7, 2), nullptr, 16)) / 255.0;
        return c;
    }
    fs::path resolve(const std::string& ref, const std::string& where) const {
        auto p = reader_.root_.resolve(file_, ref);
        if (!p) fail(where, "\"" + ref + "\" lies outside the content folder");
        if (!fs::is_regular_file(*p)) fail(where, "missing file \"" + ref + "\"");
        return *p;
    }

    // --- sounds and pictures --------------------------------------------------
    void readSound(const std::string& name, const json& ref, const std::string& where) {
        if (ref.is_object()) onlyKeys(ref, where, {"file", "speech"});
        const auto path = resolve(text(ref.is_object() ? ref.value("file", json()) : ref, where), where);
        const auto seconds = oggVorbisSeconds(path.string());
        if (!seconds) fail(where, "not an Ogg Vorbis file");
        auto s = std::make_shared<rt::SoundAsset>();
        s->name = name;
        s->file = path.string();
        s->seconds = *seconds;
        s->speech = ref.contains("speech") && boolean(ref["speech"], where + "/speech");
        lib_->addSound(s);
    }

    std::shared_ptr<const rt::PictureAsset> picture(const std::string& ref, const std::string& where) {
        const auto path = resolve(ref, where);
        std::lock_guard lock(reader_.picturesMutex_);
        auto& cached = reader_.pictures_[path];
        if (!cached) {
            try {
                cached = std::make_shared<SvgPicture>(path.string());
            } catch (const std::exception& e) {
                reader_.pictures_.erase(path);
                fail(where, std::string("bad picture: ") + e.what());
            }
        }
        return cached;
    }

    // --- symbols --------------------------------------------------------------
    std::string anonymous() { return "#" + std::to_string(++anon_); }

    void addSymbol(const std::string& name, const json& def, const std::string& where) {
        expectObject(def, where);
        auto s = symbolBody(def, where);
        if (!s) fail(where, "expected one of clip, button, shape, picture, text");
        s->name = name;
        lib_->addSymbol(s);
    }

    // The drawing that an object holds under one of the symbol keys, or nullptr.
    std::shared_ptr<rt::SymbolDef> symbolBody(const json& def, const std::string& where) {
        auto s = std::make_shared<rt::SymbolDef>();
        int kinds = 0;
        if (auto it = def.find("clip"); it != def.end()) {
            ++kinds;
            s->kind = rt::SymbolKind::Clip;
            s->timeline = timeline(*it, where + "/clip");
        }
        if (auto it = def.find("button"); it != def.end()) {
            ++kinds;
            s->kind = rt::SymbolKind::Button;
            button(*it, where + "/button", s->button);
        }
        if (auto it = def.find("shape"); it != def.end()) {
            ++kinds;
            s->kind = rt::SymbolKind::Shape;
            s->shape = shape(*it, where + "/shape");
        }
        if (auto it = def.find("picture"); it != def.end()) {
            ++kinds;
            s->kind = rt::SymbolKind::Picture;
            s->picture = picture(text(*it, where + "/picture"), where + "/picture");
            s->width = s->picture->width();
            s->height = s->picture->height();
            if (auto w = def.find("width"); w != def.end()) s->width = number(*w, where + "/width");
            if (auto h = def.find("height"); h != def.end()) s->height = number(*h, where + "/height");
        }
        if (auto it = def.find("text"); it != def.end()) {
            ++kinds;
            s->kind = rt::SymbolKind::Text;
            textDef(*it, where + "/text", s->text);
        }
        if (kinds == 0) return nullptr;
        if (kinds > 1) fail(where, "a symbol is one of clip, button, shape, picture, text");
        return s;
    }

    void button(const json& j, const std::string& where, rt::ButtonDef& out) {
        expectObject(j, where);
        onlyKeys(j, where, {"up", "over", "down", "hit", "sounds", "hand"});
        if (auto it = j.find("hand"); it != j.end()) out.hand = boolean(*it, where + "/hand");
        if (auto it = j.find("sounds"); it != j.end()) {
            expectObject(*it, where + "/sounds");
            onlyKeys(*it, where + "/sounds", {"over", "down"});
            for (const auto& [key, name] : it->items()) {
                const std::string w = where + "/sounds/" + key;
                soundRefs_.emplace_back((key == "over" ? out.overSound : out.downSound) = text(name, w), w);
            }
        }
        auto state = [&](const char* key, std::vector<rt::PlacedItem>& items) {
            if (auto it = j.find(key); it != j.end()) items = placeList(*it, where + "/" + key);
        };
        state("up", out.up);
        state("over", out.over);
        state("down", out.down);
        state("hit", out.hit);
        if (out.up.empty()) fail(where + "/up", "a button needs an up state");
    }

    void textDef(const json& j, const std::string& where, rt::TextDef& out) {
        expectObject(j, where);
        onlyKeys(j, where, {"text", "runs", "font", "size", "color", "bold", "align", "width", "height", "baseline"});
        if (auto it = j.find("baseline"); it != j.end()) out.baseline = boolean(*it, where + "/baseline");
        if (out.baseline) out.width = out.height = 0;
        out.style = style(j, where, rt::TextStyle{});
        if (auto it = j.find("text"); it != j.end()) out.text = text(*it, where + "/text");
        if (auto it = j.find("runs"); it != j.end()) {
            expectArray(*it, where + "/runs");
            for (size_t i = 0; i < it->size(); ++i) {
                const auto& r = (*it)[i];
                const std::string w = where + "/runs/" + std::to_string(i);
                expectObject(r, w);
                onlyKeys(r, w, {"text", "font", "size", "color", "bold"});
                rt::TextRun run;
                run.text = text(r.contains("text") ? r["text"] : json(), w + "/text");
                run.style = style(r, w, out.style);
                out.runs.push_back(run);
            }
        }
        if (auto it = j.find("align"); it != j.end()) {
            const std::string a = text(*it, where + "/align");
            if (a == "left")
                out.align = rt::TextAlign::Left;
            else if (a == "center")
                out.align = rt::TextAlign::Center;
            else if (a == "right")
                out.align = rt::TextAlign::Right;
            else
                fail(where + "/align", "expected left, center or right");
        }
        if (auto it = j.find("width"); it != j.end()) out.width = number(*it, where + "/width");
        if (auto it = j.find("height"); it != j.end()) out.height = number(*it, where + "/height");
    }

    rt::TextStyle style(const json& j, const std::string& where, rt::TextStyle base) const {
        if (auto it = j.find("font"); it != j.end()) base.font = text(*it, where + "/font");
        if (auto it = j.find("size"); it != j.end()) base.size = number(*it, where + "/size");
        if (auto it = j.find("color"); it != j.end()) base.color = color(*it, where + "/color");
        if (auto it = j.find("bold"); it != j.end()) base.bold = boolean(*it, where + "/bold");
        if (base.size <= 0 || base.size > 1000) fail(where + "/size", "out of range");
        return base;
    }

    // --- shapes -----------------------------------------------------------------
    rt::Paint paint(const json& j, const std::string& where) const {
        if (j.is_string()) {
            if (j.get<std::string>() == "none") return {};
            return rt::Paint::solid(color(j, where));
        }
        expectObject(j, where);
        onlyKeys(j, where, {"linear", "radial", "stops"});
        rt::Paint p;
        std::vector<double> geom;
        auto coords = [&](const char* key, size_t n) {
            const auto& a = j[key];
            expectArray(a, where + "/" + key);
            if (a.size() != n) fail(where + "/" + key, "expected " + std::to_string(n) + " numbers");
            for (size_t i = 0; i < n; ++i) geom.push_back(number(a[i], where + "/" + key + "/" + std::to_string(i)));
        };
        if (j.contains("linear")) {
            p.kind = rt::Paint::Kind::Linear;
            coords("linear", 4);
            p.from = {geom[0], geom[1]};
            p.to = {geom[2], geom[3]};
        } else if (j.contains("radial")) {
            p.kind = rt::Paint::Kind::Radial;
            coords("radial", 3);
            p.from = {geom[0], geom[1]};
            p.to = {geom[2], 0};
        } else {
            fail(where, "expected a colour, \"none\", or a linear or radial gradient");
        }
        const std::string sw = where + "/stops";
        if (!j.contains("stops")) fail(sw, "a gradient needs stops");
        expectArray(j["stops"], sw);
        for (size_t i = 0; i < j["stops"].size(); ++i) {
            const auto& st = j["stops"][i];
            const std::string w = sw + "/" + std::to_string(i);
            if (!st.is_array() || st.size() != 2) fail(w, "expected [offset, colour]");
            p.stops.push_back({number(st[0], w + "/0"), color(st[1], w + "/1")});
        }
        if (p.stops.size() < 2) fail(sw, "a gradient needs at least two stops");
        return p;
    }

    std::shared_ptr<const rt::ShapeGeometry> shape(const json& j, const std::string& where) {
        expectArray(j, where);
        auto g = std::make_shared<rt::ShapeGeometry>();
        for (size_t i = 0; i < j.size(); ++i) {
            const auto& pj = j[i];
            const std::string w = where + "/" + std::to_string(i);
            expectObject(pj, w);
            onlyKeys(pj, w,
                     {"d", "rect", "radius", "circle", "ellipse", "polygon", "polyline", "fill", "stroke", "width",
                      "caps", "join"});
            rt::VectorPath path;
            auto nums = [&](const char* key, size_t min) {
                std::vector<double> v;
                const auto& a = pj[key];
                expectArray(a, w + "/" + key);
                if (a.size() < min) fail(w + "/" + key, "expected at least " + std::to_string(min) + " numbers");
                for (size_t k = 0; k < a.size(); ++k)
                    v.push_back(number(a[k], w + "/" + key + "/" + std::to_string(k)));
                return v;
            };
            std::string error;
            if (pj.contains("d")) {
                if (!parsePathData(text(pj["d"], w + "/d"), path.commands, error)) fail(w + "/d", error);
            } else if (pj.contains("rect")) {
                auto r = nums("rect", 4);
                const double radius = pj.contains("radius") ? number(pj["radius"], w + "/radius") : 0;
                roundedRect(path.commands, r[0], r[1], r[2], r[3], radius);
            } else if (pj.contains("circle")) {
                auto c = nums("circle", 3);
                ellipse(path.commands, c[0], c[1], c[2], c[2]);
            } else if (pj.contains("ellipse")) {
                auto e = nums("ellipse", 4);
                ellipse(path.commands, e[0], e[1], e[2], e[3]);
            } else if (pj.contains("polygon") || pj.contains("polyline")) {
                const bool closed = pj.contains("polygon");
                auto v = nums(closed ? "polygon" : "polyline", 4);
                if (v.size() % 2) fail(w, "points come in x, y pairs");
                for (size_t k = 0; k < v.size(); k += 2)
                    path.commands.push_back(
                        {k == 0 ? rt::PathCommand::Op::Move : rt::PathCommand::Op::Line, {{v[k], v[k + 1]}, {}, {}}});
                if (closed) path.commands.push_back({rt::PathCommand::Op::Close, {}});
            } else {
                fail(w, "expected d, rect, circle, ellipse, polygon or polyline");
            }
            if (pj.contains("fill")) path.fill = paint(pj["fill"], w + "/fill");
            if (pj.contains("stroke")) path.stroke = paint(pj["stroke"], w + "/stroke");
            if (pj.contains("width")) path.strokeWidth = number(pj["width"], w + "/width");
            if (pj.contains("caps")) path.roundCaps = text(pj["caps"], w + "/caps") == "round";
            if (pj.contains("join")) {
                const std::string jn = text(pj["join"], w + "/join");
                path.join = jn == "miter"   ? rt::LineJoin::Miter
                            : jn == "bevel" ? rt::LineJoin::Bevel
                                            : rt::LineJoin::Round;
            }
            if (!pj.contains("fill") && !pj.contains("stroke")) path.fill = rt::Paint::solid({0x000000, 1});
            g->paths.push_back(std::move(path));
        }
        g->finish();
        return g;
    }

    // --- timelines ----------------------------------------------------------------
    std::vector<rt::PlacedItem> placeList(const json& j, const std::string& where) {
        expectArray(j, where);
        std::vector<rt::PlacedItem> items;
        std::map<std::string, int> seen;
        for (size_t i = 0; i < j.size(); ++i) {
            rt::PlacedItem item = placed(j[i], where + "/" + std::to_string(i));
            if (item.id.empty())
                item.id = item.name.empty() ? item.symbol + "#" + std::to_string(seen[item.symbol]++) : item.name;
            items.push_back(std::move(item));
        }
        return items;
    }

    rt::PlacedItem placed(const json& j, const std::string& where) {
        expectObject(j, where);
        onlyKeys(j, where, {"symbol", "clip",    "button", "shape", "picture", "text",   "name",
                            "id",     "x",       "y",      "scale", "scaleX",  "scaleY", "rotation",
                            "alpha",  "visible", "mouse",  "hand",  "width",   "height", "drawn"});
        rt::PlacedItem item;
        if (auto it = j.find("symbol"); it != j.end()) {
            item.symbol = text(*it, where + "/symbol");
            symbolRefs_.emplace_back(item.symbol, where + "/symbol");
        } else {
            auto def = symbolBody(j, where);
            if (!def) fail(where, "an item names a symbol or holds a clip, button, shape, picture or text");
            def->name = anonymous();
            lib_->addSymbol(def);
            item.symbol = def->name;
        }
        if (auto it = j.find("name"); it != j.end()) item.name = text(*it, where + "/name");
        if (auto it = j.find("id"); it != j.end()) item.id = text(*it, where + "/id");
        auto num = [&](const char* key, double& out) {
            if (auto it = j.find(key); it != j.end()) out = number(*it, where + "/" + key);
        };
        num("x", item.x);
        num("y", item.y);
        double scale = 1;
        num("scale", scale);
        item.scaleX = item.scaleY = scale;
        num("scaleX", item.scaleX);
        num("scaleY", item.scaleY);
        num("rotation", item.rotation);
        num("alpha", item.alpha);
        num("drawn", item.drawn);
        if (auto it = j.find("visible"); it != j.end()) item.visible = boolean(*it, where + "/visible");
        if (auto it = j.find("mouse"); it != j.end()) item.mouseEnabled = boolean(*it, where + "/mouse");
        if (auto it = j.find("hand"); it != j.end()) item.buttonMode = boolean(*it, where + "/hand");
        return item;
    }

    rt::Ease ease(const json& j, const std::string& where) const {
        if (j.is_boolean()) return rt::Ease::InOut;
        const std::string e = text(j, where);
        if (e == "linear") return rt::Ease::Linear;
        if (e == "in") return rt::Ease::In;
        if (e == "out") return rt::Ease::Out;
        if (e == "inOut") return rt::Ease::InOut;
        fail(where, "expected linear, in, out or inOut");
    }

    std::shared_ptr<const rt::TimelineDef> timeline(const json& j, const std::string& where) {
        expectObject(j, where);
        onlyKeys(j, where, {"frames", "scenes", "labels", "actions", "sounds", "layers"});
        constexpr int kMaxFrames = 100000;
        auto t = std::make_shared<rt::TimelineDef>();
        // Layers first: without a frame count the last keyframe decides it.
        struct PendingKey {
            int frame;
            std::optional<int> frames;
            rt::Keyframe key;
        };
        std::vector<std::vector<PendingKey>> layers;
        int lastStart = 1;
        if (auto it = j.find("layers"); it != j.end()) {
            expectArray(*it, where + "/layers");
            for (size_t li = 0; li < it->size(); ++li) {
                const auto& lj = (*it)[li];
                const std::string lw = where + "/layers/" + std::to_string(li);
                expectObject(lj, lw);
                onlyKeys(lj, lw, {"name", "keys", "place"});
                rt::TimelineLayer layer;
                if (lj.contains("name")) layer.name = text(lj["name"], lw + "/name");
                t->layers.push_back(layer);
                std::vector<PendingKey> keys;
                if (lj.contains("place")) {
                    PendingKey k{1, std::nullopt, {}};
                    k.key.items = placeList(lj["place"], lw + "/place");
                    keys.push_back(std::move(k));
                } else if (lj.contains("keys")) {
                    expectArray(lj["keys"], lw + "/keys");
                    for (size_t ki = 0; ki < lj["keys"].size(); ++ki) {
                        const auto& kj = lj["keys"][ki];
                        const std::string kw = lw + "/keys/" + std::to_string(ki);
                        expectObject(kj, kw);
                        onlyKeys(kj, kw, {"frame", "frames", "tween", "place"});
                        PendingKey k{integer(kj.contains("frame") ? kj["frame"] : json(), kw + "/frame", 1, kMaxFrames),
                                     std::nullopt,
                                     {}};
                        if (kj.contains("frames")) k.frames = integer(kj["frames"], kw + "/frames", 1, kMaxFrames);
                        if (kj.contains("tween")) {
                            k.key.tween = !(kj["tween"].is_boolean() && !kj["tween"].get<bool>());
                            k.key.ease = ease(kj["tween"], kw + "/tween");
                        }
                        if (kj.contains("place")) k.key.items = placeList(kj["place"], kw + "/place");
                        if (!keys.empty() && k.frame < keys.back().frame + keys.back().frames.value_or(1))
                            fail(kw + "/frame", "keyframes must follow one another without overlapping");
                        keys.push_back(std::move(k));
                    }
                }
                for (const auto& k : keys) lastStart = std::max(lastStart, k.frame + k.frames.value_or(1) - 1);
                layers.push_back(std::move(keys));
            }
        }
        int total = lastStart;
        bool totalGiven = false;
        if (auto it = j.find("frames"); it != j.end()) {
            total = integer(*it, where + "/frames", 1, kMaxFrames);
            totalGiven = true;
        }
        if (auto it = j.find("scenes"); it != j.end()) {
            expectArray(*it, where + "/scenes");
            if (it->empty()) fail(where + "/scenes", "expected at least one scene");
            int first = 1;
            std::set<std::string> names;
            for (size_t si = 0; si < it->size(); ++si) {
                const auto& sj = (*it)[si];
                const std::string sw = where + "/scenes/" + std::to_string(si);
                expectObject(sj, sw);
                onlyKeys(sj, sw, {"name", "frames"});
                rt::SceneDef s;
                s.name = text(sj.contains("name") ? sj["name"] : json(), sw + "/name");
                if (!names.insert(s.name).second) fail(sw + "/name", "two scenes of one name");
                s.count = integer(sj.contains("frames") ? sj["frames"] : json(), sw + "/frames", 1, kMaxFrames);
                s.first = first;
                first += s.count;
                t->scenes.push_back(s);
            }
            if (totalGiven && first - 1 != total)
                fail(where + "/scenes", "the scenes do not add up to the frame count");
            total = first - 1;
        }
        t->totalFrames = total;
        for (size_t li = 0; li < layers.size(); ++li) {
            auto& keys = layers[li];
            for (size_t ki = 0; ki < keys.size(); ++ki) {
                auto& k = keys[ki];
                const int end =
                    k.frames ? k.frame + *k.frames : (ki + 1 < keys.size() ? keys[ki + 1].frame : total + 1);
                if (k.frame > total || end - 1 > total)
                    fail(where + "/layers/" + std::to_string(li) + "/keys/" + std::to_string(ki),
                         "keyframe runs past the last frame " + std::to_string(total));
                k.key.start = k.frame;
                k.key.length = end - k.frame;
                t->layers[li].keyframes.push_back(std::move(k.key));
            }
        }
        auto frameKey = [&](const std::string& key, const std::string& w) {
            try {
                size_t used = 0;
                const int f = std::stoi(key, &used);
                if (used != key.size() || f < 1 || f > total) throw std::out_of_range(key);
                return f;
            } catch (const std::exception&) {
                fail(w, "expected a frame number 1.." + std::to_string(total));
            }
        };
        if (auto it = j.find("labels"); it != j.end()) {
            expectObject(*it, where + "/labels");
            for (const auto& [label, frame] : it->items())
                t->labels[label] = integer(frame, where + "/labels/" + label, 1, total);
        }
        if (auto it = j.find("actions"); it != j.end()) {
            expectObject(*it, where + "/actions");
            for (const auto& [frame, acts] : it->items()) {
                const std::string w = where + "/actions/" + frame;
                const int f = frameKey(frame, w);
                const json list = acts.is_array() ? acts : json::array({acts});
                for (const auto& a : list) {
                    const std::string name = text(a, w);
                    if (name == "stop")
                        t->actions[f].push_back(rt::FrameAction::Stop);
                    else if (name == "play")
                        t->actions[f].push_back(rt::FrameAction::Play);
                    else
                        fail(w, "expected stop or play");
                }
            }
        }
        if (auto it = j.find("sounds"); it != j.end()) {
            expectObject(*it, where + "/sounds");
            for (const auto& [frame, names] : it->items()) {
                const std::string w = where + "/sounds/" + frame;
                const int f = frameKey(frame, w);
                const json list = names.is_array() ? names : json::array({names});
                for (const auto& n : list) {
                    t->sounds[f].push_back(text(n, w));
                    soundRefs_.emplace_back(t->sounds[f].back(), w);
                }
            }
        }
        t->finish();
        return t;
    }

    ModuleReader& reader_;
    fs::path file_;
    std::string name_;
    int anon_ = 0;
    std::vector<std::pair<std::string, std::string>> symbolRefs_, soundRefs_;
};

std::shared_ptr<const rt::Library> ModuleReader::readLibraryFile(const fs::path& file) {
    const fs::path key = file.lexically_normal();
    {
        std::lock_guard lock(mutex_);
        if (auto it = libraries_.find(key); it != libraries_.end()) return it->second;
    }
    // The libraries being read on this thread, to stop an import cycle.
    thread_local std::vector<fs::path> reading;
    if (std::find(reading.begin(), reading.end(), key) != reading.end())
        throw ContentError(root_.relative(key), "/imports", "the library imports itself");
    reading.push_back(key);
    struct Pop {
        std::vector<fs::path>& r;
        ~Pop() { r.pop_back(); }
    } pop{reading};
    FileParser p(*this, key);
    const json doc = p.load();
    auto lib = p.library(doc, "pinyin-library/1");
    p.checkReferences();
    std::lock_guard lock(mutex_);
    libraries_[key] = lib;
    return lib;
}

std::shared_ptr<const rt::ModuleDefinition> ModuleReader::readModuleFile(const fs::path& file,
                                                                         const std::string& modulePath) {
    FileParser p(*this, file);
    const json doc = p.load();
    auto lib = p.library(doc, "pinyin-module/1");
    auto def = std::make_shared<rt::ModuleDefinition>();
    def->path = modulePath;
    if (auto it = doc.find("family"); it != doc.end()) {
        if (!it->is_string()) p.fail("/family", "expected a string");
        def->family = it->get<std::string>();
    }
    if (auto it = doc.find("variant"); it != doc.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000)
            p.fail("/variant", "expected a whole number 0..1000");
        def->variant = it->get<int>();
    }
    for (const auto& [k, v] : doc.items()) {
        static const std::set<std::string> known{"format", "family",  "variant", "imports",
                                                 "sounds", "symbols", "root",    "notes"};
        if (!known.count(k)) p.fail("/" + k, "unknown field");
    }
    def->root = p.readRoot(doc);
    p.checkReferences();
    const rt::SymbolDef* root = lib->symbol(def->root);
    if (!root || root->kind != rt::SymbolKind::Clip) p.fail("/root", "the root must be a clip");
    def->library = lib;
    return def;
}

rt::LoadOutcome ModuleReader::read(const std::string& modulePath) {
    auto file = root_.moduleFile(modulePath);
    if (!file) return std::string("not a module path: \"" + modulePath + "\"");
    if (!fs::is_regular_file(*file)) return std::string("no module at \"" + modulePath + "\"");
    try {
        return readModuleFile(*file, modulePath);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

}  // namespace content
