#pragma once
// The code that a player can run, by the family names that module files give.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/core/module_script.h"
#include "runtime/core/rows.h"

namespace rt {

class FamilyTable {
public:
    // Returns nullptr for a variant that the family does not have.
    using Factory = std::function<std::unique_ptr<ModuleScript>(const ModuleInfo&)>;

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    template <class Family>
    void add(const std::string& name) {
        add(name, [](const ModuleInfo&) { return std::make_unique<Family>(); });
    }

    // The family is constructed from the row that the module's variant names. `rows` must outlive the table.
    template <class Family, class Rows>
    void add(const std::string& name, const Rows& rows) {
        add(name, [&rows](const ModuleInfo& info) {
            const auto* row = rowFor(rows, info.variant);
            return row ? std::make_unique<Family>(*row) : nullptr;
        });
    }

    // nullptr when there is no such family or row. A module without a family gets a plain script, to own its sounds.
    std::unique_ptr<ModuleScript> create(const ModuleInfo& info) const {
        if (info.family.empty()) return std::make_unique<ModuleScript>();
        const auto found = factories_.find(info.family);
        return found == factories_.end() ? nullptr : found->second(info);
    }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace rt
