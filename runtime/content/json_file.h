#pragma once
// A JSON file and checked access to its values. Whatever is not as asked throws a ContentError that names the place.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/content/reader_limits.h"

namespace content {

class JsonFile;

// A value in a JsonFile, which must outlive it. Cheap to copy: its place is worked out only for an error.
class Value {
public:
    [[noreturn]] void fail(const std::string& why) const;

    bool isString() const;
    bool isBoolean() const;
    bool isObject() const;

    bool boolean() const;
    int integer(int least, int most) const;
    double number(double least = -limit::kCoordinate, double most = limit::kCoordinate) const;
    const std::string& text() const;
    // A short string: the name of a symbol, instance, font or file.
    const std::string& name() const;
    template <class T>
    T oneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [word, meaning] : choices)
            if (word == text()) return meaning;
        std::string words;
        for (const auto& choice : choices) words.append(words.empty() ? "" : ", ").append(choice.first);
        fail("expected one of " + words);
    }

    std::vector<Value> elements(size_t most = limit::kJsonBytes) const;
    // The elements of an array; any other value stands for an array of itself.
    std::vector<Value> oneOrMore(size_t most) const;
    std::vector<double> numbers() const;
    std::vector<double> numbers(size_t count) const;

    std::vector<std::pair<std::string, Value>> members() const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    std::optional<Value> find(std::string_view key) const;
    Value required(std::string_view key) const;

private:
    friend class JsonFile;
    Value(const JsonFile& file, const nlohmann::json& json) : file_(&file), json_(&json) {}
    std::string place() const;

    const JsonFile* file_;
    const nlohmann::json* json_;
};

class JsonFile {
public:
    // `name` is what errors call the file.
    JsonFile(const std::filesystem::path& file, std::string name);
    ~JsonFile();

    Value top() const { return {*this, *document_}; }

private:
    friend class Value;
    std::string name_;
    std::unique_ptr<const nlohmann::json> document_;
};

}  // namespace content
