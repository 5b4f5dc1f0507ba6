/*
 * Loads a JSON document and gives checked access to it. JsonFile limits the size and the nesting
 * before it parses, then keeps the document unchanged, so a Value can be a bare pointer to a node.
 * The getters check type and range and end in fail(), which finds the node's place by searching
 * the document for its address.
 */
#include "runtime/content/json_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/content/content_error.h"
#include "runtime/content/file_bytes.h"

namespace content {
namespace {

using nlohmann::json;

// Checked on the text, so that everything that walks the document may recurse.
void checkDepth(std::string_view text) {
    // Brackets inside strings do not count, and the character after a backslash is skipped so that
    // an escaped quote does not end the string. Mismatched brackets pass here and are left to the
    // parser.
    int depth = 0, line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (c == '"') inString = !inString;
        if (inString) {
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > limit::kJsonDepth) {
            throw std::runtime_error("line " + std::to_string(line) + ": nested more than " +
                                     std::to_string(limit::kJsonDepth) + " deep");
        }
    }
}

// Compares addresses, not contents, so equal values in different places are told apart. An empty
// string means that `from` itself is the wanted node, nullopt that it is not in this branch. Only
// arrays and objects are entered, because items() on a plain value yields that same value and the
// recursion would not end.
std::optional<std::string> pointerTo(const json& wanted, const json& from) {
    if (&wanted == &from) return "";
    if (from.is_structured())
        for (const auto& member : from.items())
            if (const auto rest = pointerTo(wanted, member.value())) return "/" + member.key() + *rest;
    return std::nullopt;
}

std::string outOfRange(double least, double most) {
    std::ostringstream out;
    out << "out of range " << least << ".." << most;
    return out.str();
}

}  // namespace

JsonFile::JsonFile(const std::filesystem::path& file, std::string name) : name_(std::move(name)) {
    try {
        const std::string text = fileBytes(file, limit::kJsonBytes);
        checkDepth(text);
        document_ = std::make_unique<const json>(json::parse(text));
    } catch (const json::exception& e) {
        // The place is empty because there is no document yet to point into.
        throw ContentError(name_, "", std::string("malformed JSON: ") + e.what());
    } catch (const std::runtime_error& e) {
        throw ContentError(name_, "", e.what());
    }
}

// Defined here because the header only forward-declares the JSON type, which must be complete to
// be deleted.
JsonFile::~JsonFile() = default;

std::string Value::place() const {
    return pointerTo(*json_, *file_->document_).value_or("");
}

void Value::fail(const std::string& why) const {
    throw ContentError(file_->name_, place(), why);
}

bool Value::isString() const {
    return json_->is_string();
}

bool Value::isBoolean() const {
    return json_->is_boolean();
}

bool Value::isObject() const {
    return json_->is_object();
}

bool Value::boolean() const {
    if (!isBoolean()) fail("expected true or false");
    return json_->get<bool>();
}

// A number written as 2.0 is refused, since the parser stores it as floating point. The range
// check in number() comes before the cast, and a double holds each int exactly, so the cast loses
// nothing.
int Value::integer(int least, int most) const {
    if (!json_->is_number_integer()) fail("expected a whole number");
    return static_cast<int>(number(least, most));
}

double Value::number(double least, double most) const {
    if (!json_->is_number()) fail("expected a number");
    const auto value = json_->get<double>();
    if (value < least || value > most) fail(outOfRange(least, most));
    return value;
}

const std::string& Value::text() const {
    if (!isString()) fail("expected a string");
    return json_->get_ref<const std::string&>();
}

const std::string& Value::name() const {
    if (text().size() > limit::kNameBytes) fail("longer than " + std::to_string(limit::kNameBytes) + " bytes");
    return text();
}

std::vector<Value> Value::elements(size_t most) const {
    if (!json_->is_array()) fail("expected an array");
    if (json_->size() > most) fail("more than " + std::to_string(most) + " entries");
    std::vector<Value> out;
    out.reserve(json_->size());
    for (const json& element : *json_) out.push_back({*file_, element});
    return out;
}

std::vector<Value> Value::oneOrMore(size_t most) const {
    // `most` limits arrays only; a single value is returned unchecked.
    return json_->is_array() ? elements(most) : std::vector{*this};
}

std::vector<double> Value::numbers() const {
    std::vector<double> out;
    for (const Value& element : elements()) out.push_back(element.number());
    return out;
}

std::vector<double> Value::numbers(size_t count) const {
    auto out = numbers();
    if (out.size() != count) fail("expected " + std::to_string(count) + " numbers");
    return out;
}

// The members come sorted by name, not in the order of the file, because the library keeps objects
// in a sorted map.
std::vector<std::pair<std::string, Value>> Value::members() const {
    if (!isObject()) fail("expected an object");
    std::vector<std::pair<std::string, Value>> out;
    for (const auto& [key, value] : json_->get_ref<const json::object_t&>()) {
        if (key.size() > limit::kNameBytes)
            fail("a name is longer than " + std::to_string(limit::kNameBytes) + " bytes");
        out.emplace_back(key, Value(*file_, value));
    }
    return out;
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
    if (!isObject()) fail("expected an object");
    // Fails at the unknown member's value, so the error's place ends in the offending name.
    for (const auto& [key, value] : json_->get_ref<const json::object_t&>())
        if (std::ranges::find(keys, key) == keys.end()) Value(*file_, value).fail("unknown field");
}

std::optional<Value> Value::find(std::string_view key) const {
    if (!isObject()) fail("expected an object");
    const auto found = json_->find(key);
    if (found == json_->end()) return std::nullopt;
    return Value(*file_, *found);
}

Value Value::required(std::string_view key) const {
    if (const auto found = find(key)) return *found;
    // A missing value has no node to search for, so its place is the parent's with the key added:
    // "up" missing from "/symbols/a/button" is reported at "/symbols/a/button/up".
    throw ContentError(file_->name_, place().append("/").append(key), "missing");
}

}  // namespace content
