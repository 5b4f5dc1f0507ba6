/*
 * Weighs an SVG before anything draws it. checkSvg runs GLib's markup parser over the text, and
 * its callbacks fill an Outline with the elements, their children, their references and a rough
 * length, refusing forbidden content at once. Only after the parse does checkSize add up what the
 * root draws, because a reference may name an element that comes later. Faults are thrown as
 * runtime_error; those raised inside a callback cross GLib as a GError and are thrown anew in
 * checkSvg.
 */
#include "runtime/content/svg_check.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/content/reader_limits.h"

namespace content {
namespace {

// Names must match exactly, in case and prefix, so "svg:rect" is refused just like an element
// missing from the list.
constexpr std::string_view kAllowedElements[] = {
    "svg",    "g",       "defs", "symbol",   "use",     "path",           "rect",
    "circle", "ellipse", "line", "polyline", "polygon", "linearGradient", "radialGradient",
    "stop",   "mask",    "text", "clipPath", "tspan",   "title",          "desc"};
// A long outline weighs as much as many short elements.
constexpr size_t kBytesPerElement = 500;

constexpr std::string_view kLengthAttributes[] = {"d",     "points", "x1", "y1", "x2", "y2",
                                                  "width", "height", "r",  "rx", "ry"};

// The magnitudes of the numbers in a text, added up.
double sumOfNumbers(std::string_view text) {
    double sum = 0;
    for (const char *at = text.data(), *end = at + text.size(); at < end;) {
        double number = 0;
        at = std::max(at + 1, std::from_chars(at, end, number).ptr);
        if (std::isfinite(number)) sum += std::abs(number);
    }
    return sum;
}

// The elements of a document, and which of them draws which.
class Outline {
public:
    void open(std::string_view name, const char** attributes, const char** values, int line) {
        if (std::ranges::find(kAllowedElements, name) == std::end(kAllowedElements))
            fail(line, "<" + std::string(name) + "> is not allowed");
        // The new element's index is the size before it is appended. Indices stay good when the
        // vector grows, which pointers would not. The root is always element 0.
        if (!open_.empty()) elements_[open_.back()].children.push_back(elements_.size());
        // Has to come before the attributes are noted, since an id is stored for the element on
        // top of this stack.
        open_.push_back(elements_.size());
        elements_.emplace_back().line = line;
        for (; *attributes; ++attributes, ++values) note(*attributes, *values);
    }
    void close() { open_.pop_back(); }
    // Length divided by the finest period estimates the number of dash repeats: 6,000,000 over 4
    // is 1,500,000, above the limit of 1,000,000. Without dashes the divisor is infinite and the
    // quotient 0. measure runs either way and throws by itself when nesting or element count goes
    // too far.
    void checkSize() {
        // Dashes are inherited, so every outline is reckoned with the finest pattern.
        if (!elements_.empty() && measure(0, 1).length / finestDashes_ > limit::kSvgDashes)
            fail(finestDashesLine_, "dashes too fine for outlines this long");
    }

    [[noreturn]] static void fail(int line, const std::string& why) {
        throw std::runtime_error("line " + std::to_string(line) + ": " + why);
    }

private:
    struct Size {
        size_t elements = 1;
        int depth = 1;
        double length = 0;  // of the outlines, roughly
    };
    // size starts as the element's own share and becomes the total of all it draws once measured
    // is set.
    struct Element {
        int line = 0;
        std::vector<size_t> children;
        std::vector<std::string> references;
        Size size;
        bool measured = false;
    };

    void note(std::string_view attribute, std::string_view value) {
        Element& element = elements_.back();
        // Whole multiples only, for each attribute by itself: a value of 1,200 bytes adds two
        // elements, one of 499 adds none.
        element.size.elements += value.size() / kBytesPerElement;
        if (attribute == "filter" || (attribute == "style" && value.find("filter") != value.npos))
            fail(element.line, "filters are not allowed");
        if (std::ranges::find(kLengthAttributes, attribute) != std::end(kLengthAttributes))
            element.size.length += sumOfNumbers(value);
        if (attribute == "stroke-dasharray") noteDashes(value);
        // Takes the last such entry of a style, up to its semicolon. If none follows, npos minus
        // at is still longer than the rest, and substr stops at the end.
        if (const size_t at = value.rfind("stroke-dasharray"); attribute == "style" && at != value.npos)
            noteDashes(value.substr(at, value.find(';', at) - at));
        if (attribute == "id") {
            // emplace keeps the first element with an id; a later one with the same id changes
            // nothing.
            ids_.emplace(value, open_.back());
        } else if (attribute.ends_with("href")) {
            // The suffix test takes in xlink:href as well as href.
            if (!value.starts_with('#')) fail(element.line, "a reference must stay inside the picture");
            element.references.emplace_back(value.substr(1));
        }
        // One value can hold several: "fill:url(#a);mask:url(#b)" yields a and b. Without a '#'
        // the whole value is removed, which ends the loop.
        for (size_t url = value.find("url("); url != value.npos; url = value.find("url(")) {
            value.remove_prefix(std::min(value.find('#', url), value.size() - 1) + 1);
            element.references.emplace_back(value.substr(0, value.find_first_of(")\"' ")));
        }
    }

    void noteDashes(std::string_view pattern) {
        // The pattern "4 2" repeats every 6 units. A sum of 0 means no dashes and is passed over,
        // which also keeps checkSize from dividing by zero.
        const double period = sumOfNumbers(pattern);
        if (period == 0 || period >= finestDashes_) return;
        finestDashes_ = period;
        finestDashesLine_ = elements_.back().line;
    }

    // A circle of references is endlessly deep, and is caught as such.
    Size measure(size_t index, int level) {
        Element& element = elements_[index];
        // Stands before the shortcut below, because a measured element can be reached again from
        // deeper down: at level 40 with depth 30 it would go to level 69, past 64. An unmeasured
        // one still has depth 1, so here only its level counts.
        if (level + element.size.depth - 1 > limit::kSvgDepth)
            fail(element.line, "nested more than " + std::to_string(limit::kSvgDepth) + " deep");
        // Spares walking a shared element again for each use. Its totals are still added each
        // time, so a group of 10 drawn by three references counts 30.
        if (element.measured) return element.size;
        Size size = element.size;
        const auto add = [&](size_t inner) {
            const Size part = measure(inner, level + 1);
            size.elements += part.elements;
            size.length += part.length;
            size.depth = std::max(size.depth, part.depth + 1);
            // Tested after each addition, so the sum stops soon after the limit and cannot
            // overflow.
            if (size.elements > limit::kSvgElements)
                fail(element.line, "draws more than " + std::to_string(limit::kSvgElements) + " elements");
        };
        for (const size_t child : element.children) add(child);
        // References to ids that do not occur add nothing.
        for (const std::string& id : element.references)
            if (const auto target = ids_.find(id); target != ids_.end()) add(target->second);
        element.measured = true;
        return element.size = size;
    }

    std::vector<Element> elements_;
    std::vector<size_t> open_;
    std::unordered_map<std::string, size_t> ids_;
    double finestDashes_ = std::numeric_limits<double>::infinity();
    int finestDashesLine_ = 0;
};

int lineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

// Exceptions must not pass through GLib's frames.
template <class Step>
void reportingTo(GError** error, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        // A set error makes GLib stop parsing, so no further callback sees the half-noted element.
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, e.what());
    }
}

void onStart(GMarkupParseContext* context, const char* name, const char** attributes, const char** values,
             void* outline, GError** error) {
    reportingTo(error, [&] { static_cast<Outline*>(outline)->open(name, attributes, values, lineOf(context)); });
}

void onEnd(GMarkupParseContext*, const char*, void* outline, GError**) {
    static_cast<Outline*>(outline)->close();
}

// Entities and style sheets would bring in what the outline does not see.
void onDeclaration(GMarkupParseContext* context, const char* text, gsize size, void*, GError** error) {
    const std::string_view declaration(text, size);
    reportingTo(error, [&] {
        // GLib passes comments and processing instructions through here too, and these go by. A
        // DOCTYPE is refused only with a '[', which opens its internal declarations.
        if (declaration.starts_with("<?xml-stylesheet") ||
            (declaration.starts_with("<!DOCTYPE") && declaration.find('[') != declaration.npos))
            Outline::fail(lineOf(context), "entities and style sheets are not allowed");
    });
}

}  // namespace

void checkSvg(std::string_view svg) {
    // GLib expects markup at the start and would refuse the file because of the mark.
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; svg.starts_with(kByteOrderMark))
        svg.remove_prefix(kByteOrderMark.size());
    Outline outline;
    const GMarkupParser parser{onStart, onEnd, nullptr, onDeclaration, nullptr};
    // Declared after the outline it points to, so it is freed first.
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &outline, nullptr), g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    // The second call finds what is still open when the text ends. It runs only if the first
    // succeeded, so error is set at most once.
    if (!g_markup_parse_context_parse(context.get(), svg.data(), static_cast<gssize>(svg.size()), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error))
        throw std::runtime_error(error->message);
    outline.checkSize();
}

}  // namespace content
