#include "runtime/content/file_module_source.h"

namespace content {

FileModuleSource::FileModuleSource(ModuleReader& reader, std::function<void()> wake)
    : reader_(reader), wake_(std::move(wake)), worker_([this](const std::stop_token& st) { work(st); }) {}

void FileModuleSource::fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) {
    {
        std::lock_guard lock(mutex_);
        todo_.push_back({path, std::move(done), std::string()});
    }
    cv_.notify_all();
}

void FileModuleSource::work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // Gives false only when a stop is requested and the queue is empty, so jobs still
            // queued are read before the thread ends.
            if (!cv_.wait(lock, stop, [this] { return !todo_.empty(); })) return;
            job = std::move(todo_.front());
            todo_.pop_front();
        }
        job.outcome = reader_.read(job.path);
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(job));
        }
        wake_();
    }
}

void FileModuleSource::poll() {
    std::deque<Job> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    // The lock is already released, so a callback may call fetch() again.
    for (auto& job : ready) job.done(std::move(job.outcome));
}

}  // namespace content
