// The summary of one save: best stage, current stage, level, gold, jewels and medals. It fills the template part
// SaveFacts, and shows any save, the running one or a copy read from elsewhere.
#pragma once

#include "engine/scene/Component.h"

class Text;
struct UserData;

class CoundForm final : public Component {
public:
    void SetData(const UserData& user);

private:
    void Bind(Binder& bind) override;

    Ref<Text> TextBestStage, TextCurrentStage, TextLevel, TextGold, TextJewel, TextMedal;
};
