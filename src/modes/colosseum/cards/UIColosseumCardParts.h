// The two rows of a colosseum hero card: the element and level of the weapon and the helmet, and the grade stars
// with the card frame of the hero's grade.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
struct FactoryLineData;

// XML: AtkCardImg, DefCardImg, AttackImg, DefenceImg, AttLvTxt, DefLvTxt.
class UIColosseumAttribute final : public Component {
public:
    void OnEnter(const FactoryLineData& line);

private:
    void Bind(Binder& bind) override;

    Ref<Image> AtkCardImg, DefCardImg, AttackImg, DefenceImg;
    Ref<Text> AttLvTxt, DefLvTxt;
};

// XML: stars (the star images, in order), StarCardImg.
class UIColosseumGrade final : public Component {
public:
    static constexpr std::string_view kFullStar = "ui_213";
    static constexpr std::string_view kHalfStar = "ui_401";

    void OnEnter(const FactoryLineData& line);
    // Half stars: the two items' grades together.
    int GradeSum() const { return grade; }

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<Image>> stars;
    Ref<Image> StarCardImg;
    int grade = 1;
};
