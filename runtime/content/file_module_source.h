#pragma once
// Reads modules from the content folder on a worker thread and hands the
// outcomes to the main thread when it polls, between frames.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/content/module_reader.h"

namespace content {

class FileModuleSource : public rt::ModuleSource {
public:
    // `wake` runs on the worker thread after each read, to wake the main loop.
    FileModuleSource(ModuleReader& reader, std::function<void()> wake);

    void fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) override;
    // Main thread: runs the callbacks of the reads that have finished.
    void poll() override;

private:
    void work(const std::stop_token& stop);
    struct Job {
        std::string path;
        std::function<void(rt::LoadOutcome)> done;
        rt::LoadOutcome outcome;
    };
    ModuleReader& reader_;
    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable_any cv_;
    std::deque<Job> todo_, finished_;
    std::jthread worker_;  // last, so that it ends first
};

}  // namespace content
