#pragma once
// An SVG picture read with librsvg. Hit tests use a small alpha mask made on
// first use; the renderer draws from the handle.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/picture.h"

typedef struct _RsvgHandle RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace content {

class SvgPicture : public rt::PictureAsset {
public:
    // Throws std::runtime_error with the reason when the file is bad.
    explicit SvgPicture(const std::string& file);
    ~SvgPicture() override;

    const std::string& file() const override { return file_; }
    double width() const override { return width_; }
    double height() const override { return height_; }
    bool covers(rt::Point p) const override;
    RsvgHandle* handle() const { return handle_; }

private:
    void makeMask() const;
    std::string file_;
    RsvgHandle* handle_ = nullptr;
    double width_ = 0, height_ = 0;
    mutable std::once_flag maskOnce_;
    mutable std::vector<unsigned char> mask_;
    mutable int maskW_ = 0, maskH_ = 0;
    mutable double maskScale_ = 1;
};

}  // namespace content
