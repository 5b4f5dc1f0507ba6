/*
 * Brings SVG path text, ellipses and rectangles down to one list of Move, Line, Cubic and Close
 * commands. parsePathData pulls letters and numbers from a Scanner and carries the current point,
 * the start of the subpath and the last control point from one command to the next. H and V become
 * lines, while S, Q and T become cubics. The functions append to the caller's list and leave what
 * it already holds in place.
 */
#include "runtime/content/path_data.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "runtime/content/reader_limits.h"

namespace content {
namespace {
using Op = rt::PathCommand::Op;
// How far a control point lies from the end of a quarter arc, as a share of the radius: 4/3 · (√2
// − 1). With it a cubic comes very close to a quarter circle.
constexpr double kKappa = 0.5522847498;

// Refers to the text without copying it, so the string must outlive the scanner. Separators are
// skipped before a token, not after it.
class Scanner {
public:
    explicit Scanner(const std::string& s) : s_(s) {}
    void skip() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    bool done() {
        skip();
        return i_ >= s_.size();
    }
    bool atCommand() {
        skip();
        return i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]));
    }
    // Has no bounds check: call it only after atCommand() returned true, which has also moved past
    // the separators.
    char command() { return s_[i_++]; }
    // from_chars takes no leading plus, hence the skip. It stops where a number can go no further,
    // so "10-5" yields 10 and then -5 without a separator. Infinity and NaN parse but fail the
    // range comparison.
    bool number(double& v) {
        skip();
        if (i_ < s_.size() && s_[i_] == '+') ++i_;
        const auto [end, error] = std::from_chars(s_.data() + i_, s_.data() + s_.size(), v);
        i_ = static_cast<size_t>(end - s_.data());
        return error == std::errc{} && std::abs(v) <= limit::kCoordinate;
    }
    size_t pos() const { return i_; }

private:
    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

std::string tooManySegments() {
    return "more than " + std::to_string(limit::kSegmentsPerFile) + " path segments in the file";
}

// Commands already in out count towards the segment limit and the check for emptiness. On false,
// error is set and out may hold the commands read before the fault.
bool parsePathData(const std::string& d, std::vector<rt::PathCommand>& out, std::string& error) {
    Scanner sc(d);
    rt::Point cur{}, start{}, lastCtrl{};
    // cmd keeps the letter in force, so that "L 1 1 2 2" draws two lines. prev is the upper-case
    // letter of the step before, which S and T ask for.
    char cmd = 0;
    char prev = 0;
    while (!sc.done()) {
        if (sc.atCommand())
            cmd = sc.command();
        else if (cmd == 0) {
            error = "path data must start with a command";
            return false;
        } else if (prev == 'Z') {
            // Z reads no numbers. If it could repeat, "Z 5" would add Close after Close without
            // ever moving past the 5.
            error = "expected a command after 'Z' at " + std::to_string(sc.pos());
            return false;
        }
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // Relative points count from cur, which stays put until the whole command is read. From
        // (10, 10), "c 1 2 3 4 5 6" gives (11, 12), (13, 14) and (15, 16).
        auto pt = [&](rt::Point& p) {
            double x, y;
            if (!sc.number(x) || !sc.number(y)) return false;
            p = rel ? rt::Point{cur.x + x, cur.y + y} : rt::Point{x, y};
            return true;
        };
        auto bad = [&] {
            error = "bad numbers for '" + std::string(1, cmd) + "' at " + std::to_string(sc.pos());
            return false;
        };
        switch (up) {
            case 'M': {
                rt::Point p;
                if (!pt(p)) return bad();
                out.push_back({Op::Move, {p, {}, {}}});
                cur = start = lastCtrl = p;
                cmd = rel ? 'l' : 'L';  // further pairs are lines
                break;
            }
            case 'L': {
                rt::Point p;
                if (!pt(p)) return bad();
                out.push_back({Op::Line, {p, {}, {}}});
                cur = lastCtrl = p;
                break;
            }
            case 'H':
            case 'V': {
                double v;
                if (!sc.number(v)) return bad();
                rt::Point p = cur;
                if (up == 'H')
                    p.x = rel ? cur.x + v : v;
                else
                    p.y = rel ? cur.y + v : v;
                out.push_back({Op::Line, {p, {}, {}}});
                cur = lastCtrl = p;
                break;
            }
            case 'C': {
                rt::Point c1, c2, p;
                if (!pt(c1) || !pt(c2) || !pt(p)) return bad();
                out.push_back({Op::Cubic, {c1, c2, p}});
                lastCtrl = c2;
                cur = p;
                break;
            }
            case 'S': {
                rt::Point c2, p;
                const bool smooth = prev == 'C' || prev == 'S';
                // Mirrors the last control point through the current point: with cur (10, 0) and
                // lastCtrl (8, 3) it is (12, -3). After anything but C or S there is no cubic to
                // continue, and the current point serves instead.
                const rt::Point c1 = smooth ? rt::Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
                if (!pt(c2) || !pt(p)) return bad();
                out.push_back({Op::Cubic, {c1, c2, p}});
                lastCtrl = c2;
                cur = p;
                break;
            }
            case 'Q':
            case 'T': {
                rt::Point q, p;
                if (up == 'Q') {
                    if (!pt(q) || !pt(p)) return bad();
                } else {
                    const bool smooth = prev == 'Q' || prev == 'T';
                    q = smooth ? rt::Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
                    if (!pt(p)) return bad();
                }
                // The same curve raised to a cubic: from (0, 0) by q (3, 3) to (6, 0), the control
                // points are (2, 2) and (4, 2).
                const rt::Point c1{cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)};
                const rt::Point c2{p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)};
                out.push_back({Op::Cubic, {c1, c2, p}});
                // Keeps q and not c2, because a following T mirrors the quadratic control point.
                lastCtrl = q;
                cur = p;
                break;
            }
            case 'Z':
                out.push_back({Op::Close, {}});
                // A relative command after Z counts from the start of the subpath just closed.
                cur = lastCtrl = start;
                break;
            default: error = "unsupported path command '" + std::string(1, cmd) + "'"; return false;
        }
        prev = up;
        // Relative steps may each be in range and still add up: 60,000 and another 60,000 end at
        // 120,000, past the limit of 100,000.
        if (std::max(std::abs(cur.x), std::abs(cur.y)) > limit::kCoordinate) return bad();
        if (out.size() > limit::kSegmentsPerFile) {
            error = tooManySegments();
            return false;
        }
    }
    if (out.empty()) {
        error = "empty path data";
        return false;
    }
    return true;
}

// Four cubics, one a quarter, from the rightmost point by way of cy + ry and back to where they
// began.
void ellipse(std::vector<rt::PathCommand>& out, double cx, double cy, double rx, double ry) {
    const double kx = rx * kKappa, ky = ry * kKappa;
    out.push_back({Op::Move, {{cx + rx, cy}, {}, {}}});
    out.push_back({Op::Cubic, {{cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}}});
    out.push_back({Op::Cubic, {{cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}}});
    out.push_back({Op::Cubic, {{cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}}});
    out.push_back({Op::Cubic, {{cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}}});
    out.push_back({Op::Close, {}});
}

void roundedRect(std::vector<rt::PathCommand>& out, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 10 by 4 rectangle with radius 5 gets radius 2. A
    // radius of zero or less gives plain corners.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        out.push_back({Op::Move, {{x, y}, {}, {}}});
        out.push_back({Op::Line, {{x + w, y}, {}, {}}});
        out.push_back({Op::Line, {{x + w, y + h}, {}, {}}});
        out.push_back({Op::Line, {{x, y + h}, {}, {}}});
        out.push_back({Op::Close, {}});
        return;
    }
    // The distance from a corner to its control points; for r = 10 about 4.48.
    const double k = r * (1 - kKappa);
    out.push_back({Op::Move, {{x + r, y}, {}, {}}});
    out.push_back({Op::Line, {{x + w - r, y}, {}, {}}});
    out.push_back({Op::Cubic, {{x + w - k, y}, {x + w, y + k}, {x + w, y + r}}});
    out.push_back({Op::Line, {{x + w, y + h - r}, {}, {}}});
    out.push_back({Op::Cubic, {{x + w, y + h - k}, {x + w - k, y + h}, {x + w - r, y + h}}});
    out.push_back({Op::Line, {{x + r, y + h}, {}, {}}});
    out.push_back({Op::Cubic, {{x + k, y + h}, {x, y + h - k}, {x, y + h - r}}});
    out.push_back({Op::Line, {{x, y + r}, {}, {}}});
    out.push_back({Op::Cubic, {{x, y + k}, {x + k, y}, {x + r, y}}});
    out.push_back({Op::Close, {}});
}

}  // namespace content
