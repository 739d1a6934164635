// A row of as many stars as an item's grade.
#pragma once

#include "data/enums/ItemEnums.h"
#include "engine/scene/Component.h"

class Text;
class UIStar;

// XML: a Row named Stars, whose one star is the pattern for more, and optionally a gradeText.
class UIItemGrade final : public Component {
public:
    // The grade's name in its colour.
    static std::string ColoredName(eGradeType grade);

    UIItemGrade* SetGrade(eGradeType grade);
    UIItemGrade* Show();
    void HideAllGrade();
    // The stars that Show made land one by one.
    void PlayGradeEffect();

private:
    void Bind(Binder& bind) override;
    int StarCount() const;
    Routine Reveal();

    eGradeType GradeType = eGradeType::Normal;
    Ref<Text> gradeText;
    std::vector<Ref<UIStar>> uiStarList;
};
