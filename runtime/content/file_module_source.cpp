#include "runtime/content/file_module_source.h"

namespace content {

FileModuleSource::FileModuleSource(ModuleReader& reader, std::function<void()> wake)
    : reader_(reader), wake_(std::move(wake)), worker_([this](const std::stop_token& st) { work(st); }) {}

FileModuleSource::~FileModuleSource() {
    worker_.request_stop();
    cv_.notify_all();
}

void FileModuleSource::fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) {
    {
        std::lock_guard lock(mutex_);
        todo_.push_back({path, std::move(done), std::string()});
        ++busy_;
    }
    cv_.notify_all();
}

void FileModuleSource::work(const std::stop_token& stop) {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!cv_.wait(lock, stop, [this] { return !todo_.empty(); })) return;
            job = std::move(todo_.front());
            todo_.pop_front();
        }
        job.outcome = reader_.read(job.path);
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(job));
        }
        cv_.notify_all();
        if (wake_) wake_();
    }
}

void FileModuleSource::poll() {
    std::deque<Job> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
        busy_ -= static_cast<int>(ready.size());
    }
    for (auto& job : ready) job.done(std::move(job.outcome));
}

void FileModuleSource::waitIdle() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return busy_ == static_cast<int>(finished_.size()); });
}

}  // namespace content
