// One of an item's options, locked until the item has its grade.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
class UIItemGrade;
enum class eGradeType;
struct TableItemOptionData;

class UIItemOption final : public Component {
public:
    // Shows the option as an item of that grade has it; a key without a row hides the row.
    void SetData(eGradeType currentGrade, std::string_view optionKey);
    void PlayUnlockEffect();
    bool IsPlaying() const { return unlocking.IsRunning(); }

private:
    void Bind(Binder& bind) override;
    void ShowDescription();
    Routine Unlock();

    const TableItemOptionData* tableOptionData = nullptr;
    Ref<Image> iconImage, gradeImage, selectImage;
    Ref<Text> optionNameText, unlockConditionText;
    Ref<Node> Lock;
    Ref<UIItemGrade> unlockGrade;
    RoutineHandle unlocking;
};
