/*
 * Records and queues each fetch; poll answers the queue in order.
 */
#include "runtime/testing/held_module_source.h"

namespace testing_player {

void HeldModuleSource::fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) {
    requested_.push_back(path);
    pending_.emplace_back(path, std::move(done));
}

void HeldModuleSource::poll() {
    // The queue is emptied first, so a fetch made by a callback waits for the next poll.
    for (const auto& [path, done] : std::exchange(pending_, {})) done(reader_.read(path));
}

}  // namespace testing_player
