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
    explicit FileModuleSource(ModuleReader& reader, std::function<void()> wake = {});
    ~FileModuleSource() override;

    void fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) override;
    // Main thread: runs the callbacks of the reads that have finished.
    void poll() override;
    // Main thread: waits until no read is under way (tests, benchmarks).
    void waitIdle();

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
    int busy_ = 0;
    std::jthread worker_;
};

}  // namespace content
