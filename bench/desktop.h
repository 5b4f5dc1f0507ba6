#pragma once
// The real program on an X display, seen and worked from outside.
#include <sys/types.h>

#include <cstdint>
#include <string>

typedef struct _XDisplay Display;

namespace bench {

struct Pixel {
    int x = 0, y = 0;
    uint32_t rgb = 0;
};
bool alike(uint32_t rgb, uint32_t other);

class Desktop {
public:
    // Throws when there is no display.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void movePointer(int x, int y);
    void press();
    void release();
    bool shows(const Pixel& pixel) const;
    // False when the screen has not come to show it within two seconds.
    bool await(const Pixel& pixel) const;

private:
    void sendButton(int type, long mask);

    Display* display_;
};

// Runs for as long as the object lives.
class Program {
public:
    explicit Program(const char* file);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    double processorMilliseconds() const;
    // A line of the process's status, such as "VmRSS".
    double mebibytes(const std::string& field) const;

private:
    pid_t pid_ = 0;
};

}  // namespace bench
