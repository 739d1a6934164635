/*
 * Fills in the texts and pictures of the banners, whose clips play them and end them. The setters
 * return the banner, so they can be chained once it has been shown. Initialize sets what does not
 * come from the caller: the portrait's place and the count-in's first text. A Bind here calls its
 * base's first, since the end event is bound further up.
 */
#include "ui/framework/effects/UIEffectBanners.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UIEffectBoosterFever);
REGISTER_COMPONENT(UIEffectStageBossAppear);
REGISTER_COMPONENT(UIEffectWorldBossAppear);
REGISTER_COMPONENT(UIEffectRaidStart);
REGISTER_COMPONENT(UIEffectBossChallengeStart);

namespace {

// Shifts the boss portrait to suit the world it is shown in; worlds other than 2 to 5 get the
// default offset.
Vec2 PortraitOffset(int worldNum) {
    switch (worldNum) {
        case 2: return {-91, 138};
        case 3: return {-39.5f, 114};
        case 4: return {-53, 130};
        case 5: return {-11.5f, 100};
        default: return {};
    }
}

}  // namespace

UIEffectBoosterFever* UIEffectBoosterFever::SetSpriteIcon(const Sprite* sprite) {
    ImageIcon->SetSprite(sprite);
    return this;
}

void UIEffectBoosterFever::Bind(Binder& bind) {
    EffectAnimation::Bind(bind);
    bind.Field("ImageIcon", ImageIcon);
}

void UIEffectWorldBossAppear::Initialize() {
    // The offset follows the current world and not the sprite: SetBossSprite leaves the position
    // alone, so a boss of another world would stand at this world's offset.
    ImageBoss->GetNode()->SetAnchoredPosition(PortraitOffset(DataManager::GameData().CurrentWorldNum()));
}

UIEffectWorldBossAppear* UIEffectWorldBossAppear::SetBossSprite(const Sprite* sprite) {
    ImageBoss->SetSprite(sprite);
    // Has to follow SetSprite, because the size is taken from the picture just set.
    ImageBoss->SetNativeSize();
    return this;
}

UIEffectWorldBossAppear* UIEffectWorldBossAppear::SetBossName(std::string_view name) {
    TextBossName->SetText(name);
    return this;
}

UIEffectWorldBossAppear* UIEffectWorldBossAppear::SetBossDesc(std::string_view description) {
    TextBossDesc->SetText(description);
    return this;
}

void UIEffectWorldBossAppear::Bind(Binder& bind) {
    EffectAnimation::Bind(bind);
    bind.Field("ImageBoss", ImageBoss);
    bind.Field("TextBossName", TextBossName);
    bind.Field("TextBossDesc", TextBossDesc);
}

void UIEffectCountIn::Initialize() {
    // Undoes the text that the clip's event left on the label, so a reused banner does not open
    // with it.
    TextStart->SetLabel(TableKeys::Localize_BannerReady);
}

void UIEffectCountIn::Bind(Binder& bind) {
    EffectAnimation::Bind(bind);
    bind.Field("TextStart", TextStart);
    // The clip picks the moment: the text changes when its event fires, not after a time counted
    // here.
    bind.Action("CallAni_SetTextGO", [this](const Argument&) { TextStart->SetLabel(TableKeys::Localize_BannerGo); });
}

UIEffectRaidStart* UIEffectRaidStart::SetFieldName(std::string_view name) {
    TextRaidFieldName->SetText(name);
    return this;
}

UIEffectRaidStart* UIEffectRaidStart::SetRaidLevel(int level) {
    TextRaidLevel->SetText(std::to_string(level));
    return this;
}

void UIEffectRaidStart::Bind(Binder& bind) {
    // Binds the start label and both clip events; without this call the count-in would neither
    // change its text nor end with its clip.
    UIEffectCountIn::Bind(bind);
    bind.Field("TextRaidFieldName", TextRaidFieldName);
    bind.Field("TextRaidLevel", TextRaidLevel);
}

UIEffectBossChallengeStart* UIEffectBossChallengeStart::SetBossName(std::string_view name) {
    TextBossName->SetText(name);
    return this;
}

void UIEffectBossChallengeStart::Bind(Binder& bind) {
    UIEffectCountIn::Bind(bind);
    bind.Field("TextBossName", TextBossName);
}
