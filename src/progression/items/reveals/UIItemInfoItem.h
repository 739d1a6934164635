// A row of a reveal: an icon, a name and a value that can count up.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;
enum class eAbilityType;
struct Sprite;

class UIItemInfoItem final : public Component {
public:
    // Also stops any counting.
    void SetActivate(bool active);
    UIItemInfoItem* SetInfo(eAbilityType type, bool isPer, std::string_view format);
    void SetName(std::string_view name);
    void SetIcon(const Sprite* icon);
    void SetFormat(std::string_view format) { textFormat = format; }
    // The row pops in for its first value, and bumps for later ones.
    void SetText(double value, bool isFirst);
    void SetText(double value, double addValue, bool isFirst);
    // Shows the row with the gain beside its value, then counts the gain in.
    void Dramatic(float startValue, float addValue);
    bool IsPlaying() const { return counting.IsRunning(); }

private:
    void Bind(Binder& bind) override;
    std::string ValueText(double value) const;
    void Display(const std::string& text, bool isFirst);
    Routine Count(float startValue, float addValue);

    Ref<Text> tmpValue, textName;
    Ref<Image> imageIcon;
    Ref<Animator> animator;
    bool isPercent = false;
    std::string textFormat = "0";
    RoutineHandle counting;
};
