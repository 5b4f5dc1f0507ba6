#pragma once
// What a timeline holds, as read from a module file: layers of keyframes that
// place library symbols, scenes, labels, simple frame actions and frame sounds.
#include <map>
#include <string>
#include <vector>

namespace rt {

enum class Ease { Linear, In, Out, InOut };
double applyEase(Ease e, double t);

struct PlacedItem {
    std::string id;      // continuity key within its layer
    std::string symbol;  // library symbol
    std::string name;    // instance name, "" for none
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    double drawn = 1;  // shapes: the share of the strokes' length that shows
    bool visible = true;
    bool mouseEnabled = true;
    bool buttonMode = false;
};

struct Keyframe {
    int start = 1;   // first frame
    int length = 1;  // frames shown
    std::vector<PlacedItem> items;
    bool tween = false;  // interpolate towards the next keyframe's items of the same id
    Ease ease = Ease::InOut;
    // One number per item: the item's life. Items of one layer with equal
    // life are one instance that stays placed over consecutive frames.
    std::vector<int> lives;
    int end() const { return start + length; }  // first frame after
};

struct TimelineLayer {
    std::string name;
    std::vector<Keyframe> keyframes;  // ascending, not overlapping
};

struct SceneDef {
    std::string name;
    int first = 1;  // first frame, counted across scenes
    int count = 1;
};

enum class FrameAction { Stop, Play };

struct TimelineDef {
    int totalFrames = 1;
    std::vector<SceneDef> scenes;  // at least one, covering 1..totalFrames
    std::map<std::string, int> labels;
    std::vector<TimelineLayer> layers;  // bottom to top
    std::map<int, std::vector<FrameAction>> actions;
    std::map<int, std::vector<std::string>> sounds;  // library sound names started on entering the frame

    // Fills in the lives and a default scene; call once after building.
    void finish();
    int labelFrame(const std::string& label) const;  // 0 when unknown
    const SceneDef* scene(const std::string& name) const;
    const SceneDef& sceneAt(int frame) const;
    // The keyframe of `layer` that shows `frame`, or nullptr.
    const Keyframe* keyframeAt(int layer, int frame) const;
};

}  // namespace rt
